/*
 * Builds two paged reports out of the answers of the job card list endpoint, which it calls
 * through the server instead of querying the store. A handler first checks the page and the
 * employee filter, then matchingCards reads the list to its last page and keeps the cards that
 * fit. Totals are summed over that full set, and only afterwards does pageAnswer cut out the ten
 * rows asked for. Amounts stay whole paise while they are added and are converted only when
 * written into the answer. Unusable input throws RequestRefused before the list is called.
 */
#include "standin/report_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"

#include "platform/json/text_forms.h"

#include <QSet>
#include <QStringList>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

// Rows in one page of either report. It is separate from the page size of the job card list, whose
// pages matchingCards reads through to the end.
constexpr qint64 kPageSize = 10;

// A missing key and a null both give an empty text. A value that is not a string, such as a
// numeric id, goes through anyAsText, so it still reaches the report as text.
QString textAt(const JsonObject& record, const char* key) {
    const Json* value = platform::json::find(record, key);
    if (value == nullptr || value->is_null())
        return {};
    if (value->is_string())
        return platform::json::toQString(value->get_string());
    return platform::json::anyAsText(*value);
}

// The pointer leads into `record`, so it holds only while that record lives unchanged. Null stands
// for a missing key as well as for a value of another kind, and callers have to test for it.
const JsonObject* objectAt(const JsonObject& record, const char* key) {
    const Json* value = platform::json::find(record, key);
    return value != nullptr && value->is_object() ? &value->get_object() : nullptr;
}

// An amount that is missing or cannot be read counts as 0, so one such entry does not stop the
// whole report.
qint64 paiseAt(const JsonObject& record, const char* key) {
    const Json* value = platform::json::find(record, key);
    return value != nullptr ? Paise::fromJson(*value).value_or(0) : 0;
}

// The ids of the card's assigned employees.
QSet<qint64> assignedIds(const JsonObject& card) {
    QSet<qint64> ids;
    const Json* assigned = platform::json::find(card, "assigneemployee");
    if (assigned == nullptr || !assigned->is_array())
        return ids;
    for (const Json& person : assigned->get_array()) {
        if (!person.is_object())
            continue;
        const Json* id = platform::json::find(person.get_object(), "employee_id");
        // An id held as text, such as "7", is not an int64 and is passed over. A card left with no
        // ids can never meet an employee filter.
        if (id != nullptr && id->is_int64())
            ids.insert(id->get_int64());
    }
    return ids;
}

// The commission of the card's assigned employees (of `only` when not empty), in paise.
qint64 commissionOf(const JsonObject& card, const QSet<qint64>& only) {
    qint64 total = 0;
    const Json* assigned = platform::json::find(card, "assigneemployee");
    if (assigned == nullptr || !assigned->is_array())
        return 0;
    for (const Json& person : assigned->get_array()) {
        if (!person.is_object())
            continue;
        const JsonObject& object = person.get_object();
        const Json* id = platform::json::find(object, "employee_id");
        // With a filter, a person without a usable id is left out; without one, the same person's
        // commission counts. For persons 3 (1000 paise) and 5 (500 paise), `only` = {5} gives 500
        // and an empty set gives 1500.
        if (!only.isEmpty() &&
            (id == nullptr || !id->is_int64() || !only.contains(id->get_int64())))
            continue;
        total += paiseAt(object, "commission");
    }
    return total;
}

// Reads "3, 5,,3" as {3, 5}: empty pieces are dropped, spaces around a number are trimmed and
// repeats collapse. An empty field gives an empty set, which the callers take as "no filter". A
// piece made only of spaces survives the split and is refused.
QSet<qint64> employeeFilter(const EndpointCall& call) {
    QSet<qint64> ids;
    for (const QString& piece :
         call.fields.text("employee_id").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        if (!ok)
            throw RequestRefused(QStringLiteral("\"employee_id\" must list employee ids"));
        ids.insert(id);
    }
    return ids;
}

// No value means page 1. Zero and negative pages are refused here because pageAnswer would turn
// them into a negative row index.
qint64 pageOf(const EndpointCall& call) {
    const qint64 page = call.fields.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    return page;
}

// Cuts one page out of the complete list. With 23 rows, page 3 takes indexes 20 to 22 and
// "total_page" is (23 + 9) / 10 = 3. A page past the end answers an empty "data", still with
// status 1.
JsonObject pageAnswer(const QList<JsonObject>& rows, qint64 page) {
    JsonArray data;
    for (qsizetype i = (page - 1) * kPageSize; i < rows.size() && i < page * kPageSize; ++i)
        data.push_back(rows.at(i));
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = "Report fetched successfully";
    answer["total_page"] = std::max<qint64>(1, (qint64(rows.size()) + kPageSize - 1) / kPageSize);
    answer["current_page"] = page;
    answer["data"] = std::move(data);
    return answer;
}

} // namespace

// The handlers keep `this`, so this object has to live as long as the table can call them.
void ReportEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("garage_shop_employee_delivery_report"),
              [this](EndpointCall& call) { return deliveryReport(call); });
    table.add(QStringLiteral("receive_payment_report"),
              [this](EndpointCall& call) { return paymentReport(call); });
}

QList<JsonObject> ReportEndpoints::matchingCards(EndpointCall& call, const QString& status) {
    // Parsed before the loop, so a bad id is refused before the first list call. The filter is
    // applied here to the answered cards; status, search and dates are left to the list.
    const QSet<qint64> employees = employeeFilter(call);
    QList<JsonObject> cards;
    for (qint64 page = 1;; ++page) {
        JsonObject fields;
        fields["page"] = page;
        if (!status.isEmpty())
            fields["status"] = platform::json::toJsonString(status);
        for (const char* key : {"search", "start_date", "end_date"}) {
            const QString value = call.fields.text(key);
            if (!value.isEmpty())
                fields[key] = platform::json::toJsonString(value);
        }
        const JsonObject answer =
            m_server.callAs(call.userId(), QStringLiteral("garage_shop_jobcard_list"), fields);
        const Json* data = platform::json::find(answer, "data");
        if (data != nullptr && data->is_array()) {
            for (const Json& value : data->get_array()) {
                if (!value.is_object())
                    continue;
                const JsonObject& card = value.get_object();
                // With the filter {5}, a card assigned to 3 and 5 stays, and a card with nobody
                // assigned is dropped.
                if (!employees.isEmpty() && !assignedIds(card).intersects(employees))
                    continue;
                cards.append(card);
            }
        }
        const Json* total = platform::json::find(answer, "total_page");
        // Without an integer "total_page" the count is taken as 1, which ends the loop after the
        // current page.
        const qint64 pages = total != nullptr && total->is_int64() ? total->get_int64() : 1;
        if (page >= pages)
            break;
    }
    return cards;
}

JsonObject ReportEndpoints::deliveryReport(EndpointCall& call) {
    const qint64 page = pageOf(call);
    const QSet<qint64> employees = employeeFilter(call);
    QList<JsonObject> rows = matchingCards(call, QStringLiteral("Delivered"));
    qint64 earning = 0;
    qint64 commission = 0;
    for (JsonObject& row : rows) {
        const qint64 own = commissionOf(row, employees);
        // Written into the card itself, replacing a value of that name if the list sent one, so
        // the row agrees with the employee filter.
        row["total_commission"] = Paise::toRupees(own);
        commission += own;
        // The bill counts in full even when the filter picks one of several assigned employees;
        // only the commission is narrowed.
        earning += paiseAt(row, "bill_amount");
    }
    JsonObject answer = pageAnswer(rows, page);
    answer["total_delever_count"] = platform::json::toJsonString(QString::number(rows.size()));
    answer["total_earning"] = Paise::toRupees(earning);
    answer["total_commission"] = Paise::toRupees(commission);
    return answer;
}

JsonObject ReportEndpoints::paymentReport(EndpointCall& call) {
    const qint64 page = pageOf(call);
    QList<JsonObject> rows;
    qint64 received = 0;
    // An empty status leaves "status" out of the list call, so the cards are not narrowed to
    // delivered ones.
    for (const JsonObject& card : matchingCards(call, QString())) {
        JsonArray payments;
        qint64 total = 0;
        // Advances come first in a row's "payments", then the received payments, each in the
        // card's own order.
        for (const char* key : {"jobsheet_advance_payments", "jobsheet_received_payments"}) {
            const Json* list = platform::json::find(card, key);
            if (list == nullptr || !list->is_array())
                continue;
            for (const Json& entry : list->get_array()) {
                if (!entry.is_object())
                    continue;
                const JsonObject& payment = entry.get_object();
                const qint64 amount = paiseAt(payment, "payment_amount");
                total += amount;
                JsonObject line;
                line["id"] = platform::json::toJsonString(textAt(payment, "id"));
                line["payment_by"] = platform::json::toJsonString(textAt(payment, "payment_by"));
                line["payment_type"] =
                    platform::json::toJsonString(textAt(payment, "payment_type"));
                line["payment_amount"] = platform::json::toJsonString(Paise::toText(amount));
                line["payment_date"] =
                    platform::json::toJsonString(textAt(payment, "payment_date"));
                payments.push_back(std::move(line));
            }
        }
        // Decided by the number of lines, not by the sum: a card whose single payment is 0 keeps
        // its row. Skipped cards do not count towards "total_page" either.
        if (payments.empty())
            continue;
        received += total;
        JsonObject row;
        // Either object may be missing from a card. Its fields are then sent as empty text, so the
        // rows all have the same keys.
        const JsonObject* vehicle = objectAt(card, "vehicle_info");
        const JsonObject* customer = objectAt(card, "shopcustomer");
        row["vehicle_number"] = platform::json::toJsonString(
            vehicle != nullptr ? textAt(*vehicle, "vehicle_number") : QString());
        row["vehicle_name"] = platform::json::toJsonString(
            vehicle != nullptr ? textAt(*vehicle, "vehicle_name") : QString());
        row["invoice_number"] = platform::json::toJsonString(textAt(card, "job_card_number"));
        row["user_name"] = platform::json::toJsonString(
            customer != nullptr ? textAt(*customer, "username") : QString());
        row["country_code"] = platform::json::toJsonString(
            customer != nullptr ? textAt(*customer, "countryCode") : QString());
        row["phone_no"] = platform::json::toJsonString(
            customer != nullptr ? textAt(*customer, "phoneno") : QString());
        row["total_receved_amount"] = platform::json::toJsonString(Paise::toText(total));
        row["invoice_url"] = platform::json::toJsonString(textAt(card, "invoice_url"));
        row["invoice_download_url"] =
            platform::json::toJsonString(textAt(card, "invoice_download_url"));
        row["jobsheet_print_url"] =
            platform::json::toJsonString(textAt(card, "jobsheet_print_url"));
        row["jobsheet_print_download_url"] =
            platform::json::toJsonString(textAt(card, "jobsheet_print_download_url"));
        row["payments"] = std::move(payments);
        rows.append(std::move(row));
    }
    JsonObject answer = pageAnswer(rows, page);
    answer["total_amount"] = platform::json::toJsonString(Paise::toText(received));
    return answer;
}

} // namespace standin
