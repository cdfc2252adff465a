// Headless Chromium driven over the DevTools protocol through a pipe (--remote-debugging-pipe: no port,
// no WebSocket). A phone as the page sees it: 360 x 640 CSS pixels at a pixel ratio of 2, touch, and
// WebGL on SwiftShader, since test machines have no GPU. Used by the browser test and benchmark.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";

export const PHONE = { width: 360, height: 640, deviceScaleFactor: 2 };

class DevTools {
  constructor(child) {
    this.child = child;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    let buffered = "";
    child.stdio[4].on("data", (chunk) => {
      buffered += chunk.toString("utf8");
      let end;
      while ((end = buffered.indexOf("\0")) >= 0) {
        const message = JSON.parse(buffered.slice(0, end));
        buffered = buffered.slice(end + 1);
        this.dispatch(message);
      }
    });
  }

  dispatch(message) {
    if (message.id && this.pending.has(message.id)) {
      const { resolve, reject, method } = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.child.stdio[3].write(JSON.stringify(message) + "\0");
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
  }

  on(listener) {
    this.listeners.push(listener);
  }
}

// A page of the browser: commands go to its session; console errors and uncaught exceptions are kept.
class Page {
  constructor(devtools, sessionId) {
    this.devtools = devtools;
    this.sessionId = sessionId;
    this.errors = [];
    this.console = [];
    devtools.on((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === "Runtime.consoleAPICalled") {
        const text = message.params.args.map((a) => a.value ?? a.description ?? "").join(" ");
        this.console.push(`${message.params.type}: ${text}`);
        if (message.params.type === "error" || message.params.type === "assert") this.errors.push(text);
      } else if (message.method === "Runtime.exceptionThrown") {
        const details = message.params.exceptionDetails;
        this.errors.push(details.exception?.description || details.text);
      } else if (message.method === "Log.entryAdded" && message.params.entry.level === "error") {
        const { source, text, url } = message.params.entry;
        this.errors.push(`${source}: ${text}${url ? ` (${url})` : ""}`);
      }
    });
  }

  send(method, params = {}) {
    return this.devtools.send(method, params, this.sessionId);
  }

  async evaluate(expression) {
    const result = await this.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (result.exceptionDetails) throw new Error(`${expression}: ${result.exceptionDetails.exception?.description}`);
    return result.result.value;
  }

  // Waits until `expression` is true in the page, or throws after `seconds`.
  async waitFor(expression, seconds, what) {
    const until = Date.now() + seconds * 1000;
    while (Date.now() < until) {
      if (await this.evaluate(`Boolean(${expression})`)) return;
      await new Promise((r) => setTimeout(r, 100));
    }
    throw new Error(`timed out after ${seconds} s waiting for ${what}`);
  }

  async navigate(url) {
    await this.send("Page.navigate", { url });
  }

  // One touch point through the browser's own input pipeline, in CSS pixels.
  async touch(type, x, y) {
    const touchPoints = type === "touchEnd" ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    await this.send("Input.dispatchTouchEvent", { type, touchPoints });
  }

  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }
}

export async function launchPhone() {
  const profile = mkdtempSync(path.join(os.tmpdir(), "vantrek-chromium-"));
  const args = [
    "--headless=new",
    "--remote-debugging-pipe",
    `--user-data-dir=${profile}`,
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-quic",
    "--disable-extensions",
    "--autoplay-policy=no-user-gesture-required",
    `--window-size=${PHONE.width},${PHONE.height}`,
    "about:blank",
  ];
  // Chromium's sandbox refuses to start as root; anyone else keeps it.
  if (process.geteuid && process.geteuid() === 0) args.unshift("--no-sandbox");
  // Its own process group, so that its helper processes are stopped with it.
  const child = spawn(process.env.CHROMIUM || "chromium", args, {
    stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"],
    detached: true,
  });
  let stderr = "";
  child.stderr.on("data", (d) => (stderr = (stderr + d).slice(-4000)));
  const exited = new Promise((resolve) => child.once("exit", resolve));
  const devtools = new DevTools(child);

  const browser = {
    devtools,
    stderr: () => stderr,
    async newPage() {
      const { targetId } = await devtools.send("Target.createTarget", { url: "about:blank" });
      const { sessionId } = await devtools.send("Target.attachToTarget", { targetId, flatten: true });
      const page = new Page(devtools, sessionId);
      await page.send("Runtime.enable");
      await page.send("Log.enable");
      await page.send("Page.enable");
      await page.send("Emulation.setDeviceMetricsOverride", { ...PHONE, mobile: true });
      await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
      return page;
    },
    async close() {
      try {
        await Promise.race([devtools.send("Browser.close"), new Promise((r) => setTimeout(r, 3000))]);
      } catch {
        // The browser may already be gone; it is stopped by its id below either way.
      }
      if (child.exitCode === null) child.kill("SIGKILL");
      await exited;
      try {
        process.kill(-child.pid, "SIGKILL");
      } catch {
        // The group has ended already.
      }
      try {
        rmSync(profile, { recursive: true, force: true, maxRetries: 50, retryDelay: 100 });
      } catch (error) {
        console.warn(`headless: could not remove the browser profile ${profile}: ${error.message}`);
      }
    },
  };
  await devtools.send("Browser.getVersion").catch((e) => {
    throw new Error(`chromium did not start: ${e.message}\n${stderr}`);
  });
  return browser;
}
