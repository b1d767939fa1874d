#include "corvane/widget/location_disclosure_dialog.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "platform/ui/overlay_host.h"

#include <QPointer>
#include <QVBoxLayout>

namespace corvane {

const QString LocationDisclosureDialog::kTitle = QStringLiteral("Location Access");
const QString LocationDisclosureDialog::kText = QStringLiteral(
    "Velkora collects location data to enable tracking of employees, service area verification, "
    "and attendance marking even when the app is in the background or not in use.");

LocationDisclosureDialog::LocationDisclosureDialog(std::function<void()> onAccept,
                                                   std::function<void()> onDecline, QWidget* parent)
    : QWidget(parent)
    , dialog_(nullptr) {
    setObjectName(QStringLiteral("locationDisclosureDialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    QPointer<LocationDisclosureDialog> self(this);
    // The action runs before the dialog closes.
    const auto runThenClose = [self](const std::function<void()>& action) {
        if (action) {
            action();
        }
        if (self) {
            platform::ui::OverlayHost::closeEnclosing(self);
        }
    };
    CustomLogoutDialog::Params params;
    params.title = kTitle;
    params.message = kText;
    params.icon = QStringLiteral("location_on");
    params.color = ThemeColors::accent();
    params.confirmText = QStringLiteral("Accept");
    params.cancelText = QStringLiteral("No thanks");
    params.showCancel = true;
    params.onConfirm = [runThenClose, onAccept = std::move(onAccept)] { runThenClose(onAccept); };
    params.onCancel = [runThenClose, onDecline = std::move(onDecline)] { runThenClose(onDecline); };
    dialog_ = new CustomLogoutDialog(std::move(params), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dialog_);
}

} // namespace corvane
