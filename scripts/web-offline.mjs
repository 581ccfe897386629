// Writes the build into the site's service worker (offline.js): the SHA-256 of every file of the
// site and, from them, the build's name STAND. A changed file gives a changed worker, which the
// browser notices at the next visit and which then replaces the kept files. Run again after
// changing a built site, it writes the new sums.
// Usage: node scripts/web-offline.mjs <site dir>
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';

const WORKER = 'offline.js';
const [ordner] = process.argv.slice(2);
if (!ordner) {
  console.error('usage: node scripts/web-offline.mjs <site dir>');
  process.exit(2);
}

function dateien(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? dateien(join(dir, e.name)) : [join(dir, e.name)]);
}

const summen = {};
for (const pfad of dateien(ordner).sort()) {
  const name = relative(ordner, pfad).split(sep).join('/');
  if (name === WORKER) continue;
  summen[name] = createHash('sha256').update(readFileSync(pfad)).digest('hex');
}
const worker = join(ordner, WORKER);
const zeilen = (text, werte) => {
  for (const [name, wert] of werte) {
    const zeile = new RegExp(`^const ${name} = (?:'[^'\\n]*'|"[^"\\n]*"|\\{\\}|\\{[\\s\\S]*?^\\});$`, 'm');
    if (!zeile.test(text)) throw new Error(`${worker}: no line "const ${name} = ...;" to write the build into`);
    text = text.replace(zeile, () => `const ${name} = ${wert};`);
  }
  return text;
};
// The worker's own code counts too (without what this writes into it).
const text = readFileSync(worker, 'utf8');
const code = zeilen(text, [['STAND', "''"], ['DATEIEN', '{}']]);
const stand = createHash('sha256').update(JSON.stringify(summen)).update(code).digest('hex').slice(0, 16);
writeFileSync(worker, zeilen(text, [['STAND', JSON.stringify(stand)], ['DATEIEN', JSON.stringify(summen, null, 2)]]));
console.log(`${worker}: build ${stand}, ${Object.keys(summen).length} files kept offline`);
