// The date texts of vehicle and owner records: stored dates come as ISO dates or date-times,
// as day-month-year with "-" or "/", as year-month-day, or as a bare year. One reader serves the
// owner's dates and the vehicle's purchase and expiry dates, each with the forms its field
// accepts. No reading throws; a text without a date gives none.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace corvane {

class VehicleDateReader final {
public:
    VehicleDateReader() = delete;

    // An ISO 8601 date or date-time ("2024-03-05", "2024-03-05 10:15:00",
    // "2024-03-05T10:15:00.000Z"); the date part as written.
    [[nodiscard]] static std::optional<QDate> iso(const QString& text);
    // Three whole numbers day, month, year, split at "-" when the text holds one, else at "/".
    [[nodiscard]] static std::optional<QDate> dayMonthYear(const QString& text);

    // ISO; then "dd-MM-yyyy", "dd/MM/yyyy", "yyyy-MM-dd", "yyyy/MM/dd" in this order; then a
    // whole number strictly between 1900 and 2100 as 1 January of that year.
    [[nodiscard]] static std::optional<QDate> robust(const QString& text);
    // ISO; then day-month-year; then any whole number as 1 January of that year.
    [[nodiscard]] static std::optional<QDate> purchase(const QString& text);
    // ISO; then day-month-year.
    [[nodiscard]] static std::optional<QDate> isoOrDayMonthYear(const QString& text);
};

} // namespace corvane
