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

// A form is a window of its own, not a part of another one. The popup menus it opens are its
// children while they show: a reader takes a menu that no window holds for one that is gone.
class TFormAccessible : public QAccessibleWidget {
public:
    explicit TFormAccessible(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(Popups().size()); }
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index < own) return QAccessibleWidget::child(index);
        const QList<QWidget*> popups = Popups();
        return index - own < popups.size() ? QAccessible::queryAccessibleInterface(popups[index - own]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int own = QAccessibleWidget::indexOfChild(child);
        if (own >= 0 || !child) return own;
        const auto popup = Popups().indexOf(qobject_cast<QWidget*>(child->object()));
        return popup < 0 ? -1 : QAccessibleWidget::childCount() + static_cast<int>(popup);
    }

private:
    QList<QWidget*> Popups() const {
        QList<QWidget*> popups;
        for (QWidget* w : widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->windowType() == Qt::Popup && w->isVisible()) popups << w;
        return popups;
    }
};

QAccessibleInterface* Interface(const QString&, QObject* object) {
    if (auto* image = dynamic_cast<TImage*>(object)) return new TImageAccessible(image);
    if (auto* form = dynamic_cast<TForm*>(object)) return new TFormAccessible(form);
    return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Interface); }

void ForgetAccessible(QObject& object) {
    if (const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&object)))
        QAccessible::deleteAccessibleInterface(id);
}

}  // namespace forms
