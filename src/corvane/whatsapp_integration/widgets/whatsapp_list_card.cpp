#include "corvane/whatsapp_integration/widgets/whatsapp_list_card.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_template_preview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

QLabel* whatsAppMetaTag(const QString& text, QWidget* parent) {
    auto* tag = new QLabel(text, parent);
    tag->setObjectName(QStringLiteral("whatsAppMetaTag"));
    tag->setTextFormat(Qt::PlainText);
    tag->setStyleSheet(themed(
        QStringLiteral("QLabel#whatsAppMetaTag { background: @neutralFill; color: @neutralText; "
                       "font-size: 11px; border-radius: 6px; padding: 3px 8px; }")));
    return tag;
}

QLabel* whatsAppBadge(const QString& text, const QColor& background, const QColor& textColour,
                      QWidget* parent) {
    auto* badge = new QLabel(text, parent);
    badge->setObjectName(QStringLiteral("whatsAppBadge"));
    badge->setTextFormat(Qt::PlainText);
    badge->setStyleSheet(QStringLiteral("QLabel#whatsAppBadge { background: %1; color: %2; "
                                        "font-size: 11px; font-weight: 600; border-radius: 10px; "
                                        "padding: 3px 10px; }")
                             .arg(background.name(), textColour.name()));
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return badge;
}

WhatsAppListCard::WhatsAppListCard(Params params, QWidget* parent)
    : QFrame(parent)
    , fullTitle_(params.title) {
    setObjectName(QStringLiteral("whatsAppListCard"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(
        QStringLiteral("QFrame#whatsAppListCard { background: @surface; border: 1px solid @line; "
                       "border-radius: 12px; }")));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 12);
    column->setSpacing(12);
    auto* header = new QHBoxLayout();
    header->setSpacing(10);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("whatsAppListCardTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    title_->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 15px; font-weight: 700;")));
    header->addWidget(title_, 1);
    badge_ = whatsAppBadge(params.badgeText, params.badgeColor, params.badgeTextColor, this);
    header->addWidget(badge_, 0, Qt::AlignTop);
    column->addLayout(header);
    if (params.preview) {
        preview_ = params.preview;
        preview_->setParent(this);
        column->addWidget(preview_);
    }
    footer_ = new QWidget(this);
    footer_->setObjectName(QStringLiteral("whatsAppListCardFooter"));
    auto* line = new QHBoxLayout(footer_);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    for (QWidget* tag : params.tags)
        line->addWidget(tag);
    line->addStretch(1);
    for (QWidget* action : params.actions)
        line->addWidget(action);
    column->addWidget(footer_);
    elideTitle();
}

void WhatsAppListCard::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    elideTitle();
}

void WhatsAppListCard::elideTitle() {
    const int room = qMax(40, title_->width());
    title_->setText(title_->fontMetrics().elidedText(fullTitle_, Qt::ElideRight, room));
    title_->setToolTip(fullTitle_);
    title_->setAccessibleName(fullTitle_);
}

} // namespace corvane
