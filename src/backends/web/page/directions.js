// Numbers, coordinates and matrices read left to right inside right-to-left text, as the
// textbooks of such a language print them: each number, or each pair of coordinates, is
// isolated left to right, so that the minus stands before its number and a row of a matrix
// runs left to right. Plain text takes Unicode's isolates; the "Numbers" window is laid out
// in elements, <bdi dir="ltr"> around its numbers.

// A number as the program writes one: a sign (the hyphen or the real minus), the digits with
// a decimal sign (a point, a comma or the Arabic one) or a list's commas, a fraction's line,
// and an exponent.
const kNumber = String.raw`[-−+]?\d+(?:[.,٫]\d+)*(?:/\d+)?(?:e[-+]?\d+)?`;
// Mathematics in brackets, written in Latin letters, digits and signs: "(x, y) ↦ (a·x + b·y,
// c·x + d·y)", "(1, 0)".
const kBracketed = String.raw`\([A-Za-z0-9 .,·↦=+\-−±°θ/()]*\)`;
// A pair of coordinates in its brackets, parted by a comma (the Arabic one too) or a semicolon.
const kPair = String.raw`\(\s*${kNumber}\s*[,،;؛]\s*${kNumber}\s*\)`;
// A symbol given its value: "det = −1", "k = 2".
const kValue = String.raw`[A-Za-zθ]+ = ${kNumber}`;
// A file's name, as the page names its own: Latin letters, digits and its extension.
const kFileName = String.raw`[A-Za-z0-9_-]+(?:\.[A-Za-z0-9]+)+`;
const numbers = () => new RegExp([kBracketed, kPair, kValue, kFileName, kNumber].join('|'), 'gu');
// A letter of a script written right to left (Hebrew, Arabic, Syriac, Thaana and their
// forms), not its digits or decimal sign.
const kRightToLeftLetter = /(?=\p{L})[\u0590-\u08ff\ufb1d-\ufdff\ufe70-\ufefc]/u;
// The columns of a line of "Numbers" are parted by two blanks or more.
const kColumnGap = /( {2,})/;

const kIsolateLeftToRight = '\u2066', kPopIsolate = '\u2069';

// The text with each of its numbers, pairs of coordinates and file names isolated left to right.
export const withNumbersIsolated = (text) => text.replace(numbers(), (number) => `${kIsolateLeftToRight}${number}${kPopIsolate}`);

function made(tag, className, text) {
  const element = document.createElement(tag);
  if (className) element.className = className;
  if (text !== undefined) element.textContent = text;
  return element;
}

// Text in the direction around it, each number in a <bdi dir="ltr">.
function textWithNumbers(text) {
  const parts = [];
  let from = 0;
  for (const match of text.matchAll(numbers())) {
    if (match.index > from) parts.push(text.slice(from, match.index));
    const number = made('bdi', "", match[0]);
    number.dir = 'ltr';
    parts.push(number);
    from = match.index + match[0].length;
  }
  if (from < text.length) parts.push(text.slice(from));
  return parts;
}

// A line's numbers, read as a row of a table: a matrix's row, a corner's coordinates and
// pixel, their headings. Its first column says so: it holds no right-to-left letter.
const isRow = ({ label, rest }) => label !== undefined && !kRightToLeftLetter.test(rest.trim().split(kColumnGap)[0]);

// A row left to right, its columns where their blanks put them; a column of words (the
// orientation, a heading) keeps the words' own direction inside it.
function row(rest, width) {
  const element = made('bdi', 'row');
  element.dir = 'ltr';
  element.style.width = `${width}ch`;
  for (const part of rest.split(kColumnGap)) {
    if (!kRightToLeftLetter.test(part)) {
      element.append(part);
      continue;
    }
    const words = made('bdi');
    words.append(...textWithNumbers(part));
    element.append(words);
  }
  return element;
}

// The lines of the "Numbers" window where each holds a tab between its label and its
// numbers: the labels in a column in the reading direction, as wide as the widest label, the
// rows of numbers left to right beside it, their columns lined up; other text as it reads,
// with its numbers left to right.
export function layOutNumbers(text, into) {
  const lines = text.split('\n');
  if (lines.at(-1) === "") lines.pop();
  const parts = lines.map((line) => {
    const tab = line.indexOf('\t');
    return tab < 0 ? { rest: line } : { label: line.slice(0, tab), rest: line.slice(tab + 1) };
  });
  const labelWidth = Math.max(0, ...parts.map(({ label }) => label?.length ?? 0));
  const rowWidth = Math.max(0, ...parts.filter(isRow).map(({ rest }) => rest.length));
  into.replaceChildren(...parts.map((part) => {
    const line = made('span', 'line');
    if (part.label !== undefined) {
      const label = made('span', 'label', part.label);
      label.style.width = `${labelWidth}ch`;
      line.append(label);
    }
    if (isRow(part)) line.append(row(part.rest, rowWidth));
    else line.append(...textWithNumbers(part.rest));
    line.append('\n');
    return line;
  }));
}
