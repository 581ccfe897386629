// Going back and forth in the page, by keys (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) and by the picture's
// menu, for every kind of action: back to exactly what the page showed (the recorded picture, every
// control) and forth again; inside an edit the keys stay the browser's; the help (F1, "Hilfe") in
// German and English; the browser's printing shows the vector picture alone; the titles.
//   node verlauf_test.mjs <site dir>
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { voraussetzungen, site_bereitstellen, browser_starten, seite_oeffnen } from './hilfe.mjs';

const [ordner] = process.argv.slice(2);
voraussetzungen(ordner, { dateien: [['pdftotext (poppler-utils)', '/usr/bin/pdftotext'], ['pdfimages', '/usr/bin/pdfimages']] });
const server = site_bereitstellen(ordner);

const BEISPIEL = `SPEKTRON-Beispiel 1.0
impulsform1 = DREIECK
einfluss1 = abgeleitet
polung1 = positiv
U1abs = 1
T1 = 2
dT1 = 0
impulsform2 = RECHTECK
einfluss2 = unverändert
polung2 = negativ
U2abs = 1
T2 = 1
dT2 = 2
zeitfunktion = u1
darstellung = Realteil und Imaginärteil
wmin_faktor = -3
wmax_faktor = 3
weiss_hintergrund = nein
farbig = ja
`;

// Everything the page shows of the settings: the picture's operations, every control's value and
// state, the colours.
const zustand = (seite) => seite.evaluate(() => JSON.stringify({
  bild: window.spektron.ops_json(),
  controls: [...document.querySelectorAll('#Form1 input, #Form1 select, #Form1 button')]
    .map((e) => [e.id, e.value, e.checked ?? null, e.hidden, getComputedStyle(e).color]),
  hintergrund: document.getElementById('Form1').style.backgroundColor,
}));
const warten = (seite) => seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
const gesperrt = (seite) => seite.$$eval('#menue button', (k) => k.filter((x) => !x.hidden && x.disabled).map((x) => x.id));

async function menue(seite, punkt) {
  await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
  await seite.click(`#menue_${punkt}`);
  await warten(seite);
}
// A key with the focus on a control that is no edit (the first radio button of the time function).
async function taste(seite, ...tasten) {
  await seite.focus('#RG_zeitfunktion_0');
  for (const t of tasten.slice(0, -1)) await seite.keyboard.down(t);
  await seite.keyboard.press(tasten.at(-1));
  for (const t of tasten.slice(0, -1).reverse()) await seite.keyboard.up(t);
  await warten(seite);
}

describe('undo and redo', () => {
  let browser, seite;
  before(async () => {
    browser = await browser_starten();
    seite = await seite_oeffnen(browser, server.url);
  });
  after(() => browser.close());

  test('every kind of action goes back and comes again, by keys and by the menu', async () => {
    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    assert.deepEqual(await gesperrt(seite), ['menue_rueckgaengig', 'menue_wiederholen'], 'nothing to undo or redo at start');
    await seite.keyboard.press('Escape');
    const ecke = await seite.$eval('#bild', (b) => { const r = b.getBoundingClientRect(); return { x: r.x, y: r.y }; });
    const faelle = [
      ['a radio item', () => seite.click('#RG_form1_1')],
      ['a list row', () => seite.select('#CB_wmax', '9')],
      ['Invertieren', () => seite.click('#B_hinter')],
      ['an entry left by Tab', async () => {
        await seite.click('#E_Breite2', { clickCount: 3 });
        await seite.keyboard.type('0,25');
        await seite.keyboard.press('Tab');
      }],
      ['a drag of a pulse', async () => {
        // A point on a pulse's body in the picture shown.
        const [x, y] = await seite.evaluate(() => {
          for (let py = 80; py < 190; py += 5)
            for (let px = 260; px < 1000; ++px) if (window.spektron.griff(px, py) === 'koerper') return [px + 3, py];
          return [0, 0];
        });
        assert.ok(x > 0, 'a body to grip');
        await seite.mouse.move(ecke.x + x, ecke.y + y);
        await seite.mouse.down();
        await seite.mouse.move(ecke.x + x + 30, ecke.y + y, { steps: 3 });
        await warten(seite);
        await seite.mouse.move(ecke.x + x + 60, ecke.y + y, { steps: 3 });
        await warten(seite);
        await seite.mouse.up();
      }],
      ['an example in the address', () => seite.evaluate((h) => { location.hash = h; }, encodeURIComponent(BEISPIEL))],
      ['the reference held', () => menue(seite, 'vergleich_festhalten')],
      ['the reference removed', () => menue(seite, 'vergleich_entfernen')],
      ['Standardwerte', () => menue(seite, 'standardwerte')],
    ];
    for (const [was, tun] of faelle) {
      const vorher = await zustand(seite);
      await tun();
      await warten(seite);
      const nachher = await zustand(seite);
      // (compared as booleans: a failure should not print two pictures' operations)
      assert.ok(nachher !== vorher, `${was}: changes the page`);
      await taste(seite, 'Control', 'z');
      assert.ok(await zustand(seite) === vorher, `${was}: Ctrl+Z`);
      await taste(seite, 'Control', 'Shift', 'Z');
      assert.ok(await zustand(seite) === nachher, `${was}: Ctrl+Shift+Z`);
      await menue(seite, 'rueckgaengig');
      assert.ok(await zustand(seite) === vorher, `${was}: Rückgängig`);
      await taste(seite, 'Control', 'y');
      assert.ok(await zustand(seite) === nachher, `${was}: Ctrl+Y`);
      await menue(seite, 'rueckgaengig');
      await menue(seite, 'wiederholen');
      assert.ok(await zustand(seite) === nachher, `${was}: Wiederholen`);
    }
    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    assert.deepEqual(await gesperrt(seite), ['menue_wiederholen']);
    await seite.keyboard.press('Escape');
    assert.deepEqual(seite.fehler, []);
  });

  test('inside an edit the keys undo and redo its typing; the menu commits the typing first', async () => {
    await seite.click('#RG_polung1_1');
    const vorher = await zustand(seite);
    await seite.click('#E_U1abs', { clickCount: 3 });
    const alt = await seite.$eval('#E_U1abs', (e) => e.value);
    await seite.keyboard.type('5');
    await seite.keyboard.down('Control');
    await seite.keyboard.press('z');
    await seite.keyboard.up('Control');
    assert.equal(await seite.$eval('#E_U1abs', (e) => e.value), alt);
    assert.equal(await seite.evaluate(() => document.activeElement.id), 'E_U1abs');
    await seite.keyboard.type('7');
    await menue(seite, 'rueckgaengig');
    assert.equal(await seite.$eval('#E_U1abs', (e) => e.value), alt, 'the typing committed, then taken back');
    assert.equal(await seite.$eval('#RG_polung1_1', (e) => e.checked), true, 'the step before stays');
    assert.ok(await zustand(seite) === vorher);
    await menue(seite, 'wiederholen');
    assert.equal(await seite.$eval('#E_U1abs', (e) => e.value), ' 7.000E+000');

    // In an edit the program has just written (Enter moved on to it) the keys are the program's.
    await seite.click('#E_Breite1', { clickCount: 3 });
    await seite.keyboard.type('3');
    await seite.keyboard.press('Enter');
    const weiter = await seite.evaluate(() => document.activeElement.className);
    assert.match(weiter, /eingabe/, 'Enter moved on to the next edit');
    await seite.keyboard.down('Control');
    await seite.keyboard.press('z');
    await seite.keyboard.up('Control');
    assert.equal(await seite.$eval('#E_Breite1', (e) => e.value), ' 1.000E+000');
    await seite.keyboard.down('Control');
    await seite.keyboard.press('y');
    await seite.keyboard.up('Control');
    assert.equal(await seite.$eval('#E_Breite1', (e) => e.value), ' 3.000E+000');
  });

  test('the title names the example opened or saved', async () => {
    const titel = () => seite.evaluate(() => [document.getElementById('titelleiste').textContent, document.title]);
    assert.deepEqual((await titel())[1], 'SPEKTRON');
    await seite.evaluate(() => window.spektron.beispiel_benannt('kurs/dreieck.spektron'));
    assert.deepEqual(await titel(), ['SPEKTRON – dreieck.spektron', 'SPEKTRON – dreieck.spektron']);
    await menue(seite, 'standardwerte');
    assert.deepEqual(await titel(), ['SPEKTRON – dreieck.spektron', 'SPEKTRON – dreieck.spektron']);
  });

  test('printing shows the vector picture alone, on one page', async () => {
    await seite.click('#RG_zeitfunktion_2');
    const pdf = await seite.pdf({ format: 'A4' });
    const tmp = mkdtempSync(join(tmpdir(), 'spektron-druck-'));
    try {
      const datei = join(tmp, 'druck.pdf');
      writeFileSync(datei, pdf);
      const text = execFileSync('pdftotext', [datei, '-'], { encoding: 'utf8' });
      assert.match(text, /Impuls 1 :\s+u1\s+\( t \) =/);
      assert.match(text, /u ges/);
      for (const steuerelement of ['Beenden', 'Scheitelwert', 'Impulsform', 'Link kopieren', 'Sprache'])
        assert.doesNotMatch(text, new RegExp(steuerelement), `${steuerelement}: only the picture is printed`);
      assert.equal(text.split('\f').filter((s) => s.trim()).length, 1, 'one page');
      const bilder = execFileSync('pdfimages', ['-list', datei], { encoding: 'utf8' }).trim().split('\n');
      assert.equal(bilder.length, 2, `no pixel image, only the list's header: ${bilder.join('\n')}`);
    } finally {
      rmSync(tmp, { recursive: true, force: true });
    }
    assert.equal(await seite.$eval('#druckbild', (d) => d.childElementCount), 0, 'gone after printing');
  });
});

describe('the help', () => {
  for (const [sprache, erste, ueberschriften] of [
    ['de-CH', 'SPEKTRON zeigt eine Zeitfunktion aus zwei Impulsen und ihre Spektraldichte.',
      ['Die Diagramme', 'Maus und Berührung', 'Tastatur', 'Beispiele', 'Übungen']],
    ['en-GB', 'SPEKTRON shows a time function made of two pulses and its spectral density.',
      ['The diagrams', 'Mouse and touch', 'Keyboard', 'Examples', 'Exercises']],
  ]) {
    test(`F1 and the menu's entry, ${sprache}`, async () => {
      const browser = await browser_starten({ sprache });
      try {
        const seite = await seite_oeffnen(browser, server.url, sprache);
        const box = () => seite.evaluate(() => [document.getElementById('box').open, document.getElementById('box_titel').textContent,
          document.getElementById('box_text').textContent]);
        await seite.focus('#E_U1abs');
        await seite.keyboard.press('F1');
        const [offen, titel, text] = await box();
        assert.ok(offen);
        assert.equal(titel, sprache === 'de-CH' ? 'Informationen' : 'Information');
        const zeilen = text.split('\n');
        assert.equal(zeilen[0], erste);
        assert.deepEqual(zeilen.filter((z, i) => i > 0 && zeilen[i - 1] === '' && z.length < 25), ueberschriften);
        await seite.keyboard.press('Enter');
        await menue(seite, 'hilfe');
        assert.deepEqual(await box(), [true, titel, text]);
        await seite.keyboard.press('Enter');
        assert.deepEqual(seite.fehler, []);
      } finally {
        await browser.close();
      }
    });
  }
});
