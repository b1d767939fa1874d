/*
 * Wraps a question in a CustomLogoutDialog that fills this widget without margins. Both of its
 * buttons run one shared closure, which closes the enclosing overlay with true or false as the
 * result.
 */
#include "corvane/widget/yes_no_dialog.h"

#include "corvane/widget/custom_logout_dialog.h"
#include "platform/ui/overlay_host.h"

#include <QPointer>
#include <QVBoxLayout>

namespace corvane {

YesNoDialog::YesNoDialog(const QString& title, const QString& message,
                         const std::optional<QString>& yesText,
                         const std::optional<QString>& noText, QWidget* parent)
    : QWidget(parent)
    , dialog_(nullptr) {
    setObjectName(QStringLiteral("yesNoDialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The callbacks hold a guarded pointer, which turns null when this widget is destroyed, so a
    // late call does nothing.
    QPointer<YesNoDialog> self(this);
    const auto closeWith = [self](bool answer) {
        if (self) {
            platform::ui::OverlayHost::closeEnclosing(self, answer);
        }
    };
    CustomLogoutDialog::Params params;
    params.title = title;
    params.message = message;
    params.icon = QStringLiteral("help_outline");
    params.color = accent;
    // Only an absent text gets the default; an empty string that was passed in is kept.
    params.confirmText = yesText.value_or(QStringLiteral("Yes"));
    params.cancelText = noText.value_or(QStringLiteral("No"));
    params.showCancel = true;
    params.onConfirm = [closeWith] { closeWith(true); };
    params.onCancel = [closeWith] { closeWith(false); };
    dialog_ = new CustomLogoutDialog(std::move(params), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dialog_);
}

} // namespace corvane
