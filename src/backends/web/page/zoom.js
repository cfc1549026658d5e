// How large the windows stand. The designs' windows need about this much room; a smaller
// viewport scales the group down to fit, so nothing needs a sideways scroll; at this size
// and larger nothing moves. A chosen zoom of 2 to 4 enlarges them for a projector, each
// picture pixel a sharp block, as the desktop's --zoom does; the page then scrolls where
// they leave it. CSS zoom, unlike a transform, scales the layout too: a zoomed-in page
// scrolls to all of it, and one fitted to a small viewport needs no scroll.
import { translate } from './language.js';

const kDesignWidth = 780, kDesignHeight = 650;
export const kLargestZoom = 4;

// The room the screen really gives, in CSS pixels: the root's client box. A phone's browser
// widens innerWidth to whatever the windows need (780 on a 390 wide phone), so by that
// measure they would always fit and never be scaled down.
export function room() {
  const { clientWidth, clientHeight } = document.documentElement;
  return { width: clientWidth, height: clientHeight };
}

function fitToViewport(desktop, zoom) {
  const { width, height } = room();
  const scale = zoom > 1 ? zoom : Math.min(1, width / kDesignWidth, height / kDesignHeight);
  desktop.style.zoom = scale !== 1 ? String(scale) : "";
  document.documentElement.classList.toggle('scaled', scale < 1);
}

// In another page's frame (?embed) only the windows show: the group of the windows that
// stand, "Numbers" too, fills the frame from its corner, scaled down where it needs to be.
// A transform rather than the small screen's zoom: every engine then reports the windows
// where they are seen, which is where a click in the frame finds them.
function fitToFrame(desktop) {
  desktop.style.transform = "";
  const origin = desktop.getBoundingClientRect();
  const boxes = [...desktop.querySelectorAll('section.window:not([hidden])')].map((w) => w.getBoundingClientRect());
  if (boxes.length === 0) return;
  const left = Math.min(...boxes.map((b) => b.left)) - origin.left, top = Math.min(...boxes.map((b) => b.top)) - origin.top;
  const right = Math.max(...boxes.map((b) => b.right)) - origin.left, bottom = Math.max(...boxes.map((b) => b.bottom)) - origin.top;
  const { width, height } = room();
  const scale = Math.min(1, width / (right - left), height / (bottom - top));
  desktop.style.transformOrigin = '0 0';
  desktop.style.transform = `scale(${scale}) translate(${-left}px, ${-top}px)`;
  document.documentElement.classList.toggle('scaled', scale < 1);
}

export const embedded = () => new URLSearchParams(location.search).has('embed');

// The windows fitted now and whenever the viewport changes, with the bar's choice of zoom.
export function keepFitted(desktop, bar, initialZoom = 1) {
  let zoom = initialZoom;
  if (embedded()) {
    document.documentElement.classList.add('embed');
    // The bar goes, but a reader still finds the page's heading, which was never seen.
    const heading = document.querySelector('#bar h1');
    if (heading) desktop.prepend(heading);
    const fit = () => fitToFrame(desktop);
    addEventListener('resize', fit);
    // As the program shows and hides its windows.
    new MutationObserver(fit).observe(desktop, { childList: true });
    new MutationObserver(fit).observe(desktop, { subtree: true, attributeFilter: ['hidden'] });
    return;
  }
  const fit = () => fitToViewport(desktop, zoom);
  fit();
  addEventListener('resize', fit);
  const label = document.createElement('label');
  label.className = 'zoom';
  //: The label before the choice of 1 × to 4 ×; the blank parts it from the choice
  label.textContent = translate("Page", "Zoom ");
  const choice = document.createElement('select');
  for (let z = 1; z <= kLargestZoom; ++z) choice.append(new Option(`${z} ×`, String(z), false, z === zoom));
  choice.addEventListener('change', () => {
    zoom = Number(choice.value);
    fit();
  });
  label.append(choice);
  bar.append(label);
}
