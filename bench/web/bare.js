// The bare page the benchmark sets the program beside: the same triangle, turned once round
// in 100 frames, then flipped and scaled, 183 frames at the slider's "max" pace of 50 ms,
// drawn with the canvas's own lines over axes drawn once. What a browser needs at the least
// to show such a movie.
const kFrameMs = 50, kFrames = 183;
const canvas = document.querySelector('canvas');
const context = canvas.getContext('2d');
const corners = [[6, 2], [2, 1], [3, 4]];
const toPicture = ([x, y]) => [250 + 35 * x, 250 - 35 * y];

function axes() {
  context.fillStyle = 'white';
  context.fillRect(0, 0, 500, 500);
  context.strokeStyle = 'black';
  context.beginPath();
  context.moveTo(0, 250); context.lineTo(500, 250);
  context.moveTo(250, 0); context.lineTo(250, 500);
  context.stroke();
}

// The triangle at frame f: turned, then flipped, then scaled.
function cornersAt(f) {
  const angle = f < 100 ? (2 * Math.PI * f) / 100 : 0;
  const flip = f >= 100 && f < 140 ? 1 - (2 * (f - 100)) / 40 : 1;
  const scale = f >= 140 ? 1 + (f - 140) / 43 : 1;
  return corners.map(([x, y]) => [scale * (x * Math.cos(angle) - y * Math.sin(angle)),
                                  scale * flip * (x * Math.sin(angle) + y * Math.cos(angle))]);
}

let frame = 0;
axes();
// The movie starts when the benchmark starts it, as the program's starts with a click.
window.startBareMovie = () => {
  const timer = setInterval(() => {
    axes();
    context.strokeStyle = 'red';
    context.beginPath();
    const [first, ...rest] = cornersAt(frame).map(toPicture);
    context.moveTo(...first);
    for (const corner of rest) context.lineTo(...corner);
    context.closePath();
    context.stroke();
    if (++frame === kFrames) clearInterval(timer);
  }, kFrameMs);
};
