#include "corvane/widget/controllers/home_date_filters.h"

#include <QDateTime>

#include <array>

namespace corvane {

namespace {

constexpr qint64 kDaySeconds = 24 * 60 * 60;

struct PresetName {
    HomeDatePreset preset;
    const char* label;
};

constexpr std::array<PresetName, 6> kPresetNames{{
    {HomeDatePreset::Today, "Today"},
    {HomeDatePreset::Yesterday, "Yesterday"},
    {HomeDatePreset::Last7Days, "Last 7 Days"},
    {HomeDatePreset::Last30Days, "Last 30 Days"},
    {HomeDatePreset::ThisMonth, "This Month"},
    {HomeDatePreset::LastMonth, "Last Month"},
}};

// The date `days` whole days of 24 hours before `now`.
QDate daysBefore(const QDateTime& now, int days) {
    return now.addSecs(-kDaySeconds * days).date();
}

// The last day of the month of (year, month): day 0 of the month after it.
QDate lastDayOf(int year, int month) {
    return QDate(year, month, 1).addMonths(1).addDays(-1);
}

} // namespace

QString HomeDateFilters::presetLabel(HomeDatePreset preset) {
    for (const PresetName& entry : kPresetNames)
        if (entry.preset == preset)
            return QString::fromLatin1(entry.label);
    return {};
}

std::optional<HomeDatePreset> HomeDateFilters::presetNamed(const QString& name) {
    for (const PresetName& entry : kPresetNames)
        if (name == QLatin1String(entry.label))
            return entry.preset;
    return std::nullopt;
}

HomeDateRange HomeDateFilters::presetRange(HomeDatePreset preset, const QDateTime& now) {
    const QDate today = now.date();
    HomeDateRange range{today, today, presetLabel(preset)};
    switch (preset) {
    case HomeDatePreset::Today:
        break;
    case HomeDatePreset::Yesterday:
        range.start = range.end = daysBefore(now, 1);
        break;
    case HomeDatePreset::Last7Days:
        range.start = daysBefore(now, 6);
        break;
    case HomeDatePreset::Last30Days:
        range.start = daysBefore(now, 29);
        break;
    case HomeDatePreset::ThisMonth:
        range.start = QDate(today.year(), today.month(), 1);
        range.end = lastDayOf(today.year(), today.month());
        break;
    case HomeDatePreset::LastMonth: {
        const QDate previous = QDate(today.year(), today.month(), 1).addMonths(-1);
        range.start = previous;
        range.end = lastDayOf(previous.year(), previous.month());
        break;
    }
    }
    return range;
}

HomeDateRange HomeDateFilters::customRange(const QDateTime& start, const QDateTime& end) {
    return {start.date(), end.date(), QString(kCustomRangeLabel)};
}

std::optional<QString> HomeDateFilters::formatDate(const std::optional<QDate>& date) {
    if (!date || !date->isValid())
        return std::nullopt;
    return QStringLiteral("%1-%2-%3")
        .arg(date->year())
        .arg(date->month(), 2, 10, QLatin1Char('0'))
        .arg(date->day(), 2, 10, QLatin1Char('0'));
}

} // namespace corvane
