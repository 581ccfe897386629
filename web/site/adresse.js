// Examples in the page's address. The text after "#" is an example file, URL-encoded, or a practice
// series ("#uebung=2:4711"). It comes from outside like a file: the core checks it whole and either
// applies all of it or shows its box and changes nothing.
import { lage, $, json } from './lage.js';
import { ausfuehren } from './antwort.js';
import { uebung_aus_adresse } from './uebung.js';

let link_wartet = false;  // a link came while a box was up

export function beispiel_aus_adresse() {
  if (lage.beendet || !lage.kern) return;
  if (lage.box_offen) {  // one box at a time: the link waits until the open box or dialog is answered
    if (!link_wartet) {
      link_wartet = true;
      const weiter = () => {
        $('box').removeEventListener('close', weiter);
        $('speichern').removeEventListener('close', weiter);
        setTimeout(() => { link_wartet = false; beispiel_aus_adresse(); }, 0);
      };
      $('box').addEventListener('close', weiter);
      $('speichern').addEventListener('close', weiter);
    }
    return;
  }
  const roh = location.hash.slice(1);
  if (!roh || uebung_aus_adresse(roh)) return;
  let inhalt;
  try {
    inhalt = decodeURIComponent(roh);
  } catch {
    ausfuehren(json(lage.kern.link_nicht_lesbar()));
    return;
  }
  ausfuehren(json(lage.kern.link_oeffnen(inhalt)));
}
