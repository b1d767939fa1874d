// Picking files with the system's file dialog.
#pragma once

#include "platform/services/file_picker.h"

namespace platform::services {

class DesktopFilePicker final : public FilePicker {
public:
    DesktopFilePicker() = default;
    QCoro::Task<QStringList> pickFiles(FilePickRequest request) override;
};

} // namespace platform::services
