// The page's language choice under the window: one button per language, each by its own name. A
// choice opens the page again in that language with "?sprache=" in the address (so a reload and a copied
// link keep it) and the current settings as an example after "#", as "Link kopieren" makes it.
import { lage, $ } from './lage.js';
import { vor_der_ausgabe } from './fokus.js';

async function waehlen(kuerzel) {
  if (kuerzel === document.documentElement.lang || lage.box_offen) return;
  const adresse = new URL(location.href);
  adresse.searchParams.set('sprache', kuerzel);
  adresse.hash = '';
  // The focused edit is settled first, as before a link leaves the page; a refused entry keeps the page.
  if (!lage.beendet) {
    if (!await vor_der_ausgabe('beispiel')) return;
    adresse.hash = encodeURIComponent(lage.kern.beispiel_text());
  }
  location.assign(adresse.href);
}

export function sprachwahl_einrichten() {
  const wahl = $('sprachwahl');
  $('sprachwahl_titel').textContent = lage.texte.sprache_wahl;
  for (const s of lage.texte.sprachen) {
    const k = document.createElement('button');
    k.type = 'button';
    k.id = `sprache_${s.kuerzel}`;
    k.lang = s.kuerzel;
    k.textContent = s.name;
    k.setAttribute('aria-pressed', String(s.kuerzel === document.documentElement.lang));
    // A press keeps the focus where it is (the window's edit keeps its text until the choice settles it).
    k.addEventListener('mousedown', (ev) => ev.preventDefault());
    k.addEventListener('click', () => waehlen(s.kuerzel));
    wahl.appendChild(k);
  }
  wahl.hidden = false;
}
