#include "corvane/whatsapp_chat/widgets/whatsapp_message_links.h"

#include "corvane/api/api_log_text.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "platform/services/link_rule.h"
#include "platform/services/services.h"
#include "platform/services/url_launcher.h"

#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

namespace corvane {

namespace {

QString escaped(const QString& text) {
    QString out = text.toHtmlEscaped();
    out.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return out;
}

void appendPlain(QList<MessageTextRun>& runs, const QString& text) {
    if (text.isEmpty())
        return;
    if (!runs.isEmpty() && runs.last().target.isEmpty())
        runs.last().text += text;
    else
        runs.append({text, {}});
}

// Whether `text` may hold an address the pattern below finds: every one holds "://" (after
// "http" or "https") or a "." followed by a character that is not white space ("www." and a
// dotted name alike). Most messages hold neither and are not searched; a blank here is a
// character the pattern's \s also counts as one.
bool mayHoldAddress(const QString& text) {
    if (text.contains(QLatin1String("://")))
        return true;
    for (qsizetype at = text.indexOf(QLatin1Char('.')); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QLatin1Char('.'), at + 1)) {
        const char16_t next = text.at(at + 1).unicode();
        if (next != u' ' && next != u'\t' && next != u'\n' && next != u'\r')
            return true;
    }
    return false;
}

} // namespace

QList<MessageTextRun> messageTextRuns(const QString& text) {
    QList<MessageTextRun> runs;
    if (!mayHoldAddress(text)) {
        appendPlain(runs, text);
        return runs;
    }
    static const QRegularExpression pattern(
        QStringLiteral(
            R"(((?:https?:\/\/|www\.)[^\s]+|[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}(?:\/[^\s]*)?))"),
        QRegularExpression::CaseInsensitiveOption);
    qsizetype at = 0;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        appendPlain(runs, text.mid(at, match.capturedStart() - at));
        QString link = match.captured(0);
        QString trailing;
        while (!link.isEmpty() &&
               (link.endsWith(QLatin1Char('.')) || link.endsWith(QLatin1Char(',')) ||
                link.endsWith(QLatin1Char(')')))) {
            trailing.prepend(link.back());
            link.chop(1);
        }
        if (!link.isEmpty()) {
            const bool hasScheme = link.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
                                   link.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
            runs.append({link, hasScheme ? link : QStringLiteral("https://") + link});
        }
        appendPlain(runs, trailing);
        at = match.capturedEnd();
    }
    appendPlain(runs, text.mid(at));
    return runs;
}

QString linkifyToHtml(const QString& text) {
    QString html;
    for (const MessageTextRun& run : messageTextRuns(text)) {
        if (run.target.isEmpty()) {
            html += escaped(run.text);
            continue;
        }
        html += QStringLiteral("<a href=\"%1\" style=\"color:%2; font-weight:600; "
                               "text-decoration:underline;\">%3</a>")
                    .arg(run.target.toHtmlEscaped(), detail::argb(Shades::blue600).name(),
                         escaped(run.text));
    }
    return html;
}

DeliveryStatusIcon deliveryStatusIcon(const QString& status) {
    using Kind = DeliveryStatusIcon::Kind;
    const QString s = status.trimmed().toLower();
    const QColor grey = ThemeColors::subtleText();
    if (s == QLatin1String("delivered") || s == QLatin1String("2"))
        return {Kind::Delivered, QStringLiteral("done_all"), grey, 16};
    if (s == QLatin1String("sent") || s == QLatin1String("server") || s == QLatin1String("1"))
        return {Kind::Sent, QStringLiteral("done"), grey, 16};
    if (s == QLatin1String("pending") || s == QLatin1String("clock") || s == QLatin1String("0"))
        return {Kind::Pending, QStringLiteral("schedule"), grey, 14};
    if (s == QLatin1String("failed") || s == QLatin1String("error"))
        return {Kind::Failed, QStringLiteral("error_outline"), ThemeColors::fieldError(), 16};
    // "read", "3", "4", "played", any other word and none.
    return {Kind::Read, QStringLiteral("done_all"), detail::argb(Shades::green600), 16};
}

bool ExternalLinkOpener::open(const QString& url) {
    const QUrl target(url.trimmed(), QUrl::StrictMode);
    // A message's link, media or button comes from whoever wrote the message: it opens only
    // by the one link rule, and a refused one says so rather than doing nothing.
    if (!platform::services::LinkRule::mayOpen(target)) {
        AppLogger::d(QStringLiteral("Link refused: ") + ApiLogText::urlText(url));
        ModernToast::showError(platform::services::LinkRule::refusedText());
        return false;
    }
    auto& launcher = platform::services::Services::instance().urlLauncher();
    return launcher.canLaunch(target) && launcher.launch(target);
}

QString ExternalLinkOpener::phoneAddress(const QString& number) {
    const QString trimmed = number.trimmed();
    QString digits;
    for (const QChar c : trimmed)
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
    if (digits.isEmpty())
        return {};
    return QStringLiteral("tel:") +
           (trimmed.startsWith(QLatin1Char('+')) ? QStringLiteral("+") : QString()) + digits;
}

bool ExternalLinkOpener::openPhone(const QString& number) {
    const QString address = phoneAddress(number);
    if (address.isEmpty())
        return false;
    auto& launcher = platform::services::Services::instance().urlLauncher();
    const QUrl target(address);
    return launcher.canLaunch(target) && launcher.launch(target);
}

QTextBrowser* selectableMessageText(QWidget* parent, const QString& objectName) {
    auto* text = new QTextBrowser(parent);
    text->setObjectName(objectName);
    text->setAccessibleName(QStringLiteral("Message text"));
    text->setFrameShape(QFrame::NoFrame);
    text->setReadOnly(true);
    text->setOpenLinks(false);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text->setStyleSheet(QStringLiteral("background: transparent;"));
    QObject::connect(text, &QTextBrowser::anchorClicked, text,
                     [](const QUrl& url) { ExternalLinkOpener::open(url.toString()); });
    return text;
}

} // namespace corvane
