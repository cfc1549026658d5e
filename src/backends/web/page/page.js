// The page side of the forms layer: it makes the windows and controls the program asks
// for, as plain HTML elements, and queues every click, slider move, close box and timer
// tick until the program's own loop takes them.

import { PictureMenu } from './menu.js';

const Kind = { Window: 1, Button: 2, StaticText: 3, Slider: 4, Panel: 5, Canvas: 6, Text: 7 };
const EventKind = { Click: 1, Slider: 2, Close: 3, Tick: 4, Key: 5 };
const Key = { Space: 1, P: 2, Right: 3, N: 4, M: 5 };

// A 32-bit FNV-1a hash of a picture's red, green and blue bytes, row by row: what the tests
// compare with the desktop program's pictures.
export function pictureHash(rgba) {
  let h = 0x811c9dc5;
  for (let i = 0; i < rgba.length; i += 4) {
    for (let c = 0; c < 3; ++c) h = Math.imul(h ^ rgba[i + c], 0x01000193);
  }
  return (h >>> 0).toString(16).padStart(8, '0');
}

class Page {
  constructor(desktop, status) {
    this.desktop = desktop;
    this.status = status;
    this.elements = new Map();
    this.nextHandle = 1;
    this.queue = [];
    this.wake = null;
    this.timers = new Map();
    this.topZ = 1;
    this.testing = new URLSearchParams(location.search).has('test');
    // What the tests read: the picture's hash and the time at every wait, every start of a
    // timer with its interval and the time; and a button the tests want pressed inside a
    // given wait.
    this.test = { waits: [], times: [], timerStarts: [], drawn: 0, described: 0, pressAt: -1, press: '' };
    window.geomoviesTest = this.test;
    document.addEventListener('keydown', (event) => this.passKeyOn(event));
  }

  // A key from the picture's menu, as if pressed in the drawing window.
  pressPictureKey(canvas, key) {
    this.push(EventKind.Key, Number(canvas.closest('section.window').dataset.handle), Key[key]);
  }
  setMovieState(playing, paused) { this.pictureMenu?.setMovieState(playing, paused); }

  // The keys the program gives a meaning go to the window that holds the focus; buttons
  // keep Space and the slider its arrows.
  passKeyOn(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const frame = event.target.closest?.('section.window');
    if (!frame) return;
    const onButton = event.target.matches('button'), onSlider = event.target.matches('input');
    const keys = { ' ': onButton || onSlider ? 0 : Key.Space, p: Key.P, P: Key.P,
                   ArrowRight: onSlider ? 0 : Key.Right, n: Key.N, N: Key.N, m: Key.M, M: Key.M };
    const key = keys[event.key];
    if (!key) return;
    event.preventDefault();
    this.push(EventKind.Key, Number(frame.dataset.handle), key);
  }

  // ---- events -------------------------------------------------------------------------

  push(kind, handle, value = 0) {
    this.queue.push({ kind, handle, value });
    if (this.wake) {
      const wake = this.wake;
      this.wake = null;
      wake();
    }
  }
  takeEvent() {
    const e = this.queue.shift();
    if (e && e.kind === EventKind.Tick) {
      const timer = this.timers.get(e.handle);
      if (timer) timer.pending = false;
    }
    return e;
  }
  whenEventQueued(wake) {
    if (this.queue.length > 0) wake();
    else this.wake = wake;
  }

  // ---- elements -----------------------------------------------------------------------

  handleOf(element) {
    const handle = this.nextHandle++;
    this.elements.set(handle, element);
    return handle;
  }
  container(parent) {
    if (parent === 0) return this.desktop;
    const element = this.elements.get(parent);
    return element.client ?? element;
  }
  make(kind, parent, left, top, width, height, text) {
    let element;
    switch (kind) {
      case Kind.Window: element = this.makeWindow(); break;
      case Kind.Button:
        element = document.createElement('button');
        element.type = 'button';
        element.textContent = text;
        break;
      case Kind.StaticText:
        element = document.createElement('span');
        element.className = 'statictext';
        element.textContent = text;
        break;
      case Kind.Slider: element = this.makeSlider(); break;
      case Kind.Panel:
        element = document.createElement('div');
        element.className = 'panel';
        break;
      case Kind.Text:
        element = document.createElement('pre');
        element.className = 'text';
        break;
      case Kind.Canvas:
        element = document.createElement('canvas');
        element.width = width;
        element.height = height;
        element.setAttribute('role', 'img');
        element.setAttribute('aria-label', 'Drawing');
        // The drawing window takes the focus, for its keys and its menu.
        element.tabIndex = 0;
        this.pictureMenu ??= new PictureMenu(element, {
          pressKey: (key) => this.pressPictureKey(element, key),
          report: (message) => this.showError(message),
          sliderPosition: () => Number(this.desktop.querySelector('input.slider')?.value ?? 1),
          numbersShown: () => Boolean(this.desktop.querySelector('section.window:not([hidden]) pre.text')),
        });
        break;
      default: throw new Error(`unknown element kind ${kind}`);
    }
    const handle = this.handleOf(element);
    element.dataset.handle = handle;
    if (kind === Kind.Button) element.addEventListener('click', () => this.push(EventKind.Click, handle));
    if (kind === Kind.Window) element.closeBox.addEventListener('click', () => this.push(EventKind.Close, handle));
    if (kind === Kind.Slider) this.listenToSlider(element, handle);
    // Text takes the room its lines need, and its window with it.
    if (kind !== Kind.Window && kind !== Kind.Text) this.place(element, left, top, width, height);
    this.container(parent).append(element);
    return handle;
  }
  makeWindow() {
    const element = document.createElement('section');
    element.className = 'window';
    element.hidden = true;
    const bar = document.createElement('div');
    bar.className = 'titlebar';
    const caption = document.createElement('span');
    caption.className = 'caption';
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'close';
    close.textContent = '×';
    close.setAttribute('aria-label', 'Close');
    bar.append(caption, close);
    const client = document.createElement('div');
    client.className = 'client';
    element.append(bar, client);
    element.setAttribute('aria-label', '');
    Object.assign(element, { caption, closeBox: close, client });
    element.addEventListener('pointerdown', () => { element.style.zIndex = ++this.topZ; });
    return element;
  }
  makeSlider() {
    const element = document.createElement('input');
    element.type = 'range';
    element.className = 'slider';
    element.step = 1;
    return element;
  }
  listenToSlider(element, handle) {
    element.addEventListener('input', () => this.push(EventKind.Slider, handle, Number(element.value)));
    // Page Up and Page Down move by the slider's page size, as on the desktop.
    element.addEventListener('keydown', (event) => {
      if (event.key !== 'PageUp' && event.key !== 'PageDown') return;
      event.preventDefault();
      const step = (event.key === 'PageDown' ? 1 : -1) * Number(element.dataset.pageSize || 1);
      const value = Math.min(Number(element.max), Math.max(Number(element.min), Number(element.value) + step));
      if (value === Number(element.value)) return;
      element.value = value;
      this.push(EventKind.Slider, handle, value);
    });
  }
  place(element, left, top, width, height) {
    Object.assign(element.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
  }
  setText(handle, text) {
    const element = this.elements.get(handle);
    if (element.caption) {
      element.caption.textContent = text;
      element.setAttribute('aria-label', text);
    } else {
      element.textContent = text;
    }
  }
  setVisible(handle, visible) {
    const element = this.elements.get(handle);
    element.hidden = !visible;
    if (!visible) return;
    element.style.zIndex = ++this.topZ;
    if (element.matches('section.window') && !element.style.left) this.placeBesideTheOthers(element);
    // The window shown last is the active one, with the focus on its first control, as on
    // the desktop: the control panel, on "Triangle".
    const first = element.client?.querySelector('button, input');
    if (first && (document.activeElement === document.body || !document.activeElement)) first.focus();
    // When both windows first stand drawn on the page: what the start-up figure measures.
    if (this.test.drawnAt === undefined && this.desktop.querySelectorAll('section.window:not([hidden])').length === 2) {
      this.test.drawnAt = null;
      requestAnimationFrame(() => requestAnimationFrame(() => { this.test.drawnAt = performance.now(); }));
    }
  }
  // A window the program gives no place, such as "Numbers", stands right of the others
  // where the viewport has room for it, else below them; it covers neither.
  placeBesideTheOthers(element) {
    const others = [...this.desktop.querySelectorAll('section.window:not([hidden])')]
      .filter((w) => w !== element && w.style.left)
      .map((w) => ({ left: parseFloat(w.style.left), top: parseFloat(w.style.top),
                     right: parseFloat(w.style.left) + w.offsetWidth, bottom: parseFloat(w.style.top) + w.offsetHeight }));
    if (others.length === 0) {
      Object.assign(element.style, { left: '0px', top: '0px' });
      return;
    }
    const scale = Number(this.desktop.style.zoom) || 1;
    const right = Math.max(...others.map((o) => o.right)), top = Math.min(...others.map((o) => o.top));
    const beside = right + element.offsetWidth <= innerWidth / scale;
    element.style.left = `${beside ? right : Math.min(...others.map((o) => o.left))}px`;
    element.style.top = `${beside ? top : Math.max(...others.map((o) => o.bottom))}px`;
  }
  setBounds(handle, left, top, width, height) { this.place(this.elements.get(handle), left, top, width, height); }
  setFont(handle, height) { this.elements.get(handle).style.fontSize = `${height}px`; }
  setSlider(handle, min, max, position, pageSize) {
    const element = this.elements.get(handle);
    Object.assign(element, { min, max });
    element.value = position;
    element.dataset.pageSize = pageSize;
    const marks = document.createElement('datalist');
    marks.id = `marks-${handle}`;
    for (let v = min; v <= max; ++v) marks.append(new Option('', v));
    element.after(marks);
    element.setAttribute('list', marks.id);
  }
  setSliderPosition(handle, position) { this.elements.get(handle).value = position; }
  setAccessibleName(handle, name) { this.elements.get(handle).setAttribute('aria-label', name); }
  setValueText(handle, text) { this.elements.get(handle).setAttribute('aria-valuetext', text); }
  setDescription(handle, text) {
    const element = this.elements.get(handle);
    if (!element.description) {
      element.description = document.createElement('p');
      element.description.id = `description-${handle}`;
      element.description.className = 'hidden';
      element.description.setAttribute('aria-live', 'polite');
      element.after(element.description);
      element.setAttribute('aria-describedby', element.description.id);
    }
    element.description.textContent = text;
    ++this.test.described;
  }
  remove(handle) {
    const element = this.elements.get(handle);
    if (!element) return;
    element.remove();
    this.elements.delete(handle);
  }

  // ---- pictures -----------------------------------------------------------------------

  putImage(handle, rgba, pictureWidth, pictureHeight, left, top, width, height) {
    const canvas = this.elements.get(handle);
    canvas.context ??= canvas.getContext('2d', { alpha: false, willReadFrequently: this.testing });
    const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
    canvas.context.putImageData(new ImageData(pixels, pictureWidth, pictureHeight), 0, 0, left, top, width, height);
    ++this.test.drawn;
  }

  // ---- timers -------------------------------------------------------------------------

  newTimer() {
    const handle = this.handleOf(null);
    this.timers.set(handle, { id: 0, pending: false });
    return handle;
  }
  startTimer(handle, milliseconds) {
    if (this.testing) this.test.timerStarts.push({ milliseconds, at: performance.now() });
    this.stopTimer(handle);
    const timer = this.timers.get(handle);
    timer.id = setInterval(() => {
      if (timer.pending) return;
      timer.pending = true;
      this.push(EventKind.Tick, handle);
    }, milliseconds);
  }
  stopTimer(handle) {
    const timer = this.timers.get(handle);
    if (timer?.id) clearInterval(timer.id);
    if (timer) timer.id = 0;
  }

  // ---- the program's state ------------------------------------------------------------

  showError(message) {
    const box = notice('error', message, 'OK', () => box.remove());
    box.setAttribute('role', 'alert');
    document.body.append(box);
  }
  programEnded() {
    for (const timer of this.timers.values()) clearInterval(timer.id);
    this.timers.clear();
    this.queue = [];
    for (const element of this.desktop.querySelectorAll('.window')) element.remove();
    const ended = notice('ended', 'The program has ended.', 'Start again', () => location.reload());
    ended.id = 'ended';
    this.desktop.append(ended);
    this.test.ended = true;
  }
  testHookWanted() { return this.testing; }
  testHookWaitEnded() {
    const canvas = this.desktop.querySelector('canvas');
    const { data } = canvas.context.getImageData(0, 0, canvas.width, canvas.height);
    this.test.waits.push(pictureHash(data));
    this.test.times.push(performance.now());
    if (this.test.waits.length === this.test.pressAt) {
      [...this.desktop.querySelectorAll('button')].find((b) => b.textContent === this.test.press)?.click();
    }
  }
}

// A line of text with one button that acts on it.
function notice(className, text, label, action) {
  const box = document.createElement('div');
  box.className = className;
  box.textContent = text;
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = label;
  button.addEventListener('click', action);
  box.append(button);
  return box;
}

function say(status, sentence) {
  status.textContent = sentence;
  status.setAttribute('role', 'alert');
}

// The designs' windows need about this much room. A smaller viewport scales the group of
// windows down to fit, so nothing needs a sideways scroll; at this size and larger nothing
// moves.
const kDesignWidth = 780, kDesignHeight = 650;

// A chosen zoom of 2 to 4 enlarges the windows for a projector, each picture pixel a sharp
// block, as the desktop's --zoom does; the page then scrolls where they leave it.
// CSS zoom, unlike a transform, scales the layout too: a zoomed-in page scrolls to all of
// it, and one fitted to a small viewport needs no scroll.
function fitToViewport(desktop, zoom) {
  const scale = zoom > 1 ? zoom : Math.min(1, innerWidth / kDesignWidth, innerHeight / kDesignHeight);
  desktop.style.zoom = scale !== 1 ? String(scale) : '';
  document.documentElement.classList.toggle('scaled', scale < 1);
}

function zoomChoice(onChange) {
  const label = document.createElement('label');
  label.className = 'zoom';
  label.textContent = 'Zoom ';
  const choice = document.createElement('select');
  for (let z = 1; z <= 4; ++z) choice.append(new Option(`${z} ×`, String(z)));
  choice.addEventListener('change', () => onChange(Number(choice.value)));
  label.append(choice);
  return label;
}

async function start() {
  const desktop = document.getElementById('desktop');
  const status = document.getElementById('status');
  if (typeof WebAssembly !== 'object') {
    say(status, 'GeoMovies cannot run here: this browser has no WebAssembly.');
    return;
  }
  const page = new Page(desktop, status);
  let zoom = 1;
  fitToViewport(desktop, zoom);
  addEventListener('resize', () => fitToViewport(desktop, zoom));
  document.getElementById('bar').append(zoomChoice((chosen) => { zoom = chosen; fitToViewport(desktop, zoom); }));
  let createGeoMovies;
  try {
    ({ default: createGeoMovies } = await import('./geomovies.js'));
  } catch {
    say(status, 'GeoMovies could not start: its program file geomovies.js did not load.');
    return;
  }
  try {
    const program = await createGeoMovies({
      page,
      onAbort: (what) => say(status, `GeoMovies stopped: ${what}.`),
      // The program is ready once its windows stand; its messages go to the console.
      preRun: [() => { status.textContent = ''; }],
    });
    if (page.testing) page.test.program = program;
  } catch (error) {
    if (error?.name === 'ExitStatus') return;
    say(status, 'GeoMovies could not start: its program file geomovies.wasm did not load.');
  }
}

// Installed once, the page starts without a network.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => { /* the page works without it */ });
}

start();
