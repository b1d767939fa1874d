#include "corvane/widget/custom_search_field.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/field_look.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/global_search_focus.h"
#include "corvane/widget/input_formatters.h"
#include "platform/ui/material_icon.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace corvane {

namespace {

// Hint and text: slate grey.
QColor textColor() {
    return ThemeColors::mutedText();
}

} // namespace

QColor CustomSearchField::borderColor() const {
    return hasError_ ? field_look::errorColor() : detail::argb(Shades::hairline);
}

QColor CustomSearchField::fillColor() const {
    return hasError_ ? field_look::errorFill() : ThemeColors::surface();
}

qreal CustomSearchField::borderWidth() const {
    return hasError_ ? 1.5 : 1.0;
}

CustomSearchField::CustomSearchField(platform::state::Rx<QString>& searchQuery, const QString& hint,
                                     std::function<void(const QString&)> onChanged, QWidget* parent)
    : QWidget(parent)
    , query_(searchQuery)
    , onChanged_(std::move(onChanged))
    , editor_(new FormattedLineEdit(this))
    , clear_(new QToolButton(this)) {
    setObjectName(QStringLiteral("customSearchField"));
    setFixedHeight(ThemeMetrics::get(Metric::SearchFieldHeight));
    // A soft shadow: black at 6 %, 4 points down, blurred over 12.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor::fromRgba(Shades::blackA15));
    setGraphicsEffect(shadow);
    setFocusProxy(editor_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 8, 0);
    row->setSpacing(8);
    row->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("search"), 20,
                                                  ThemeColors::fieldHint(), this));
    editor_->setObjectName(QStringLiteral("customSearchEditor"));
    AppTheme::embedLineEdit(editor_);
    editor_->setPlaceholderText(hint);
    editor_->setAccessibleName(hint);
    {
        QPalette pal = editor_->palette();
        pal.setColor(QPalette::Text, textColor());
        pal.setColor(QPalette::PlaceholderText, textColor());
        editor_->setPalette(pal);
    }
    editor_->setText(query_.get());
    refreshTextWeight();
    row->addWidget(editor_, 1);
    clear_->setObjectName(QStringLiteral("customSearchClear"));
    AppTheme::makeIconButton(clear_);
    clear_->setToolTip(QStringLiteral("Clear"));
    clear_->setAccessibleName(QStringLiteral("Clear"));
    clear_->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), 18,
                                                           ThemeColors::secondaryText(), 2.0)));
    row->addWidget(clear_);
    clear_->setVisible(!query_.get().isEmpty());
    setInputFormatters(std::nullopt);
    GlobalSearchFocus::registerNode(editor_);

    connect(editor_, &QLineEdit::textChanged, this, [this] { refreshTextWeight(); });
    connect(editor_, &FormattedLineEdit::userEdited, this, [this](const QString& text) {
        query_.set(text);
        if (onChanged_)
            onChanged_(text);
    });
    connect(clear_, &QToolButton::clicked, this, &CustomSearchField::clear);
    queryWorker_ = query_.listen([this](const QString& value) {
        clear_->setVisible(!value.isEmpty());
        if (value != editor_->text()) {
            editor_->setText(value);
            editor_->setCursorPosition(static_cast<int>(value.size()));
        }
    });
}

CustomSearchField::~CustomSearchField() {
    GlobalSearchFocus::unregisterNode(editor_);
}

void CustomSearchField::setInputFormatters(std::optional<TextInputFormatterList> formatters) {
    editor_->setInputFormatters(formatters.value_or(
        TextInputFormatterList{std::make_shared<CapitalizingTextInputFormatter>()}));
}

void CustomSearchField::refreshTextWeight() {
    // The typed text is bold; the hint is not.
    const int weight = editor_->text().isEmpty() ? 400 : 700;
    if (editor_->property("textWeight").toInt() == weight)
        return;
    editor_->setProperty("textWeight", weight);
    editor_->setFont(getAppTextStyle(textColor(), weight, 14).font);
}

void CustomSearchField::setHasError(bool hasError) {
    hasError_ = hasError;
    update();
}

void CustomSearchField::setAutofocus(bool autofocus) {
    if (autofocus)
        editor_->setFocus(Qt::OtherFocusReason);
}

void CustomSearchField::clear() {
    editor_->clear();
    query_.set(QString());
    if (onClear_)
        onClear_();
    else if (onChanged_)
        onChanged_(QString());
}

void CustomSearchField::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Fully rounded ends.
    const qreal width = borderWidth();
    const QRectF box = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    const qreal radius = qMin<qreal>(30, box.height() / 2);
    p.setPen(QPen(borderColor(), width));
    p.setBrush(fillColor());
    p.drawRoundedRect(box, radius, radius);
}

} // namespace corvane
