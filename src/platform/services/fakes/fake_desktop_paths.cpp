/*
 * Answers each standard folder as a fixed subfolder of one temporary directory, created on disk
 * when it is asked for. Saving goes through the downloads folder and leaves the naming to
 * StandardDesktopPaths, while opening a folder only notes its path.
 */
#include "platform/services/fakes/fake_desktop_paths.h"

#include "platform/services/service_errors.h"
#include "platform/services/standard_desktop_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace platform::services {

FakeDesktopPaths::FakeDesktopPaths()
    : root_(std::make_unique<QTemporaryDir>()) {}

// Defined here because the header only forward-declares QTemporaryDir, and unique_ptr needs the
// complete type to delete it.
FakeDesktopPaths::~FakeDesktopPaths() = default;

QString FakeDesktopPaths::rootDirectory() const {
    return root_->path();
}

QString FakeDesktopPaths::folder(const QString& name) const {
    const QString path = QDir(root_->path()).filePath(name);
    QDir().mkpath(path);
    return path;
}

QString FakeDesktopPaths::documentsDirectory() const {
    if (documentsError_)
        throw ServiceError(*documentsError_);
    return folder(QStringLiteral("Documents"));
}

QString FakeDesktopPaths::cacheDirectory() const {
    return folder(QStringLiteral("Cache"));
}

QString FakeDesktopPaths::temporaryDirectory() const {
    return folder(QStringLiteral("Temp"));
}

QString FakeDesktopPaths::downloadsDirectory() const {
    return folder(QStringLiteral("Downloads"));
}

QString FakeDesktopPaths::saveToDownloads(const QByteArray& data, const QString& fileName) {
    return StandardDesktopPaths::saveAsNewFile(downloadsDirectory(), data, fileName);
}

bool FakeDesktopPaths::openContainingFolder(const QString& filePath) {
    const QFileInfo info(filePath);
    // An existing directory stands for itself and anything else for its parent, so a missing
    // /a/b.pdf records /a.
    const QString folderPath = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    openedFolders_.append(folderPath);
    return QFileInfo(folderPath).isDir();
}

} // namespace platform::services
