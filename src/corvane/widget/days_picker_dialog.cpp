/*
 * Lays out a title, a DaysWheel and a two-button footer in a card, and hands the result to whoever
 * opened the overlay. The wheel holds the only copy of the chosen number, which selectedDays()
 * reads on demand. Confirming closes the enclosing overlay with that number; cancelling or Escape
 * closes it without one.
 */
#include "corvane/widget/days_picker_dialog.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/days_wheel.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/picker_footer.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/overlay_host.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

DaysPickerDialog::DaysPickerDialog(int minDays, int maxDays, int initialDays, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("daysPickerDialog"));
    setFixedWidth(320);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);

    auto* title = new QLabel(QStringLiteral("Select Duration (Days)"), this);
    title->setObjectName(QStringLiteral("daysPickerTitle"));
    title->setAlignment(Qt::AlignCenter);
    getAppTextStyle(ThemeColors::headingText(), 600, 17).applyTo(title);
    column->addWidget(title);

    wheel_ = new DaysWheel(this);
    // The range goes in before the value, because the slider limits a value to the range it has at
    // that moment. The upper end is raised to minDays when the two are reversed, which std::clamp
    // also needs: 5 and 3 give the range 5 to 5.
    wheel_->setRange(minDays, std::max(minDays, maxDays));
    wheel_->setValue(std::clamp(initialDays, minDays, std::max(minDays, maxDays)));
    column->addWidget(wheel_);

    const PickerFooter footer = makePickerFooter(
        this, QStringLiteral("Confirm"),
        [this] { platform::ui::OverlayHost::closeEnclosing(this); },
        [this] { platform::ui::OverlayHost::closeEnclosing(this, selectedDays()); });
    cancel_ = footer.cancel;
    confirm_ = footer.confirm;
    column->addWidget(footer.row);

    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the dialog lands on the wheel, so the arrow keys work at once.
    setFocusProxy(wheel_);
}

int DaysPickerDialog::selectedDays() const {
    return wheel_->value();
}

void DaysPickerDialog::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    p.fillPath(card, ThemeColors::surface());
}

void DaysPickerDialog::showEvent(QShowEvent* event) {
    // The card draws its own rounded corners.
    if (auto* layer = platform::ui::ModalLayer::enclosing(this))
        layer->setSurfaceColor(Qt::transparent);
    QWidget::showEvent(event);
}

// Keys get here when the focused child ignores them, as DaysWheel does with Escape and Enter.
void DaysPickerDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        platform::ui::OverlayHost::closeEnclosing(this);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on a focused Cancel button must cancel; with the focus anywhere else it confirms.
        // Both go through click(), so they take the same path as the mouse.
        if (cancel_->hasFocus())
            cancel_->click();
        else
            confirm_->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace corvane
