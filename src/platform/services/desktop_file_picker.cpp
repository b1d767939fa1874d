/*
 * Turns a pick request into a configured open dialog and gives it to the shared dialog runner,
 * whose list of paths is returned unchanged.
 */
#include "platform/services/desktop_file_picker.h"

#include "platform/services/file_dialog_support.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace platform::services {

QCoro::Task<QStringList> DesktopFilePicker::pickFiles(FilePickRequest request) {
    // Images start in the Pictures folder, any other type in Documents.
    const QString startDir = QStandardPaths::writableLocation(
        request.type == FilePickType::Image ? QStandardPaths::PicturesLocation
                                            : QStandardPaths::DocumentsLocation);
    auto dialog = std::make_unique<QFileDialog>(nullptr, request.dialogTitle, startDir);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(request.allowMultiple ? QFileDialog::ExistingFiles
                                              : QFileDialog::ExistingFile);
    dialog->setNameFilters(file_dialog_support::filtersForPickRequest(request));
    // Ownership moves into run(), so all settings must be made before this line.
    co_return co_await file_dialog_support::run(std::move(dialog));
}

} // namespace platform::services
