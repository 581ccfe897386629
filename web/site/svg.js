// The recorded picture as an SVG vector picture: the same operations the painter puts into pixels,
// one-pixel lines and outlines on the pixel centres, wide lines (curves) on the grid with round caps
// and joins, texts at their top-left corner in the window's font (11 px, its baseline 10 px below).
import { FELDER, K, SCHRIFT_OBERLAENGE } from './maler.js';

const farbe = (rgb) => `#${(rgb >>> 0).toString(16).padStart(6, '0')}`;
const xml = (t) => t.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

export function als_svg(ops, texte, breite, hoehe) {
  const teile = [];
  let stift = 0, stiftbreite = 1, pinsel_voll = false, pinsel = 0, schrift = 0, x = 0, y = 0;
  let zug = [];
  const abschliessen = () => {
    if (zug.length >= 4) {
      const d = stiftbreite <= 1 ? 0.5 : 0;
      const punkte = [];
      for (let i = 0; i < zug.length; i += 2) punkte.push(`${zug[i] + d},${zug[i + 1] + d}`);
      const rund = stiftbreite > 1 ? ' stroke-linecap="round" stroke-linejoin="round"' : '';
      teile.push(`<polyline points="${punkte.join(' ')}" fill="none" stroke="${farbe(stift)}" stroke-width="${stiftbreite}"${rund}/>`);
    }
    zug = [];
  };
  for (let i = 0; i < ops.length; i += FELDER) {
    const a = ops[i + 1], b = ops[i + 2], c = ops[i + 3], d = ops[i + 4];
    switch (ops[i]) {
      case K.stift: if (a !== stift) { abschliessen(); stift = a; } break;
      case K.breite: if (a !== stiftbreite) { abschliessen(); stiftbreite = a; } break;
      case K.pinsel: pinsel_voll = true; pinsel = a; break;
      case K.pinsel_leer: pinsel_voll = false; break;
      case K.schrift: schrift = a; break;
      case K.rechteck: {
        abschliessen();
        // corners (a, b) and (c - 1, d - 1), as the painter draws them
        const l = Math.min(a, c - 1), t = Math.min(b, d - 1), r = Math.max(a, c - 1), u = Math.max(b, d - 1);
        if (c - 1 < a || d - 1 < b) break;
        if (pinsel_voll) flaeche(l, t, r, u);
        teile.push(`<rect x="${l + 0.5}" y="${t + 0.5}" width="${r - l}" height="${u - t}" fill="none" stroke="${farbe(stift)}" stroke-width="1"/>`);
        break;
      }
      case K.zu: abschliessen(); x = a; y = b; break;
      case K.linie:
        if (zug.length === 0) zug.push(x, y);
        zug.push(c, d);
        x = c; y = d;
        break;
      case K.text:
        abschliessen();
        if (texte[c]) teile.push(`<text x="${a}" y="${b + SCHRIFT_OBERLAENGE}" fill="${farbe(schrift)}">${xml(texte[c])}</text>`);
        break;
      case K.zeigen: abschliessen(); break;
    }
  }
  abschliessen();
  return `<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="${breite}" height="${hoehe}" viewBox="0 0 ${breite} ${hoehe}" font-family="Liberation Sans, Arial, sans-serif" font-size="11" style="white-space: pre" xml:space="preserve">
${teile.join('\n')}
</svg>
`;

  function flaeche(l, t, r, u) {
    teile.push(`<rect x="${l}" y="${t}" width="${r - l + 1}" height="${u - t + 1}" fill="${farbe(pinsel)}"/>`);
  }
}
