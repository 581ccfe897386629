// The picture's context menu: "Link kopieren" (the current state as the page's address) and
// "Bild speichern" (PNG or SVG).
import { lage, $ } from './lage.js';
import { ausfuehren } from './antwort.js';
import { fehler_antwort } from './adresse.js';
import { bild_als_png, bild_als_svg } from './bild.js';

function menue_zeigen(ev) {
  ev.preventDefault();
  if (lage.box_offen || lage.beendet) return;
  const m = $('menue');
  m.hidden = false;
  m.style.left = `${Math.min(ev.clientX, window.innerWidth - m.offsetWidth)}px`;
  m.style.top = `${Math.min(ev.clientY, window.innerHeight - m.offsetHeight)}px`;
}

function menue_schliessen() { $('menue').hidden = true; }

function link_adresse() {
  return `${location.href.split('#')[0]}#${encodeURIComponent(lage.kern.beispiel_text())}`;
}

// The address of the current state to the clipboard; without a clipboard (or its permission) the
// address bar shows it, ready to be copied by hand.
async function link_kopieren() {
  menue_schliessen();
  const nicht = lage.kern.beispiel_nicht_speicherbar();
  if (nicht) { ausfuehren(fehler_antwort(nicht)); return; }
  const adresse = link_adresse();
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

// Asks for the kind of picture: PNG is the picture's part of the canvas (device pixels), SVG the
// core's vector picture of it. A modal dialog like a box: no entry check meanwhile.
function bild_speichern() {
  menue_schliessen();
  if (lage.box_offen || lage.beendet) return;
  lage.box_offen = true;
  const d = $('speichern');
  d.returnValue = '';
  d.addEventListener('close', () => {
    lage.box_offen = false;
    if (d.returnValue === 'png') bild_als_png((blob) => { if (blob) herunterladen(blob, 'spektron.png'); });
    else if (d.returnValue === 'svg') herunterladen(new Blob([bild_als_svg()], { type: 'image/svg+xml' }), 'spektron.svg');
  }, { once: true });
  d.showModal();
  $('speichern_png').focus();
}

export function menue_einrichten() {
  $('bild').addEventListener('contextmenu', menue_zeigen);
  $('menue').addEventListener('contextmenu', (ev) => ev.preventDefault());
  $('menue_link').addEventListener('click', link_kopieren);
  $('menue_bild').addEventListener('click', bild_speichern);
  $('speichern_png').addEventListener('click', () => $('speichern').close('png'));
  $('speichern_svg').addEventListener('click', () => $('speichern').close('svg'));
  $('speichern_abbrechen').addEventListener('click', () => $('speichern').close(''));
  document.addEventListener('keydown', (ev) => {
    if (ev.key === 'Escape' && !$('menue').hidden) { ev.preventDefault(); menue_schliessen(); }
  }, true);
  document.addEventListener('mousedown', (ev) => { if (!$('menue').contains(ev.target)) menue_schliessen(); }, true);
  window.addEventListener('blur', menue_schliessen);
}
