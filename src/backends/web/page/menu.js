// The picture's menu: it opens with a right click, a long press, the Menu key or Shift+F10
// on the picture; the arrows choose an entry, Enter runs it, Escape, Tab or a click
// elsewhere closes it (a popover, so the browser closes it as it closes any). Pause and Next
// Frame go to the program as their keys do; Copy Picture and Save Picture take the canvas as
// it stands, which is the program's picture, lossless; Save Movies as GIF records them in a
// worker; the Show part shows or hides each view over the picture, as 1 to 4 and E do, and the
// "Numbers" window, as M does; "Your Map…" the window where the class types its own map, as
// Y does; "Sound" and the corner it follows, as S does, and Save Sound… the WAV of what it
// makes of a run, recorded as the movies are; "Print Worksheet…" the dialog that opens a
// worksheet's print view in a tab. The pictures and the recording take the views shown, since the canvas holds the
// picture with them; while "Your Map" shows, the recording plays the class's map instead of
// the movies.
import { filled, inDirection, translate } from './language.js';
import { MoviesRecorder } from './recording.js';
import { openSheetDialog } from './sheet-dialog.js';
import { room } from './zoom.js';

const kLongPressMs = 500;

// The views, in the program's order: its keys are 1 to 4 and E, and its bits this order's.
const views = () => [
  { label: translate("Views", "Unit Vectors"), key: '1', press: 'View1' },
  { label: translate("Views", "Unit Square"), key: '2', press: 'View2' },
  { label: translate("Views", "Corner Names"), key: '3', press: 'View3' },
  { label: translate("Views", "Corner Paths"), key: '4', press: 'View4' },
  { label: translate("Views", "Eigen Lines"), key: 'E', press: 'ViewE' },
];

// The canvas as a PNG file's bytes.
const pictureAsPng = (canvas) => new Promise((resolve, reject) => {
  canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error(translate("Page", "the picture could not be made a PNG")))), 'image/png');
});

async function copyPicture(canvas) {
  await navigator.clipboard.write([new ClipboardItem({ 'image/png': pictureAsPng(canvas) })]);
}

// Why a copy failed where the browser's own message does not say it: in another page's
// frame, most often, the frame was not allowed the clipboard. Null otherwise.
export function frameRefusal(error) {
  if (window.top === window || error?.name !== 'NotAllowedError') return null;
  //: The page stands in another page's frame, which does not let it copy
  return translate("Page", "The page's frame does not let it copy: the frame needs allow=\"clipboard-write\".");
}

// Hands the file to the browser's downloads.
function download(blob, name) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

async function savePicture(canvas) {
  download(await pictureAsPng(canvas), 'geomovies.png');
}

export class PictureMenu {
  // pressKey(key) passes one of the drawing window's keys to the program; report(message)
  // shows what went wrong; sliderPosition() is where the speed slider stands; numbersShown()
  // whether the "Numbers" window shows; yourMap() the class's map and path while the "Your
  // Map" window shows, else null.
  constructor(canvas, { pressKey, report, sliderPosition, numbersShown, yourMap }) {
    this.canvas = canvas;
    this.numbersShown = numbersShown;
    this.yourMap = yourMap;
    this.recorder = new MoviesRecorder();
    this.playing = false;
    this.paused = false;
    this.shownViews = 0;
    this.menu = inDirection(document.createElement('div'));
    this.menu.className = 'menu';
    this.menu.setAttribute('role', 'menu');
    //: The picture's menu, as a screen reader names it
    this.menu.setAttribute('aria-label', translate("Menu", "Picture"));
    this.menu.popover = 'auto';
    const entry = (label, keys, run, role = 'menuitem', into = this.menu) => {
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', role);
      item.innerHTML = `<span class="label"></span><span class="keys"></span>`;
      item.querySelector('.label').textContent = label;
      item.querySelector('.keys').textContent = keys;
      item.addEventListener('click', () => {
        if (item.getAttribute('aria-disabled') === 'true') return;
        this.close();
        run();
      });
      into.append(item);
      return item;
    };
    const guarded = (action) => () => action(canvas).catch((error) => report(frameRefusal(error) ?? `${error.message ?? error}`));
    // The keys' names first, each under its own note: a note stands on the text that follows it.
    //: A key's name, as the menu shows it beside its entry
    const spaceKey = translate("Keys", "Space");
    //: A key's name, as the menu shows it beside its entry: the right arrow
    const rightKey = translate("Keys", "Right");
    //: The keys' names, as the menu shows them beside its entry
    const copyKeys = translate("Keys", "Ctrl+C");
    //: The keys' names, as the menu shows them beside its entry
    const saveKeys = translate("Keys", "Ctrl+S");
    this.pauseEntry = entry(translate("Menu", "Pause"), spaceKey, () => pressKey('Space'));
    this.nextEntry = entry(translate("Menu", "Next Frame"), rightKey, () => pressKey('Right'));
    entry(translate("Menu", "Copy Picture"), copyKeys, guarded(copyPicture));
    entry(translate("Menu", "Copy Link to This Moment"), "", () => pressKey('CopyLink'));
    entry(translate("Menu", "Save Picture…"), saveKeys, guarded(savePicture));
    const saveMovies = async () => {
      const gif = await this.recorder.record(sliderPosition(), this.shownViews, yourMap());
      if (gif) download(gif, 'geomovies.gif');
    };
    this.moviesEntry = entry(translate("Menu", "Save Movies as GIF…"), "", guarded(saveMovies));
    const saveSound = async () => {
      const wav = await this.recorder.recordSound(sliderPosition(), yourMap(), this.soundCorner);
      if (wav) download(wav, 'geomovies.wav');
    };
    //: The picture's menu: what "Sound" makes of a run, saved as a WAV file
    this.soundSaveEntry = entry(translate("Menu", "Save Sound…"), "", guarded(saveSound));
    this.sheetEntry = entry(translate("Worksheet", "Print Worksheet…"), "",
      () => openSheetDialog({ shownViews: this.shownViews, yourMap: yourMap() }));
    // The Show part: a group under its heading, which a reader takes from the group's name.
    const show = document.createElement('div');
    show.setAttribute('role', 'group');
    show.setAttribute('aria-label', translate("Menu", "Show"));
    const heading = document.createElement('div');
    heading.className = 'section';
    heading.setAttribute('aria-hidden', 'true');
    heading.textContent = translate("Menu", "Show");
    show.append(heading);
    this.menu.append(show);
    const check = 'menuitemcheckbox';
    this.viewEntries = views().map(({ label, key, press }) => entry(label, key, () => pressKey(press), check, show));
    this.numbersEntry = entry(translate("Menu", "Show Numbers"), 'M', () => pressKey('M'), check, show);
    //: The drawing window's menu: shows or hides the window where the class types its own map
    this.yourMapEntry = entry(translate("Menu", "Your Map…"), 'Y', () => pressKey('Y'), check);
    //: The drawing window's menu: hear the followed corner of every frame, on or off
    this.soundEntry = entry(translate("Menu", "Sound"), 'S', () => pressKey('Sound'), check);
    this.cornerEntries = ['A', 'B', 'C'].map((corner) => entry(filled(translate("Menu", "Sound Follows Corner %1"), corner), "",
                                                                 () => pressKey(`Follow${corner}`), 'menuitemradio'));
    this.setSound(false, 0);
    // In an application of its own, as the picture's window is: a reader that went from one
    // to a plain part of the page would take it for another document and say nothing of the
    // entries as they take the focus.
    const holder = document.createElement('div');
    holder.setAttribute('role', 'application');
    holder.setAttribute('aria-label', translate("Menu", "Picture menu"));
    holder.append(this.menu);
    document.body.append(holder);
    this.listen(guarded);
  }

  setMovieState(playing, paused) {
    this.playing = playing;
    this.paused = paused;
  }

  setSound(on, corner) {
    // Save Sound… records the corner that "Sound" follows.
    this.soundCorner = corner;
    this.soundEntry.setAttribute('aria-checked', String(on));
    this.cornerEntries.forEach((item, i) => item.setAttribute('aria-checked', String(i === corner)));
  }

  setShownViews(bits) {
    this.shownViews = bits;
    this.viewEntries.forEach((item, i) => item.setAttribute('aria-checked', String(Boolean(bits & (1 << i)))));
  }

  listen(guarded) {
    const canvas = this.canvas;
    canvas.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      this.open(event.clientX, event.clientY);
    });
    canvas.addEventListener('keydown', (event) => {
      const menuKey = event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey);
      if (menuKey) {
        event.preventDefault();
        const box = canvas.getBoundingClientRect();
        this.open(box.left + box.width / 2, box.top + box.height / 2);
      } else if ((event.ctrlKey || event.metaKey) && (event.key === 'c' || event.key === 's')) {
        event.preventDefault();
        guarded(event.key === 'c' ? copyPicture : savePicture)();
      }
    });
    // A long press of a finger or a pen.
    let pressing = 0;
    canvas.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'mouse') return;
      clearTimeout(pressing);
      pressing = setTimeout(() => this.open(event.clientX, event.clientY), kLongPressMs);
    });
    for (const end of ['pointerup', 'pointercancel', 'pointerleave']) {
      canvas.addEventListener(end, () => clearTimeout(pressing));
    }
    this.menu.addEventListener('keydown', (event) => this.choose(event));
    // Shift+F10 has opened the menu by then; the browser would open its own on the entry.
    this.menu.addEventListener('contextmenu', (event) => event.preventDefault());
    // However it closed, the keys go back to the picture, unless the user went elsewhere.
    this.menu.addEventListener('toggle', (event) => {
      const focus = document.activeElement;
      if (event.newState === 'closed' && (!focus || focus === document.body || this.menu.contains(focus))) canvas.focus();
    });
  }

  open(x, y) {
    this.pauseEntry.querySelector('.label').textContent = this.paused ? translate("Menu", "Resume") : translate("Menu", "Pause");
    // Entries that cannot be chosen now are reached all the same and said to be unavailable,
    // as on the desktop.
    const offer = (item, can) => item.setAttribute('aria-disabled', String(!can));
    offer(this.pauseEntry, this.playing);
    offer(this.nextEntry, this.playing && this.paused);
    // One recording at a time, as on the desktop.
    offer(this.moviesEntry, !this.recorder.busy);
    offer(this.soundSaveEntry, !this.recorder.busy);
    this.numbersEntry.setAttribute('aria-checked', String(this.numbersShown()));
    this.yourMapEntry.setAttribute('aria-checked', String(this.yourMap() !== null));
    if (!this.menu.matches(':popover-open')) this.menu.showPopover();
    const { width, height } = this.menu.getBoundingClientRect();
    this.menu.style.left = `${Math.max(0, Math.min(x, room().width - width))}px`;
    this.menu.style.top = `${Math.max(0, Math.min(y, room().height - height))}px`;
    // Once the browser has shown the menu to assistive technology, which speaks the entry
    // that takes the focus with the menu's name.
    requestAnimationFrame(() => {
      if (this.menu.matches(':popover-open') && !this.menu.contains(document.activeElement)) this.items()[0]?.focus();
    });
  }

  close() {
    if (this.menu.matches(':popover-open')) this.menu.hidePopover();
  }

  items() { return [...this.menu.querySelectorAll('button')]; }

  choose(event) {
    const items = this.items();
    const at = items.indexOf(document.activeElement);
    const move = { ArrowDown: 1, ArrowUp: -1 }[event.key];
    if (move) {
      event.preventDefault();
      items[(at + move + items.length) % items.length]?.focus();
    } else if (event.key === 'Tab') {
      event.preventDefault();
      this.close();
    }
  }
}
