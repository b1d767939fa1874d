/*
 * Turns file type descriptions into the name filter strings of QFileDialog, and runs a dialog as a
 * coroutine. The filter builders fall back to a match-everything filter when no usable extension
 * is given, so they never return an empty list. run() takes a dialog that is already set up and
 * changes only its modality.
 */
#include "platform/services/file_dialog_support.h"

#include <QCoroSignal>
#include <QFileDialog>

namespace platform::services::file_dialog_support {

namespace {

QString allFiles() {
    return QStringLiteral("All files (*)");
}

// Normalizes and joins extensions: {" .PDF", "pdf", "."} gives "*.pdf", since blanks, leading
// dots, case and duplicates are evened out and empty leftovers dropped.
QString patternsOf(const QStringList& extensions) {
    QStringList patterns;
    for (QString ext : extensions) {
        ext = ext.trimmed();
        while (ext.startsWith(u'.'))
            ext.remove(0, 1);
        if (!ext.isEmpty())
            patterns << QStringLiteral("*.") + ext.toLower();
    }
    patterns.removeDuplicates();
    return patterns.join(u' ');
}

} // namespace

QStringList filtersForTypeGroups(const QList<FileTypeGroup>& groups) {
    QStringList filters;
    for (const FileTypeGroup& group : groups) {
        const QString patterns = patternsOf(group.extensions);
        // A group with neither label nor extensions becomes "Files (*)".
        const QString label = group.label.isEmpty() ? QStringLiteral("Files") : group.label;
        filters << (patterns.isEmpty() ? QStringLiteral("%1 (*)").arg(label)
                                       : QStringLiteral("%1 (%2)").arg(label, patterns));
    }
    if (filters.isEmpty())
        filters << allFiles();
    return filters;
}

QStringList filtersForPickRequest(const FilePickRequest& request) {
    switch (request.type) {
    case FilePickType::Image:
        return {QStringLiteral("Images (*.jpg *.jpeg *.png *.gif *.bmp *.webp *.heic)")};
    case FilePickType::Custom:
        // A custom request whose extensions are all blank is treated as unrestricted.
        if (const QString patterns = patternsOf(request.allowedExtensions); !patterns.isEmpty())
            return {QStringLiteral("Files (%1)").arg(patterns)};
        return {allFiles()};
    case FilePickType::Any:
        break;
    }
    return {allFiles()};
}

// The coroutine owns the dialog through its parameter, which keeps it alive across the wait and
// until selectedFiles() has been read.
QCoro::Task<QStringList> run(std::unique_ptr<QFileDialog> dialog) {
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
    const int result = co_await qCoro(dialog.get(), &QDialog::finished);
    if (result != QDialog::Accepted)
        co_return QStringList{};
    co_return dialog->selectedFiles();
}

} // namespace platform::services::file_dialog_support
