#include "PictureDescription.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "numbers/NumbersTable.h"

namespace {

constexpr const char* kMinus = "\u2212";
constexpr std::array kMovieNames{"Rotation", "Flip", "Scaling"};
constexpr std::array kCornerNames{"A", "B", "C"};

std::string Corners(const std::array<THomPoint, 3>& corners) {
    std::string text = "Triangle ";
    for (int i = 0; i < 3; ++i) {
        if (i > 0) text += ", ";
        text += std::string(kCornerNames[i]) + " (" + Spoken(corners[i].X) + ", " + Spoken(corners[i].Y) + ")";
    }
    return text + ".";
}

std::string Axes(const TAxisTicks& across, const TAxisTicks& up) {
    const auto range = [](const TAxisTicks& t) { return Spoken(t.First) + " to " + Spoken(t.Last); };
    std::string text = "Axes from " + range(across) + " across and from " + range(up) + " up, in units of 10 to the power ";
    if (across.Exponent == up.Exponent) return text + Spoken(across.Exponent) + ".";
    return text + Spoken(across.Exponent) + " across and " + Spoken(up.Exponent) + " up.";
}

std::string Parameter(const TMovieFrame& f) {
    switch (f.movie) {
    case TMovie::Rotation:
        return "angle " + Spoken(f.parameter * (180.0 / std::numbers::pi)) + " degrees";
    case TMovie::Flip:
        return "x stretch " + Spoken(f.parameter);
    case TMovie::Scaling:
        return "factor " + Spoken(f.parameter);
    }
    return {};
}

std::string FrameSentence(const TMovieFrame& f) {
    return std::string(kMovieNames[static_cast<int>(f.movie)]) + ", frame " + std::to_string(f.frame) + " of " +
           std::to_string(f.Frames()) + ", " + Parameter(f) + ", " + AreaSpoken(numbers::Determinant(f)) + ".";
}

// The views' sentence, after a space, or nothing.
std::string Views(views::TViewSet shown) {
    const std::string sentence = views::ShownSentence(shown);
    return sentence.empty() ? sentence : " " + sentence;
}

}  // namespace

std::string Spoken(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", std::abs(value));
    std::string digits = text;
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
    const bool negative = value < 0 && digits != "0";
    return negative ? kMinus + digits : digits;
}

std::string AreaSpoken(double determinant) {
    return "area \u00D7 " + Spoken(std::abs(determinant)) + (determinant < 0 ? ", turned over" : "");
}

std::string DescribePicture(const TPictureState& s) {
    using TShows = TPictureState::TShows;
    switch (s.shows) {
    case TShows::Nothing:
        return "Nothing is drawn yet.";
    case TShows::Scene:
        return Axes(s.across, s.up) + " " + Corners(s.corners) + Views(s.views);
    case TShows::Frame:
        return FrameSentence(*s.frame) + " " + Corners(s.frame->shown) + Views(s.views) + (s.paused ? " Paused." : "");
    case TShows::AfterRun:
        return "The movies have ended. " + Corners(s.corners) + Views(s.views);
    }
    return {};
}
