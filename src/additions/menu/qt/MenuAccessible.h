#pragma once
// The picture's menu as a screen reader meets it: a popup menu with a name, held by the
// window it opens on, whose entries speak their keys. Qt's own leaves a popup menu out of
// every window, so that a reader takes it for one that has gone and speaks neither its name
// nor the entries' places, and it gives the entries' keys in a form that a reader does not
// speak. Disabled entries are reached by the arrows and spoken as unavailable. A reader
// speaks no popup menu's name, so the first entry's description carries it.
class QMenu;

namespace additions::menu {

// Assistive technology gets the menu's and its entries' interfaces from here.
void Describe(QMenu& menu);

}  // namespace additions::menu
