// The browser version against the desktop one on the showcase scene, at a phone's 360 x 640 CSS pixels
// and pixel ratio 2 in headless Chromium on SwiftShader:
//   - frames per second of the page as it plays (logic and drawing, software GL),
//   - the game logic's cost per frame (the same world frames, no drawing) in the page and in the native
//     simulator on the same scene and screen, and their ratio (the goal is at most 1.5),
//   - the first download of the page as it ships (build/web/page, beside the test page), compressed.
//
//   node bench/web/showcase.mjs build/web/page-test build/release/apps/vantrek-sim/vantrek-sim [SCENE]
// SCENE (default Showcase) names another scene to measure, TrackRide say, whose logic weighs more.
import { spawn } from "node:child_process";
import { readdirSync, statSync } from "node:fs";
import path from "node:path";
import { createInterface } from "node:readline";

import { servePage } from "../../tools/web/serve.mjs";
import { PHONE, launchPhone } from "../../tools/web/headless.mjs";

const [pageFolder, simulator, scene = "Showcase"] = process.argv.slice(2);
if (!pageFolder || !simulator) {
  console.error("usage: showcase.mjs PAGE_TEST_FOLDER VANTREK_SIM");
  process.exit(2);
}
const LOGIC_FRAMES = 1200;
const SAMPLE_SECONDS = 10;
const width = PHONE.width * PHONE.deviceScaleFactor;
const height = PHONE.height * PHONE.deviceScaleFactor;

function downloadSize() {
  const shipped = path.join(path.dirname(path.resolve(pageFolder)), "page");
  const files = readdirSync(shipped).filter((f) => f.endsWith(".gz"));
  return files.reduce((sum, f) => sum + statSync(path.join(shipped, f)).size, 0);
}

async function browserFigures() {
  const server = await servePage(pageFolder);
  const browser = await launchPhone();
  try {
    const page = await browser.newPage();
    await page.navigate(`http://127.0.0.1:${server.address().port}/index.html?scene=${scene}`);
    await page.waitFor("typeof window.vantrekSim === 'function'", 90, "the game to start");
    const sim = async (command) => {
      const answer = JSON.parse(await page.evaluate(`window.vantrekSim(${JSON.stringify(JSON.stringify(command))})`));
      if (!answer.ok) throw new Error(`the page refused ${JSON.stringify(command)}: ${answer.error}`);
      return answer;
    };
    // Warm up, then count the page's own frames for a while.
    await page.evaluate("new Promise((r) => setTimeout(r, 2000))");
    const before = (await sim({ op: "frames", n: 0 })).frame;
    const started = await page.evaluate("performance.now()");
    await page.evaluate(`new Promise((r) => setTimeout(r, ${SAMPLE_SECONDS * 1000}))`);
    const frames = (await sim({ op: "frames", n: 0 })).frame - before;
    const fps = (frames * 1000) / ((await page.evaluate("performance.now()")) - started);
    // The logic alone: world frames run back to back inside one call, nothing drawn.
    const logic = await page.evaluate(`(() => {
      const start = performance.now();
      window.vantrekSim(JSON.stringify({ op: "frames", n: ${LOGIC_FRAMES} }));
      return (performance.now() - start) / ${LOGIC_FRAMES};
    })()`);
    return { fps, logicMs: logic };
  } finally {
    await browser.close();
    server.close();
  }
}

// The native simulator on the same scene and screen, timed over the same number of frames.
function nativeLogicMs() {
  const child = spawn(simulator, ["--screen", `${width}x${height}`], { stdio: ["pipe", "pipe", "ignore"] });
  const lines = createInterface({ input: child.stdout });
  const answers = lines[Symbol.asyncIterator]();
  const ask = async (command) => {
    child.stdin.write(JSON.stringify(command) + "\n");
    const answer = JSON.parse((await answers.next()).value);
    if (!answer.ok) throw new Error(`the simulator refused ${JSON.stringify(command)}: ${answer.error}`);
    return answer;
  };
  return (async () => {
    await ask({ op: "load", scene });
    await ask({ op: "frames", n: 120 });
    const start = performance.now();
    await ask({ op: "frames", n: LOGIC_FRAMES });
    const ms = (performance.now() - start) / LOGIC_FRAMES;
    await ask({ op: "quit" });
    child.stdin.end();
    return ms;
  })();
}

const browser = await browserFigures();
const native = await nativeLogicMs();
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
console.log(`${scene} at ${PHONE.width}x${PHONE.height} CSS px, pixel ratio ${PHONE.deviceScaleFactor} (${width}x${height}), SwiftShader`);
console.log(`page frames per second          ${browser.fps.toFixed(1)}`);
console.log(`game logic per frame, browser   ${browser.logicMs.toFixed(3)} ms`);
console.log(`game logic per frame, native    ${native.toFixed(3)} ms`);
console.log(`browser / native                ${(browser.logicMs / native).toFixed(2)} (goal: at most 1.5)`);
console.log(`first download, gzip            ${kib(downloadSize())}`);
