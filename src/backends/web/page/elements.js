// The HTML elements the program's windows and controls are made of, bare: the page gives
// them their handles, places and events.

import { translate } from './language.js';

export const Kind = { Window: 1, Button: 2, StaticText: 3, Slider: 4, Panel: 5, Canvas: 6, Text: 7, Entry: 8, Choice: 9,
                      Radio: 10, Row: 11, Paragraph: 12, Output: 13, Alert: 14 };
// An entry takes no more than the longest text the program reads from one.
const kLongestEntry = 40;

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

// A line of text to type: the browser's own, its text only ever a value.
function makeEntry(text) {
  const entry = element('input', 'entry');
  Object.assign(entry, { type: 'text', value: text, maxLength: kLongestEntry, autocomplete: 'off', spellcheck: false });
  entry.setAttribute('autocapitalize', 'off');
  return entry;
}

// A choice's entries, one a line, each an option's text.
export function setChoices(choice, text) {
  choice.replaceChildren(...text.split('\n').map((line) => new Option(line)));
}

function makeChoice(text) {
  const choice = element('select', 'choice');
  setChoices(choice, text);
  return choice;
}

// A radio button in its label, which a click on the text chooses too. Its group is its
// parent's, named when it joins it (page.js).
function makeRadio(text) {
  const label = element('label', 'radio');
  const radio = element('input');
  radio.type = 'radio';
  const caption = element('span', "", text);
  label.append(radio, caption);
  return Object.assign(label, { radio, caption });
}

// What the window works out, spoken politely as it changes; the user can go to it with Tab
// and read it.
const makeOutput = (text) => Object.assign(element('output', 'paragraph', text), { tabIndex: 0 });

// A refusal, spoken at once: a live line of its own rather than an alert, which the page
// keeps for its errors.
function makeAlert(text) {
  const alert = element('p', 'paragraph alert', text);
  alert.setAttribute('aria-live', 'assertive');
  alert.setAttribute('aria-atomic', 'true');
  return alert;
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
  [Kind.Entry]: (text) => makeEntry(text),
  [Kind.Choice]: (text) => makeChoice(text),
  [Kind.Radio]: (text) => makeRadio(text),
  [Kind.Row]: () => element('div', 'row'),
  [Kind.Paragraph]: (text) => element('p', 'paragraph', text),
  [Kind.Output]: (text) => makeOutput(text),
  [Kind.Alert]: (text) => makeAlert(text),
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
