#pragma once
// What assistive technology (a screen reader, through AT-SPI on Linux or the platform's own
// bridge elsewhere) is told of the forms: each form is a window named by its caption, and
// an image is a picture, named and described as its owner says. Install once, after the
// application object exists.
#include <QAccessible>

namespace forms {

void InstallAccessibility();
// Drops what Qt has made for object's accessibility so far, so that the factories installed
// since make it anew: Qt makes it at the first change it is told of, even with no reader,
// and keeps it for as long as the object lives.
void ForgetAccessible(QObject& object);
// The same, unless what Qt has made is the program's own TAccessible already.
template <class TAccessible>
void MakeAnewUnless(QObject& object) {
    if (!dynamic_cast<TAccessible*>(QAccessible::queryAccessibleInterface(&object))) ForgetAccessible(object);
}

}  // namespace forms
