#include "corvane/whatsapp_integration/widgets/message_log_row_text.h"

#include <QStringList>

namespace corvane {

QString MessageLogRowText::title(const WhatsAppMessageLogItem& row) {
    return row.sendNumber.value_or(QStringLiteral("Unknown Number"));
}

// "Incoming" gives the text "INCOMING" with incoming set; an absent type gives "UNKNOWN" with it
// clear.
MessageLogRowText::Chip MessageLogRowText::direction(const std::optional<QString>& type) {
    const QString word = type.value_or(QStringLiteral("Unknown"));
    return {.text = word.toUpper(),
            .tone = Tone::blue,
            .incoming = word.toLower() == QLatin1String("incoming")};
}

MessageLogRowText::Chip MessageLogRowText::status(const std::optional<QString>& status) {
    const QString word = status.value_or(QStringLiteral("Unknown"));
    const QString lower = word.toLower();
    Tone tone = Tone::blue;
    // Substrings are tested, green before red, so a text holding both "success" and "error" is
    // green.
    if (lower.contains(QLatin1String("read")) || lower.contains(QLatin1String("delivered")) ||
        lower.contains(QLatin1String("success")))
        tone = Tone::green;
    else if (lower.contains(QLatin1String("failed")) || lower.contains(QLatin1String("error")))
        tone = Tone::red;
    return {.text = word.toUpper(), .tone = tone};
}

MessageLogRowText::DateAndTime MessageLogRowText::split(const std::optional<QString>& dateTime) {
    const QString text = dateTime.value_or(QString());
    if (!text.contains(QLatin1String(" am")) && !text.contains(QLatin1String(" pm")))
        return {.date = text};
    const QStringList pieces = text.split(QLatin1Char(' '));
    // "10:30 am" has two pieces and stays whole as the date; "Mon 10:30 am" has three and splits
    // into "Mon" and "10:30 am".
    if (pieces.size() < 3)
        return {.date = text};
    return {.date = pieces.mid(0, pieces.size() - 2).join(QLatin1Char(' ')),
            .time = pieces.mid(pieces.size() - 2).join(QLatin1Char(' '))};
}

QString MessageLogRowText::emptyText(const QString& search) {
    return search.isEmpty() ? QStringLiteral("No message logs found")
                            : QStringLiteral("No Data found");
}

} // namespace corvane
