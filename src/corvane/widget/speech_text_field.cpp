/*
 * A one-line text field with dictation, drawn either as a form field or as a search bar. State
 * comes from setters, typing, focus and recognition; nearly all of it ends in refresh(), which
 * derives colours, hint and button visibility, while relayout() rebuilds the row when the
 * arrangement changes and then calls refresh(). The text lives in the controller shared with the
 * editor. Partial speech shows only as the hint, and the final words go into the controller. Host
 * callbacks and awaits may outlive the field, so code that continues after them checks a QPointer
 * first.
 */
#include "corvane/widget/speech_text_field.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/speech_to_text_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/field_look.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/microphone_button.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/ui/material_icon.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace corvane {

namespace {

// This and the other colour functions ask ThemeColors at each call, unlike the constants beside
// them, which are fixed at compile time.
QColor kTextColor() {

    return ThemeColors::mutedText();
}
constexpr QColor kIdleOutline = detail::argb(Shades::hairline);
constexpr QColor kYourFill = detail::argb(Shades::blue50);
constexpr QColor kYourOutline = detail::argb(Shades::blue200);
constexpr QColor kYourText = detail::argb(Shades::blue700);
QColor kAllFill() {
    return ThemeColors::softLine();
}
constexpr QColor kAllOutline = detail::argb(Shades::grey300);
QColor kAllText() {
    return ThemeColors::controlText();
}

// Room around the search bar for its shadow (left, top, right, bottom).
constexpr int kShadowSide = 4;
constexpr int kShadowTop = 2;
constexpr int kShadowBottom = 10;

QFont styleFont(int weight, qreal size) {
    return getAppTextStyle(kTextColor(), weight, size).font;
}

} // namespace

SpeechTextField::SpeechTextField(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("speechTextField"));
    helper_ = new SpeechToTextHelper(this);
    row_ = new QHBoxLayout(this);
    row_->setSpacing(0);
    searchIcon_ = new QLabel(this);
    searchIcon_->setObjectName(QStringLiteral("speechSearchIcon"));
    editor_ = new FormattedLineEdit(this);
    editor_->setObjectName(QStringLiteral("speechFieldEditor"));
    AppTheme::embedLineEdit(editor_);
    // The editor's focus changes alter this widget's colours and matter to dictation;
    // eventFilter() picks them up.
    editor_->installEventFilter(this);
    setFocusProxy(editor_);
    clear_ = new QToolButton(this);
    clear_->setObjectName(QStringLiteral("speechFieldClear"));
    AppTheme::makeIconButton(clear_);
    // A click keeps the keyboard in the field.
    clear_->setFocusPolicy(Qt::NoFocus);
    clear_->setToolTip(QStringLiteral("Clear"));
    clear_->setAccessibleName(QStringLiteral("Clear"));
    const int icon = ThemeMetrics::px(20);
    clear_->setIconSize(QSize(icon, icon));
    clear_->setFixedSize(icon + 4, icon + 4);
    chip_ = new AppButton(QString(), this);
    chip_->setObjectName(QStringLiteral("speechScopeChip"));
    // Reachable with Tab, but a mouse click does not take the keyboard from the editor.
    chip_->setFocusPolicy(Qt::TabFocus);
    chip_->setTextFont(getAppTextStyle(kAllText(), 600, 12).font);
    microphone_ = new MicrophoneButton(this);

    connect(editor_, &FormattedLineEdit::userEdited, this, &SpeechTextField::handleUserEdit);
    connect(editor_, &QLineEdit::returnPressed, this, &SpeechTextField::handleSubmit);
    connect(clear_, &QToolButton::clicked, this, &SpeechTextField::clearText);
    connect(microphone_, &QAbstractButton::clicked, this, &SpeechTextField::toggleListening);
    // Only reports the other scope and leaves `scope_` alone. The chip changes when the host
    // answers with setScopeValue().
    connect(chip_, &QPushButton::clicked, this, [this] {
        if (onScopeChanged_)
            onScopeChanged_(scope_ == QLatin1String("all") ? QStringLiteral("your")
                                                           : QStringLiteral("all"));
    });
    // Has to come after all children are made, because refresh() touches each of them. The row is
    // still empty at this point: indexOf() gives -1, itemAt(0) gives null, and the gap is skipped.
    adoptController(nullptr);
    // errorState() reads this shared flag, so a submit attempt elsewhere in the form must recolour
    // the field.
    submitSubscription_ =
        FormValidationUX::submitAttempted().listen([this](const bool&) { refresh(); });
    relayout();
}

// The child widgets are deleted later, by QWidget's destructor, when the members of this class are
// already gone. Cutting the controller, the event filter and the recognition here keeps them from
// calling back into a half-destroyed field.
SpeechTextField::~SpeechTextField() {
    controller_.stopListening();
    editor_->removeEventFilter(this);
    // Cancels any recognition still running.
    helper_->dispose();
    submitSubscription_.cancel();
}

void SpeechTextField::adoptController(TextEditingController* controller) {
    // The clear button and the microphone follow the text.
    controller_.adopt(controller, this, &SpeechTextField::refresh);
    // The editor gets the controller before refresh() runs, so the colours and buttons are worked
    // out from the new text.
    editor_->setController(controller_);
    refresh();
}

void SpeechTextField::setController(TextEditingController* controller) {
    if (controller_.holds(controller))
        return;
    adoptController(controller);
}

QString SpeechTextField::text() const {
    return controller_ ? controller_->text() : QString();
}

void SpeechTextField::setLabel(const QString& label) {
    label_ = label;
    relayout();
}

void SpeechTextField::setHint(const QString& hint) {
    hint_ = hint;
    relayout();
}

// Called after typing, the clear button and a final dictation result. Partial words do not reach
// it.
void SpeechTextField::setOnChanged(std::function<void(const QString&)> onChanged) {
    onChanged_ = std::move(onChanged);
}

void SpeechTextField::setInputFormatters(TextInputFormatterList formatters) {
    formatters_ = std::move(formatters);
    editor_->setInputFormatters(formatters_);
}

void SpeechTextField::setMaxLines(int maxLines) {
    maxLines_ = qMax(1, maxLines);
}

void SpeechTextField::setTextInputAction(std::optional<TextInputAction> action) {
    action_ = action;
}

// Keyboard type and autocorrection share one set of hints on the editor. Going through
// setAutocorrect() combines both again, so the setters may be called in either order.
void SpeechTextField::setKeyboardType(Qt::InputMethodHints hints) {
    keyboardType_ = hints;
    setAutocorrect(autocorrect_);
}

void SpeechTextField::setAutocorrect(bool autocorrect) {
    autocorrect_ = autocorrect;
    editor_->setInputMethodHints(keyboardType_ |
                                 (autocorrect ? Qt::ImhNone : Qt::ImhNoPredictiveText));
}

void SpeechTextField::setAutofillHints(QStringList hints) {
    // Kept for the caller; the desktop offers no autofill service to pass them to.
    autofillHints_ = std::move(hints);
}

void SpeechTextField::setIsError(bool isError) {
    isError_ = isError;
    refresh();
}

void SpeechTextField::setIsValid(bool isValid) {
    isValid_ = isValid;
    refresh();
}

void SpeechTextField::setFormStyle(bool formStyle) {
    formStyle_ = formStyle;
    relayout();
}

void SpeechTextField::setOnSubmitted(std::function<void(const QString&)> onSubmitted) {
    onSubmitted_ = std::move(onSubmitted);
}

void SpeechTextField::setShowScopeChip(bool show) {
    showScopeChip_ = show;
    relayout();
}

void SpeechTextField::setScopeValue(const QString& scope) {
    scope_ = scope;
    refresh();
}

void SpeechTextField::setOnScopeChanged(std::function<void(const QString&)> onScopeChanged) {
    onScopeChanged_ = std::move(onScopeChanged);
}

// ---- colours ----

bool SpeechTextField::errorState() const {
    if (!isError_)
        return false;
    // An empty field shows its error at once, even untouched.
    if (hasUserEdited_ || text().isEmpty())
        return true;
    // Untouched, pre-filled text: only after a failed submit.
    return FormValidationUX::submitAttempted().get();
}

// Pre-filled text is not marked valid until the user has edited it.
bool SpeechTextField::validState() const {
    return isValid_ && hasUserEdited_;
}

// The order sets the priority: error beats valid, and both beat focus. A field flagged as error
// and valid together shows the error.
QColor SpeechTextField::accentColor() const {
    if (errorState())
        return field_look::errorColor();
    if (validState())
        return field_look::validColor();
    if (editor_->hasFocus())
        return ThemeColors::accent();
    return field_look::idleLabel();
}

QColor SpeechTextField::outlineColor() const {
    // At rest the outline is a hairline, paler in role than the label, so accentColor() is used
    // only once there is a state to show.
    if (!errorState() && !validState() && !editor_->hasFocus())
        return kIdleOutline;
    return accentColor();
}

QColor SpeechTextField::hintColor() const {
    if (errorState())
        return field_look::withOpacity(field_look::errorColor(), 0.6);
    if (validState())
        return field_look::withOpacity(field_look::validColor(), 0.6);
    return field_look::idleHint();
}

QColor SpeechTextField::fillColor() const {
    // Only the form look tints its background; the search bar shows error and valid through
    // outline and icon.
    if (formStyle_) {
        if (errorState())
            return field_look::errorFill();
        if (validState())
            return field_look::validFill();
    }
    return ThemeColors::fieldFill();
}

QString SpeechTextField::shownHint() const {
    // Words heard so far stand in for the placeholder. A line edit draws its placeholder only
    // while empty, so the controller's text stays untouched until the final result.
    if (listening_)
        return partialText_.isEmpty() ? QStringLiteral("Listening...") : partialText_;
    return hint_;
}

// ---- build ----

void SpeechTextField::relayout() {
    const auto px = [](qreal designed) { return ThemeMetrics::px(designed); };
    // Deleting a layout item does not delete its widget: the children stay owned by this field and
    // are added again below, while the old spacers go.
    while (row_->count() > 0)
        delete row_->takeAt(0);
    const bool labelShown = formStyle_ && !label_.isEmpty();
    if (formStyle_) {
        setContentsMargins(0, 0, 0, 0);
        // With a label, the editor moves down by 18 to clear the text that paintEvent() draws at
        // the top; the label is not a widget and takes no room of its own.
        row_->setContentsMargins(0, labelShown ? px(18) : 0, 0, labelShown ? px(4) : 0);
        setFixedHeight(px(formHeight));
    } else {
        // The search bar leaves its shadow margins outside the painted box, so the fixed height
        // grows by 2 + 10 = 12 and the bar itself keeps its designed height.
        setContentsMargins(kShadowSide, kShadowTop, kShadowSide, kShadowBottom);
        row_->setContentsMargins(0, 0, 0, 0);
        setFixedHeight(px(searchHeight) + kShadowTop + kShadowBottom);
    }
    row_->addSpacing(px(16));
    row_->addWidget(searchIcon_, 0, labelShown ? Qt::AlignTop : Qt::AlignVCenter);
    row_->addSpacing(px(8));
    row_->addWidget(editor_, 1);
    // refresh() finds the spacer behind this button by its index and collapses it, so the two must
    // stay next to each other.
    row_->addWidget(clear_);
    row_->addSpacing(px(8));
    chip_->setVisible(showScopeChip_);
    if (showScopeChip_) {
        row_->addWidget(chip_);
        row_->addSpacing(px(8));
    }
    row_->addWidget(microphone_);
    row_->addSpacing(px(12));
    // The label (or, without one, the hint) names the field for assistive tools.
    editor_->setAccessibleName(label_.isEmpty() ? hint_ : label_);
    editor_->setAccessibleDescription(label_.isEmpty() ? QString() : hint_);
    // Needed last: the new spacer has its full width until refresh() fits it to the text.
    refresh();
}

void SpeechTextField::refresh() {
    const QColor accent = accentColor();
    const bool empty = text().isEmpty();
    QPalette pal = editor_->palette();
    pal.setColor(QPalette::PlaceholderText, hintColor());
    pal.setColor(QPalette::Text, kTextColor());
    editor_->setPalette(pal);
    editor_->setPlaceholderText(shownHint());
    editor_->setFont(empty ? styleFont(500, 14) : styleFont(700, 14));
    const int icon = ThemeMetrics::px(20);
    searchIcon_->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("search"), icon, accent,
                                                            devicePixelRatioF()));
    clear_->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), icon, accent,
                                                           devicePixelRatioF())));
    clear_->setVisible(!empty);
    // The gap after the clear button goes with it.
    if (QLayoutItem* gap = row_->itemAt(row_->indexOf(clear_) + 1); gap && gap->spacerItem())
        gap->spacerItem()->changeSize(empty ? 0 : ThemeMetrics::px(8), 0);
    // The microphone gives way to the clear button once there is text, but stays during dictation,
    // since it is also the way to stop it.
    microphone_->setVisible(empty || listening_);
    microphone_->setAccent(accent);
    microphone_->setListening(listening_);
    // Any scope other than "your" is shown as "All".
    const bool your = scope_ == QLatin1String("your");
    chip_->setText(your ? QStringLiteral("Your") : QStringLiteral("All"));
    chip_->setAccessibleDescription(QStringLiteral("Shows your items or all items"));
    AppButton::Look look;
    look.fill = your ? kYourFill : kAllFill();
    look.outline = your ? kYourOutline : kAllOutline;
    look.text = your ? kYourText : kAllText();
    look.radius = ThemeMetrics::px(12);
    look.inset = ThemeMetrics::px(8);
    look.boxHeight = QFontMetrics(chip_->textFont()).height() + ThemeMetrics::px(8);
    look.greyWhenDisabled = false;
    chip_->setLook(look);
    // A layout does not notice changeSize() on a spacer; without this the old gap would remain.
    row_->invalidate();
    update();
}

void SpeechTextField::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half of the widest pen, 1.5, so the outline is not clipped at the widget's edge.
    const QRectF box = QRectF(contentsRect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const bool error = errorState();
    const bool valid = validState();
    QPainterPath path;
    if (formStyle_) {
        path.addRoundedRect(box, ThemeMetrics::px(10), ThemeMetrics::px(10));
        p.fillPath(path, fillColor());
        // In the form look an outline appears only for error or valid; focus shows in the label
        // and icon colour.
        if (error || valid) {
            p.setPen(QPen(outlineColor(), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
        if (!label_.isEmpty()) {
            p.setFont(getAppTextStyle(accentColor(), 700, 11.5).font);
            p.setPen(accentColor());
            // Lines the label up with the editor: 16 leading space, 20 icon and 8 gap, as laid out
            // in relayout().
            const qreal left = box.left() + ThemeMetrics::px(16 + 20 + 8);
            p.drawText(QRectF(left, box.top() + ThemeMetrics::px(5), box.right() - left,
                              ThemeMetrics::px(16)),
                       Qt::AlignLeft | Qt::AlignVCenter, label_);
        }
        return;
    }
    // Capped at half the height, so a low bar ends in half circles.
    const qreal radius = qMin<qreal>(ThemeMetrics::px(searchRadius), box.height() / 2.0);
    // A soft shadow: black at 6 %, 4 px down, blurred over 12 px.
    for (int i = 6; i > 0; --i) {
        QColor shade = detail::argb(Shades::black);
        // Largest and faintest first: step 6 has alpha 0.01 and spreads 3 px, step 1 has 0.06.
        // Stacked, they darken towards the bar. The lowest edge lies 3 + 4 = 7 px below the box,
        // within the 10 px kept free there.
        shade.setAlphaF(0.06F / static_cast<float>(i));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRoundedRect(box.adjusted(-i / 2.0, -i / 2.0 + 4, i / 2.0, i / 2.0 + 4), radius + i,
                          radius + i);
    }
    path.addRoundedRect(box, radius, radius);
    p.fillPath(path, fillColor());
    p.setPen(QPen(outlineColor(), (error || valid || editor_->hasFocus()) ? 1.5 : 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// ---- typing, clearing, submitting ----

bool SpeechTextField::canFocus() const {
    // isVisible() is also false while a parent is hidden, so a field on a hidden page does not
    // pull the keyboard.
    return editor_->isEnabled() && editor_->isVisible() && editor_->focusPolicy() != Qt::NoFocus;
}

void SpeechTextField::focusAgainIfLost() {
    if (canFocus() && !editor_->hasFocus())
        editor_->setFocus(Qt::OtherFocusReason);
}

void SpeechTextField::refocusAfterTurn(int times) {
    const QPointer<SpeechTextField> guard(this);
    // Checks once per turn and schedules the next check itself: `times` 2 gives two checks, 1
    // gives one. The field may be deleted between turns, hence the guard.
    platform::async::afterNextFrame(this, [guard, times] {
        if (!guard)
            return;
        guard->focusAgainIfLost();
        if (times > 1)
            guard->refocusAfterTurn(times - 1);
    });
}

void SpeechTextField::requestFocus() {
    if (canFocus())
        editor_->setFocus(Qt::OtherFocusReason);
}

void SpeechTextField::handleUserEdit(const QString& text) {
    // Set before the callback, so that a host calling setIsError() or setIsValid() from it sees
    // the state take effect at once.
    hasUserEdited_ = true;
    // Typing keeps the keyboard here, now and over the next two turns.
    focusAgainIfLost();
    const QPointer<SpeechTextField> guard(this);
    if (onChanged_)
        onChanged_(text);
    // The callback may have deleted this field; no member may be used before this check.
    if (!guard)
        return;
    refocusAfterTurn(2);
    refresh();
}

void SpeechTextField::clearText() {
    // Clearing counts as an edit and is marked first, because clearing the controller already
    // leads to a refresh().
    hasUserEdited_ = true;
    if (controller_)
        controller_->clear();
    const QPointer<SpeechTextField> guard(this);
    if (onChanged_)
        onChanged_(QString());
    if (guard)
        refresh();
}

void SpeechTextField::handleSubmit() {
    if (onSubmitted_)
        onSubmitted_(text());
    // The host hears of the submit before the focus moves on.
    if (action_ == TextInputAction::Next)
        focusNextField(this);
}

void SpeechTextField::handleFocusOut() {
    if (!listening_ && partialText_.isEmpty())
        return;
    // Dictation keeps the keyboard in the field, unless it went to the field's own buttons
    // (the microphone that stops the dictation, the scope chip).
    const QPointer<SpeechTextField> guard(this);
    // During a FocusOut the new owner of the keyboard is not settled yet, so the decision waits a
    // turn. The conditions are tested again then, as the dictation may have ended meanwhile.
    platform::async::afterNextFrame(this, [guard] {
        if (!guard || !guard->canFocus() || (!guard->listening_ && guard->partialText_.isEmpty()))
            return;
        QWidget* focused = QApplication::focusWidget();
        if (focused != nullptr && guard->isAncestorOf(focused))
            return;
        guard->focusAgainIfLost();
    });
}

bool SpeechTextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        if (event->type() == QEvent::FocusIn) {
            refresh();
        } else if (event->type() == QEvent::FocusOut) {
            refresh();
            // Switching to another window is no reason to fetch the keyboard back; Qt restores the
            // focus itself when the window returns.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
                handleFocusOut();
        }
    }
    // The event is passed on, so the editor still handles its own focus change.
    return QWidget::eventFilter(watched, event);
}

// ---- listening ----

void SpeechTextField::toggleListening() {
    // Also serves the stop click: startListening() ends a dictation that is already running.
    platform::async::fireAndForget(startListening(), this);
}

QString SpeechTextField::formatted(const QString& text) const {
    // Speech passes through the same formatters as typing. Each gets the field's current text as
    // the old value and the previous formatter's output as the new one, so their order matters.
    const TextEditingValue old{this->text(), -1, -1, {}};
    TextEditingValue value{text, -1, -1, {}};
    for (const TextInputFormatterPtr& formatter : formatters_)
        value = formatter->formatEditUpdate(old, value);
    return value.text;
}

void SpeechTextField::handlePartial(const QString& text) {
    partialText_ = formatted(text);
    refresh();
}

void SpeechTextField::handleFinal(const QString& text) {
    // The dictation state is reset before the controller is written, because that write leads to a
    // refresh(), which would otherwise still show the listening look.
    listening_ = false;
    partialText_.clear();
    const QString value = formatted(text);
    if (controller_)
        controller_->setValue(TextEditingValue{value, -1, -1, {}});
    refocusAfterTurn(1);
    const QPointer<SpeechTextField> guard(this);
    if (onChanged_)
        onChanged_(value);
    if (!guard)
        return;
    refocusAfterTurn(1);
    refresh();
}

QCoro::Task<> SpeechTextField::startListening() {
    const QPointer<SpeechTextField> self(this);
    if (listening_) {
        QCoro::Task<> stopping = stopListening();
        co_await stopping;
        co_return;
    }
    // Set before the await, so the field looks active at once and another click meanwhile stops
    // instead of starting twice.
    listening_ = true;
    partialText_.clear();
    // Marks this start. If it gets 1 and a stop comes during the await, the counter becomes 2; the
    // comparison below then fails and this start gives up.
    const quint64 generation = ++listenGeneration_;
    refresh();
    SpeechToTextHelper::ResultCallback onPartial = [self](const QString& words) {
        if (self)
            self->handlePartial(words);
    };
    SpeechToTextHelper::ResultCallback onFinal = [self](const QString& words) {
        if (self)
            self->handleFinal(words);
    };
    QCoro::Task<bool> starting = helper_->startListening(onPartial, onFinal);
    const bool started = co_await starting;
    // The field can be destroyed while the start is pending, so even the comparison of generations
    // has to wait for this check.
    if (!self)
        co_return;
    if (generation != listenGeneration_) {
        // Stopped while the start was under way: do not leave the service listening.
        if (started) {
            QCoro::Task<> stopping = helper_->stopListening();
            co_await stopping;
        }
        // Leaves `listening_` alone: the stop that changed the counter takes care of it.
        co_return;
    }
    if (!started) {
        // Nothing listens (no microphone, no recognition here, or busy): back to idle at once.
        listening_ = false;
        partialText_.clear();
        refresh();
    }
}

QCoro::Task<> SpeechTextField::stopListening() {
    const QPointer<SpeechTextField> self(this);
    // Raised before the await, so a start still pending finds itself outdated whichever of the two
    // finishes first.
    ++listenGeneration_;
    QCoro::Task<> stopping = helper_->stopListening();
    co_await stopping;
    if (!self)
        co_return;
    // Cleared only after the service has stopped; until then another click runs a stop again, not
    // a new start. Partial words still held are dropped.
    listening_ = false;
    partialText_.clear();
    refresh();
}

} // namespace corvane
