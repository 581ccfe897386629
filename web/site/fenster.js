// Builds the window from the core's control table and sets what an answer changes in it.
import { lage, $, json } from './lage.js';
import { auswahl, knopf } from './antwort.js';
import { eingabe_taste, eingabe_getippt, eingabe_klick } from './fokus.js';

// The window's sizes are the core's; the style sheet lays the window out by these properties.
function masse_setzen() {
  const { fenster, titelleiste, client } = json(lage.kern.angaben());
  const stil = document.documentElement.style;
  stil.setProperty('--fenster-breite', `${fenster.breite}px`);
  stil.setProperty('--fenster-hoehe', `${fenster.hoehe}px`);
  stil.setProperty('--titelleiste', `${titelleiste}px`);
  stil.setProperty('--client-breite', `${client.breite}px`);
  stil.setProperty('--client-hoehe', `${client.hoehe}px`);
}

export function bauen() {
  const { tabelle, el } = lage;
  masse_setzen();
  $('titelleiste').textContent = tabelle.titel;
  const client = $('Form1');
  for (const s of tabelle.steuerelemente) {
    const eltern = s.eltern ? el[s.eltern] : client;
    let e;
    switch (s.art) {
      case 'panel':
        e = document.createElement('div');
        e.className = 'panel' + (s.erhaben ? ' erhaben' : '');
        if (s.hintergrund) e.style.background = s.hintergrund;
        break;
      case 'label':
        e = document.createElement('div');
        e.className = 'label';
        e.textContent = s.caption;
        break;
      case 'knopf':
        e = document.createElement('button');
        e.type = 'button';
        e.className = 'knopf';
        e.textContent = s.caption;
        e.addEventListener('click', () => knopf(s.name));
        break;
      case 'eingabe':
        e = document.createElement('input');
        e.type = 'text';
        e.className = 'eingabe';
        e.spellcheck = false;
        e.autocomplete = 'off';
        // A number here has a sign, digits, the separator and an exponent's "e": only the text
        // keyboard has all of them on every phone (the numeric ones lack the sign or the "e").
        e.inputMode = 'text';
        e.autocapitalize = 'off';
        e.setAttribute('autocorrect', 'off');
        e.enterKeyHint = 'done';
        e.addEventListener('keydown', (ev) => eingabe_taste(s.name, ev));
        e.addEventListener('input', () => eingabe_getippt(s.name));
        e.addEventListener('click', () => eingabe_klick(s.name));
        break;
      case 'liste':
        e = document.createElement('select');
        e.className = 'liste';
        // Blanks kept as they are (an option would fold them away).
        s.items.forEach((t, i) => e.add(new Option(t.replaceAll(' ', '\u00a0'), String(i))));
        if (s.start_item >= 0) e.selectedIndex = s.start_item;
        e.addEventListener('change', () => auswahl(s.name, e.selectedIndex));
        break;
      case 'radiogruppe':
        e = gruppe_bauen(s);
        break;
    }
    e.id = s.name;
    // Edits, lists and the small colour button are named by the core's table (their labels stand
    // apart from them, the button has no caption); buttons with a caption and radio groups (their
    // legend) already carry theirs.
    if (s.zugang && (s.art === 'eingabe' || s.art === 'liste' || (s.art === 'knopf' && !s.caption)))
      e.setAttribute('aria-label', s.zugang);
    if (s.hinweis) hinweis_setzen(e, s);
    Object.assign(e.style, { left: `${s.x}px`, top: `${s.y}px`, width: `${s.breite}px`, height: `${s.hoehe}px` });
    if (s.schrift.pixel !== 11 || s.schrift.fett) {
      e.style.fontSize = `${s.schrift.pixel}px`;
      e.style.fontWeight = s.schrift.fett ? 'bold' : 'normal';
    }
    if (s.art !== 'panel') e.style.zIndex = '1';
    el[s.name] = e;
    eltern.appendChild(e);
  }
}

// A tooltip, and the same words as the control's description: in an element of their own, hidden, so
// that screen readers have them once, as the description, and not once more as text of the page.
function hinweis_setzen(e, s) {
  e.title = s.hinweis;
  const d = document.createElement('div');
  d.id = `${s.name}_hinweis`;
  d.hidden = true;
  d.textContent = s.hinweis;
  $('fenster').appendChild(d);
  e.setAttribute('aria-describedby', d.id);
}

// A radio group: item i at row i % rows, column i / rows.
function gruppe_bauen(s) {
  const f = document.createElement('fieldset');
  f.className = 'gruppe';
  const legend = document.createElement('legend');
  legend.textContent = s.caption;
  f.appendChild(legend);
  const rahmen = document.createElement('div');
  rahmen.className = 'rahmen';
  f.appendChild(rahmen);
  const zeilen = Math.ceil(s.items.length / s.spalten);
  rahmen.style.gridTemplateColumns = `repeat(${s.spalten}, minmax(0, 1fr))`;
  rahmen.style.gridTemplateRows = `repeat(${zeilen}, auto)`;
  s.items.forEach((text, i) => {
    const label = document.createElement('label');
    label.style.gridRow = String((i % zeilen) + 1);
    label.style.gridColumn = String(Math.floor(i / zeilen) + 1);
    const r = document.createElement('input');
    r.type = 'radio';
    r.name = s.name;
    r.value = String(i);
    r.id = `${s.name}_${i}`;
    r.checked = i === s.start_item;
    r.addEventListener('change', () => { if (r.checked) auswahl(s.name, i); });
    r.addEventListener('keydown', (ev) => gruppe_taste(s.name, i, ev));
    label.append(r, document.createTextNode(text));
    rahmen.appendChild(label);
  });
  return f;
}

export function knoepfe_der_gruppe(name) { return [...lage.el[name].querySelectorAll('input[type=radio]')]; }

// Arrow keys move within the group and select, without wrapping around.
function gruppe_taste(name, i, ev) {
  const weiter = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 }[ev.key];
  if (!weiter) return;
  ev.preventDefault();
  const k = knoepfe_der_gruppe(name);
  const j = i + weiter;
  if (j < 0 || j >= k.length) return;
  k[j].focus();
  if (!k[j].checked) {
    k[j].checked = true;
    auswahl(name, j);
  }
}

export function text_setzen(name, text) {
  if (name === 'Form1') {
    $('titelleiste').textContent = text;
    document.title = lage.kern.seitentitel();  // the browser's tab: the same rule, the program's name alone without an example
    return;
  }
  const e = lage.el[name];
  if (!e) return;
  if (e.tagName === 'INPUT') e.value = text;
  else e.textContent = text;
}

export function auswahl_setzen(name, item) {
  const e = lage.el[name];
  if (!e) return;
  if (e.tagName === 'SELECT') e.selectedIndex = item;
  else knoepfe_der_gruppe(name).forEach((r, i) => { r.checked = i === item; });
}

export function farbe_setzen(name, rolle, farbe) {
  const e = name === 'Form1' ? $('Form1') : lage.el[name];
  if (!e) return;
  if (rolle === 'hintergrund') e.style.backgroundColor = farbe;
  else e.style.color = farbe;
}
