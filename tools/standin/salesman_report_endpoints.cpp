/*
 * Builds a salesman's commission report, either the whole tree (the manager's own figures, team
 * leaders with their salesmen, direct salesmen) or the node of one employee. The team's figures
 * come from fixed rows dated relative to the server's today, while the manager's categories and
 * calls are counted from salesman_businesses. Both kinds of source are summed by name in Sums and
 * then turned into JSON by the same list functions. The date range acts on the rows that are
 * summed; the search acts only on which team members appear.
 */
#include "standin/salesman_report_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/paise.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QDate>
#include <QMap>
#include <QStringList>

#include <string>

namespace standin {

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;

// One dated row of a person: a category sold (count and commission), a referral commission, or
// a call status.
struct SeedRow {
    // seededRows treats whatever is neither Category nor Referral as a call, so a further kind
    // needs a branch there.
    enum Kind { Category, Referral, Call };
    Kind kind;
    const char* name;
    int count;
    // The commission for the row as a whole, not for each item: 4 sold with 60000 paise means 600
    // rupees altogether. Call rows carry 0, and callList doesn't report it.
    qint64 paise;
    // Counted back from the server's today, so the rows stay recent whatever the date is.
    int daysAgo;
};

// The people form a flat list; the tree is rebuilt from level and leaderId. A level 2 person shows
// up in the full report only if leaderId is the id of a level 1 person.
struct SeedPerson {
    qint64 id;
    const char* name;
    // 0 the demo salesman (manager), 1 a team leader, 2 a team leader's salesman, 3 a direct
    // salesman of the manager.
    int level;
    qint64 leaderId; // a salesman's team leader
    QList<SeedRow> rows;
};

// Built once, on the first call, and shared from then on. The order of this list is the order in
// which people appear in the report.
const QList<SeedPerson>& team() {
    static const QList<SeedPerson> people = {
        {90011,
         "Priya Nair",
         1,
         0,
         {{SeedRow::Category, "Garage", 4, 60000, 2},
          {SeedRow::Referral, "Garage", 1, 7525, 3},
          {SeedRow::Call, "Interested", 3, 0, 1}}},
        {90021,
         "Rahul Verma",
         2,
         90011,
         {{SeedRow::Category, "Garage", 2, 30050, 1},
          {SeedRow::Call, "Not Interested", 2, 0, 1},
          {SeedRow::Call, "Interested", 1, 0, 20}}},
        {90022, "Sneha Patil", 2, 90011, {{SeedRow::Call, "Visited", 1, 0, 4}}},
        {90012,
         "Vikram Singh",
         1,
         0,
         {{SeedRow::Category, "Shop", 3, 45075, 5}, {SeedRow::Call, "Call Back", 1, 0, 6}}},
        {90023,
         "Amit Shah",
         2,
         90012,
         {{SeedRow::Category, "Shop", 1, 12500, 2}, {SeedRow::Call, "Call Back", 2, 0, 2}}},
        {90031,
         "Neha Joshi",
         3,
         0,
         {{SeedRow::Category, "Garage", 1, 15025, 3}, {SeedRow::Call, "Interested", 2, 0, 3}}},
    };
    return people;
}

// The manager's own referral category, with the employee it came through.
const SeedRow kManagerReferral{SeedRow::Referral, "Garage", 2, 15025, 4};

struct Filters {
    QDate start;
    QDate end;
    QString search;
    // Both ends belong to the range, and an end that is not a valid date is open. With a start
    // three days ago and no end, a row from three days ago counts and one from four days ago
    // doesn't.
    [[nodiscard]] bool inRange(const QDate& day) const {
        return !(start.isValid() && day < start) && !(end.isValid() && day > end);
    }
    [[nodiscard]] bool matches(const QString& name) const {
        return search.isEmpty() || name.contains(search, Qt::CaseInsensitive);
    }
};

// Gives a JSON number, not text. std::stod throws when the text doesn't begin with a number, so
// this relies on the form that Paise::toText returns.
boost::json::value rupees(qint64 paise) {
    return boost::json::value(std::stod(Paise::toText(paise).toStdString()));
}

boost::json::value text(const QString& value) {
    return boost::json::value(value.toStdString());
}

// Rows of one kind summed by name in the order each name first appears.
struct Sums {
    // QMap sorts by key, so the order of first appearance has to be kept separately.
    QStringList order;
    QMap<QString, std::pair<qint64, qint64>> totals; // count, paise

    void add(const QString& name, qint64 count, qint64 paise) {
        // Must come before the lines below: operator[] creates the missing entry with zeros, and
        // after that the name would no longer look new and would never reach the order list.
        // Adding "Garage" with 1 and 5000, then with 2 and 3000, leaves one entry of 3 and 8000.
        if (!totals.contains(name))
            order.append(name);
        totals[name].first += count;
        totals[name].second += paise;
    }
};

struct PersonRows {
    Sums categories;
    Sums referrals;
    Sums calls;
};

PersonRows seededRows(const SeedPerson& person, const Filters& filters, const QDate& today) {
    PersonRows out;
    for (const SeedRow& row : person.rows) {
        // Rows outside the range are dropped before summing, so a name with no row left doesn't
        // appear at all, not even with a zero.
        if (!filters.inRange(today.addDays(-row.daysAgo)))
            continue;
        Sums& sums = row.kind == SeedRow::Category   ? out.categories
                     : row.kind == SeedRow::Referral ? out.referrals
                                                     : out.calls;
        sums.add(QString::fromUtf8(row.name), row.count, row.paise);
    }
    return out;
}

JsonArray categoryList(const Sums& sums, qint64 firstId) {
    JsonArray out;
    qint64 id = firstId;
    for (const QString& name : sums.order) {
        JsonObject row;
        // A running number within this list, not the id of a stored category, so the same category
        // can get another number when the dates change.
        row["id"] = id++;
        row["name"] = text(name);
        row["main_count"] = sums.totals.value(name).first;
        row["com_price"] = rupees(sums.totals.value(name).second);
        out.push_back(std::move(row));
    }
    return out;
}

JsonArray callList(const Sums& sums) {
    JsonArray out;
    for (const QString& name : sums.order) {
        JsonObject row;
        row["name"] = text(name);
        row["count"] = sums.totals.value(name).first;
        out.push_back(std::move(row));
    }
    return out;
}

// Each category is credited in full to one referred employee, so the count and commission on the
// category and on its employee are equal.
JsonArray referralList(const Sums& sums, qint64 managerId, qint64 referredId,
                       const QString& referredName) {
    JsonArray out;
    qint64 id = 1;
    for (const QString& name : sums.order) {
        const auto [count, paise] = sums.totals.value(name);
        JsonObject employee;
        employee["id"] = referredId;
        employee["name"] = text(referredName);
        employee["master_role_id"] = 4;
        employee["manager_id"] = managerId;
        employee["team_leader_id"] = nullptr;
        employee["reference_id"] = managerId;
        employee["ref_emp_cat_count"] = count;
        employee["ref_emp_cat_commission"] = rupees(paise);
        JsonArray employees;
        employees.push_back(std::move(employee));
        JsonObject row;
        row["id"] = id++;
        row["name"] = text(name);
        row["ref_cat_count"] = count;
        row["ref_cat_commission"] = rupees(paise);
        row["referral_employees"] = std::move(employees);
        out.push_back(std::move(row));
    }
    return out;
}

// A salesman node: under a team leader (`teamLeaderId` set) or the manager's direct salesman.
JsonObject salesmanNode(const SeedPerson& person, qint64 managerId, const Filters& filters,
                        const QDate& today, bool nested) {
    const PersonRows rows = seededRows(person, filters, today);
    JsonObject node;
    node["id"] = person.id;
    node["name"] = person.name;
    // A nested node carries the links to its superiors; a node that stands alone as the answer
    // leaves them out and has an empty referral list instead.
    if (nested) {
        node["master_role_id"] = 2;
        node["manager_id"] = managerId;
        // A team leader's salesman refers to that leader. A direct salesman refers to the manager,
        // and his team leader is sent as null so that the key is still there.
        if (person.level == 2) {
            node["team_leader_id"] = person.leaderId;
            node["reference_id"] = person.leaderId;
        } else {
            node["team_leader_id"] = nullptr;
            node["reference_id"] = managerId;
        }
    } else {
        node["referral_category"] = JsonArray();
    }
    node["category"] = categoryList(rows.categories, 1);
    node["call_status"] = callList(rows.calls);
    return node;
}

JsonArray salesmenOf(qint64 leaderId, qint64 managerId, const Filters& filters, const QDate& today,
                     bool all) {
    JsonArray out;
    // With `all` set the name search is skipped, but the date range still applies inside each
    // node. A salesman with no rows in the range is listed with empty lists.
    for (const SeedPerson& member : team())
        if (member.level == 2 && member.leaderId == leaderId &&
            (all || filters.matches(QString::fromUtf8(member.name))))
            out.push_back(salesmanNode(member, managerId, filters, today, true));
    return out;
}

// A team leader node; at the root it has no links and no call statuses.
JsonObject teamLeaderNode(const SeedPerson& leader, qint64 managerId, const Filters& filters,
                          const QDate& today, bool nested, bool allSalesmen) {
    const PersonRows rows = seededRows(leader, filters, today);
    JsonObject node;
    node["id"] = leader.id;
    node["name"] = leader.name;
    if (nested) {
        node["master_role_id"] = 3;
        node["manager_id"] = managerId;
        node["team_leader_id"] = nullptr;
        // Sent as text here, while the salesman nodes send the same key as a number.
        node["reference_id"] = text(QString::number(managerId));
    }
    node["category"] = categoryList(rows.categories, 1);
    // The referred employee's id is not one of team(), so asking for a report with it as
    // "employee_id" is answered with 0.
    node["referral_category"] =
        referralList(rows.referrals, managerId, 90041, QStringLiteral("Kiran Rao"));
    if (nested)
        node["call_status"] = callList(rows.calls);
    node["team_leader_salesman"] = salesmenOf(leader.id, managerId, filters, today, allSalesmen);
    return node;
}

} // namespace

// The handler keeps `this`, so the object must live as long as the table does.
void SalesmanReportEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("salesman_employee_commission_report"),
              [this](EndpointCall& c) { return report(c); });
}

JsonObject SalesmanReportEndpoints::report(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const qint64 managerId = call.userId();
    const QList<QVariantMap> users = store.rows(
        QStringLiteral("SELECT username, login_type FROM users WHERE id = ?"), {managerId});
    // An id without a user and a user of another login type are refused alike, before any figure
    // is read.
    if (users.isEmpty() ||
        users.first().value(QStringLiteral("login_type")).toString() != QLatin1String("salesman"))
        return StandinServer::envelope(0, QStringLiteral("Report available for salesmen only"));
    const QString managerName = users.first().value(QStringLiteral("username")).toString();

    Filters filters;
    // A date that can't be read becomes an invalid QDate, which leaves that end of the range open
    // instead of refusing the report.
    filters.start = QDate::fromString(call.fields.text("start_date"), Qt::ISODate);
    filters.end = QDate::fromString(call.fields.text("end_date"), Qt::ISODate);
    filters.search = call.fields.text("search").trimmed();
    const QDate today = m_server.today();
    const std::optional<qint64> employee = call.fields.integer("employee_id");

    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Commission report"));
    // A salesman who names his own id gets the full report, the same as without an "employee_id".
    if (employee && *employee != managerId) {
        for (const SeedPerson& person : team()) {
            if (person.id != *employee)
                continue;
            // The person asked for is shown whatever the search says, but a team leader's salesmen
            // are still filtered by it. Levels 2 and 3 both go out as "direct_salesman".
            if (person.level == 1)
                answer["team_leader"] =
                    teamLeaderNode(person, managerId, filters, today, false, false);
            else
                answer["direct_salesman"] = salesmanNode(person, managerId, filters, today, false);
            return answer;
        }
        return StandinServer::envelope(0, QStringLiteral("No report for this employee"));
    }

    // The manager's own rows: the businesses he works, counted as the register report counts.
    Sums categories;
    Sums calls;
    // The table may not have been created yet, and selecting from a missing table is an error in
    // SQLite. Without it the manager's categories and calls are simply empty.
    const bool businesses =
        store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND"
                                    " name = 'salesman_businesses'")) > 0;
    if (businesses) {
        for (const QVariantMap& row :
             store.rows(QStringLiteral("SELECT list, created_on, category_name, commission_paise,"
                                       " call_status FROM salesman_businesses WHERE salesman_id = ?"
                                       " ORDER BY id"),
                        {managerId})) {
            // An unreadable day gives an invalid date, which sorts before every real one: the row
            // is left out when a start date is set and counted otherwise.
            const QDate day =
                QDate::fromString(row.value(QStringLiteral("created_on")).toString(), Qt::ISODate);
            if (!filters.inRange(day))
                continue;
            // The stored text is counted as one name, so a business saved with "Interested, Demo
            // Given" gets an entry of its own and doesn't add to "Interested".
            const QString status = row.value(QStringLiteral("call_status")).toString();
            if (!status.isEmpty())
                calls.add(status, 1, 0);
            // Only businesses on the "add" list count as sold, while the status above is counted
            // for leads too. One added through the lead form starts with zero commission, so it
            // raises the count but not the amount.
            if (row.value(QStringLiteral("list")).toString() == QLatin1String("add"))
                categories.add(row.value(QStringLiteral("category_name")).toString(), 1,
                               row.value(QStringLiteral("commission_paise")).toLongLong());
        }
    }
    Sums referrals;
    // This fixed row obeys the date range like the team's rows: it is four days old, so a start
    // three days ago removes it.
    if (filters.inRange(today.addDays(-kManagerReferral.daysAgo)))
        referrals.add(QString::fromUtf8(kManagerReferral.name), kManagerReferral.count,
                      kManagerReferral.paise);

    JsonObject manager;
    manager["id"] = managerId;
    manager["name"] = text(managerName);
    manager["category"] = categoryList(categories, 1);
    manager["referral_category"] =
        referralList(referrals, managerId, 90041, QStringLiteral("Kiran Rao"));
    manager["call_status"] = callList(calls);
    JsonArray leaders;
    JsonArray direct;
    for (const SeedPerson& person : team()) {
        const QString name = QString::fromUtf8(person.name);
        if (person.level == 1) {
            // When the leader's own name matches, all his salesmen are shown; otherwise only those
            // who match, and he stays in the report only if at least one does. His own figures are
            // then included as well, since the search never changes the sums.
            const bool own = filters.matches(name);
            JsonObject node = teamLeaderNode(person, managerId, filters, today, true, own);
            if (own || !node["team_leader_salesman"].as_array().empty())
                leaders.push_back(std::move(node));
        } else if (person.level == 3 && filters.matches(name)) {
            direct.push_back(salesmanNode(person, managerId, filters, today, true));
        }
    }
    manager["team_leaders"] = std::move(leaders);
    manager["direct_salesman"] = std::move(direct);
    answer["manager"] = std::move(manager);
    return answer;
}

} // namespace standin
