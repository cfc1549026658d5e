// "Print Worksheet…" on the page: the desktop dialog's choices (the moments, the views, the
// answers, true scale) in the browser's own <dialog>; "Print…" opens the worksheet's print
// view in a tab of its own, from the teacher's link that holds those choices (sheet.js), so
// the windows here keep their moment. The moments are read by the program's own reader in
// the print view, which names what it cannot read.
import { inDirection, language, translate } from './language.js';

// The desktop dialog's first list, and the class's map at its end while "Your Map" shows.
const kMoments = 'rotation:25,flip:10,flip:21,flip:30,scaling:20';
// The views in the program's order, by the command line's words, as the link takes them.
const kViews = [
  { word: 'vectors', label: () => translate("Views", "Unit Vectors") },
  { word: 'square', label: () => translate("Views", "Unit Square") },
  { word: 'names', label: () => translate("Views", "Corner Names") },
  { word: 'paths', label: () => translate("Views", "Corner Paths") },
];

// A checkbox with its text after it; a text entry with its text above it.
function labelled(input, text) {
  const label = document.createElement('label');
  if (input.type === 'checkbox') label.append(input, ` ${text}`);
  else label.append(text, document.createElement('br'), input);
  return label;
}

function checkbox(checked) {
  const box = document.createElement('input');
  box.type = 'checkbox';
  box.checked = checked;
  return box;
}

function button(text, run) {
  const made = document.createElement('button');
  made.type = 'button';
  made.textContent = text;
  made.addEventListener('click', run);
  return made;
}

// The teacher's link to the sheet those choices make, for this page's address.
export function sheetLink({ moments, views, answers, trueScale, yourMap, lang }) {
  const fields = new URLSearchParams({ sheet: moments });
  if (views.length > 0) fields.set('show', views.join(','));
  if (answers) fields.set('answers', '1');
  if (trueScale) fields.set('scale', '1');
  if (yourMap) {
    fields.set('map', yourMap.map);
    fields.set('path', yourMap.path);
  }
  fields.set('lang', lang);
  return `${location.origin}${location.pathname}#${fields.toString().replaceAll('%2C', ',').replaceAll('%3A', ':')}`;
}

// Opens the dialog with the views shown now (their bits, in the program's order) and the
// class's map, { map, path }, where "Your Map" shows it.
export function openSheetDialog({ shownViews, yourMap }) {
  const dialog = inDirection(document.createElement('dialog'));
  dialog.className = 'sheet-dialog';
  const title = document.createElement('h2');
  title.id = 'sheet-dialog-title';
  //: The title of the dialog that "Print Worksheet…" opens
  title.textContent = translate("Worksheet", "Print Worksheet");
  dialog.setAttribute('aria-labelledby', title.id);
  const moments = document.createElement('input');
  moments.type = 'text';
  moments.dir = 'ltr';
  moments.value = yourMap ? `${kMoments},map:60` : kMoments;
  moments.spellcheck = false;
  const views = kViews.map((view, i) => ({ word: view.word, box: checkbox(Boolean(shownViews & (1 << i))), label: view.label() }));
  const shown = document.createElement('fieldset');
  const legend = document.createElement('legend');
  legend.textContent = translate("Menu", "Show");
  shown.append(legend, ...views.map(({ box, label }) => labelled(box, label)));
  const answers = checkbox(true);
  const trueScale = checkbox(false);
  const print = () => {
    window.open(sheetLink({
      moments: moments.value.trim(),
      views: views.filter(({ box }) => box.checked).map(({ word }) => word),
      answers: answers.checked,
      trueScale: trueScale.checked,
      yourMap,
      lang: language().code,
    }), '_blank', 'noopener');
    dialog.close();
  };
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  buttons.append(button(translate("Worksheet", "Print…"), print), button(translate("Accessible", "Close"), () => dialog.close()));
  dialog.append(title, labelled(moments, translate("Worksheet", "Moments, comma-separated (rotation:25,flip:21,scaling:20):")),
    shown, labelled(answers, translate("Worksheet", "With the answers")),
    labelled(trueScale, translate("Worksheet", "To true scale: one unit is 1 cm")), buttons);
  dialog.addEventListener('close', () => dialog.remove());
  document.body.append(dialog);
  dialog.showModal();
  moments.focus();
  return dialog;
}
