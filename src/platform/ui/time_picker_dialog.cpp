/*
 * Asks for an hour and minute in a modal dialog and hands the answer to a waiting coroutine. The
 * dialog holds no result itself: its buttons and keys close the overlay layer around it, with the
 * chosen time for OK and no value otherwise. That completes the pending result showTimePicker
 * awaits, which turns a missing value into nullopt.
 */
#include "platform/ui/time_picker_dialog.h"

#include "platform/async/pending_result.h"
#include "platform/ui/overlay_host.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace platform::ui {

TimePickerDialog::TimePickerDialog(QTime initial, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("timePickerDialog"));
    setFixedWidth(280);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(16);

    auto* title = new QLabel(QStringLiteral("Select Time"), this);
    QFont titleFont = title->font();
    titleFont.setPixelSize(16);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    column->addWidget(title);

    edit_ = new QTimeEdit(this);
    edit_->setObjectName(QStringLiteral("timePickerEdit"));
    // English hours and marker whatever the system's language: 00:05 reads "12:05 AM".
    edit_->setLocale(QLocale::c());
    edit_->setDisplayFormat(QStringLiteral("hh:mm AP"));
    // 14:35:20 becomes 14:35 and shows as "02:35 PM". An invalid time stays invalid, and setTime
    // ignores it, leaving the field at midnight.
    edit_->setTime(QTime(initial.hour(), initial.minute()));
    edit_->setAccessibleName(QStringLiteral("Time"));
    edit_->setMinimumHeight(44);
    QFont editFont = edit_->font();
    editFont.setPixelSize(22);
    edit_->setFont(editFont);
    column->addWidget(edit_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("timePickerCancel"));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("timePickerOk"));
    for (QPushButton* button : {cancel_, ok_}) {
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        QPalette pal = button->palette();
        pal.setColor(QPalette::ButtonText, palette().color(QPalette::Highlight));
        button->setPalette(pal);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);

    connect(cancel_, &QPushButton::clicked, this, [this] { OverlayHost::closeEnclosing(this); });
    connect(ok_, &QPushButton::clicked, this,
            [this] { OverlayHost::closeEnclosing(this, QVariant::fromValue(time())); });
    // Focus given to the dialog as a whole lands in the time field, so typing works at once.
    setFocusProxy(edit_);
}

QTime TimePickerDialog::time() const {
    const QTime t = edit_->time();
    return QTime(t.hour(), t.minute());
}

void TimePickerDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter confirms wherever the focus is, except on Cancel; click() runs the same handlers
        // as the mouse.
        if (!cancel_->hasFocus()) {
            ok_->click();
            return;
        }
        cancel_->click();
        return;
    case Qt::Key_Escape:
        OverlayHost::closeEnclosing(this);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

QCoro::Task<std::optional<QTime>> showTimePicker(QWidget* context, QTime initial) {
    OverlayHost* host = OverlayHost::of(context);
    if (host == nullptr)
        co_return std::nullopt;
    auto pending = host->showDialog(new TimePickerDialog(initial));
    // `context` is not touched after this suspension, so it may be gone when the dialog closes.
    const QVariant value = co_await async::PendingResult::wait(pending);
    // Closing without a value gives an invalid QVariant. Midnight is a valid QTime, so choosing
    // 12:00 AM still returns a time.
    if (!value.isValid() || !value.canConvert<QTime>())
        co_return std::nullopt;
    co_return value.toTime();
}

} // namespace platform::ui
