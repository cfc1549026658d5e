#pragma once
// The Qt fonts of the windows' controls, which keep the desktop's own faces.
#include <QFont>
#include <string>

namespace forms {

// The Qt font whose cell comes closest to the requested one without exceeding it (see
// TFont for the sign of the height). Crisp text is drawn without anti-aliasing.
enum class Smoothing { Crisp, Smooth };
QFont ToQFont(const std::string& name, int height, Smoothing smoothing = Smoothing::Crisp);

}  // namespace forms
