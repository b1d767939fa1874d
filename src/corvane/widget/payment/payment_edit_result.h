// The edited values of one payment recorded on a job sheet, as the payment edit dialog hands
// them to its caller's save action.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvane {

struct PaymentEditResult {
    // The trimmed amount text (paise kept as typed).
    QString amount;
    // The trimmed display name of the chosen account, "" when none.
    QString paymentBy;
    // "dd-MM-yyyy hh:mm AM/PM".
    QString paymentDate;
    // The id of the first account whose display name is paymentBy; none when no account has it.
    std::optional<QString> accountId;

    // `dateTime` as "05-03-2025 02:07 PM": 12-hour clock, 12 for hours 0 and 12; "" for none.
    [[nodiscard]] static QString formatDateTime(const std::optional<QDateTime>& dateTime);
    // A recorded payment date in one of the forms the service gives: "dd-MM-yyyy hh:mm AM/PM",
    // "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd" (midnight). None when missing or unreadable.
    [[nodiscard]] static std::optional<QDateTime> parseRecordedDate(const QString& text);
};

} // namespace corvane
