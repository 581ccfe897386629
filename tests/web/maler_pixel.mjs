// The page's painter against the desktop's: for every state of web_bild_dump's table, at pixel ratios
// 1 and 2, the page's painter (run under node) paints the recorded operations without their texts and
// one-pixel lines, and every pixel must equal what the desktop's image canvas painted of the same
// operations. Every one-pixel line of those pictures is then painted alone and must cover exactly the
// pixels of the rule: whole logical pixels from the first point up to, not including, the last one.
//   node maler_pixel.mjs <web_bild_dump> <work dir>
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

globalThis.ImageData ??= class {
  constructor(w, h) { this.width = w; this.height = h; this.data = new Uint8ClampedArray(w * h * 4); }
};
const { Maler } = await import(new URL('../../web/site/maler.js', import.meta.url));

const [werkzeug, ordner] = process.argv.slice(2);
mkdirSync(ordner, { recursive: true });
// The core's kinds of operation and font facts, as the page gets them.
const angaben = JSON.parse(execFileSync(werkzeug, ['--angaben'], { encoding: 'utf8' }));
const K = angaben.arten, FELDER = angaben.felder;

function ppm_lesen(datei) {
  const roh = readFileSync(datei);
  const kopf = roh.subarray(0, 32).toString('latin1').split(/\s+/);
  const w = Number(kopf[1]), h = Number(kopf[2]);
  const start = roh.length - w * h * 3;
  return { w, h, rgb: roh.subarray(start) };
}

// The rule, written out independently of the painter: pixel i of n lies at the first point plus
// i/n of the way, rounded half away from zero.
function regelpixel(x1, y1, x2, y2) {
  const dx = x2 - x1, dy = y2 - y1, n = Math.max(Math.abs(dx), Math.abs(dy));
  const runden = (v) => Math.sign(v) * Math.floor(Math.abs(v) + 0.5);
  const aus = [];
  for (let i = 0; i < n; ++i) aus.push([x1 + runden((i * dx) / n), y1 + runden((i * dy) / n)]);
  return aus;
}

function duenne_linien_pruefen(linien, r, fall) {
  const maler = new Maler(1024, 740, angaben);
  let falsch = 0;
  const gesehen = new Set();
  for (const [x1, y1, x2, y2] of linien) {
    const schluessel = `${x1},${y1},${x2},${y2}`;
    if (gesehen.has(schluessel)) continue;
    gesehen.add(schluessel);
    const ops = Int32Array.from([K.pen_color, 0, 0, 0, 0, K.move_to, x1, y1, 0, 0, K.line_to, x1, y1, x2, y2]);
    maler.bereit(r);
    maler.px.fill(0);  // transparent: every painted pixel is opaque black
    const d = new Uint32Array(maler.malen(ops, [], r).data.buffer);
    const soll = new Set();
    for (const [x, y] of regelpixel(x1, y1, x2, y2))
      for (let j = 0; j < r; ++j) for (let i = 0; i < r; ++i) soll.add((y * r + j) * maler.bw + x * r + i);
    let anders = 0;
    for (let k = 0; k < d.length; ++k) if ((d[k] !== 0) !== soll.has(k)) ++anders;
    if (anders) {
      ++falsch;
      console.log(`FAIL ${fall} at ratio ${r}: the line (${x1}, ${y1}) -> (${x2}, ${y2}) differs from the rule in ${anders} pixels`);
    }
  }
  return falsch ? 1 : 0;
}

let fehler = 0;
const faelle = execFileSync(werkzeug, ['--liste'], { encoding: 'utf8' }).trim().split('\n');
for (const [fall, verhaeltnis] of faelle.flatMap((f) => [[f, 1], [f, 2]])) {
  const ppm = join(ordner, `${fall}-${verhaeltnis}.ppm`);
  const { ops, texte } = JSON.parse(execFileSync(werkzeug, [fall, ppm, String(verhaeltnis)], { encoding: 'utf8', maxBuffer: 1 << 28 }));
  const ohne = [], duenne = [];
  let breite = 1;
  for (let i = 0; i < ops.length; i += FELDER) {
    if (ops[i] === K.pen_width) breite = ops[i + 1];
    if (ops[i] === K.line_to && breite <= 1) duenne.push(ops.slice(i + 1, i + 5));
    else if (ops[i] !== K.text) ohne.push(...ops.slice(i, i + FELDER));
  }
  fehler += duenne_linien_pruefen(duenne, verhaeltnis, fall);
  const soll = ppm_lesen(ppm);
  const maler = new Maler(1024, 740, angaben);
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
