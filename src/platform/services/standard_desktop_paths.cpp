#include "platform/services/standard_desktop_paths.h"

#include "platform/services/desktop_url_launcher.h"
#include "platform/services/service_errors.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace platform::services {

namespace {

QString ensured(const QString& path) {
    QDir().mkpath(path);
    return path;
}

QString location(QStandardPaths::StandardLocation which) {
    return QStandardPaths::writableLocation(which);
}

} // namespace

QString StandardDesktopPaths::documentsDirectory() const {
    // The app's own data folder: working files of photo uploads never land in the user's
    // Documents folder.
    return ensured(location(QStandardPaths::AppLocalDataLocation));
}

QString StandardDesktopPaths::cacheDirectory() const {
    return ensured(location(QStandardPaths::CacheLocation));
}

QString StandardDesktopPaths::temporaryDirectory() const {
    return location(QStandardPaths::TempLocation);
}

QString StandardDesktopPaths::downloadsDirectory() const {
    QString downloads = location(QStandardPaths::DownloadLocation);
    if (downloads.isEmpty())
        downloads = QDir::home().filePath(QStringLiteral("Downloads"));
    return ensured(downloads);
}

QString StandardDesktopPaths::saveToDownloads(const QByteArray& data, const QString& fileName) {
    return saveAsNewFile(downloadsDirectory(), data, fileName);
}

bool StandardDesktopPaths::openContainingFolder(const QString& filePath) {
    const QFileInfo info(filePath);
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    if (!QFileInfo(folder).isDir())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

QString StandardDesktopPaths::safeFileName(const QString& fileName) {
    // Both separators count, whatever the system, so no part of the name can pick a folder.
    QString name = fileName;
    name.replace(u'\\', u'/');
    name = name.section(u'/', -1);
    static const QString refused = QStringLiteral("<>:\"|?*");
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || c == QChar(0x7f) || refused.contains(c))
            c = u'_';
    }
    // Leading dots would hide the file or name a folder ("..").
    while (name.startsWith(u'.') || name.startsWith(u' '))
        name.remove(0, 1);
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("download") : name;
}

QString StandardDesktopPaths::saveAsNewFile(const QString& directory, const QByteArray& data,
                                            const QString& fileName) {
    const QDir dir(directory);
    if (!QDir().mkpath(dir.absolutePath()))
        throw FileSaveError(QStringLiteral("Could not create the folder %1").arg(directory));
    const QString name = safeFileName(fileName);
    const QFileInfo nameInfo(name);
    const QString base = nameInfo.completeBaseName().isEmpty() ? name : nameInfo.completeBaseName();
    const QString suffix = nameInfo.completeBaseName().isEmpty() || nameInfo.suffix().isEmpty()
                               ? QString()
                               : QStringLiteral(".") + nameInfo.suffix();
    for (int n = 0; n < 10000; ++n) {
        const QString candidate =
            n == 0 ? name : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        QFile file(dir.absoluteFilePath(candidate));
        // NewOnly: never replaces a file, even one that appeared a moment ago.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue;
            throw FileSaveError(
                QStringLiteral("Could not save %1: %2").arg(candidate, file.errorString()));
        }
        if (file.write(data) != data.size()) {
            const QString reason = file.errorString();
            file.remove();
            throw FileSaveError(QStringLiteral("Could not save %1: %2").arg(candidate, reason));
        }
        file.close();
        // What the app wrote, it may open.
        DesktopUrlLauncher::rememberSavedFile(file.fileName());
        return file.fileName();
    }
    throw FileSaveError(QStringLiteral("Could not find a free name for %1").arg(name));
}

} // namespace platform::services
