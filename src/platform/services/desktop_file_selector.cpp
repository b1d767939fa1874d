/*
 * Builds an open or a save dialog from the request and awaits the shared dialog runner for the
 * chosen paths. Both start from the same folder rule and take their filters from the accepted type
 * groups. Each dialog is fully configured first, because the runner takes ownership of it.
 */
#include "platform/services/desktop_file_selector.h"

#include "platform/services/file_dialog_support.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace platform::services {

namespace {

QString startDirectory(const QString& requested) {
    // A remembered folder may have been deleted or unmounted since; such a path falls back to
    // Documents, as an empty one does.
    if (!requested.isEmpty() && QDir(requested).exists())
        return requested;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

QCoro::Task<QStringList> DesktopFileSelector::openFiles(OpenFileRequest request) {
    auto dialog =
        std::make_unique<QFileDialog>(nullptr, QString(), startDirectory(request.initialDirectory));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(request.allowMultiple ? QFileDialog::ExistingFiles
                                              : QFileDialog::ExistingFile);
    dialog->setNameFilters(file_dialog_support::filtersForTypeGroups(request.acceptedTypeGroups));
    if (!request.confirmButtonText.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, request.confirmButtonText);
    co_return co_await file_dialog_support::run(std::move(dialog));
}

QCoro::Task<QString> DesktopFileSelector::getSavePath(SaveFileRequest request) {
    const QDir dir(startDirectory(request.initialDirectory));
    // The third argument sets both folder and name: folder "/data" with the name "bill.pdf" gives
    // "/data/bill.pdf", and without a name just "/data".
    auto dialog = std::make_unique<QFileDialog>(
        nullptr, QString(),
        request.suggestedName.isEmpty() ? dir.path() : dir.filePath(request.suggestedName));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, which the existing-file modes would refuse.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(file_dialog_support::filtersForTypeGroups(request.acceptedTypeGroups));
    if (!request.confirmButtonText.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, request.confirmButtonText);
    const QStringList chosen = co_await file_dialog_support::run(std::move(dialog));
    // An empty list becomes an empty string; constFirst() must not be called on an empty list.
    co_return chosen.isEmpty() ? QString() : chosen.constFirst();
}

} // namespace platform::services
