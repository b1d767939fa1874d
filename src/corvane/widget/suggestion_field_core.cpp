#include "corvane/widget/suggestion_field_core.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/overlay_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/field_look.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/next_turn.h"
#include "platform/ui/material_icon.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace corvane {

namespace {

QFont styleFont(int weight, qreal size) {
    return getAppTextStyle(ThemeColors::text(), weight, size).font;
}

// Focus that leaves with the window (another application came to the front) or for a popup
// menu of the line edit comes back unchanged: neither counts as entering or leaving the field.
bool fieldFocusChange(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

qint64 nowMs() {
    return platform::async::Clock::instance().nowMs();
}

// Sees every mouse press of the application while a list is open (its owner decides whether
// the press fell beside the field and its list).
class PressWatcher final : public QObject {
public:
    PressWatcher(QObject* parent, std::function<void(QWidget*)> onPress)
        : QObject(parent)
        , onPress_(std::move(onPress)) {
        qApp->installEventFilter(this);
    }
    ~PressWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            if (auto* target = qobject_cast<QWidget*>(watched))
                onPress_(target);
        }
        return false;
    }

private:
    std::function<void(QWidget*)> onPress_;
};

} // namespace

SuggestionFieldCore::SuggestionFieldCore(QWidget* parent)
    : QWidget(parent) {
    row_ = new QHBoxLayout(this);
    row_->setSpacing(0);
    editor_ = new FormattedLineEdit(this);
    editor_->setObjectName(QStringLiteral("suggestionFieldEditor"));
    AppTheme::embedLineEdit(editor_);
    editor_->installEventFilter(this);
    setFocusProxy(editor_);
    clear_ = new QToolButton(this);
    clear_->setObjectName(QStringLiteral("suggestionFieldClear"));
    AppTheme::makeIconButton(clear_);
    // A click keeps the keyboard in the field; keyboard users clear with the editing keys.
    clear_->setFocusPolicy(Qt::NoFocus);
    clear_->setToolTip(QStringLiteral("Clear"));
    clear_->setAccessibleName(QStringLiteral("Clear"));
    clear_->setIcon(
        QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), ThemeMetrics::px(16),
                                               field_look::idleHint(), devicePixelRatio())));
    clear_->setIconSize(QSize(ThemeMetrics::px(16), ThemeMetrics::px(16)));
    // 8 px of room beside the icon; less above and below, so that the field keeps its height
    // when the button appears.
    clear_->setFixedSize(ThemeMetrics::px(32), ThemeMetrics::px(24));
    clear_->hide();
    connect(clear_, &QToolButton::clicked, this, &SuggestionFieldCore::clearText);
    connect(editor_, &FormattedLineEdit::userEdited, this, &SuggestionFieldCore::handleUserEdit);
    connect(editor_, &QLineEdit::returnPressed, this, &SuggestionFieldCore::handleSubmit);
    adoptController(nullptr);
    setAutocorrect(false);
    relayout();
}

SuggestionFieldCore::~SuggestionFieldCore() {
    watchAncestors(false);
    removeOverlayImmediately();
    debounce_.cancel();
    scrollEnd_.cancel();
    scrollStart_.cancel();
}

void SuggestionFieldCore::adoptController(TextEditingController* controller) {
    controller_.adopt(controller, this, &SuggestionFieldCore::handleControllerText);
    editor_->setController(controller_);
    refreshLook();
}

void SuggestionFieldCore::setController(TextEditingController* controller) {
    if (controller_.holds(controller))
        return;
    adoptController(controller);
}

QString SuggestionFieldCore::text() const {
    return controller_ ? controller_->text() : QString();
}

void SuggestionFieldCore::setLabel(const QString& label) {
    label_ = label;
    relayout();
}

void SuggestionFieldCore::setHideLabel(bool hide) {
    hideLabel_ = hide;
    relayout();
}

void SuggestionFieldCore::setHint(const QString& hint) {
    hint_ = hint;
    editor_->setPlaceholderText(hint);
    relayout();
}

void SuggestionFieldCore::setHasError(bool hasError) {
    hasError_ = hasError;
    refreshLook();
}

void SuggestionFieldCore::setShowValidState(bool show) {
    showValidState_ = show;
    refreshLook();
}

void SuggestionFieldCore::setIsLoading(bool loading) {
    loading_ = loading;
    scheduleRebuild();
}

void SuggestionFieldCore::setOnChanged(std::function<void(const QString&)> onChanged) {
    onChanged_ = std::move(onChanged);
}

void SuggestionFieldCore::setOnTap(std::function<void()> onTap) {
    onTap_ = std::move(onTap);
}

void SuggestionFieldCore::setInputFormatters(TextInputFormatterList formatters) {
    editor_->setInputFormatters(std::move(formatters));
}

void SuggestionFieldCore::setSuffixWidget(QWidget* suffix) {
    if (suffix_ && suffix_ != suffix)
        suffix_->deleteLater();
    suffix_ = suffix;
    if (suffix_)
        suffix_->setParent(this);
    relayout();
}

void SuggestionFieldCore::setKeyboardType(Qt::InputMethodHints hints) {
    keyboardType_ = hints;
    setAutocorrect(autocorrect_);
}

void SuggestionFieldCore::setAutocorrect(bool autocorrect) {
    autocorrect_ = autocorrect;
    editor_->setInputMethodHints(keyboardType_ |
                                 (autocorrect ? Qt::ImhNone : Qt::ImhNoPredictiveText));
}

void SuggestionFieldCore::setDisabled(bool disabled) {
    disabled_ = disabled;
    if (disabled_)
        hideOverlay();
    relayout();
}

void SuggestionFieldCore::setDebounceDuration(int ms) {
    debounceMs_ = qMax(0, ms);
}

void SuggestionFieldCore::setTextInputAction(std::optional<TextInputAction> action) {
    action_ = action;
}

void SuggestionFieldCore::setRequireMatch(bool requireMatch) {
    requireMatch_ = requireMatch;
}

void SuggestionFieldCore::setBorderless(bool borderless) {
    borderless_ = borderless;
    relayout();
}

void SuggestionFieldCore::setFilterStyle(bool filterStyle) {
    filterStyle_ = filterStyle;
    relayout();
}

void SuggestionFieldCore::setSuggestionRows(QStringList displayTexts,
                                            std::function<QWidget*(int)> buildRow) {
    texts_ = std::move(displayTexts);
    buildRow_ = std::move(buildRow);
    if (highlighted_ >= texts_.size())
        highlighted_ = -1;
    scheduleRebuild();
}

// ---- look ----

bool SuggestionFieldCore::borderlessLook() const {
    return borderless_ && !filterStyle_;
}

bool SuggestionFieldCore::isFocused() const {
    return editor_->hasFocus();
}

bool SuggestionFieldCore::errorLook() const {
    return !filterStyle_ && hasError_;
}

bool SuggestionFieldCore::validLook() const {
    return !filterStyle_ && showValidState_ && !text().isEmpty() && !hasError_ && hasInteracted_;
}

QColor SuggestionFieldCore::stateColor() const {
    return field_look::stateColor(errorLook(), validLook(), isFocused());
}

QColor SuggestionFieldCore::hintColor() const {
    if (filterStyle_)
        return field_look::idleHint();
    return field_look::hintColor(errorLook(), validLook(), field_look::idleHint());
}

QColor SuggestionFieldCore::fillColor() const {
    if (filterStyle_)
        return ThemeColors::fieldFill();
    if (disabled_)
        return field_look::disabledFill();
    if (!borderless_)
        return ThemeColors::fieldFill();
    if (errorLook())
        return field_look::errorFill();
    if (validLook())
        return field_look::validFill();
    return ThemeColors::fieldFill();
}

void SuggestionFieldCore::relayout() {
    const auto px = [](qreal designed) { return ThemeMetrics::px(designed); };
    const bool labelShown = !filterStyle_ && !hideLabel_ && !label_.isEmpty();
    while (row_->count() > 0)
        delete row_->takeAt(0);
    if (filterStyle_) {
        row_->setContentsMargins(px(12), px(8), px(4), px(8));
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else if (borderless_) {
        row_->setContentsMargins(px(15), px(12 + (labelShown ? 16 : 0)), px(4), px(12));
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        // The outlined label sits on the top edge: room for its upper half above the box.
        const int top = labelShown ? px(7) : 0;
        row_->setContentsMargins(px(16), top, px(6), 0);
        setFixedHeight(top + px(outlinedHeight));
    }
    row_->addWidget(editor_, 1);
    if (suffix_)
        row_->addWidget(suffix_);
    else
        row_->addWidget(clear_);
    editor_->setReadOnly(disabled_);
    editor_->setEnabled(!disabled_);
    // The label names the field for assistive tools; a hint alone stands in for it.
    editor_->setAccessibleName(label_.isEmpty() ? hint_ : label_);
    editor_->setAccessibleDescription(label_.isEmpty() ? QString() : hint_);
    refreshLook();
}

void SuggestionFieldCore::refreshLook() {
    QPalette pal = editor_->palette();
    pal.setColor(QPalette::PlaceholderText, hintColor());
    pal.setColor(QPalette::Text, ThemeColors::text());
    editor_->setPalette(pal);
    editor_->setFont(text().isEmpty() ? styleFont(400, filterStyle_ ? 14 : 13)
                                      : styleFont(700, 14));
    clear_->setVisible(!suffix_ && !disabled_ && !text().isEmpty());
    update();
}

void SuggestionFieldCore::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool labelShown = !filterStyle_ && !hideLabel_ && !label_.isEmpty();
    const int top = (!filterStyle_ && !borderless_ && labelShown) ? ThemeMetrics::px(7) : 0;
    const QRectF box = QRectF(rect().adjusted(0, top, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor state = stateColor();
    QPainterPath path;
    if (filterStyle_) {
        path.addRoundedRect(box, ThemeMetrics::px(12), ThemeMetrics::px(12));
        p.fillPath(path, fillColor());
        p.setPen(QPen(isFocused() ? ThemeColors::accent() : ThemeColors::ring(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        return;
    }
    if (borderless_) {
        const qreal radius = ThemeMetrics::get(Metric::FieldRadius);
        path.addRoundedRect(box, radius, radius);
        p.fillPath(path, fillColor());
        if (labelShown) {
            p.setFont(styleFont(500, 11.5));
            p.setPen(state);
            p.drawText(QRectF(box.left() + ThemeMetrics::px(15), box.top() + ThemeMetrics::px(9),
                              box.width() - ThemeMetrics::px(30), ThemeMetrics::px(16)),
                       Qt::AlignLeft | Qt::AlignVCenter, label_);
        }
        return;
    }
    path.addRoundedRect(box, ThemeMetrics::px(10), ThemeMetrics::px(10));
    p.fillPath(path, fillColor());
    p.setPen(QPen(ThemeColors::headingText(), 0.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    if (labelShown) {
        const QFont font = styleFont(500, 11);
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(label_) + ThemeMetrics::px(8);
        const QRectF gap(box.left() + ThemeMetrics::px(12), box.top() - metrics.height() / 2.0,
                         width, metrics.height());
        p.fillRect(gap, palette().color(QPalette::Window).alpha() == 0
                            ? QBrush(ThemeColors::surface())
                            : palette().window());
        p.setFont(font);
        p.setPen(state);
        p.drawText(gap, Qt::AlignCenter, label_);
    }
}

// ---- typing, clearing, submitting ----

bool SuggestionFieldCore::isDebouncePending() const {
    return debounce_.isActive() || immediatePending_;
}

void SuggestionFieldCore::handleUserEdit(const QString& text) {
    justSelected_ = false;
    closedByUser_ = false;
    debounce_.cancel();
    ++debounceGeneration_;
    immediatePending_ = false;
    if (!blankCustomerName()) {
        if (!isOverlayShown())
            showOverlay();
        else
            overlay_->setFieldText(text);
    } else {
        hideOverlay();
    }
    const auto settle = [this, text] {
        immediatePending_ = false;
        const QPointer<SuggestionFieldCore> guard(this);
        if (onChanged_)
            onChanged_(text);
        if (guard && isOverlayShown())
            refreshOverlay();
    };
    if (debounceMs_ <= 0) {
        // Right after this keystroke's handling.
        immediatePending_ = true;
        const quint64 generation = debounceGeneration_;
        QMetaObject::invokeMethod(
            this,
            [this, generation, settle] {
                if (generation == debounceGeneration_)
                    settle();
            },
            Qt::QueuedConnection);
        return;
    }
    debounce_ = platform::async::Clock::instance().callAfter(debounceMs_, this, settle);
}

void SuggestionFieldCore::handleControllerText() {
    if (editor_->hasFocus())
        hasInteracted_ = true;
    if (overlay_)
        overlay_->setFieldText(text());
    refreshLook();
}

void SuggestionFieldCore::clearText() {
    // The owner must not hear an older typed text after the clear.
    debounce_.cancel();
    ++debounceGeneration_;
    immediatePending_ = false;
    if (controller_)
        controller_->clear();
    if (onChanged_)
        onChanged_(QString());
}

void SuggestionFieldCore::handleSubmit() {
    switch (action_.value_or(TextInputAction::Done)) {
    case TextInputAction::Next:
        focusNextField(this);
        break;
    case TextInputAction::Done:
        OverlayFocusHelper::dismissKeyboardAndUnfocus(this);
        break;
    case TextInputAction::None:
        break;
    }
}

// ---- focus ----

bool SuggestionFieldCore::suppressed() const {
    return suppressUntilMs_ && nowMs() < *suppressUntilMs_;
}

bool SuggestionFieldCore::blankCustomerName() const {
    return label_.toLower() == QLatin1String("customer name") && text().trimmed().isEmpty();
}

void SuggestionFieldCore::handleFocusIn() {
    closedByUser_ = false;
    refreshLook();
    if (suppressed())
        return;
    const QPointer<SuggestionFieldCore> guard(this);
    if (onChanged_)
        onChanged_(text());
    if (!guard)
        return;
    showOverlay();
    OverlayFocusHelper::scrollToReveal(this);
}

void SuggestionFieldCore::handleFocusOut() {
    refreshLook();
    if (scrolling_ || scrollJustStarted_)
        return; // the list is being scrolled: it stays, and so does the text
    const QString current = text();
    if (requireMatch_ && !disabled_ && !justSelected_ && !current.isEmpty() &&
        !texts_.contains(current)) {
        const QPointer<SuggestionFieldCore> guard(this);
        platform::async::afterNextFrame(this, [guard] {
            if (!guard || !guard->controller_)
                return;
            // Unmatched text goes; a typed text still waiting must not follow the clear.
            guard->debounce_.cancel();
            ++guard->debounceGeneration_;
            guard->immediatePending_ = false;
            guard->controller_->clear();
            if (guard->onChanged_)
                guard->onChanged_(QString());
        });
    }
    hideOverlay();
}

// ---- keys and picks ----

bool SuggestionFieldCore::handleKey(QKeyEvent* event) {
    if (!isOverlayShown())
        return false;
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        closedByUser_ = true;
        hideOverlay();
        return true;
    }
    // Only rows that show can be moved to or picked: not while the spinner stands in for them.
    if (texts_.isEmpty() || loading_)
        return false;
    switch (key) {
    case Qt::Key_Down:
        moveHighlight(+1);
        return true;
    case Qt::Key_Up:
        moveHighlight(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (highlighted_ < 0)
            return false;
        pick(highlighted_, false);
        return true;
    default:
        return false;
    }
}

void SuggestionFieldCore::moveHighlight(int step) {
    const int n = static_cast<int>(texts_.size());
    if (step > 0)
        highlighted_ = (highlighted_ + 1) % n;
    else
        highlighted_ = highlighted_ > 0 ? highlighted_ - 1 : n - 1;
    if (!overlay_)
        return;
    overlay_->setHighlighted(highlighted_);
    const QPointer<SuggestionOverlay> overlay(overlay_);
    const int index = highlighted_;
    platform::async::afterNextFrame(this, [overlay, index] {
        if (overlay)
            overlay->scrollToRow(index);
    });
}

void SuggestionFieldCore::pickByPointer(int index) {
    pick(index, true);
}

void SuggestionFieldCore::pick(int index, bool byPointer) {
    if (index < 0 || index >= texts_.size())
        return;
    suppressUntilMs_ = nowMs() + pickSuppressionMs;
    hasInteracted_ = true;
    justSelected_ = true;
    // A typed text still waiting would reach the owner after the pick and undo it.
    debounce_.cancel();
    ++debounceGeneration_;
    immediatePending_ = false;
    const QString display = texts_.at(index);
    if (controller_)
        controller_->setValue(TextEditingValue{display, -1, -1, {}});
    const QPointer<SuggestionFieldCore> guard(this);
    reportSelected(index);
    if (!guard)
        return;
    hideOverlay();
    if (byPointer && action_ == TextInputAction::Next)
        focusNextField(this);
    else
        OverlayFocusHelper::dismissKeyboardAndUnfocus(this);
}

// ---- the list ----

void SuggestionFieldCore::handleScroll() {
    scrollEnd_.cancel();
    platform::async::Clock& clock = platform::async::Clock::instance();
    if (!scrolling_) {
        scrolling_ = true;
        scrollJustStarted_ = true;
        OverlayFocusHelper::hideKeyboardOnly();
        scrollStart_ =
            clock.callAfter(scrollJustStartedMs, this, [this] { scrollJustStarted_ = false; });
    }
    scrollEnd_ = clock.callAfter(scrollEndMs, this, [this] {
        scrolling_ = false;
        scrollJustStarted_ = false;
        // The focus left while the list scrolled: the list has no field to serve any more.
        if (!editor_->hasFocus() && isOverlayShown())
            hideOverlay();
    });
}

bool SuggestionFieldCore::isOverlayShown() const {
    return overlay_ && !overlay_->isDisappearing();
}

void SuggestionFieldCore::scheduleRebuild() {
    if (rebuildPending_)
        return;
    rebuildPending_ = true;
    const QPointer<SuggestionFieldCore> guard(this);
    platform::async::afterNextFrame(this, [guard] {
        if (guard)
            guard->rebuild();
    });
}

void SuggestionFieldCore::rebuild() {
    rebuildPending_ = false;
    const QString context = QStringLiteral("ModernSuggestionField context: ") + label_;
    if (!controller_) {
        AppLogger::d(context + QStringLiteral(" - controller disposed during frame update: ") +
                     QStringLiteral("the text controller was deleted"));
        return;
    }
    const bool focused = editor_->hasFocus();
    AppLogger::d(context + QStringLiteral(" | hasFocus: ") +
                 (focused ? QStringLiteral("true") : QStringLiteral("false")) +
                 QStringLiteral(" | suggestions: ") + QString::number(texts_.size()) +
                 QStringLiteral(" | isLoading: ") +
                 (loading_ ? QStringLiteral("true") : QStringLiteral("false")));
    if (focused) {
        if (suppressed())
            return;
        if (!isOverlayShown()) {
            if (!text().trimmed().isEmpty() && !closedByUser_)
                showOverlay();
        } else {
            refreshOverlay();
        }
    } else if (isOverlayShown()) {
        hideOverlay();
    }
}

void SuggestionFieldCore::showOverlay() {
    if (disabled_ || suppressed() || blankCustomerName())
        return;
    if (isOverlayShown() || insertingOverlay_)
        return;
    QWidget* host = window();
    if (host == nullptr || host == this || !isVisible())
        return; // no window to lay the list over: nothing to show
    insertingOverlay_ = true;
    if (!overlay_) {
        const QString name = (label_.isEmpty() ? hint_ : label_) + QStringLiteral(" suggestions");
        overlay_ = new SuggestionOverlay(host, name.trimmed());
        connect(overlay_, &SuggestionOverlay::rowActivated, this,
                &SuggestionFieldCore::pickByPointer);
        connect(overlay_, &SuggestionOverlay::scrolled, this, &SuggestionFieldCore::handleScroll);
        connect(overlay_, &SuggestionOverlay::gone, this,
                &SuggestionFieldCore::removeOverlayImmediately);
    }
    refreshOverlay();
    placeOverlay();
    overlay_->appear();
    watchAncestors(true);
    if (!pressWatcher_) {
        pressWatcher_ = new PressWatcher(this, [this](QWidget* target) {
            // A click beside the field and its list closes the list; the click still reaches
            // what it landed on.
            if (isOverlayShown() && target->window() == window() && target != this &&
                !isAncestorOf(target) && target != overlay_ && !overlay_->isAncestorOf(target))
                hideOverlay();
        });
    }
    insertingOverlay_ = false;
    OverlayFocusHelper::scrollToReveal(this);
}

void SuggestionFieldCore::hideOverlay() {
    insertingOverlay_ = false;
    highlighted_ = -1;
    if (!overlay_)
        return;
    overlay_->setHighlighted(-1);
    watchAncestors(false);
    dropPressWatcher();
    overlay_->disappear();
}

void SuggestionFieldCore::dropPressWatcher() {
    // Later: the watcher may be the one reporting the press that closes the list.
    if (pressWatcher_)
        pressWatcher_->deleteLater();
    pressWatcher_ = nullptr;
}

void SuggestionFieldCore::removeOverlayImmediately() {
    watchAncestors(false);
    dropPressWatcher();
    if (!overlay_)
        return;
    SuggestionOverlay* overlay = overlay_;
    overlay_ = nullptr;
    overlay->hide();
    overlay->deleteLater();
}

void SuggestionFieldCore::refreshOverlay() {
    if (!overlay_)
        return;
    SuggestionOverlay::Content content;
    content.loading = loading_;
    content.borderlessLook = borderlessLook();
    content.texts = texts_;
    content.buildRow = buildRow_;
    content.fieldText = text();
    content.highlighted = highlighted_;
    overlay_->setContent(content);
}

void SuggestionFieldCore::placeOverlay() {
    if (!overlay_ || overlay_->parentWidget() == nullptr)
        return;
    overlay_->place(QRect(mapTo(overlay_->parentWidget(), QPoint(0, 0)), size()));
}

void SuggestionFieldCore::watchAncestors(bool watch) {
    for (const QPointer<QWidget>& w : watched_) {
        if (w)
            w->removeEventFilter(this);
    }
    watched_.clear();
    if (!watch)
        return;
    for (QWidget* w = this; w; w = w->parentWidget()) {
        w->installEventFilter(this);
        watched_.append(w);
        if (w->isWindow())
            break;
    }
}

void SuggestionFieldCore::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A field that is not shown has no list.
    removeOverlayImmediately();
    highlighted_ = -1;
}

bool SuggestionFieldCore::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (fieldFocusChange(static_cast<QFocusEvent*>(event)))
                handleFocusIn();
            else
                refreshLook();
            break;
        case QEvent::FocusOut:
            if (fieldFocusChange(static_cast<QFocusEvent*>(event)))
                handleFocusOut();
            else
                refreshLook();
            break;
        case QEvent::ShortcutOverride:
            // Escape closes the open list (also a "No Data Found" one) before it reaches the
            // window's back shortcut, which would close the page and what was typed on it.
            if (isOverlayShown() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            if (handleKey(static_cast<QKeyEvent*>(event)))
                return true;
            break;
        case QEvent::MouseButtonRelease:
            if (!disabled_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                onTap_)
                onTap_();
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (watched_.contains(qobject_cast<QWidget*>(watched)))
            placeOverlay();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvane
