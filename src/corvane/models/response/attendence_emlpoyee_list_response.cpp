#include "corvane/models/response/attendence_emlpoyee_list_response.h"

#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"

#include <QDate>
#include <QRegularExpression>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;
using platform::json::ModelTypeError;

const ModelSpec& AttendenceEmlpoyeeListDataCheckInHistory::modelSpec() {
    using M = AttendenceEmlpoyeeListDataCheckInHistory;
    static const ModelSpec spec =
        ModelBuilder<M>("AttendenceEmlpoyeeListDataCheckInHistory")
            .field(&M::checkInTime, "check_in_time", rules::textOrNull)
            .field(&M::checkOutTime, "check_out_time", rules::textOrNull)
            .field(&M::totalWorkHours, "total_work_hours", rules::textOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AttendenceEmlpoyeeListDataCheckInHistory)

const ModelSpec& AttendenceEmlpoyeeListData::modelSpec() {
    using M = AttendenceEmlpoyeeListData;
    static const ModelSpec spec =
        ModelBuilder<M>("AttendenceEmlpoyeeListData")
            .field(&M::userId, "user_id", rules::integerOrNull)
            .field(&M::name, "name", rules::textOrNull)
            .field(&M::role, "role", rules::textOrNull)
            .field(&M::status, "status", rules::textOrNull)
            .field(&M::date, "date", rules::textOrNull)
            .field(&M::isCheckIn, "is_check_in", rules::integerOrNull)
            .records(&M::checkInHistory, "check_in_history", rules::recordListOrNull)
            .field(&M::totalWorkTime, "total_work_time", rules::textOrNull)
            .field(&M::totalBreakTime, "total_break_time", rules::textOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AttendenceEmlpoyeeListData)

const ModelSpec& AttendenceEmlpoyeeListResponse::modelSpec() {
    using M = AttendenceEmlpoyeeListResponse;
    static const ModelSpec spec = ModelBuilder<M>("AttendenceEmlpoyeeListResponse")
                                      .field(&M::status, "status", rules::integerOrNull)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AttendenceEmlpoyeeListResponse)

namespace {

const QString kDayFormat = QStringLiteral("dd-MM-yyyy");

bool isNumberOne(const Json* value) {
    return value && ((value->is_int64() && value->get_int64() == 1) ||
                     (value->is_double() && value->get_double() == 1.0));
}

[[noreturn]] void refuse(std::string_view key, std::string_view expected, const Json& value) {
    ModelTypeError error(expected, platform::json::kindName(platform::json::kindOf(value)));
    error.prependKey(key);
    throw error;
}

// The value's text form, or the empty text when it is absent or null.
QString textOrEmpty(const JsonObject& object, std::string_view key) {
    const Json* value = platform::json::find(object, key);
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

// An object under `key`; an empty one when absent or null; another kind fails.
JsonObject objectOrEmpty(const JsonObject& object, std::string_view key) {
    const Json* value = platform::json::find(object, key);
    if (!value || value->is_null())
        return {};
    if (!value->is_object())
        refuse(key, "an object", *value);
    return value->get_object();
}

// The day of one employee: the first entry of "attendance" whose key contains the day key.
JsonObject dayOf(const JsonObject& element, const QString& dayKey) {
    const JsonObject attendance = objectOrEmpty(element, "attendance");
    for (const auto& entry : attendance) {
        const QString key =
            platform::json::toQString(std::string_view(entry.key().data(), entry.key().size()));
        if (!key.contains(dayKey))
            continue;
        if (!entry.value().is_object()) {
            ModelTypeError error("an object",
                                 platform::json::kindName(platform::json::kindOf(entry.value())));
            error.prependKey(std::string_view(entry.key().data(), entry.key().size()));
            error.prependKey("attendance");
            throw error;
        }
        return entry.value().get_object();
    }
    return {};
}

QList<AttendenceEmlpoyeeListDataCheckInHistory> historyOf(const JsonObject& day) {
    QList<AttendenceEmlpoyeeListDataCheckInHistory> history;
    const Json* list = platform::json::find(day, "check_in_history");
    if (!list || !list->is_array())
        return history;
    qsizetype index = 0;
    for (const Json& element : list->get_array()) {
        try {
            if (!element.is_object())
                throw ModelTypeError("an object",
                                     platform::json::kindName(platform::json::kindOf(element)));
            const JsonObject& entry = element.get_object();
            AttendenceEmlpoyeeListDataCheckInHistory record;
            record.checkInTime = textOrEmpty(entry, "check_in_time");
            record.checkOutTime = textOrEmpty(entry, "check_out_time");
            try {
                const Json* hours = platform::json::find(entry, "total_work_hours");
                record.totalWorkHours = rules::textOrNull(hours ? *hours : Json());
            } catch (ModelTypeError& error) {
                error.prependKey("total_work_hours");
                throw;
            }
            history.append(std::move(record));
        } catch (ModelTypeError& error) {
            error.prependIndex(index);
            error.prependKey("check_in_history");
            throw;
        }
        ++index;
    }
    return history;
}

AttendenceEmlpoyeeListData recordOf(const JsonObject& element, const JsonObject& day,
                                    const QString& dayKey) {
    AttendenceEmlpoyeeListData record;
    const Json* userId = platform::json::find(element, "user_id");
    record.userId = userId && userId->is_int64() ? userId->get_int64() : 0;
    record.name = textOrEmpty(element, "name");
    record.role = textOrEmpty(element, "role");
    record.date = dayKey;
    const Json* status = platform::json::find(day, "status");
    record.status = status && !status->is_null() ? platform::json::anyAsText(*status)
                                                 : textOrEmpty(day, "attendance");
    record.totalWorkTime = textOrEmpty(day, "total_work_time");
    record.totalBreakTime = textOrEmpty(day, "total_break_time");
    QList<AttendenceEmlpoyeeListDataCheckInHistory> history = historyOf(day);
    const bool stillIn = !history.isEmpty() && history.constLast().checkOutTime == u"-";
    record.isCheckIn = isNumberOne(platform::json::find(day, "is_check_in")) || stillIn ? 1 : 0;
    record.checkInHistory = std::move(history);
    return record;
}

AttendanceReportRecords fromDateKeyedShape(const platform::json::JsonArray& data,
                                           const QString& dayKey) {
    AttendanceReportRecords report;
    qsizetype index = 0;
    for (const Json& element : data) {
        try {
            if (!element.is_object())
                throw ModelTypeError("an object",
                                     platform::json::kindName(platform::json::kindOf(element)));
            const JsonObject day = dayOf(element.get_object(), dayKey);
            AttendenceEmlpoyeeListData record = recordOf(element.get_object(), day, dayKey);
            report.dayDetails.insert(QString::number(record.userId.value_or(0)) + u'_' + dayKey,
                                     day);
            report.records.append(std::move(record));
        } catch (const ModelTypeError& error) {
            ModelTypeError located = error;
            located.prependIndex(index);
            located.prependKey("data");
            report.errors.append(QStringLiteral("Error transforming attendance map item: ") +
                                 located.message());
        }
        ++index;
    }
    return report;
}

// An ISO date at the start of `text` (year, month and day with or without "-", optionally
// followed by a time after "T" or a blank); an invalid date when the text is no such date.
QDate isoDate(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ].*)?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

} // namespace

QString attendanceDayKey(const QString& endDate, const QDate& today) {
    QString key;
    if (!endDate.isEmpty()) {
        const QDate date = isoDate(endDate);
        if (date.isValid()) {
            key = date.toString(kDayFormat);
        } else {
            const QStringList parts = endDate.split(u'-');
            if (parts.size() >= 3)
                key = parts.at(2) + u'-' + parts.at(1) + u'-' + parts.at(0);
        }
    }
    return key.isEmpty() ? today.toString(kDayFormat) : key;
}

AttendanceReportRecords attendanceReportFromAnswer(const JsonObject& answer, const QString& endDate,
                                                   const QDate& today) {
    const bool success = isNumberOne(platform::json::find(answer, "status"));
    const Json* data = platform::json::find(answer, "data");
    if (!success || !data || !data->is_array())
        return {};
    const platform::json::JsonArray& list = data->get_array();
    if (!list.empty() && list.front().is_object() &&
        list.front().get_object().contains("attendance"))
        return fromDateKeyedShape(list, attendanceDayKey(endDate, today));

    AttendanceReportRecords report;
    const AttendenceEmlpoyeeListResponse response =
        AttendenceEmlpoyeeListResponse::fromJson(answer);
    if (response.status == 1 && response.data)
        report.records = *response.data;
    return report;
}

QList<AttendenceEmlpoyeeListData>
filterAttendanceReport(QList<AttendenceEmlpoyeeListData> records, const QString& nameFilter,
                       const QList<AttendenceEmlpoyeeListData>& staff) {
    if (!nameFilter.isEmpty()) {
        const QString filter = nameFilter.toLower();
        records.removeIf([&filter](const AttendenceEmlpoyeeListData& record) {
            return !record.name.value_or(QString()).toLower().contains(filter);
        });
    }
    for (AttendenceEmlpoyeeListData& record : records) {
        if (record.userId.value_or(0) != 0)
            continue;
        const QString name = record.name.value_or(QString()).trimmed().toLower();
        if (name.isEmpty())
            continue;
        for (const AttendenceEmlpoyeeListData& employee : staff) {
            if (employee.name.value_or(QString()).trimmed().toLower() != name)
                continue;
            if (employee.userId.value_or(0) != 0)
                record.userId = employee.userId;
            break;
        }
    }
    return records;
}

} // namespace corvane
