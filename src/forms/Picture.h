#pragma once
// The forms draw with the picture core: a form's image has its bitmap and canvas, its pens,
// fonts and colours. These are the forms' own names for them, so that a backend, written in
// the forms' namespace, names them as the program's units do.
#include "picture/Bitmap.h"
#include "picture/Canvas.h"
#include "picture/Color.h"
#include "picture/DirtyTiles.h"
#include "picture/Layer.h"
#include "picture/Rect.h"

namespace forms {
using picture::BlueOf;
using picture::clBlack;
using picture::clRed;
using picture::clWhite;
using picture::clWindowText;
using picture::GreenOf;
using picture::RedOf;
using picture::RGB;
using picture::TBitmap;
using picture::TCanvas;
using picture::TColor;
using picture::TDirtyTiles;
using picture::TLayer;
using picture::TPoint;
using picture::TRect;
using picture::TSize;
}  // namespace forms
