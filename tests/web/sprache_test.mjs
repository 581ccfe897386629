// The page's own texts in both languages, its language choice (kept by a reload and a copied link,
// the settings taken along) and the values under the pointer as a screen reader hears them.
//   node sprache_test.mjs <site dir>
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { voraussetzungen, site_bereitstellen, browser_starten, seite_oeffnen, knoten } from './hilfe.mjs';

const [ordner] = process.argv.slice(2);
voraussetzungen(ordner, { module: ['axe-core'] });
const AXE = readFileSync(new URL('node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');

const server = site_bereitstellen(ordner);

// element, German, English: the page's own texts (the hidden ones keep theirs).
const SEITENTEXTE = [
  ['#laden', 'SPEKTRON wird geladen …', 'Loading SPEKTRON …'],
  ['#ende_text', 'Das Programm SPEKTRON wurde beendet.', 'The program SPEKTRON has been closed.'],
  ['#neustart', 'Neu starten', 'Restart'],
  ['#sprachwahl_titel', 'Sprache', 'Language'],
  ['#sprache_de', 'Deutsch', 'Deutsch'],
  ['#sprache_en', 'English', 'English'],
];
const texte = (seite) => seite.evaluate((t) => t.map(([sel]) => document.querySelector(sel).textContent), SEITENTEXTE);

async function axe(seite) {
  await seite.addScriptTag({ content: AXE });
  return seite.evaluate(async () => {
    const r = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
    });
    return r.violations.filter((v) => v.id !== 'target-size').map((v) => ({ id: v.id, ziele: v.nodes.map((n) => n.target) }));
  });
}

const baum = async (seite) => knoten(await seite.accessibility.snapshot({ interestingOnly: false }));
const sprache_der_seite = (seite) => seite.evaluate(() => ({
  lang: document.documentElement.lang, sprache: new URL(location.href).searchParams.get('sprache'),
  titel: document.getElementById('Label14').textContent,
}));

describe('the page\'s texts', () => {
  let browser;
  before(async () => { browser = await browser_starten(); });
  after(() => browser.close());

  for (const [adresse, spalte, lang] of [['', 1, 'de'], ['?sprache=de', 1, 'de'], ['?sprache=en', 2, 'en']]) {
    test(`every text of the page itself in its language (${adresse || 'no choice'}), and axe-core finds nothing new`, async () => {
      const seite = await seite_oeffnen(browser, `${server.url}${adresse}`);
      assert.equal(await seite.evaluate(() => document.documentElement.lang), lang);
      assert.deepEqual(await texte(seite), SEITENTEXTE.map((z) => z[spalte]));
      assert.equal(await seite.$eval('#sprache_de', (e) => e.lang), 'de');
      assert.equal(await seite.$eval('#sprache_en', (e) => e.lang), 'en');
      assert.deepEqual(await axe(seite), []);
      await seite.close();
    });
  }

  test('"Beenden" / "Quit": the end and the restart in the page\'s language', async () => {
    for (const [adresse, knopf, soll] of [['', 'Beenden', ['Das Programm SPEKTRON wurde beendet.', 'Neu starten']],
      ['?sprache=en', 'Quit', ['The program SPEKTRON has been closed.', 'Restart']]]) {
      const seite = await seite_oeffnen(browser, `${server.url}${adresse}`);
      assert.equal(await seite.$eval('#Bende', (e) => e.textContent), knopf);
      await seite.click('#Bende');
      assert.deepEqual(await seite.evaluate(() => [!document.getElementById('ende').hidden,
        document.getElementById('ende').innerText.split('\n').filter((z) => z.trim())]), [true, soll]);
      await seite.close();
    }
  });

  test('a module that cannot load: the failure in the language asked for', async () => {
    for (const [adresse, soll] of [['', /^SPEKTRON konnte nicht starten: \S/], ['?sprache=en', /^SPEKTRON could not start: \S/]]) {
      const seite = await browser.newPage();
      await seite.setBypassServiceWorker(true);  // the site's worker would answer from its copy
      await seite.setRequestInterception(true);
      seite.on('request', (r) => (r.url().endsWith('/spektron.wasm') ? r.abort() : r.continue()));
      seite.on('pageerror', () => {});
      await seite.goto(`${server.url}${adresse}`);
      await seite.waitForFunction(() => /:/.test(document.getElementById('laden').textContent), { timeout: 20000 });
      assert.match(await seite.$eval('#laden', (e) => e.textContent), soll);
      await seite.close();
    }
  });

  test('English boxes, menu and save dialog come from the core in the page\'s language', async () => {
    const seite = await seite_oeffnen(browser, `${server.url}?sprache=en`);
    // a refused entry: the core's box, title and text in English
    await seite.click('#E_Breite1');
    await seite.evaluate(() => document.getElementById('E_Breite1').select());
    await seite.keyboard.type('abc');
    await seite.keyboard.press('Tab');
    await seite.waitForSelector('#box[open]', { timeout: 5000 });
    assert.deepEqual(await seite.evaluate(() => [document.getElementById('box_titel').textContent,
      document.getElementById('box_text').textContent]), ['Error', 'Your entry   abc\ncontains characters that are not allowed!']);
    await seite.keyboard.press('Enter');
    await seite.waitForFunction(() => !window.spektron.box_offen(), { timeout: 5000 });
    await seite.evaluate(() => { document.getElementById('E_Breite1').value = '1'; });
    await seite.keyboard.press('Tab');
    // the picture's menu and the save dialog
    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    assert.deepEqual(await seite.$$eval('#menue button', (k) => k.filter((x) => !x.hidden).map((x) => x.textContent)),
      ['Open example \u2026', 'Save example \u2026', 'Copy link', 'Copy picture', 'Save picture \u2026', 'Hold as reference',
        'Undo', 'Redo', 'Default values', 'Help', 'Start practice \u2026']);
    await seite.click('#menue_bild_speichern');
    await seite.waitForSelector('#speichern[open]', { timeout: 5000 });
    assert.equal(await seite.$eval('#speichern_titel', (e) => e.textContent), 'Save picture');
    assert.deepEqual(await seite.$$eval('#speichern_knoepfe button', (k) => k.map((x) => x.textContent)),
      ['PNG image', 'SVG image', 'Cancel']);
    await seite.close();
  });

  test('the choice as a screen reader finds it: a named group of two buttons, the one in use pressed', async () => {
    for (const [adresse, gruppe, gedrueckt] of [['', 'Sprache', 'Deutsch'], ['?sprache=en', 'Language', 'English']]) {
      const seite = await seite_oeffnen(browser, `${server.url}${adresse}`);
      const k = await baum(seite);
      const g = k.find((n) => n.role === 'group' && n.name === gruppe);
      assert.ok(g, `group "${gruppe}"`);
      assert.deepEqual(knoten(g).filter((n) => n.role === 'button').map((n) => [n.name, n.pressed]),
        [['Deutsch', gedrueckt === 'Deutsch'], ['English', gedrueckt === 'English']]);
      await seite.close();
    }
  });
});

describe('choosing the language', () => {
  let browser;
  before(async () => { browser = await browser_starten(); });
  after(() => browser.close());

  test('a choice keeps the settings, and a reload and a copied link keep the language', async () => {
    const seite = await seite_oeffnen(browser, server.url);
    await seite.click('#RG_form1_2');
    await seite.click('#RG_spektrum_2');
    await seite.evaluate(() => window.spektron.eingabe('E_Breite1', '2.5'));
    const vorher = await seite.evaluate(() => window.spektron.beispiel_text());
    const warten_auf_bild = () => seite.waitForFunction(() => window.spektron?.zeichnungen() > 0, { timeout: 20000 });
    await Promise.all([seite.waitForNavigation(), seite.click('#sprache_en')]);
    await warten_auf_bild();
    assert.deepEqual(await sprache_der_seite(seite), { lang: 'en', sprache: 'en', titel: 'Pulse 1: Normalised data  u1 ( t )' });
    await seite.waitForFunction((t) => window.spektron.beispiel_text() === t, { timeout: 5000 }, vorher);
    assert.deepEqual(await texte(seite), SEITENTEXTE.map((z) => z[2]));

    await Promise.all([seite.waitForNavigation(), seite.reload()]);
    await warten_auf_bild();
    assert.equal((await sprache_der_seite(seite)).lang, 'en');

    // "Link kopieren" (clipboard stood in for): the address opens the page in English again.
    await seite.evaluate(() => { navigator.clipboard.writeText = async (t) => { window.kopiert = t; }; });
    await seite.evaluate(() => document.getElementById('menue_link_kopieren').click());
    const link = await seite.waitForFunction(() => window.kopiert, { timeout: 5000 }).then((h) => h.jsonValue());
    assert.equal(new URL(link).searchParams.get('sprache'), 'en');
    const kopie = await seite_oeffnen(browser, link);
    assert.equal((await sprache_der_seite(kopie)).lang, 'en');
    await kopie.close();

    await Promise.all([seite.waitForNavigation(), seite.click('#sprache_de')]);
    await warten_auf_bild();
    assert.deepEqual(await sprache_der_seite(seite), { lang: 'de', sprache: 'de', titel: 'Impuls 1: Normierte Daten  u1 ( t )' });
    await seite.waitForFunction((t) => window.spektron.beispiel_text() === t, { timeout: 5000 }, vorher);
    await seite.close();
  });

  test('an edit\'s text not yet taken is settled first: taken when valid, and a refusal keeps the page', async () => {
    const seite = await seite_oeffnen(browser, server.url);
    await seite.click('#E_Breite1', { clickCount: 3 });
    await seite.keyboard.type('3');
    await Promise.all([seite.waitForNavigation(), seite.click('#sprache_en')]);
    await seite.waitForFunction(() => window.spektron?.zeichnungen() > 0, { timeout: 20000 });
    assert.equal(await seite.$eval('#E_Breite1', (e) => e.value), ' 3.000E+000');
    await seite.click('#E_Breite1', { clickCount: 3 });
    await seite.keyboard.type('x');
    const adresse = seite.url();
    await seite.click('#sprache_de');
    await seite.waitForFunction(() => window.spektron.box_offen(), { timeout: 5000 });
    assert.equal(seite.url(), adresse);
    assert.equal(await seite.evaluate(() => document.documentElement.lang), 'en');
    await seite.close();
  });
});

describe('values under the pointer for screen readers', () => {
  const warten_auf = (seite, text) => seite.waitForFunction(
    (t) => document.getElementById('zeiger_ansage').textContent === t, { timeout: 5000 }, text);

  for (const [sprache, adresse, zeit, spektrum] of [
    ['de-CH', '', 'Werte unter dem Zeiger: t = 1.000E-001; u1 ( t ) = 1.000E+000',
      'Werte unter dem Zeiger: w / wo = 5.000E-001; Betrag | U1 ( j w ) | = 6.366E-001; Winkel = 0.000E+000 °'],
    ['de-DE', '', 'Werte unter dem Zeiger: t = 1,000E-001; u1 ( t ) = 1,000E+000',
      'Werte unter dem Zeiger: w / wo = 5,000E-001; Betrag | U1 ( j w ) | = 6,366E-001; Winkel = 0,000E+000 °'],
    // English numbers write a point, whatever the browser's own language writes
    ['de-DE', '?sprache=en', 'Values under the pointer: t = 1.000E-001; u1 ( t ) = 1.000E+000',
      'Values under the pointer: w / wo = 5.000E-001; Magnitude | U1 ( j w ) | = 6.366E-001; Angle = 0.000E+000 °'],
  ]) {
    test(`a polite status, said once the pointer rests (${sprache}${adresse})`, async () => {
      const browser = await browser_starten({ sprache });
      const seite = await seite_oeffnen(browser, `${server.url}${adresse}`, sprache);
      const ansage = await seite.$('#zeiger_ansage');
      assert.equal(await ansage.evaluate((e) => e.getAttribute('aria-live')), 'polite');
      assert.equal(await seite.$eval('#zeiger', (e) => e.getAttribute('aria-hidden')), 'true');  // the label is said by the status
      const { x, y } = await seite.$eval('#bild', (b) => { const r = b.getBoundingClientRect(); return { x: r.x, y: r.y }; });
      await seite.evaluate(() => {
        window.gesagt = [];
        new MutationObserver(() => window.gesagt.push(document.getElementById('zeiger_ansage').textContent))
          .observe(document.getElementById('zeiger_ansage'), { childList: true, characterData: true, subtree: true });
      });
      // A move across the time diagram, at the pace of a hand: one announcement, of where it stopped.
      await seite.mouse.move(x + 420.5, y + 100.5);
      await seite.mouse.move(x + 500.5, y + 100.5, { steps: 8 });
      await warten_auf(seite, zeit);
      await seite.evaluate(() => new Promise((r) => setTimeout(r, 800)));
      assert.deepEqual(await seite.evaluate(() => window.gesagt), [zeit]);
      await seite.mouse.move(x + 485.5, y + 500.5, { steps: 3 });
      await warten_auf(seite, spektrum);
      await seite.mouse.move(x - 5, y - 5);  // off the picture: the status empties, nothing is said
      await warten_auf(seite, '');
      await browser.close();
    });
  }
});

// Every caption and item fits its control in both languages, as the browser lays them out: a radio
// item's text within its place in the group's grid, a group's title, a button's caption, a list's
// items (measured in the list's font) and a label's text, which also leaves every other control free;
// the title bar's text within the bar.
describe('every text fits its control', () => {
  let browser;
  before(async () => { browser = await browser_starten(); });
  after(() => browser.close());

  const zu_breit = (seite) => seite.evaluate(() => {
    const aus = [];
    const breite = (knoten) => { const r = document.createRange(); r.selectNodeContents(knoten); return r.getBoundingClientRect(); };
    const pruefen = (name, text, rechts, grenze) => {
      if (rechts > grenze + 0.5) aus.push(`${name}: "${text}" ends at ${rechts.toFixed(1)}, its place at ${grenze.toFixed(1)}`);
    };
    for (const e of document.querySelectorAll('#Form1 .gruppe, #Form1 .knopf, #Form1 .label, #Form1 .liste')) {
      const kasten = e.getBoundingClientRect();
      if (e.classList.contains('gruppe')) {
        const legende = e.querySelector('legend');
        pruefen(e.id, legende.textContent, breite(legende).right, kasten.right);
        for (const l of e.querySelectorAll('label')) pruefen(e.id, l.textContent, breite(l.lastChild).right, l.getBoundingClientRect().right);
      } else if (e.classList.contains('knopf')) {
        if (e.textContent) pruefen(e.id, e.textContent, breite(e).right, kasten.right - 2);
      } else if (e.classList.contains('liste')) {
        const c = document.createElement('canvas').getContext('2d');
        c.font = getComputedStyle(e).font;
        for (const o of e.options) pruefen(e.id, o.text, kasten.left + c.measureText(o.text).width + 20, kasten.right);
      } else if (!e.hidden && e.textContent) {
        const t = breite(e);
        for (const n of e.parentElement.querySelectorAll(':scope > input, :scope > select, :scope > button, :scope > fieldset')) {
          const r = n.getBoundingClientRect();
          if (!n.hidden && t.right > r.left + 0.5 && t.left < r.right - 0.5 && t.bottom > r.top + 0.5 && t.top < r.bottom - 0.5)
            aus.push(`${e.id}: "${e.textContent}" runs into ${n.id}`);
        }
      }
    }
    const titel = document.getElementById('titelleiste');
    if (titel.scrollWidth > titel.clientWidth) aus.push(`the title "${titel.textContent}" is wider than its bar`);
    return aus;
  });

  for (const sprache of ['de', 'en']) {
    test(sprache, async () => {
      const seite = await seite_oeffnen(browser, `${server.url}?sprache=${sprache}`);
      assert.deepEqual(await zu_breit(seite), []);
      await seite.close();
    });
  }
});
