/*
 * Shows a spinner dialog and later closes that same dialog, tracking it through a QPointer to its
 * content, which turns null by itself when the widget is destroyed. open starts by closing the
 * dialog this handle still holds, and the destructor closes one that is still up.
 */
#include "corvane/widget/imagesection/upload_loading_dialog.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/overlay_host.h"

#include <QVBoxLayout>

#include <exception>

namespace corvane {

UploadLoadingDialog::~UploadLoadingDialog() {
    close();
}

bool UploadLoadingDialog::open(QWidget* context) {
    close();
    // The builder fills this through a reference, so it has to run before open returns; when it
    // does not run, the pointer stays null and open gives false.
    QPointer<QWidget> built;
    try {
        auto showing = AppDialogHelper::showDialog(
            context,
            [&built]() -> QWidget* {
                auto* box = new QWidget;
                box->setObjectName(QStringLiteral("uploadLoadingDialog"));
                auto* layout = new QVBoxLayout(box);
                layout->setContentsMargins(24, 24, 24, 24);
                layout->addWidget(new ScrollToLoadSpinner(false, 0, 36), 0, Qt::AlignCenter);
                built = box;
                return box;
            },
            false);
        // The dialog is open once the builder ran; the task ends when it closes.
        platform::async::fireAndForget(std::move(showing));
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Could not show the loading dialog: "),
                     QString::fromUtf8(error.what()));
        return false;
    }
    m_content = built;
    return isShown();
}

void UploadLoadingDialog::close() {
    if (m_content.isNull())
        return;
    const QPointer<QWidget> content = m_content;
    // Cleared before the closing call, so a close() reached again while the dialog goes down finds
    // null and returns.
    m_content.clear();
    platform::ui::OverlayHost::closeEnclosing(content);
}

} // namespace corvane
