#pragma once
// A form's design: what the form looks like and which of its methods handle which event,
// as one table per form class. FormBuilder turns it into widgets.
#include <variant>
#include <vector>

#include "picture/Color.h"
#include "forms/Picture.h"
#include "Object.h"

namespace forms {

class TButton;
class TStaticText;
class TTrackBar;
class TTimer;
class TPanel;
class TImage;

struct Bounds {
    int left, top, width, height;
};

struct FontDesign {
    const char* name;
    int height;  // positive: cell height in pixels; negative: character height
    TColor color = clWindowText;
};

template <class F>
using Handler = void (F::*)(TObject* sender);

template <class F>
struct ButtonDesign {
    TButton* F::*field;
    Bounds bounds;
    const char* caption;
    Handler<F> onClick;
};

template <class F>
struct StaticTextDesign {
    TStaticText* F::*field;
    Bounds bounds;
    const char* caption;
    FontDesign font;
};

struct TrackBarSettings {
    int min, max, position, frequency, lineSize, pageSize;
};

template <class F>
struct TrackBarDesign {
    TTrackBar* F::*field;
    Bounds bounds;
    TrackBarSettings settings;
};

template <class F>
struct TimerDesign {
    TTimer* F::*field;
    int interval;
    bool enabled;
    Handler<F> onTimer;
};

template <class F>
struct PanelDesign {
    TPanel* F::*field;
    Bounds bounds;
};

template <class F>
struct ImageDesign {
    TImage* F::*field;
    TPanel* F::*parent;
    Bounds bounds;
    bool autoSize;
};

// Controls are created in the order listed, which is also their tab order.
template <class F>
using ControlDesign = std::variant<ButtonDesign<F>, StaticTextDesign<F>, TrackBarDesign<F>, TimerDesign<F>,
                                   PanelDesign<F>, ImageDesign<F>>;

template <class F>
struct FormDesign {
    const char* caption;
    Bounds bounds;  // outer size, frame included
    TColor color;
    bool useColor;  // false: the system's button-face colour
    FontDesign font;
    bool visible;
    Handler<F> onCreate;
    std::vector<ControlDesign<F>> controls;
};

}  // namespace forms
