// The app's general confirmation dialog body: an icon badge, a title, a message, optional extra
// content and one or two buttons, each of which can show a busy spinner. In spite of its name it
// serves nearly every confirmation (logging out, deleting, one-button notices).
//
// Show it through AppDialogHelper; the caller decides whether a tap outside closes it. The
// dialog never closes itself on confirm: `onConfirm` decides. The cancel button runs `onCancel`,
// or closes the dialog with no result when there is none.
//
// The busy flags are shared with the caller, who sets them around its work; the dialog only
// listens. To pass a flag that is a member of a controller held by std::shared_ptr, use the
// aliasing constructor, which keeps the controller alive as long as the dialog:
//     params.confirmLoading = std::shared_ptr<Rx<bool>>(controller, &controller->isDeleting);
#pragma once

#include "corvane/utils/theme_colors.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace corvane {

class CustomLogoutDialog final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString title;
        QString message;
        // A Material icon name, drawn white in the badge.
        QString icon = QStringLiteral("help_outline");
        // The badge colour and the confirm button's fill.
        QColor color = ThemeColors::danger();
        std::function<void()> onConfirm;
        // Empty: the cancel button closes the dialog with no result.
        std::function<void()> onCancel;
        QString confirmText = QStringLiteral("Confirm");
        QString cancelText = QStringLiteral("Cancel");
        // Placed between the message and the buttons (taken over); may be null.
        QWidget* content = nullptr;
        bool showCancel = true;
        // While true the button is busy: no action, a spinner instead of its label. Null:
        // never busy.
        std::shared_ptr<platform::state::Rx<bool>> confirmLoading;
        std::shared_ptr<platform::state::Rx<bool>> cancelLoading;
    };

    static constexpr int cornerRadius = 28;
    static constexpr int preferredWidth = 400;
    [[nodiscard]] static QColor messageColor() { return ThemeColors::secondaryText(); }
    [[nodiscard]] static QColor cancelFill() { return ThemeColors::neutralFill(); }
    [[nodiscard]] static QColor cancelTextColor() { return ThemeColors::neutralText(); }

    explicit CustomLogoutDialog(Params params, QWidget* parent = nullptr);
    ~CustomLogoutDialog() override;

    [[nodiscard]] QPushButton* confirmButton() const { return confirm_; }
    // Null when the cancel button is not shown.
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }
    [[nodiscard]] bool isConfirmBusy() const;
    [[nodiscard]] bool isCancelBusy() const;
    [[nodiscard]] QScrollArea* scrollArea() const { return scroll_; }
    [[nodiscard]] const QColor& color() const { return params_.color; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void pressConfirm();
    void pressCancel();

    Params params_;
    QScrollArea* scroll_ = nullptr;
    QWidget* body_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* cancel_ = nullptr;
    platform::state::Subscription confirmSubscription_;
    platform::state::Subscription cancelSubscription_;
};

} // namespace corvane
