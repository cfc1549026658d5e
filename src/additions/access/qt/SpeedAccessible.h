#pragma once
// The speed slider as a screen reader meets it: a slider named "Speed" whose pace is told in
// words, never as a bare number. It has no value for a reader to speak ("2", "11 percent");
// each change is spoken as a notice in words instead (TProgramAccessibility), and assistive
// technology moves it with the actions "Faster" and "Slower", one step each.
#include <QAccessibleWidget>

namespace forms {
class TTrackBar;
}  // namespace forms

namespace additions::access {

class TSpeedAccessible : public QAccessibleWidget {
public:
    explicit TSpeedAccessible(forms::TTrackBar* slider);

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QString localizedActionDescription(const QString& name) const override;
};

}  // namespace additions::access
