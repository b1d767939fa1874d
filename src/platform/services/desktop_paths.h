// The folders of a desktop that the app writes to, and saving a downloaded document where the
// user finds it.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform::services {

class DesktopPaths {
public:
    virtual ~DesktopPaths() = default;
    // The app's own data folder (created): working and kept files of photo uploads go here,
    // never into the user's Documents folder.
    [[nodiscard]] virtual QString documentsDirectory() const = 0;
    [[nodiscard]] virtual QString cacheDirectory() const = 0;
    [[nodiscard]] virtual QString temporaryDirectory() const = 0;
    [[nodiscard]] virtual QString downloadsDirectory() const = 0;
    // Writes the data as a new file in the downloads folder and gives its path. The name is
    // reduced to a plain file name (no folders, no characters that file systems refuse); an
    // existing file is never replaced: "bill.pdf" becomes "bill (1).pdf" and so on. Throws
    // FileSaveError when the file cannot be written.
    virtual QString saveToDownloads(const QByteArray& data, const QString& fileName) = 0;
    // Opens the folder holding the file in the system's file manager; false when it cannot.
    virtual bool openContainingFolder(const QString& filePath) = 0;
};

} // namespace platform::services
