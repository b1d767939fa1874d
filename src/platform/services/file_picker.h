// Picking existing files to upload or import: images, PDFs, spreadsheets.
#pragma once

#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

namespace platform::services {

enum class FilePickType {
    Any,    // every file
    Image,  // the usual image formats
    Custom, // the extensions listed in the request
};

struct FilePickRequest {
    FilePickType type = FilePickType::Any;
    QStringList allowedExtensions; // without dots, e.g. {"pdf", "xlsx"}; for Custom
    bool allowMultiple = false;
    QString dialogTitle; // empty: the system's default
};

class FilePicker {
public:
    virtual ~FilePicker() = default;
    // The absolute paths of the chosen files; empty when the user cancels.
    virtual QCoro::Task<QStringList> pickFiles(FilePickRequest request) = 0;
};

} // namespace platform::services
