// Desktop folders inside a temporary folder of the test, removed with the fake. Saving to
// downloads writes real files there by the real naming rules; opening a folder is recorded.
// Given an error message, asking for the documents folder throws a ServiceError with it.
#pragma once

#include "platform/services/desktop_paths.h"

#include <QStringList>

#include <memory>
#include <optional>

class QTemporaryDir;

namespace platform::services {

class FakeDesktopPaths final : public DesktopPaths {
public:
    FakeDesktopPaths();
    ~FakeDesktopPaths() override;

    [[nodiscard]] QString documentsDirectory() const override;
    [[nodiscard]] QString cacheDirectory() const override;
    [[nodiscard]] QString temporaryDirectory() const override;
    [[nodiscard]] QString downloadsDirectory() const override;
    QString saveToDownloads(const QByteArray& data, const QString& fileName) override;
    bool openContainingFolder(const QString& filePath) override;

    [[nodiscard]] QString rootDirectory() const;
    [[nodiscard]] const QStringList& openedFolders() const { return openedFolders_; }
    void setDocumentsError(std::optional<QString> message) { documentsError_ = std::move(message); }

private:
    [[nodiscard]] QString folder(const QString& name) const;

    std::unique_ptr<QTemporaryDir> root_;
    QStringList openedFolders_;
    std::optional<QString> documentsError_;
};

} // namespace platform::services
