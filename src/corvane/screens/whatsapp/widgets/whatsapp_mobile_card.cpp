/*
 * Builds a card from its parameters in one pass: a header with the title and badge, two body
 * columns, then the divider, action row and veil when the parameters call for them. After that
 * only two things change, both on a resize: the veil is stretched over the card again and the
 * title is cut again for its new width. The full title is kept apart from the label's text, so a
 * card that grows can show words an earlier, narrower width had cut.
 */
#include "corvane/screens/whatsapp/widgets/whatsapp_mobile_card.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/scroll_to_load_spinner.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

WhatsAppMobileCard::WhatsAppMobileCard(Params params, QWidget* parent)
    : QFrame(parent)
    , fullTitle_(params.title) {
    setObjectName(QStringLiteral("whatsAppMobileCard"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(
        QStringLiteral("QFrame#whatsAppMobileCard { background: @surface; border: 1px solid @line; "
                       "border-radius: 16px; }")));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    QColor shade = ThemeColors::shadow();
    shade.setAlphaF(0.05f);
    shadow->setColor(shade);
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(8);
    setGraphicsEffect(shadow);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 10);
    column->setSpacing(10);
    auto* header = new QHBoxLayout();
    header->setSpacing(10);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("whatsAppMobileCardTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    // With the width ignored, a long title cannot force the card wider through its size hint; the
    // label takes what the badge leaves, and elideTitle() fits the text to that.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    title_->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 15px; font-weight: 700;")));
    header->addWidget(title_, 1, Qt::AlignTop);
    if (params.badge) {
        params.badge->setParent(this);
        header->addWidget(params.badge, 0, Qt::AlignTop);
    }
    column->addLayout(header);

    auto* body = new QHBoxLayout();
    body->setSpacing(12);
    auto* left = new QVBoxLayout();
    left->setSpacing(4);
    for (QWidget* part : params.leftColumn)
        left->addWidget(part);
    auto* right = new QVBoxLayout();
    right->setSpacing(4);
    for (QWidget* part : params.rightColumn)
        right->addWidget(part);
    body->addLayout(left, 1);
    // The left column takes the spare width, and the right one stays as wide as its widgets ask.
    body->addLayout(right, 0);
    body->setAlignment(left, Qt::AlignTop);
    body->setAlignment(right, Qt::AlignTop);
    column->addLayout(body);

    if (!params.actions.isEmpty()) {
        divider_ = new QFrame(this);
        divider_->setObjectName(QStringLiteral("whatsAppMobileCardDivider"));
        divider_->setFixedHeight(1);
        divider_->setStyleSheet(themed(QStringLiteral("background: @line;")));
        column->addWidget(divider_);
        actionRow_ = new QWidget(this);
        auto* line = new QHBoxLayout(actionRow_);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        for (QWidget* action : params.actions)
            line->addWidget(action);
        line->addStretch(1);
        column->addWidget(actionRow_);
    }

    if (params.isBusy) {
        // The veil is a child outside the layouts, so it can lie over them; resizeEvent() has to
        // give it its size.
        veil_ = new QWidget(this);
        veil_->setObjectName(QStringLiteral("whatsAppMobileCardVeil"));
        veil_->setAttribute(Qt::WA_StyledBackground, true);
        QColor white = ThemeColors::surface();
        white.setAlphaF(0.6f);
        // The colour is written with its alpha first: 0.6 of 255 is 153, so the text begins with
        // "#99".
        veil_->setStyleSheet(QStringLiteral("QWidget#whatsAppMobileCardVeil { background: %1; "
                                            "border-radius: 16px; }")
                                 .arg(white.name(QColor::HexArgb)));
        auto* centre = new QVBoxLayout(veil_);
        centre->addWidget(new ScrollToLoadSpinner(false, 0, 20), 0, Qt::AlignCenter);
        veil_->raise();
    }
    elideTitle();
}

void WhatsAppMobileCard::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (veil_) {
        veil_->setGeometry(rect());
        veil_->raise();
    }
    elideTitle();
}

void WhatsAppMobileCard::elideTitle() {
    // At most two lines: the text that fits two lines of the label's width, with an ellipsis.
    const QFontMetrics metrics = title_->fontMetrics();
    // The floor of 40 keeps the measuring rectangle usable while the label has little or no width.
    const int room = qMax(40, title_->width());
    QString shown = fullTitle_;
    if (metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, shown).height() >
        2 * metrics.lineSpacing()) {
        // Characters go one at a time, and each try is measured with the ellipsis added, since the
        // ellipsis itself can start a third line. The loop ends at an empty string at the latest,
        // which leaves the ellipsis alone.
        while (!shown.isEmpty() && metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap,
                                                        shown + QStringLiteral("…"))
                                           .height() > 2 * metrics.lineSpacing())
            shown.chop(1);
        shown += QStringLiteral("…");
    }
    title_->setText(shown);
    // Screen readers get the whole title even when the label shows a cut one.
    title_->setAccessibleName(fullTitle_);
}

} // namespace corvane
