// The browser version on a phone-sized headless Chromium, driven as a player would: it boots, takes
// touches, keeps its saved data across a reload and draws at the device's pixel size. The game is read
// through the simulator's contract, which the test page answers in window.vantrekSim.
//
//   node page_test.mjs PAGE_FOLDER OUTPUT_FOLDER
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";

import { servePage } from "../../tools/web/serve.mjs";
import { PHONE, launchPhone } from "../../tools/web/headless.mjs";

const [pageFolder, outputFolder] = process.argv.slice(2);
const BOOT_SECONDS = 90;
// The scene the game boots into, as the content names it (the file may carry // comments).
const MAIN_SCENE = JSON.parse(
  readFileSync(new URL("../../content/project.json", import.meta.url), "utf8").replace(/^\s*\/\/.*$/gm, ""),
).mainScene;

let server, browser, page, address;

// One contract command: the same JSON lines the simulator reads and answers.
async function sim(command) {
  const answer = JSON.parse(await page.evaluate(`window.vantrekSim(${JSON.stringify(JSON.stringify(command))})`));
  assert.equal(answer.ok, true, `${JSON.stringify(command)} -> ${JSON.stringify(answer)}`);
  return answer;
}

// No score server runs beside the page, so the game's requests to its default address (the score
// posts, the day's mission and challenge) are refused, as for a player who is offline. Every other
// error counts.
const SCORE_SERVER = JSON.parse(readFileSync(new URL("../../content/settings.json", import.meta.url), "utf8"))
  .scoreServerBase.default;
const unexpectedErrors = () =>
  page.errors.filter((error) => !(error.startsWith("network: ") && error.includes(`(${SCORE_SERVER}/`)));

const get = async (field) => (await sim({ op: "get", path: field })).value;

async function openPage() {
  await page.navigate(address);
  await page.waitFor("typeof window.vantrekSim === 'function'", BOOT_SECONDS, "the game to start");
}

// The page's own frames (not the contract's): what a player's browser would run meanwhile.
async function framesPass(count) {
  await page.evaluate(`new Promise((done) => { let n = 0; const next = () => (++n >= ${count} ? done() : requestAnimationFrame(next)); requestAnimationFrame(next); })`);
}

before(async () => {
  mkdirSync(outputFolder, { recursive: true });
  server = await servePage(pageFolder);
  address = `http://127.0.0.1:${server.address().port}/index.html`;
  browser = await launchPhone();
  page = await browser.newPage();
  await openPage();
});

after(async () => {
  if (page) writeFileSync(path.join(outputFolder, "console.log"), page.console.join("\n") + "\n");
  if (browser) await browser.close();
  if (server) server.close();
});

describe("boot", () => {
  it("reaches the first scene with nothing in the console's errors", async () => {
    const boot = await sim({ op: "boot" });
    assert.equal(boot.scene, MAIN_SCENE);
    await sim({ op: "find", path: "/MainCamera" });
    await framesPass(10);
    assert.deepEqual(unexpectedErrors(), []);
  });

  it("draws the canvas at the device's pixels and hides the loading bar", async () => {
    const canvas = await page.evaluate("[Module.canvas.width, Module.canvas.height]");
    assert.deepEqual(canvas, [PHONE.width * PHONE.deviceScaleFactor, PHONE.height * PHONE.deviceScaleFactor]);
    assert.equal(await page.evaluate("getComputedStyle(document.getElementById('loading')).display"), "none");
  });
});

describe("touch", () => {
  it("brings a swipe to the game's input, at device pixels with y upwards", async () => {
    const before = await get("InputProbe.pointerDowns");
    await page.touch("touchStart", 180, 400);
    await framesPass(2);
    for (const x of [210, 240, 270, 300]) {
      await page.touch("touchMove", x, 400);
      await framesPass(1);
    }
    await page.touch("touchEnd", 300, 400);
    await framesPass(2);
    assert.equal(await get("InputProbe.pointerDowns"), before + 1);
    assert.equal(await get("InputProbe.pointerUps"), before + 1);
    const scale = PHONE.deviceScaleFactor;
    const height = PHONE.height * scale;
    assert.ok(Math.abs((await get("InputProbe.downX")) - 180 * scale) <= 2);
    assert.ok(Math.abs((await get("InputProbe.downY")) - (height - 400 * scale)) <= 2);
    assert.ok(Math.abs((await get("InputProbe.lastX")) - 300 * scale) <= 2);
  });

  it("brings a tap to the game's input as one press and one release", async () => {
    const downs = await get("InputProbe.pointerDowns");
    const ups = await get("InputProbe.pointerUps");
    await page.touch("touchStart", 90, 120);
    await framesPass(2);
    await page.touch("touchEnd", 90, 120);
    await framesPass(2);
    assert.equal(await get("InputProbe.pointerDowns"), downs + 1);
    assert.equal(await get("InputProbe.pointerUps"), ups + 1);
    assert.ok(Math.abs((await get("InputProbe.upX")) - 90 * PHONE.deviceScaleFactor) <= 2);
  });
});

describe("orientation", () => {
  it("follows a turn to landscape and back, drawing and reading touches at the new size", async () => {
    const turn = (width, height) =>
      page.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: PHONE.deviceScaleFactor, mobile: true });
    const scale = PHONE.deviceScaleFactor;
    try {
      await turn(PHONE.height, PHONE.width);
      await framesPass(5);
      assert.deepEqual(await page.evaluate("[Module.canvas.width, Module.canvas.height]"), [PHONE.height * scale, PHONE.width * scale]);
      await page.touch("touchStart", 600, 50);
      await framesPass(2);
      await page.touch("touchEnd", 600, 50);
      await framesPass(2);
      assert.ok(Math.abs((await get("InputProbe.upX")) - 600 * scale) <= 2);
      assert.ok(Math.abs((await get("InputProbe.upY")) - (PHONE.width - 50) * scale) <= 2);
    } finally {
      await turn(PHONE.width, PHONE.height);
    }
    await framesPass(5);
    assert.deepEqual(await page.evaluate("[Module.canvas.width, Module.canvas.height]"), [PHONE.width * scale, PHONE.height * scale]);
  });
});

describe("saved data", () => {
  it("keeps a text and a number across a reload", async () => {
    const text = `kept ${Date.now()}`;
    await sim({ op: "prefs-set", key: "browserTestText", value: text, type: "string" });
    await sim({ op: "prefs-set", key: "browserTestNumber", value: -1250, type: "int" });
    // The store commits at the frame's end; the page then writes the folder to IndexedDB.
    await framesPass(3);
    await page.waitFor("Module.vantrekStorage && !Module.vantrekStorage.running", 10, "the saved data to be written");
    await openPage();
    assert.deepEqual(await sim({ op: "prefs", key: "browserTestText" }), { ok: true, value: text, type: "string" });
    assert.deepEqual(await sim({ op: "prefs", key: "browserTestNumber" }), { ok: true, value: -1250, type: "int" });
    assert.deepEqual(unexpectedErrors(), []);
  });
});

describe("picture", () => {
  const save = async (name) => {
    await framesPass(5);
    const png = await page.screenshot();
    assert.equal(png.subarray(1, 4).toString(), "PNG");
    writeFileSync(path.join(outputFolder, name), png);
  };

  it("saves a screenshot of the phone's screen", async () => {
    await save("page.png");
  });

  // The showcase writes in every script the game uses: the packaged fonts and the shaping at work.
  it("draws the showcase's texts with the packaged fonts", async () => {
    assert.equal((await sim({ op: "load", scene: "Showcase" })).scene, "Showcase");
    await save("showcase.png");
    assert.deepEqual(unexpectedErrors(), []);
  });

  // The menu's buttons, counters and marks are the packaged icons (/images).
  it("draws the menu with the packaged icons", async () => {
    assert.equal((await sim({ op: "boot" })).scene, "MainGame");
    await save("menu.png");
    assert.deepEqual(unexpectedErrors(), []);
  });
});

// Last, as it stops the page's server: what a player on a train meets.
describe("offline", () => {
  it("opens and plays without a network after the first visit", async () => {
    await page.waitFor("navigator.serviceWorker.controller !== null", 60, "the service worker to keep the page's files");
    const kept = await page.evaluate("caches.keys().then((names) => names.filter((name) => name.startsWith('vantrek-')))");
    assert.equal(kept.length, 1);
    server.close();
    server.closeAllConnections();
    server = null;
    await openPage();
    assert.equal((await sim({ op: "boot" })).scene, MAIN_SCENE);
    // A player who has had the tutorial: its steps stop the run until they are swiped.
    await sim({ op: "set", path: "Modules.gameGuide", value: "NO" });
    await sim({ op: "click", path: "/Canvas/Menu/TapArea" });
    await sim({ op: "until", path: "Modules.statusGame", equals: "play", timeout: 20 });
    await sim({ op: "run", seconds: 2 });
    assert.ok((await get("Modules.scorePlayer")) > 0);
    assert.deepEqual(unexpectedErrors(), []);
  });
});
