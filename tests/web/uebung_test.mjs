// A practice series in the page, by keyboard alone: the link "#uebung=2:4711" opens the same tasks as
// the command line's worksheet of that series (the core's texts, blatt_texte); each task worked
// through (a hint, a right answer typed or chosen, the solution shown), the verdicts and hints in the
// polite live region, the progress counting; "Link kopieren" gives the series' link; the picture's menu
// starts a series of a chosen level, F6 goes between the window and the panel, leaving brings back the
// picture; a wrong link only says why. Every control of the panel has a name.
//   node uebung_test.mjs <site dir> <blatt_texte binary>
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { voraussetzungen, site_bereitstellen, browser_starten, seite_oeffnen, fokus, knoten } from './hilfe.mjs';

const [ordner, blatt_texte] = process.argv.slice(2);
voraussetzungen(ordner, { dateien: [['the worksheet texts (blatt_texte)', blatt_texte]] });
const server = site_bereitstellen(ordner);

const blatt = JSON.parse(execFileSync(blatt_texte, ['2', '4711', '5', 'de'], { encoding: 'utf8' }));
const normal = (t) => t.split(/\s+/).filter(Boolean).join(' ');

// The answer key's value of a task "Ablesen": the last number of its first sentence.
function gesuchter_wert(werte) {
  const satz = normal(werte).split(/\.(?:\s|$)/)[0];
  const zahlen = satz.match(/-?\d+(?:\.\d+)?(?:E[+-]\d+)?/g);
  assert.ok(zahlen, `no value in ${werte}`);
  return zahlen.at(-1);
}

const panel = (seite) => seite.evaluate(() => {
  const t = (id) => document.getElementById(id);
  const zu_sehen = (e) => !!e && !e.closest('[hidden]');
  return {
    offen: zu_sehen(t('uebung')), titel: t('uebung_titel').textContent, fortschritt: t('uebung_fortschritt').textContent,
    art: t('uebung_art').textContent, aufgabe: t('uebung_aufgabe').textContent, urteil: t('uebung_urteil').textContent,
    tipps: [...t('uebung_tipps').children].map((l) => l.textContent), loesung: t('uebung_loesungstext').textContent,
    ansage: t('uebung_ansage').textContent,
    eingabe: zu_sehen(t('uebung_eingabe')),
    wahlen: [...document.querySelectorAll('#uebung_wahlen label')].filter(zu_sehen).map((l) => l.textContent),
    knoepfe: [...document.querySelectorAll('#uebung button')].filter(zu_sehen).map((k) => k.textContent),
  };
});

// Tab until the element is focused, as a keyboard user does.
async function tab_zu(seite, auswahl) {
  for (let i = 0; i < 20; ++i) {
    if (await seite.evaluate((a) => document.activeElement?.matches(a), auswahl)) return;
    await seite.keyboard.press('Tab');
  }
  assert.fail(`Tab never reached ${auswahl} (focus on ${await fokus(seite)})`);
}

// The live region says `was` (it is emptied first and filled a moment later).
async function gesagt(seite, enthaelt = '') {
  await seite.waitForFunction((e) => {
    const a = document.getElementById('uebung_ansage').textContent;
    return a !== '' && a.includes(e);
  }, { timeout: 5000 }, enthaelt);
  return seite.$eval('#uebung_ansage', (a) => a.textContent);
}

async function druecken(seite, auswahl, taste = 'Enter') {
  await tab_zu(seite, auswahl);
  await seite.$eval('#uebung_ansage', (a) => { a.textContent = ''; });
  await seite.keyboard.press(taste);
}

describe('a series from a link, by keyboard', () => {
  let browser, seite;
  before(async () => {
    browser = await browser_starten({ bildschirm: [1280, 1400] });
    const ctx = browser.defaultBrowserContext();
    await ctx.overridePermissions(server.url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    seite = await seite_oeffnen(browser, `${server.url}#uebung=2:4711`);
    await seite.waitForFunction(() => !document.getElementById('uebung').hidden);
  });
  after(() => browser.close());

  test('the link opens the worksheet\'s tasks; each is worked through by keyboard', async () => {
    let richtig = 0;
    for (const [i, a] of blatt.aufgaben.entries()) {
      const p = await panel(seite);
      assert.equal(p.titel, 'Übung – Stufe 2');
      assert.equal(p.fortschritt, `Aufgabe ${i + 1} von 5 · ${richtig} richtig`);
      assert.equal(normal(p.aufgabe), normal(a.text), `task ${i + 1} is the worksheet's`);
      assert.deepEqual(p.wahlen.map((w, k) => `${'abcd'[k]}) ${w}`), a.wahlen, 'the statements are the sheet\'s');
      assert.ok(a.ueberschrift.endsWith(p.art), `${a.ueberschrift} / ${p.art}`);

      await druecken(seite, '#uebung_tipp');
      const tipp = await gesagt(seite);
      assert.deepEqual((await panel(seite)).tipps, [tipp], 'the hint is said and shown');

      let urteil;
      if (p.art === 'Ablesen') {
        await tab_zu(seite, '#uebung_eingabe');
        await seite.keyboard.type(gesuchter_wert(a.loesung_werte));
        await seite.$eval('#uebung_ansage', (e) => { e.textContent = ''; });
        await seite.keyboard.press('Enter');
        urteil = await gesagt(seite, 'Richtig');
        richtig += 1;
      } else if (p.art === 'Vorhersagen') {
        const aussage = normal(a.loesung_werte).replace(/^[a-d]\) /, '');
        await tab_zu(seite, '#uebung_wahlen input');
        for (let k = 0; k < 4 && !aussage.startsWith(normal(await seite.evaluate(() => document.activeElement.parentElement.textContent))); ++k) {
          await seite.keyboard.press('ArrowDown');
        }
        await seite.keyboard.press('Space');
        await druecken(seite, '#uebung_pruefen');
        urteil = await gesagt(seite, 'Richtig');
        richtig += 1;
      } else {
        const vorher = await seite.evaluate(() => window.spektron.ops_json());
        await druecken(seite, '#uebung_loesung');
        urteil = await gesagt(seite);
        assert.notEqual(await seite.evaluate(() => window.spektron.ops_json()), vorher, 'the solution is drawn');
      }
      const nach = await panel(seite);
      assert.ok([nach.urteil, nach.loesung].some((t) => normal(urteil).includes(normal(t)) && t),
        `the announcement ${urteil} is in the panel`);
      await druecken(seite, '#uebung_weiter');
      await gesagt(seite, i < 4 ? `Aufgabe ${i + 2} von 5` : '');
    }
    const ende = await panel(seite);
    assert.ok(ende.aufgabe.includes(`${richtig} von 5`), ende.aufgabe);
    assert.deepEqual(ende.knoepfe, ['Übung beenden']);
  });

  test('every control of the panel has a name, and the live region is polite', async () => {
    // Once more at a task with an entry and at one with statements (the summary has neither).
    const rollen = new Set();
    for (const link of ['#uebung=2:4711', '#uebung=3:5']) {
      const s2 = await seite_oeffnen(browser, `${server.url}${link}`);
      await s2.waitForFunction(() => !document.getElementById('uebung').hidden);
      for (let i = 0; i < 5; ++i) {
        const baum = await s2.accessibility.snapshot({ interestingOnly: false, root: await s2.$('#uebung') });
        for (const k of knoten(baum)) {
          if (!['button', 'textbox', 'radio'].includes(k.role)) continue;
          rollen.add(k.role);
          assert.ok(k.name?.trim(), `a ${k.role} without a name`);
        }
        await s2.click('#uebung_loesung');
        await s2.click('#uebung_weiter');
      }
      await s2.close();
    }
    assert.deepEqual([...rollen].sort(), ['button', 'radio', 'textbox']);
    assert.equal(await seite.$eval('#uebung_ansage', (a) => a.getAttribute('aria-live')), 'polite');
  });

  test('leaving brings back the picture of before (the defaults)', async () => {
    const neu = await seite_oeffnen(browser, server.url);
    const vorher = await neu.evaluate(() => window.spektron.ops_json());
    await neu.close();
    await druecken(seite, '#uebung_beenden');
    await seite.waitForFunction(() => document.getElementById('uebung').hidden);
    assert.equal(await seite.evaluate(() => window.spektron.ops_json()), vorher);
  });
});

describe('a series from the menu; its link', () => {
  let browser, seite;
  before(async () => {
    browser = await browser_starten({ bildschirm: [1280, 1400] });
    const ctx = browser.defaultBrowserContext();
    await ctx.overridePermissions(server.url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    seite = await seite_oeffnen(browser, server.url);
  });
  after(() => browser.close());

  test('the menu, the level by arrow keys, F6 between the window and the panel, "Link kopieren"', async () => {
    const vorher = await seite.evaluate(() => window.spektron.ops_json());
    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    await seite.click('#menue_uebung_beginnen');
    assert.equal(await fokus(seite), 'uebung_stufe1');
    await seite.keyboard.press('ArrowDown');
    await seite.keyboard.press('ArrowDown');
    await druecken(seite, '#uebung_beginnen');
    const ansage = await gesagt(seite, 'Aufgabe 1 von 5 · 0 richtig');
    assert.equal((await panel(seite)).titel, 'Übung – Stufe 3');
    assert.equal(await fokus(seite), 'uebung_aufgabe');
    assert.notEqual(await seite.evaluate(() => window.spektron.ops_json()), vorher);

    // F6: into the window where it was, and back.
    await seite.keyboard.press('F6');
    assert.ok(await seite.evaluate(() => document.getElementById('Form1').contains(document.activeElement)));
    await seite.keyboard.press('F6');
    assert.equal(await fokus(seite), 'uebung_aufgabe');

    await druecken(seite, '#uebung_link');
    await seite.waitForFunction(async () => (await navigator.clipboard.readText()).includes('#uebung='), { timeout: 5000 });
    const link = await seite.evaluate(() => navigator.clipboard.readText());
    assert.match(link, new RegExp(`^${server.url.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&')}#uebung=3:\\d{1,6}$`));
    // The menu's "Link kopieren" gives the same while the series runs, and offers "Übung beenden".
    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    const eintraege = await seite.$$eval('#menue button', (k) => k.filter((x) => !x.hidden).map((x) => x.id));
    assert.ok(eintraege.includes('menue_uebung_beenden') && !eintraege.includes('menue_uebung_beginnen'), eintraege.join());
    await seite.click('#menue_link_kopieren');
    await seite.waitForFunction(async (alt) => (await navigator.clipboard.readText()) === alt, { timeout: 5000 }, link);

    // The link opens the same series elsewhere.
    const [, stufe, startwert] = link.match(/#uebung=(\d):(\d+)$/);
    const dort = await seite_oeffnen(browser, link);
    await dort.waitForFunction(() => !document.getElementById('uebung').hidden);
    const p = await panel(dort), hier = await panel(seite);
    assert.equal(p.aufgabe, hier.aufgabe);
    const texte = JSON.parse(execFileSync(blatt_texte, [stufe, startwert, '5', 'de'], { encoding: 'utf8' }));
    assert.equal(normal(p.aufgabe), normal(texte.aufgaben[0].text));
    assert.ok(ansage.includes(texte.aufgaben[0].text.split('\n')[0]), ansage);
    await dort.close();

    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    await seite.click('#menue_uebung_beenden');
    await seite.waitForFunction(() => document.getElementById('uebung').hidden);
    assert.equal(await seite.evaluate(() => window.spektron.ops_json()), vorher);
  });

  test('a wrong series link says why and changes nothing', async () => {
    const vorher = await seite.evaluate(() => window.spektron.ops_json());
    await seite.evaluate(() => { location.hash = 'uebung=9:1'; });
    await seite.waitForSelector('#box[open]');
    assert.equal(await seite.$eval('#box_text', (b) => b.textContent), 'Die Stufe ist 1, 2 oder 3, nicht „9“.');
    await seite.keyboard.press('Enter');
    await seite.waitForSelector('#box:not([open])');
    assert.ok(await seite.$eval('#uebung', (u) => u.hidden));
    assert.equal(await seite.evaluate(() => window.spektron.ops_json()), vorher);
  });
});
