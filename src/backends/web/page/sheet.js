// A teacher's worksheet in the page's print view, opened from a link with its moments in it,
// "#sheet=rotation:25,flip:21,scaling:20&show=names&answers=1": the same sheet as the
// desktop's "Print Worksheet…", laid out by print CSS for the browser's own "Save as PDF" or
// printer. Its texts and pictures come from the page's second program, in a worker, through
// the program's own readers and catalogues; every text goes into the page as text.

import { inDirection, language, translate } from './language.js';

const kMomentsAPage = 2;
const kCorners = ['A', 'B', 'C'];
// The moment's texts as the worker hands them over, by place.
const kTitle = 0, kStartsFrom = 1, kMatrix = 2, kImages = 6, kDeterminant = 9, kTurnedOver = 10;
// The sheet's own texts.
const kSheetTitle = 0, kName = 1, kMatrixLabel = 2, kWhereGoes = 3, kDeterminantAsked = 6, kTurnedOverAsked = 7,
  kAnswers = 8;

function element(name, className, text) {
  const made = document.createElement(name);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

// Resolves with the sheet's texts and pictures, or rejects with the program's reason.
function sheetFromWorker(asked) {
  const worker = new Worker(new URL('./recorder-worker.js', import.meta.url), { type: 'module' });
  return new Promise((resolve, reject) => {
    worker.onmessage = ({ data }) => {
      if (data.waits !== undefined) return;
      worker.terminate();
      if (data.error) reject(new Error(data.error));
      else resolve(data.sheet);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      worker.terminate();
      reject(new Error("the worksheet's program did not start"));
    };
    worker.postMessage({
      map: asked.map, path: asked.path,
      sheet: { moments: asked.moments, show: asked.show, language: language().code },
    });
  });
}

function picture(moment, trueScale) {
  const canvas = element('canvas', 'picture');
  canvas.width = moment.width;
  canvas.height = moment.height;
  canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(moment.pixels.buffer), moment.width), 0, 0);
  // To true scale one unit of the axes is a centimetre; beside the text the picture is 8 cm wide.
  canvas.style.width = trueScale ? `${moment.width / moment.unitX}cm` : '80mm';
  canvas.style.height = trueScale ? `${moment.height / moment.unitY}cm` : `${80 * moment.height / moment.width}mm`;
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', moment.texts[kTitle]);
  return canvas;
}

// A 2 x 2 matrix in brackets, left to right in every language, as textbooks write it.
function matrix(texts) {
  const table = element('table', 'matrix');
  table.dir = 'ltr';
  for (let row = 0; row < 2; row += 1) {
    const line = table.insertRow();
    for (let column = 0; column < 2; column += 1) line.insertCell().textContent = texts[kMatrix + 2 * row + column];
  }
  return table;
}

// "A′ = " and the line a pupil writes on, or the answer in its place.
function blank(formula, answer = null) {
  const line = element('p', 'blank');
  line.dir = 'ltr';
  const filled = answer === null ? element('span', 'space') : element('span', 'answer', answer);
  line.append(element('span', 'formula', `${formula} = `), filled);
  return line;
}

function exercise(moment, common, trueScale) {
  const section = inDirection(element('section', trueScale ? 'moment scale' : 'moment'));
  section.append(element('h2', null, moment.texts[kTitle]), picture(moment, trueScale));
  const text = element('div', 'text');
  text.append(element('p', null, moment.texts[kStartsFrom]), element('p', null, common[kMatrixLabel]), matrix(moment.texts));
  kCorners.forEach((corner, i) => text.append(blank(`${corner}\u2032`), element('p', 'asked', common[kWhereGoes + i])));
  text.append(blank('det'), element('p', 'asked', common[kDeterminantAsked]),
    element('p', 'asked', common[kTurnedOverAsked]), element('p', 'space'));
  section.append(text);
  return section;
}

function header(common) {
  const top = inDirection(element('header', 'sheet-header'));
  top.append(element('h1', null, common[kSheetTitle]), element('p', 'name', common[kName]));
  return top;
}

function answer(moment) {
  const section = inDirection(element('section', 'answer'));
  section.append(element('h3', null, moment.texts[kTitle]));
  kCorners.forEach((corner, i) => section.append(blank(`${corner}\u2032`, moment.texts[kImages + i])));
  section.append(blank('det', moment.texts[kDeterminant]), element('p', null, moment.texts[kTurnedOver]));
  return section;
}

// The print view of the sheet: its pages, and a button that prints them. Resolves with true
// once it shows, or false with the reason told, so that the page starts as it always does.
export async function openSheet(asked, { tell }) {
  let sheet;
  try {
    sheet = await sheetFromWorker(asked);
  } catch (error) {
    tell(error.message);
    return false;
  }
  const view = inDirection(element('div', 'sheet'));
  const perPage = asked.trueScale ? 1 : kMomentsAPage;
  let page = null;
  sheet.moments.forEach((moment, i) => {
    if (i % perPage === 0) {
      page = element('div', 'sheet-page');
      page.append(header(sheet.common));
      view.append(page);
    }
    page.append(exercise(moment, sheet.common, asked.trueScale));
  });
  if (asked.answers) {
    const answers = element('div', 'sheet-page answers');
    answers.append(element('h1', null, sheet.common[kAnswers]), ...sheet.moments.map(answer));
    view.append(answers);
  }
  //: The print view's button, which opens the browser's own print dialog
  const print = element('button', 'print', translate("Worksheet", "Print…"));
  print.type = 'button';
  print.addEventListener('click', () => window.print());
  document.documentElement.classList.add('printing');
  document.title = sheet.common[kSheetTitle];
  document.body.append(print, view);
  return true;
}
