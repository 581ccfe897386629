// Wide lines of the page's painter (run under node) against their rule, at pixel ratios 1, 1.25,
// 1.5, 2 and 3: a pixel is painted when its centre (moved a hair up and to the left) lies within
// half the pen's width of a segment of the polyline. The rule is evaluated here for every pixel
// near each segment, independently of how the painter finds them (it skips the pixels it can
// decide without the test). The polylines have no three points in one pixel column and no point
// on the straight way on, so the painter's thinning leaves them as they are.
//   node maler_breit.mjs <web_bild_dump>
import { execFileSync } from 'node:child_process';

globalThis.ImageData ??= class {
  constructor(w, h) { this.width = w; this.height = h; this.data = new Uint8ClampedArray(w * h * 4); }
};
const { Maler } = await import(new URL('../../web/site/maler.js', import.meta.url));

const [werkzeug] = process.argv.slice(2);
const angaben = JSON.parse(execFileSync(werkzeug, ['--angaben'], { encoding: 'utf8' }));
const K = angaben.arten;
const BREITE = 240, HOEHE = 160;
const MITTE = 0.5 - 1 / 16384;

// A small reproducible random source, so that every run checks the same lines.
function zufall(saat) {
  let s = saat;
  return (a, b) => { s = (s * 1103515245 + 12345) & 0x7fffffff; return a + (s % (b - a + 1)); };
}

// Appends p unless it repeats the last point, continues the last segment straight on, or would be
// the third point in a row in one pixel column.
function anfuegen(punkte, [x, y]) {
  const n = punkte.length, b = punkte[n - 1], a = punkte[n - 2];
  if (b && b[0] === x && b[1] === y) return;
  if (a) {
    if (a[0] === x && b[0] === x) return;
    const abx = b[0] - a[0], aby = b[1] - a[1], bqx = x - b[0], bqy = y - b[1];
    if (abx * bqy === aby * bqx && abx * bqx + aby * bqy > 0) return;
  }
  punkte.push([x, y]);
}

function linie(erzeugen) {
  const punkte = [];
  for (const p of erzeugen()) anfuegen(punkte, p);
  return punkte;
}

const FAELLE = [
  ['a sampled curve with steep spikes beyond the picture', 3, () => linie(function* () {
    for (let x = 4; x < 236; ++x) {
      yield [x, Math.round(80 + 50 * Math.sin(x / 7))];
      if (x % 37 === 0) yield [x, x % 74 ? -400 : 600];
    }
  })],
  ['long segments of every slope, and back to the middle', 3, () => linie(function* () {
    for (let k = 0; k < 48; ++k) {
      const w = (k * 7.5 * Math.PI) / 180, r = k % 2 ? 70 : 45;
      yield [120, 80];
      yield [Math.round(120 + r * Math.cos(w)), Math.round(80 + r * Math.sin(w))];
    }
  })],
  ['runs along rows and columns, meeting at corners', 3, () => linie(function* () {
    const z = zufall(11);
    let x = 10, y = 20;
    for (let k = 0; k < 40; ++k) {
      yield [x, y];
      y = z(5, 150);
      yield [x, y];
      x = (x + z(3, 30)) % 230 + 5;
    }
  })],
  ['small steps in every direction', 3, () => linie(function* () {
    const z = zufall(5);
    let x = 120, y = 80;
    for (let k = 0; k < 400; ++k) {
      yield [x, y];
      x = Math.min(230, Math.max(10, x + z(-3, 3)));
      y = Math.min(150, Math.max(10, y + z(-3, 3)));
    }
  })],
  ['along and across the edges of the picture', 3, () => linie(function* () {
    yield [-10, 0]; yield [250, 0]; yield [250, 159]; yield [-10, 159]; yield [-10, 80]; yield [239, 80];
    yield [239, 140]; yield [0, 140]; yield [0, 20]; yield [120, 170]; yield [120, -5]; yield [241, 161];
  })],
  ['through the picture from far outside', 3, () => linie(function* () {
    yield [-100000, -70000]; yield [100000, 90000]; yield [-50000, 120]; yield [90000, 20];
    yield [130, -100000]; yield [60, 100000]; yield [-3, 200];
  })],
  ['beyond 2^24 device pixels, where every pixel near the segment is tested', 3, () => linie(function* () {
    yield [-40000000, 30]; yield [40000000, 130]; yield [100, -40000000]; yield [110, 40000000];
  })],
  ['a thin-wide pen of two pixels, long and short segments', 2, () => linie(function* () {
    const z = zufall(23);
    for (let k = 0; k < 120; ++k) yield [z(-20, 260), z(-20, 180)];
  })],
  ['a wide pen of six pixels', 6, () => linie(function* () {
    const z = zufall(37);
    let x = 20;
    for (let k = 0; k < 60; ++k) { yield [x, z(10, 150)]; x = (x + z(1, 12)) % 220 + 10; }
  })],
];

// The rule itself, segment by segment over the pixels within reach of its box.
function nach_regel(punkte, breite, r, bw, bh) {
  const soll = new Uint8Array(bw * bh), h = (breite / 2) * r, h2 = h * h;
  for (let i = 0; i + 1 < punkte.length; ++i) {
    const ax = punkte[i][0] * r, ay = punkte[i][1] * r, bx = punkte[i + 1][0] * r, by = punkte[i + 1][1] * r;
    const dx = bx - ax, dy = by - ay, ll = dx * dx + dy * dy;
    const x0 = Math.max(0, Math.floor(Math.min(ax, bx) - h - 2)), x1 = Math.min(bw - 1, Math.ceil(Math.max(ax, bx) + h + 2));
    const y0 = Math.max(0, Math.floor(Math.min(ay, by) - h - 2)), y1 = Math.min(bh - 1, Math.ceil(Math.max(ay, by) + h + 2));
    for (let y = y0; y <= y1; ++y) {
      for (let x = x0; x <= x1; ++x) {
        const cx = x + MITTE, cy = y + MITTE;
        const t = Math.min(1, Math.max(0, ((cx - ax) * dx + (cy - ay) * dy) / ll));
        const ex = cx - ax - t * dx, ey = cy - ay - t * dy;
        if (ex * ex + ey * ey <= h2) soll[y * bw + x] = 1;
      }
    }
  }
  return soll;
}

let fehler = 0;
for (const [fall, breite, erzeugen] of FAELLE) {
  const punkte = erzeugen();
  const ops = [K.pen_color, 0, 0, 0, 0, K.pen_width, breite, 0, 0, 0, K.move_to, ...punkte[0], 0, 0];
  for (let i = 1; i < punkte.length; ++i) ops.push(K.line_to, ...punkte[i - 1], ...punkte[i]);
  for (const r of [1, 1.25, 1.5, 2, 3]) {
    const maler = new Maler(BREITE, HOEHE, angaben);
    maler.bereit(r);
    maler.px.fill(0);  // transparent: every painted pixel is opaque black
    const ist = new Uint32Array(maler.malen(Int32Array.from(ops), [], r).data.buffer);
    const soll = nach_regel(punkte, breite, r, maler.bw, maler.bh);
    const anders = [];
    let gemalt = 0;
    for (let k = 0; k < soll.length; ++k) {
      if (soll[k]) ++gemalt;
      if ((ist[k] !== 0) !== (soll[k] === 1)) anders.push(`(${k % maler.bw}, ${Math.floor(k / maler.bw)}) ${soll[k] ? 'missing' : 'extra'}`);
    }
    if (gemalt === 0) {
      ++fehler;
      console.log(`FAIL ${fall} at ratio ${r}: the rule paints nothing, the case checks nothing`);
    } else if (anders.length) {
      ++fehler;
      console.log(`FAIL ${fall} at ratio ${r}: ${anders.length} pixels differ from the rule\n  ${anders.slice(0, 8).join('\n  ')}`);
    } else {
      console.log(`ok   ${fall} at ratio ${r} (${gemalt} pixels)`);
    }
  }
}
process.exit(fehler ? 1 : 0);
