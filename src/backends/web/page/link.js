// A moment of a lesson in the page's link, "#at=flip:21&show=square,names&speed=1&numbers=1",
// with "zoom" and "lang" too, and the class's own map, "#map=1,2,0,1&path=turning&at=map:30";
// or a teacher's worksheet, "#sheet=rotation:25,flip:21&show=names&answers=1&scale=1", which
// opens the print view of those moments.
// The page reads its own fields (zoom, lang, numbers) and hands the program the others as
// arguments, which it reads as the desktop's command line does.
// Each field is optional; one that cannot be read, or that the page does not know, is left
// out and named in a notice. Nothing in the link is ever run, fetched or put into the page
// but as text.

// Longer than any link the page makes by far: such a fragment is not read at all.
const kLongestFragment = 1000;
const kLongestShownName = 20;
const kProgramFields = ['map', 'path', 'at', 'show', 'speed'];
const kSheetFlags = ['answers', 'scale'];
const kZooms = (largest) => Array.from({ length: largest }, (_, i) => String(i + 1));

// A field's name as a notice shows it: a stranger's, cut short.
const shownName = (name) => (name.length > kLongestShownName ? `${name.slice(0, kLongestShownName)}…` : name);

// What the fragment asks for: the program's arguments, the zoom (1 to largest) and the
// language's code, where given and readable; a worksheet's moments, views, map and path as
// the program's readers take them, with its answers and true scale, where "sheet" is given;
// the fields left out, by name; and whether the fragment was too long to read.
export function readLink(hash, { largestZoom, languages }) {
  const asked = { programArguments: [], zoom: null, lang: null, unread: [], tooLong: false, sheet: null };
  const sheet = { moments: null, show: "", map: "", path: "", answers: false, trueScale: false };
  const fragment = hash.startsWith('#') ? hash.slice(1) : hash;
  if (fragment.length > kLongestFragment) {
    asked.tooLong = true;
    return asked;
  }
  for (const [name, value] of new URLSearchParams(fragment)) {
    if (['show', 'map', 'path'].includes(name)) sheet[name] = value;
    if (name === 'sheet') {
      sheet.moments = value;
    } else if (kSheetFlags.includes(name) && (value === '1' || value === '0')) {
      sheet[name === 'scale' ? 'trueScale' : name] = value === '1';
    } else if (kProgramFields.includes(name)) {
      asked.programArguments.push(`--${name}`, value);
    } else if (name === 'numbers' && (value === '1' || value === '0')) {
      if (value === '1') asked.programArguments.push('--numbers');
    } else if (name === 'zoom' && kZooms(largestZoom).includes(value)) {
      asked.zoom = Number(value);
    } else if (name === 'lang' && languages.some((l) => l.code === value || l.tag === value)) {
      asked.lang = value;
    } else if (name !== "") {
      asked.unread.push(shownName(name));
    }
  }
  if (sheet.moments !== null) asked.sheet = sheet;
  return asked;
}
