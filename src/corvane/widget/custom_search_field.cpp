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

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace corvane {

CustomSearchField::CustomSearchField(platform::state::Rx<QString>& searchQuery, const QString& hint,
                                     std::function<void(const QString&)> onChanged, QWidget* parent)
    : QWidget(parent)
    , query_(searchQuery)
    , onChanged_(std::move(onChanged))
    , editor_(new FormattedLineEdit(this))
    , clear_(new QToolButton(this)) {
    setObjectName(QStringLiteral("customSearchField"));
    setFixedHeight(ThemeMetrics::get(Metric::SearchFieldHeight));
    setFocusProxy(editor_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 8, 0);
    row->setSpacing(8);
    row->addWidget(
        platform::ui::makeMaterialIcon(QStringLiteral("search"), 20, ThemeColors::fieldHint, this));
    editor_->setObjectName(QStringLiteral("customSearchEditor"));
    AppTheme::embedLineEdit(editor_);
    editor_->setPlaceholderText(hint);
    editor_->setAccessibleName(hint);
    getAppTextStyle(ThemeColors::text, 500, 14).applyTo(editor_);
    editor_->setText(query_.get());
    row->addWidget(editor_, 1);
    clear_->setObjectName(QStringLiteral("customSearchClear"));
    AppTheme::makeIconButton(clear_);
    clear_->setToolTip(QStringLiteral("Clear"));
    clear_->setAccessibleName(QStringLiteral("Clear"));
    clear_->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), 18,
                                                           ThemeColors::secondaryText, 2.0)));
    row->addWidget(clear_);
    clear_->setVisible(!query_.get().isEmpty());
    setInputFormatters(std::nullopt);
    GlobalSearchFocus::registerNode(editor_);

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
    p.setPen(QPen(hasError_ ? field_look::errorColor : ThemeColors::line, 1));
    p.setBrush(ThemeColors::surface);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

} // namespace corvane
