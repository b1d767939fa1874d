// The system's standard folders of the user (QStandardPaths), with the file manager of the
// desktop for showing a folder.
#pragma once

#include "platform/services/desktop_paths.h"

namespace platform::services {

class StandardDesktopPaths final : public DesktopPaths {
public:
    StandardDesktopPaths() = default;
    [[nodiscard]] QString documentsDirectory() const override;
    [[nodiscard]] QString cacheDirectory() const override;
    [[nodiscard]] QString temporaryDirectory() const override;
    [[nodiscard]] QString downloadsDirectory() const override;
    QString saveToDownloads(const QByteArray& data, const QString& fileName) override;
    bool openContainingFolder(const QString& filePath) override;

    // A plain file name made of the given one: folder parts dropped, characters that common
    // file systems refuse replaced by "_", and "download" when nothing is left.
    [[nodiscard]] static QString safeFileName(const QString& fileName);
    // Writes the data as a new file in the folder without replacing an existing file; the
    // path written. Throws FileSaveError.
    static QString saveAsNewFile(const QString& directory, const QByteArray& data,
                                 const QString& fileName);
};

} // namespace platform::services
