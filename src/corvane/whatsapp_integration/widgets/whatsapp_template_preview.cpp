#include "corvane/whatsapp_integration/widgets/whatsapp_template_preview.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/utils/whatsapp_shades.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace corvane {

void paintRingShadow(QPainter& painter, const QRectF& box, int rings, float alpha, qreal radius,
                     int topInset) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor shade = ThemeColors::shadow();
    shade.setAlphaF(alpha / float(rings));
    painter.setBrush(shade);
    for (int i = rings; i >= 1; --i)
        painter.drawRoundedRect(box.adjusted(-i, -i + topInset, i, i), radius + i, radius + i);
    painter.restore();
}

ReceivedBubbleTailPainter::ReceivedBubbleTailPainter(QColor colour, QWidget* parent)
    : QWidget(parent)
    , colour_(colour) {
    setFixedSize(6, 8);
}

void ReceivedBubbleTailPainter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(width(), 0);
    path.lineTo(0, 0);
    path.lineTo(width(), height());
    path.closeSubpath();
    painter.fillPath(path, colour_);
}

QList<WhatsAppTemplatePreview::Run>
WhatsAppTemplatePreview::previewRuns(const QString& body, const QStringList& samples) {
    static const QRegularExpression placeholder(QStringLiteral(R"(\{\{(\d+)\}\})"));
    QList<Run> runs;
    qsizetype at = 0;
    auto it = placeholder.globalMatch(body);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() > at)
            runs.append({body.mid(at, match.capturedStart() - at), Run::Kind::Text});
        bool ok = false;
        qsizetype n = match.captured(1).toLongLong(&ok);
        if (!ok)
            n = 0;
        if (n >= 1 && n <= samples.size() && !samples.at(n - 1).isEmpty())
            runs.append({samples.at(n - 1), Run::Kind::Sample});
        else
            runs.append({match.captured(0), Run::Kind::Placeholder});
        at = match.capturedEnd();
    }
    if (at < body.size())
        runs.append({body.mid(at), Run::Kind::Text});
    return runs;
}

QString WhatsAppTemplatePreview::runsToHtml(const QList<Run>& runs) {
    // Escaped, with blanks kept: a sample of one blank shows as a blank.
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap;\">");
    for (const Run& run : runs) {
        QString text = run.text.toHtmlEscaped();
        text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
        switch (run.kind) {
        case Run::Kind::Text:
            html += text;
            break;
        case Run::Kind::Sample:
            html += QStringLiteral("<span style=\"color:%1; font-weight:600;\">%2</span>")
                        .arg(WhatsAppShades::messagingTeal().name(), text);
            break;
        case Run::Kind::Placeholder:
            html += QStringLiteral("<span style=\"color:%1; font-weight:600;\">%2</span>")
                        .arg(WhatsAppShades::bubbleMutedText().name(), text);
            break;
        }
    }
    return html + QStringLiteral("</span>");
}

QString WhatsAppTemplatePreview::buttonLabel(const WpMessageButton& button) {
    return button.type == WpButtonType::copyCode ? QStringLiteral("Copy Code") : button.text;
}

QString WhatsAppTemplatePreview::buttonIcon(WpButtonType type) {
    switch (type) {
    case WpButtonType::phoneNumber:
        return QStringLiteral("call");
    case WpButtonType::urlButton:
    case WpButtonType::dynamicUrl:
        return QStringLiteral("open_in_new");
    case WpButtonType::copyCode:
        return QStringLiteral("content_copy");
    case WpButtonType::quickReply:
        break;
    }
    return {};
}

WhatsAppTemplatePreview::WhatsAppTemplatePreview(std::optional<QString> header, QString body,
                                                 std::optional<QString> footer,
                                                 std::optional<QList<WpMessageButton>> buttons,
                                                 std::optional<QStringList> samples,
                                                 QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("whatsAppTemplatePreview"));
    setAccessibleName(QStringLiteral("Message preview"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QFrame#whatsAppTemplatePreview { background: %1; "
                                 "border-radius: 12px; }")
                      .arg(WhatsAppShades::chatBackdrop().name()));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    outer->setSpacing(0);
    auto* tail = new ReceivedBubbleTailPainter(ThemeColors::surface(), this);
    outer->addWidget(tail, 0, Qt::AlignTop);

    bubble_ = new QFrame(this);
    bubble_->setObjectName(QStringLiteral("whatsAppPreviewBubble"));
    bubble_->setAttribute(Qt::WA_StyledBackground, true);
    bubble_->setMaximumWidth(kMaxBubbleWidth);
    bubble_->setStyleSheet(themed(QStringLiteral(
        "QFrame#whatsAppPreviewBubble { background: @surface; border-top-left-radius: 0px; "
        "border-top-right-radius: 12px; border-bottom-left-radius: 12px; "
        "border-bottom-right-radius: 12px; }")));
    outer->addWidget(bubble_, 0, Qt::AlignTop);
    outer->addStretch(1);

    auto* column = new QVBoxLayout(bubble_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto label = [this](const QString& text, int pixelSize, int weight, const QColor& colour,
                              Qt::TextFormat format) {
        auto* part = new QLabel(text, bubble_);
        part->setTextFormat(format);
        part->setWordWrap(true);
        part->setTextInteractionFlags(Qt::NoTextInteraction);
        part->setStyleSheet(QStringLiteral("color: %1; font-size: %2px; font-weight: %3; "
                                           "background: transparent;")
                                .arg(colour.name())
                                .arg(pixelSize)
                                .arg(weight));
        return part;
    };
    const bool hasHeader = header && !header->trimmed().isEmpty();
    const bool hasFooter = footer && !footer->trimmed().isEmpty();
    const bool hasButtons = buttons && !buttons->isEmpty();
    const auto padded = [column](QWidget* part, int top, int bottom) {
        auto* holder = new QVBoxLayout();
        holder->setContentsMargins(10, top, 10, bottom);
        holder->addWidget(part);
        column->addLayout(holder);
    };
    if (hasHeader) {
        header_ = label(*header, 14, 700, WhatsAppShades::bubbleText(), Qt::PlainText);
        header_->setObjectName(QStringLiteral("whatsAppTemplatePreviewHeader"));
        padded(header_, 10, 0);
    }
    body_ = label(runsToHtml(previewRuns(body, samples.value_or(QStringList{}))), 13, 400,
                  WhatsAppShades::bubbleText(), Qt::RichText);
    body_->setObjectName(QStringLiteral("whatsAppTemplatePreviewBody"));
    padded(body_, hasHeader ? 2 : 10, (hasFooter || hasButtons) ? 6 : 10);
    if (hasFooter) {
        footer_ = label(*footer, 11, 400, WhatsAppShades::bubbleMutedText(), Qt::PlainText);
        footer_->setObjectName(QStringLiteral("whatsAppTemplatePreviewFooter"));
        padded(footer_, 0, hasButtons ? 6 : 10);
    }
    if (!hasButtons)
        return;
    for (const WpMessageButton& button : *buttons) {
        auto* divider = new QFrame(bubble_);
        divider->setObjectName(QStringLiteral("whatsAppPreviewDivider"));
        divider->setFixedHeight(1);
        divider->setStyleSheet(
            QStringLiteral("background: %1;").arg(WhatsAppShades::bubbleDivider().name()));
        column->addWidget(divider);
        dividers_.append(divider);
        auto* row = new QWidget(bubble_);
        row->setObjectName(QStringLiteral("whatsAppPreviewButton"));
        row->setFixedHeight(kButtonRowHeight);
        row->setAccessibleName(buttonLabel(button));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 0, 8, 0);
        line->setSpacing(6);
        line->addStretch(1);
        const QString icon = buttonIcon(button.type);
        if (!icon.isEmpty())
            line->addWidget(
                platform::ui::makeMaterialIcon(icon, 16, WhatsAppShades::messagingTeal()));
        QLabel* text =
            label(buttonLabel(button), 13, 600, WhatsAppShades::messagingTeal(), Qt::PlainText);
        text->setWordWrap(false);
        line->addWidget(text);
        line->addStretch(1);
        column->addWidget(row);
        buttons_.append(text);
    }
}

void WhatsAppTemplatePreview::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // The bubble's faint shadow (1 px down, about 4 px of blur, the theme's shadow colour at
    // 6 %), painted here around it. A graphics effect on the bubble would draw the whole bubble
    // again into a pixmap whenever it moves, at every scroll step of a list of previews.
    QPainter painter(this);
    paintRingShadow(painter, QRectF(bubble_->geometry()).translated(0, 1), 2, 0.06f, 12);
}

} // namespace corvane
