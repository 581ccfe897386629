// The web face in Debian's Chromium (headless), driven by clicks and keys like a student uses it.
//   node seite_test.mjs <site dir> <web_ops_dump>
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { voraussetzungen, site_bereitstellen, browser_starten, seite_oeffnen, zeichnungen, wert, fokus } from './hilfe.mjs';

const [ordner, ops_werkzeug] = process.argv.slice(2);
voraussetzungen(ordner);
const SCHWARZ = [0, 0, 0], WEISS = [255, 255, 255], BLAU = [0, 0, 255], SILBER = [192, 192, 192];
const GRAU = [128, 128, 128], AQUA = [0, 255, 255];
// The start-up's boxes about the screen.
const WARNUNG_GROESSE = 'Für einen optimalen Betrieb des Programms  SPEKTRON\nmuss die Anzeige minimal   1024 pixel * 768 pixel \n\ndarstellen.';

const server = site_bereitstellen(ordner);

// ---- helpers -----------------------------------------------------------------------------------
const pixel = (seite, x, y) => seite.evaluate((x, y) => {
  const c = document.getElementById('bild');
  const r = c.width / 1024;
  return [...c.getContext('2d').getImageData(Math.floor(x * r), Math.floor(y * r), 1, 1).data.slice(0, 3)];
}, x, y);
const geraetepixel = (seite, x, y) => seite.evaluate((x, y) =>
  [...document.getElementById('bild').getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3)], x, y);
const bildtexte = async (seite) => JSON.parse(await seite.evaluate(() => window.spektron.ops_json())).texte;
const gewaehlt = (seite, gruppe) => seite.$$eval(`#${gruppe} input[type=radio]`, (k) => k.findIndex((r) => r.checked));

async function box_lesen(seite) {
  await seite.waitForSelector('#box[open]', { timeout: 5000 });
  return seite.evaluate(() => ({
    titel: document.getElementById('box_titel').textContent,
    text: document.getElementById('box_text').textContent,
    fokus: document.activeElement.id,
    pre: getComputedStyle(document.getElementById('box_text')).whiteSpace,
  }));
}
async function box_mit_enter_schliessen(seite) {
  await seite.keyboard.press('Enter');
  await seite.waitForSelector('#box:not([open])', { timeout: 5000 });
  // The page is free again only once the focus has gone back after the box (a task later).
  await seite.waitForFunction(() => !window.spektron.box_offen(), { timeout: 5000 });
}
async function tippen(seite, id, text) {
  await seite.click(`#${id}`);
  await seite.evaluate((id) => document.getElementById(id).select(), id);
  await seite.keyboard.type(text);
}

// ---- the default window ------------------------------------------------------------------------
describe('start', () => {
  let browser, seite;
  before(async () => { browser = await browser_starten(); seite = await seite_oeffnen(browser, server.url); });
  after(() => browser.close());

  test('35 controls at their places, named by their ids, with the default texts', async () => {
    assert.equal(await fokus(seite), 'RG_polung1_0', 'the first stop of the tab order has the focus');
    const ids = await seite.$$eval('#Form1 [id]', (e) => e.map((x) => x.id).filter((id) => !/_\d$/.test(id) && !['bild', 'zeiger', 'bild_rahmen'].includes(id)));  // the picture, its readout and its focus frame are no controls
    assert.equal(ids.length, 35);
    for (const id of ['E_U1abs', 'RG_spektrum', 'CB_wmin', 'B_mono', 'P_Impuls2', 'Label14', 'l_wo']) assert.ok(ids.includes(id), id);
    const platz = await seite.$eval('#E_U1abs', (e) => [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight, e.parentElement.id]);
    assert.deepEqual(platz, [129, 257, 80, 22, 'P_impuls1']);
    const texte = await Promise.all(['E_U1abs', 'E_Breite1', 'E_Shift1', 'E_U2abs', 'E_Breite2', 'E_Shift2'].map((id) => wert(seite, id)));
    assert.deepEqual(texte, [' 1.000E+000', ' 1.000E+000', ' 0.000E+000', ' 1.000E+000', ' 1.000E+000', ' 2.000E+000']);
    assert.equal(await seite.$eval('#RG_spektrum legend', (e) => e.textContent),
      ' Darstellung der Spektraldichtefunktion  zur oben ausgewählten Zeitfunktion  nach ');
    assert.equal(await seite.$eval('#P_impuls1', (e) => getComputedStyle(e).backgroundColor), 'rgb(166, 202, 240)');
    assert.deepEqual(await seite.$eval('#Label18', (e) => [getComputedStyle(e).fontWeight, getComputedStyle(e).fontSize]), ['700', '13px']);
    assert.equal(await seite.$eval('#CB_wmin', (e) => e.options[e.selectedIndex].textContent.replaceAll('\u00a0', ' ')), ' -3 · wo');
    assert.equal(await gewaehlt(seite, 'RG_polung2'), 1);
    assert.equal(await seite.evaluate(() => document.fonts.check('11px SpektronArial')), true);
    assert.deepEqual(seite.fehler.filter((f) => !f.includes('favicon') && !f.includes('404')), []);
  });

  test('the window, its title bar and its client area at the sizes the core hands out', async () => {
    const masse = await seite.evaluate(() => ['fenster', 'titelleiste', 'Form1', 'bild'].map((id) => {
      const e = document.getElementById(id);
      return [id, e.offsetWidth, e.offsetHeight];
    }));
    assert.deepEqual(masse, [['fenster', 1024, 740], ['titelleiste', 1024, 24], ['Form1', 1024, 716], ['bild', 1024, 716]]);
  });

  test('the default picture at probe pixels', async () => {
    // x_null = 483: the u axis one pixel wide; the t axis at y 130 from x 380 on; its arrow head from
    // the tip (921, 130) down-left to (915, 124), which is not painted
    assert.deepEqual(await pixel(seite, 483, 120), SCHWARZ);
    assert.deepEqual(await pixel(seite, 482, 120), WEISS);
    assert.deepEqual(await pixel(seite, 484, 120), WEISS);
    assert.deepEqual(await pixel(seite, 380, 130), SCHWARZ);
    assert.deepEqual(await pixel(seite, 379, 130), WEISS);
    assert.deepEqual(await pixel(seite, 920, 130), SCHWARZ);
    assert.deepEqual(await pixel(seite, 921, 130), SCHWARZ);
    assert.deepEqual(await pixel(seite, 916, 125), SCHWARZ);
    assert.deepEqual(await pixel(seite, 915, 124), WEISS);
    // lines drawn leftwards or upwards paint their first point, not their last: the u axis from
    // (483, 195) up to (483, 55), the tick at u max from (400, 70) left to (390, 70)
    assert.deepEqual(await pixel(seite, 483, 195), SCHWARZ);
    assert.deepEqual(await pixel(seite, 483, 196), WEISS);
    assert.deepEqual(await pixel(seite, 391, 70), SILBER);
    assert.deepEqual(await pixel(seite, 390, 70), WEISS);
    // the rectangle pulse at u max (y 70), three pixels wide, blue
    for (const y of [69, 70, 71]) assert.deepEqual(await pixel(seite, 480, y), BLAU, `y ${y}`);
    assert.deepEqual(await pixel(seite, 480, 68), WEISS);
    assert.deepEqual(await pixel(seite, 480, 72), WEISS);
    // the time diagram's frame in silver, its bottom edge one pixel inside the second corner
    assert.deepEqual(await pixel(seite, 700, 70), SILBER);
    assert.deepEqual(await pixel(seite, 700, 190), SILBER);
    assert.deepEqual(await pixel(seite, 700, 191), WEISS);
    assert.deepEqual(await pixel(seite, 1000, 20), WEISS);
  });

  test('the picture texts of the default state', async () => {
    const texte = await bildtexte(seite);
    assert.ok(texte.includes('Betrachtet wird die Zeitfunktion       u1 ( t )'));
    assert.ok(texte.includes('In den Bildern ist die Spektraldichte-Funktion       U1 ( j w )      dargestellt.'));
    assert.ok(texte.includes('t min = -5.000E-001') && texte.includes('t max = 2.500E+000'), texte.join('|'));
  });

  test('"Infos" shows the table of theorems, seventeen lines kept as they are', async () => {
    const vorher = await zeichnungen(seite);
    await seite.click('#B_info');
    const b = await box_lesen(seite);
    assert.equal(b.titel, 'Informationen');
    assert.equal(b.pre, 'pre');
    const zeilen = b.text.split('\n');
    assert.equal(zeilen.length, 17);
    assert.equal(zeilen[0], 'Operation           Signal im Zeitbereich                       Signal im Frequenzbereich');
    assert.equal(zeilen[2], '='.repeat(59));
    assert.equal(zeilen[13], 'Zeitbereich                                      d t ');
    assert.deepEqual(zeilen.slice(15), ['', '']);
    assert.equal(b.fokus, 'box_ok');
    await box_mit_enter_schliessen(seite);
    assert.equal(await zeichnungen(seite), vorher, 'the box redraws nothing');
  });
});

// ---- selections ------------------------------------------------------------------------------------
describe('radio groups and lists', () => {
  let browser, seite;
  before(async () => { browser = await browser_starten(); seite = await seite_oeffnen(browser, server.url); });
  after(() => browser.close());

  // Every item of every group by a click: the item is checked, the picture redrawn once, and the
  // picture's texts tell the new state.
  const GRUPPEN = [
    ['RG_polung1', [(t) => t.some((x) => x.startsWith('Impuls 1 :  u1  ( t ) = + ')), (t) => t.some((x) => x.startsWith('Impuls 1 :  u1  ( t ) = - '))]],
    ['RG_polung2', [(t) => t.some((x) => x.startsWith('Impuls 2 :  u2  ( t ) = + ')), (t) => t.some((x) => x.startsWith('Impuls 2 :  u2  ( t ) = - '))]],
    ['RG_form1', [null, null, null]],
    ['RG_einfluss1', [null, null]],
    ['RG_form2', [null, null, null]],
    ['RG_einfluss2', [null, null]],
    ['RG_spektrum', [
      (t) => t.includes('Betrag der gewählten Spektraldichtefunktion'),
      (t) => t.includes('Auf des Maximum bezogener Betrag der gewählten Spektraldichte-Funktion'),
      (t) => t.includes('Realteil der gewählten Spektraldichte-Funktion')]],
    ['RG_zeitfunktion', [
      (t) => t.includes('Betrachtet wird die Zeitfunktion       u1 ( t )'),
      (t) => t.includes('Betrachtet wird die Zeitfunktion       u2 ( t )'),
      (t) => t.includes('Betrachtet wird die Zeitfuktion        u ges ( t ) = u1 ( t ) + u2 ( t )')]],
  ];

  test('every item of every radio group, clicked', async () => {
    // u ges shows both pulses, so every group of both pulses changes the picture's texts.
    await seite.click('#RG_zeitfunktion_2');
    for (const [gruppe, pruefungen] of GRUPPEN) {
      for (const i of [...pruefungen.keys()].reverse()) {  // from the last item back to item 0
        const schon = (await gewaehlt(seite, gruppe)) === i;
        const vorher = await zeichnungen(seite), texte_vorher = JSON.stringify(await bildtexte(seite));
        await seite.click(`#${gruppe}_${i}`);
        assert.equal(await gewaehlt(seite, gruppe), i, `${gruppe} ${i}`);
        const texte = await bildtexte(seite);
        assert.equal((await zeichnungen(seite)) - vorher, schon ? 0 : 1, `${gruppe} ${i}: redraws`);
        if (pruefungen[i]) assert.ok(pruefungen[i](texte), `${gruppe} item ${i}: ${texte.join(' | ')}`);
        if (!schon && gruppe !== 'RG_spektrum') assert.notEqual(JSON.stringify(texte), texte_vorher, `${gruppe} item ${i} changes the texts`);
      }
    }
    await seite.click('#RG_zeitfunktion_0');
  });

  test('the rectangle takes back the differentiation and draws twice', async () => {
    await seite.click('#RG_form1_1');
    await seite.click('#RG_einfluss1_1');
    const vorher = await zeichnungen(seite);
    await seite.click('#RG_form1_0');
    assert.equal(await gewaehlt(seite, 'RG_einfluss1'), 0);
    assert.equal((await zeichnungen(seite)) - vorher, 2);
    // the same item again changes nothing
    await seite.click('#RG_form1_0');
    assert.equal((await zeichnungen(seite)) - vorher, 2);
  });

  test('arrow keys move within a group and stop at its ends', async () => {
    await seite.focus('#RG_form2_0');
    await seite.keyboard.press('ArrowDown');
    assert.equal(await gewaehlt(seite, 'RG_form2'), 1);
    await seite.keyboard.press('ArrowDown');
    await seite.keyboard.press('ArrowDown');
    assert.equal(await gewaehlt(seite, 'RG_form2'), 2, 'no wrap past the last item');
    assert.equal(await fokus(seite), 'RG_form2_2');
    await seite.keyboard.press('ArrowUp');
    await seite.keyboard.press('ArrowUp');
    await seite.keyboard.press('ArrowUp');
    assert.equal(await gewaehlt(seite, 'RG_form2'), 0);
  });

  test('every row of both lists sets the frequency range', async () => {
    for (let i = 0; i < 6; ++i) {
      await seite.select('#CB_wmin', String(i));
      const texte = await bildtexte(seite);
      assert.ok(texte.includes(i === 0 ? '0' : String(-i)), `w min row ${i}: ${texte.join('|')}`);
      if (i > 0) assert.ok(!texte.includes(String(-i - 1)), `w min row ${i}`);
    }
    for (let i = 0; i < 10; ++i) {
      await seite.select('#CB_wmax', String(i));
      const texte = await bildtexte(seite);
      // the last place of the axis is labelled "-> w/wo"
      assert.ok(texte.includes(String(i)) && !texte.includes(String(i + 1)), `w max row ${i}: ${texte.join('|')}`);
    }
    // by the keyboard: one row up in w max
    const vorher = await zeichnungen(seite);
    await seite.focus('#CB_wmax');
    await seite.keyboard.press('ArrowUp');
    assert.equal(await seite.$eval('#CB_wmax', (e) => e.selectedIndex), 8);
    assert.equal((await zeichnungen(seite)) - vorher, 1);
  });

  test('Tab walks the tab order; a radio group is one stop, its checked button', async () => {
    await seite.click('#E_U1abs');
    const polung2 = await gewaehlt(seite, 'RG_polung2');
    const weg = [];
    for (let i = 0; i < 6; ++i) {
      await seite.keyboard.press('Tab');
      weg.push(await fokus(seite));
    }
    assert.deepEqual(weg, ['E_Breite1', 'E_Shift1', 'RG_form1_0', 'RG_einfluss1_0', `RG_polung2_${polung2}`, 'E_U2abs']);
    await seite.keyboard.down('Shift');
    await seite.keyboard.press('Tab');
    await seite.keyboard.up('Shift');
    assert.equal(await fokus(seite), `RG_polung2_${polung2}`);
  });
});

// ---- the tab order -------------------------------------------------------------------------------------
// Tab and Shift+Tab run through exactly the stops the core names for the state shown: a radio group
// at its checked button, the colour button not on a black window, the picture last; after it Tab goes
// on to the page's language choice, and Shift+Tab comes back from there.
describe('the tab order', () => {
  let browser;
  before(async () => { browser = await browser_starten(); });
  after(() => browser.close());

  const STANDARD = ['RG_polung1_0', 'E_U1abs', 'E_Breite1', 'E_Shift1', 'RG_form1_0', 'RG_einfluss1_0', 'RG_polung2_1',
    'E_U2abs', 'E_Breite2', 'E_Shift2', 'RG_form2_0', 'RG_einfluss2_0', 'Bende', 'B_hinter', 'RG_spektrum_0', 'B_info',
    'B_mono', 'RG_zeitfunktion_0', 'CB_wmin', 'CB_wmax', 'bild'];
  const anders = (liste, ersetzt) => liste.map((id) => (id in ersetzt ? ersetzt[id] : id)).filter((id) => id !== null);
  const kern_stopps = (seite) => seite.evaluate(() => JSON.parse(window.spektron.tab_folge()).map(([n, i]) => (i >= 0 ? `${n}_${i}` : n)));

  // From the first stop n times Tab, then n times Shift+Tab: the stops reached.
  async function rundgang(seite, n) {
    await seite.focus('#RG_polung1_0');
    const vor = [], zurueck = [];
    for (let i = 0; i < n; ++i) {
      await seite.keyboard.press('Tab');
      vor.push(await fokus(seite));
    }
    await seite.keyboard.down('Shift');
    for (let i = 0; i < n; ++i) {
      await seite.keyboard.press('Tab');
      zurueck.push(await fokus(seite));
    }
    await seite.keyboard.up('Shift');
    return { vor, zurueck };
  }

  test('in every state the stops the core names, forth and back', async () => {
    const seite = await seite_oeffnen(browser, server.url);
    const faelle = [
      ['default', async () => {}, STANDARD],
      ['a black window: no colour button', () => seite.click('#B_hinter'), anders(STANDARD, { B_mono: null })],
      ['items chosen, the window white again', async () => {
        for (const id of ['RG_form1_2', 'RG_einfluss1_1', 'RG_spektrum_1', 'B_hinter']) await seite.click(`#${id}`);
      }, anders(STANDARD, { RG_form1_0: 'RG_form1_2', RG_einfluss1_0: 'RG_einfluss1_1', RG_spektrum_0: 'RG_spektrum_1' })],
    ];
    for (const [name, tun, soll] of faelle) {
      await tun();
      assert.deepEqual(await kern_stopps(seite), soll, name);
      const { vor, zurueck } = await rundgang(seite, soll.length);
      assert.deepEqual(vor, [...soll.slice(1), 'sprache_de'], `${name}: Tab`);
      assert.deepEqual(zurueck, [...soll].reverse(), `${name}: Shift+Tab`);
    }
    assert.equal(await seite.evaluate(() => window.spektron.box_offen()), false);
    await seite.close();
  });

  test('the page in English has the same stops', async () => {
    const seite = await seite_oeffnen(browser, `${server.url}?sprache=en`, 'en-US');
    assert.equal(await fokus(seite), 'RG_polung1_0');
    assert.deepEqual(await kern_stopps(seite), STANDARD);
    const { vor, zurueck } = await rundgang(seite, STANDARD.length);
    assert.deepEqual(vor, [...STANDARD.slice(1), 'sprache_de']);
    assert.deepEqual(zurueck, [...STANDARD].reverse());
    await seite.close();
  });
});

// ---- entries ---------------------------------------------------------------------------------------
describe('entries', () => {
  let browser, seite;
  before(async () => { browser = await browser_starten(); seite = await seite_oeffnen(browser, server.url); });
  after(() => browser.close());

  test('a valid entry with Enter: stored, written back, on to the next edit, redrawn', async () => {
    const vorher = await zeichnungen(seite);
    await tippen(seite, 'E_Breite1', '2.5');
    await seite.keyboard.press('Enter');
    assert.equal(await wert(seite, 'E_Breite1'), ' 2.500E+000');
    assert.equal(await fokus(seite), 'E_Shift1');
    assert.equal((await zeichnungen(seite)) - vorher, 2, 'one redraw for the entry, one for the click into the edit');
    assert.ok((await bildtexte(seite)).includes('t max = 2.500E+000'));
  });

  test('Enter counts alone or with Shift; with Ctrl or Alt it is an ordinary key of the edit', async () => {
    for (const [halten, zaehlt] of [['Control', false], ['Alt', false], ['Shift', true]]) {
      await tippen(seite, 'E_Breite2', '3');
      const vorher = await zeichnungen(seite);
      await seite.keyboard.down(halten);
      await seite.keyboard.press('Enter');
      await seite.keyboard.up(halten);
      assert.equal(await fokus(seite), zaehlt ? 'E_Shift2' : 'E_Breite2', halten);
      assert.equal(await wert(seite, 'E_Breite2'), zaehlt ? ' 3.000E+000' : '3', halten);
      assert.equal(await zeichnungen(seite), vorher + (zaehlt ? 1 : 0), halten);
    }
  });

  test('"abc" is refused: error box, the focus and the text stay, all of it selected', async () => {
    await tippen(seite, 'E_Breite1', 'abc');
    const vorher = await zeichnungen(seite);
    await seite.keyboard.press('Tab');
    const b = await box_lesen(seite);
    assert.equal(b.titel, 'Fehler');
    assert.equal(b.text, 'Ihre Eingabe   abc\nenthält unzulässige Zeichen !');
    await box_mit_enter_schliessen(seite);
    assert.equal(await fokus(seite), 'E_Breite1');
    assert.equal(await wert(seite, 'E_Breite1'), 'abc');
    assert.deepEqual(await seite.$eval('#E_Breite1', (e) => [e.selectionStart, e.selectionEnd]), [0, 3]);
    // a click into another edit is refused the same way, and the click does not get through
    await seite.click('#E_Shift2');
    const b2 = await box_lesen(seite);
    assert.equal(b2.text, 'Ihre Eingabe   abc\nenthält unzulässige Zeichen !');
    await box_mit_enter_schliessen(seite);
    assert.equal(await fokus(seite), 'E_Breite1');
    // so is the text of a radio button: the group keeps its item
    await seite.click('#P_Impuls2 label:has(#RG_form2_1)');
    await box_lesen(seite);
    await box_mit_enter_schliessen(seite);
    assert.equal(await gewaehlt(seite, 'RG_form2'), 0);
    assert.equal(await fokus(seite), 'E_Breite1');
    // so is a button: "Invertieren" does not run
    await seite.click('#B_hinter');
    await box_lesen(seite);
    await box_mit_enter_schliessen(seite);
    assert.equal(await seite.$eval('#Form1', (e) => getComputedStyle(e).backgroundColor), 'rgb(255, 255, 255)');
    assert.equal(await zeichnungen(seite), vorher, 'nothing redrawn');
    // a good value then leaves by a click into another edit: that one commits too
    await seite.keyboard.type('3');
    await seite.click('#E_Shift2');
    assert.equal(await wert(seite, 'E_Breite1'), ' 3.000E+000');
    assert.equal(await fokus(seite), 'E_Shift2');
    assert.equal((await zeichnungen(seite)) - vorher, 2);
  });

  test('range errors and both peak values zero', async () => {
    await tippen(seite, 'E_Shift1', '51');
    await seite.keyboard.press('Enter');
    const b = await box_lesen(seite);
    assert.equal(b.text, 'Ihre Eingabe   51   liegt ausserhalb des zulässigen Wertebereiches!\n           -50.00000 <= Zahl <= 50.00000');
    await box_mit_enter_schliessen(seite);
    assert.equal(await fokus(seite), 'E_Shift1');
    await seite.keyboard.type('-50');  // the refused text is all selected: typing replaces it
    await seite.keyboard.press('Enter');
    assert.equal(await wert(seite, 'E_Shift1'), ' -5.000E+001');
    await tippen(seite, 'E_U2abs', '0');
    await seite.keyboard.press('Enter');
    assert.equal(await fokus(seite), 'E_Breite2');
    await tippen(seite, 'E_U1abs', '0');
    await seite.keyboard.press('Enter');
    const f = await box_lesen(seite);
    assert.equal(f.text, 'Beide Scheitelwerte dürfen   NICHT  GLEICHZEITIG   NULL  sein !\n           ');
    await box_mit_enter_schliessen(seite);
    assert.equal(await fokus(seite), 'E_U1abs');
    assert.equal(await wert(seite, 'E_U1abs'), ' 0.000E+000');
    await tippen(seite, 'E_U1abs', '1');
    await seite.keyboard.press('Enter');
    assert.equal(await seite.evaluate(() => document.getElementById('box').open), false);
  });
});

// A text typed into an edit and left there (no Enter, no Tab), then an action: accepted, it is
// committed first and the action follows; refused, one box, the focus and the text stay in the edit,
// and the action does not happen. A click on a control commits on its way out of the edit; a drag in
// the picture, the picture's menu and a link leave the focus where it is: the core commits first.
describe('a typed entry not yet committed, then an action', () => {
  let browser, beispiel;
  before(async () => {
    browser = await browser_starten();
    const s = await seite_oeffnen(browser, server.url);
    beispiel = await s.evaluate(() => {
      window.spektron.auswahl('RG_zeitfunktion', 1);
      window.spektron.eingabe('E_U2abs', '3');
      return window.spektron.beispiel_text();
    });
    await s.close();
  });
  after(() => browser.close());
  const warten = (seite) => seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const UNTERSCHRIFT = 'dünn: festgehaltener Vergleich';
  const ABC = 'Ihre Eingabe   abc\nenthält unzulässige Zeichen !';

  // [name, action, whether it took place, focus after an accepted entry, redraws of its own (null: as
  // many as the drag's frames), an example (its peak value 3 replaces the entry's)]
  const AKTIONEN = [
    ['a drag in the picture', async (seite) => {
      const { x, y } = await seite.$eval('#bild', (b) => { const r = b.getBoundingClientRect(); return { x: r.x, y: r.y }; });
      await seite.mouse.move(x + 440.5, y + 100.5);  // pulse 1's body
      await seite.mouse.down();
      await seite.mouse.move(x + 490.5, y + 100.5, { steps: 5 });
      await seite.mouse.up();
      await warten(seite);
    }, async (seite) => (await wert(seite, 'E_Shift1')) === '+3.000E-001', 'E_U2abs', null, false],
    ['a click on a radio button', (seite) => seite.click('#RG_zeitfunktion_2'),
      async (seite) => (await gewaehlt(seite, 'RG_zeitfunktion')) === 2, 'RG_zeitfunktion_2', 1, false],
    ['a list chosen without the focus moving', (seite) => seite.select('#CB_wmax', '9'),
      async (seite) => (await seite.$eval('#CB_wmax', (e) => e.selectedIndex)) === 9, 'E_U2abs', 1, false],
    ['a click on a button', (seite) => seite.click('#B_hinter'),
      async (seite) => (await seite.$eval('#Form1', (e) => getComputedStyle(e).backgroundColor)) === 'rgb(0, 0, 0)', 'B_hinter', 1, false],
    ['the picture\'s menu: "Als Vergleich festhalten"', async (seite) => {
      await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
      await seite.click('#menue_vergleich_festhalten');
    }, async (seite) => (await bildtexte(seite)).includes(UNTERSCHRIFT), 'E_U2abs', 1, false],
    ['an example in the address', async (seite) => {
      await seite.evaluate((t) => { location.hash = encodeURIComponent(t); }, beispiel);
      await warten(seite);
    }, async (seite) => (await gewaehlt(seite, 'RG_zeitfunktion')) === 1, 'E_U2abs', 1, true],
  ];

  for (const [name, tun, geschehen, fokus_danach, eigene, ist_beispiel] of AKTIONEN) {
    test(`${name}: an accepted entry first, then the action`, async () => {
      const seite = await seite_oeffnen(browser, server.url);
      await tippen(seite, 'E_U2abs', '5');
      const vorher = await zeichnungen(seite);
      await tun(seite);
      assert.equal(await seite.evaluate(() => document.getElementById('box').open), false);
      assert.ok(await geschehen(seite), 'the action took place');
      assert.equal(await wert(seite, 'E_U2abs'), ist_beispiel ? ' 3.000E+000' : ' 5.000E+000');
      assert.equal(await fokus(seite), fokus_danach);
      if (eigene !== null) assert.equal((await zeichnungen(seite)) - vorher, 1 + eigene, "the entry's redraw, then the action's");
      if (!ist_beispiel) assert.ok((await seite.evaluate(() => window.spektron.beispiel_text())).includes('\nU2abs = 5\n'));
      await seite.close();
    });

    test(`${name}: a refused entry gives one box and stops the action`, async () => {
      const seite = await seite_oeffnen(browser, server.url);
      const anfang = await seite.evaluate(() => window.spektron.beispiel_text());
      await tippen(seite, 'E_U2abs', 'abc');
      const vorher = await zeichnungen(seite);
      await tun(seite);
      const b = await box_lesen(seite);
      assert.equal(b.titel, 'Fehler');
      assert.equal(b.text, ABC);
      await box_mit_enter_schliessen(seite);
      assert.equal(await seite.evaluate(() => document.getElementById('box').open), false, 'one box');
      assert.equal(await fokus(seite), 'E_U2abs');
      assert.equal(await wert(seite, 'E_U2abs'), 'abc');
      assert.deepEqual(await seite.$eval('#E_U2abs', (e) => [e.selectionStart, e.selectionEnd]), [0, 3]);
      assert.equal(await geschehen(seite), false, 'the action did not happen');
      assert.equal(await zeichnungen(seite), vorher, 'nothing redrawn');
      assert.equal(await seite.evaluate(() => window.spektron.beispiel_text()), anfang, 'the settings as before');
      assert.equal(await gewaehlt(seite, 'RG_zeitfunktion'), 0, 'the group shows the settings');
      assert.equal(await seite.$eval('#CB_wmax', (e) => e.selectedIndex), 2, 'so does the list');
      await seite.close();
    });
  }

  test('Enter commits once: the focus moves on, one redraw, and nothing is pending after it', async () => {
    const seite = await seite_oeffnen(browser, server.url);
    await tippen(seite, 'E_U2abs', '1.23456');
    const vorher = await zeichnungen(seite);
    await seite.keyboard.press('Enter');
    assert.equal(await fokus(seite), 'E_Breite2');
    assert.equal(await wert(seite, 'E_U2abs'), ' 1.235E+000');
    assert.equal((await zeichnungen(seite)) - vorher, 1);
    // Back into the edit without typing: the menu's entry does not take the shown, rounded text.
    await seite.focus('#E_U2abs');
    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    await seite.click('#menue_vergleich_festhalten');
    assert.ok((await seite.evaluate(() => window.spektron.beispiel_text())).includes('\nU2abs = 1.23456\n'));
    await seite.close();
  });
});

describe('German browser language', () => {
  let browser, seite;
  before(async () => {
    browser = await browser_starten({ sprache: 'de-DE' });
    seite = await seite_oeffnen(browser, server.url, 'de-DE');
  });
  after(() => browser.close());

  test('numbers with a comma, and a comma entry', async () => {
    assert.equal(await wert(seite, 'E_Shift2'), ' 2,000E+000');
    await tippen(seite, 'E_Breite1', '2,5');
    await seite.keyboard.press('Enter');
    assert.equal(await wert(seite, 'E_Breite1'), ' 2,500E+000');
    assert.ok((await bildtexte(seite)).includes('t max = 2,500E+000'));
    await tippen(seite, 'E_Breite1', '11');
    await seite.keyboard.press('Enter');
    const b = await box_lesen(seite);
    assert.equal(b.text, 'Ihre Eingabe   11   liegt ausserhalb des zulässigen Wertebereiches!\n           1.00E-010 <= Zahl <= 10,00000');
    await box_mit_enter_schliessen(seite);
  });
});

// ---- colour schemes, the end -------------------------------------------------------------------------
describe('colour schemes and "Beenden"', () => {
  let browser, seite;
  before(async () => { browser = await browser_starten(); seite = await seite_oeffnen(browser, server.url); });
  after(() => browser.close());
  const hintergrund = () => seite.$eval('#Form1', (e) => getComputedStyle(e).backgroundColor);
  const farbe = (id) => seite.$eval(`#${id}`, (e) => getComputedStyle(e).color);
  const mono_sichtbar = () => seite.$eval('#B_mono', (e) => !e.hidden && e.offsetWidth > 0);

  test('colour on black, black on white, back to colour', async () => {
    await seite.click('#B_hinter');
    assert.equal(await hintergrund(), 'rgb(0, 0, 0)');
    assert.deepEqual(await pixel(seite, 1000, 20), SCHWARZ);
    assert.deepEqual(await pixel(seite, 480, 70), AQUA);
    assert.deepEqual(await pixel(seite, 483, 120), WEISS);
    assert.deepEqual(await pixel(seite, 700, 190), GRAU);
    assert.equal(await farbe('l_wo'), 'rgb(255, 255, 255)');
    assert.equal(await farbe('RG_spektrum'), 'rgb(255, 255, 255)');
    assert.equal(await mono_sichtbar(), false);
    assert.equal(await seite.$eval('#P_impuls1', (e) => getComputedStyle(e).backgroundColor), 'rgb(166, 202, 240)');
    await seite.click('#B_hinter');
    assert.equal(await mono_sichtbar(), true);
    await seite.click('#B_mono');
    assert.deepEqual(await pixel(seite, 1000, 20), WEISS);
    assert.deepEqual(await pixel(seite, 480, 70), SCHWARZ);
    assert.deepEqual(await pixel(seite, 700, 190), GRAU);
    await seite.click('#B_hinter');   // flag only: the picture stays black on white
    assert.deepEqual(await pixel(seite, 1000, 20), WEISS);
    await seite.click('#B_mono');     // colour comes back on black
    assert.deepEqual(await pixel(seite, 1000, 20), SCHWARZ);
    assert.deepEqual(await pixel(seite, 480, 70), AQUA);
  });

  test('"Beenden" ends the program; the page offers to start again', async () => {
    await seite.click('#Bende');
    assert.equal(await seite.$eval('#ende', (e) => !e.hidden), true);
    assert.equal(await seite.$eval('#fenster', (e) => e.hidden), true);
    await Promise.all([seite.waitForNavigation(), seite.click('#neustart')]);
    await seite.waitForFunction(() => window.spektron && window.spektron.zeichnungen() > 0);
    assert.deepEqual(await pixel(seite, 480, 70), BLAU);
  });
});

// The page fits its window to the viewport; the core judges the room it fits it to (CSS pixels,
// whatever the ratio) and shows the size box only where the fitted window's text cannot be read.
describe('the screen the page fits itself to', () => {
  const faelle = [
    ['1040 x 1024 at ratio 1: no box', {}, []],
    // (a headless browser's window of 800 x 700 leaves a viewport of about 800 x 613)
    ['an 800 x 600 screen, a browser window of 800 x 700: scaled, no box', { bildschirm: [800, 600], fenster: [800, 700] }, []],
    ['ratio 2: no box', { verhaeltnis: 2 }, []],
    ['500 x 400 at ratio 1: the size box', { bildschirm: [800, 600], fenster: [500, 400] }, [WARNUNG_GROESSE]],
    ['640 x 480 at ratio 1.25: the size box', { bildschirm: [800, 600], fenster: [640, 480], verhaeltnis: 1.25 }, [WARNUNG_GROESSE]],
  ];
  for (const [name, bildschirm, boxen] of faelle) {
    test(name, async () => {
      const browser = await browser_starten(bildschirm);
      try {
        const seite = await seite_oeffnen(browser, server.url, 'de-CH', null, { startboxen: boxen });
        assert.deepEqual(await seite.evaluate(() => [screen.width, screen.height, window.devicePixelRatio]),
          [...(bildschirm.bildschirm ?? [1280, 1024]), bildschirm.verhaeltnis ?? 1]);
        assert.deepEqual(seite.startboxen.map((b) => b.titel), boxen.map(() => 'Informationen'));
        assert.equal(await zeichnungen(seite), 1, 'the picture once the box is answered');
      } finally {
        await browser.close();
      }
    });
  }
});

describe('device-pixel ratio 2', () => {
  let browser, seite;
  before(async () => {
    browser = await browser_starten({ verhaeltnis: 2 });
    seite = await seite_oeffnen(browser, server.url, 'de-CH', null);
  });
  after(() => browser.close());

  test('the canvas has device pixels; a one-pixel line covers one logical pixel', async () => {
    assert.deepEqual(await seite.$eval('#bild', (c) => [c.width, c.height, c.clientWidth]), [2048, 1432, 1024]);
    for (const x of [966, 967]) assert.deepEqual(await geraetepixel(seite, x, 241), SCHWARZ, `x ${x}`);
    for (const x of [965, 968]) assert.deepEqual(await geraetepixel(seite, x, 241), WEISS, `x ${x}`);
    // the pulse at u max (logical y 70): three logical pixels wide, six device pixels
    for (const y of [137, 142]) assert.deepEqual(await geraetepixel(seite, 960, y), BLAU, `y ${y}`);
    for (const y of [136, 143]) assert.deepEqual(await geraetepixel(seite, 960, y), WEISS, `y ${y}`);
  });
});

// ---- examples in the address and the picture's context menu ------------------------------------------
const BEISPIEL = `SPEKTRON-Beispiel 1.0
impulsform1 = DREIECK
einfluss1 = abgeleitet
polung1 = negativ
U1abs = 2.5
T1 = 0.5
dT1 = -1
impulsform2 = 1 - cos²
einfluss2 = unverändert
polung2 = positiv
U2abs = 37.5
T2 = 3
dT2 = 1.25
zeitfunktion = u ges
darstellung = Realteil und Imaginärteil
wmin_faktor = -2
wmax_faktor = 5
weiss_hintergrund = ja
farbig = ja
`;
const BEISPIEL_EINGABEN = { E_U1abs: ' 2.500E+000', E_Breite1: ' 5.000E-001', E_Shift1: ' -1.000E+000',
  E_U2abs: ' 3.750E+001', E_Breite2: ' 3.000E+000', E_Shift2: ' 1.250E+000' };
const BEISPIEL_AUSWAHL = { RG_form1: 1, RG_einfluss1: 1, RG_polung1: 1, RG_form2: 2, RG_einfluss2: 0, RG_polung2: 0,
  RG_zeitfunktion: 2, RG_spektrum: 2 };
const STANDARD_EINGABEN = { E_U1abs: ' 1.000E+000', E_Breite1: ' 1.000E+000', E_Shift1: ' 0.000E+000',
  E_U2abs: ' 1.000E+000', E_Breite2: ' 1.000E+000', E_Shift2: ' 2.000E+000' };

async function eingaben_lesen(seite) {
  const aus = {};
  for (const id of Object.keys(STANDARD_EINGABEN)) aus[id] = await wert(seite, id);
  return aus;
}
async function auswahlen_lesen(seite) {
  const aus = {};
  for (const g of Object.keys(BEISPIEL_AUSWAHL)) aus[g] = await gewaehlt(seite, g);
  aus.CB_wmin = await seite.$eval('#CB_wmin', (e) => e.options[e.selectedIndex].textContent.replaceAll('\u00a0', ' ').trim());
  aus.CB_wmax = await seite.$eval('#CB_wmax', (e) => e.options[e.selectedIndex].textContent.replaceAll('\u00a0', ' ').trim());
  return aus;
}
const link_zu = (text) => `${server.url}#${encodeURIComponent(text)}`;

describe('an example in the address', () => {
  let browser;
  before(async () => { browser = await browser_starten(); });
  after(() => browser.close());

  test('opened at start: the edits show the written-back values, the controls the selections', async () => {
    const seite = await seite_oeffnen(browser, link_zu(BEISPIEL));
    await seite.waitForFunction(() => window.spektron.zeichnungen() >= 2);
    assert.equal(await seite.evaluate(() => window.spektron.box_offen()), false);
    assert.deepEqual(await eingaben_lesen(seite), BEISPIEL_EINGABEN);
    assert.deepEqual(await auswahlen_lesen(seite), { ...BEISPIEL_AUSWAHL, CB_wmin: '-2 · wo', CB_wmax: '5 · wo' });
    assert.ok((await bildtexte(seite)).includes('Realteil der gewählten Spektraldichte-Funktion'));
    // another link in the same page (hashchange)
    await seite.evaluate((h) => { location.hash = h; }, encodeURIComponent(BEISPIEL.replace('U1abs = 2.5', 'U1abs = 7,25')));
    await seite.waitForFunction(() => document.getElementById('E_U1abs').value === ' 7.250E+000');
    assert.equal(await wert(seite, 'E_U2abs'), ' 3.750E+001');
    await seite.close();
  });

  test('a link that comes while a box is up waits until the box is answered', async () => {
    const seite = await seite_oeffnen(browser, server.url);
    await seite.click('#B_info');
    await box_lesen(seite);
    await seite.evaluate((h) => { location.hash = h; }, encodeURIComponent(BEISPIEL));
    await new Promise((r) => setTimeout(r, 300));
    assert.deepEqual(await eingaben_lesen(seite), STANDARD_EINGABEN, 'nothing applied behind the box');
    await box_mit_enter_schliessen(seite);
    await seite.waitForFunction(() => document.getElementById('E_U2abs').value === ' 3.750E+001');
    assert.deepEqual(await eingaben_lesen(seite), BEISPIEL_EINGABEN);
    await seite.close();
  });

  const KAPUTT = [
    ['a value out of range', encodeURIComponent(BEISPIEL.replace('U1abs = 2.5', 'U1abs = 200')),
      'Das Beispiel „Link“ lässt sich nicht öffnen.\nZeile 5: U1abs = „200“ liegt ausserhalb des zulässigen Wertebereiches'],
    ['a missing line', encodeURIComponent(BEISPIEL.replace('farbig = ja\n', '')),
      'Das Beispiel „Link“ lässt sich nicht öffnen.\nDie Zeile „farbig = …“ fehlt.'],
    ['no example at all', 'hallo',
      'Das Beispiel „Link“ lässt sich nicht öffnen.\nZeile 1: „hallo“ ist nicht der Anfang eines SPEKTRON-Beispiels'],
    ['a broken URL encoding', `${encodeURIComponent(BEISPIEL.slice(0, 40))}%E0%A4%A`,
      'Das Beispiel „Link“ lässt sich nicht öffnen.\nDie Datei lässt sich nicht lesen: Der Text ist nicht gültig URL-kodiert.'],
  ];
  for (const [was, hash, anfang] of KAPUTT) {
    test(`a broken link (${was}): the "Fehler" box, and the default state stays`, async () => {
      const seite = await seite_oeffnen(browser, `${server.url}#${hash}`);
      const b = await box_lesen(seite);
      assert.equal(b.titel, 'Fehler');
      assert.ok(b.text.startsWith(anfang), b.text);
      const vorher = await zeichnungen(seite);
      await box_mit_enter_schliessen(seite);
      assert.equal(await zeichnungen(seite), vorher, 'nothing applied, nothing redrawn');
      assert.deepEqual(await eingaben_lesen(seite), STANDARD_EINGABEN);
      assert.deepEqual(await auswahlen_lesen(seite), { RG_form1: 0, RG_einfluss1: 0, RG_polung1: 0, RG_form2: 0,
        RG_einfluss2: 0, RG_polung2: 1, RG_zeitfunktion: 0, RG_spektrum: 0, CB_wmin: '-3 · wo', CB_wmax: '3 · wo' });
      assert.ok((await bildtexte(seite)).includes('t max = 2.500E+000'));
      await seite.close();
    });
  }
});

describe('the picture\'s context menu', () => {
  let browser, seite;
  before(async () => {
    browser = await browser_starten();
    await browser.defaultBrowserContext().overridePermissions(server.url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    seite = await seite_oeffnen(browser, server.url);
  });
  after(() => browser.close());
  const menue_offen = () => seite.$eval('#menue', (m) => !m.hidden);

  test('the right mouse button opens it with its entries; Escape closes it', async () => {
    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    assert.equal(await menue_offen(), true);
    assert.deepEqual(await seite.$$eval('#menue button', (k) => k.filter((x) => !x.hidden).map((x) => x.textContent)),
      ['Beispiel öffnen …', 'Beispiel speichern …', 'Link kopieren', 'Bild kopieren', 'Bild speichern …', 'Als Vergleich festhalten',
        'Rückgängig', 'Wiederholen', 'Standardwerte', 'Hilfe', 'Übung beginnen …']);
    await seite.keyboard.press('Escape');
    assert.equal(await menue_offen(), false);
  });

  test('"Link kopieren": the address, opened in a new page, gives the same state', async () => {
    await tippen(seite, 'E_Breite1', '0.123456789');
    await seite.keyboard.press('Enter');
    await seite.click('#RG_form2_1');
    await seite.click('#RG_form1_2');
    await seite.click('#RG_zeitfunktion_2');
    await seite.select('#CB_wmax', '7');
    const eingaben = await eingaben_lesen(seite), auswahlen = await auswahlen_lesen(seite);
    assert.equal(eingaben.E_Breite1, ' 1.235E-001');
    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    await seite.click('#menue_link_kopieren');
    assert.equal(await menue_offen(), false);
    const adresse = await seite.evaluate(() => navigator.clipboard.readText());
    assert.ok(adresse.startsWith(`${server.url}#SPEKTRON-Beispiel%201.0%0A`), adresse);
    // byte for byte the browser's own encoding of the example (its "1 - cos²" included)
    const text = await seite.evaluate(() => window.spektron.beispiel_text());
    assert.ok(text.includes('impulsform1 = 1 - cos²\n'), text);
    assert.equal(adresse, `${server.url}#${encodeURIComponent(text)}`);
    const neu = await seite_oeffnen(browser, adresse);
    await neu.waitForFunction(() => window.spektron.zeichnungen() >= 2);
    assert.deepEqual(await eingaben_lesen(neu), eingaben);
    assert.deepEqual(await auswahlen_lesen(neu), auswahlen);
    // the stored value is the exact one typed, not the edit's four digits
    assert.equal(await neu.evaluate(() => window.spektron.ops_json()), await seite.evaluate(() => window.spektron.ops_json()));
    // the opened page's link: its address without the "#" part it came with, the same state after it
    await neu.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    await neu.click('#menue_link_kopieren');
    assert.equal(await neu.evaluate(() => navigator.clipboard.readText()), adresse);
    await neu.close();
  });

  // Text typed into an edit without Enter counts before the link is made (the desktop commits it
  // before saving or copying too); the link opened in a fresh page shows it.
  test('"Link kopieren" with a typed, uncommitted entry: the link carries what the edit shows', async () => {
    await tippen(seite, 'E_Shift1', '1.5');
    const vorher = await zeichnungen(seite);
    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    await seite.click('#menue_link_kopieren');
    assert.equal(await fokus(seite), 'E_Shift1');
    assert.equal(await wert(seite, 'E_Shift1'), '+1.500E+000');
    assert.equal(await zeichnungen(seite), vorher + 1);
    const adresse = await seite.evaluate(() => navigator.clipboard.readText());
    assert.ok(decodeURIComponent(adresse).includes('\ndT1 = 1.5\n'), adresse);
    const neu = await seite_oeffnen(browser, adresse);
    await neu.waitForFunction(() => window.spektron.zeichnungen() >= 2);
    assert.equal(await wert(neu, 'E_Shift1'), '+1.500E+000');
    assert.equal(await neu.evaluate(() => window.spektron.ops_json()), await seite.evaluate(() => window.spektron.ops_json()));
    await neu.close();
  });

  test('a refused uncommitted entry: its box, the focus back in the edit, no link and no dialog', async () => {
    const bekannt = 'bekannt';
    await seite.evaluate((t) => navigator.clipboard.writeText(t), bekannt);
    for (const punkt of ['link_kopieren', 'bild_speichern']) {
      await tippen(seite, 'E_Shift1', '99');
      const vorher = await zeichnungen(seite);
      await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
      await seite.click(`#menue_${punkt}`);
      const b = await box_lesen(seite);
      assert.equal(b.titel, 'Fehler');
      assert.equal(b.text, 'Ihre Eingabe   99   liegt ausserhalb des zulässigen Wertebereiches!\n           -50.00000 <= Zahl <= 50.00000');
      await box_mit_enter_schliessen(seite);
      assert.equal(await fokus(seite), 'E_Shift1');
      assert.equal(await wert(seite, 'E_Shift1'), '99');
      assert.equal(await zeichnungen(seite), vorher);
      assert.equal(await seite.evaluate(() => document.getElementById('speichern').open), false);
      assert.equal(await seite.evaluate(() => navigator.clipboard.readText()), bekannt);
      assert.equal(await seite.evaluate(() => window.spektron.eingabe('E_Shift1', '0')), true);
    }
  });

  // "Bild speichern …" asks PNG or SVG; the file arrives in a download folder.
  async function speichern(knopf, name) {
    const ordner = mkdtempSync(join(tmpdir(), 'spektron-download-'));
    const cdp = await seite.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: ordner });
    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    await seite.click('#menue_bild_speichern');
    await seite.waitForSelector('#speichern[open]', { timeout: 5000 });
    assert.equal(await seite.evaluate(() => window.spektron.box_offen()), true);
    await seite.click(knopf);
    const datei = join(ordner, name);
    for (let i = 0; i < 100 && !existsSync(datei); ++i) await new Promise((r) => setTimeout(r, 100));
    await new Promise((r) => setTimeout(r, 200));  // the download written out
    const inhalt = readFileSync(datei);
    rmSync(ordner, { recursive: true, force: true });
    assert.equal(await seite.evaluate(() => window.spektron.box_offen()), false);
    return inhalt;
  }

  test('"Bild speichern …": the dialog\'s title and buttons as the desktop words them', async () => {
    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    await seite.click('#menue_bild_speichern');
    await seite.waitForSelector('#speichern[open]', { timeout: 5000 });
    assert.equal(await seite.$eval('#speichern_titel', (e) => e.textContent), 'Bild speichern');
    assert.deepEqual(await seite.$$eval('#speichern_knoepfe button', (k) => k.map((x) => x.textContent)), ['PNG-Bild', 'SVG-Bild', 'Abbrechen']);
    await seite.click('#speichern_abbrechen');
    await seite.waitForSelector('#speichern:not([open])', { timeout: 5000 });
  });

  // The picture's part of the client area: left of it the pulse panels, below it the buttons and lists.
  const BILDBEREICH = { x: 245, y: 0, breite: 769, hoehe: 667 };

  test('"Bild speichern …" as PNG: the picture\'s part of the canvas, pixel for pixel', async () => {
    const png = await speichern('#speichern_png', 'beispiel.png');
    assert.equal(png.subarray(1, 4).toString('latin1'), 'PNG');
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [BILDBEREICH.breite, BILDBEREICH.hoehe]);
    const anders = await seite.evaluate(async (daten, b) => {
      const bild = await createImageBitmap(new Blob([Uint8Array.from(atob(daten), (c) => c.charCodeAt(0))], { type: 'image/png' }));
      const c = new OffscreenCanvas(b.breite, b.hoehe);
      c.getContext('2d').drawImage(bild, 0, 0);
      const gelesen = c.getContext('2d').getImageData(0, 0, b.breite, b.hoehe).data;
      const soll = document.getElementById('bild').getContext('2d').getImageData(b.x, b.y, b.breite, b.hoehe).data;
      let n = 0;
      for (let i = 0; i < soll.length; ++i) if (gelesen[i] !== soll[i]) ++n;
      return n;
    }, png.toString('base64'), BILDBEREICH);
    assert.equal(anders, 0);
  });

  test('"Bild speichern …" as SVG: every text at its recorded place, the curves as polylines', async () => {
    const svg = (await speichern('#speichern_svg', 'beispiel.svg')).toString('utf8');
    const bild = JSON.parse(await seite.evaluate(() => window.spektron.ops_json()));
    const gelesen = await seite.evaluate((svg) => {
      const d = new DOMParser().parseFromString(svg, 'image/svg+xml');
      if (d.querySelector('parsererror')) return { fehler: d.querySelector('parsererror').textContent };
      return {
        texte: [...d.querySelectorAll('text')].map((t) => [Number(t.getAttribute('x')), Number(t.getAttribute('y')), t.textContent]),
        schrift: [d.documentElement.getAttribute('font-family'), d.documentElement.getAttribute('font-size')],
        groesse: ['width', 'height', 'viewBox'].map((a) => d.documentElement.getAttribute(a)),
        breit: [...d.querySelectorAll('polyline[stroke-width="3"]')].map((p) => p.getAttribute('points').trim().split(/\s+/).length),
      };
    }, svg);
    assert.equal(gelesen.fehler, undefined, gelesen.fehler);
    const erwartet = [];
    for (let i = 0; i < bild.ops.length; i += 5) {
      if (bild.ops[i] === 8) erwartet.push([bild.ops[i + 1], bild.ops[i + 2] + 10, bild.texte[bild.ops[i + 3]]]);
    }
    assert.ok(erwartet.length > 20);
    assert.deepEqual(gelesen.texte, erwartet, 'byte for byte, blanks kept');
    assert.deepEqual(gelesen.schrift, ["Arial, 'Liberation Sans', sans-serif", '11']);
    const b = BILDBEREICH;
    assert.deepEqual(gelesen.groesse, [`${b.breite}`, `${b.hoehe}`, `${b.x} ${b.y} ${b.breite} ${b.hoehe}`]);
    assert.ok(gelesen.breit.length >= 2 && gelesen.breit.every((n) => n >= 2), `${gelesen.breit}`);

    // Shown by the browser, every text keeps its runs of blanks: as long as the canvas draws it.
    const zu_schmal = await seite.evaluate(async (svg) => {
      const halter = document.createElement('div');
      halter.innerHTML = svg;
      document.body.appendChild(halter);
      await document.fonts.ready;
      const mass = document.createElement('canvas').getContext('2d');
      mass.font = `11px ${halter.querySelector('svg').getAttribute('font-family')}`;
      const falsch = [];
      for (const t of halter.querySelectorAll('text')) {
        const soll = mass.measureText(t.textContent).width;
        if (t.textContent.includes('  ') && Math.abs(t.getComputedTextLength() - soll) > 1) falsch.push([t.textContent, t.getComputedTextLength(), soll]);
      }
      halter.remove();
      return falsch;
    }, svg);
    assert.deepEqual(zu_schmal, [], 'texts whose blanks the browser folded');
  });

  test('Escape leaves "Bild speichern …" without a file', async () => {
    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    await seite.click('#menue_bild_speichern');
    await seite.waitForSelector('#speichern[open]', { timeout: 5000 });
    await seite.keyboard.press('Escape');
    await seite.waitForSelector('#speichern:not([open])', { timeout: 5000 });
    // The dialog's close event, which ends the box, comes as a task after the dialog is closed.
    await seite.waitForFunction(() => !window.spektron.box_offen(), { timeout: 5000 });
  });
});

// ---- the same drawing operations as the desktop's core -----------------------------------------------
const HEAVY = ['auswahl=RG_form1:2', 'auswahl=RG_form2:2', 'eingabe=E_Breite1:10', 'eingabe=E_Breite2:10',
  'eingabe=E_Shift1:-1', 'eingabe=E_Shift2:1', 'auswahl=RG_zeitfunktion:2', 'auswahl=CB_wmin:5', 'auswahl=CB_wmax:9'];
const ZUSTAENDE = [
  ['start', []],
  ['two bells, u ges, widest range', HEAVY],
  ['two bells in dB', [...HEAVY, 'auswahl=RG_spektrum:1']],
  ['two bells, real and imaginary', [...HEAVY, 'auswahl=RG_spektrum:2']],
  ['differentiated triangle and bell', ['auswahl=RG_form1:1', 'auswahl=RG_einfluss1:1', 'auswahl=RG_form2:2',
    'auswahl=RG_einfluss2:1', 'auswahl=RG_zeitfunktion:2', 'auswahl=RG_spektrum:2', 'eingabe=E_Shift2:0.4']],
  // Not T2 = 10, dT2 = 50 here: then every sample frequency (multiples of 2π·2000) hits an exact zero of the
  // rectangle's density and of sin(w·dT2), and the whole angle curve is rounding noise, different in each format.
  ['narrow and wide, far apart', ['auswahl=RG_form1:1', 'eingabe=E_Breite1:1e-5', 'eingabe=E_Shift1:-50',
    'eingabe=E_Breite2:9.87654321', 'eingabe=E_Shift2:47.31234', 'eingabe=E_U2abs:100', 'auswahl=RG_zeitfunktion:1',
    'auswahl=CB_wmin:0', 'auswahl=CB_wmax:9']],
  ['steep triangle on black', ['knopf=B_hinter', 'auswahl=RG_form2:1', 'eingabe=E_Breite2:0.01', 'auswahl=RG_zeitfunktion:1']],
  ['bell in black and white, dB', ['knopf=B_mono', 'auswahl=RG_form1:2', 'eingabe=E_Breite1:3', 'eingabe=E_Shift1:1.3',
    'auswahl=RG_spektrum:1']],
  ['u2 with peak value 0', ['eingabe=E_U2abs:0', 'auswahl=RG_zeitfunktion:1']],
  ['polarities swapped, odd peak value', ['auswahl=RG_polung1:1', 'auswahl=RG_polung2:0', 'eingabe=E_U1abs:37.5',
    'auswahl=RG_zeitfunktion:2']],
  ['both pulses at negative times', ['eingabe=E_Shift1:-10', 'eingabe=E_Shift2:-10', 'auswahl=RG_zeitfunktion:2']],
  ['differentiated bell, dB, 0 .. 10 wo', ['auswahl=RG_form2:2', 'auswahl=RG_einfluss2:1', 'auswahl=RG_zeitfunktion:1',
    'auswahl=RG_spektrum:1', 'auswahl=CB_wmin:0', 'auswahl=CB_wmax:9']],
  ['differentiated rectangle spikes', ['auswahl=RG_einfluss1:1', 'auswahl=RG_zeitfunktion:2', 'eingabe=E_Breite2:0.3']],
];

async function aktionen(seite, liste) {
  await seite.evaluate((liste) => {
    for (const a of liste) {
      const [art, rest] = a.split('=');
      const [name, arg] = rest.split(':');
      if (art === 'knopf') window.spektron.knopf(name);
      else if (art === 'auswahl') window.spektron.auswahl(name, Number(arg));
      else if (!window.spektron.eingabe(name, arg)) throw new Error(`refused: ${a}`);
    }
    window.spektron.neu_zeichnen();
  }, liste);
}

// What the page's controls beside the picture show: the answers of the actions wrote them.
const gezeigt = (seite) => seite.evaluate(() => ['E_U1abs', 'E_U2abs', 'l_wo'].map((id) => {
  const e = document.getElementById(id);
  return [id, e.tagName === 'INPUT' ? e.value : e.textContent];
}));

function vergleichen(seite_json, kern_json, name, beiseite) {
  const s = JSON.parse(seite_json), k = JSON.parse(kern_json);
  assert.deepEqual(s.controls, k.controls, `${name}: control texts`);
  assert.deepEqual(beiseite, k.controls, `${name}: the controls show them`);
  assert.deepEqual(s.texte, k.texte, `${name}: texts`);
  assert.equal(s.ops.length, k.ops.length, `${name}: number of operations`);
  for (let i = 0; i < s.ops.length; i += 5) {
    const a = s.ops.slice(i, i + 5), b = k.ops.slice(i, i + 5);
    assert.ok(a.every((v, j) => v === b[j]), `${name}: operation ${i / 5}: page ${a} desktop ${b}`);
  }
  assert.equal(seite_json, kern_json, `${name}: byte for byte`);
}

// Random states of the kinds students type: few-digit decimals, narrow pulses, an edge at t = 0
// (dT = ±T/2, written exactly), mirrored pulses (the second the first one shifted to -dT), every shape,
// form, time function, display and w range. The seed of each state is printed with it.
function zufall_von(saat) {  // mulberry32
  let a = saat >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function zufallszustand(saat) {
  const z = zufall_von(saat), ganz = (n) => Math.floor(z() * n);
  const stellen = () => (1 + ganz(Math.pow(10, 1 + ganz(4)) - 1)).toString();
  // a decimal with 1..4 significant digits times a power of ten: [mantissa digits, exponent]
  const dezimal = (e_min, e_max) => [stellen(), e_min + ganz(e_max - e_min + 1)];
  // as a student writes it: 0.2619, 12.5, 40, or 2.4e-4 when small
  const text = ([m, e]) => {
    const minus = m.startsWith('-') ? '-' : '', d = minus ? m.slice(1) : m;
    if (e >= 0) return minus + d + '0'.repeat(e);
    const p = d.length + e;  // digits before the point
    if (p > 0) return minus + d.slice(0, p) + '.' + d.slice(p);
    if (p > -4) return minus + '0.' + '0'.repeat(-p) + d;
    return minus + d[0] + (d.length > 1 ? '.' + d.slice(1) : '') + 'e' + (p - 1);
  };
  const halb = ([m, e]) => { const v = BigInt(m) * 5n; return [v.toString(), e - 1]; };  // exactly m·10^e / 2
  const in_bereich = ([m, e], lo, hi) => { const v = Number(m) * Math.pow(10, e); return v >= lo && v <= hi; };
  // Both peak values to 1 first: the page keeps its state from one to the next, and both 0 is refused.
  const a = ['eingabe=E_U1abs:1', 'eingabe=E_U2abs:1'];
  const impulse = [];
  const U = [1, 2].map(() => { let u; do u = dezimal(-2, 1); while (!in_bereich(u, 0, 100)); return ganz(8) === 0 ? null : u; });
  if (!U[0] && !U[1]) U[1] = ['1', 0];
  for (const k of [1, 2]) {
    const form = ganz(3);
    a.push(`auswahl=RG_form${k}:${form}`);
    a.push(`auswahl=RG_einfluss${k}:${ganz(2)}`);
    a.push(`auswahl=RG_polung${k}:${ganz(2)}`);
    let T;
    do T = ganz(4) === 0 ? dezimal(-10, -5) : dezimal(-4, 0); while (!in_bereich(T, 1e-10, 10));
    let dT;
    const art = ganz(4);
    if (art === 0) dT = halb(T);                                 // an edge at t = 0
    else if (art === 1) dT = ['-' + halb(T)[0], halb(T)[1]];
    else { do dT = dezimal(-3, 1); while (!in_bereich(dT, 0, 50)); if (ganz(2)) dT = ['-' + dT[0], dT[1]]; }
    impulse.push({ T, dT });
    a.push(`eingabe=E_Breite${k}:${text(T)}`);
    a.push(`eingabe=E_Shift${k}:${text(dT)}`);
    a.push(`eingabe=E_U${k}abs:${U[k - 1] ? text(U[k - 1]) : '0'}`);
  }
  if (ganz(5) === 0) {  // mirrored: the second pulse the first one at -dT
    const { T, dT } = impulse[0];
    a.push(`eingabe=E_Breite2:${text(T)}`, `eingabe=E_Shift2:${text([dT[0].startsWith('-') ? dT[0].slice(1) : '-' + dT[0], dT[1]])}`);
  }
  a.push(`auswahl=RG_zeitfunktion:${ganz(3)}`, `auswahl=RG_spektrum:${ganz(3)}`, `auswahl=CB_wmin:${ganz(6)}`,
    `auswahl=CB_wmax:${ganz(10)}`);
  return a;
}

for (const [sprache, trenner] of [['de-CH', '.'], ['de-DE', ',']]) {
  describe(`drawing operations equal the desktop core's (${sprache})`, () => {
    let browser;
    before(async () => { browser = await browser_starten({ sprache }); });
    after(() => browser.close());
    for (const [name, liste] of ZUSTAENDE) {
      if (trenner === ',' && !['start', 'two bells, u ges, widest range', 'both pulses at negative times'].includes(name)) continue;
      test(name, async () => {
        const seite = await seite_oeffnen(browser, server.url, sprache);
        const eingaben = trenner === ',' ? liste.map((a) => (a.startsWith('eingabe=') ? a.replace('.', ',') : a)) : liste;
        await aktionen(seite, eingaben);
        const seite_json = await seite.evaluate(() => window.spektron.ops_json());
        const kern_json = execFileSync(ops_werkzeug, ['--trenner', trenner, ...eingaben], { encoding: 'utf8', maxBuffer: 1 << 28 }).trim();
        vergleichen(seite_json, kern_json, name, await gezeigt(seite));
        await seite.close();
      });
    }
  });
}

for (const [sprache, trenner] of [['de-CH', '.'], ['de-DE', ',']]) {
  describe(`random states: the page draws what the desktop core draws (${sprache})`, () => {
    let browser;
    before(async () => { browser = await browser_starten({ sprache }); });
    after(() => browser.close());
    test('200 random states', async () => {
      const seite = await seite_oeffnen(browser, server.url, sprache);
      for (let i = 0; i < 200; ++i) {
        const saat = 0x5eed0000 + i;
        const liste = zufallszustand(saat).map((a) => (trenner === ',' && a.startsWith('eingabe=') ? a.replace('.', ',') : a));
        const name = `seed ${saat} (${sprache})`;
        console.log(`# ${name}: ${liste.join(' ')}`);
        await aktionen(seite, liste);
        const seite_json = await seite.evaluate(() => window.spektron.ops_json());
        const kern_json = execFileSync(ops_werkzeug, ['--trenner', trenner, ...liste], { encoding: 'utf8', maxBuffer: 1 << 28 }).trim();
        vergleichen(seite_json, kern_json, name, await gezeigt(seite));
      }
      await seite.close();
    });
  });
}
