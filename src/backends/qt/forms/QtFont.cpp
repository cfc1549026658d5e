#include "QtFont.h"

#include <QFontMetrics>

namespace forms {
namespace {

// The designs name the faces of the desktop they were drawn on; here each maps to the
// desktop's own sans-serif face. The credit character is given in Unicode, so the symbol
// face needs no glyph table of its own.
struct FaceSubstitute {
    const char* designFace;
    const char* face;
};
constexpr FaceSubstitute kSubstitutes[] = {
    {"MS Sans Serif", "Sans Serif"},
    {"Small Fonts", "Sans Serif"},
    {"Symbol", "Sans Serif"},
};

QString FaceFor(const std::string& name) {
    for (const FaceSubstitute& s : kSubstitutes)
        if (name == s.designFace) return QString::fromLatin1(s.face);
    return QString::fromStdString(name);
}

QFont BaseFont(const std::string& name, Smoothing smoothing) {
    QFont font(FaceFor(name));
    font.setStyleHint(QFont::SansSerif);
    if (smoothing == Smoothing::Crisp) {
        font.setStyleStrategy(QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
    }
    return font;
}

}  // namespace

QFont ToQFont(const std::string& name, int height, Smoothing smoothing) {
    QFont font = BaseFont(name, smoothing);
    if (height < 0) {
        font.setPixelSize(-height);
        return font;
    }
    for (int size = height; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= height) return font;
    }
    font.setPixelSize(1);
    return font;
}

}  // namespace forms
