#include "corvane/widget/border_mobile_text_field.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/overlay_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/field_look.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/ui/material_icon.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The globe shown in place of the flag while no country is chosen. A field mostly starts on a
// country, and every icon size loads a font of its own, so the glyph is drawn when the globe
// first shows.
class GlobeIcon final : public QLabel {
public:
    static constexpr int kSize = 20;

    explicit GlobeIcon(QWidget* parent)
        : QLabel(parent) {
        setFixedSize(kSize, kSize);
        setAccessibleName(QStringLiteral("public"));
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (pixmap().isNull())
            setPixmap(platform::ui::materialIconPixmap(
                QStringLiteral("public"), kSize, ThemeColors::dragHandle(), devicePixelRatioF()));
        QLabel::showEvent(event);
    }
};

QFont styleFont(int weight, qreal size) {
    return getAppTextStyle(Qt::black, weight, size).font;
}

// The country prefix: a button (its labels show the flag and the calling code) that paints
// the thin line on its right edge and a tint while it has the keyboard focus.
class PrefixBox final : public QAbstractButton {
public:
    explicit PrefixBox(QWidget* parent)
        : QAbstractButton(parent) {
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        setToolTip(QStringLiteral("Country code"));
    }
    [[nodiscard]] QSize sizeHint() const override {
        return layout() ? layout()->sizeHint() : QSize(32, 32);
    }
    [[nodiscard]] QSize minimumSizeHint() const override {
        return layout() ? layout()->minimumSize() : QSize(32, 32);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (hasFocus()) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeColors::hoverTint());
            p.drawRoundedRect(QRectF(rect()).adjusted(2, 4, -2, -4), 8, 8);
        }
        p.setPen(QPen(field_look::sectionBorder(), 0.6));
        p.drawLine(QPointF(width() - 0.5, 8), QPointF(width() - 0.5, height() - 8));
    }
};

} // namespace

BorderMobileTextField::BorderMobileTextField(TextEditingController* controller,
                                             CountryRx* selectedCountry, QWidget* parent)
    : QWidget(parent)
    , country_(selectedCountry) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    box_ = new QWidget(this);
    box_->setObjectName(QStringLiteral("mobileFieldBox"));
    boxLayout_ = new QHBoxLayout(box_);
    boxLayout_->setSpacing(0);
    column->addWidget(box_);

    prefix_ = new PrefixBox(box_);
    prefix_->setObjectName(QStringLiteral("mobileCountryPrefix"));
    prefix_->setCursor(Qt::PointingHandCursor);
    prefix_->setMinimumWidth(32);
    auto* prefixLayout = new QHBoxLayout(prefix_);
    prefixLayout->setContentsMargins(16, 0, 16, 0);
    prefixLayout->setSpacing(0);
    flag_ = new QLabel(prefix_);
    flag_->setFixedSize(18, 18);
    code_ = new QLabel(prefix_);
    code_->setObjectName(QStringLiteral("mobileCallingCode"));
    getAppTextStyle(ThemeColors::text(), 500, 15).applyTo(code_);
    arrow_ = platform::ui::makeMaterialIcon(QStringLiteral("keyboard_arrow_down"), 13,
                                            ThemeColors::controlText(), prefix_);
    globe_ = new GlobeIcon(prefix_);
    for (QWidget* part : QList<QWidget*>{flag_, code_, arrow_, globe_})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    prefixLayout->addWidget(globe_);
    prefixLayout->addWidget(flag_);
    prefixLayout->addSpacing(8);
    prefixLayout->addWidget(code_);
    prefixLayout->addSpacing(4);
    prefixLayout->addWidget(arrow_);
    connect(static_cast<QAbstractButton*>(prefix_), &QAbstractButton::clicked, this,
            &BorderMobileTextField::tapCountryPrefix);

    editor_ = new FormattedLineEdit(box_);
    editor_->setObjectName(QStringLiteral("mobileFieldEditor"));
    AppTheme::embedLineEdit(editor_);
    editor_->installEventFilter(this);
    setFocusProxy(editor_);
    connect(editor_, &FormattedLineEdit::userEdited, this, [this](const QString& text) {
        if (onChanged_)
            onChanged_(text);
    });
    connect(editor_, &QLineEdit::returnPressed, this, [this] {
        if (action_ == TextInputAction::Next)
            focusNextField(editor_);
        else
            OverlayFocusHelper::dismissKeyboardAndUnfocus(this);
    });

    setController(controller);
    subscribeCountry();
    submitSubscription_ = FormValidationUX::submitAttempted().listen([this](const bool& value) {
        showSubmitError_ = value ? hasError_ : false;
        refresh();
    });
    applyFormatters();
    layoutBox();
}

BorderMobileTextField::~BorderMobileTextField() {
    disconnect(controllerConnection_);
}

void BorderMobileTextField::setController(TextEditingController* controller) {
    if (controller == controller_.data())
        return;
    disconnect(controllerConnection_);
    controller_ = controller;
    editor_->setController(controller);
    if (controller_) {
        controllerConnection_ = connect(controller_, &TextEditingController::textChanged, this,
                                        &BorderMobileTextField::handleTextChanged);
    }
}

void BorderMobileTextField::setSelectedCountry(CountryRx* selectedCountry) {
    const auto valueOf = [](CountryRx* rx) {
        return rx ? rx->get() : std::optional<CountryInfo>();
    };
    const bool sameValue = valueOf(selectedCountry) == valueOf(country_);
    country_ = selectedCountry;
    if (!sameValue)
        subscribeCountry();
    refresh();
}

void BorderMobileTextField::subscribeCountry() {
    countrySubscription_.cancel();
    subscribedCountry_ = country_;
    if (country_) {
        countrySubscription_ =
            country_->listen([this](const std::optional<CountryInfo>&) { refresh(); });
    }
}

void BorderMobileTextField::handleTextChanged() {
    if (editor_->hasFocus())
        hasInteracted_ = true;
    showSubmitError_ = false;
    refresh();
}

void BorderMobileTextField::setLabel(const QString& label) {
    label_ = label;
    refreshAccessibleName();
    layoutBox();
}

void BorderMobileTextField::setHint(const QString& hint) {
    hint_ = hint;
    editor_->setPlaceholderText(hint);
    refreshAccessibleName();
}

void BorderMobileTextField::refreshAccessibleName() {
    QString name = label_.isEmpty() ? hint_ : label_;
    name.remove(QLatin1Char('*'));
    if (editor_->property("labelledBy").isValid())
        return; // named by a caption tied to the field
    editor_->setAccessibleName(name.trimmed());
    editor_->setAccessibleDescription(label_.isEmpty() ? QString() : hint_);
}

void BorderMobileTextField::setHasError(bool hasError) {
    hasError_ = hasError;
    refresh();
}

void BorderMobileTextField::setShowValidState(bool show) {
    showValidState_ = show;
    refresh();
}

void BorderMobileTextField::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    refresh();
}

void BorderMobileTextField::setFieldDisabled(bool disabled) {
    disabled_ = disabled;
    refresh();
}

void BorderMobileTextField::setOnChanged(std::function<void(const QString&)> onChanged) {
    onChanged_ = std::move(onChanged);
}

void BorderMobileTextField::setOnCountryTap(CountryTap onCountryTap) {
    onCountryTap_ = std::move(onCountryTap);
}

void BorderMobileTextField::setMaxLength(std::optional<int> maxLength) {
    maxLength_ = maxLength;
    applyFormatters();
}

void BorderMobileTextField::setSuffixWidget(QWidget* suffix) {
    if (suffix_ && suffix_ != suffix)
        suffix_->deleteLater();
    suffix_ = suffix;
    if (suffix_)
        suffix_->setParent(box_);
    layoutBox();
}

void BorderMobileTextField::setBorderless(bool borderless) {
    borderless_ = borderless;
    layoutBox();
}

void BorderMobileTextField::setOnTap(std::function<void()> onTap) {
    onTap_ = std::move(onTap);
}

void BorderMobileTextField::applyFormatters() {
    TextInputFormatterList formatters{std::make_shared<DigitsOnlyPreservingComposingFormatter>()};
    if (maxLength_ && *maxLength_ > 0)
        formatters.append(std::make_shared<LengthLimitingTextInputFormatter>(*maxLength_));
    editor_->setInputFormatters(formatters);
}

void BorderMobileTextField::layoutBox() {
    while (boxLayout_->count() > 0)
        delete boxLayout_->takeAt(0);
    const bool hasLabel = !label_.isEmpty();
    layout()->setContentsMargins(0, !borderless_ && hasLabel ? 7 : 0, 0, 0);
    if (borderless_) {
        boxLayout_->setContentsMargins(0, hasLabel ? 16 : 0, 15, 0);
        box_->setMinimumHeight(0);
        box_->setMaximumHeight(QWIDGETSIZE_MAX);
        editor_->setMinimumHeight(40);
    } else {
        boxLayout_->setContentsMargins(0, 0, 16, 0);
        box_->setFixedHeight(outlinedHeight);
    }
    boxLayout_->addWidget(prefix_);
    boxLayout_->addSpacing(borderless_ ? 15 : 16);
    boxLayout_->addWidget(editor_, 1);
    if (suffix_) {
        suffix_->setMinimumWidth(32);
        boxLayout_->addWidget(suffix_);
    }
    refresh();
}

bool BorderMobileTextField::errorLook() const {
    return hasError_ ||
           (showSubmitError_ && !showValidState_ && FormValidationUX::submitAttempted().get());
}

bool BorderMobileTextField::validLook() const {
    return showValidState_ && !hasError_ && hasInteracted_;
}

QColor BorderMobileTextField::stateColor() const {
    return field_look::stateColor(errorLook(), validLook(), focused_);
}

QColor BorderMobileTextField::fillColor() const {
    if (disabled_)
        return field_look::disabledFill();
    if (errorLook())
        return field_look::errorFill();
    if (validLook())
        return field_look::validFill();
    return ThemeColors::fieldFill();
}

QString BorderMobileTextField::shownCallingCode() const {
    return code_->isVisible() || (country_ && country_->get()) ? code_->text() : QString();
}

void BorderMobileTextField::refresh() {
    const std::optional<CountryInfo> country = country_ ? country_->get() : std::nullopt;
    globe_->setVisible(!country);
    flag_->setVisible(country.has_value());
    code_->setVisible(country.has_value());
    arrow_->setVisible(country.has_value());
    if (country) {
        flag_->setPixmap(countryFlagPixmap(*country, QSize(18, 18), 2.0, devicePixelRatioF()));
        code_->setText(country->callingCode);
        prefix_->setAccessibleName(QStringLiteral("Country code ") + country->callingCode);
    } else {
        code_->clear();
        prefix_->setAccessibleName(QStringLiteral("Country code"));
    }
    // Read-only or disabled, the prefix keeps its look but is no Tab stop (and ignores taps).
    prefix_->setFocusPolicy(readOnly_ || disabled_ ? Qt::NoFocus : Qt::TabFocus);
    editor_->setReadOnly(readOnly_ || disabled_);
    editor_->setEnabled(!disabled_);
    prefix_->setCursor(readOnly_ || disabled_ ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // The hint is regular at 13; typed digits are bold.
    editor_->setFont(editor_->text().isEmpty() ? styleFont(400, 13)
                                               : styleFont(700, borderless_ ? 14 : 15));
    QPalette pal = editor_->palette();
    pal.setColor(QPalette::PlaceholderText,
                 field_look::hintColor(errorLook(), validLook(), field_look::idleHint()));
    pal.setColor(QPalette::Text, ThemeColors::text());
    editor_->setPalette(pal);
    update();
}

void BorderMobileTextField::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(box_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, 10, 10);
    p.fillPath(path, fillColor());
    if (!borderless_) {
        QColor outline = field_look::sectionBorder();
        if (!disabled_) {
            if (focused_)
                outline = ThemeColors::accent();
            else if (errorLook())
                outline = field_look::errorColor();
            else if (validLook())
                outline = field_look::validColor();
        }
        p.setPen(QPen(outline, focused_ && !disabled_ ? 1.0 : 0.6));
        p.drawPath(path);
    }
    if (!label_.isEmpty()) {
        const QFont font = styleFont(500, borderless_ ? 11.5 : 11);
        const QFontMetrics metrics(font);
        p.setFont(font);
        if (borderless_) {
            p.setPen(stateColor());
            p.drawText(QRectF(box.left() + 15, box.top() + 6, box.width() - 30, 16),
                       Qt::AlignLeft | Qt::AlignVCenter, label_);
        } else {
            const QRectF gap(box.left() + 12, box.top() - metrics.height() / 2.0,
                             metrics.horizontalAdvance(label_) + 8, metrics.height());
            p.fillRect(gap, ThemeColors::surface());
            p.setPen(stateColor());
            p.drawText(gap, Qt::AlignCenter, label_);
        }
    }
}

void BorderMobileTextField::requestFocus() {
    editor_->setFocus(Qt::OtherFocusReason);
}

void BorderMobileTextField::tapCountryPrefix() {
    if (readOnly_ || disabled_)
        return;
    OverlayFocusHelper::dismissKeyboardAndUnfocus(this);
    if (onCountryTap_ && country_) {
        const QSize screen = window() ? window()->size() : size();
        onCountryTap_(this, *country_, screen);
    }
}

bool BorderMobileTextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            focused_ = event->type() == QEvent::FocusIn;
            refresh();
        } else if (event->type() == QEvent::MouseButtonRelease && onTap_ && !disabled_) {
            onTap_();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvane
