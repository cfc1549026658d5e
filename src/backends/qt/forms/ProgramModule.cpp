/*
 * Finds a module file by trying a short list of folders in order and returns the address of its
 * entry function.
 */
#include "ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QStringList>

namespace forms {

namespace {

// Needs the application object, which supplies the program's folder.
QStringList Places(const QString& file) {
    const QDir programs(QCoreApplication::applicationDirPath());
    QStringList places{programs.filePath(file),
                       programs.filePath(QStringLiteral(GEOMOVIES_MODULES_INSTALLED "/") + file)};
    const QString named = qEnvironmentVariable("GEOMOVIES_MODULE_DIR");
    if (!named.isEmpty()) places << QDir(named).filePath(file);
    return places;
}

}  // namespace

// Judge success by the pointer alone: problem is filled in before the search and not cleared on
// success. A file that fails to load or lacks the entry does not end the search; the last such
// error is reported.
QFunctionPointer ModuleEntry(const QString& file, const char* entry, QString& problem) {
    problem = QStringLiteral("no module %1").arg(file);
    for (const QString& place : Places(file)) {
        if (!QFile::exists(place)) continue;
        QLibrary module(place);
        // Set before resolve(), which loads the module, so that unresolved symbols fail here and
        // not at a later call.
        module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (const QFunctionPointer found = module.resolve(entry)) return found;
        problem = module.errorString();
    }
    return nullptr;
}

}  // namespace forms
