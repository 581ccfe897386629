// The page fitted to every screen and driven by fingers: the window scaled as one to the viewport
// (laptop, scaled full-HD, a large screen, a phone and a tablet), the picture's backing store at the
// device pixels it is seen at and shown one to one, painted again when the ratio changes (no redraw
// of the core); pointer and finger hit the picture pixel under them at scales 0.5 to 3; a tap changes
// nothing, a drag does, two fingers never drag, a held finger opens the menu; the page may be pinched.
//   node passen_test.mjs <site dir>
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { voraussetzungen, site_bereitstellen, browser_starten, seite_oeffnen, zeichnungen, wert } from './hilfe.mjs';

const [ordner] = process.argv.slice(2);
voraussetzungen(ordner);
const WARNUNG_GROESSE = 'Für einen optimalen Betrieb des Programms  SPEKTRON\nmuss die Anzeige minimal   1024 pixel * 768 pixel \n\ndarstellen.';
const server = site_bereitstellen(ordner);

// Where the window and the picture lie, and what the document scrolls.
const lage_lesen = (seite) => seite.evaluate(() => {
  const c = document.getElementById('bild'), b = c.getBoundingClientRect(), f = document.getElementById('fenster').getBoundingClientRect();
  const h = document.documentElement;
  return {
    r: devicePixelRatio, breite: h.clientWidth, hoehe: h.clientHeight, rollt: [h.scrollWidth > h.clientWidth, h.scrollHeight > h.clientHeight],
    fenster: { l: f.left, o: f.top, r: f.right, u: f.bottom, breite: f.width, hoehe: f.height },
    bild: { l: b.left, o: b.top, breite: b.width, hoehe: b.height, w: c.width, h: c.height },
    drehen: document.getElementById('drehen').hidden ? null : document.getElementById('drehen').textContent,
  };
});

// The window fits, is as large as fits (its width or its height fills the room to a device pixel and
// the margins), keeps its proportions; the canvas's backing store is its box in device pixels.
function pruefe_passend(l) {
  assert.deepEqual(l.rollt, [false, false], 'nothing to scroll');
  assert.ok(l.fenster.l >= 0 && l.fenster.r <= l.breite && l.fenster.o >= 0 && l.fenster.u <= l.hoehe, JSON.stringify(l.fenster));
  const frei_breite = l.breite - 16 - l.fenster.breite, frei_hoehe = l.hoehe - 48 - l.fenster.hoehe;
  assert.ok(Math.min(frei_breite, frei_hoehe) < 1.5 && Math.min(frei_breite, frei_hoehe) > -0.5, `room left ${frei_breite} x ${frei_hoehe}`);
  assert.ok(Math.abs(l.fenster.breite / l.fenster.hoehe - 1024 / 740) < 0.002, 'proportions');
  assert.equal(l.bild.w, Math.round(l.bild.breite * l.r), 'backing store width');
  assert.ok(Math.abs(l.bild.h - l.bild.hoehe * l.r) < 1, `backing store height ${l.bild.h} for ${l.bild.hoehe * l.r}`);
}

// The picture on the screen is its backing store one to one: a part of the time diagram (no control
// over it) in a screenshot of device pixels equals the canvas's pixels there.
async function pruefe_eins_zu_eins(seite, l) {
  const png = await seite.screenshot({ encoding: 'base64' });
  const abweichend = await seite.evaluate(async (png) => {
    const c = document.getElementById('bild'), b = c.getBoundingClientRect(), r = devicePixelRatio;
    const k = c.width / 1024;
    const [x0, y0, w, h] = [Math.round(440 * k), Math.round(40 * k), Math.round(480 * k), Math.round(140 * k)];
    const bild = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
    const f = new OffscreenCanvas(w, h).getContext('2d');
    f.drawImage(bild, Math.round(b.left * r) + x0, Math.round(b.top * r) + y0, w, h, 0, 0, w, h);
    const a = f.getImageData(0, 0, w, h).data, s = c.getContext('2d').getImageData(x0, y0, w, h).data;
    let n = 0;
    for (let i = 0; i < a.length; i += 4) if (Math.abs(a[i] - s[i]) + Math.abs(a[i + 1] - s[i + 1]) + Math.abs(a[i + 2] - s[i + 2]) > 6) ++n;
    return n;
  }, png);
  assert.equal(abweichend, 0, `screen pixels unlike the canvas's at ${l.bild.l}, ${l.bild.o}`);
}

// The screen point over the middle of picture pixel (x, y).
const punkt_von = (l, x, y) => ({ x: l.bild.l + (x + 0.5) * l.bild.breite / 1024, y: l.bild.o + (y + 0.5) * l.bild.hoehe / 716 });

describe('the window fitted to the viewport', () => {
  let browser;
  before(async () => { browser = await browser_starten(); });
  after(() => browser.close());

  const faelle = [
    ['a laptop: 1280 x 600', { width: 1280, height: 600, deviceScaleFactor: 1 }],
    ['full HD at 150 %: 1920 x 1080 at ratio 1.5', { width: 1920, height: 1080, deviceScaleFactor: 1.5 }],
    ['a large screen: 2560 x 1440', { width: 2560, height: 1440, deviceScaleFactor: 1 }],
  ];
  for (const [name, ansicht] of faelle) {
    test(`${name}: fits, no box, the picture one to one`, async () => {
      const seite = await seite_oeffnen(browser, server.url, 'de-CH', (s) => s.setViewport(ansicht));
      try {
        const l = await lage_lesen(seite);
        pruefe_passend(l);
        assert.equal(l.drehen, null);
        await pruefe_eins_zu_eins(seite, l);
      } finally {
        await seite.close();
      }
    });
  }

  test('a new ratio or a new size paints the picture again at its resolution, without a redraw', async () => {
    const seite = await seite_oeffnen(browser, server.url, 'de-CH', (s) => s.setViewport({ width: 1280, height: 600, deviceScaleFactor: 1 }));
    try {
      const vorher = await lage_lesen(seite);
      // Painted anew once the backing store is the canvas's box in device pixels again.
      const warten = (breiter_als) => seite.waitForFunction((breiter_als) => {
        const c = document.getElementById('bild');
        return c.width > breiter_als && c.width === Math.round(c.getBoundingClientRect().width * devicePixelRatio);
      }, { timeout: 5000 }, breiter_als);
      await seite.setViewport({ width: 1280, height: 600, deviceScaleFactor: 2 });  // zoom or another screen: no resize event
      await warten(1.9 * vorher.bild.w);
      pruefe_passend(await lage_lesen(seite));
      await seite.setViewport({ width: 1600, height: 1000, deviceScaleFactor: 2 });
      await warten(2.5 * vorher.bild.w);
      const l = await lage_lesen(seite);
      pruefe_passend(l);
      await pruefe_eins_zu_eins(seite, l);
      assert.equal(await zeichnungen(seite), 1);
    } finally {
      await seite.close();
    }
  });

  // At every scale the pointer finds the picture pixel under it: across the borders of pulse 1's
  // grips (its body, its right edge, beside it) the pointer's shape is the one of that pixel's grip,
  // and a drag of 50 picture pixels moves the pulse by 0.3 as at scale 1.
  const massstaebe = [
    [0.5, { width: 528, height: 426 }, [WARNUNG_GROESSE]],
    [1, { width: 1040, height: 1024 }, []],
    [1.880859375, { width: 2560, height: 1440 }, []],
    [3, { width: 3088, height: 2276 }, []],
  ];
  for (const [s, ansicht, startboxen] of massstaebe) {
    test(`scale ${s}: the pointer's grip and a drag hit the picture pixel under it`, async () => {
      const seite = await seite_oeffnen(browser, server.url, 'de-CH', (x) => x.setViewport({ ...ansicht, deviceScaleFactor: 1 }), { startboxen });
      try {
        const l = await lage_lesen(seite);
        assert.equal(l.bild.breite / 1024, s);
        const griffe = await seite.evaluate(() => {
          const aus = [];
          for (let x = 390; x <= 590; ++x) aus.push(window.spektron.griff(x, 100));
          return aus;
        });
        const FORM = { koerper: 'ew-resize', kante: 'col-resize', spitze: 'ns-resize', '': 'auto' };
        let grenzen = 0;
        for (let i = 1; i < griffe.length; ++i) {
          if (griffe[i] === griffe[i - 1]) continue;
          ++grenzen;
          for (const x of [390 + i - 1, 390 + i]) {
            const p = punkt_von(l, x, 100);
            await seite.mouse.move(p.x, p.y);
            await seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
            assert.equal(await seite.$eval('#bild', (c) => getComputedStyle(c).cursor), FORM[griffe[x - 390]], `x ${x}`);
          }
        }
        assert.ok(grenzen >= 4, `grip borders found: ${grenzen}`);
        const a = punkt_von(l, 440, 100), b = punkt_von(l, 490, 100);
        await seite.mouse.move(a.x, a.y);
        await seite.mouse.down();
        await seite.mouse.move(b.x, b.y, { steps: 4 });
        await seite.mouse.up();
        assert.equal(await wert(seite, 'E_Shift1'), '+3.000E-001');
      } finally {
        await seite.close();
      }
    });
  }

  test('Vollbild and F11 show the window as large as the screen, and back', async () => {
    const seite = await seite_oeffnen(browser, server.url, 'de-CH', (s) => s.setViewport({ width: 1280, height: 600, deviceScaleFactor: 1 }));
    try {
      assert.equal(await seite.$eval('#vollbild', (k) => [k.hidden, k.textContent].join()), 'false,Vollbild');
      const vorher = await lage_lesen(seite);
      await seite.click('#vollbild');
      await seite.waitForFunction(() => document.fullscreenElement && document.documentElement.classList.contains('vollbild'), { timeout: 5000 });
      assert.equal(await seite.$eval('#vollbild', (k) => k.textContent), 'Vollbild beenden');
      // The window alone on the screen (here the emulated 1280 x 600), filling its width or its height.
      await seite.waitForFunction(() => {
        const f = document.getElementById('fenster').getBoundingClientRect();
        return f.width > innerWidth - 1.5 || f.height > innerHeight - 1.5;
      }, { timeout: 5000 });
      const l = await lage_lesen(seite);
      assert.ok(l.fenster.hoehe > vorher.fenster.hoehe + 40, `${l.fenster.hoehe} high, before ${vorher.fenster.hoehe}`);
      assert.equal(l.bild.w, Math.round(l.bild.breite * l.r));
      await seite.keyboard.press('F11');
      await seite.waitForFunction(() => !document.fullscreenElement && !document.documentElement.classList.contains('vollbild'), { timeout: 5000 });
      await seite.keyboard.press('F11');
      await seite.waitForFunction(() => document.fullscreenElement, { timeout: 5000 });
      assert.equal(await zeichnungen(seite), 1);
    } finally {
      await seite.close();
    }
  });
});

// One finger through the protocol's touch events (touchStart, touchMove, touchEnd).
async function finger(seite, punkte, { halten_ms = 0, zwei = false } = {}) {
  const cdp = await seite.createCDPSession();
  const zeigen = (p) => (zwei ? [{ x: p.x, y: p.y, id: 1 }, { x: p.x + 40, y: p.y + 30, id: 2 }] : [{ x: p.x, y: p.y, id: 1 }]);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: zeigen(punkte[0]) });
  if (halten_ms) await new Promise((r) => setTimeout(r, halten_ms));
  for (const p of punkte.slice(1)) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: zeigen(p) });
    await seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await cdp.detach();
}

describe('a phone and a tablet with touch', () => {
  let browser;
  before(async () => { browser = await browser_starten(); });
  after(() => browser.close());

  const geraete = [
    ['a phone upright, 390 x 844 at ratio 3', { width: 390, height: 844, deviceScaleFactor: 3 }, [WARNUNG_GROESSE], true],
    ['a phone turned, 844 x 390 at ratio 3', { width: 844, height: 390, deviceScaleFactor: 3 }, [WARNUNG_GROESSE], false],
    ['a tablet upright, 820 x 1180 at ratio 2', { width: 820, height: 1180, deviceScaleFactor: 2 }, [], false],
  ];
  for (const [name, ansicht, startboxen, drehen] of geraete) {
    test(`${name}: fitted; a tap changes nothing, a drag does, two fingers never drag, a held finger opens the menu`, async () => {
      const seite = await seite_oeffnen(browser, server.url, 'de-CH',
        (s) => s.setViewport({ ...ansicht, isMobile: true, hasTouch: true }), { startboxen });
      try {
        const l = await lage_lesen(seite);
        pruefe_passend(l);
        if (drehen) {
          assert.match(l.drehen, /Bitte das Gerät quer halten/);
          // Turned: the note goes, the window is fitted again.
          await seite.setViewport({ ...ansicht, width: ansicht.height, height: ansicht.width, isMobile: true, hasTouch: true });
          await seite.waitForFunction(() => document.getElementById('drehen').hidden, { timeout: 5000 });
          await seite.setViewport({ ...ansicht, isMobile: true, hasTouch: true });
          await seite.waitForFunction(() => !document.getElementById('drehen').hidden, { timeout: 5000 });
          assert.deepEqual(await lage_lesen(seite), l);
        } else {
          assert.equal(l.drehen, null);
        }
        // The page may be pinched: the viewport lets the user zoom, the picture lets two fingers do it.
        assert.equal(await seite.$eval('meta[name=viewport]', (m) => m.content), 'width=device-width, initial-scale=1');
        assert.equal(await seite.$eval('#bild', (c) => getComputedStyle(c).touchAction), 'pinch-zoom');
        // A keyboard with every character of a number: the text one.
        assert.equal(await seite.$eval('#E_Shift1', (e) => e.inputMode), 'text');

        const bildpunkte = () => seite.evaluate(() => document.getElementById('bild').toDataURL());
        const vorher = await bildpunkte(), n = await zeichnungen(seite);
        const a = punkt_von(l, 440, 100);
        await finger(seite, [a, { x: a.x + 3, y: a.y + 2 }, { x: a.x + 1, y: a.y - 2 }]);  // a tap that wavers 3 px
        assert.equal(await wert(seite, 'E_Shift1'), ' 0.000E+000');
        assert.equal(await zeichnungen(seite), n, 'a tap redraws nothing');
        assert.equal(await bildpunkte(), vorher);
        assert.equal(await seite.$eval('#zeiger', (z) => z.hidden), false, 'the readout where the finger left');

        const b = punkt_von(l, 490, 100);
        await finger(seite, [a, punkt_von(l, 460, 100), b], { zwei: true });
        assert.equal(await wert(seite, 'E_Shift1'), ' 0.000E+000', 'two fingers');

        await finger(seite, [a, punkt_von(l, 445, 100), punkt_von(l, 470, 100), b]);
        assert.equal(await wert(seite, 'E_Shift1'), '+3.000E-001', 'one finger drags 50 picture pixels');

        const c = punkt_von(l, 700, 400);
        await finger(seite, [c], { halten_ms: 800 });
        assert.equal(await seite.$eval('#menue', (m) => m.hidden), false, 'the menu after a long press');
        assert.equal(await wert(seite, 'E_Shift1'), '+3.000E-001');
        assert.deepEqual(seite.fehler, []);
      } finally {
        await seite.close();
      }
    });
  }
});
