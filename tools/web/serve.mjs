// Serves a built page folder over HTTP: the right types (application/wasm, which the browser needs to
// compile while downloading), and the precompressed .br or .gz beside a file when the browser accepts
// brotli or gzip.
// Used by scripts/play --web and the browser test. Only files inside the folder are served.
//
//   node tools/web/serve.mjs FOLDER [--host 127.0.0.1] [--port 8080] [--page PATH]
// --page only changes the address printed (say "index.html?scene=Showcase").
import { createServer } from "node:http";
import { createReadStream, promises as fs } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};

async function fileIfInside(root, urlPath) {
  let relative;
  try {
    relative = decodeURIComponent(urlPath.split("?")[0]);
  } catch {
    return null;
  }
  if (relative.endsWith("/")) relative += "index.html";
  const full = path.resolve(root, "." + relative);
  if (full !== root && !full.startsWith(root + path.sep)) return null;
  try {
    return (await fs.stat(full)).isFile() ? full : null;
  } catch {
    return null;
  }
}

async function exists(file) {
  try {
    return (await fs.stat(file)).isFile();
  } catch {
    return false;
  }
}

export function servePage(folder, { host = "127.0.0.1", port = 0 } = {}) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    const file = await fileIfInside(root, request.url || "/");
    if (!file) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    const headers = {
      "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
      // A rebuilt page must not meet an old index.wasm in the cache.
      "Cache-Control": "no-cache",
      Vary: "Accept-Encoding",
    };
    let body = file;
    const accepted = request.headers["accept-encoding"] || "";
    for (const [coding, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
      if (new RegExp(`\\b${coding}\\b`).test(accepted) && (await exists(file + suffix))) {
        body = file + suffix;
        headers["Content-Encoding"] = coding;
        break;
      }
    }
    headers["Content-Length"] = (await fs.stat(body)).size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") response.end();
    else createReadStream(body).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 && args[at + 1] ? args[at + 1] : fallback;
  };
  const folder = args.find((a, i) => !a.startsWith("--") && !(i > 0 && args[i - 1].startsWith("--")));
  if (!folder) {
    console.error("usage: serve.mjs FOLDER [--host ADDRESS] [--port N] [--page PATH]");
    process.exit(2);
  }
  const host = option("--host", "127.0.0.1");
  const server = await servePage(folder, { host, port: Number(option("--port", "8080")) });
  const { port } = server.address();
  const page = option("--page", "").replace(/^\//, "");
  console.log(`serving ${path.resolve(folder)} at http://${host.includes(":") ? `[${host}]` : host}:${port}/${page}`);
}
