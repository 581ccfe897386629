// Paints a recorded picture (the integers of zeichnung_flach.h) into an RGBA pixel buffer with the
// desktop painter's rules, so both faces show the same pixels:
//  - one-pixel lines cover whole logical pixels from their first point up to, not including, their
//    last one, in every direction;
//  - wide lines (curves, width 3) as the union of discs along the way (round caps and joins), a
//    pixel painted when its centre lies within half the width;
//  - rectangles as four one-pixel bands, right and bottom edge one pixel inside the second corner,
//    filled first when the brush is solid;
//  - texts at their top-left corner in the window's font, transparent, composited in order.
// The kinds of operation, the integers per operation and the font's facts are the core's
// (kern.angaben()): {felder, arten: {pen_color: 0, ...}, schrift: {pixel, oberlaenge}}.

// The window's font: Liberation Sans (Arial's metrics), shipped with the page.
export const SCHRIFT = 'SpektronArial';

export class Maler {
  constructor(breite, hoehe, angaben) {
    this.breite = breite;   // logical pixels
    this.hoehe = hoehe;
    this.K = angaben.arten;
    this.felder = angaben.felder;
    this.schriftgrad = angaben.schrift.pixel;
    this.oberlaenge = angaben.schrift.oberlaenge;  // the baseline below a text's top-left corner
    this.verhaeltnis = 0;
    this.textmasken = new Map();
  }

  // A new ratio starts a new buffer (and new text masks).
  bereit(verhaeltnis) {
    if (verhaeltnis === this.verhaeltnis) return;
    this.verhaeltnis = verhaeltnis;
    this.bw = Math.round(this.breite * verhaeltnis);
    this.bh = Math.round(this.hoehe * verhaeltnis);
    this.bild = new ImageData(this.bw, this.bh);
    this.px = new Uint32Array(this.bild.data.buffer);
    this.textmasken.clear();
  }

  // Paints the operations; afterwards this.bild holds the picture.
  malen(ops, texte, verhaeltnis) {
    this.bereit(verhaeltnis);
    this.stift = 0; this.stiftbreite = 1; this.pinsel_voll = false; this.pinsel = 0; this.schrift = 0;
    this.x = 0; this.y = 0;
    this.textmasken_anlegen(ops, texte);
    this.zug = [];          // one-pixel polyline being collected: x0, y0, x1, y1, ...
    this.breit = [];        // wide polyline, thinned per pixel column
    this.spalte = null;
    const n = ops.length, K = this.K, felder = this.felder;
    for (let i = 0; i < n; i += felder) {
      const a = ops[i + 1], b = ops[i + 2], c = ops[i + 3], d = ops[i + 4];
      switch (ops[i]) {
        case K.pen_color: if (a !== this.stift) { this.abschliessen(); this.stift = a; } break;
        case K.pen_width: if (a !== this.stiftbreite) { this.abschliessen(); this.stiftbreite = a; } break;
        case K.brush_solid: this.pinsel_voll = true; this.pinsel = a; break;
        case K.brush_clear: this.pinsel_voll = false; break;
        case K.font_color: this.schrift = a; break;
        case K.rectangle: this.abschliessen(); this.rechteck(a, b, c, d); break;
        case K.move_to: this.abschliessen(); this.x = a; this.y = b; break;
        case K.line_to: this.linie_zu(c, d); break;
        case K.text: this.abschliessen(); this.text(a, b, texte[c]); break;
        case K.repaint: this.abschliessen(); break;
      }
    }
    this.abschliessen();
    return this.bild;
  }

  // ---- pixels --------------------------------------------------------------------------------
  farbe(rgb) {  // 0xRRGGBB -> the buffer's little-endian RGBA word
    return (0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff)) >>> 0;
  }

  // Device-pixel rectangle [x0, x1) x [y0, y1), clipped.
  fuellen_geraet(x0, y0, x1, y1, wort) {
    x0 = Math.max(0, x0); y0 = Math.max(0, y0);
    x1 = Math.min(this.bw, x1); y1 = Math.min(this.bh, y1);
    if (x0 >= x1 || y0 >= y1) return;
    const px = this.px, w = this.bw;
    for (let y = y0; y < y1; ++y) px.fill(wort, y * w + x0, y * w + x1);
  }

  // Logical rectangle at (x, y), w x h logical pixels.
  fuellen(x, y, w, h, wort) {
    const r = this.verhaeltnis;
    this.fuellen_geraet(Math.round(x * r), Math.round(y * r), Math.round((x + w) * r), Math.round((y + h) * r), wort);
  }

  punkt_geraet(x, y, wort) {
    if (x >= 0 && y >= 0 && x < this.bw && y < this.bh) this.px[y * this.bw + x] = wort;
  }

  rechteck(x1, y1, x2, y2) {
    // The outline's corners: (x1, y1) and (x2 - 1, y2 - 1), normalised; nothing when that is empty.
    let l = x1, t = y1, r = x2 - 1, u = y2 - 1;
    if (r < l) [l, r] = [r, l];
    if (u < t) [t, u] = [u, t];
    const w = r - l + 1, h = u - t + 1;
    if (x2 - 1 < x1 || y2 - 1 < y1) return;
    if (this.pinsel_voll) this.fuellen(l, t, w, h, this.farbe(this.pinsel));
    const rand = this.farbe(this.stift);
    this.fuellen(l, t, w, 1, rand);
    this.fuellen(l, u, w, 1, rand);
    this.fuellen(l, t, 1, h, rand);
    this.fuellen(r, t, 1, h, rand);
  }

  // ---- lines ---------------------------------------------------------------------------------
  linie_zu(x, y) {
    if (this.stiftbreite <= 1) {
      if (this.zug.length === 0) this.zug.push(this.x, this.y);
      this.zug.push(x, y);
    } else {
      // Thinned a pixel column at a time: within a column only the first, the highest, the lowest
      // and the last point matter to a wide round pen, the extremes in the order the curve reaches them.
      let s = this.spalte;
      if (!s) s = this.spalte = spalte_beginnen(this.x, this.y);
      if (x !== s.ex) {
        spalte_abschliessen(s, this.breit);
        this.spalte = spalte_beginnen(x, y);
      } else {
        if (y < s.oy) { s.ox = x; s.oy = y; s.oben_zuerst = false; }
        if (y > s.uy) { s.ux = x; s.uy = y; s.oben_zuerst = true; }
        s.lx = x; s.ly = y;
      }
    }
    this.x = x; this.y = y;
  }

  abschliessen() {
    if (this.spalte) { spalte_abschliessen(this.spalte, this.breit); this.spalte = null; }
    if (this.breit.length >= 4) this.breiter_zug(this.breit, this.stiftbreite);
    this.breit = [];
    const z = this.zug;
    if (z.length >= 4) {
      const wort = this.farbe(this.stift);
      for (let i = 0; i + 3 < z.length; i += 2) this.duenn(z[i], z[i + 1], z[i + 2], z[i + 3], wort);
    }
    this.zug = [];
  }

  // One-pixel line: whole logical pixels from the start point up to the last one before the end
  // point, in every direction: pixel i (0 <= i < n, n the longer extent) lies at the start plus
  // i/n of the way, each coordinate rounded to the nearest integer, halves away from zero.
  duenn(x1, y1, x2, y2, wort) {
    const dx = x2 - x1, dy = y2 - y1;
    const n = Math.max(Math.abs(dx), Math.abs(dy));
    if (n === 0) return;
    const r = this.verhaeltnis;
    if (dx === 0 || dy === 0) {  // along a row or a column: one band
      const l = dx >= 0 ? x1 : x2 + 1, t = dy >= 0 ? y1 : y2 + 1;
      this.fuellen(l, t, Math.abs(dx) || 1, Math.abs(dy) || 1, wort);
      return;
    }
    for (let i = 0; i < n; ++i) {
      const x = x1 + versatz(i, dx, n), y = y1 + versatz(i, dy, n);
      if (r === 1) this.punkt_geraet(x, y, wort);
      else this.fuellen(x, y, 1, 1, wort);
    }
  }

  // Wide polyline with round caps and joins: every pixel whose centre lies within half the pen's
  // width of the way. A lone point paints nothing (as on the desktop).
  breiter_zug(z, breite) {
    const r = this.verhaeltnis, w = this.bw, px = this.px;
    const wort = this.farbe(this.stift);
    const h = breite / 2 * r, h2 = h * h;
    // Per device row, the painted spans of all segments are merged into a row mask.
    for (let i = 0; i + 3 < z.length; i += 2) {
      const ax = z[i] * r, ay = z[i + 1] * r, bx = z[i + 2] * r, by = z[i + 3] * r;
      const dx = bx - ax, dy = by - ay, ll = dx * dx + dy * dy;
      const ymin = Math.max(0, Math.floor(Math.min(ay, by) - h - 1)), ymax = Math.min(this.bh - 1, Math.ceil(Math.max(ay, by) + h + 1));
      const xmin = Math.max(0, Math.floor(Math.min(ax, bx) - h - 1)), xmax = Math.min(this.bw - 1, Math.ceil(Math.max(ax, bx) + h + 1));
      for (let y = ymin; y <= ymax; ++y) {
        const cy = y + MITTE_Y;
        for (let x = xmin; x <= xmax; ++x) {
          const cx = x + MITTE_X;
          let t = ll > 0 ? ((cx - ax) * dx + (cy - ay) * dy) / ll : 0;
          t = t < 0 ? 0 : t > 1 ? 1 : t;
          const ex = cx - ax - t * dx, ey = cy - ay - t * dy;
          if (ex * ex + ey * ey <= h2) px[y * w + x] = wort;
        }
      }
    }
  }

  // ---- texts ---------------------------------------------------------------------------------
  // Each text is laid out once per ratio as a coverage mask and then blended in the font colour.
  // The texts new to a picture are laid out together, one below the other, and read back at once.
  textmasken_anlegen(ops, texte) {
    const neu = [];
    for (let i = 0; i < ops.length; i += this.felder) {
      if (ops[i] !== this.K.text) continue;
      const t = texte[ops[i + 3]];
      if (t && !this.textmasken.has(t) && !neu.includes(t)) neu.push(t);
    }
    if (!neu.length) return;
    if (this.textmasken.size + neu.length > 400) this.textmasken.clear();
    const r = this.verhaeltnis;
    const schrift = `${this.schriftgrad * r}px ${SCHRIFT}`;
    const oben = Math.round(this.oberlaenge * r);  // the baseline below the top-left corner
    const bh = Math.ceil(14 * r) + 2;
    const mess = textflaeche(1, 1);
    mess.font = schrift;
    const breiten = neu.map((t) => Math.max(1, Math.ceil(mess.measureText(t).width) + 2));
    const bw = Math.max(...breiten);
    const ctx = textflaeche(bw, bh * neu.length);
    ctx.clearRect(0, 0, bw, bh * neu.length);
    ctx.font = schrift;
    ctx.fillStyle = '#000';
    ctx.textBaseline = 'alphabetic';
    neu.forEach((t, k) => ctx.fillText(t, 0, k * bh + oben));
    const daten = ctx.getImageData(0, 0, bw, bh * neu.length).data;
    neu.forEach((t, k) => {
      const w = breiten[k], alpha = new Uint8Array(w * bh);
      for (let j = 0; j < bh; ++j)
        for (let i = 0; i < w; ++i) alpha[j * w + i] = daten[4 * ((k * bh + j) * bw + i) + 3];
      this.textmasken.set(t, { bw: w, bh, alpha });
    });
  }

  text(x, y, text) {
    const m = this.textmasken.get(text);
    if (!m) return;
    const r = this.verhaeltnis, x0 = Math.round(x * r), y0 = Math.round(y * r);
    const fr = (this.schrift >> 16) & 0xff, fg = (this.schrift >> 8) & 0xff, fb = this.schrift & 0xff;
    const px = this.px, w = this.bw, h = this.bh;
    for (let j = 0; j < m.bh; ++j) {
      const yy = y0 + j;
      if (yy < 0 || yy >= h) continue;
      for (let i = 0; i < m.bw; ++i) {
        const a = m.alpha[j * m.bw + i];
        if (a === 0) continue;
        const xx = x0 + i;
        if (xx < 0 || xx >= w) continue;
        const k = yy * w + xx;
        if (a === 255) { px[k] = this.farbe(this.schrift); continue; }
        const alt = px[k], b = 255 - a;
        const nr = ((fr * a + (alt & 0xff) * b) / 255) | 0;
        const ng = ((fg * a + ((alt >> 8) & 0xff) * b) / 255) | 0;
        const nb = ((fb * a + ((alt >> 16) & 0xff) * b) / 255) | 0;
        px[k] = (0xff000000 | (nb << 16) | (ng << 8) | nr) >>> 0;
      }
    }
  }
}

// Where a wide line samples a pixel: at its centre, moved a hair up and to the left, so that a
// centre lying exactly on the edge of the stroke is painted on its lower and right side only, as
// the desktop's rasteriser does.
const MITTE_X = 0.5 - 1 / 16384, MITTE_Y = 0.5 - 1 / 16384;

let flaeche = null;
function textflaeche(b, h) {
  if (!flaeche) {
    flaeche = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(b, h) : document.createElement('canvas');
  }
  if (flaeche.width < b) flaeche.width = b;
  if (flaeche.height < h) flaeche.height = h;
  return flaeche.getContext('2d', { willReadFrequently: true });
}

// i · d / n rounded to the nearest integer, halves away from zero.
export function versatz(i, d, n) {
  return Math.trunc((2 * i * d + (d > 0 ? n : -n)) / (2 * n));
}

function spalte_beginnen(x, y) {
  return { ex: x, ey: y, ox: x, oy: y, ux: x, uy: y, lx: x, ly: y, oben_zuerst: true };
}

// Appends a point, dropping a repeat and a middle point on the straight way on.
function anhaengen(z, x, y) {
  while (z.length >= 2) {
    const bx = z[z.length - 2], by = z[z.length - 1];
    if (bx === x && by === y) return;
    if (z.length < 4) break;
    const ax = z[z.length - 4], ay = z[z.length - 3];
    const abx = bx - ax, aby = by - ay, bqx = x - bx, bqy = y - by;
    const gerade = abx * bqy === aby * bqx, weiter = abx * bqx + aby * bqy > 0;
    if (!(gerade && weiter)) break;
    z.length -= 2;
  }
  z.push(x, y);
}

function spalte_abschliessen(s, z) {
  anhaengen(z, s.ex, s.ey);
  if (s.oben_zuerst) { anhaengen(z, s.ox, s.oy); anhaengen(z, s.ux, s.uy); }
  else { anhaengen(z, s.ux, s.uy); anhaengen(z, s.ox, s.oy); }
  anhaengen(z, s.lx, s.ly);
}
