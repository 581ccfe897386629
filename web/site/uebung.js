// The practice panel under the window: first the level, then the series as the core shows it. The
// panel only reports its controls to the core and shows what the core answers (a.uebung); a screen
// reader hears the core's announcements through a live region. F6 goes between the window and the
// panel, as between the panes of one program; Tab goes round within each.
import { lage, $, json } from './lage.js';
import { ausfuehren } from './antwort.js';
import { tab_kette, fokus_setzen } from './fokus.js';

const el = {};  // the panel's elements by their role
let laeuft = false;
let im_fenster = null;  // where the focus was in the window when F6 went to the panel

function neu(tag, eigenschaften = {}, kinder = []) {
  const e = document.createElement(tag);
  Object.assign(e, eigenschaften);
  for (const k of kinder) e.appendChild(k);
  return e;
}

function knopf(id, tun) {
  const k = neu('button', { type: 'button', id });
  k.addEventListener('click', () => { if (!lage.box_offen && !lage.beendet) tun(); });
  return k;
}

// A random start value: the core keeps what fits its range.
const beliebig = () => { const z = new Uint32Array(2); crypto.getRandomValues(z); return z[0] * 4294967296 + (z[1] >>> 11); };

export function uebung_beginnen(stufe, startwert) {
  if (lage.box_offen || lage.beendet) return;
  ausfuehren(json(lage.kern.uebung_beginnen(stufe, startwert ?? -1, beliebig())));
}

const melden = (was) => () => ausfuehren(json(lage.kern.uebung_knopf(was)));

function bauen() {
  const t = json(lage.kern.uebung_texte());
  el.texte = t;
  const p = neu('section', { id: 'uebung', hidden: true });
  p.setAttribute('aria-labelledby', 'uebung_titel');

  // The level choice.
  el.wahl = neu('div', { id: 'uebung_wahl' });
  const stufen = neu('fieldset', { id: 'uebung_stufen' }, [neu('legend', { textContent: t.frage })]);
  t.stufen.forEach((name, i) => {
    const r = neu('input', { type: 'radio', name: 'uebung_stufe', value: String(i + 1), id: `uebung_stufe${i + 1}`, checked: i === 0 });
    stufen.appendChild(neu('label', {}, [r, document.createTextNode(name)]));
  });
  const beginnen = knopf('uebung_beginnen', () => {
    uebung_beginnen(Number(stufen.querySelector('input:checked').value));
  });
  beginnen.textContent = t.beginnen;
  const abbrechen = knopf('uebung_abbrechen', schliessen);
  abbrechen.textContent = t.abbrechen;
  el.wahl.append(stufen, neu('div', { className: 'uebung_knoepfe' }, [beginnen, abbrechen]));

  // The series.
  el.reihe = neu('div', { id: 'uebung_reihe', hidden: true });
  el.fortschritt = neu('p', { id: 'uebung_fortschritt' });
  el.art = neu('p', { id: 'uebung_art' });
  el.aufgabe = neu('p', { id: 'uebung_aufgabe', tabIndex: 0 });
  el.eingabe_name = neu('label', { id: 'uebung_eingabe_name', htmlFor: 'uebung_eingabe' });
  el.eingabe = neu('input', { type: 'text', id: 'uebung_eingabe', autocomplete: 'off', spellcheck: false });
  el.eingabe.addEventListener('input', () => ausfuehren(json(lage.kern.uebung_eingabe(el.eingabe.value))));
  el.eingabe.addEventListener('keydown', (ev) => {
    if (ev.key === 'Enter' && !el.knoepfe.pruefen.disabled) { ev.preventDefault(); melden('pruefen')(); }
  });
  el.eingabe_zeile = neu('div', { id: 'uebung_eingabe_zeile' }, [el.eingabe_name, el.eingabe]);
  el.wahlen_titel = neu('legend');
  el.wahlen = neu('fieldset', { id: 'uebung_wahlen' }, [el.wahlen_titel]);
  el.knoepfe = {};
  const reihe = neu('div', { className: 'uebung_knoepfe' });
  for (const was of ['pruefen', 'tipp', 'loesung', 'weiter']) reihe.appendChild(el.knoepfe[was] = knopf(`uebung_${was}`, melden(was)));
  el.urteil = neu('p', { id: 'uebung_urteil' });
  el.tipps = neu('ol', { id: 'uebung_tipps' });
  el.loesung = neu('p', { id: 'uebung_loesungstext' });
  el.knoepfe.beenden = knopf('uebung_beenden', melden('beenden'));
  el.link = knopf('uebung_link', () => lage.link_kopieren?.());
  el.link.textContent = t.link;
  el.reihe.append(el.fortschritt, el.art, el.aufgabe, el.eingabe_zeile, el.wahlen, reihe, el.urteil, el.tipps,
    el.loesung, neu('div', { className: 'uebung_knoepfe uebung_ende' }, [el.link, el.knoepfe.beenden]));

  el.titel = neu('h2', { id: 'uebung_titel' });
  // Announced once each: the new task, each verdict, each hint.
  el.ansage = neu('div', { id: 'uebung_ansage', className: 'nur_vorgelesen' });
  el.ansage.setAttribute('aria-live', 'polite');
  p.append(el.titel, el.wahl, el.reihe, el.ansage);
  $('fenster').after(p);
  el.panel = p;
  p.addEventListener('keydown', (ev) => {
    if (ev.key === 'Escape' && !laeuft) { ev.preventDefault(); schliessen(); }
    if (ev.key === 'Tab' && !ev.ctrlKey && !ev.altKey && !ev.metaKey) im_kreis(ev);
  });
}

// Tab goes round the panel as round a window of its own (the desktop's panel is one); F6 leaves it.
function im_kreis(ev) {
  const stopps = [...el.panel.querySelectorAll('button, input, [tabindex="0"]')]
    .filter((e) => !e.disabled && !e.closest('[hidden]') && !(e.type === 'radio' && !e.checked && e.name && el.panel.querySelector(`input[name="${e.name}"]:checked`)));
  if (!stopps.length) return;
  const erster = stopps[0], letzter = stopps.at(-1);
  if (!ev.shiftKey && document.activeElement === letzter) { ev.preventDefault(); erster.focus(); }
  else if (ev.shiftKey && document.activeElement === erster) { ev.preventDefault(); letzter.focus(); }
}

function schliessen() {
  el.panel.hidden = true;
  laeuft = false;
  fokus_setzen(tab_kette()[0], false);
}

// "Übung beginnen …": the level first.
export function stufe_fragen() {
  if (lage.box_offen || lage.beendet || laeuft) return;
  el.titel.textContent = el.texte.dialog;
  el.wahl.hidden = false;
  el.reihe.hidden = true;
  el.panel.hidden = false;
  el.panel.querySelector('#uebung_stufen input:checked').focus();
}

function wahlen_setzen(u) {
  const alt = [...el.wahlen.querySelectorAll('label')].map((l) => l.textContent);
  if (alt.join('\n') !== u.wahlen.join('\n') || alt.length !== u.wahlen.length) {
    for (const l of el.wahlen.querySelectorAll('label')) l.remove();
    u.wahlen.forEach((text, i) => {
      const r = neu('input', { type: 'radio', name: 'uebung_wahl', id: `uebung_wahl${i}` });
      r.addEventListener('change', () => { if (r.checked) ausfuehren(json(lage.kern.uebung_waehlen(i))); });
      el.wahlen.appendChild(neu('label', {}, [r, document.createTextNode(text)]));
    });
  }
  el.wahlen.querySelectorAll('input').forEach((r, i) => { r.checked = i === u.gewaehlt; });
}

function ansagen(text) {
  // Emptied first, so that the same words said twice are said again.
  el.ansage.textContent = '';
  setTimeout(() => { el.ansage.textContent = text; }, 50);
}

// What the core says the panel shows now.
export function uebung_zeigen(u) {
  if (!u.offen) {
    laeuft = false;
    const hatte_fokus = el.panel.contains(document.activeElement);
    el.panel.hidden = true;
    if (hatte_fokus) fokus_setzen(tab_kette()[0], false);
    return;
  }
  const neu_offen = !laeuft;
  laeuft = true;
  el.panel.hidden = false;
  el.wahl.hidden = true;
  el.reihe.hidden = false;
  el.titel.textContent = u.titel;
  el.fortschritt.textContent = u.fortschritt;
  el.art.textContent = u.art_text;
  el.art.hidden = u.fertig || !u.art_text;
  el.aufgabe.textContent = u.aufgabe;
  el.eingabe_zeile.hidden = !u.mit_eingabe || u.fertig;
  el.eingabe_name.textContent = u.eingabe_name;
  if (u.eingabe_text !== null) el.eingabe.value = u.eingabe_text;
  el.wahlen.hidden = u.fertig || !u.wahlen.length;
  el.wahlen_titel.textContent = u.wahlen_name;
  wahlen_setzen(u.fertig ? { wahlen: [], gewaehlt: -1 } : u);
  el.urteil.textContent = u.urteil;
  el.urteil.hidden = !u.urteil;
  el.tipps.replaceChildren(...u.tipps.map((t) => neu('li', { textContent: t })));
  el.tipps.hidden = !u.tipps.length;
  el.loesung.textContent = u.loesung;
  el.loesung.hidden = !u.loesung;
  const fokus = document.activeElement;
  for (const [was, k] of Object.entries(el.knoepfe)) {
    k.textContent = u.knoepfe[was].text;
    k.disabled = !u.knoepfe[was].an;
    k.hidden = u.fertig && was !== 'beenden';
  }
  el.link.hidden = u.fertig;
  // A new series, or a button that cannot be pressed again: the focus goes to the task's text.
  if (neu_offen || (el.panel.contains(fokus) && (fokus.disabled || fokus.closest('[hidden]')))) el.aufgabe.focus();
  if (u.ansage) ansagen(u.ansage);
}

// The page's address "#uebung=2:4711": the series opens. True when the address was one to a series
// (opened, or refused with its box), false for anything else.
export function uebung_aus_adresse(nach_raute) {
  const r = json(lage.kern.uebung_im_link(nach_raute));
  if (r.fehler) { ausfuehren(r.fehler); return true; }
  if (r.stufe === undefined) return false;
  uebung_beginnen(r.stufe, r.startwert >= 0 ? r.startwert : null);
  return true;
}

export function uebung_einrichten() {
  bauen();
  lage.uebung_zeigen = uebung_zeigen;
  document.addEventListener('keydown', (ev) => {
    if (ev.key !== 'F6' || ev.shiftKey || ev.ctrlKey || ev.altKey || ev.metaKey) return;
    if (lage.box_offen || lage.beendet || el.panel.hidden) return;
    ev.preventDefault();
    if (el.panel.contains(document.activeElement)) {
      fokus_setzen($('Form1').contains(im_fenster) ? im_fenster : tab_kette()[0], false);
    } else {
      im_fenster = document.activeElement;
      (el.reihe.hidden ? el.panel.querySelector('#uebung_stufen input:checked') : el.aufgabe).focus();
    }
  });
}
