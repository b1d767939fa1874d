/*
 * Shows a code as a row of painted boxes while a single line edit, invisible to the user, does the
 * editing. Focus and keys go to that editor, its formatters restrict the input, and the
 * controller, when there is one, supplies the text that is painted. The look of a box is worked
 * out at each repaint from the text length, the editor's focus and the error flag, so there is no
 * state per box to keep in step.
 */
#include "corvane/widget/custom_otp_input.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/field_look.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/text_editing_controller.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {
const QColor kIdleBorder = detail::argb(Shades::slate200);
const QColor kFilledFill = detail::argb(Shades::slate50);
} // namespace

// A length below 1 is raised to 1, so there is at least one box and length_ - 1 never goes
// negative.
CustomOtpInput::CustomOtpInput(TextEditingController* controller, int length, QWidget* parent)
    : QWidget(parent)
    , controller_(controller)
    , length_(qMax(1, length))
    , editor_(new FormattedLineEdit(this)) {
    setObjectName(QStringLiteral("customOtpInput"));
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the row as a whole, by Tab or by setFocus, lands on the editor.
    setFocusProxy(editor_);
    setCursor(Qt::IBeamCursor);
    editor_->setObjectName(QStringLiteral("otpEditor"));
    // The editor is shrunk to one pixel and not hidden, since a hidden widget cannot hold the
    // keyboard focus.
    editor_->setGeometry(0, 0, 1, 1);
    AppTheme::embedLineEdit(editor_);
    editor_->setInputMethodHints(Qt::ImhDigitsOnly);
    // The boxes show the digits; the line edit under them stays invisible.
    QPalette pal = editor_->palette();
    for (const auto role : {QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
        pal.setColor(role, Qt::transparent);
    editor_->setPalette(pal);
    editor_->setInputFormatters({std::make_shared<DigitsOnlyPreservingComposingFormatter>(),
                                 std::make_shared<LengthLimitingTextInputFormatter>(length_)});
    editor_->setController(controller_);
    // Focus changes reach the editor and not this widget, so the filter is how the row learns that
    // the focused box must be redrawn.
    editor_->installEventFilter(this);
    if (controller_) {
        connect(controller_, &TextEditingController::textChanged, this,
                [this](const QString& text) {
                    update();
                    if (onChanged_)
                        onChanged_(text);
                });
    }
    // Once the code is full the editor gives up the focus, and the FocusOut event then repaints
    // the row through eventFilter.
    connect(editor_, &FormattedLineEdit::userEdited, this, [this](const QString& text) {
        if (text.size() >= length_)
            editor_->clearFocus();
    });
    connect(editor_, &QLineEdit::returnPressed, this, [this] {
        if (onSubmitted_)
            onSubmitted_(text());
    });
}

void CustomOtpInput::setHasError(bool hasError) {
    hasError_ = hasError;
    update();
}

void CustomOtpInput::setOnChanged(std::function<void(const QString&)> onChanged) {
    onChanged_ = std::move(onChanged);
}

void CustomOtpInput::setOnSubmitted(std::function<void(const QString&)> onSubmitted) {
    onSubmitted_ = std::move(onSubmitted);
}

QString CustomOtpInput::text() const {
    return controller_ ? controller_->text() : editor_->text();
}

// A length of 6 needs six boxes and five gaps. boxRect computes the same total, so the two must
// change together.
QSize CustomOtpInput::sizeHint() const {
    return QSize(length_ * boxSize + (length_ - 1) * boxGap, boxSize);
}

QSize CustomOtpInput::minimumSizeHint() const {
    return sizeHint();
}

// The row is centred and never scaled: in a widget narrower than the total, left turns negative
// and the outer boxes are cut off at both ends.
QRect CustomOtpInput::boxRect(int index) const {
    const int total = length_ * boxSize + (length_ - 1) * boxGap;
    const int left = (width() - total) / 2;
    return QRect(left + index * (boxSize + boxGap), (height() - boxSize) / 2, boxSize, boxSize);
}

// With a length of 6, two digits typed and the editor focused, boxes 0 and 1 are Filled, box 2 is
// Focused and the rest are Empty. With six digits no box is Focused, even if the editor still has
// the focus.
CustomOtpInput::BoxLook CustomOtpInput::boxLook(int index) const {
    const int filled = static_cast<int>(text().size());
    if (editor_->hasFocus() && index == qMin(filled, length_ - 1) && filled < length_)
        return BoxLook::Focused;
    return index < filled ? BoxLook::Filled : BoxLook::Empty;
}

// The focused box keeps the accent colour even in the error state. A filled box takes the valid
// colour as soon as its digit is there, before the code is complete.
QColor CustomOtpInput::boxBorder(int index) const {
    switch (boxLook(index)) {
    case BoxLook::Focused:
        return ThemeColors::accent();
    case BoxLook::Filled:
        return hasError_ ? field_look::errorColor() : field_look::validColor();
    case BoxLook::Empty:
        break;
    }
    if (hasError_)
        return field_look::errorColor();
    if (text().size() >= length_)
        return field_look::validColor();
    return kIdleBorder;
}

void CustomOtpInput::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QString code = text();
    p.setFont(getAppTextStyle(Qt::black, 700, 18).font);
    for (int i = 0; i < length_; ++i) {
        const BoxLook look = boxLook(i);
        const qreal width = look == BoxLook::Focused ? 2.0 : 1.5;
        // The pen is centred on the path, so the box shrinks by half its width, 1 for a pen of 2.0
        // and 0.75 for 1.5. The outer edge thus stays put when a box gains or loses the focus.
        const QRectF box =
            QRectF(boxRect(i)).adjusted(width / 2, width / 2, -width / 2, -width / 2);
        QPainterPath path;
        path.addRoundedRect(box, 12, 12);
        p.fillPath(path, look == BoxLook::Filled ? kFilledFill : QColor(Qt::white));
        p.setPen(QPen(boxBorder(i), width));
        p.drawPath(path);
        if (i < code.size()) {
            p.setPen(Qt::black);
            p.drawText(box, Qt::AlignCenter, code.mid(i, 1));
        }
    }
}

void CustomOtpInput::mousePressEvent(QMouseEvent* event) {
    // The click belongs to the boxes: it gives the editor the focus and goes no further, so a
    // parent that takes the focus away on clicks beside the fields never sees it.
    event->accept();
    editor_->setFocus(Qt::MouseFocusReason);
    // Wherever the click falls, the caret goes to the end, so typing continues the code and
    // Backspace removes the last digit.
    editor_->setCursorPosition(static_cast<int>(editor_->text().size()));
}

void CustomOtpInput::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    editor_->setFocus(event->reason());
}

// Handling continues in the editor, because the base filter does not consume the event. update()
// only schedules a repaint, so the boxes are drawn after the editor has dealt with the key and
// show the new text.
bool CustomOtpInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    if (watched == editor_ && event->type() == QEvent::KeyPress)
        update();
    return QWidget::eventFilter(watched, event);
}

} // namespace corvane
