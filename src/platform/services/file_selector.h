// The system's open and save dialogs: choosing a file to open and a place to save one.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

namespace platform::services {

struct FileTypeGroup {
    QString label;          // e.g. "PDF"
    QStringList extensions; // without dots, e.g. {"pdf"}; empty: any file
};

struct OpenFileRequest {
    QList<FileTypeGroup> acceptedTypeGroups; // empty: any file
    QString initialDirectory;
    QString confirmButtonText;
    bool allowMultiple = false;
};

struct SaveFileRequest {
    QList<FileTypeGroup> acceptedTypeGroups;
    QString initialDirectory;
    QString suggestedName;
    QString confirmButtonText;
};

class FileSelector {
public:
    virtual ~FileSelector() = default;
    // The chosen files' absolute paths; empty when the user cancels.
    virtual QCoro::Task<QStringList> openFiles(OpenFileRequest request) = 0;
    // The chosen path to save to; empty when the user cancels.
    virtual QCoro::Task<QString> getSavePath(SaveFileRequest request) = 0;
};

} // namespace platform::services
