#include "corvane/widget/border_text_field.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/ease_curves.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/overlay_focus_helper.h"
#include "corvane/widget/chevron_icon.h"
#include "corvane/widget/field_look.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/next_turn.h"
#include "platform/ui/material_icon.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace corvane {

namespace {

constexpr QColor kHighlightFill{0xEE, 0xF2, 0xFF};
constexpr QColor kHighlightBar{0x30, 0x32, 0x8F};
constexpr QColor kLine{0xE5, 0xE7, 0xEB};
constexpr QColor kGreyText{0x6B, 0x72, 0x80};
constexpr QColor kRing{0xD1, 0xD5, 0xDB};

QFont styleFont(int weight, qreal size) {
    return getAppTextStyle(Qt::black, weight, size).font;
}

QWidget* horizontalLine(QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, kLine);
    line->setPalette(pal);
    return line;
}

// The round selection mark of a row: a 2-px ring, with a dot when selected.
class RadioMark final : public QWidget {
public:
    RadioMark(bool selected, QWidget* parent)
        : QWidget(parent)
        , selected_(selected) {
        setFixedSize(18, 18);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(selected_ ? QColor(Qt::black) : kRing, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1, 1, 16, 16));
        if (selected_) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(QRectF(5, 5, 8, 8));
        }
    }

private:
    bool selected_;
};

// The number of items in a black circle.
class CountBadge final : public QWidget {
public:
    CountBadge(int count, QWidget* parent)
        : QWidget(parent)
        , count_(count) {
        setFixedSize(22, 22);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(rect());
        p.setPen(Qt::white);
        p.setFont(styleFont(600, 11));
        p.drawText(rect(), Qt::AlignCenter, QString::number(count_));
    }

private:
    int count_;
};

// One row of the list; paints its highlight (tint and a bar at the left edge).
class DropdownRow final : public QWidget {
public:
    DropdownRow(const DropdownItem& item, bool selected, QWidget* parent)
        : QWidget(parent) {
        setFixedHeight(BorderTextField::rowHeight - 1);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(16, 12, 16, 12);
        layout->setSpacing(12);
        layout->addWidget(new RadioMark(selected, this));
        if (item.leading) {
            if (QWidget* leading = item.leading())
                layout->addWidget(leading);
        }
        auto* name = new QLabel(item.name, this);
        name->setObjectName(QStringLiteral("dropdownRowName"));
        name->setFont(styleFont(500, 14));
        name->setStyleSheet(QStringLiteral("color: black;"));
        layout->addWidget(name, 1);
    }
    void setHighlighted(bool highlighted) {
        if (highlighted_ != highlighted) {
            highlighted_ = highlighted;
            update();
        }
    }
    [[nodiscard]] bool highlighted() const { return highlighted_; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!highlighted_)
            return;
        QPainter p(this);
        p.fillRect(rect(), kHighlightFill);
        p.fillRect(QRect(0, 0, 3, height()), kHighlightBar);
    }

private:
    bool highlighted_ = false;
};

} // namespace

// The full-window layer of an open list: a transparent catcher of outside clicks and the list
// panel placed at the field.
class BorderTextFieldOverlay final : public QWidget {
public:
    BorderTextFieldOverlay(BorderTextField* field, QWidget* window)
        : QWidget(window)
        , field_(field) {
        setObjectName(QStringLiteral("borderTextFieldOverlay"));
        setGeometry(window->rect());
        panel_ = new QWidget(this);
        panel_->setObjectName(QStringLiteral("dropdownPanel"));
        panel_->setAttribute(Qt::WA_StyledBackground);
        panel_->setStyleSheet(QStringLiteral("#dropdownPanel { background: #F9FAFB; border: 1px "
                                             "solid #E5E7EB; border-radius: 16px; }"));
        auto* shadow = new QGraphicsDropShadowEffect(panel_);
        shadow->setBlurRadius(16);
        shadow->setOffset(0, 4);
        shadow->setColor(QColor(0, 0, 0, 40));
        panel_->setGraphicsEffect(shadow);
        auto* panelLayout = new QVBoxLayout(panel_);
        panelLayout->setContentsMargins(1, 1, 1, 1);
        scroll_ = new QScrollArea(panel_);
        scroll_->setObjectName(QStringLiteral("dropdownScroll"));
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidgetResizable(true);
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll_->setStyleSheet(QStringLiteral(
            "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
        panelLayout->addWidget(scroll_);
        scroll_->verticalScrollBar()->setStyleSheet(QStringLiteral(
            "QScrollBar:vertical { width: 6px; background: transparent; margin: 2px 1px; }"
            " QScrollBar::handle:vertical { background: #CBD5E1; border-radius: 2px; min-height: "
            "24px; }"
            " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
            " QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
        buildContent();
        expand_ = new QVariantAnimation(this);
        expand_->setDuration(BorderTextField::expandDurationMs);
        expand_->setEasingCurve(easeInOutCurve());
        expand_->setStartValue(0.0);
        expand_->setEndValue(1.0);
        connect(expand_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            factor_ = v.toReal();
            place();
        });
        expand_->start();
    }

    [[nodiscard]] QWidget* panel() const { return panel_; }
    [[nodiscard]] QScrollArea* scroll() const { return scroll_; }
    [[nodiscard]] QVariantAnimation* expandAnimation() const { return expand_; }

    void place() {
        QWidget* window = parentWidget();
        if (!field_ || !window)
            return;
        setGeometry(window->rect());
        const QRect fieldRect(field_->row_->mapTo(window, QPoint()), field_->row_->size());
        const int full = qMin(BorderTextField::maxListHeight, content_->sizeHint().height() + 2);
        fullHeight_ = full;
        QRect target = BorderTextField::listGeometry(fieldRect, window->height(), full);
        const int shown = qMax(1, qRound(full * factor_));
        if (BorderTextField::opensUpward(fieldRect.top(), fieldRect.height(), window->height()))
            target.setTop(target.bottom() - shown + 1);
        else
            target.setHeight(shown);
        panel_->setGeometry(target);
        panel_->setVisible(field_->row_->isVisible());
        raise();
    }

    void refreshHighlight() {
        for (int i = 0; i < rows_.size(); ++i) {
            auto* helper = rows_.at(i);
            auto* row = static_cast<DropdownRow*>(helper->child());
            row->setHighlighted(helper->hasFocus() || i == field_->highlightedIndex_);
        }
    }

    void scrollToHighlighted() {
        QScrollBar* bar = scroll_->verticalScrollBar();
        // Measured against the list's full height: the opening animation may still run.
        const auto target = BorderTextField::scrollTargetForRow(
            field_->highlightedIndex_, bar->value(), qMax(0, fullHeight_ - 2));
        if (!target)
            return;
        auto* animation = new QVariantAnimation(bar);
        animation->setObjectName(QStringLiteral("dropdownRowScroll"));
        animation->setDuration(BorderTextField::rowScrollDurationMs);
        animation->setEasingCurve(easeInOutCurve());
        animation->setStartValue(bar->value());
        animation->setEndValue(qBound(bar->minimum(), *target, bar->maximum()));
        connect(animation, &QVariantAnimation::valueChanged, bar,
                [bar](const QVariant& v) { bar->setValue(v.toInt()); });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (panel_->geometry().contains(event->position().toPoint()))
            return;
        if (field_) {
            OverlayFocusHelper::dismissKeyboardAndUnfocus(field_);
            field_->closeDropdown();
        }
    }

private:
    void buildContent() {
        content_ = new QWidget;
        auto* column = new QVBoxLayout(content_);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        const QList<DropdownItem> items = field_->items_.value_or(QList<DropdownItem>{});

        auto* header = new QWidget(content_);
        header->setFixedHeight(BorderTextField::headerHeight - 1);
        auto* headerLayout = new QHBoxLayout(header);
        headerLayout->setContentsMargins(16, 0, 16, 0);
        auto* title = new QLabel(QStringLiteral("Select ") +
                                     field_->label_.value_or(field_->hint_.value_or(QString())),
                                 header);
        title->setObjectName(QStringLiteral("dropdownHeader"));
        title->setFont(styleFont(600, 13));
        title->setStyleSheet(QStringLiteral("color: #6B7280;"));
        headerLayout->addWidget(title, 1);
        auto* badge = new CountBadge(static_cast<int>(items.size()), header);
        badge->setObjectName(QStringLiteral("dropdownCount"));
        headerLayout->addWidget(badge);
        column->addWidget(header);
        column->addWidget(horizontalLine(content_));

        if (items.isEmpty()) {
            auto* empty = new QWidget(content_);
            empty->setObjectName(QStringLiteral("dropdownEmpty"));
            auto* emptyLayout = new QVBoxLayout(empty);
            emptyLayout->setContentsMargins(16, 16, 16, 16);
            emptyLayout->setSpacing(6);
            emptyLayout->addWidget(
                platform::ui::makeMaterialIcon(QStringLiteral("search_off"), 32, kGreyText, empty),
                0, Qt::AlignHCenter);
            auto* text = new QLabel(QStringLiteral("No Data Found"), empty);
            text->setFont(styleFont(600, 14));
            text->setStyleSheet(QStringLiteral("color: #6B7280;"));
            emptyLayout->addWidget(text, 0, Qt::AlignHCenter);
            column->addWidget(empty);
        }
        for (int i = 0; i < items.size(); ++i) {
            const bool selected =
                field_->selectedValue_.isValid() && items.at(i).value == field_->selectedValue_;
            auto* row = new DropdownRow(items.at(i), selected, nullptr);
            auto* helper = new KeyboardFocusHelper(row, [field = field_, i] {
                if (field)
                    field->pick(i, true);
            });
            helper->setObjectName(QStringLiteral("dropdownRow%1").arg(i));
            helper->setFocusLook([this](QWidget*, bool) { refreshHighlight(); });
            helper->installEventFilter(this);
            rows_.append(helper);
            column->addWidget(helper);
            if (i + 1 < items.size())
                column->addWidget(horizontalLine(content_));
        }
        if (!field_->addActionLabel_.isEmpty()) {
            column->addWidget(horizontalLine(content_));
            auto* action = new QWidget(content_);
            action->setObjectName(QStringLiteral("dropdownAddAction"));
            action->setAttribute(Qt::WA_StyledBackground);
            action->setStyleSheet(QStringLiteral("#dropdownAddAction { background: white; }"));
            action->setCursor(Qt::PointingHandCursor);
            auto* actionLayout = new QHBoxLayout(action);
            actionLayout->setContentsMargins(16, 10, 16, 10);
            actionLayout->setSpacing(8);
            actionLayout->addWidget(platform::ui::makeMaterialIcon(
                QStringLiteral("add_circle_outline"), 20, AppColors::primaryColor, action));
            auto* label = new QLabel(field_->addActionLabel_, action);
            label->setFont(styleFont(600, 14));
            label->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::primaryColor.name()));
            actionLayout->addWidget(label, 1);
            auto* helper = new KeyboardFocusHelper(action, [field = field_] {
                if (!field)
                    return;
                field->closeDropdown();
                if (field->onAddAction_)
                    field->onAddAction_();
            });
            helper->setObjectName(QStringLiteral("dropdownAddActionButton"));
            helper->installEventFilter(this);
            column->addWidget(helper);
        }
        column->addStretch(1);
        scroll_->setWidget(content_);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            if (auto* helper = qobject_cast<KeyboardFocusHelper*>(watched)) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() == Qt::LeftButton &&
                    helper->rect().contains(mouse->position().toPoint())) {
                    // A click is the row's tap.
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QCoreApplication::sendEvent(helper, &enter);
                    return true;
                }
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    QPointer<BorderTextField> field_;
    QWidget* panel_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QList<KeyboardFocusHelper*> rows_;
    QVariantAnimation* expand_ = nullptr;
    qreal factor_ = 0.0;
    int fullHeight_ = 0;
};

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
    editor_->setFrame(false);
    editor_->setAttribute(Qt::WA_MacShowFocusRect, false);
    editor_->setFont(styleFont(700, 14));
    editor_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: black; }"));
    editor_->installEventFilter(this);
    prefixTextLabel_ = new QLabel(row_);
    suffixTextLabel_ = new QLabel(row_);
    for (QLabel* l : {prefixTextLabel_, suffixTextLabel_}) {
        l->setFont(styleFont(500, 14));
        l->hide();
    }
    arrow_ = new ChevronIcon(24, field_look::idleLabel, row_);
    arrow_->hide();
    column->addWidget(row_);
    errorLabel_ = new QLabel(this);
    errorLabel_->setObjectName(QStringLiteral("borderTextFieldError"));
    errorLabel_->setFont(styleFont(400, 12));
    errorLabel_->setStyleSheet(QStringLiteral("color: #EF4444;"));
    errorLabel_->setContentsMargins(12, 0, 12, 0);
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

BorderTextField::~BorderTextField() {
    if (overlay_)
        delete overlay_.data();
    if (controller_ && !ownsController_)
        disconnect(controllerConnection_);
}

void BorderTextField::adoptController(TextEditingController* controller) {
    if (controller_) {
        disconnect(controllerConnection_);
        if (ownsController_)
            controller_->deleteLater();
    }
    ownsController_ = controller == nullptr;
    controller_ = controller ? controller : new TextEditingController(this);
    controllerConnection_ = connect(controller_, &TextEditingController::textChanged, this,
                                    &BorderTextField::handleTextChanged);
    editor_->setController(controller_);
    updateControllerText();
}

void BorderTextField::setController(TextEditingController* controller) {
    if (controller && controller == controller_.data())
        return updateControllerText();
    if (!controller && ownsController_)
        return updateControllerText();
    adoptController(controller);
}

QString BorderTextField::text() const {
    return controller_ ? controller_->text() : QString();
}

void BorderTextField::updateControllerText() {
    if (!controller_ || !items_)
        return;
    QString wanted;
    if (selectedValue_.isValid()) {
        bool found = false;
        for (const DropdownItem& item : *items_) {
            if (item.value == selectedValue_) {
                wanted = item.name;
                found = true;
                break;
            }
        }
        if (!found)
            wanted = ownsController_ ? QString() : controller_->text();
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
    rebuildRow();
}

void BorderTextField::setHint(std::optional<QString> hint) {
    hint_ = std::move(hint);
    editor_->setPlaceholderText(hint_.value_or(QString()));
    update();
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

void BorderTextField::setKeyboardType(KeyboardType type) {
    keyboardType_ = type;
    Qt::InputMethodHints hints = Qt::ImhNone;
    switch (type) {
    case KeyboardType::Number:
        hints = Qt::ImhDigitsOnly;
        break;
    case KeyboardType::Decimal:
        hints = Qt::ImhFormattedNumbersOnly;
        break;
    case KeyboardType::Phone:
        hints = Qt::ImhDialableCharactersOnly;
        break;
    case KeyboardType::Email:
        hints = Qt::ImhEmailCharactersOnly;
        break;
    case KeyboardType::Url:
        hints = Qt::ImhUrlCharactersOnly;
        break;
    default:
        break;
    }
    editor_->setInputMethodHints(hints);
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
    items_ = std::move(items);
    if (!items_ && dropdownOpen_)
        closeDropdown();
    rebuildRow();
    updateControllerText();
}

void BorderTextField::setSelectedValue(const QVariant& value) {
    selectedValue_ = value;
    updateControllerText();
}

void BorderTextField::setOnDropdownChanged(std::function<void(const QVariant&)> onChanged) {
    onDropdownChanged_ = std::move(onChanged);
}

void BorderTextField::setAddAction(const QString& label, std::function<void()> onAddAction) {
    addActionLabel_ = label;
    onAddAction_ = std::move(onAddAction);
}

void BorderTextField::setErrorText(std::optional<QString> errorText) {
    errorText_ = std::move(errorText);
    refreshLook();
}

void BorderTextField::setFieldDisabled(bool disabled) {
    disabled_ = disabled;
    if (disabled_ && dropdownOpen_)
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
        return field_look::disabledFill;
    if (!borderless_)
        return Qt::white;
    if (errorLook())
        return field_look::errorFill;
    if (validLook())
        return field_look::validFill;
    return Qt::white;
}

void BorderTextField::rebuildRow() {
    while (rowLayout_->count() > 0)
        delete rowLayout_->takeAt(0);
    const bool labelShown =
        borderless_ ? (label_ && !label_->isEmpty()) : (label_.has_value() || hint_.has_value());
    // The outlined label sits on the top edge: keep room for its upper half.
    layout()->setContentsMargins(0, !borderless_ && labelShown ? 7 : 0, 0, 0);
    if (borderless_)
        rowLayout_->setContentsMargins(15, 10 + (labelShown ? 16 : 0), 15, 10);
    else
        rowLayout_->setContentsMargins(16, 0, 12, 0);
    if (prefix_) {
        if (!borderless_)
            prefix_->setMinimumSize(32, 32);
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
        rowLayout_->addSpacing(8);
    }
    const bool singleLine = !maxLines_ || *maxLines_ == 1;
    const std::optional<int> height =
        height_ ? height_ : (singleLine ? std::optional<int>(compact_ ? 38 : 45) : std::nullopt);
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
    pal.setColor(QPalette::PlaceholderText,
                 field_look::hintColor(
                     error, valid, borderless_ ? field_look::idleHint : field_look::outlinedHint));
    pal.setColor(QPalette::Text, Qt::black);
    editor_->setPalette(pal);
    // The hint is regular and smaller; typed text is bold.
    editor_->setFont(editor_->text().isEmpty() ? styleFont(400, borderless_ ? 13 : 15)
                                               : styleFont(700, 14));
    arrow_->setColor(borderless_ ? field_look::idleLabel : AppColors::primaryColor);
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
    QPainterPath path;
    path.addRoundedRect(box, 10, 10);
    p.fillPath(path, fillColor());
    const QString labelText =
        borderless_ ? label_.value_or(QString()) : label_.value_or(hint_.value_or(QString()));
    if (!borderless_) {
        QColor outline = field_look::sectionBorder;
        if (!disabled_) {
            if (error)
                outline = field_look::errorColor;
            else if (valid)
                outline = field_look::validColor;
            else if (focused_)
                outline = AppColors::primaryColor;
        }
        p.setPen(QPen(outline, focused_ && !disabled_ ? 1.0 : 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        if (!labelText.isEmpty()) {
            const QFont font = styleFont(500, 11);
            const QFontMetrics metrics(font);
            const int width = metrics.horizontalAdvance(labelText) + 8;
            const QRectF gap(box.left() + 12, box.top() - metrics.height() / 2.0, width,
                             metrics.height());
            p.fillRect(gap, palette().color(QPalette::Window).alpha() == 0 ? Qt::white
                                                                           : palette().window());
            p.setFont(font);
            p.setPen(state);
            p.drawText(gap, Qt::AlignCenter, labelText);
        }
    } else if (!labelText.isEmpty()) {
        p.setFont(styleFont(500, 11.5));
        p.setPen(state);
        p.drawText(QRectF(box.left() + 15, box.top() + 8, box.width() - 30, 16),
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
            focused_ = false;
            refreshLook();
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
    } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
               event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        if (overlay_)
            overlay_->place();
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
    if (!dropdownOpen_ && isDropdownMode()) {
        toggleDropdown();
        return;
    }
    if (onTap_ && readOnly_ && !KeyboardFocusHelper::modalOpen(this) && !autoOpening_)
        KeyboardFocusHelper::runGuarded(this, autoOpening_, onTap_);
}

bool BorderTextField::handleKey(QKeyEvent* event) {
    if (disabled_)
        return false;
    const int key = event->key();
    const bool activate = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (dropdownOpen_ && isDropdownMode()) {
        switch (key) {
        case Qt::Key_Down:
            moveHighlight(+1);
            return true;
        case Qt::Key_Up:
            moveHighlight(-1);
            return true;
        case Qt::Key_Escape:
            closeDropdown();
            return true;
        default:
            break;
        }
        if (activate) {
            if (highlightedIndex_ < 0)
                return false;
            pick(highlightedIndex_, false);
            return true;
        }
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
    if (dropdownOpen_) {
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
    dropdownOpen_ = true;
    highlightedIndex_ = -1;
    arrow_->setOpen(true);
    overlay_ = new BorderTextFieldOverlay(this, win);
    watchAncestors(true);
    overlay_->place();
    overlay_->show();
    editor_->setFocus(Qt::OtherFocusReason);
    OverlayFocusHelper::scrollToReveal(row_);
    refreshLook();
}

void BorderTextField::closeDropdown() {
    const bool wasOpen = dropdownOpen_;
    dropdownOpen_ = false;
    highlightedIndex_ = -1;
    arrow_->setOpen(false);
    watchAncestors(false);
    if (overlay_) {
        overlay_->hide();
        overlay_->deleteLater();
        overlay_ = nullptr;
    }
    if (wasOpen)
        refreshLook();
}

QWidget* BorderTextField::dropdownPanel() const {
    return overlay_ ? overlay_->panel() : nullptr;
}

void BorderTextField::watchAncestors(bool watch) {
    for (const QPointer<QWidget>& w : watched_) {
        if (w)
            w->removeEventFilter(this);
    }
    watched_.clear();
    if (!watch)
        return;
    for (QWidget* w = row_; w; w = w->parentWidget()) {
        w->installEventFilter(this);
        watched_.append(w);
        if (w->isWindow())
            break;
    }
}

void BorderTextField::moveHighlight(int step) {
    if (!items_ || items_->isEmpty())
        return;
    const int n = static_cast<int>(items_->size());
    if (highlightedIndex_ < 0 && step < 0)
        highlightedIndex_ = n - 1;
    else
        highlightedIndex_ = ((highlightedIndex_ + step) % n + n) % n;
    if (overlay_) {
        overlay_->refreshHighlight();
        const QPointer<BorderTextFieldOverlay> guard(overlay_);
        platform::async::afterNextFrame(this, [guard] {
            if (guard)
                guard->scrollToHighlighted();
        });
    }
}

void BorderTextField::pick(int index, bool byPointer) {
    if (!items_ || index < 0 || index >= items_->size())
        return;
    const QVariant value = items_->at(index).value;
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
    const int spaceBelow = windowHeight - (fieldTop + fieldHeight);
    return spaceBelow < minSpaceBelow && fieldTop > spaceBelow;
}

QRect BorderTextField::listGeometry(const QRect& field, int windowHeight, int listHeight) {
    if (opensUpward(field.top(), field.height(), windowHeight))
        return QRect(field.left(), field.top() - listGap - listHeight, field.width(), listHeight);
    return QRect(field.left(), field.top() + field.height() + listGap, field.width(), listHeight);
}

std::optional<int> BorderTextField::scrollTargetForRow(int index, int offset, int viewport) {
    if (index < 0)
        return std::nullopt;
    const int top = index * rowHeight + headerHeight;
    const int bottom = top + rowHeight;
    if (top < offset)
        return top;
    if (bottom > offset + viewport)
        return bottom - viewport;
    return std::nullopt;
}

} // namespace corvane
