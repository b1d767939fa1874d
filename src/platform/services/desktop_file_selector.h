// The system's open and save dialogs.
#pragma once

#include "platform/services/file_selector.h"

namespace platform::services {

class DesktopFileSelector final : public FileSelector {
public:
    DesktopFileSelector() = default;
    QCoro::Task<QStringList> openFiles(OpenFileRequest request) override;
    QCoro::Task<QString> getSavePath(SaveFileRequest request) override;
};

} // namespace platform::services
