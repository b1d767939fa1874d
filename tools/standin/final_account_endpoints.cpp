#include "standin/final_account_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/job_card_tax.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"

#include <QDate>
#include <QList>

#include <optional>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

struct Account {
    qint64 id;
    QString name;
    qint64 paise;
};

struct Group {
    qint64 id;
    QString name;
    QList<Account> accounts;
    // Set for a group without accounts (a line such as the closing stock).
    std::optional<qint64> ownPaise{};

    [[nodiscard]] qint64 paise() const {
        if (ownPaise)
            return *ownPaise;
        qint64 sum = 0;
        for (const Account& account : accounts)
            sum += account.paise;
        return sum;
    }
};

qint64 total(const QList<Group>& groups) {
    qint64 sum = 0;
    for (const Group& group : groups)
        sum += group.paise();
    return sum;
}

// Seeded figures (paise).
constexpr qint64 kOpeningStock = 2500000;
constexpr qint64 kClosingStock = 1800000;
constexpr qint64 kCapital = 20000000;
constexpr qint64 kEquipment = 15000000;
constexpr qint64 kCash = 5000000;

QList<Account> purchases() {
    return {{301, QStringLiteral("Shree Auto Spares"), 1000000},
            {302, QStringLiteral("Patel Lubricants"), 450000}};
}

QList<Account> expenses() {
    return {{401, QStringLiteral("Workshop Rent"), 1200000},
            {402, QStringLiteral("Electricity"), 200000},
            {403, QStringLiteral("Salary"), 3500000}};
}

std::optional<QDate> dayIn(const JsonObject& body, const char* key) {
    const Json* value = platform::json::find(body, key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (!value->is_string())
        throw RequestRefused(QStringLiteral("\"%1\" must be a date").arg(QLatin1String(key)));
    const QString text = platform::json::toQString(value->get_string()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        throw RequestRefused(QStringLiteral("\"%1\" must be a date").arg(QLatin1String(key)));
    return day;
}

JsonArray groupsJson(const QList<Group>& groups) {
    JsonArray out;
    for (const Group& group : groups) {
        JsonObject g;
        g["group_id"] = group.id;
        g["group_name"] = platform::json::toJsonString(group.name);
        g["amount"] = Paise::toRupees(group.paise());
        JsonArray accounts;
        for (const Account& account : group.accounts) {
            JsonObject a;
            a["account_id"] = account.id;
            a["account_name"] = platform::json::toJsonString(account.name);
            a["amount"] = Paise::toRupees(account.paise);
            accounts.push_back(std::move(a));
        }
        g["accounts"] = std::move(accounts);
        out.push_back(std::move(g));
    }
    return out;
}

} // namespace

void FinalAccountEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("profit_loss_report"),
              [this](EndpointCall& call) { return report(call, Kind::ProfitLoss); });
    table.add(QStringLiteral("trading_report"),
              [this](EndpointCall& call) { return report(call, Kind::Trading); });
    table.add(QStringLiteral("balance_sheet_report"),
              [this](EndpointCall& call) { return report(call, Kind::BalanceSheet); });
}

JsonObject FinalAccountEndpoints::report(EndpointCall& call, Kind kind) {
    const JsonObject& body = call.request.fields;
    const std::optional<QDate> start = dayIn(body, "start_date");
    const std::optional<QDate> end = dayIn(body, "end_date");
    QString search;
    if (const Json* value = platform::json::find(body, "search"); value && value->is_string())
        search = platform::json::toQString(value->get_string()).trimmed();
    std::optional<qint64> groupId = call.fields.integer("group_id");

    qint64 parts = 0;
    qint64 services = 0;
    qint64 outputCgst = 0;
    qint64 outputSgst = 0;
    qint64 outputIgst = 0;
    qint64 billed = 0;
    for (const JobCardTax& card : jobCardTaxes(m_server.store(), call.userId())) {
        const QDate day = QDate::fromString(card.day, QStringLiteral("yyyy-MM-dd"));
        if (start && (!day.isValid() || day < *start))
            continue;
        if (end && (!day.isValid() || day > *end))
            continue;
        parts += card.partTaxable;
        services += card.serviceTaxable;
        outputCgst += card.cgst;
        outputSgst += card.sgst;
        outputIgst += card.igst;
        billed += card.total;
    }
    const Group salesGroup{101,
                           QStringLiteral("Sales Accounts"),
                           {{201, QStringLiteral("Service Income"), services},
                            {202, QStringLiteral("Parts Sales"), parts}}};
    const Group purchaseGroup{102, QStringLiteral("Purchase Accounts"), purchases()};
    const Group expenseGroup{103, QStringLiteral("Indirect Expenses"), expenses()};
    const qint64 gross = salesGroup.paise() + kClosingStock - kOpeningStock - purchaseGroup.paise();
    const qint64 net = gross - expenseGroup.paise();

    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Report fetched successfully"));
    QList<Group> left;
    QList<Group> right;
    if (kind == Kind::Trading) {
        left = {
            {104, QStringLiteral("Opening Stock"), {}, kOpeningStock},
            purchaseGroup,
            {105, QStringLiteral("Direct Expenses"), {{404, QStringLiteral("Freight Inward"), 0}}}};
        right = {salesGroup, {106, QStringLiteral("Closing Stock"), {}, kClosingStock}};
        if (gross >= 0)
            left.append({107, QStringLiteral("Gross Profit"), {}, gross});
        else
            right.append({108, QStringLiteral("Gross Loss"), {}, -gross});
        answer[gross >= 0 ? "gross_profit" : "gross_loss"] =
            Paise::toRupees(gross >= 0 ? gross : -gross);
    } else if (kind == Kind::ProfitLoss) {
        left = {{104, QStringLiteral("Opening Stock"), {}, kOpeningStock},
                purchaseGroup,
                expenseGroup,
                {109, QStringLiteral("Bank Charges"), {{405, QStringLiteral("Bank Charges"), 0}}}};
        right = {salesGroup, {106, QStringLiteral("Closing Stock"), {}, kClosingStock}};
        if (net >= 0)
            left.append({110, QStringLiteral("Net Profit"), {}, net});
        else
            right.append({111, QStringLiteral("Net Loss"), {}, -net});
        answer[net >= 0 ? "net_profit" : "net_loss"] = Paise::toRupees(net >= 0 ? net : -net);
    } else {
        const Group taxes{112,
                          QStringLiteral("Duties & Taxes"),
                          {{501, QStringLiteral("Output CGST"), outputCgst},
                           {502, QStringLiteral("Output SGST"), outputSgst},
                           {503, QStringLiteral("Output IGST"), outputIgst}}};
        left = {{113,
                 QStringLiteral("Capital Account"),
                 {{601, QStringLiteral("Owner's Capital"), kCapital}}},
                taxes,
                {114,
                 QStringLiteral("Sundry Creditors"),
                 {{301, QStringLiteral("Shree Auto Spares"), 1180000},
                  {302, QStringLiteral("Patel Lubricants"), 531000}}},
                {115, QStringLiteral("Loans"), {{602, QStringLiteral("Vehicle Loan"), 0}}},
                {116, QStringLiteral("Profit & Loss A/c"), {}, net}};
        right = {{117,
                  QStringLiteral("Fixed Assets"),
                  {{701, QStringLiteral("Workshop Equipment"), kEquipment}}},
                 {118,
                  QStringLiteral("Sundry Debtors"),
                  {{702, QStringLiteral("Job card customers"), billed}}},
                 {119, QStringLiteral("Cash-in-Hand"), {{703, QStringLiteral("Cash"), kCash}}},
                 {106, QStringLiteral("Closing Stock"), {}, kClosingStock}};
        // The bank balance is what makes the two sides meet.
        const qint64 bank = total(left) - total(right);
        right.append(
            {120, QStringLiteral("Bank Accounts"), {{704, QStringLiteral("HDFC Current"), bank}}});
        const qint64 difference = total(left) - total(right);
        answer["total_liabilities"] = Paise::toRupees(total(left));
        answer["total_assets"] = Paise::toRupees(total(right));
        answer["difference"] = Paise::toRupees(difference);
        answer["difference_found"] = difference != 0;
    }
    if (kind != Kind::BalanceSheet) {
        answer["total_debit"] = Paise::toRupees(total(left));
        answer["total_credit"] = Paise::toRupees(total(right));
    }

    const auto narrowed = [&](const QList<Group>& groups) {
        QList<Group> out;
        for (const Group& group : groups) {
            if (groupId && group.id != *groupId)
                continue;
            bool takes = search.isEmpty() || group.name.contains(search, Qt::CaseInsensitive);
            for (const Account& account : group.accounts)
                takes = takes || account.name.contains(search, Qt::CaseInsensitive);
            if (takes)
                out.append(group);
        }
        return out;
    };
    const bool balanceSheet = kind == Kind::BalanceSheet;
    answer[balanceSheet ? "liabilities" : "debit"] = groupsJson(narrowed(left));
    answer[balanceSheet ? "assets" : "credit"] = groupsJson(narrowed(right));
    return answer;
}

} // namespace standin
