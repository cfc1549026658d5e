#pragma once
// The program's own modules: parts built apart with the libraries only they need, so that
// those are neither mapped nor relocated before the windows show. A module is looked for
// beside the program (the build tree), where the install puts the modules from the
// program's folder, and, for the tests' own programs, in the folder GEOMOVIES_MODULE_DIR
// names. A module once loaded stays for the program's life.
#include <QFunctionPointer>
#include <QString>

namespace forms {

// The entry of the module file, found and loaded; none, with what went wrong in problem.
QFunctionPointer ModuleEntry(const QString& file, const char* entry, QString& problem);

}  // namespace forms
