/*
 * Builds the trading account, the profit and loss account and the balance sheet in one pass over
 * the books. The postings of the period are read per account and sorted into groups, the stock
 * values are added up, and the gross and net results follow from both. Each report then picks the
 * groups for its two sides and adds its own lines. The sums are taken from the full sides; the
 * search and the group filter only thin out the rows shown.
 */
#include "standin/final_account_endpoints.h"

#include "standin/books.h"
#include "standin/chart.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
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

// The amount is positive on the side where the account normally stands, and negative when its
// balance runs the other way.
struct Account {
    qint64 id;
    QString name;
    qint64 paise;
};

struct Group {
    qint64 id;
    QString name;
    QList<Account> accounts;
    // Set for a line without accounts (the stock, the profit).
    std::optional<qint64> ownPaise{};

    // An own amount replaces the sum of the accounts. Otherwise the sum is worked out at each
    // call, so accounts appended later are counted.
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

// The lines that are no group of the chart.
constexpr qint64 kOpeningStockLine = 104;
constexpr qint64 kClosingStockLine = 106;
constexpr qint64 kGrossProfitLine = 107;
constexpr qint64 kGrossLossLine = 108;
constexpr qint64 kNetProfitLine = 110;
constexpr qint64 kNetLossLine = 111;
constexpr qint64 kProfitLossLine = 116;

std::optional<QDate> dayIn(const JsonObject& body, const char* key) {
    const Json* value = platform::json::find(body, key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (!value->is_string())
        throw RequestRefused(QStringLiteral("\"%1\" must be a date").arg(QLatin1String(key)));
    const QString text = platform::json::toQString(value->get_string()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Only the first ten characters are read, so "2024-03-05T00:00:00.000" gives 5 March 2024. A
    // text that starts with the day, such as "05-03-2024", is refused.
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        throw RequestRefused(QStringLiteral("\"%1\" must be a date").arg(QLatin1String(key)));
    return day;
}

// Keeps the order of the groups and accounts. A line with an own amount gets an empty account
// list.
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

// The trading groups: what the trading account holds of the income and expense groups.
bool isTrading(const QString& group) {
    // Matched by exact group name, so a renamed group would move its accounts out of the trading
    // account.
    return group == QLatin1String("Sales Account") || group == QLatin1String("Purchase Account") ||
           group == QLatin1String("Expenses (Direct)") ||
           group == QLatin1String("Jobwork Expense") ||
           group == QLatin1String("Income (Trading)") ||
           group == QLatin1String("Jobwork Income (Trading)");
}

// The group of that name in a list, added when missing.
Group& groupIn(QList<Group>& groups, const Chart::Account& account) {
    for (Group& group : groups)
        if (group.name == account.groupName)
            return group;
    // A group that is not among the chart's system groups is listed with id 0.
    const Chart::Group* system = Chart::systemGroup(account.groupName);
    groups.append(Group{system ? system->id : 0, account.groupName, {}});
    // The reference holds only until the list grows again, so the caller must use it at once.
    return groups.last();
}

} // namespace

void FinalAccountEndpoints::addTo(EndpointTable& table) {
    // The handlers capture this object, so it must outlive the table's use of them.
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
    const qint64 owner = call.userId();
    const bool balanceSheet = kind == Kind::BalanceSheet;
    // The balance sheet ignores the start date: its accounts, and the net result it takes in, run
    // up to the end date.
    const QString from = balanceSheet || !start ? QString() : start->toString(Qt::ISODate);
    const QString to = end ? end->toString(Qt::ISODate) : QString();
    Books& books = m_server.books();
    const QHash<qint64, Books::Totals> totals = books.totals(owner, from, to);

    // The income and expense groups of the period, and (for the balance sheet) the assets and
    // liabilities up to its day, each account with its balance on its side.
    QList<Group> income;
    QList<Group> expenses;
    QList<Group> tradingIncome;
    QList<Group> tradingExpenses;
    QList<Group> liabilities;
    QList<Group> assets;
    for (const Chart::Account& account : m_server.chart().accounts(owner)) {
        // An account without an entry in the totals gets a default Totals here.
        const Books::Totals moved = totals.value(account.id);
        // Debits count as positive. A sales account credited with 500 and debited with 20 gives
        // -480, and the sign change for income below shows it as 480.
        const qint64 debitBalance = moved.debit - moved.credit;
        const QString main = account.mainGroup;
        if (main == QLatin1String("Income") || main == QLatin1String("Expenses")) {
            // Accounts that did not move, or whose movements cancel out, are left out of the
            // report; opening balances are not used for income and expenses.
            if (debitBalance == 0)
                continue;
            const bool isIncome = main == QLatin1String("Income");
            QList<Group>& side = isTrading(account.groupName)
                                     ? (isIncome ? tradingIncome : tradingExpenses)
                                     : (isIncome ? income : expenses);
            groupIn(side, account)
                .accounts.append(
                    {account.id, account.name, isIncome ? -debitBalance : debitBalance});
            continue;
        }
        // An asset or a liability stands with its opening balance; an opening balance that no
        // other account answers is what the balance sheet shows as its difference.
        const qint64 balance = account.openingPaise + debitBalance;
        if (balance == 0)
            continue;
        // Any main group other than income, expenses and assets lands among the liabilities.
        // Opening amounts are also debit-positive: an opening of -1000 with 200 more credited
        // makes -1200, shown as a liability of 1200.
        if (main == QLatin1String("Assets"))
            groupIn(assets, account).accounts.append({account.id, account.name, balance});
        else
            groupIn(liabilities, account).accounts.append({account.id, account.name, -balance});
    }

    // The stock at the start and the end of the period, at cost.
    qint64 openingStock = 0;
    qint64 closingStock = 0;
    // Each product is valued over the same period as the postings; otherwise the stock and the
    // purchases would not belong together.
    for (const qint64 product : books.products(owner)) {
        const Books::Stock stock = books.stock(owner, product, from, to);
        openingStock += stock.openingValue;
        closingStock += stock.closingValue;
    }
    // With sales of 1000, closing stock 300, opening stock 200 and purchases of 700, the gross
    // result is 400.
    const qint64 gross =
        total(tradingIncome) + closingStock - openingStock - total(tradingExpenses);
    // Other income of 50 and other expenses of 120 turn that 400 into a net result of 330.
    const qint64 net = gross + total(income) - total(expenses);

    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Report fetched successfully"));
    QList<Group> left;
    QList<Group> right;
    if (kind == Kind::Trading) {
        // The left side holds the debits and the right side the credits.
        left.append({kOpeningStockLine, QStringLiteral("Opening Stock"), {}, openingStock});
        left << tradingExpenses;
        right << tradingIncome;
        right.append({kClosingStockLine, QStringLiteral("Closing Stock"), {}, closingStock});
        // A profit is added to the debit side and a loss to the credit side, which makes both
        // sides equal: 200 + 700 + 400 against 1000 + 300 in the example above. A result of zero
        // is listed as a profit.
        if (gross >= 0)
            left.append({kGrossProfitLine, QStringLiteral("Gross Profit"), {}, gross});
        else
            right.append({kGrossLossLine, QStringLiteral("Gross Loss"), {}, -gross});
        // The sign chooses the field name, so the amount sent is never negative.
        answer[gross >= 0 ? "gross_profit" : "gross_loss"] =
            Paise::toRupees(gross >= 0 ? gross : -gross);
    } else if (kind == Kind::ProfitLoss) {
        left.append({kOpeningStockLine, QStringLiteral("Opening Stock"), {}, openingStock});
        // The trading groups are listed in full here and no gross line is added, since it would
        // count them twice. The net result alone evens out the sides: 200 + 700 + 120 + 330
        // against 1000 + 50 + 300.
        left << tradingExpenses << expenses;
        right << tradingIncome << income;
        right.append({kClosingStockLine, QStringLiteral("Closing Stock"), {}, closingStock});
        if (net >= 0)
            left.append({kNetProfitLine, QStringLiteral("Net Profit"), {}, net});
        else
            right.append({kNetLossLine, QStringLiteral("Net Loss"), {}, -net});
        answer[net >= 0 ? "net_profit" : "net_loss"] = Paise::toRupees(net >= 0 ? net : -net);
    } else {
        left = liabilities;
        // Stays on the liabilities side even for a loss, where it is negative and lowers their
        // total.
        left.append({kProfitLossLine, QStringLiteral("Profit & Loss A/c"), {}, net});
        right = assets;
        right.append({kClosingStockLine, QStringLiteral("Closing Stock"), {}, closingStock});
        // Liabilities less assets. A credit sale of 500 raises the customer's balance and the net
        // result alike and leaves no difference, while an opening cash balance of 1000 with
        // nothing against it gives -1000.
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

    // Keeps or drops whole groups: one matching account name brings the group with all its
    // accounts and its full amount. The added lines are filtered too, so group_id 106 leaves just
    // the closing stock.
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
    // Narrowed only after the totals are set, so under a filter the rows shown may add up to less
    // than the totals.
    answer[balanceSheet ? "liabilities" : "debit"] = groupsJson(narrowed(left));
    answer[balanceSheet ? "assets" : "credit"] = groupsJson(narrowed(right));
    return answer;
}

} // namespace standin
