// The page by keyboard and its files, in headless Chromium with real keys: Tab reaches the picture
// after the controls and goes on to the language choice; the picture's keys drag a pulse exactly as
// the pointer does and move the marker of the readout (an overlay: the canvas's pixels stay), each step
// said at once; the menu from the menu key, Shift+F10 and the mouse has the focus and keeps its keys;
// what a screen reader reads of it (the accessibility tree); examples opened from a chosen or dropped
// file and saved as a download, the picture copied to the clipboard, or no such entry without one.
//   node tastatur_test.mjs <site dir>
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { voraussetzungen, site_bereitstellen, browser_starten, seite_oeffnen, zeichnungen, wert, fokus, knoten } from './hilfe.mjs';

const [ordner] = process.argv.slice(2);
voraussetzungen(ordner);
const server = site_bereitstellen(ordner);

const ops = (seite) => seite.evaluate(() => window.spektron.ops_json());
const pixel = (seite) => seite.evaluate(() => document.getElementById('bild').toDataURL());
const etikett = (seite) => seite.$eval('#zeiger', (z) => (z.hidden ? null : z.textContent));
const gesagt = (seite) => seite.$eval('#zeiger_ansage', (z) => z.textContent);
const menue_offen = (seite) => seite.$eval('#menue', (m) => !m.hidden);
const eintraege = (seite) => seite.$$eval('#menue button', (k) => k.filter((x) => !x.hidden).map((x) => x.id.slice('menue_'.length)));
async function taste(seite, name, umschalt = false) {
  if (umschalt) await seite.keyboard.down('Shift');
  await seite.keyboard.press(name);
  if (umschalt) await seite.keyboard.up('Shift');
}
async function zum_bild(seite) {
  await seite.focus('#CB_wmax');
  await taste(seite, 'Tab');
  assert.equal(await fokus(seite), 'bild');
}

describe('the picture by keyboard', () => {
  let browser, seite;
  before(async () => { browser = await browser_starten(); seite = await seite_oeffnen(browser, server.url); });
  after(() => browser.close());

  test('Tab: the picture after the controls, then the language choice; Shift+Tab back', async () => {
    await zum_bild(seite);
    assert.equal(await seite.$eval('#bild_rahmen', (r) => getComputedStyle(r).display), 'block');  // its focus frame
    await taste(seite, 'Tab');
    assert.equal(await fokus(seite), 'sprache_de');
    await taste(seite, 'Tab', true);
    assert.equal(await fokus(seite), 'bild');
    await taste(seite, 'Tab', true);
    assert.equal(await fokus(seite), 'CB_wmax');
    assert.equal(await seite.$eval('#bild_rahmen', (r) => getComputedStyle(r).display), 'none');
    // The page ends before the first stop and after the language choice: the focus leaves it there,
    // and Tab from outside comes back to the first stop.
    for (const [von, umschalt] of [['#RG_polung1_0', true], ['#sprache_en', false]]) {
      await seite.focus(von);
      await taste(seite, 'Tab', umschalt);
      assert.equal(await seite.evaluate(() => document.activeElement === document.body), true, von);
      await taste(seite, 'Tab');
      assert.equal(await fokus(seite), 'RG_polung1_0', von);
    }
  });

  // G and the arrows against the pointer's drag from pulse 1's body (440, 100) one pixel to the right:
  // the same edit text and the same drawing operations; Esc puts everything back.
  test('G and the arrows drag pulse 1 as the pointer does; Esc returns', async () => {
    const vorher = { ops: await ops(seite), pixel: await pixel(seite), n: await zeichnungen(seite) };
    const b = await seite.$eval('#bild', (e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y }; });
    await seite.mouse.move(b.x + 440.5, b.y + 100.5);
    await seite.mouse.down();
    await seite.mouse.move(b.x + 441.5, b.y + 100.5);
    await seite.waitForFunction((n) => window.spektron.zeichnungen() > n, {}, vorher.n);
    const gezogen = await ops(seite);
    await taste(seite, 'Escape');
    await seite.mouse.up();
    await seite.mouse.move(b.x - 5, b.y - 5);
    assert.equal(await ops(seite), vorher.ops);

    await zum_bild(seite);
    const n = await zeichnungen(seite);
    await taste(seite, 'g');
    assert.equal(await etikett(seite), 'Impuls 1 verschieben\nZeitverschiebung dT1 = +0.000E+000');
    assert.equal(await gesagt(seite), 'Impuls 1 verschieben: Zeitverschiebung dT1 = +0.000E+000');
    await taste(seite, 'ArrowRight');
    assert.equal(await wert(seite, 'E_Shift1'), '+6.000E-003');
    assert.equal(await ops(seite), gezogen);
    assert.equal(await zeichnungen(seite), n + 1);
    assert.equal(await gesagt(seite), 'Zeitverschiebung dT1 = +6.000E-003');
    await taste(seite, 'ArrowLeft', true);
    assert.equal(await wert(seite, 'E_Shift1'), ' -5.400E-002');
    assert.equal(await zeichnungen(seite), n + 2);
    // The top: the next grip; up one pixel of 2 / 120.
    await taste(seite, 'g');
    assert.equal(await gesagt(seite), 'Scheitelwert von Impuls 1 ändern: Scheitelwert 1 = 1.000E+000');
    await taste(seite, 'ArrowUp');
    assert.equal(await wert(seite, 'E_U1abs'), ' 1.017E+000');
    await taste(seite, 'Escape');
    assert.equal(await wert(seite, 'E_U1abs'), ' 1.000E+000');
    assert.equal(await gesagt(seite), 'Zurück: Scheitelwert 1 = 1.000E+000');
    assert.equal(await etikett(seite), null);
    assert.equal(await fokus(seite), 'bild');
    // The body moved before the grip changed stays moved; back to the start by typing.
    assert.equal(await wert(seite, 'E_Shift1'), ' -5.400E-002');
    assert.equal(await seite.evaluate(() => window.spektron.eingabe('E_Shift1', '0')), true);
    assert.equal(await ops(seite), vorher.ops);
    assert.equal(await pixel(seite), vorher.pixel);
  });

  test('M: the marker reads the values where the arrows put it, over the picture', async () => {
    await zum_bild(seite);
    const vorher = { pixel: await pixel(seite), n: await zeichnungen(seite) };
    const faelle = [
      ['m', false, 't = 1.000E+000\nu1 ( t ) = 0.000E+000', 'Werte an der Marke: t = 1.000E+000; u1 ( t ) = 0.000E+000'],
      ['Home', false, 't = -5.000E-001\nu1 ( t ) = 1.000E+000', 't = -5.000E-001; u1 ( t ) = 1.000E+000'],
      ['ArrowRight', true, 't = -4.400E-001\nu1 ( t ) = 1.000E+000', 't = -4.400E-001; u1 ( t ) = 1.000E+000'],
      // The same place across the frame below: 10 of 500 columns, 6 of 300.
      ['ArrowDown', false, 'w / wo = -2.880E+000\nBetrag | U1 ( j w ) | = 4.069E-002\nWinkel = 0.000E+000 °', null],
    ];
    for (const [name, umschalt, text, ansage] of faelle) {
      await taste(seite, name, umschalt);
      assert.equal(await etikett(seite), text, name);
      assert.equal(await gesagt(seite), ansage ?? text.replaceAll('\n', '; '), name);
    }
    assert.equal(await seite.$$eval('.zeigerstrich', (s) => s.length), 2);  // both spectrum diagrams
    await taste(seite, 'Escape');
    assert.equal(await etikett(seite), null);
    assert.equal(await gesagt(seite), 'Marke aus.');
    assert.equal(await pixel(seite), vorher.pixel);
    assert.equal(await zeichnungen(seite), vorher.n);
  });

  // Opened by the menu key, Shift+F10 or the mouse, the menu has the focus; its arrows move in it and
  // reach nothing behind it (pulse 1's polarity, whose button had the focus, stays); Esc gives the
  // focus back; Enter chooses.
  test('the menu has the focus and keeps its keys', async () => {
    for (const [wie, oeffnen, zurueck] of [
      ['the menu key', async () => { await zum_bild(seite); await taste(seite, 'ContextMenu'); }, 'bild'],
      ['Shift+F10', async () => { await zum_bild(seite); await taste(seite, 'F10', true); }, 'bild'],
      ['the mouse', async () => {
        await seite.click('#RG_polung1_0');
        await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
      }, 'RG_polung1_0'],
    ]) {
      await oeffnen();
      assert.equal(await menue_offen(seite), true, wie);
      assert.equal(await fokus(seite), 'menue_beispiel_oeffnen', wie);
      await taste(seite, 'ArrowDown');
      assert.equal(await fokus(seite), 'menue_beispiel_speichern', wie);
      await taste(seite, 'ArrowUp');
      await taste(seite, 'ArrowUp');  // round the top to the last entry
      assert.equal(await fokus(seite), 'menue_uebung_beginnen', wie);
      const k = knoten(await seite.accessibility.snapshot());
      assert.ok(k.some((n) => n.role === 'menuitem' && n.name === '\u00DCbung beginnen \u2026' && n.focused), wie);
      await taste(seite, 'Escape');
      assert.equal(await menue_offen(seite), false, wie);
      assert.equal(await fokus(seite), zurueck, wie);
      assert.equal(await seite.$eval('#RG_polung1_0', (r) => r.checked), true, wie);
    }
    await zum_bild(seite);
    const n = await zeichnungen(seite);
    // Up from the last entry to the one wanted (the disabled entries are passed over).
    const hinauf_zu = async (id) => {
      await taste(seite, 'End');
      for (let i = 0; i < 12 && await fokus(seite) !== id; ++i) await taste(seite, 'ArrowUp');
      assert.equal(await fokus(seite), id);
    };
    await taste(seite, 'ContextMenu');
    assert.ok(!(await eintraege(seite)).includes('vergleich_entfernen'));
    await hinauf_zu('menue_vergleich_festhalten');
    await taste(seite, 'Enter');
    assert.equal(await zeichnungen(seite), n + 1);
    assert.equal(await fokus(seite), 'bild');
    await taste(seite, 'ContextMenu');
    assert.ok((await eintraege(seite)).includes('vergleich_entfernen'));
    await hinauf_zu('menue_vergleich_entfernen');
    await taste(seite, 'Enter');
    assert.equal(await zeichnungen(seite), n + 2);
    assert.deepEqual(seite.fehler, []);
  });

  // As a screen reader reads it: the picture focused with its name, its description once (not again
  // as the page's text), the colour button's description once, the marker's words in a polite status.
  test('the accessibility tree', async () => {
    await zum_bild(seite);
    await taste(seite, 'm');
    const k = knoten(await seite.accessibility.snapshot());
    const bild = k.filter((n) => n.role === 'image');
    assert.equal(bild.length, 1);
    assert.equal(bild[0].name, 'Bild: Zeitfunktion und Spektraldichte');
    assert.equal(bild[0].focused, true);
    assert.ok(bild[0].description.startsWith('Betrachtet wird die Zeitfunktion u1 ( t )'));
    // A line of the description that no announcement says.
    const zeile = 't min = -5.000E-001, t max = 2.500E+000';
    assert.ok(bild[0].description.includes(zeile));
    assert.equal(k.filter((n) => n.role !== 'image' && (n.name ?? '').includes(zeile)).length, 0, 'the description as text');
    const farbe = k.filter((n) => n.role === 'button' && n.name === 'Farbig oder schwarz-weiß zeichnen');
    assert.equal(farbe.length, 1);
    assert.equal(farbe[0].description, 'Farbig oder schwarz-weiß zeichnen');
    assert.equal(k.filter((n) => n.role !== 'button' && n.name === 'Farbig oder schwarz-weiß zeichnen').length, 0);
    assert.equal(await seite.$eval('#B_mono', (b) => b.title), 'Farbig oder schwarz-weiß zeichnen');
    assert.ok(k.some((n) => n.role === 'status' || (n.name ?? '').startsWith('Werte an der Marke: t = 1.000E+000')));
    assert.equal(await seite.$eval('#zeiger_ansage', (z) => z.getAttribute('aria-live')), 'polite');
    await taste(seite, 'Escape');
  });
});

describe('examples and the picture as files', () => {
  let browser, seite, ablage;
  const BEISPIEL = readFileSync(new URL('../../docs/beispiele/dreieck_abgeleitet.spektron', import.meta.url), 'utf8');
  before(async () => {
    browser = await browser_starten();
    await browser.defaultBrowserContext().overridePermissions(server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    seite = await seite_oeffnen(browser, server.url);
    ablage = mkdtempSync(join(tmpdir(), 'spektron-tastatur-'));
  });
  after(async () => { await browser.close(); rmSync(ablage, { recursive: true, force: true }); });

  const menue = async (punkt) => {
    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    await seite.click(`#menue_${punkt}`);
  };
  const box = () => seite.waitForSelector('#box[open]', { timeout: 5000 }).then(() => seite.$eval('#box_text', (b) => b.textContent));
  const box_zu = async () => { await seite.keyboard.press('Enter'); await seite.waitForSelector('#box:not([open])', { timeout: 5000 }); };
  const zuruecksetzen = () => seite.evaluate(() => { location.hash = ''; location.reload(); })
    .then(() => seite.waitForFunction(() => window.spektron?.zeichnungen() > 0, { timeout: 20000 }));

  test('"Beispiel öffnen …": the file chooser, through the core\'s reader and its boxes', async () => {
    const gut = join(ablage, 'dreieck.spektron'), kaputt = join(ablage, 'kaputt.spektron');
    writeFileSync(gut, BEISPIEL);
    writeFileSync(kaputt, BEISPIEL.replace('T1 = 2', 'T1 = 20'));
    for (const [datei, soll] of [[gut, null], [kaputt, 'Zeile 6: T1 = „20“ liegt ausserhalb des zulässigen Wertebereiches 1.00E-010 <= Zahl <= 10.00000.']]) {
      const [wahl] = await Promise.all([seite.waitForFileChooser({ timeout: 5000 }), menue('beispiel_oeffnen')]);
      assert.equal(wahl.isMultiple(), false);
      await wahl.accept([datei]);
      if (soll) {
        const text = await box();
        assert.ok(text.includes('kaputt.spektron') && text.includes(soll), text);
        await box_zu();
      } else {
        await seite.waitForFunction(() => document.getElementById('E_Breite1').value === ' 2.000E+000', { timeout: 5000 });
      }
      assert.equal(await seite.evaluate(() => window.spektron.beispiel_text()), BEISPIEL);
      // The tab names the example taken; a refused one names nothing new.
      assert.equal(await seite.title(), 'SPEKTRON \u2013 dreieck.spektron');
    }
  });

  test('a file dropped on the page opens; anything else dropped does nothing', async () => {
    await zuruecksetzen();
    const fallen = (name, text, anzahl = 1) => seite.evaluate((n, t, k) => {
      const d = new DataTransfer();
      for (let i = 0; i < k; ++i) d.items.add(new File([t], n, { type: 'application/octet-stream' }));
      const ziel = document.getElementById('Form1');
      for (const art of ['dragenter', 'dragover', 'drop']) ziel.dispatchEvent(new DragEvent(art, { dataTransfer: d, bubbles: true, cancelable: true }));
    }, name, text, anzahl);
    const n = await zeichnungen(seite);
    await fallen('notiz.txt', BEISPIEL);
    await fallen('zwei.spektron', BEISPIEL, 2);
    await new Promise((r) => setTimeout(r, 300));
    assert.equal(await zeichnungen(seite), n);
    await fallen('Dreieck.SPEKTRON', BEISPIEL);
    await seite.waitForFunction((k) => window.spektron.zeichnungen() > k, { timeout: 5000 }, n);
    assert.equal(await seite.evaluate(() => window.spektron.beispiel_text()), BEISPIEL);
    await fallen('leer.spektron', '');
    assert.equal(await box(), 'Das Beispiel „leer.spektron“ lässt sich nicht öffnen.\nDie Datei ist leer.');
    await box_zu();
  });

  test('"Beispiel speichern …": a download beispiel.spektron with the example\'s text', async () => {
    const cdp = await seite.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: ablage });
    await seite.evaluate(() => window.spektron.eingabe('E_Shift1', '0.25'));
    const datei = join(ablage, 'beispiel.spektron');
    await menue('beispiel_speichern');
    for (let i = 0; i < 100 && !existsSync(datei); ++i) await new Promise((r) => setTimeout(r, 100));
    await new Promise((r) => setTimeout(r, 200));
    const text = readFileSync(datei, 'utf8');
    assert.equal(text, await seite.evaluate(() => window.spektron.beispiel_text()));
    assert.match(text, /\ndT1 = 0\.25\n/);
  });

  test('"Bild kopieren": the picture as PNG on the clipboard', async () => {
    await menue('bild_kopieren');
    const groesse = await seite.evaluate(async () => {
      for (let i = 0; i < 50; ++i) {
        const [item] = await navigator.clipboard.read();
        if (item?.types.includes('image/png')) {
          const b = await createImageBitmap(await item.getType('image/png'));
          return [b.width, b.height];
        }
        await new Promise((r) => setTimeout(r, 100));
      }
      return null;
    });
    assert.deepEqual(groesse, [769, 667]);  // the picture's part of the window
    assert.deepEqual(seite.fehler, []);
  });

  test('a browser without a clipboard for pictures: no "Bild kopieren"', async () => {
    const ohne = await seite_oeffnen(browser, server.url, 'de-CH', (s) => s.evaluateOnNewDocument(() => { delete window.ClipboardItem; }));
    await ohne.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    const da = await ohne.$$eval('#menue button', (k) => k.filter((x) => !x.hidden).map((x) => x.id));
    assert.deepEqual(da, ['menue_beispiel_oeffnen', 'menue_beispiel_speichern', 'menue_link_kopieren', 'menue_bild_speichern',
      'menue_vergleich_festhalten', 'menue_rueckgaengig', 'menue_wiederholen', 'menue_standardwerte', 'menue_hilfe',
      'menue_uebung_beginnen']);
    await ohne.close();
  });
});
