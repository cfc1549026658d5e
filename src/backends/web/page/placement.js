// Where the windows stand: the program's designs give their places in CSS pixels from the
// page's top-left corner; a window the program gives no place stands beside the others.
import { room } from './zoom.js';

export function place(element, left, top, width, height) {
  Object.assign(element.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
}

// The window raised last stands in front.
let topZ = 1;
export function raise(element) { element.style.zIndex = ++topZ; }

// A window the program gives no place, such as "Numbers", stands right of the others where
// the viewport has room for it, else below them; it covers neither.
export function placeBesideTheOthers(desktop, element) {
  const others = [...desktop.querySelectorAll('section.window:not([hidden])')]
    .filter((w) => w !== element && w.style.left)
    .map((w) => ({ left: parseFloat(w.style.left), top: parseFloat(w.style.top),
                   right: parseFloat(w.style.left) + w.offsetWidth, bottom: parseFloat(w.style.top) + w.offsetHeight }));
  if (others.length === 0) {
    Object.assign(element.style, { left: '0px', top: '0px' });
    return;
  }
  const scale = Number(desktop.style.zoom) || 1;
  const right = Math.max(...others.map((o) => o.right)), top = Math.min(...others.map((o) => o.top));
  const beside = right + element.offsetWidth <= room().width / scale;
  element.style.left = `${beside ? right : Math.min(...others.map((o) => o.left))}px`;
  element.style.top = `${beside ? top : Math.max(...others.map((o) => o.bottom))}px`;
}
