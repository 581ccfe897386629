// The picture's context menu, its entries and their texts from the core: examples opened and saved
// as files, "Link kopieren" (the current state as the page's address, or the series while one runs),
// the picture copied and saved, the held reference, going back and forth, the help and the practice
// series. Opened by the mouse, the menu key or Shift+F10, it has the focus: the arrows move in it,
// Enter chooses, Esc (or Tab) closes it and gives the focus back; nothing behind it sees a key.
import { lage, $, json } from './lage.js';
import { vor_der_ausgabe } from './fokus.js';
import { bild_als_png, bild_als_svg } from './bild.js';
import { ausfuehren } from './antwort.js';
import { beispiel_oeffnen_waehlen, beispiel_speichern, bild_kopieren, bild_in_ablage } from './datei.js';
import { VERLAUF_PUNKTE, verlauf_ausfuehren } from './verlauf.js';
import { stufe_fragen } from './uebung.js';

let zurueck = null;  // where the focus was before the menu took it

const eintraege = () => [...$('menue').children].filter((k) => !k.hidden && !k.disabled);

// At the pointer (ort: its client point), or from the keyboard (null) at the picture's top left.
export function menue_oeffnen(ort) {
  if (lage.box_offen || lage.beendet) return;
  const m = $('menue');
  const angeboten = json(lage.kern.menuepunkte(bild_in_ablage()));
  for (const k of m.children) k.hidden = !angeboten.includes(k.id.slice('menue_'.length));
  const gesperrt = json(lage.kern.menuepunkte_gesperrt());
  for (const k of m.children) k.disabled = gesperrt.includes(k.id.slice('menue_'.length));
  if (m.hidden) zurueck = document.activeElement;
  m.hidden = false;
  let x = ort?.x, y = ort?.y;
  if (!ort) {
    const r = $('bild').getBoundingClientRect(), { bildbereich: b } = json(lage.kern.angaben());
    x = r.left + b.x + 20;
    y = r.top + b.y + 20;
  }
  m.style.left = `${Math.min(x, window.innerWidth - m.offsetWidth)}px`;
  m.style.top = `${Math.min(y, window.innerHeight - m.offsetHeight)}px`;
  eintraege()[0]?.focus({ preventScroll: true });
}

function menue_zeigen(ev) {
  ev.preventDefault();
  // The menu key's own event after the core opened the menu from its key: it stays where it is.
  if (!$('menue').hidden) return;
  menue_oeffnen({ x: ev.clientX, y: ev.clientY });
}

function menue_schliessen() {
  const m = $('menue');
  if (m.hidden) return;
  const hatte_fokus = m.contains(document.activeElement);
  m.hidden = true;
  if (hatte_fokus && zurueck?.isConnected) zurueck.focus({ preventScroll: true });
  zurueck = null;
}

// The menu's keys, and no other part of the page sees them.
function menue_taste(ev) {
  const k = eintraege(), i = k.indexOf(document.activeElement);
  const ziel = { ArrowDown: i + 1, ArrowUp: i - 1, Home: 0, End: k.length - 1 }[ev.key];
  ev.stopPropagation();
  if (ziel !== undefined) {
    ev.preventDefault();
    k[(ziel + k.length) % k.length]?.focus({ preventScroll: true });
  } else if (ev.key === 'Escape' || ev.key === 'Tab') {
    ev.preventDefault();
    menue_schliessen();
  } else if (ev.key !== 'Enter' && ev.key !== ' ') {
    ev.preventDefault();
  }
}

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

export function herunterladen(blob, name) {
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
    beispiel_oeffnen: () => { menue_schliessen(); beispiel_oeffnen_waehlen(); },
    beispiel_speichern: () => { menue_schliessen(); beispiel_speichern(); },
    bild_kopieren: () => { menue_schliessen(); bild_kopieren(); },
    link_kopieren, bild_speichern,
    vergleich_festhalten: vergleich('vergleich_festhalten'), vergleich_entfernen: vergleich('vergleich_entfernen'),
    uebung_beginnen: () => { menue_schliessen(); stufe_fragen(); },
    uebung_beenden: () => { menue_schliessen(); if (!lage.box_offen && !lage.beendet) ausfuehren(json(lage.kern.uebung_knopf('beenden'))); },
  };
  for (const p of VERLAUF_PUNKTE) tun[p] = () => { menue_schliessen(); verlauf_ausfuehren(p); };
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
  $('menue').addEventListener('keydown', menue_taste);
  // A key outside the menu while it is open (the focus elsewhere by a click): Esc closes it.
  document.addEventListener('keydown', (ev) => {
    if (ev.key === 'Escape' && !$('menue').hidden) { ev.preventDefault(); ev.stopPropagation(); menue_schliessen(); }
  }, true);
  document.addEventListener('mousedown', (ev) => { if (!$('menue').contains(ev.target)) menue_schliessen(); }, true);
  window.addEventListener('blur', menue_schliessen);
}
