// A 32-bit FNV-1a hash of a picture's red, green and blue bytes, row by row: what the tests
// compare with the desktop program's pictures.
export function pictureHash(rgba) {
  let h = 0x811c9dc5;
  for (let i = 0; i < rgba.length; i += 4) {
    for (let c = 0; c < 3; ++c) h = Math.imul(h ^ rgba[i + c], 0x01000193);
  }
  return (h >>> 0).toString(16).padStart(8, '0');
}
