/*
 * Gives Qt's accessibility layer its own interfaces for the menus passed to Describe and for their
 * entries. Describe installs one factory and marks the menu with a property; the factory answers a
 * marked menu with a TMenu, an action held by such a menu with a TEntry, and anything else with
 * null. TMenu reaches its entries by querying Qt for each action, which leads back to the same
 * factory.
 */
#include "MenuAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>

#include "forms/Accessible.h"

namespace additions::menu {

namespace {

// The factory is asked about objects all over the program, so this property keeps it from
// answering for menus that Describe was not given.
constexpr char kDescribed[] = "geomoviesDescribedMenu";

bool Described(const QObject* object) { return object && object->property(kDescribed).toBool(); }

// The pattern drops an ampersand that no other follows, so "&Save && Close" already comes out as
// "Save & Close". The second replacement matters where two are left: "&&&Save" becomes "&&Save",
// then "&Save".
QString WithoutMnemonic(QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// One entry: its text, its key, whether it can be chosen now, and its place on the screen.
class TEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TEntry(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    // A reader can hold this interface longer than the menu or the action lives. The guarded
    // pointers then turn null and the entry reports itself invalid.
    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!action_) return {};
        if (t == QAccessible::Name) return WithoutMnemonic(action_->text());
        if (t == QAccessible::Accelerator) return Key();
        // A reader speaks no popup menu's name, but an entry's description: the first
        // entry's, where the menu opens from the keyboard, names the menu.
        if (t == QAccessible::Description && IsFirst()) return menu_->accessibleName();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // The geometry is in the menu's own coordinates, so its corner is moved to the screen's
        // while the size stays.
        const QRect at = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(at.topLeft()), at.size());
    }
    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.disabled = !action_->isEnabled();
        // An entry can be visible in its own right while its menu is closed, so both are asked.
        s.invisible = !action_->isVisible() || !menu_->isVisible();
        s.focusable = !action_->isSeparator();
        // The highlighted entry counts as the focused one, in agreement with the menu's
        // focusChild().
        s.focused = s.hotTracked = s.selected = menu_->activeAction() == action_;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast to the base comes before the pointer turns into void*: the action interface is
        // the second base and need not start at the object's address.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // Pressing is offered while disabled too: a reader reads an entry's key from its action.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // Since the action is offered while the entry is disabled, this is where a disabled entry
        // is kept from running.
        if (name == pressAction() && isValid() && action_->isEnabled()) {
            menu_->setActiveAction(action_);
            action_->trigger();
            // Triggering an action from code does not close the menu that holds it, as a click
            // would.
            menu_->close();
        }
    }
    // A reader takes a binding as "mnemonic;sequence;shortcut" and speaks the shortcut.
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction() || Key().isEmpty()) return {};
        return {QString(), QString(), Key()};
    }

private:
    bool IsFirst() const {
        // Separators and hidden entries are passed over, but a disabled entry can be the first, as
        // the arrows reach it too.
        for (QAction* action : menu_->actions())
            if (!action->isSeparator() && action->isVisible()) return action == action_;
        return false;
    }
    QString Key() const { return action_ ? action_->shortcut().toString(QKeySequence::NativeText) : QString(); }

    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// The menu: its entries are its children, and the window it opens on holds it.
class TMenu : public QAccessibleWidget {
public:
    explicit TMenu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    // Qt would name the application, which does not hold popups.
    QAccessibleInterface* parent() const override {
        QWidget* window = Menu()->parentWidget();
        return window ? QAccessible::queryAccessibleInterface(window) : QAccessibleWidget::parent();
    }
    // Separators and hidden entries count as well: the count, child() and indexOfChild() must all
    // number the same unfiltered list.
    int childCount() const override { return static_cast<int>(Menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> actions = Menu()->actions();
        return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // An interface whose object is not an action casts to null, which the list does not hold,
        // so the answer is -1 again.
        return child ? static_cast<int>(Menu()->actions().indexOf(qobject_cast<QAction*>(child->object()))) : -1;
    }
    QAccessibleInterface* focusChild() const override {
        QAction* active = Menu()->activeAction();
        return active ? QAccessible::queryAccessibleInterface(active) : nullptr;
    }

private:
    // Holds because the constructor accepts nothing but a QMenu.
    QMenu* Menu() const { return static_cast<QMenu*>(widget()); }
};

// An action can belong to several widgets at once, such as a window for its shortcut and a menu
// for its entry. The first marked menu among them is taken; null means the action is in none.
QMenu* MenuOf(QAction* action) {
    for (QObject* holder : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder); Described(menu)) return menu;
    return nullptr;
}

QAccessibleInterface* Interface(const QString&, QObject* object) {
    if (auto* menu = qobject_cast<QMenu*>(object); Described(menu)) return new TMenu(menu);
    if (auto* action = qobject_cast<QAction*>(object))
        if (QMenu* menu = MenuOf(action)) return new TEntry(menu, action);
    // Null lets Qt go on to its other sources of interfaces.
    return nullptr;
}

}  // namespace

void Describe(QMenu& menu) {
    // The static's initialiser runs once, so further menus add no second factory. The comma
    // supplies a value, as installFactory returns none.
    static const bool installed = (QAccessible::installFactory(Interface), true);
    (void)installed;
    // The mark goes on before the interface is made anew, because the factory passes over a menu
    // without it.
    menu.setProperty(kDescribed, true);
    // Qt may have made its own already, as the menu came into being.
    forms::MakeAnewUnless<TMenu>(menu);
}

}  // namespace additions::menu
