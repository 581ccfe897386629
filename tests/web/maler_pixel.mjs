// The page's painter against the desktop's: for every state of web_bild_dump's table, at pixel ratios
// 1 and 2, the page's painter (run under node) paints the recorded operations without their texts,
// and every pixel must equal what the desktop's image canvas painted of the same operations.
//   node maler_pixel.mjs <web_bild_dump> <work dir>
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

globalThis.ImageData ??= class {
  constructor(w, h) { this.width = w; this.height = h; this.data = new Uint8ClampedArray(w * h * 4); }
};
const { Maler, FELDER, K } = await import(new URL('../../web/site/maler.js', import.meta.url));

const [werkzeug, ordner] = process.argv.slice(2);
mkdirSync(ordner, { recursive: true });

function ppm_lesen(datei) {
  const roh = readFileSync(datei);
  const kopf = roh.subarray(0, 32).toString('latin1').split(/\s+/);
  const w = Number(kopf[1]), h = Number(kopf[2]);
  const start = roh.length - w * h * 3;
  return { w, h, rgb: roh.subarray(start) };
}

let fehler = 0;
const faelle = execFileSync(werkzeug, ['--liste'], { encoding: 'utf8' }).trim().split('\n');
for (const [fall, verhaeltnis] of faelle.flatMap((f) => [[f, 1], [f, 2]])) {
  const ppm = join(ordner, `${fall}-${verhaeltnis}.ppm`);
  const { ops, texte } = JSON.parse(execFileSync(werkzeug, [fall, ppm, String(verhaeltnis)], { encoding: 'utf8', maxBuffer: 1 << 28 }));
  const ohne = [];
  for (let i = 0; i < ops.length; i += FELDER) if (ops[i] !== K.text) ohne.push(...ops.slice(i, i + FELDER));
  const soll = ppm_lesen(ppm);
  const maler = new Maler(1024, 740);
  const bild = maler.malen(Int32Array.from(ohne), texte, verhaeltnis);
  const d = bild.data;
  const abweichend = [];
  let anzahl = 0;
  for (let y = 0; y < soll.h; ++y) {
    for (let x = 0; x < soll.w; ++x) {
      const i = y * soll.w + x;
      const a = [d[4 * i], d[4 * i + 1], d[4 * i + 2]], b = [soll.rgb[3 * i], soll.rgb[3 * i + 1], soll.rgb[3 * i + 2]];
      if (a[0] !== b[0] || a[1] !== b[1] || a[2] !== b[2]) {
        if (++anzahl <= 8) abweichend.push(`(${x}, ${y}) page ${a} desktop ${b}`);
      }
    }
  }
  // At ratio 2 the desktop flattens its round pen more coarsely than the exact discs drawn here: a
  // few pixels whose centres lie within a twentieth of a pixel of the curve's edge may differ.
  const erlaubt = verhaeltnis === 1 ? 0 : 64;
  if (anzahl > erlaubt) {
    ++fehler;
    console.log(`FAIL ${fall} at ratio ${verhaeltnis}: ${anzahl} pixels differ\n  ${abweichend.join('\n  ')}`);
  } else {
    console.log(`ok   ${fall} at ratio ${verhaeltnis}${anzahl ? ` (${anzahl} edge pixels differ)` : ''}`);
  }
}
process.exit(fehler ? 1 : 0);
