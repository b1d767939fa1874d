// Open and save dialogs that answer with scripted paths, one queued answer per dialog; an
// empty queue answers as a cancelled dialog. Every request is recorded.
#pragma once

#include "platform/services/file_selector.h"

namespace platform::services {

class FakeFileSelector final : public FileSelector {
public:
    QCoro::Task<QStringList> openFiles(OpenFileRequest request) override;
    QCoro::Task<QString> getSavePath(SaveFileRequest request) override;

    void queueOpenResult(const QStringList& paths) { openResults_.append(paths); }
    void queueSaveResult(const QString& path) { saveResults_.append(path); }
    [[nodiscard]] const QList<OpenFileRequest>& openRequests() const { return openRequests_; }
    [[nodiscard]] const QList<SaveFileRequest>& saveRequests() const { return saveRequests_; }

private:
    QList<QStringList> openResults_;
    QList<QString> saveResults_;
    QList<OpenFileRequest> openRequests_;
    QList<SaveFileRequest> saveRequests_;
};

} // namespace platform::services
