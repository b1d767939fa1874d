// Shared parts of the desktop file dialogs: name filters built from the pickers' type
// descriptions, and running one dialog to its end without blocking the event loop.
#pragma once

#include "platform/services/file_picker.h"
#include "platform/services/file_selector.h"

#include <memory>

class QFileDialog;

namespace platform::services::file_dialog_support {

// "Label (*.a *.b)" per group; "All files (*)" when there is no restriction.
[[nodiscard]] QStringList filtersForTypeGroups(const QList<FileTypeGroup>& groups);
[[nodiscard]] QStringList filtersForPickRequest(const FilePickRequest& request);

// Shows the dialog application-modal and waits for the user's answer; the selected files, or
// an empty list when cancelled. The dialog has no parent, so that nothing else can delete it
// while it is awaited.
QCoro::Task<QStringList> run(std::unique_ptr<QFileDialog> dialog);

} // namespace platform::services::file_dialog_support
