// The page as a screen reader reads it (Chromium's accessibility tree) and as axe-core checks it
// against WCAG 2.0/2.1/2.2 A and AA; the page in English, and an example taken between the languages.
//   node zugang_test.mjs <site dir>
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { voraussetzungen, site_bereitstellen, browser_starten, seite_oeffnen, knoten } from './hilfe.mjs';

const [ordner] = process.argv.slice(2);
voraussetzungen(ordner, { module: ['axe-core'] });
const AXE = readFileSync(new URL('node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');

const server = site_bereitstellen(ordner);

// role, name: every control once (radio groups as their group; their buttons by their items).
const NAMEN_DE = [
  ['textbox', 'Scheitelwert 1 ='], ['textbox', 'Max. Impulsbreite T1 ='], ['textbox', 'Zeitverschiebung dT1 ='],
  ['textbox', 'Scheitelwert 2 ='], ['textbox', 'Max. Impulsbreite T2 ='], ['textbox', 'Zeitverschiebung dT2 ='],
  ['combobox', 'w min ='], ['combobox', 'w max ='],
  ['button', 'Beenden'], ['button', 'Invertieren'], ['button', 'Infos'], ['button', 'Farbig oder schwarz-weiß zeichnen'],
];
const NAMEN_EN = [
  ['textbox', 'Peak value 1 ='], ['textbox', 'Max. pulse width T1 ='], ['textbox', 'Time shift dT1 ='],
  ['textbox', 'Peak value 2 ='], ['textbox', 'Max. pulse width T2 ='], ['textbox', 'Time shift dT2 ='],
  ['combobox', 'w min ='], ['combobox', 'w max ='],
  ['button', 'Quit'], ['button', 'Invert'], ['button', 'Info'], ['button', 'Draw in colour or black and white'],
];
const GRUPPEN_DE = ['Impuls 1 : Polarität', 'Impulsform wählen', 'Impulsform beeinflussen',
  'Darstellung der Spektraldichtefunktion zur oben ausgewählten Zeitfunktion nach', 'Auswahl und Anzeige der Zeitfunktion'];

const baum = async (seite, alles = false) => knoten(await seite.accessibility.snapshot({ interestingOnly: !alles }));
const kern = (seite, was) => seite.evaluate((w) => window.spektron[w](), was);

async function axe(seite) {
  await seite.addScriptTag({ content: AXE });
  return seite.evaluate(async () => {
    const r = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
    });
    return r.violations.map((v) => ({ id: v.id, anzahl: v.nodes.length }));
  });
}

function namen_pruefen(k, soll) {
  for (const [rolle, name] of soll)
    assert.equal(k.filter((n) => n.role === rolle && n.name === name).length, 1, `${rolle} "${name}"`);
  for (const n of k)
    if (['textbox', 'combobox', 'button', 'radio'].includes(n.role)) assert.ok(n.name?.trim(), `a ${n.role} without a name`);
}

describe('German (a German browser)', () => {
  let browser, seite;
  before(async () => { browser = await browser_starten(); seite = await seite_oeffnen(browser, server.url); });
  after(() => browser.close());

  test('every control is named, the picture is an image with the core\'s name and description', async () => {
    const k = await baum(seite);
    namen_pruefen(k, NAMEN_DE);
    const gruppen = (await baum(seite, true)).filter((n) => n.role === 'group').map((n) => n.name.trim());
    for (const g of GRUPPEN_DE) assert.ok(gruppen.includes(g), `group "${g}" in ${JSON.stringify(gruppen)}`);
    const bilder = k.filter((n) => n.role === 'image');
    assert.equal(bilder.length, 1);
    assert.equal(bilder[0].name, 'Bild: Zeitfunktion und Spektraldichte');
    const beschreibung = await seite.$eval('#bild_beschreibung', (e) => e.textContent);
    assert.equal(bilder[0].description, beschreibung.replace(/\s+/g, ' ').trim());
    const zeilen = beschreibung.split('\n');
    assert.equal(zeilen[0], 'Betrachtet wird die Zeitfunktion u1 ( t )');
    assert.equal(zeilen[1], 'Impuls 1 :  u1  ( t ) = + 1.000E+000    für  -5.000E-001 < t - 0.000E+000 < +5.000E-001        sonst 0');
    assert.equal(zeilen[7], 'Darstellung: Betrag ( linear ) und Winkel');
    assert.equal(await seite.$eval('#bild_ansage', (e) => e.textContent), '', 'nothing announced at start');
  });

  test('axe-core: nothing but target-size', async () => {
    const v = await axe(seite);
    assert.deepEqual(v.filter((x) => x.id !== 'target-size'), []);
  });

  test('after a change: a new description, and its summary announced once the picture settles', async () => {
    await seite.click('#RG_spektrum_1');
    await seite.waitForFunction(() => document.getElementById('bild_ansage').textContent !== '', { timeout: 5000 });
    const beschreibung = await seite.$eval('#bild_beschreibung', (e) => e.textContent);
    assert.equal(beschreibung.split('\n')[7], 'Darstellung: Betrag ( in dB ) und Winkel');
    assert.equal(await seite.$eval('#bild_ansage', (e) => e.textContent),
      'Betrachtet wird die Zeitfunktion u1 ( t ). Darstellung: Betrag ( in dB ) und Winkel. ' +
      '1. Nullstelle im Spektrum bei wo = 6.283E+000.');
    assert.equal(await seite.$eval('#bild_ansage', (e) => e.getAttribute('aria-live')), 'polite');
  });

  test('a run of redraws is announced once, after the last', async () => {
    await seite.evaluate(() => { document.getElementById('bild_ansage').textContent = ''; });
    const ansagen = await seite.evaluate(async () => {
      const gesehen = [];
      const beobachter = new MutationObserver(() => gesehen.push(document.getElementById('bild_ansage').textContent));
      beobachter.observe(document.getElementById('bild_ansage'), { childList: true, characterData: true, subtree: true });
      for (const i of [0, 1, 2, 0, 2]) window.spektron.auswahl('RG_zeitfunktion', i);
      await new Promise((r) => setTimeout(r, 1500));
      beobachter.disconnect();
      return gesehen;
    });
    assert.deepEqual(ansagen, ['Betrachtet wird die Zeitfuktion u ges ( t ) = u1 ( t ) + u2 ( t ). ' +
      'Darstellung: Betrag ( in dB ) und Winkel. 1. Nullstelle im Spektrum bei wo = 6.283E+000.']);
  });
});

describe('English', () => {
  let browser;
  before(async () => { browser = await browser_starten({ sprache: 'en-GB' }); });
  after(() => browser.close());

  test('an English browser: English names and controls, and the page says so', async () => {
    const seite = await seite_oeffnen(browser, server.url, 'en-GB');
    namen_pruefen(await baum(seite), NAMEN_EN);
    assert.equal(await seite.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await seite.$eval('#Label14', (e) => e.textContent), 'Pulse 1: Normalised data  u1 ( t )');
    assert.deepEqual(await seite.$$eval('#RG_spektrum label', (l) => l.map((x) => x.textContent)),
      ['Magnitude ( lin. ) and angle  ', 'Magnitude ( dB ) and angle', 'Real and imaginary part']);
    const k = await baum(seite);
    assert.equal(k.find((n) => n.role === 'image').name, 'Picture: time function and spectral density');
    assert.deepEqual((await axe(seite)).filter((x) => x.id !== 'target-size'), []);
    await seite.close();
  });

  test('?sprache= in the address wins over the browser\'s language', async () => {
    const de = await seite_oeffnen(browser, `${server.url}?sprache=de`, 'en-GB');
    namen_pruefen(await baum(de), NAMEN_DE);
    assert.equal(await de.evaluate(() => document.documentElement.lang), 'de');
    await de.close();
  });

  test('an example made in English opens in German with the same settings (its file text is German)', async () => {
    const en = await seite_oeffnen(browser, `${server.url}?sprache=en`, 'en-GB');
    await en.click('#RG_form1_2');
    await en.click('#RG_spektrum_2');
    await en.evaluate(() => window.spektron.eingabe('E_Breite1', '2.5'));
    const text = await en.evaluate(() => window.spektron.beispiel_text());
    assert.match(text, /^SPEKTRON-Beispiel 1\.0\n/);
    const de = await seite_oeffnen(browser, `${server.url}?sprache=de#${encodeURIComponent(text)}`, 'en-GB');
    await de.waitForFunction(() => window.spektron.zeichnungen() > 1, { timeout: 5000 });
    assert.equal(await de.evaluate(() => window.spektron.beispiel_text()), text);
    assert.equal(await de.$eval('#E_Breite1', (e) => e.value), await en.$eval('#E_Breite1', (e) => e.value));
    await en.close();
    await de.close();
  });
});
