/*
 * Gives the speed slider two extra accessibility actions, each moving it by one position, and
 * leaves other action names to Qt's widget interface. One table, kSteps, supplies the names
 * offered, the descriptions and the moves, so the three stay in step.
 */
#include "SpeedAccessible.h"

#include "forms/TrackBar.h"

namespace additions::access {

namespace {

struct TStep {
    const char* name;
    const char* description;
    int by;  // down the slider is slower
};
constexpr TStep kSteps[] = {{"Faster", "One step faster, up the slider", -1},
                            {"Slower", "One step slower, down the slider", +1}};

// The match is exact, and null means the action is not one of ours. The pointer leads into the
// constant table, so it stays valid.
const TStep* StepNamed(const QString& name) {
    for (const TStep& step : kSteps)
        if (name == QLatin1String(step.name)) return &step;
    return nullptr;
}

}  // namespace

TSpeedAccessible::TSpeedAccessible(forms::TTrackBar* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

QStringList TSpeedAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    for (const TStep& step : kSteps) names << QLatin1String(step.name);
    return names;
}

void TSpeedAccessible::doAction(const QString& name) {
    auto* slider = static_cast<forms::TTrackBar*>(widget());
    // Faster lowers the position: from 4 it asks for 3, and Slower asks for 5.
    if (const TStep* step = StepNamed(name)) return slider->SetPosition(slider->Position() + step->by);
    QAccessibleWidget::doAction(name);
}

QString TSpeedAccessible::localizedActionDescription(const QString& name) const {
    if (const TStep* step = StepNamed(name)) return QLatin1String(step->description);
    return QAccessibleWidget::localizedActionDescription(name);
}

}  // namespace additions::access
