// Asking the picture in the page, with real pointer moves and clicks: the values under the pointer
// (marker and label #zeiger over the picture, nothing else changes), dragging a pulse (a long drag
// keeps every frame's texts) and the held reference through the picture's menu (appears thin in its
// colour with its caption, follows a link, goes).
//   node bild_fragen_test.mjs <site dir>
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { voraussetzungen, site_bereitstellen, browser_starten, seite_oeffnen, zeichnungen } from './hilfe.mjs';

const [ordner] = process.argv.slice(2);
voraussetzungen(ordner);
const UNTERSCHRIFT = 'dünn: festgehaltener Vergleich';

const server = site_bereitstellen(ordner);

const bild = (seite) => seite.evaluate(() => window.spektron.ops_json());
const sichtbare_eintraege = (seite) => seite.$$eval('#menue button', (k) => k.filter((x) => !x.hidden).map((x) => x.textContent));

async function menue(seite, punkt) {
  await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
  const eintraege = await sichtbare_eintraege(seite);
  if (punkt) await seite.click(`#menue_${punkt}`);
  return eintraege;
}

describe('values under the pointer', () => {
  let browser, seite;
  before(async () => {
    browser = await browser_starten();
    seite = await seite_oeffnen(browser, server.url);
  });
  after(() => browser.close());

  const ecke = () => seite.$eval('#bild', (b) => { const r = b.getBoundingClientRect(); return { x: r.x, y: r.y }; });
  const anzeige = () => seite.evaluate(() => {
    const z = document.getElementById('zeiger');
    return {
      hidden: z.hidden, text: z.textContent,
      striche: [...document.querySelectorAll('.zeigerstrich')].map((s) => [parseInt(s.style.left, 10), parseInt(s.style.top, 10), parseInt(s.style.height, 10)]),
    };
  });
  const pixel = () => seite.evaluate(() => document.getElementById('bild').toDataURL());
  // The label's left and right edge and its top, in the client area.
  const etikett = () => seite.$eval('#zeiger', (z) => [z.offsetLeft, z.offsetLeft + z.offsetWidth, z.offsetTop]);
  const warten = () => seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

  test('hovering shows marker and label and changes nothing else; leaving removes them', async () => {
    const { x, y } = await ecke();
    const ops = await bild(seite), n = await zeichnungen(seite), bildpunkte = await pixel();
    const texte = await seite.$$eval('input', (e) => e.map((x) => x.value));
    // [x, y, label text, markers, where the label stands: its left edge, or (near the window's right
    // side) its right edge, 14 pixels beside the pointer and 14 below it]
    const faelle = [
      [500, 100, 't = 1.000E-001\nu1 ( t ) = 1.000E+000', [[500, 70, 121]], { links: 514, oben: 114 }],
      [485, 500, 'w / wo = 5.000E-001\nBetrag | U1 ( j w ) | = 6.366E-001\nWinkel = 0.000E+000 °', [[485, 335, 311], [875, 335, 311]], { links: 499, oben: 514 }],
      [875, 400, 'w / wo = 5.000E-001\nBetrag | U1 ( j w ) | = 6.366E-001\nWinkel = 0.000E+000 °', [[485, 335, 311], [875, 335, 311]], { rechts: 861, oben: 414 }],
    ];
    for (const [px, py, text, striche, platz] of faelle) {
      await seite.mouse.move(x + px + 0.5, y + py + 0.5, { steps: 3 });
      await warten();
      assert.deepEqual(await anzeige(), { hidden: false, text, striche }, `${px},${py}`);
      const [links, rechts, oben] = await etikett();
      assert.deepEqual({ oben, ...('links' in platz ? { links } : { rechts }) }, platz, `${px},${py}`);
      assert.ok(rechts - links > 100 && rechts <= 1024, `${px},${py}: ${links}..${rechts}`);
    }
    await seite.mouse.move(x + 650, y + 400);  // between the spectrum diagrams
    await warten();
    assert.deepEqual(await anzeige(), { hidden: true, text: '', striche: [] });
    await seite.mouse.move(x + 500, y + 100);
    await warten();
    assert.equal((await anzeige()).hidden, false);
    await seite.mouse.move(x - 5, y - 5);  // off the picture
    await warten();
    assert.deepEqual(await anzeige(), { hidden: true, text: '', striche: [] });
    assert.equal(await bild(seite), ops);
    assert.equal(await zeichnungen(seite), n);
    assert.equal(await pixel(), bildpunkte);
    assert.deepEqual(await seite.$$eval('input', (e) => e.map((x) => x.value)), texte);
  });
});

describe('dragging a pulse', () => {
  let browser, seite;
  before(async () => {
    browser = await browser_starten();
    seite = await seite_oeffnen(browser, server.url);
  });
  after(() => browser.close());

  const ecke = () => seite.$eval('#bild', (b) => { const r = b.getBoundingClientRect(); return { x: r.x, y: r.y }; });
  const warten = () => seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const wert = (id) => seite.$eval(`#${id}`, (e) => e.value);
  const form = () => seite.$eval('#bild', (b) => b.style.cursor);

  // Default settings: t -0.5 .. 2.5 over x 400 .. 900 (0.006 per pixel), u -1 .. 1 over y 190 .. 70.
  test('the body moves the pulse, Esc puts it back; edge and top change width and peak', async () => {
    const { x, y } = await ecke();
    const heute = await bild(seite);
    await seite.mouse.move(x + 440.5, y + 100.5);
    await warten();
    assert.equal(await form(), 'ew-resize');
    await seite.mouse.down();
    await seite.mouse.move(x + 490.5, y + 100.5, { steps: 5 });
    await warten();
    assert.equal(await wert('E_Shift1'), '+3.000E-001');
    assert.notEqual(await bild(seite), heute);
    await seite.keyboard.press('Escape');
    assert.equal(await wert('E_Shift1'), '+0.000E+000');
    assert.equal(await bild(seite), heute);
    await seite.mouse.up();

    const faelle = [
      [567, 100, 617, 100, 'col-resize', 'E_Breite1', ' 1.600E+000'],
      [440, 71, 440, 11, 'ns-resize', 'E_U1abs', ' 2.000E+000'],
    ];
    for (const [x0, y0, x1, y1, zeiger, feld, text] of faelle) {
      await seite.goto(server.url);
      await seite.waitForFunction(() => window.spektron.zeichnungen() >= 1);
      const e = await ecke();
      await seite.mouse.move(e.x + x0 + 0.5, e.y + y0 + 0.5);
      await warten();
      assert.equal(await form(), zeiger, feld);
      await seite.mouse.down();
      await seite.mouse.move(e.x + x1 + 0.5, e.y + y1 + 0.5, { steps: 4 });
      await seite.mouse.up();
      await warten();
      assert.equal(await wert(feld), text);
      // Committing the edit's text changes nothing: the same picture.
      const gezogen = await bild(seite);
      assert.equal(await seite.evaluate((f) => window.spektron.eingabe(f, document.getElementById(f).value), feld), true);
      assert.equal(await bild(seite), gezogen);
    }
  });

  // Each frame of a drag brings new formula texts, and the painter keeps only so many laid-out
  // texts: a drag that runs past that limit must still show every frame's texts.
  test('a long drag keeps the texts of every frame', async () => {
    await seite.goto(server.url);
    await seite.waitForFunction(() => window.spektron.zeichnungen() >= 1);
    // The line "Betrachtet wird …" stays while pulse 1 moves: its pixels, as before the drag.
    const kopf = await seite.evaluate(async () => {
      const { lage, json } = await import('/lage.js');
      const { felder, arten } = json(lage.kern.angaben());
      const z = JSON.parse(window.spektron.ops_json());
      for (let i = 0; i < z.ops.length; i += felder) {
        if (z.ops[i] === arten.text && z.texte[z.ops[i + 3]].startsWith('Betrachtet wird')) {
          window.kopf = { x: z.ops[i + 1], y: z.ops[i + 2], gesehen: new Set() };
          const c = document.getElementById('bild').getContext('2d');
          window.kopf.pixel = c.getImageData(window.kopf.x, window.kopf.y, 240, 14).data.join();
          return window.kopf.pixel.split(',').filter((v, k) => k % 4 === 0 && v !== '255').length;
        }
      }
      return 0;
    });
    assert.ok(kopf > 100, `the line's dark pixels: ${kopf}`);
    const unveraendert = () => seite.evaluate(() => {
      const z = JSON.parse(window.spektron.ops_json());
      for (const t of z.texte) window.kopf.gesehen.add(t);
      const c = document.getElementById('bild').getContext('2d');
      return c.getImageData(window.kopf.x, window.kopf.y, 240, 14).data.join() === window.kopf.pixel;
    });
    const { x, y } = await ecke();
    await seite.mouse.move(x + 440.5, y + 100.5);
    await seite.mouse.down();
    const vorher = await zeichnungen(seite);
    const ohne = [];
    for (let k = 1; k <= 250; ++k) {
      await seite.mouse.move(x + 440.5 + k, y + 100.5);
      await warten();
      if (!(await unveraendert())) ohne.push(k);
    }
    await seite.mouse.up();
    const gesehen = await seite.evaluate(() => window.kopf.gesehen.size);
    assert.ok(await zeichnungen(seite) - vorher >= 250, 'a redraw for every step');
    assert.ok(gesehen > 450, `texts over the drag: ${gesehen}`);
    assert.deepEqual(ohne, [], 'frames without the line');
  });
});

describe('a held reference', () => {
  let browser, seite;
  before(async () => {
    browser = await browser_starten();
    await browser.defaultBrowserContext().overridePermissions(server.url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    seite = await seite_oeffnen(browser, server.url);
  });
  after(() => browser.close());

  test('held, changed, removed: the picture gains the thin curves and caption and returns to itself', async () => {
    const heute = await bild(seite);
    assert.deepEqual(await menue(seite, null), ['Beispiel öffnen …', 'Beispiel speichern …', 'Link kopieren', 'Bild kopieren',
      'Bild speichern …', 'Als Vergleich festhalten', 'Rückgängig', 'Wiederholen', 'Standardwerte', 'Hilfe', 'Übung beginnen …']);
    await seite.keyboard.press('Escape');

    const vorher = await zeichnungen(seite);
    await menue(seite, 'vergleich_festhalten');
    assert.equal(await zeichnungen(seite), vorher + 1);
    const gehalten = JSON.parse(await bild(seite));
    assert.ok(gehalten.texte.includes(UNTERSCHRIFT), JSON.stringify(gehalten.texte));
    assert.ok((await menue(seite, null)).includes('Vergleich entfernen'));
    await seite.keyboard.press('Escape');

    // Widen pulse 1: the reference stays as it was held, the caption too.
    await seite.click('#E_Breite1');
    await seite.evaluate(() => document.getElementById('E_Breite1').select());
    await seite.keyboard.type('3');
    await seite.keyboard.press('Enter');
    const breiter = JSON.parse(await bild(seite));
    assert.ok(breiter.texte.includes(UNTERSCHRIFT));
    // fuchsia pixels of the thin old pulse inside the time diagram, where the wide one is not
    const fuchsia = await seite.evaluate(() => {
      const c = document.getElementById('bild');
      const r = c.width / 1024;
      const d = c.getContext('2d').getImageData(400 * r, 60 * r, 500 * r, 140 * r).data;
      let n = 0;
      for (let i = 0; i < d.length; i += 4) if (d[i] === 255 && d[i + 1] === 0 && d[i + 2] === 255) ++n;
      return n;
    });
    assert.ok(fuchsia > 50, `fuchsia pixels: ${fuchsia}`);

    // The link carries it: a fresh page shows the same picture, reference included.
    await menue(seite, 'link_kopieren');
    const adresse = await seite.evaluate(() => navigator.clipboard.readText());
    assert.ok(adresse.startsWith(`${server.url}#SPEKTRON-Beispiel%201.1%0A`), adresse);
    assert.ok(decodeURIComponent(adresse).includes('\nvergleich_T1 = 1\n'));
    const neu = await seite_oeffnen(browser, adresse);
    await neu.waitForFunction(() => window.spektron.zeichnungen() >= 2);
    assert.equal(await bild(neu), await bild(seite));
    assert.ok((await menue(neu, null)).includes('Vergleich entfernen'));
    await neu.close();

    await menue(seite, 'vergleich_entfernen');
    const ohne = JSON.parse(await bild(seite));
    assert.ok(!ohne.texte.includes(UNTERSCHRIFT));
    assert.ok(!(await menue(seite, null)).includes('Vergleich entfernen'));
    await seite.keyboard.press('Escape');

    // Back to the first width: byte for byte today's picture.
    await seite.click('#E_Breite1');
    await seite.evaluate(() => document.getElementById('E_Breite1').select());
    await seite.keyboard.type('1');
    await seite.keyboard.press('Enter');
    assert.equal(await bild(seite), heute);
  });
});
