/*
 * Turns one campaign record into the ready-made texts of its card. Title, status and labels each
 * have a fallback for missing values, and a single point in time, converted to local time,
 * supplies both date and time. The functions are pure and keep no state.
 */
#include "corvane/screens/whatsapp/campaigns/campaign_card_text.h"

#include <QLocale>

namespace corvane {

namespace {

// The first letter upper case and the rest lower case.
QString sentenceCase(const QString& text) {
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1).toLower();
}

} // namespace

QString CampaignCardText::customerTypeLabelOf(const std::optional<QString>& type) {
    // An empty text has no letter to raise: it reads like no type at all.
    if (!type || type->isEmpty())
        return QStringLiteral("All Types");
    QString words = *type;
    words.replace(QLatin1Char('_'), QLatin1Char(' '));
    return sentenceCase(words);
}

QString CampaignCardText::scheduleLabelOf(const std::optional<QString>& type) {
    if (!type || type->isEmpty())
        return QStringLiteral("N/A");
    return sentenceCase(*type);
}

std::optional<QDateTime> CampaignCardText::localTimeOf(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    QString iso = text->trimmed();
    // An ISO date fills positions 0 to 9, so position 10 is the separator: "2024-03-05 14:30:00"
    // becomes "2024-03-05T14:30:00". The size test protects the access and leaves a bare date as
    // it is.
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    QDateTime parsed = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    if (parsed.timeSpec() != Qt::LocalTime)
        parsed = parsed.toLocalTime();
    return parsed;
}

CampaignCardText CampaignCardText::of(const WhatsAppCampaignData& row) {
    CampaignCardText out;
    // Only a missing title gets the fallback; an empty one is kept.
    out.title = row.campaignTitle.value_or(QStringLiteral("Unnamed Campaign"));
    // Raised to upper case before the comparisons, so "completed" gets the same badge as
    // "COMPLETED".
    const QString status = row.status.value_or(QStringLiteral("PENDING")).toUpper();
    out.badgeText = status;
    if (status == QLatin1String("COMPLETED"))
        out.badge = Badge::completed;
    else if (status == QLatin1String("PENDING"))
        out.badge = Badge::pending;
    out.customerTypeLabel = customerTypeLabelOf(row.customerType);
    out.scheduleLabel = scheduleLabelOf(row.scheduleType);
    // The creation time is used only when the schedule time is missing. A schedule time that is
    // present but unreadable leads to "-".
    const std::optional<QDateTime> at =
        localTimeOf(row.scheduleAt ? row.scheduleAt : row.createdAt);
    if (at) {
        // A fixed English locale keeps month names and AM/PM independent of the system language:
        // 14:05 on 5 March 2024 gives "05 Mar 2024" and "02:05 PM".
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        out.date = english.toString(*at, QStringLiteral("dd MMM yyyy"));
        out.time = english.toString(*at, QStringLiteral("hh:mm AP"));
    } else {
        out.date = QStringLiteral("-");
    }
    return out;
}

} // namespace corvane
