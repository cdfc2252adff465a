// Writes a built page's service worker: the template with the page's files and a version made from
// their contents, so that every build that changes a file is a new version for the browser.
//
//   node stamp_offline.mjs TEMPLATE PAGE_FOLDER FILE...
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";

const [template, folder, ...files] = process.argv.slice(2);
if (!template || !folder || files.length === 0) {
  console.error("usage: stamp_offline.mjs TEMPLATE PAGE_FOLDER FILE...");
  process.exit(2);
}
const hash = createHash("sha256");
for (const file of files) {
  hash.update(file).update("\0").update(readFileSync(path.join(folder, file)));
}
const version = hash.digest("hex").slice(0, 16);
// "./" is the folder's own address, which the server answers with index.html.
const list = JSON.stringify(["./", ...files]);
const worker = readFileSync(template, "utf8").replace("@VERSION@", version).replace("@FILES@", list);
writeFileSync(path.join(folder, "sw.js"), worker);
console.log(`stamp_offline: ${files.length} files kept offline as version ${version}`);
