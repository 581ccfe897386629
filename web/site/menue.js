// The picture's context menu, its entries and their texts from the core: "Link kopieren" (the
// current state as the page's address, or the series while one runs), "Bild speichern" (in a format
// the page writes), the held reference and the practice series.
import { lage, $, json } from './lage.js';
import { vor_der_ausgabe } from './fokus.js';
import { bild_als_png, bild_als_svg } from './bild.js';
import { ausfuehren } from './antwort.js';
import { stufe_fragen } from './uebung.js';

function menue_zeigen(ev) {
  ev.preventDefault();
  if (lage.box_offen || lage.beendet) return;
  const m = $('menue');
  const angeboten = json(lage.kern.menuepunkte());
  for (const k of m.children) k.hidden = !angeboten.includes(k.id.slice('menue_'.length));
  m.hidden = false;
  m.style.left = `${Math.min(ev.clientX, window.innerWidth - m.offsetWidth)}px`;
  m.style.top = `${Math.min(ev.clientY, window.innerHeight - m.offsetHeight)}px`;
}

function menue_schliessen() { $('menue').hidden = true; }

// The address of the current state to the clipboard; without a clipboard (or its permission) the
// address bar shows it, ready to be copied by hand.
async function link_kopieren() {
  menue_schliessen();
  if (lage.box_offen || lage.beendet || !await vor_der_ausgabe('beispiel')) return;
  const adresse = lage.kern.link_adresse(location.href);
  try {
    await navigator.clipboard.writeText(adresse);
  } catch {
    history.replaceState(null, '', adresse);
  }
}

function herunterladen(blob, name) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 60000);
}

// PNG is the picture's part of the canvas (device pixels), SVG the core's vector picture of it.
function schreiben(f) {
  if (f.format === 'png') bild_als_png((blob) => { if (blob) herunterladen(blob, f.datei); });
  else if (f.format === 'svg') herunterladen(new Blob([bild_als_svg()], { type: f.mime }), f.datei);
}

// Asks for the kind of picture. A modal dialog like a box: no entry check meanwhile.
async function bild_speichern() {
  menue_schliessen();
  if (lage.box_offen || lage.beendet || !await vor_der_ausgabe('bild')) return;
  lage.box_offen = true;
  const d = $('speichern');
  d.returnValue = '';
  d.addEventListener('close', () => {
    lage.box_offen = false;
    const f = lage.texte.bild_speichern.formate.find((x) => x.format === d.returnValue);
    if (f) schreiben(f);
  }, { once: true });
  d.showModal();
  $('speichern_knoepfe').querySelector('button').focus();
}

// The held reference: the core keeps it and redraws.
function vergleich(was) {
  return () => {
    menue_schliessen();
    if (lage.box_offen || lage.beendet) return;
    ausfuehren(json(lage.kern[was]()));
  };
}

function knopf(id, text, tun) {
  const k = document.createElement('button');
  k.type = 'button';
  k.id = id;
  k.textContent = text;
  k.addEventListener('click', tun);
  return k;
}

export function menue_einrichten() {
  const texte = lage.texte;
  const tun = {
    link_kopieren, bild_speichern,
    vergleich_festhalten: vergleich('vergleich_festhalten'), vergleich_entfernen: vergleich('vergleich_entfernen'),
    uebung_beginnen: () => { menue_schliessen(); stufe_fragen(); },
    uebung_beenden: () => { menue_schliessen(); if (!lage.box_offen && !lage.beendet) ausfuehren(json(lage.kern.uebung_knopf('beenden'))); },
  };
  lage.link_kopieren = link_kopieren;
  for (const e of texte.menue) {
    const k = knopf(`menue_${e.punkt}`, e.text, tun[e.punkt]);
    k.setAttribute('role', 'menuitem');
    $('menue').appendChild(k);
  }
  const s = texte.bild_speichern;
  $('speichern_titel').textContent = s.titel;
  for (const f of s.formate) $('speichern_knoepfe').appendChild(knopf(`speichern_${f.format}`, f.text, () => $('speichern').close(f.format)));
  $('speichern_knoepfe').appendChild(knopf('speichern_abbrechen', s.abbrechen, () => $('speichern').close('')));
  $('bild').addEventListener('contextmenu', menue_zeigen);
  $('menue').addEventListener('contextmenu', (ev) => ev.preventDefault());
  document.addEventListener('keydown', (ev) => {
    if (ev.key === 'Escape' && !$('menue').hidden) { ev.preventDefault(); menue_schliessen(); }
  }, true);
  document.addEventListener('mousedown', (ev) => { if (!$('menue').contains(ev.target)) menue_schliessen(); }, true);
  window.addEventListener('blur', menue_schliessen);
}
