// Named periods of the list and report filters ("Today", "Last 7 Days", ...) turned into a
// start and an end date, and the plain "yyyy-MM-dd" dates that the API takes.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QDateTime;

namespace corvane {

class DatePresetHelper final {
public:
    DatePresetHelper() = delete;

    // Receives the chosen period: local calendar dates (no time of day) and the preset label.
    using Callback =
        std::function<void(const QDate& start, const QDate& end, const QString& label)>;

    static const QString kToday;       // "Today"
    static const QString kYesterday;   // "Yesterday"
    static const QString kLast7Days;   // "Last 7 Days"
    static const QString kLast30Days;  // "Last 30 Days"
    static const QString kThisMonth;   // "This Month"
    static const QString kLastMonth;   // "Last Month"
    static const QString kCustomRange; // "Custom Range"

    // Each calls `onSelected` once, at once, with its period. Days are calendar days counted
    // back from today's local date (the app's Clock), so a period never slips by a day around a
    // change of the wall clock.
    static void setToday(const Callback& onSelected);
    static void setYesterday(const Callback& onSelected);
    // Today and the six days before it.
    static void setLast7Days(const Callback& onSelected);
    // Today and the 29 days before it.
    static void setLast30Days(const Callback& onSelected);
    static void setThisMonth(const Callback& onSelected);
    // The whole previous month (December of the previous year in January).
    static void setLastMonth(const Callback& onSelected);
    // The given dates as they are, in the given order.
    static void setCustomRange(const QDate& start, const QDate& end, const Callback& onSelected);

    // Today's local date, read from the app's Clock.
    [[nodiscard]] static QDate today();

    // "yyyy-MM-dd" (5 July 2025 gives "2025-07-05"); the empty text for an invalid date.
    [[nodiscard]] static QString formatDate(const QDate& date);
    // The date part of a date-time, formatted as above.
    [[nodiscard]] static QString formatDate(const QDateTime& dateTime);

    // Reads "dd-MM-yyyy", an ISO 8601 date or date-time, or "dd/MM/yyyy". Nothing for a null or
    // empty text, the text "null", and anything else that is none of these. Never throws.
    [[nodiscard]] static std::optional<QDate> parseDate(const QString& text);
};

} // namespace corvane
