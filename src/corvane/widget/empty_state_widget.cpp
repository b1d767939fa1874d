/*
 * Stacks an icon over a wrapped text and swaps that text between two messages as the search state
 * changes. The options are kept after construction because setSearching picks its message from
 * them each time.
 */
#include "corvane/widget/empty_state_widget.h"

#include "corvane/utils/app_text_style.h"
#include "platform/ui/material_icon.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

EmptyStateWidget::EmptyStateWidget(Options options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options))
    , text_(new QLabel(this)) {
    setObjectName(QStringLiteral("emptyStateWidget"));
    auto* column = new QVBoxLayout(this);
    // This stretch and the equal one at the end share the spare height, which keeps icon and text
    // in the middle.
    column->addStretch(1);
    column->addWidget(platform::ui::makeMaterialIcon(options_.icon, 80, options_.iconColor, this),
                      0, Qt::AlignHCenter);
    column->addSpacing(16);
    text_->setObjectName(QStringLiteral("emptyStateText"));
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    getAppTextStyle(options_.textColor, options_.textWeight, options_.textSize).applyTo(text_);
    column->addWidget(text_);
    column->addStretch(1);
    // The label has no text until this call, which puts in the first message.
    setSearching(options_.isSearching);
}

void EmptyStateWidget::setSearching(bool searching) {
    options_.isSearching = searching;
    text_->setText(searching ? options_.searchMessage : options_.message);
}

QString EmptyStateWidget::shownText() const {
    return text_->text();
}

} // namespace corvane
