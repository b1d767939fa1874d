#include "corvane/whatsapp_integration/widgets/whatsapp_template_preview.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"

#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace corvane {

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
        const qsizetype n = match.captured(1).toLongLong(&ok);
        if (ok && n >= 1 && n <= samples.size() && !samples.at(n - 1).isEmpty())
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
    QString html;
    for (const Run& run : runs) {
        QString text = run.text.toHtmlEscaped();
        text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
        switch (run.kind) {
        case Run::Kind::Text:
            html += text;
            break;
        case Run::Kind::Sample:
            html += QStringLiteral("<span style=\"background-color:%1; color:%2; "
                                   "font-weight:600;\">%3</span>")
                        .arg(detail::argb(Shades::greenTone81).name(),
                             detail::argb(Shades::green800).name(), text);
            break;
        case Run::Kind::Placeholder:
            html += QStringLiteral("<span style=\"color:%1;\">%2</span>")
                        .arg(ThemeColors::subtleText().name(), text);
            break;
        }
    }
    return html;
}

WhatsAppTemplatePreview::WhatsAppTemplatePreview(std::optional<QString> header, QString body,
                                                 std::optional<QString> footer, QStringList buttons,
                                                 QStringList samples, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("whatsAppTemplatePreview"));
    setAccessibleName(QStringLiteral("Message preview"));
    setStyleSheet(QStringLiteral("QFrame#whatsAppTemplatePreview { background: %1; "
                                 "border-radius: 10px; }")
                      .arg(detail::argb(Shades::greenTone91v2).name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 8);
    column->setSpacing(6);
    const auto label = [this, column](const QString& text, const QString& sheet,
                                      Qt::TextFormat format) {
        auto* part = new QLabel(text, this);
        part->setTextFormat(format);
        part->setWordWrap(true);
        part->setStyleSheet(themed(sheet));
        column->addWidget(part);
        return part;
    };
    if (header && !header->trimmed().isEmpty())
        header_ = label(*header,
                        QStringLiteral("color: @strongText; font-size: 14px; "
                                       "font-weight: 700; background: transparent;"),
                        Qt::PlainText);
    body_ = label(runsToHtml(previewRuns(body, samples)),
                  QStringLiteral("color: @strongText; font-size: 13px; background: transparent;"),
                  Qt::RichText);
    body_->setObjectName(QStringLiteral("whatsAppTemplatePreviewBody"));
    if (footer && !footer->trimmed().isEmpty())
        footer_ = label(*footer,
                        QStringLiteral("color: @mutedText; font-size: 11px; "
                                       "background: transparent;"),
                        Qt::PlainText);
    for (const QString& button : buttons) {
        QLabel* line = label(button,
                             QStringLiteral("color: @accent; font-size: 13px; "
                                            "font-weight: 600; background: transparent; "
                                            "border-top: 1px solid @line; padding-top: 6px;"),
                             Qt::PlainText);
        line->setAlignment(Qt::AlignCenter);
        buttons_.append(line);
    }
}

} // namespace corvane
