// The page side of the forms layer: it makes the windows and controls the program asks
// for, as plain HTML elements named by handles, and queues every click, slider move, close
// box, key and timer tick until the program's own loop takes them (events.js). The
// program calls these through its Module.page.

import { ApplicationFocus } from './application-focus.js';
import { layOutNumbers } from './directions.js';
import { Kind, makeElement, notice, setChoices } from './elements.js';
import { EventKind, EventQueue, Key, Timers, programKey } from './events.js';
import { filled, inDirection, readingOrder, translate } from './language.js';
import { PictureMenu, frameRefusal } from './menu.js';
import { place, placeBesideTheOthers, raise } from './placement.js';
import { SoundPlayer } from './sound.js';

// How long a change of language waits for the program to name the moment it shows; one that
// has not by then starts anew.
const kMomentAnswerMs = 3000;

export class Page {
  constructor(desktop) {
    this.desktop = desktop;
    this.elements = new Map();
    this.nextHandle = 1;
    this.queue = new EventQueue();
    this.timers = new Timers(this.queue);
    // The tests' record (test-mode.js), told of what they read; none unless asked for.
    this.observer = null;
    // The class's map while the "Your Map" window shows: what the menu checks and records.
    this.yourMap = null;
    // Whether the program has taken a click, key or move of the user's: the windows it shows
    // from then on are the user's to work in.
    this.userActed = false;
    // Where a screen reader passes the windows' keys on to them.
    this.focus = new ApplicationFocus();
    this.sound = new SoundPlayer();
    document.addEventListener('keydown', (event) => this.passKeyOn(event));
  }

  // The keys the program gives a meaning go to the window that holds the focus.
  // While a window holds the focus for a reader, its keys are the control's that is to have
  // it: Space or Enter presses a button there.
  passKeyOn(event) {
    const target = this.focus.keyTarget(event);
    const frame = target.closest?.('section.window');
    const key = frame ? programKey(event, target) : 0;
    if (!key && target !== event.target && target.matches('button') && (event.key === ' ' || event.key === 'Enter')) {
      event.preventDefault();
      target.click();
    }
    if (!key) return;
    event.preventDefault();
    // The key is a gesture, and the program takes it later: the sound may play from now on.
    if (key === Key.Sound) this.sound.allow();
    this.queue.push(EventKind.Key, Number(frame.dataset.handle), key);
  }
  // A key from the picture's menu, as if pressed in the drawing window.
  pressPictureKey(canvas, key) {
    if (key === 'Sound') this.sound.allow();
    this.queue.push(EventKind.Key, Number(canvas.closest('section.window').dataset.handle), Key[key]);
  }
  setMovieState(playing, paused) { this.pictureMenu?.setMovieState(playing, paused); }
  setShownViews(bits) { this.pictureMenu?.setShownViews(bits); }
  setYourMap(map, path) { this.yourMap = map ? { map, path } : null; }
  setSound(on, corner) { this.pictureMenu?.setSound(on, corner); }
  playSound(samples) { this.sound.play(samples); }

  // ---- events -------------------------------------------------------------------------

  takeEvent() {
    const event = this.queue.take();
    if (event && event.kind !== EventKind.Tick) this.userActed = true;
    this.timers.taken(event);
    return event;
  }
  whenEventQueued(wake) { this.queue.whenQueued(wake); }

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
    const element = makeElement(kind, text, width, height);
    if (element.matches('.paragraph')) element.textContent = readingOrder(text);
    const handle = this.handleOf(element);
    element.dataset.handle = handle;
    this.listenTo(kind, element, handle);
    // Text takes the room its lines need, and its window with it; so does an element made
    // with no size, which stands after the one made before it.
    const laidOut = kind !== Kind.Window && kind !== Kind.Text && width === 0 && height === 0;
    if (laidOut) element.classList.add('flow');
    else if (kind !== Kind.Window && kind !== Kind.Text) place(element, left, top, width, height);
    // The radio buttons of one parent are one group: one of them chosen, the arrows move
    // between them.
    if (kind === Kind.Radio) element.radio.name = `group-${parent}`;
    this.container(parent).append(element);
    // A window of text, or of controls the page lays out, is read as a document is, line by
    // line with a reader's own keys. It is one the program adds, which runs right to left in
    // such a language.
    if (kind === Kind.Text || laidOut) inDirection(element.closest('section.window'))?.removeAttribute('role');
    return handle;
  }
  listenTo(kind, element, handle) {
    switch (kind) {
      case Kind.Button: element.addEventListener('click', () => this.queue.push(EventKind.Click, handle)); break;
      case Kind.Window:
        element.closeBox.addEventListener('click', () => this.queue.push(EventKind.Close, handle));
        element.addEventListener('pointerdown', () => raise(element));
        break;
      case Kind.Slider: this.listenToSlider(element, handle); break;
      // The program reads an entry's text when it takes the event, as it stands then.
      case Kind.Entry: element.addEventListener('input', () => this.queue.push(EventKind.Input, handle)); break;
      case Kind.Choice:
        element.addEventListener('change', () => this.queue.push(EventKind.Input, handle, element.selectedIndex));
        break;
      case Kind.Radio: element.radio.addEventListener('change', () => this.queue.push(EventKind.Input, handle, 1)); break;
      case Kind.Canvas: this.pictureMenu ??= this.menuFor(element); break;
      default: break;
    }
  }
  menuFor(canvas) {
    return new PictureMenu(canvas, {
      pressKey: (key) => this.pressPictureKey(canvas, key),
      report: (message) => this.showError(message),
      sliderPosition: () => Number(this.desktop.querySelector('input.slider')?.value ?? 1),
      numbersShown: () => Boolean(this.desktop.querySelector('section.window:not([hidden]) pre.text')),
      yourMap: () => this.yourMap,
    });
  }
  listenToSlider(element, handle) {
    element.addEventListener('input', () => this.queue.push(EventKind.Slider, handle, Number(element.value)));
    // The arrows move the thumb their way, one step, and Page Up and Page Down by the
    // slider's page size, as on the desktop. Browsers disagree on the arrows of a slider
    // that stands upright (some raise the value with Up, wherever that moves the thumb), so
    // the page moves it itself.
    element.addEventListener('keydown', (event) => {
      const page = Number(element.dataset.pageSize || 1);
      const steps = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1, PageDown: page, PageUp: -page };
      const step = steps[event.key];
      if (step === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      const value = Math.min(Number(element.max), Math.max(Number(element.min), Number(element.value) + step));
      // At an end the program hears of the key too, so that a reader says the slider holds.
      element.value = value;
      this.queue.push(EventKind.Slider, handle, value);
    });
  }
  setText(handle, text) {
    const element = this.elements.get(handle);
    if (element.closeBox) {
      element.caption.textContent = text;
      element.setAttribute('aria-label', text);
    } else if (element.radio) {
      element.caption.textContent = text;
    } else if (element.matches('input.entry')) {
      // Only a change: the same text again would move the caret of an entry being typed in.
      if (element.value !== text) element.value = text;
    } else if (element.matches('select')) {
      setChoices(element, text);
    } else if (element.matches('pre.text') && text.includes('\t')) {
      if (element.shownText !== text) layOutNumbers(text, element);
      element.shownText = text;
    } else {
      // The text of a window the page lays out, such as "Your Map", keeps its mathematics
      // left to right; the designed windows' texts stay as they are.
      const shown = element.matches('.paragraph') ? readingOrder(text) : text;
      // Only a change: a screen reader speaks a live line's text again when it is put anew.
      if (element.textContent !== shown) element.textContent = shown;
    }
  }
  textOf(handle) { return this.elements.get(handle).value ?? ""; }
  setValue(handle, value) {
    const element = this.elements.get(handle);
    if (element.radio) element.radio.checked = value !== 0;
    else element.selectedIndex = value;
  }
  setEnabled(handle, enabled) {
    const element = this.elements.get(handle);
    (element.radio ?? element).disabled = !enabled;
  }
  setPlaceholder(handle, text) { this.elements.get(handle).placeholder = readingOrder(text); }
  setVisible(handle, visible) {
    const element = this.elements.get(handle);
    element.hidden = !visible;
    if (!visible) return;
    raise(element);
    if (element.matches('section.window') && !element.style.left) placeBesideTheOthers(this.desktop, element);
    // The window shown last is the active one, with the focus on its first control, as on
    // the desktop: at the start the control panel, on "Triangle"; later a window the user
    // opened from another, such as "Your Map" by Y, on its first entry. Not one the program
    // shows of itself while the user is elsewhere on the page.
    const first = element.client?.querySelector('button, input');
    const focus = document.activeElement;
    // A window the user opens leaves the page where it stands: scrolled to its entry, the
    // page would move the control under the pointer the user is about to press.
    const openedByTheUser = Boolean(this.userActed && focus?.closest?.('section.window'));
    if (first && (focus === document.body || !focus || openedByTheUser)) first.focus({ preventScroll: openedByTheUser });
    this.observer?.windowShown();
  }
  setBounds(handle, left, top, width, height) { place(this.elements.get(handle), left, top, width, height); }
  setFont(handle, height) { this.elements.get(handle).style.fontSize = `${height}px`; }
  setTextRoom(handle, columns, lines) {
    Object.assign(this.elements.get(handle).style, { minWidth: `${columns}ch`, minHeight: `${lines}lh` });
  }
  setSlider(handle, min, max, position, pageSize) {
    const element = this.elements.get(handle);
    Object.assign(element, { min, max });
    element.value = position;
    element.dataset.pageSize = pageSize;
    const marks = document.createElement('datalist');
    marks.id = `marks-${handle}`;
    for (let v = min; v <= max; ++v) marks.append(new Option("", v));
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
      inDirection(element.description);
      element.after(element.description);
      element.setAttribute('aria-describedby', element.description.id);
    }
    element.description.textContent = readingOrder(text);
    this.observer?.described();
  }
  // Into the page's live region, which is there from the start: a reader speaks only the
  // changes of one it knows. Each line goes in afresh, so that the same line twice is
  // spoken twice.
  announce(text) {
    const line = inDirection(document.createElement('span'));
    line.textContent = readingOrder(text);
    document.getElementById('spoken')?.replaceChildren(line);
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
    // The picture is made in WebAssembly and only put here, so the canvas is kept in
    // memory: on an accelerated one every putImageData is an upload and a wait for it
    // (WebKit took nearly twice the processor time of a page drawing the triangle itself).
    canvas.context ??= canvas.getContext('2d', { alpha: false, willReadFrequently: true });
    // The program's picture as an ImageData over its own memory, made again only where that
    // memory has moved (it grew) or the picture is another.
    const shown = canvas.picture;
    if (shown?.data.buffer !== rgba.buffer || shown.data.byteOffset !== rgba.byteOffset || shown.width !== pictureWidth ||
        shown.height !== pictureHeight) {
      canvas.picture = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), pictureWidth, pictureHeight);
    }
    canvas.context.putImageData(canvas.picture, 0, 0, left, top, width, height);
    this.observer?.drawn();
  }

  // ---- timers -------------------------------------------------------------------------

  newTimer() {
    const handle = this.handleOf(null);
    this.timers.add(handle);
    return handle;
  }
  startTimer(handle, milliseconds) { this.timers.start(handle, milliseconds); }
  stopTimer(handle) { this.timers.stop(handle); }

  // ---- the program's state ------------------------------------------------------------

  showError(message) {
    const box = inDirection(notice('error', readingOrder(message), translate("Page", "OK"), () => box.remove()));
    box.setAttribute('role', 'alert');
    document.body.append(box);
  }
  // A line of text the page shows until its button is pressed: what a link left out.
  showNotice(text) {
    let notices = document.getElementById('notices');
    if (!notices) {
      notices = inDirection(document.createElement('div'));
      notices.id = 'notices';
      notices.setAttribute('role', 'status');
      document.body.append(notices);
    }
    const box = notice('notice', readingOrder(text), translate("Page", "OK"), () => box.remove());
    notices.append(box);
  }
  // The address of this page at a moment, onto the clipboard; said why where it cannot be.
  // Copied from a course page's frame, it opens the whole page.
  copyLink(fragment) {
    const search = new URLSearchParams(location.search);
    search.delete('embed');
    const query = search.size > 0 ? `?${search}`.replace(/=(?=&|$)/g, "") : "";
    const link = `${location.origin}${location.pathname}${query}#${fragment}`;
    this.observer?.linkCopied(link);
    navigator.clipboard.writeText(link).catch((error) => this.showError(frameRefusal(error)
      ?? filled(translate("Page", "The link could not be copied: %1"), error.message ?? String(error))));
  }
  // A new language: the page starts again in it at the moment shown, with these fields of
  // the page's own (its zoom, the language where this browser cannot keep it), as its link
  // would bring it back. The program names the moment (startAgainAt); where it has ended, or
  // does not answer, the page starts anew.
  startAgainIn(pageFields) {
    this.pageFields = pageFields;
    const canvas = this.desktop.querySelector('canvas');
    if (canvas) this.pressPictureKey(canvas, 'KeepMoment');
    setTimeout(() => this.startAgainAt(""), canvas ? kMomentAnswerMs : 0);
  }
  startAgainAt(fragment) {
    if (!this.pageFields) return;
    const fields = [fragment, ...Object.entries(this.pageFields).map(([name, value]) => `${name}=${encodeURIComponent(value)}`)];
    this.pageFields = null;
    history.replaceState(history.state, "", `${location.pathname}${location.search}#${fields.filter(Boolean).join('&')}`);
    location.reload();
  }
  programEnded() {
    this.timers.stopAll();
    this.queue.clear();
    for (const element of this.desktop.querySelectorAll('.window')) element.remove();
    const ended = inDirection(notice('ended', translate("Page", "The program has ended."), translate("Page", "Start again"),
                                     () => location.reload()));
    ended.id = 'ended';
    this.desktop.append(ended);
    this.observer?.ended();
  }
  testHookWanted() { return this.observer !== null; }
  testHookWaitEnded() { this.observer?.waitEnded(this.desktop.querySelector('canvas')); }
}
