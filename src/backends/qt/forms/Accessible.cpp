#include "Accessible.h"

#include <QAccessibleWidget>

#include "Form.h"
#include "Image.h"

namespace forms {

namespace {

// A picture the program paints itself: its description is asked for when it is read, so
// that it always tells the picture's present state.
class TImageAccessible : public QAccessibleWidget {
public:
    explicit TImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        const auto* image = static_cast<const TImage*>(widget());
        if (t == QAccessible::Description && image->Describe) return QString::fromStdString(image->Describe());
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Interface(const QString&, QObject* object) {
    if (auto* image = dynamic_cast<TImage*>(object)) return new TImageAccessible(image);
    // A form is a window of its own, not a part of another one.
    if (auto* form = dynamic_cast<TForm*>(object)) return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Interface); }

}  // namespace forms
