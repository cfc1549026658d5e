#include "SaveFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "i18n/qt/QtText.h"

namespace additions::exporting {

namespace {

QString CannotWrite(const QString& path, const QString& reason) {
    //: The file %1 could not be written; %2 says why. Not the same failure as "cannot record".
    return i18n::QTr("Messages", "cannot write %1: %2").arg(path, reason);
}

}  // namespace

QString WriteWholeFile(const QString& path, const std::function<bool(QIODevice&, QString& error)>& write) {
    // The writers are made in memory first: a writer that meets a short write on a full
    // disk may not notice it, and the file would be committed cut off.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (!write(buffer, error)) return CannotWrite(path, error);
    return WriteBytes(path, bytes);
}

QString WriteBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return CannotWrite(path, file.errorString());
    // Qt's commit does not look at a failure of its own last flush, so flush first. Qt
    // keeps no reason for a failed flush; the system's is still in errno.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        file.cancelWriting();
        return CannotWrite(path, reason);
    }
    if (!file.commit()) return CannotWrite(path, file.errorString());
    return {};
}

QString SavePng(const QImage& picture, const QString& path) {
    return WriteWholeFile(path, [&](QIODevice& device, QString& error) {
        QImageWriter writer(&device, "png");
        if (writer.write(picture)) return true;
        error = writer.errorString();
        return false;
    });
}

}  // namespace additions::exporting
