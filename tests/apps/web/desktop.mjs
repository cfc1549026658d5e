// The desktop program's side of the page's tests, for any engine: its pictures, GIF and
// numbers, which the page must reproduce, and the comparisons of a page's canvas with them
// (page.evaluate(fn, arg) is all they need of a page).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const need = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run these tests through ctest or scripts/test`);
  return value;
};

// A run of "Movies" waits this often.
export const kRunWaits = 183;

// The desktop program writes each of these in seconds: one that takes minutes has hung, and
// fails with the command's name rather than stopping the test process, bounds and all.
const kProgramMs = 120000;
const program = (args, options) => execFileSync(need('GEOMOVIES_PROGRAM'), args, { timeout: kProgramMs, ...options });

const scratch = mkdtempSync(join(tmpdir(), 'geomovies-web-'));

// The desktop program's --triangle picture, as a PNG file's bytes; at a moment ("flip:21")
// with the views named, in a language ("de"), if asked.
export function desktopTriangle(at, show, lang) {
  const file = join(scratch, `triangle-${at ?? ''}-${show ?? ''}-${lang ?? ''}.png`);
  program(['--triangle', file, ...(at ? ['--at', at] : []), ...(show ? ['--show', show] : []),
    ...(lang ? ['--lang', lang] : [])]);
  return readFileSync(file);
}

// The desktop program's --movies GIF at that pace, as bytes, with the views named if any.
export function desktopGif(frameTimeMs, show) {
  const file = join(scratch, `movies-${frameTimeMs}-${show ?? ''}.gif`);
  program(['--movies', file, '--frame-time', String(frameTimeMs), ...(show ? ['--show', show] : [])]);
  return readFileSync(file);
}

// The desktop program's --sound WAV at that pace, as bytes, following corner A or the one named.
export function desktopSound(frameTimeMs, corner = 'A') {
  const file = join(scratch, `sound-${frameTimeMs}-${corner}.wav`);
  program(['--sound', file, '--frame-time', String(frameTimeMs), '--sound-corner', corner]);
  return readFileSync(file);
}

// The desktop program's --numbers table: one object a frame, by the table's column names.
export function desktopNumbers() {
  const file = join(scratch, 'numbers.csv');
  program(['--numbers', file]);
  const [header, ...rows] = readFileSync(file, 'utf8').trim().split('\r\n');
  const names = header.split(',');
  return rows.map((row) => Object.fromEntries(row.split(',').map((value, i) => [names[i], value])));
}

// The desktop program's pictures at every wait of a run at "max" (as hashes) and its final
// picture, with a button pressed inside one wait if asked, and the views named if any.
export function desktopRun(pressAt, button, show) {
  const final = join(scratch, `final-${pressAt ?? 0}-${button ?? ''}-${show ?? ''}.png`);
  const args = [final, ...(pressAt ? [String(pressAt), button.toLowerCase()] : []), ...(show ? ['--show', show] : [])];
  const waits = execFileSync(need('GEOMOVIES_REFERENCE'), args, { encoding: 'utf8', timeout: kProgramMs }).trim().split('\n');
  return { waits, final: readFileSync(final) };
}

// How many pixels of a PNG differ, in red, green and blue, from the page's canvas pixel each
// lies in, the PNG being `factor` times larger than the canvas (-1: another size).
export function blocksDifferingFromCanvas(page, png, factor) {
  return page.evaluate(async ([base64, k]) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const off = new OffscreenCanvas(bitmap.width, bitmap.height);
    off.getContext('2d').drawImage(bitmap, 0, 0);
    const big = off.getContext('2d').getImageData(0, 0, bitmap.width, bitmap.height);
    const canvas = document.querySelector('canvas');
    const small = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    if (big.width !== k * canvas.width || big.height !== k * canvas.height) return -1;
    let differing = 0;
    for (let y = 0; y < big.height; ++y) {
      for (let x = 0; x < big.width; ++x) {
        const b = 4 * (y * big.width + x), s = 4 * (Math.floor(y / k) * canvas.width + Math.floor(x / k));
        if (big.data[b] !== small[s] || big.data[b + 1] !== small[s + 1] || big.data[b + 2] !== small[s + 2]) ++differing;
      }
    }
    return differing;
  }, [png.toString('base64'), factor]);
}

// The page's hash of a PNG's picture (FNV-1a over red, green and blue, row by row).
export function pngHash(page, png) {
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const off = new OffscreenCanvas(bitmap.width, bitmap.height);
    off.getContext('2d').drawImage(bitmap, 0, 0);
    const { data } = off.getContext('2d').getImageData(0, 0, bitmap.width, bitmap.height);
    const { pictureHash } = await import('./hash.js');
    return pictureHash(data);
  }, png.toString('base64'));
}

// How many pixels of the page's canvas differ from a PNG's of the same size.
export const pixelsDifferingFrom = (page, png) => blocksDifferingFromCanvas(page, png, 1);

// A frame's lines in the "Numbers" window hold the desktop's numbers of its row: the
// parameter, first on the second line, and each corner in the world and on the picture, in
// the last three lines.
export const assertNumbersOfRow = (shown, row) => {
  assert.equal(shown[1].match(/-?\d\S*/)[0], row.parameter);
  const corners = shown.filter((line) => line !== '').slice(-3);
  for (const [i, corner] of ['a', 'b', 'c'].entries()) {
    assert.deepEqual(corners[i].trim().split(/ +/), [corner.toUpperCase(), row[`${corner}x`], row[`${corner}y`], row[`${corner}px`], row[`${corner}py`]]);
  }
};

