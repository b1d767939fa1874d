/*
 * Builds a commission report by reading the business's job cards through the server's own job card
 * list and adding up the commissions written on the cards; the commissions table is not consulted.
 * The helpers pull amounts, ids and names out of a card's JSON and skip entries of an unexpected
 * shape. The report walks through all pages of that list, keeps the cards that match the chosen
 * employees and gathers totals per employee and overall. Only then does it cut out the requested
 * page, so the totals cover the matching cards of all pages.
 */
#include "standin/commission_report_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/staff_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QHash>
#include <QSet>

#include <map>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

constexpr qint64 kPageSize = 10;

// A missing or unreadable amount counts as 0, so one odd entry does not stop the report.
qint64 paiseAt(const JsonObject& record, const char* key) {
    const Json* value = platform::json::find(record, key);
    return value != nullptr ? Paise::fromJson(*value).value_or(0) : 0;
}

// Accepts a JSON integer or a string holding one, so 12 and "12" both give 12. Null, 1.5 and an
// empty string give no value, which callers can tell apart from a real 0.
std::optional<qint64> integerAt(const JsonObject& record, const char* key) {
    const Json* value = platform::json::find(record, key);
    if (value == nullptr)
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    if (value->is_string()) {
        bool ok = false;
        const qint64 number = platform::json::toQString(value->get_string()).toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

// Each employee's checked commission on the card's items, in paise.
QHash<qint64, qint64> commissions(const JsonObject& card) {
    QHash<qint64, qint64> out;
    for (const char* lines : {"jobsheet_service", "jobsheet_product"}) {
        const Json* list = platform::json::find(card, lines);
        if (list == nullptr || !list->is_array())
            continue;
        for (const Json& line : list->get_array()) {
            if (!line.is_object())
                continue;
            const Json* entries = platform::json::find(line.get_object(), "employee_commission");
            if (entries == nullptr || !entries->is_array())
                continue;
            for (const Json& entry : entries->get_array()) {
                if (!entry.is_object())
                    continue;
                const JsonObject& one = entry.get_object();
                const auto employee = integerAt(one, "employee_id");
                // An entry without is_check counts as checked; only an explicit 0, as a number or
                // a string, excludes it.
                if (!employee || integerAt(one, "is_check").value_or(1) == 0)
                    continue;
                // A new key starts at 0, so shares on several lines add up: 50.00 on a service and
                // 20.00 on a part give 5000 + 2000 = 7000 paise.
                out[*employee] += paiseAt(one, "commission");
            }
        }
    }
    return out;
}

// Maps the ids of the card's assigned employees to their names. A person without a usable name is
// kept with an empty one, which report later fills from the employees table.
QHash<qint64, QString> assigned(const JsonObject& card) {
    QHash<qint64, QString> out;
    const Json* list = platform::json::find(card, "assigneemployee");
    if (list == nullptr || !list->is_array())
        return out;
    for (const Json& person : list->get_array()) {
        if (!person.is_object())
            continue;
        const JsonObject& one = person.get_object();
        if (const auto id = integerAt(one, "employee_id")) {
            const Json* name = platform::json::find(one, "employee_name");
            out.insert(*id, name != nullptr && name->is_string()
                                ? platform::json::toQString(name->get_string())
                                : QString());
        }
    }
    return out;
}

// Running sums for one employee, in paise. The billed sum takes the full bill of each counted
// card, so a card of 1000 rupees with two people adds 1000 to both, and these sums can exceed the
// report's total_amount.
struct EmployeeFigures {
    QString name;
    qint64 cards = 0;
    qint64 billed = 0;
    qint64 commission = 0;
};

} // namespace

void CommissionReportEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("garage_shop_employee_commission_report"),
              [this](EndpointCall& call) { return report(call); });
}

JsonObject CommissionReportEndpoints::report(EndpointCall& call) {
    const qint64 page = call.fields.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    StandinStore& store = m_server.store();
    const qint64 business = m_server.staff().businessOf(call.userId());

    // The chosen employees: an employee of the business by its id, else by its user's id.
    QSet<qint64> chosen;
    // Empty pieces are skipped, so "3,,5" gives 3 and 5. An empty field leaves the set empty,
    // which means no filter further down.
    for (const QString& piece :
         call.fields.text("employee_id").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        if (!ok)
            throw RequestRefused(QStringLiteral("\"employee_id\" must list employee ids"));
        qint64 employee =
            store.number(QStringLiteral("SELECT id FROM employees WHERE id = ? AND owner_id = ?"),
                         {id, business});
        // No employee has this id, so it is tried as a user id, matching the user to an employee
        // by phone and country code. If several match, the lowest employee id is taken.
        if (employee == 0)
            employee = store.number(
                QStringLiteral("SELECT e.id FROM employees e JOIN users u ON u.phone = e.phone"
                               " AND u.country_code = e.country_code WHERE u.id = ? AND"
                               " e.owner_id = ? ORDER BY e.id LIMIT 1"),
                {id, business});
        // An id that matched nothing is kept as it is. Dropping it could leave the set empty, and
        // the report would then cover all employees instead of that one.
        chosen.insert(employee != 0 ? employee : id);
    }

    QList<JsonObject> rows;
    std::map<qint64, EmployeeFigures> perEmployee;
    qint64 billedTotal = 0;
    qint64 commissionTotal = 0;
    // This counter pages through the job card list and is separate from the page the caller asked
    // for, which is applied at the end.
    for (qint64 cardPage = 1;; ++cardPage) {
        JsonObject fields;
        fields["page"] = cardPage;
        for (const char* key : {"search", "start_date", "end_date"}) {
            const QString value = call.fields.text(key);
            if (!value.isEmpty())
                fields[key] = toJsonString(value);
        }
        const JsonObject answer =
            m_server.callAs(business, QStringLiteral("garage_shop_jobcard_list"), fields);
        const Json* data = platform::json::find(answer, "data");
        if (data != nullptr && data->is_array()) {
            for (const Json& value : data->get_array()) {
                if (!value.is_object())
                    continue;
                // A copy, because total_commission is added to it below and the answer is const.
                JsonObject card = value.get_object();
                const QHash<qint64, qint64> earned = commissions(card);
                const QHash<qint64, QString> crew = assigned(card);
                // Joins the assigned people with those who earned something, so either is enough
                // to be on the card. The set keeps a person who is both from being counted twice.
                QSet<qint64> people;
                for (auto it = crew.cbegin(); it != crew.cend(); ++it)
                    people.insert(it.key());
                for (auto it = earned.cbegin(); it != earned.cend(); ++it)
                    people.insert(it.key());
                if (!chosen.isEmpty() && !people.intersects(chosen))
                    continue;
                const qint64 billed = paiseAt(card, "bill_amount");
                qint64 own = 0;
                for (const qint64 person : people) {
                    // Gives 0 for someone who is assigned but has no commission on this card.
                    const qint64 part = earned.value(person);
                    if (chosen.isEmpty() || chosen.contains(person))
                        own += part;
                    else
                        continue;
                    EmployeeFigures& figures = perEmployee[person];
                    // The first non-empty name found on a card is kept. The employees table is
                    // asked only when the card has none, and a missing row there leaves the name
                    // empty.
                    if (figures.name.isEmpty()) {
                        figures.name = crew.value(person);
                        if (figures.name.isEmpty())
                            figures.name = store
                                               .row(QStringLiteral("SELECT name FROM employees"
                                                                   " WHERE id = ?"),
                                                    {person})
                                               .value_or(QVariantMap{})
                                               .value(QStringLiteral("name"))
                                               .toString();
                    }
                    ++figures.cards;
                    figures.billed += billed;
                    figures.commission += part;
                }
                // Covers only the people the report is about: with 50 for one employee and 30 for
                // another on a card, choosing the first gives 50, and choosing nobody gives 80.
                card["total_commission"] = Paise::toRupees(own);
                billedTotal += billed;
                commissionTotal += own;
                rows.append(std::move(card));
            }
        }
        const Json* total = platform::json::find(answer, "total_page");
        // Without an integer total_page the list is taken to have one page, which ends the loop
        // after the first call.
        const qint64 pages = total != nullptr && total->is_int64() ? total->get_int64() : 1;
        if (cardPage >= pages)
            break;
    }

    JsonArray data;
    // Page 2 takes the rows at 10 to 19. A page past the end gives an empty data array while the
    // totals stay the same.
    for (qsizetype i = (page - 1) * kPageSize; i < rows.size() && i < page * kPageSize; ++i)
        data.push_back(rows.at(i));
    JsonArray employees;
    // The map is ordered by key, so employees come out by ascending id, and all of them are listed
    // whichever page is asked for.
    for (const auto& [id, figures] : perEmployee) {
        JsonObject entry;
        entry["employee_id"] = id;
        entry["profile_id"] = business;
        entry["employee_name"] = toJsonString(figures.name);
        entry["jobsheet_count"] = figures.cards;
        entry["bill_amount"] = Paise::toRupees(figures.billed);
        entry["total_commission"] = Paise::toRupees(figures.commission);
        employees.push_back(std::move(entry));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Commission report fetched"));
    answer["total_amount"] = Paise::toRupees(billedTotal);
    answer["total_commission"] = Paise::toRupees(commissionTotal);
    answer["total_jobsheet"] = qint64(rows.size());
    // Rounds up, with at least 1: 21 cards give 3 pages, and no cards still give 1.
    answer["total_page"] = std::max<qint64>(1, (qint64(rows.size()) + kPageSize - 1) / kPageSize);
    answer["employeeWiseCount"] = std::move(employees);
    answer["data"] = std::move(data);
    return answer;
}

} // namespace standin
