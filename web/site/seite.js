// The web face: builds the window from the core's control table, turns the browser's events into
// the core's calls and carries out what the core answers. Every decision is the core's; this file
// only knows focus mechanics, modal boxes and how to put pixels on the canvas.
import { Maler } from './maler.js';
import { als_svg } from './svg.js';

const BREITE = 1024, HOEHE = 716;          // the client area in logical pixels
const EINGABEN = ['E_U1abs', 'E_U2abs', 'E_Breite1', 'E_Breite2', 'E_Shift1', 'E_Shift2'];

let kern = null;           // the WebAssembly module
let tabelle = null;        // {titel, steuerelemente, tab}
const el = {};             // control name -> element (radio groups: the fieldset)
let maler = null;
let zeichnungen = 0;       // redraws so far
let box_offen = false;     // a modal box is up: no entry check may start meanwhile
let klick_schlucken = false;
let beendet = false;
let letzte_zeit = { rechnen: 0, malen: 0 };
let letzte_texte = [];    // the texts of the picture on the canvas

const $ = (id) => document.getElementById(id);
const json = (s) => JSON.parse(s);

// ---- building the window ------------------------------------------------------------------------
function farbe_css(f) { return f; }

function bauen() {
  $('titelleiste').textContent = tabelle.titel;
  const client = $('Form1');
  for (const s of tabelle.steuerelemente) {
    const eltern = s.eltern ? el[s.eltern] : client;
    let e;
    switch (s.art) {
      case 'panel':
        e = document.createElement('div');
        e.className = 'panel' + (s.erhaben ? ' erhaben' : '');
        if (s.hintergrund) e.style.background = farbe_css(s.hintergrund);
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
        e.addEventListener('keydown', (ev) => eingabe_taste(s.name, ev));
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

function knoepfe_der_gruppe(name) { return [...el[name].querySelectorAll('input[type=radio]')]; }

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

// ---- focus ---------------------------------------------------------------------------------------
// The stops of the tab order: a radio group is one stop, its checked button; hidden controls none.
function tab_kette() {
  const kette = [];
  for (const name of tabelle.tab) {
    const e = el[name];
    if (!e || e.hidden) continue;
    if (e.tagName === 'FIELDSET') {
      const k = knoepfe_der_gruppe(name);
      kette.push(k.find((r) => r.checked) ?? k[0]);
    } else {
      kette.push(e);
    }
  }
  return kette;
}

function stop_von(element) {
  return tab_kette().findIndex((e) => e === element || (e.type === 'radio' && element?.name === e.name && element.type === 'radio'));
}

function nachbar(element, schritt) {
  const kette = tab_kette();
  const i = stop_von(element);
  if (i < 0) return schritt > 0 ? kette[0] : kette[kette.length - 1];
  return kette[(i + schritt + kette.length) % kette.length];
}

function fokus_setzen(e, alles_waehlen) {
  e.focus({ preventScroll: true });
  if (alles_waehlen && e.select) e.select();
}

const ist_eingabe = (e) => e && EINGABEN.includes(e.id);

// The focused edit is about to lose the focus to another control of the window: the core checks
// its text. False when the entry was refused (the box has been queued; the focus goes back).
function verlassen_erlaubt(edit) {
  if (box_offen || beendet) return false;
  const a = json(kern.eingabe_verlassen(edit.id, edit.value));
  ausfuehren(a, edit);
  return a.fokus !== 'zurueck_ins_feld';
}

// Moves the focus one stop on or back, committing an edit on the way out.
function fokus_wandern(schritt) {
  const jetzt = document.activeElement;
  if (ist_eingabe(jetzt) && !verlassen_erlaubt(jetzt)) return;
  const ziel = nachbar(jetzt, schritt);
  fokus_setzen(ziel, ist_eingabe(ziel));
}

function tastatur(ev) {
  if (box_offen || beendet) return;
  const jetzt = document.activeElement;
  if (ev.key === 'Tab' && (!jetzt || jetzt === document.body || $('Form1').contains(jetzt))) {
    ev.preventDefault();
    fokus_wandern(ev.shiftKey ? -1 : 1);
  }
}

// A press of the mouse inside the window while an edit has the focus: the edit is left first.
// A refusal keeps the focus in the edit and swallows the click.
function maus_runter(ev) {
  if (box_offen || beendet) return;
  const jetzt = document.activeElement;
  const ziel = ev.target;
  if (!$('Form1').contains(ziel)) {
    // Outside the window's controls (the title bar, the page around it) nothing takes the focus:
    // like a window that keeps its focus widget, the edit keeps its text and its focus.
    if (!$('box').contains(ziel) && !$('ende').contains(ziel)) ev.preventDefault();
    return;
  }
  // A radio button's text stands for its button.
  const fokussierbar = ziel.closest('input, select, button') ?? ziel.closest('label')?.querySelector('input');
  if (!fokussierbar) {
    // The window's background and its labels take no focus: the focus stays where it is.
    ev.preventDefault();
    return;
  }
  if (!ist_eingabe(jetzt) || fokussierbar === jetzt) return;
  if (!verlassen_erlaubt(jetzt)) {
    ev.preventDefault();
    ev.stopPropagation();
    klick_schlucken = true;
  }
}

function klick_abfangen(ev) {
  if (klick_schlucken) {
    klick_schlucken = false;
    ev.preventDefault();
    ev.stopPropagation();
  }
}

// ---- the core's calls --------------------------------------------------------------------------
function auswahl(name, item) {
  if (beendet) return;
  ausfuehren(json(kern.auswahl(name, item)));
}

function knopf(name) {
  if (beendet || box_offen) return;
  ausfuehren(json(kern.knopf(name)));
}

function eingabe_taste(name, ev) {
  if (ev.key !== 'Enter' || box_offen) return;
  ev.preventDefault();
  const a = json(kern.taste(name, true));
  ausfuehren(a, el[name]);
}

function eingabe_klick(name) {
  const e = el[name];
  if (box_offen || beendet || document.activeElement !== e) return;
  ausfuehren(json(kern.eingabe_geklickt(name)), e);
}

// ---- carrying out an answer ----------------------------------------------------------------------
const boxen_warteschlange = [];

function ausfuehren(a, edit = null) {
  for (const [name, text] of a.texte) text_setzen(name, text);
  for (const [name, item] of a.auswahlen) auswahl_setzen(name, item);
  for (const [name, rolle, farbe] of a.farben) farbe_setzen(name, rolle, farbe);
  for (const [name, sichtbar] of a.sichtbar) {
    const e = el[name];
    if (e) e.hidden = !sichtbar;
  }
  const nachher = () => {
    if (a.fokus === 'zurueck_ins_feld' && edit) fokus_setzen(edit, true);
    else if (a.fokus === 'weiter' && edit) fokus_wandern(1);
    else if (a.fokus === 'hin_und_zurueck' && edit) {
      // Out to the next control and back, as by the keyboard: the edit commits what it shows and,
      // accepted, has its whole text selected.
      if (verlassen_erlaubt(edit)) fokus_setzen(edit, true);
    }
    for (let i = 0; i < a.redraws; ++i) neu_zeichnen();
    if (a.beenden) beenden();
  };
  if (a.boxen.length) boxen_zeigen(a.boxen).then(nachher);
  else nachher();
}

function text_setzen(name, text) {
  if (name === 'Form1') { $('titelleiste').textContent = text; return; }
  const e = el[name];
  if (!e) return;
  if (e.tagName === 'INPUT') e.value = text;
  else e.textContent = text;
}

function auswahl_setzen(name, item) {
  const e = el[name];
  if (!e) return;
  if (e.tagName === 'SELECT') e.selectedIndex = item;
  else knoepfe_der_gruppe(name).forEach((r, i) => { r.checked = i === item; });
}

function farbe_setzen(name, rolle, farbe) {
  const e = name === 'Form1' ? $('Form1') : el[name];
  if (!e) return;
  if (rolle === 'hintergrund') e.style.backgroundColor = farbe;
  else e.style.color = farbe;
}

// Modal boxes one after the other; Enter (or Escape) answers OK. While one is up the page takes no
// other input and starts no entry check.
async function boxen_zeigen(boxen) {
  for (const b of boxen) await box_zeigen(b.titel, b.text);
}

function box_zeigen(titel, text) {
  const d = $('box');
  return new Promise((fertig) => {
    box_offen = true;
    $('box_titel').textContent = titel;
    $('box_text').textContent = text;
    const ok = $('box_ok');
    const zu = () => {
      d.removeEventListener('close', zu);
      box_offen = false;
      setTimeout(() => { klick_schlucken = false; }, 0);  // the refused click is over by now
      fertig();
    };
    d.addEventListener('close', zu);
    d.showModal();
    ok.focus();
  });
}

function beenden() {
  beendet = true;
  $('fenster').hidden = true;
  $('ende').hidden = false;
  $('neustart').focus();
}

// ---- the picture -------------------------------------------------------------------------------
function verhaeltnis() { return Math.max(1, window.devicePixelRatio || 1); }

function neu_zeichnen() {
  const t0 = performance.now();
  const antwort = json(kern.zeichnen());
  const ops = kern.ops();
  const t1 = performance.now();
  const r = verhaeltnis();
  const canvas = $('bild');
  const w = Math.round(BREITE * r), h = Math.round(HOEHE * r);
  if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
  letzte_texte = antwort.texte;
  const bild = maler.malen(ops, antwort.texte, r);
  canvas.getContext('2d').putImageData(bild, 0, 0);
  for (const [name, text] of antwort.controls) text_setzen(name, text);
  const t2 = performance.now();
  letzte_zeit = { rechnen: t1 - t0, malen: t2 - t1 };
  if (++zeichnungen === 1) window.spektron.erstes_bild_ms = t2;  // since the page began to load
}

// ---- examples in the address ---------------------------------------------------------------------
// The text after "#" is an example file, URL-encoded. It comes from outside like a file: the core
// checks it whole and either applies all of it or shows its box and changes nothing.
const LINK = 'Link';
let link_wartet = false;  // a link came while a box was up

function fehler_antwort(text) {
  return { texte: [], auswahlen: [], farben: [], sichtbar: [], boxen: [{ titel: 'Fehler', text }], fokus: 'bleibt', redraws: 0, beenden: false };
}

function beispiel_aus_adresse() {
  if (beendet || !kern) return;
  if (box_offen) {  // one box at a time: the link waits until the open box or dialog is answered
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
  if (!roh) return;
  let inhalt;
  try {
    inhalt = decodeURIComponent(roh);
  } catch {
    ausfuehren(fehler_antwort(kern.beispiel_nicht_lesbar(LINK, 'Der Text ist nicht gültig URL-kodiert.')));
    return;
  }
  ausfuehren(json(kern.beispiel_oeffnen(LINK, inhalt)));
}

// ---- the picture's context menu -----------------------------------------------------------------
function menue_zeigen(ev) {
  ev.preventDefault();
  if (box_offen || beendet) return;
  const m = $('menue');
  m.hidden = false;
  m.style.left = `${Math.min(ev.clientX, window.innerWidth - m.offsetWidth)}px`;
  m.style.top = `${Math.min(ev.clientY, window.innerHeight - m.offsetHeight)}px`;
}

function menue_schliessen() { $('menue').hidden = true; }

function link_adresse() {
  return `${location.href.split('#')[0]}#${encodeURIComponent(kern.beispiel_text())}`;
}

// The address of the current state to the clipboard; without a clipboard (or its permission) the
// address bar shows it, ready to be copied by hand.
async function link_kopieren() {
  menue_schliessen();
  const nicht = kern.beispiel_nicht_speicherbar();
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

// Asks for the kind of picture: PNG is the canvas as it is (device pixels), SVG the picture's
// operations as a vector picture. A modal dialog like a box: no entry check meanwhile.
function bild_speichern() {
  menue_schliessen();
  if (box_offen || beendet) return;
  box_offen = true;
  const d = $('speichern');
  d.returnValue = '';
  d.addEventListener('close', () => {
    box_offen = false;
    if (d.returnValue === 'png') $('bild').toBlob((blob) => { if (blob) herunterladen(blob, 'spektron.png'); }, 'image/png');
    else if (d.returnValue === 'svg') {
      const text = als_svg(kern.ops(), letzte_texte, BREITE, HOEHE);
      herunterladen(new Blob([text], { type: 'image/svg+xml' }), 'spektron.svg');
    }
  }, { once: true });
  d.showModal();
  $('speichern_png').focus();
}

function menue_einrichten() {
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

// ---- start ---------------------------------------------------------------------------------------
function dezimaltrenner() {
  try {
    const teil = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === 'decimal');
    return teil?.value === ',' ? ',' : '.';
  } catch {
    return '.';
  }
}

async function starten() {
  const t0 = performance.now();
  const [modul] = await Promise.all([
    SpektronModul(),
    document.fonts.load('11px SpektronArial'),
    document.fonts.load('bold 13px SpektronArial'),
  ]);
  kern = modul;
  kern.set_dezimaltrenner(dezimaltrenner());
  tabelle = json(kern.tabelle());
  maler = new Maler(BREITE, HOEHE);
  bauen();
  document.addEventListener('keydown', tastatur, true);
  document.addEventListener('mousedown', maus_runter, true);
  document.addEventListener('click', klick_abfangen, true);
  $('box').addEventListener('cancel', () => {});  // Escape closes the box like OK
  $('box_ok').addEventListener('click', () => $('box').close());
  $('neustart').addEventListener('click', () => location.reload());
  $('laden').hidden = true;
  $('fenster').hidden = false;
  const a = json(kern.start(screen.width, screen.height, 96));
  fokus_setzen(tab_kette()[0], false);  // the first stop of the tab order, as a window opens
  ausfuehren(a);
  menue_einrichten();
  beispiel_aus_adresse();
  window.addEventListener('hashchange', beispiel_aus_adresse);
  window.spektron.bereit_ms = performance.now() - t0;
}

// What the browser tests and the benchmark use: the same calls the controls make.
window.spektron = {
  auswahl, knopf,
  zeichnungen: () => zeichnungen,
  box_offen: () => box_offen,
  ops_json: () => kern.ops_json(),
  zeit: () => letzte_zeit,
  neu_zeichnen,
  eingabe: (name, text) => { const e = el[name]; e.value = text; return verlassen_erlaubt(e); },
  bereit: null,
};
window.spektron.bereit = starten().catch((e) => {
  $('laden').textContent = `SPEKTRON konnte nicht starten: ${e}`;
  throw e;
});
