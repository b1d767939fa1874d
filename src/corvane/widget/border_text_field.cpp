#include "corvane/widget/border_text_field.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/ease_curves.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/overlay_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/border_text_field_choice.h"
#include "corvane/widget/chevron_icon.h"
#include "corvane/widget/dropdown_popup.h"
#include "corvane/widget/field_look.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/next_turn.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvane {

namespace {

QFont styleFont(int weight, qreal size) {
    return getAppTextStyle(ThemeColors::text(), weight, size).font;
}

} // namespace

BorderTextField::BorderTextField(QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    row_ = new QWidget(this);
    row_->setObjectName(QStringLiteral("borderTextFieldBox"));
    rowLayout_ = new QHBoxLayout(row_);
    rowLayout_->setSpacing(6);
    editor_ = new FormattedLineEdit(row_);
    editor_->setObjectName(QStringLiteral("borderTextFieldEditor"));
    AppTheme::embedLineEdit(editor_);
    editor_->setFont(styleFont(700, 14));
    editor_->installEventFilter(this);
    // A buddy label (or a layout's caller) that focuses the field reaches the line edit.
    setFocusProxy(editor_);
    prefixTextLabel_ = new QLabel(row_);
    suffixTextLabel_ = new QLabel(row_);
    for (QLabel* l : {prefixTextLabel_, suffixTextLabel_}) {
        l->setFont(styleFont(500, 14));
        l->hide();
    }
    arrow_ = new ChevronIcon(ThemeMetrics::px(24), field_look::idleLabel(), row_);
    arrow_->hide();
    choice_ = new BorderTextFieldChoice(this);
    connect(choice_, &BorderTextFieldChoice::picked, this,
            [this](int index, bool byPointer) { pick(index, byPointer); });
    connect(choice_, &BorderTextFieldChoice::dismissed, this,
            [this] { OverlayFocusHelper::dismissKeyboardAndUnfocus(this); });
    connect(choice_, &BorderTextFieldChoice::openChanged, this, [this](bool open) {
        arrow_->setOpen(open);
        refreshLook();
    });
    column->addWidget(row_);
    errorLabel_ = new QLabel(this);
    errorLabel_->setObjectName(QStringLiteral("borderTextFieldError"));
    getAppTextStyle(ThemeColors::fieldError(), 400, 12).applyTo(errorLabel_);
    errorLabel_->setContentsMargins(ThemeMetrics::px(12), 0, ThemeMetrics::px(12), 0);
    errorLabel_->setWordWrap(true);
    errorLabel_->hide();
    column->addWidget(errorLabel_);

    connect(editor_, &FormattedLineEdit::userEdited, this, [this](const QString& text) {
        if (onChanged_)
            onChanged_(text);
    });
    connect(editor_, &QLineEdit::returnPressed, this, &BorderTextField::handleSubmit);
    adoptController(nullptr);
    submitSubscription_ = FormValidationUX::submitAttempted().listen([this](const bool& value) {
        showSubmitError_ = value ? hasError_ : false;
        refreshLook();
    });
    rebuildRow();
}

BorderTextField::~BorderTextField() = default;

void BorderTextField::adoptController(TextEditingController* controller) {
    controller_.adopt(controller, this, &BorderTextField::handleTextChanged);
    editor_->setController(controller_);
    updateControllerText();
}

void BorderTextField::setController(TextEditingController* controller) {
    if (controller && controller == controller_.data())
        return updateControllerText();
    if (!controller && controller_.owned())
        return updateControllerText();
    adoptController(controller);
}

QString BorderTextField::text() const {
    return controller_ ? controller_->text() : QString();
}

void BorderTextField::updateControllerText() {
    if (!controller_ || !choice_->hasItems())
        return;
    QString wanted;
    if (choice_->selectedValue().isValid()) {
        const std::optional<QString> name = choice_->nameOf(choice_->selectedValue());
        wanted = name ? *name : (controller_.owned() ? QString() : controller_->text());
    }
    if (controller_->text() == wanted)
        return;
    const QPointer<BorderTextField> guard(this);
    platform::async::afterNextFrame(this, [guard, wanted] {
        if (guard && guard->controller_)
            guard->controller_->setValue(TextEditingValue{wanted, -1, -1, {}});
    });
}

void BorderTextField::handleTextChanged() {
    if (editor_->text().isEmpty() != lastTextEmpty_) {
        lastTextEmpty_ = editor_->text().isEmpty();
        refreshLook();
    }
    if (editor_->hasFocus())
        hasInteracted_ = true;
    showSubmitError_ = false;
    refreshLook();
}

void BorderTextField::setLabel(std::optional<QString> label) {
    label_ = std::move(label);
    refreshAccessibleName();
    rebuildRow();
}

void BorderTextField::setHint(std::optional<QString> hint) {
    hint_ = std::move(hint);
    editor_->setPlaceholderText(hint_.value_or(QString()));
    refreshAccessibleName();
    update();
}

void BorderTextField::refreshAccessibleName() {
    // The label names the field; a hint alone stands in for it.
    QString name = label_.value_or(QString());
    if (name.isEmpty())
        name = hint_.value_or(QString());
    name.remove(QLatin1Char('*'));
    if (editor_->property("labelledBy").isValid())
        return; // named by a caption tied to the field
    editor_->setAccessibleName(name.trimmed());
    editor_->setAccessibleDescription(label_ && hint_ ? *hint_ : QString());
}

void BorderTextField::setHasError(bool hasError) {
    hasError_ = hasError;
    refreshLook();
}

void BorderTextField::setShowValidState(bool show) {
    showValidState_ = show;
    refreshLook();
}

void BorderTextField::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    rebuildRow();
}

void BorderTextField::setInputFormatters(TextInputFormatterList formatters) {
    formatters_ = std::move(formatters);
    applyFormatters();
}

void BorderTextField::setOnChanged(std::function<void(const QString&)> onChanged) {
    onChanged_ = std::move(onChanged);
}

void BorderTextField::setHeight(std::optional<int> height) {
    height_ = height;
    rebuildRow();
}

void BorderTextField::setCompact(bool compact) {
    compact_ = compact;
    rebuildRow();
}

void BorderTextField::setMaxLength(std::optional<int> maxLength) {
    maxLength_ = maxLength;
    applyFormatters();
}

void BorderTextField::setMaxLines(std::optional<int> maxLines) {
    maxLines_ = maxLines;
    rebuildRow();
}

void BorderTextField::setSuffixWidget(QWidget* suffix) {
    if (suffix_ && suffix_ != suffix)
        suffix_->deleteLater();
    suffix_ = suffix;
    if (suffix_)
        suffix_->setParent(row_);
    rebuildRow();
}

void BorderTextField::setPrefixWidget(QWidget* prefix) {
    if (prefix_ && prefix_ != prefix)
        prefix_->deleteLater();
    prefix_ = prefix;
    if (prefix_)
        prefix_->setParent(row_);
    rebuildRow();
}

void BorderTextField::setPrefixText(const QString& text) {
    prefixText_ = text;
    rebuildRow();
}

void BorderTextField::setSuffixText(const QString& text) {
    suffixText_ = text;
    rebuildRow();
}

void BorderTextField::setOnTap(std::function<void()> onTap) {
    onTap_ = std::move(onTap);
}

void BorderTextField::setTextInputAction(std::optional<TextInputAction> action) {
    action_ = action;
}

void BorderTextField::setMultiline(bool multiline) {
    multiline_ = multiline;
}

void BorderTextField::setDropdownItems(std::optional<QList<DropdownItem>> items) {
    choice_->setItems(std::move(items));
    rebuildRow();
    updateControllerText();
}

void BorderTextField::setSelectedValue(const QVariant& value) {
    choice_->setSelectedValue(value);
    updateControllerText();
}

bool BorderTextField::isDropdownMode() const {
    return choice_->hasItems();
}

bool BorderTextField::isDropdownOpen() const {
    return choice_->isOpen();
}

int BorderTextField::highlightedIndex() const {
    return choice_->highlightedIndex();
}

void BorderTextField::setOnDropdownChanged(std::function<void(const QVariant&)> onChanged) {
    onDropdownChanged_ = std::move(onChanged);
}

void BorderTextField::setAddAction(const QString& label, std::function<void()> onAddAction) {
    choice_->setAddAction(label, std::move(onAddAction));
}

void BorderTextField::setErrorText(std::optional<QString> errorText) {
    errorText_ = std::move(errorText);
    refreshLook();
}

void BorderTextField::setFieldDisabled(bool disabled) {
    disabled_ = disabled;
    if (disabled_ && isDropdownOpen())
        closeDropdown();
    rebuildRow();
}

void BorderTextField::setBorderless(bool borderless) {
    borderless_ = borderless;
    rebuildRow();
}

void BorderTextField::applyFormatters() {
    TextInputFormatterList all = formatters_;
    if (maxLength_ && *maxLength_ > 0)
        all.append(std::make_shared<LengthLimitingTextInputFormatter>(*maxLength_));
    editor_->setInputFormatters(all);
}

TextInputAction BorderTextField::effectiveAction() const {
    if (action_)
        return *action_;
    return (!maxLines_ || *maxLines_ <= 1) ? TextInputAction::Done : TextInputAction::None;
}

int BorderTextField::effectiveMaxLines() const {
    return maxLines_.value_or(1);
}

bool BorderTextField::errorLook() const {
    return hasError_ ||
           (showSubmitError_ && !showValidState_ && FormValidationUX::submitAttempted().get());
}

bool BorderTextField::validLook() const {
    return showValidState_ && !hasError_ && hasInteracted_;
}

QColor BorderTextField::stateColor() const {
    return field_look::stateColor(errorLook(), validLook(), focused_);
}

QColor BorderTextField::fillColor() const {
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

void BorderTextField::rebuildRow() {
    while (rowLayout_->count() > 0)
        delete rowLayout_->takeAt(0);
    const bool labelShown =
        borderless_ ? (label_ && !label_->isEmpty()) : (label_.has_value() || hint_.has_value());
    // The outlined label sits on the top edge: keep room for its upper half.
    layout()->setContentsMargins(0, !borderless_ && labelShown ? ThemeMetrics::px(7) : 0, 0, 0);
    const auto px = [](qreal designed) { return ThemeMetrics::px(designed); };
    if (borderless_)
        rowLayout_->setContentsMargins(px(15), px(10 + (labelShown ? 16 : 0)), px(15), px(10));
    else
        rowLayout_->setContentsMargins(px(16), 0, px(12), 0);
    if (prefix_) {
        if (!borderless_)
            prefix_->setMinimumSize(px(32), px(32));
        rowLayout_->addWidget(prefix_);
    }
    prefixTextLabel_->setText(prefixText_);
    prefixTextLabel_->setVisible(!prefixText_.isEmpty());
    rowLayout_->addWidget(prefixTextLabel_);
    rowLayout_->addWidget(editor_, 1);
    suffixTextLabel_->setText(suffixText_);
    suffixTextLabel_->setVisible(!suffixText_.isEmpty());
    rowLayout_->addWidget(suffixTextLabel_);
    arrow_->setVisible(!suffix_ && isDropdownMode());
    if (suffix_) {
        rowLayout_->addWidget(suffix_);
    } else if (isDropdownMode()) {
        rowLayout_->addWidget(arrow_);
        rowLayout_->addSpacing(px(8));
    }
    const bool singleLine = !maxLines_ || *maxLines_ == 1;
    const std::optional<int> height =
        height_ ? std::optional<int>(px(*height_))
                : (singleLine ? std::optional<int>(ThemeMetrics::get(
                                    compact_ ? Metric::CompactFieldHeight : Metric::FieldHeight))
                              : std::nullopt);
    if (!borderless_ && height)
        row_->setFixedHeight(*height);
    else {
        row_->setMinimumHeight(0);
        row_->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    editor_->setReadOnly(isDropdownMode() || readOnly_ || disabled_);
    editor_->setEnabled(!disabled_);
    editor_->setContextMenuPolicy(isDropdownMode() ? Qt::NoContextMenu : Qt::DefaultContextMenu);
    if (isDropdownMode())
        editor_->setCursor(Qt::PointingHandCursor);
    else
        editor_->unsetCursor();
    refreshLook();
}

void BorderTextField::refreshLook() {
    const bool error = errorLook();
    const bool valid = validLook();
    QPalette pal = editor_->palette();
    pal.setColor(
        QPalette::PlaceholderText,
        field_look::hintColor(error, valid,
                              borderless_ ? field_look::idleHint() : field_look::outlinedHint()));
    pal.setColor(QPalette::Text, ThemeColors::text());
    editor_->setPalette(pal);
    // The hint is regular and smaller; typed text is bold.
    editor_->setFont(editor_->text().isEmpty() ? styleFont(400, borderless_ ? 13 : 15)
                                               : styleFont(700, 14));
    arrow_->setColor(borderless_ ? field_look::idleLabel() : ThemeColors::accent());
    const bool showError = error && errorText_ && !errorText_->isEmpty();
    errorLabel_->setText(errorText_.value_or(QString()));
    errorLabel_->setVisible(showError);
    update();
}

void BorderTextField::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(row_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool error = errorLook();
    const bool valid = validLook();
    const QColor state = stateColor();
    const qreal radius = ThemeMetrics::get(Metric::FieldRadius);
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    p.fillPath(path, fillColor());
    const QString labelText =
        borderless_ ? label_.value_or(QString()) : label_.value_or(hint_.value_or(QString()));
    if (!borderless_) {
        QColor outline = field_look::sectionBorder();
        if (!disabled_) {
            if (error)
                outline = field_look::errorColor();
            else if (valid)
                outline = field_look::validColor();
            else if (focused_)
                outline = ThemeColors::accent();
        }
        p.setPen(QPen(outline, focused_ && !disabled_ ? 1.0 : 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        if (!labelText.isEmpty()) {
            const QFont font = styleFont(500, 11);
            const QFontMetrics metrics(font);
            const int width = metrics.horizontalAdvance(labelText) + ThemeMetrics::px(8);
            const QRectF gap(box.left() + ThemeMetrics::px(12), box.top() - metrics.height() / 2.0,
                             width, metrics.height());
            p.fillRect(gap, palette().color(QPalette::Window).alpha() == 0
                                ? QBrush(ThemeColors::surface())
                                : palette().window());
            p.setFont(font);
            p.setPen(state);
            p.drawText(gap, Qt::AlignCenter, labelText);
        }
    } else if (!labelText.isEmpty()) {
        p.setFont(styleFont(500, 11.5));
        p.setPen(state);
        p.drawText(QRectF(box.left() + ThemeMetrics::px(15), box.top() + ThemeMetrics::px(8),
                          box.width() - ThemeMetrics::px(30), ThemeMetrics::px(16)),
                   Qt::AlignLeft | Qt::AlignVCenter, labelText);
    }
}

void BorderTextField::requestFocus() {
    editor_->setFocus(Qt::OtherFocusReason);
}

bool BorderTextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        switch (event->type()) {
        case QEvent::FocusIn:
            focused_ = true;
            refreshLook();
            handleFocusIn(static_cast<QFocusEvent*>(event)->reason());
            break;
        case QEvent::FocusOut:
            // The open list takes the keys; the field still looks focused meanwhile.
            if (!(isDropdownOpen() &&
                  static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)) {
                focused_ = false;
                refreshLook();
            }
            break;
        case QEvent::KeyPress:
            if (handleKey(static_cast<QKeyEvent*>(event)))
                return true;
            break;
        case QEvent::MouseButtonRelease:
            if (!disabled_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                if (isDropdownMode())
                    toggleDropdown();
                if (onTap_)
                    onTap_();
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BorderTextField::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (disabled_ || event->button() != Qt::LeftButton ||
        !row_->geometry().contains(event->position().toPoint()))
        return;
    if (isDropdownMode())
        toggleDropdown();
    if (onTap_)
        onTap_();
}

void BorderTextField::handleFocusIn(Qt::FocusReason reason) {
    if (disabled_)
        return;
    if (!KeyboardFocusHelper::isKeyboardFocus(reason))
        return; // a click's own handling opens the list or runs the tap action
    if (!isDropdownOpen() && isDropdownMode()) {
        toggleDropdown();
        return;
    }
    // A field focused only to point at its error keeps its page or sheet closed.
    if (onTap_ && readOnly_ && !KeyboardFocusHelper::focusingToShowError() &&
        !KeyboardFocusHelper::modalOpen(this) && !autoOpening_)
        KeyboardFocusHelper::runGuarded(this, autoOpening_, onTap_);
}

bool BorderTextField::handleKey(QKeyEvent* event) {
    if (disabled_)
        return false;
    const int key = event->key();
    const bool activate = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (isDropdownOpen()) {
        if (choice_->handleKey(event))
            return true;
        if (activate)
            return false; // no highlighted row: Enter and Space are not the list's
    }
    if (!activate)
        return false;
    if (!isDropdownMode() && !readOnly_)
        return false;
    if (isDropdownMode())
        toggleDropdown();
    if (onTap_)
        onTap_();
    return true;
}

void BorderTextField::handleSubmit() {
    if (multiline_)
        return;
    if (effectiveAction() == TextInputAction::Next)
        focusNextField(editor_);
    else
        editor_->clearFocus();
}

void BorderTextField::toggleDropdown() {
    if (disabled_)
        return;
    if (isDropdownOpen()) {
        closeDropdown();
        return;
    }
    OverlayFocusHelper::dismissKeyboardAndUnfocus(this);
    openDropdown();
}

void BorderTextField::openDropdown() {
    QWidget* win = window();
    if (!win || win == this)
        return;
    // The field holds the focus under its list (not a keyboard reason: no opening again), so
    // the focus comes back to it when the list closes.
    editor_->setFocus(Qt::PopupFocusReason);
    // "Select " and the field's name, unless the name asks to select already ("Select
    // Package").
    const QString name = label_.value_or(hint_.value_or(QString()));
    choice_->open(row_, name.startsWith(QStringLiteral("Select "), Qt::CaseInsensitive)
                            ? name
                            : QStringLiteral("Select ") + name);
    if (!isDropdownOpen())
        return;
    // The field keeps its focused look while the list takes the keys.
    focused_ = true;
    OverlayFocusHelper::scrollToReveal(row_);
    refreshLook();
}

void BorderTextField::closeDropdown() {
    choice_->close();
}

QWidget* BorderTextField::dropdownPanel() const {
    return choice_->popup() ? choice_->popup()->panel() : nullptr;
}

QWidget* BorderTextField::dropdownPopup() const {
    return choice_->popup();
}

void BorderTextField::pick(int index, bool byPointer) {
    const auto& items = choice_->items();
    if (!items || index < 0 || index >= items->size())
        return;
    const QVariant value = items->at(index).value;
    if (byPointer)
        hasInteracted_ = true;
    showSubmitError_ = false;
    if (onDropdownChanged_)
        onDropdownChanged_(value);
    closeDropdown();
    afterPick();
}

void BorderTextField::afterPick() {
    if (action_ == TextInputAction::Next) {
        focusNextField(editor_);
        return;
    }
    OverlayFocusHelper::dismissKeyboardAndUnfocus(this);
}

bool BorderTextField::opensUpward(int fieldTop, int fieldHeight, int windowHeight) {
    return FieldListOverlay::opensUpward(fieldTop, fieldHeight, windowHeight);
}

QRect BorderTextField::listGeometry(const QRect& field, int windowHeight, int listHeight) {
    return FieldListOverlay::listGeometry(field, windowHeight, listHeight);
}

std::optional<int> BorderTextField::scrollTargetForRow(int index, int offset, int viewport) {
    if (index < 0)
        return std::nullopt;
    const int row = ThemeMetrics::get(Metric::DropdownRow);
    const int top = index * row + ThemeMetrics::get(Metric::DropdownHeader);
    const int bottom = top + row;
    if (top < offset)
        return top;
    if (bottom > offset + viewport)
        return bottom - viewport;
    return std::nullopt;
}

} // namespace corvane
