// The HTML elements the program's windows and controls are made of, bare: the page gives
// them their handles, places and events.

import { translate } from './language.js';

export const Kind = { Window: 1, Button: 2, StaticText: 3, Slider: 4, Panel: 5, Canvas: 6, Text: 7 };

function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

export function button(text, className) {
  const made = element('button', className, text);
  made.type = 'button';
  return made;
}

// A window: its title bar with the caption and the close box, and its client area. A reader
// passes a window's keys on to it, as on the desktop, where it would take letters and
// arrows for its own commands in a document ("next paragraph" for P).
function makeWindow() {
  const frame = element('section', 'window');
  frame.hidden = true;
  const bar = element('div', 'titlebar');
  const caption = element('span', 'caption');
  const close = button('×', 'close');
  //: A window's close box, as a screen reader names it
  close.setAttribute('aria-label', translate("Accessible", "Close"));
  bar.append(caption, close);
  const client = element('div', 'client');
  frame.append(bar, client);
  frame.setAttribute('aria-label', "");
  frame.setAttribute('role', 'application');
  return Object.assign(frame, { caption, closeBox: close, client });
}

function makeSlider() {
  const slider = element('input', 'slider');
  slider.type = 'range';
  slider.step = 1;
  return slider;
}

// The picture: a canvas of the picture's size, which takes the focus for its keys and menu.
function makeCanvas(width, height) {
  const canvas = element('canvas');
  Object.assign(canvas, { width, height, tabIndex: 0 });
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', translate("Accessible", "Drawing"));
  return canvas;
}

const kMakers = {
  [Kind.Window]: () => makeWindow(),
  [Kind.Button]: (text) => button(text),
  [Kind.StaticText]: (text) => element('span', 'statictext', text),
  [Kind.Slider]: () => makeSlider(),
  [Kind.Panel]: () => element('div', 'panel'),
  [Kind.Canvas]: (text, width, height) => makeCanvas(width, height),
  // Lines of fixed-pitch text, read as they stand; a reader's user can go to them with Tab.
  [Kind.Text]: () => Object.assign(element('pre', 'text'), { tabIndex: 0 }),
};

export function makeElement(kind, text, width, height) {
  const maker = kMakers[kind];
  if (!maker) throw new Error(`unknown element kind ${kind}`);
  return maker(text, width, height);
}

// A line of text with one button that acts on it.
export function notice(className, text, label, action) {
  const box = element('div', className, text);
  const act = button(label);
  act.addEventListener('click', action);
  box.append(act);
  return box;
}
