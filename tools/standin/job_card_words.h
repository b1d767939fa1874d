// The words the service stores and answers for job cards: the status lists of the garage,
// shop and laundry flows, the dashboard's count names for them, the worded age of a record
// ("2 hours ago") and the payment date form ("05-03-2024 02:05 PM").
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace standin::words {

// The job card statuses of each flow, in the order the app shows them.
[[nodiscard]] const QStringList& garageJobCardStatuses();
[[nodiscard]] const QStringList& shopJobCardStatuses();
[[nodiscard]] const QStringList& laundryJobCardStatuses();

// The stored spelling of `asked` when it is a status of any flow's list (letter case aside);
// nothing for any other text.
[[nodiscard]] std::optional<QString> jobCardStatus(const QString& asked);

// The key of "jobsheet_status_counts" that counts job cards in `status`: "Created" is counted
// as "Pending" and "Parts Pending" as "Products Pending"; every other status under itself.
[[nodiscard]] QString jobCardCountKey(const QString& status);

// The age of `then` at `now` as the service words it: "just now", "1 minute ago",
// "5 hours ago", "3 days ago", "2 months ago", "1 year ago".
[[nodiscard]] QString wordedAge(const QDateTime& then, const QDateTime& now);
// The worded age of a stored "yyyy-MM-dd HH:mm:ss" time at `now`; the text
// itself when it is no such time.
[[nodiscard]] QString wordedAgeOfStored(const QString& stored, const QDateTime& now);

// A payment date as the app sends and shows it: "dd-MM-yyyy hh:mm" on the 12-hour clock,
// then "AM" or "PM".
[[nodiscard]] QString paymentDateText(const QDateTime& when);
// A stored payment date in the payment date form: a stored "yyyy-MM-dd HH:mm:ss" time is
// rewritten, any other text (already in that form) is kept.
[[nodiscard]] QString paymentDateOfStored(const QString& stored);

} // namespace standin::words
