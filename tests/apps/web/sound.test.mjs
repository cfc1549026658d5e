// "Sound" on the page, in every engine: Save Sound… downloads the desktop program's --sound
// WAV byte for byte, for the corner the menu has "Sound" follow; the page makes nothing to
// play before a gesture, even through a whole run; and once S has turned it on, the samples
// it queues to Web Audio through a run are the WAV's, sample for sample.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { desktopSound, kRunWaits } from './desktop.mjs';
import { inEveryEngine, test, untilRunEnded, untilStarted } from './everywhere.mjs';

// The WAV's header, before its samples.
const kWavHeaderBytes = 44;

// The WAV that "Save Sound…" downloads.
async function savedSound(page) {
  const { name, bytes } = await page.download(async () => {
    await page.openMenu();
    await page.chooseFromMenu('Save Sound');
  });
  assert.equal(name, 'geomovies.wav');
  return bytes;
}

// What the page queued to Web Audio so far: how many samples, and their bytes' SHA-256.
const queued = (page) => page.evaluate(async () => {
  const chunks = window.geomoviesTest.sound;
  const all = new Int16Array(chunks.reduce((n, c) => n + c.length, 0));
  let at = 0;
  for (const chunk of chunks) {
    all.set(chunk, at);
    at += chunk.length;
  }
  const bytes = new Uint8Array(all.length * 2);
  all.forEach((v, i) => { bytes[2 * i] = v & 0xff; bytes[2 * i + 1] = (v >> 8) & 0xff; });
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return { samples: all.length, sha256: [...digest].map((b) => b.toString(16).padStart(2, '0')).join('') };
});

inEveryEngine('Sound', (fixture) => {
  test('Save Sound… downloads the desktop program\'s --sound WAV, byte for byte, at the slider\'s pace', async () => {
    const page = await fixture.open();
    await untilStarted(page);
    assert.ok((await savedSound(page)).equals(desktopSound(50)), 'at 50 ms');
    await page.focus('input[type=range]');
    await page.press('ArrowDown', 'ArrowDown', 'ArrowDown');
    await page.waitFor(() => document.querySelector('input[type=range]').value === '4');
    assert.ok((await savedSound(page)).equals(desktopSound(200)), 'at 200 ms');
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });

  test('Save Sound… records the corner the menu has Sound follow, as --sound-corner does', async () => {
    const page = await fixture.open();
    await untilStarted(page);
    for (const corner of ['C', 'B', 'A']) {
      await page.openMenu();
      await page.chooseFromMenu(`Sound Follows Corner ${corner}`);
      assert.ok((await savedSound(page)).equals(desktopSound(50, corner)), `corner ${corner}`);
    }
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });

  test('nothing is made to play before a gesture; after S the samples queued through a run are the WAV\'s', async () => {
    const page = await fixture.open();
    await untilStarted(page);
    await page.clickButton('Triangle');
    await page.clickButton('Movies');
    await untilRunEnded(page, kRunWaits);
    assert.deepEqual(await page.evaluate(() => [window.geomoviesTest.audioContexts, window.geomoviesTest.sound.length]),
      [0, 0], 'a run with Sound off makes no audio context and queues nothing');

    await page.focus('canvas');
    await page.press('s');
    await page.waitFor(() => window.geomoviesTest.audioContexts === 1 && [...document.querySelectorAll('.menu [role=menuitemcheckbox]')]
      .find((entry) => entry.querySelector('.label').textContent === 'Sound')?.getAttribute('aria-checked') === 'true');
    await page.clickButton('Triangle');
    await page.clickButton('Movies');
    await untilRunEnded(page, 2 * kRunWaits);
    const wav = desktopSound(50).subarray(kWavHeaderBytes);
    await page.waitFor((n) => window.geomoviesTest.sound.reduce((sum, c) => sum + c.length, 0) >= n, wav.length / 2);
    assert.deepEqual(await queued(page), { samples: wav.length / 2, sha256: createHash('sha256').update(wav).digest('hex') });
    assert.equal(await page.evaluate(() => window.geomoviesTest.audioContexts), 1);
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });
});
