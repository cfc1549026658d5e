// The page's own texts in the class's language, from the catalogue the program's texts come
// from too (languages/CODE.json, made from the Qt Linguist files at build time). The
// language is the one chosen under "Language" on this browser before, else the first of
// the browser's languages that the program speaks, else English. A text is marked for the
// catalogues by translate(context, source), both written in double quotes, as lupdate reads it.

import { withNumbersIsolated } from './directions.js';

const kChosenKey = 'geomovies.language';

let catalogue = {};
let inUse = { code: 'en', tag: 'en', name: 'English', rtl: false };

// The text in the language in use; the source itself where the catalogue leaves it in
// English. lupdate takes a third argument for a disambiguation: values go in by filled.
export const translate = (context, source) => catalogue[context]?.[source] ?? source;

// The text with %1, %2, ... replaced by the values, in whatever order the language puts them.
export const filled = (text, ...values) => text.replace(/%(\d)/g, (all, n) => (n >= 1 && n <= values.length ? String(values[n - 1]) : all));

export const language = () => inUse;

// The language a browser's tag names ("fr-FR", "pt-PT", "uk"), as the desktop finds one for
// a locale: the whole tag, then its language alone, then a country's catalogue of that
// language; none where the program does not speak it.
export function findLanguage(tag, languages) {
  const whole = String(tag).replace('_', '-').toLowerCase();
  const base = whole.split('-')[0];
  return languages.find((l) => l.tag.toLowerCase() === whole) ?? languages.find((l) => l.tag === base) ??
    languages.find((l) => l.tag.toLowerCase().startsWith(`${base}-`)) ?? null;
}

function chosen() {
  try {
    return localStorage.getItem(kChosenKey);
  } catch {
    return null;   // storage is off in this browser: the browser's languages decide
  }
}

async function fetchJson(path) {
  const response = await fetch(path);
  if (!response.ok) throw new Error(`${path}: ${response.status}`);
  return response.json();
}

// The languages the program speaks; English alone where the list does not load.
export async function languageList() {
  try {
    return await fetchJson('languages/languages.json');
  } catch {
    return [inUse];
  }
}

// Finds and loads the language, and names it on the page's root: the one a link asks for,
// else the one chosen here before, else the browser's. A catalogue that does not load
// leaves the page in English.
export async function useLanguage(languages, asked = null) {
  try {
    const wanted = [asked, chosen(), ...(navigator.languages ?? [navigator.language])].filter(Boolean);
    const found = wanted.map((tag) => findLanguage(tag, languages)).find(Boolean) ?? languages[0];
    if (found.code !== 'en') catalogue = await fetchJson(`languages/${found.code}.json`);
    inUse = found;
  } catch {
    catalogue = {};
  }
  document.documentElement.lang = inUse.tag;
}

// dir="rtl" on a part the program adds, where the language runs right to left. The
// designed windows keep their layout in every language.
export function inDirection(element) {
  if (inUse.rtl) element.dir = 'rtl';
  return element;
}

// Keeps the language chosen for the next visits; false where this browser keeps nothing.
function keep(code) {
  try {
    localStorage.setItem(kChosenKey, code);
    return true;
  } catch {
    return false;
  }
}

// Text the page shows, its numbers and file names left to right in a language that runs
// right to left.
export const readingOrder = (text) => (inUse.rtl ? withNumbersIsolated(text) : text);

// The "Language" choice: each language under its own name. A choice is kept in this
// browser, and startAgain(code, kept) starts the page again in it.
export function languageChoice(bar, languages, startAgain) {
  const label = inDirection(document.createElement('label'));
  label.className = 'language';
  //: The label before the list of languages, each under its own name; the blank parts it from the list
  label.textContent = translate("Page", "Language ");
  const choice = document.createElement('select');
  for (const l of languages) {
    const option = new Option(l.name, l.code, false, l.code === inUse.code);
    option.lang = l.tag;
    choice.append(option);
  }
  choice.addEventListener('change', () => startAgain(choice.value, keep(choice.value)));
  label.append(choice);
  bar.append(label);
}
