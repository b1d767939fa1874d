/*
 * Builds the rating sheet and runs its submit action. Its state is the rating and the busy flag;
 * after construction, clicks change them through setRating and setSubmitting, which refresh the
 * parts that depend on them and then emit a signal. A click on submit checks the input, raises the
 * flag and starts runSubmit, a coroutine that awaits the action, lowers the flag and resets the
 * form if the review was stored.
 */
#include "corvane/widget/review/review_input_widget.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace corvane {

namespace {

constexpr int starSize = 40;

QColor amber() {
    return detail::argb(Shades::materialAmber);
}

} // namespace

ReviewInputWidget::ReviewInputWidget(Params params, QWidget* parent)
    : QFrame(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("reviewInputWidget"));
    // The id selector keeps the white background to the sheet itself; a bare rule would spread to
    // the child widgets.
    setStyleSheet(QStringLiteral("#reviewInputWidget { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 12, 20, 20);
    column->setSpacing(14);

    auto* handle = new QFrame(this);
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(AppTheme::dragHandleSheet());
    column->addWidget(handle, 0, Qt::AlignHCenter);

    auto* title = new QLabel(this->title(), this);
    title->setObjectName(QStringLiteral("reviewTitle"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(18);
    title->setFont(titleFont);
    column->addWidget(title);

    auto* prompt = new QLabel(QStringLiteral("Rate your experience"), this);
    prompt->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::grey700.name()));
    column->addWidget(prompt);

    auto* starRow = new QHBoxLayout;
    starRow->setSpacing(4);
    for (int i = 0; i < 5; ++i) {
        auto* star = new QToolButton(this);
        star->setObjectName(QStringLiteral("inputStar%1").arg(i));
        star->setAutoRaise(true);
        star->setAccessibleName(i == 0 ? QStringLiteral("1 star")
                                       : QStringLiteral("%1 stars").arg(i + 1));
        star->setIconSize(QSize(starSize, starSize));
        star->setCursor(Qt::PointingHandCursor);
        // i is captured by value, since the loop variable is gone when the click comes; star 0
        // sets a rating of 1.
        connect(star, &QToolButton::clicked, this, [this, i] { setRating(i + 1); });
        stars_ << star;
        starRow->addWidget(star);
    }
    starRow->addStretch(1);
    column->addLayout(starRow);

    field_ = new BorderTextField(this);
    field_->setObjectName(QStringLiteral("reviewMessage"));
    field_->setHint(QStringLiteral("Your Review"));
    field_->setMultiline(true);
    field_->setMaxLines(4);
    field_->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
    column->addWidget(field_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("reviewCancel"));
    connect(cancel_, &QPushButton::clicked, this, &ReviewInputWidget::cancelTapped);
    buttons->addWidget(cancel_, 1);
    submit_ = new QPushButton(params_.submitLabel, this);
    submit_->setObjectName(QStringLiteral("reviewSubmit"));
    submit_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; "
                       "padding: 10px; } QPushButton:disabled { background: %2; }")
            .arg(ThemeColors::accent().name(), AppColors::grey400.name()));
    connect(submit_, &QPushButton::clicked, this, &ReviewInputWidget::submitTapped);
    spinner_ = new ScrollToLoadSpinner(false, 0, 18, Qt::white, 2.0, submit_);
    spinner_->hide();
    buttons->addWidget(submit_, 1);
    column->addLayout(buttons);

    // Set directly and not through setRating, so building the sheet emits no ratingChanged; the
    // two refresh calls below do the rest of its work. A missing rating becomes 0, and 7 becomes
    // 5. Fractions stay: 3.5 fills stars 0 to 3, four in all, as each index below the rating is
    // filled.
    rating_ = std::clamp(params_.initialRating.value_or(0.0), 0.0, 5.0);
    if (params_.initialMessage)
        field_->controller()->setText(*params_.initialMessage);
    refreshStars();
    refreshSubmit();
}

ReviewInputWidget::~ReviewInputWidget() {
    rating_ = 0.0;
}

QString ReviewInputWidget::title() const {
    return params_.isUpdate ? QStringLiteral("Update Review") : QStringLiteral("Write a Review");
}

QString ReviewInputWidget::message() const {
    return field_->text();
}

// An unchanged rating returns early, so clicking the same star again emits nothing and does not
// clear it.
void ReviewInputWidget::setRating(double rating) {
    if (rating_ == rating)
        return;
    rating_ = rating;
    refreshStars();
    refreshSubmit();
    emit ratingChanged(rating_);
}

void ReviewInputWidget::submitTapped() {
    if (rating_ == 0.0 || submitting_)
        return;
    const QString text = message().trimmed();
    // A blank text leaves the button enabled, as refreshSubmit looks only at the rating and the
    // busy flag, so it is stopped here.
    if (text.isEmpty())
        return;
    // The flag goes up before the coroutine starts, so that for an action that finishes at once
    // the setSubmitting(false) in runSubmit still comes last.
    setSubmitting(true);
    platform::async::fireAndForget(runSubmit(this, params_.onSubmit, rating_, text));
}

// Static, with everything it needs passed by value: the sheet may be destroyed while the action is
// awaited, and self then turns null. The copy of the action lives in the coroutine frame, so its
// captures last until the awaited task is done.
QCoro::Task<> ReviewInputWidget::runSubmit(QPointer<ReviewInputWidget> self, SubmitAction action,
                                           double rating, QString message) {
    bool stored = false;
    // A throwing action must not leave the sheet stuck with a spinner: the flag is cleared and
    // the rating and text stay for another try.
    try {
        if (!action)
            throw std::logic_error("the review sheet has no submit action");
        auto submit = action(rating, message);
        stored = co_await std::move(submit);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Review submit failed"), QString::fromUtf8(error.what()));
    } catch (...) {
        AppLogger::e(QStringLiteral("Review submit failed"), QStringLiteral("unknown error"));
    }
    if (!self)
        co_return;
    self->setSubmitting(false);
    if (stored)
        self->resetForm();
}

// Does not stop an action already running; runSubmit carries on and touches the sheet afterwards
// only if it still exists.
void ReviewInputWidget::cancelTapped() {
    resetForm();
    platform::ui::OverlayHost::closeEnclosing(this);
}

void ReviewInputWidget::resetForm() {
    setRating(0.0);
    field_->controller()->clear();
}

void ReviewInputWidget::setSubmitting(bool submitting) {
    if (submitting_ == submitting)
        return;
    submitting_ = submitting;
    // The label is emptied to make room for the spinner, which is centred once, at the start: with
    // a button 200 wide and a spinner 18 wide, x is 91.
    submit_->setText(submitting ? QString() : params_.submitLabel);
    spinner_->setVisible(submitting);
    if (submitting)
        spinner_->move((submit_->width() - spinner_->width()) / 2,
                       (submit_->height() - spinner_->height()) / 2);
    // Comes before the signal, so that listeners find the button already up to date.
    refreshSubmit();
    emit submittingChanged(submitting_);
}

void ReviewInputWidget::refreshStars() {
    for (int i = 0; i < stars_.size(); ++i)
        stars_[i]->setIcon(QIcon(platform::ui::materialIconPixmap(
            starFilled(i) ? QStringLiteral("star") : QStringLiteral("star_border"), starSize,
            amber(), 1.0)));
}

void ReviewInputWidget::refreshSubmit() {
    submit_->setEnabled(rating_ != 0.0 && !submitting_);
}

} // namespace corvane
