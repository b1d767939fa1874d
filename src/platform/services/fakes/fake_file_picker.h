// A file picker that answers with scripted paths, one queued answer per pick; an empty queue
// answers as a cancelled dialog. Every request is recorded.
#pragma once

#include "platform/services/file_picker.h"

#include <QList>

namespace platform::services {

class FakeFilePicker final : public FilePicker {
public:
    QCoro::Task<QStringList> pickFiles(FilePickRequest request) override;

    void queueResult(const QStringList& paths) { results_.append(paths); }
    [[nodiscard]] const QList<FilePickRequest>& requests() const { return requests_; }

private:
    QList<QStringList> results_;
    QList<FilePickRequest> requests_;
};

} // namespace platform::services
