#pragma once
// Files written whole or not at all: the data goes to a temporary file beside the target,
// which replaces the target only once everything is written. On any failure no partial
// file is left and an existing file of that name keeps its bytes.
#include <QIODevice>
#include <QImage>
#include <QString>
#include <functional>

namespace additions::exporting {

// Runs write on the file's device; it returns false after a failure of its own, which
// error then describes. Returns the empty string on success, otherwise one line that names
// the path and the reason.
QString WriteWholeFile(const QString& path, const std::function<bool(QIODevice&, QString& error)>& write);

// The bytes as the file's whole content.
QString WriteBytes(const QString& path, const QByteArray& bytes);

QString SavePng(const QImage& picture, const QString& path);

}  // namespace additions::exporting
