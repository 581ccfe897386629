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
    this.zug = new Float64Array(64);    // polyline buffers, kept from picture to picture
    this.breit = new Float64Array(1024);
  }

  // A new ratio starts a new buffer (and new text masks).
  bereit(verhaeltnis) {
    if (verhaeltnis === this.verhaeltnis) return;
    this.verhaeltnis = verhaeltnis;
    this.bw = Math.round(this.breite * verhaeltnis);
    this.bh = Math.round(this.hoehe * verhaeltnis);
    this.bild = new ImageData(this.bw, this.bh);
    // Words as signed integers: an opaque colour then fits the engine's small integers, which the
    // typed array takes without converting.
    this.px = new Int32Array(this.bild.data.buffer);
    this.textmasken.clear();
  }

  // Paints the operations; afterwards this.bild holds the picture.
  malen(ops, texte, verhaeltnis) {
    this.bereit(verhaeltnis);
    this.stift = 0; this.stiftbreite = 1; this.pinsel_voll = false; this.pinsel = 0; this.schrift = 0;
    this.x = 0; this.y = 0;
    const t0 = performance.now();
    this.textmasken_anlegen(ops, texte);
    this.zeit_texte = performance.now() - t0;  // laying out the texts new to this picture (the benchmark's)
    this.nzug = 0;            // one-pixel polyline being collected in this.zug: x0, y0, x1, y1, ...
    this.nbreit = 0;          // wide polyline in this.breit, thinned per pixel column
    this.spalte_offen = false;
    const n = ops.length, felder = this.felder;
    const { pen_color, pen_width, brush_solid, brush_clear, font_color, rectangle, move_to, line_to, text, repaint } = this.K;
    for (let i = 0; i < n; i += felder) {
      const art = ops[i], a = ops[i + 1];
      if (art === line_to) { this.linie_zu(ops[i + 3], ops[i + 4]); continue; }  // by far the most
      switch (art) {
        case pen_color: if (a !== this.stift) { this.abschliessen(); this.stift = a; } break;
        case pen_width: if (a !== this.stiftbreite) { this.abschliessen(); this.stiftbreite = a; } break;
        case brush_solid: this.pinsel_voll = true; this.pinsel = a; break;
        case brush_clear: this.pinsel_voll = false; break;
        case font_color: this.schrift = a; break;
        case rectangle: this.abschliessen(); this.rechteck(a, ops[i + 2], ops[i + 3], ops[i + 4]); break;
        case move_to: this.abschliessen(); this.x = a; this.y = ops[i + 2]; break;
        case text: this.abschliessen(); this.text(a, ops[i + 2], texte[ops[i + 3]]); break;
        case repaint: this.abschliessen(); break;
      }
    }
    this.abschliessen();
    return this.bild;
  }

  // ---- pixels --------------------------------------------------------------------------------
  farbe(rgb) {  // 0xRRGGBB -> the buffer's little-endian RGBA word (as a signed integer)
    return 0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff);
  }

  // Device-pixel rectangle [x0, x1) x [y0, y1), clipped. A typed array's fill() is a call into the
  // engine each time: whole rows are one run, narrow bands (axes, ticks, one-pixel lines) are
  // written word by word.
  fuellen_geraet(x0, y0, x1, y1, wort) {
    x0 = Math.max(0, x0); y0 = Math.max(0, y0);
    x1 = Math.min(this.bw, x1); y1 = Math.min(this.bh, y1);
    if (x0 >= x1 || y0 >= y1) return;
    const px = this.px, w = this.bw, n = x1 - x0;
    if (n === w) px.fill(wort, y0 * w, y1 * w);
    else if (n >= LANGER_LAUF) for (let y = y0; y < y1; ++y) px.fill(wort, y * w + x0, y * w + x1);
    else for (let k = y0 * w + x0, ende = y1 * w + x0; k < ende; k += w) for (let i = 0; i < n; ++i) px[k + i] = wort;
  }

  // Logical rectangle at (x, y), w x h logical pixels.
  // Below one device pixel per logical one (a window scaled down) a band keeps at least one device
  // pixel, so no line falls between two rows; from ratio 1 on that is always so already.
  fuellen(x, y, w, h, wort) {
    const r = this.verhaeltnis;
    const x0 = Math.round(x * r), y0 = Math.round(y * r);
    this.fuellen_geraet(x0, y0, Math.max(x0 + 1, Math.round((x + w) * r)), Math.max(y0 + 1, Math.round((y + h) * r)), wort);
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
      if (this.nzug === 0) this.zug_anhaengen(this.x, this.y);
      this.zug_anhaengen(x, y);
    } else {
      // Thinned a pixel column at a time: within a column only the first, the highest, the lowest
      // and the last point matter to a wide round pen, the extremes in the order the curve reaches them.
      if (!this.spalte_offen) this.spalte_beginnen(this.x, this.y);
      if (x !== this.sx) {
        this.spalte_abschliessen();
        this.spalte_beginnen(x, y);
      } else {
        if (y < this.oy) { this.ox = x; this.oy = y; this.oben_zuerst = false; }
        if (y > this.uy) { this.ux = x; this.uy = y; this.oben_zuerst = true; }
        this.lx = x; this.ly = y;
      }
    }
    this.x = x; this.y = y;
  }

  // The column's entry, highest, lowest and last point, kept in fields (no object per column).
  spalte_beginnen(x, y) {
    this.spalte_offen = true;
    this.sx = this.ox = this.ux = this.lx = x;
    this.sy = this.oy = this.uy = this.ly = y;
    this.oben_zuerst = true;
  }

  spalte_abschliessen() {
    this.breit_anhaengen(this.sx, this.sy);
    if (this.oben_zuerst) { this.breit_anhaengen(this.ox, this.oy); this.breit_anhaengen(this.ux, this.uy); }
    else { this.breit_anhaengen(this.ux, this.uy); this.breit_anhaengen(this.ox, this.oy); }
    this.breit_anhaengen(this.lx, this.ly);
  }

  zug_anhaengen(x, y) {
    if (this.nzug + 2 > this.zug.length) this.zug = groesser(this.zug, this.nzug);
    this.zug[this.nzug++] = x;
    this.zug[this.nzug++] = y;
  }

  // Appends a point to the wide polyline, dropping a repeat and a middle point on the straight way on.
  breit_anhaengen(x, y) {
    const z = this.breit;
    let n = this.nbreit;
    while (n >= 2) {
      const bx = z[n - 2], by = z[n - 1];
      if (bx === x && by === y) { this.nbreit = n; return; }
      if (n < 4) break;
      const ax = z[n - 4], ay = z[n - 3];
      const abx = bx - ax, aby = by - ay, bqx = x - bx, bqy = y - by;
      const gerade = abx * bqy === aby * bqx, weiter = abx * bqx + aby * bqy > 0;
      if (!(gerade && weiter)) break;
      n -= 2;
    }
    if (n + 2 > z.length) this.breit = groesser(z, n);
    this.breit[n] = x;
    this.breit[n + 1] = y;
    this.nbreit = n + 2;
  }

  abschliessen() {
    if (this.spalte_offen) { this.spalte_abschliessen(); this.spalte_offen = false; }
    if (this.nbreit >= 4) this.breiter_zug(this.breit, this.nbreit, this.stiftbreite);
    this.nbreit = 0;
    const z = this.zug, n = this.nzug;
    if (n >= 4) {
      const wort = this.farbe(this.stift);
      for (let i = 0; i + 3 < n; i += 2) this.duenn(z[i], z[i + 1], z[i + 2], z[i + 3], wort);
    }
    this.nzug = 0;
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

  // Wide polyline (the first n numbers of z) with round caps and joins: every pixel whose centre
  // lies within half the pen's width of the way. A lone point paints nothing (as on the desktop).
  breiter_zug(z, n, breite) {
    const r = this.verhaeltnis, wort = this.farbe(this.stift), h = breite / 2 * r;
    for (let i = 0; i + 3 < n; i += 2) this.strecke(z[i] * r, z[i + 1] * r, z[i + 2] * r, z[i + 3] * r, h, wort);
  }

  // One segment of a wide polyline: the pixels whose centre lies within h of the segment a-b, by
  // the test below. Row by row, a pixel is tested only where the answer is not certain: outside the
  // band of half-width h + SPIEL around the segment (and not beyond its ends by more than that) no
  // pixel can pass; inside the band of half-width h - SPIEL alongside the segment every pixel passes
  // and is painted without testing. SPIEL lies far above the rounding errors of these bounds and of
  // the test as long as the coordinates stay below GROSS; beyond it every pixel of the segment's
  // box is tested.
  strecke(ax, ay, bx, by, h, wort) {
    const w = this.bw, px = this.px, h2 = h * h;
    const dx = bx - ax, dy = by - ay, ll = dx * dx + dy * dy;
    const ymin = Math.max(0, Math.floor(Math.min(ay, by) - h - 1)), ymax = Math.min(this.bh - 1, Math.ceil(Math.max(ay, by) + h + 1));
    const xmin = Math.max(0, Math.floor(Math.min(ax, bx) - h - 1)), xmax = Math.min(this.bw - 1, Math.ceil(Math.max(ax, bx) + h + 1));
    const abschaetzen = ll > 0 && Math.max(Math.abs(ax), Math.abs(ay), Math.abs(bx), Math.abs(by)) < GROSS;
    // The row of centres at cy = ay + qy meets a band of half-width b around the segment's line at
    // x = ax + qy · dx / dy ± b · len / |dy|, and the stretch beside the segment (from a to b, for
    // the outer band h + SPIEL more at either end) at x = ax - qy · dy / dx + [von, bis].
    const len = Math.sqrt(ll), quer_aussen = Math.abs((h + SPIEL) * len / dy), quer_innen = Math.abs((h - SPIEL) * len / dy);
    const x_je_y = dx / dy, lang_je_y = dy / dx;
    const ende_a = (h + SPIEL) * len / dx, ende_b = ll / dx;
    const von_aussen = Math.min(-ende_a, ende_b + ende_a), bis_aussen = Math.max(-ende_a, ende_b + ende_a);
    const von_innen = Math.min(0, ende_b), bis_innen = Math.max(0, ende_b);
    for (let y = ymin; y <= ymax; ++y) {
      const cy = y + MITTE_Y, qy = cy - ay, qyd = qy * dy, zeile = y * w;
      let x0 = xmin, x1 = xmax, i0 = x1 + 1, i1 = x1;  // tested [x0, x1], of it painted untested [i0, i1]
      if (abschaetzen) {
        const quer = dy !== 0 ? ax + qy * x_je_y : 0, entlang = dx !== 0 ? ax - qy * lang_je_y : 0;
        // The outer band: beyond it no pixel passes.
        let lo = -Infinity, hi = Infinity;
        if (dy !== 0) { lo = quer - quer_aussen; hi = quer + quer_aussen; } else if (Math.abs(qy) > h + SPIEL) continue;
        if (dx !== 0) { lo = Math.max(lo, entlang + von_aussen); hi = Math.min(hi, entlang + bis_aussen); }
        else if (qyd < -(h + SPIEL) * len || qyd > ll + (h + SPIEL) * len) continue;
        x0 = Math.max(x0, Math.ceil(lo - MITTE_X));
        x1 = Math.min(x1, Math.floor(hi - MITTE_X));
        // The inner band alongside the segment: within it every pixel passes.
        let innen = h > SPIEL;
        lo = -Infinity; hi = Infinity;
        if (dy !== 0) { lo = quer - quer_innen; hi = quer + quer_innen; } else if (Math.abs(qy) > h - SPIEL) innen = false;
        if (dx !== 0) { lo = Math.max(lo, entlang + von_innen); hi = Math.min(hi, entlang + bis_innen); }
        else if (qyd < 0 || qyd > ll) innen = false;
        if (innen) {
          i0 = Math.max(x0, Math.ceil(lo + SPIEL - MITTE_X));
          i1 = Math.min(x1, Math.floor(hi - SPIEL - MITTE_X));
          if (i0 > i1) i0 = x1 + 1;
        }
      }
      for (let x = x0; x <= x1; ++x) {
        if (x === i0) {
          for (; x <= i1; ++x) px[zeile + x] = wort;
          if (x > x1) break;
        }
        // The test: the nearest point of the segment, the distance to it.
        const cx = x + MITTE_X;
        let t = ll > 0 ? ((cx - ax) * dx + qyd) / ll : 0;
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        const ex = cx - ax - t * dx, ey = qy - t * dy;
        if (ex * ex + ey * ey <= h2) px[zeile + x] = wort;
      }
    }
  }

  // ---- texts ---------------------------------------------------------------------------------
  // Each text is laid out once per ratio as a coverage mask and then blended in the font colour.
  // The texts new to a picture are laid out together, one below the other, and read back at once.
  // A mask also lists its covered pixels (where and how much): a text seldom covers a third of its box.
  textmasken_anlegen(ops, texte) {
    const neu = new Set(), im_bild = new Set();
    for (let i = 0; i < ops.length; i += this.felder) {
      if (ops[i] !== this.K.text) continue;
      const t = texte[ops[i + 3]];
      if (!t) continue;
      im_bild.add(t);
      if (!this.textmasken.has(t)) neu.add(t);
    }
    if (!neu.size) return;
    // Too many kept (a drag makes new formula texts every frame): drop those this picture does not show.
    if (this.textmasken.size + neu.size > 400) {
      for (const t of this.textmasken.keys()) if (!im_bild.has(t)) this.textmasken.delete(t);
    }
    const liste = [...neu];
    const r = this.verhaeltnis;
    const schrift = `${this.schriftgrad * r}px ${SCHRIFT}`;
    const oben = Math.round(this.oberlaenge * r);  // the baseline below the top-left corner
    const bh = Math.ceil(14 * r) + 2;
    const mess = textflaeche(1, 1);
    mess.font = schrift;
    const breiten = liste.map((t) => Math.max(1, Math.ceil(mess.measureText(t).width) + 2));
    const bw = Math.max(...breiten);
    const ctx = textflaeche(bw, bh * liste.length);
    ctx.clearRect(0, 0, bw, bh * liste.length);
    ctx.font = schrift;
    ctx.fillStyle = '#000';
    ctx.textBaseline = 'alphabetic';
    liste.forEach((t, k) => ctx.fillText(t, 0, k * bh + oben));
    const bild = ctx.getImageData(0, 0, bw, bh * liste.length);
    const daten = new Uint32Array(bild.data.buffer, bild.data.byteOffset, bw * bh * liste.length);  // RGBA words, alpha on top
    const w_bild = this.bw;
    liste.forEach((t, k) => {
      // The covered pixels: offsets in the picture from the text's corner, column and row in the
      // mask (for a text cut by the picture's edge), coverage.
      const w = breiten[k];
      const puffer = textpuffer(w * bh);
      let n = 0;
      for (let j = 0; j < bh; ++j) {
        const quelle = (k * bh + j) * bw;
        for (let i = 0; i < w; ++i) {
          const a = daten[quelle + i] >>> 24;
          if (a !== 0) { puffer.versatz[n] = j * w_bild + i; puffer.spalte[n] = i; puffer.reihe[n] = j; puffer.deckung[n++] = a; }
        }
      }
      this.textmasken.set(t, {
        bw: w, bh, versatz: puffer.versatz.slice(0, n), spalte: puffer.spalte.slice(0, n),
        reihe: puffer.reihe.slice(0, n), deckung: puffer.deckung.slice(0, n),
      });
    });
  }

  text(x, y, text) {
    const m = this.textmasken.get(text);
    if (!m) return;
    const r = this.verhaeltnis, x0 = Math.round(x * r), y0 = Math.round(y * r);
    const fr = (this.schrift >> 16) & 0xff, fg = (this.schrift >> 8) & 0xff, fb = this.schrift & 0xff;
    const voll = this.farbe(this.schrift);
    const px = this.px, w = this.bw, h = this.bh, deckung = m.deckung, n = deckung.length;
    if (x0 >= 0 && y0 >= 0 && x0 + m.bw <= w && y0 + m.bh <= h) {  // wholly inside: no clipping
      const basis = y0 * w + x0, versatz = m.versatz;
      for (let e = 0; e < n; ++e) {
        const k = basis + versatz[e], a = deckung[e];
        px[k] = a === 255 ? voll : mischen(px[k], a, fr, fg, fb);
      }
      return;
    }
    const spalte = m.spalte, reihe = m.reihe;
    for (let e = 0; e < n; ++e) {
      const xx = x0 + spalte[e], yy = y0 + reihe[e];
      if (xx < 0 || xx >= w || yy < 0 || yy >= h) continue;
      const k = yy * w + xx, a = deckung[e];
      px[k] = a === 255 ? voll : mischen(px[k], a, fr, fg, fb);
    }
  }
}

// The font colour (fr, fg, fb) over the word alt with coverage a of 255; each channel
// (colour · a + old · (255 − a)) / 255 rounded down, the division done exactly without dividing
// (v / 255 = (v + 1 + v / 256) / 256 rounded down, for every v up to 255 · 255).
function mischen(alt, a, fr, fg, fb) {
  const b = 255 - a;
  const r = fr * a + (alt & 0xff) * b, g = fg * a + ((alt >> 8) & 0xff) * b, bl = fb * a + ((alt >> 16) & 0xff) * b;
  return 0xff000000 | (((bl + 1 + (bl >> 8)) >> 8) << 16) | (((g + 1 + (g >> 8)) >> 8) << 8) | ((r + 1 + (r >> 8)) >> 8);
}

// Where a wide line samples a pixel: at its centre, moved a hair up and to the left, so that a
// centre lying exactly on the edge of the stroke is painted on its lower and right side only, as
// the desktop's rasteriser does.
const MITTE_X = 0.5 - 1 / 16384, MITTE_Y = 0.5 - 1 / 16384;

// The margin, in pixels, by which a wide segment's pixels are certain to lie outside or inside it
// without the test; the coordinates, in pixels, up to which that holds.
const SPIEL = 1 / 64, GROSS = 1 << 24;

// From this many pixels on, a row of a rectangle is filled by one fill() call.
const LANGER_LAUF = 64;

let flaeche = null;
function textflaeche(b, h) {
  if (!flaeche) {
    flaeche = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(b, h) : document.createElement('canvas');
  }
  if (flaeche.width < b) flaeche.width = b;
  if (flaeche.height < h) flaeche.height = h;
  return flaeche.getContext('2d', { willReadFrequently: true });
}

// Room for the covered pixels of one text mask while it is read, reused from text to text.
let puffer_gross = null;
function textpuffer(n) {
  if (!puffer_gross || puffer_gross.deckung.length < n) {
    puffer_gross = { versatz: new Int32Array(n), spalte: new Uint16Array(n), reihe: new Uint16Array(n), deckung: new Uint8Array(n) };
  }
  return puffer_gross;
}

// i · d / n rounded to the nearest integer, halves away from zero.
export function versatz(i, d, n) {
  return Math.trunc((2 * i * d + (d > 0 ? n : -n)) / (2 * n));
}

// A copy of the first n numbers of a polyline buffer with room for more.
function groesser(z, n) {
  const neu = new Float64Array(Math.max(64, 2 * z.length));
  neu.set(z.subarray(0, n));
  return neu;
}
