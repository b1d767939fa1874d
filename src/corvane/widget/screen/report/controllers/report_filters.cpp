/*
 * Turns stored report filters into request values and writes chosen date ranges back into a
 * controller's fields. Employee, text and date each become either a value to send or none. The
 * presets and the custom range leave the dates to DatePresetHelper and hand it one callback, which
 * stores start, end and label.
 */
#include "corvane/widget/screen/report/controllers/report_filters.h"

#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/helper/employee_helper.h"

namespace corvane {

std::optional<QString>
ReportFilters::resolveEmployee(const std::optional<QString>& requested,
                               platform::state::Rx<QString>& selectedEmployeeId) {
    // The stored id stands in only for a missing request; an empty text that was asked for stays
    // empty and goes on to the employee-user check below.
    const QString employee = requested.value_or(selectedEmployeeId.get());
    if (employee == QLatin1String("all"))
        return std::nullopt;
    if (!employee.isEmpty())
        return employee;
    if (EmployeeHelper::isEmployeeUser()) {
        const std::optional<QString> ownId = EmployeeHelper::getEmployeeProfileId();
        if (ownId && !ownId->isEmpty()) {
            // Stored so that the next load finds it in the filter: with profile id "42" and an
            // empty filter, this load sends "42" and later ones start from it.
            selectedEmployeeId.set(*ownId);
            return ownId;
        }
    }
    return std::nullopt;
}

std::optional<QString> ReportFilters::nonEmpty(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> ReportFilters::dateText(const std::optional<QDate>& date) {
    if (!date || !date->isValid())
        return std::nullopt;
    return DatePresetHelper::formatDate(*date);
}

namespace {

DatePresetHelper::Callback storeInto(const ReportRangeFields& fields) {
    // The callback refers to the caller's struct, so it must run before the preset call returns.
    return [&fields](const QDate& start, const QDate& end, const QString& label) {
        fields.start.set(start);
        fields.end.set(end);
        fields.label.set(label);
    };
}

} // namespace

void ReportRangeFields::setToday() const {
    DatePresetHelper::setToday(storeInto(*this));
}

void ReportRangeFields::setYesterday() const {
    DatePresetHelper::setYesterday(storeInto(*this));
}

void ReportRangeFields::setLast7Days() const {
    DatePresetHelper::setLast7Days(storeInto(*this));
}

void ReportRangeFields::setLast30Days() const {
    DatePresetHelper::setLast30Days(storeInto(*this));
}

void ReportRangeFields::setThisMonth() const {
    DatePresetHelper::setThisMonth(storeInto(*this));
}

void ReportRangeFields::setLastMonth() const {
    DatePresetHelper::setLastMonth(storeInto(*this));
}

void ReportRangeFields::setCustomRange(const QDate& startDay, const QDate& endDay) const {
    DatePresetHelper::setCustomRange(startDay, endDay, storeInto(*this));
}

void ReportRangeFields::clear() const {
    start.set(std::nullopt);
    end.set(std::nullopt);
    label.set(QString());
}

} // namespace corvane
