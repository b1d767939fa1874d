/*
 * Builds one chart of accounts for a business out of rows kept in several tables: its standard
 * ledger accounts, bank accounts, account parties and customers. Every account is addressed by a
 * single number, and the range that number falls in tells which table holds the row. The lookup by
 * number is the centre: listing collects numbers and resolves each through it, and the refusing
 * variant wraps it. Group names are brought to one spelling before they are compared or turned
 * into a main group. The ledger table is created and filled on demand, so lookups, listings and
 * requests for a standard account first make sure it exists.
 */
#include "standin/chart.h"

#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QVariantMap>

namespace standin {

namespace {

// The groups every business has. Ids 1 to 10 are those the app has always been answered (the
// account form's rules look for their names); the rest are the other groups those rules name.
constexpr std::array<Chart::Group, 31> kGroups{{
    {1, "Customer", "Assets", "Sundry Debtors"},
    {2, "Sundry Debtors", "Assets", "Current Assets"},
    {3, "Sundry Creditors", "Liabilities", "Current Liabilities"},
    {4, "Bank Accounts", "Assets", "Current Assets"},
    {5, "Cash-in-hand", "Assets", "Current Assets"},
    {6, "Duties & Taxes", "Liabilities", "Current Liabilities"},
    {7, "Sales Account", "Income", ""},
    {8, "Purchase Account", "Expenses", ""},
    {9, "Expenses (Indirect)", "Expenses", ""},
    {10, "Capital Account", "Liabilities", ""},
    {11, "Current Assets", "Assets", ""},
    {12, "Current Liabilities", "Liabilities", ""},
    {13, "Fixed Assets", "Assets", ""},
    {14, "Investments", "Assets", ""},
    {15, "Stock-in-hand", "Assets", "Current Assets"},
    {16, "Deposits (Asset)", "Assets", "Current Assets"},
    {17, "Misc. Expenses (Asset)", "Assets", ""},
    {18, "Loans (Liability)", "Liabilities", ""},
    {19, "Secured Loans", "Liabilities", "Loans (Liability)"},
    {20, "Unsecured Loans", "Liabilities", "Loans (Liability)"},
    {21, "Provisions", "Liabilities", "Current Liabilities"},
    {22, "Suspense Account", "Liabilities", ""},
    {23, "Profit & Loss A/c", "Liabilities", ""},
    {24, "Income (Trading)", "Income", ""},
    {25, "Jobwork Income (Trading)", "Income", ""},
    {26, "Income", "Income", ""},
    {27, "Expenses (Direct)", "Expenses", ""},
    {28, "Jobwork Expense", "Expenses", ""},
    {29, "Expense Account", "Expenses", ""},
    {30, "Partner Remuneration", "Expenses", ""},
    {31, "Partner Interest", "Expenses", ""},
}};

// A ledger account that ensure gives to every business. The name is also the key by which ensure
// and standard find the row again, so a changed name here would no longer match rows already
// stored.
struct StandardAccount {
    const char* name;
    // Spelled exactly as in kGroups, from which find later takes the main group and the group id.
    const char* group;
};

// In the order of Chart::Standard; Cash and Discount first, the ids every business has had.
constexpr std::array<StandardAccount, 17> kStandard{{
    {"Cash", "Cash-in-hand"},
    {"Discount", "Expenses (Indirect)"},
    {"Sales", "Sales Account"},
    {"Service Income", "Sales Account"},
    {"Parts Sales", "Sales Account"},
    {"Sales Returns", "Sales Account"},
    {"Purchase", "Purchase Account"},
    {"Purchase Returns", "Purchase Account"},
    {"Output CGST", "Duties & Taxes"},
    {"Output SGST", "Duties & Taxes"},
    {"Output IGST", "Duties & Taxes"},
    {"Input CGST", "Duties & Taxes"},
    {"Input SGST", "Duties & Taxes"},
    {"Input IGST", "Duties & Taxes"},
    {"Round Off", "Expenses (Indirect)"},
    {"AMC Income", "Income"},
    {"Capital", "Capital Account"},
}};

// A missing column or a NULL reads as an empty string, so callers need only test isEmpty.
QString textOf(const QVariantMap& row, const char* key) {
    return row.value(QString::fromLatin1(key)).toString();
}

// "1,500" with "Cr" gives -150000 paise.
qint64 openingOf(const QVariantMap& row) {
    // A text that cannot be read as an amount counts as an opening balance of 0.
    const qint64 amount = Paise::fromText(textOf(row, "opening_balance")).value_or(0);
    // Only "Cr", in any letter case, makes the balance negative; any other entry type, an empty
    // one included, leaves the amount as it was read.
    return textOf(row, "ac_entry_type").compare(QLatin1String("Cr"), Qt::CaseInsensitive) == 0
               ? -amount
               : amount;
}

} // namespace

const std::array<Chart::Group, 31>& Chart::systemGroups() {
    return kGroups;
}

// Matches without regard to case and returns a pointer into the constant table, so the result
// stays valid for the whole run; nullptr means the name is not a system group.
const Chart::Group* Chart::systemGroup(const QString& name) {
    for (const Group& group : kGroups)
        if (name.compare(QLatin1String(group.name), Qt::CaseInsensitive) == 0)
            return &group;
    return nullptr;
}

// An empty result means that the name is no system group; find takes that as the cue to look among
// the business's own groups.
QString Chart::mainGroupOf(const QString& groupName) {
    const Group* group = systemGroup(spelled(groupName));
    return group ? QString::fromLatin1(group->mainGroup) : QString();
}

// The two old spellings are not in kGroups, so they have to be mapped before the table is
// searched. "sales accounts" becomes "Sales Account", "bank accounts" becomes "Bank Accounts", and
// a name the table lacks comes back unchanged.
QString Chart::spelled(const QString& groupName) {
    // Older files kept a few groups under other spellings.
    if (groupName.compare(QLatin1String("Indirect Expenses"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Expenses (Indirect)");
    if (groupName.compare(QLatin1String("Sales Accounts"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Sales Account");
    // Returns the table's own letter case, which lets isCash and isBank compare exactly.
    if (const Group* group = systemGroup(groupName))
        return QString::fromLatin1(group->name);
    return groupName;
}

bool Chart::isCash(const QString& groupName) {
    return spelled(groupName) == QLatin1String("Cash-in-hand");
}

bool Chart::isBank(const QString& groupName) {
    return spelled(groupName) == QLatin1String("Bank Accounts");
}

// Some tables read here are not created in ensure, and SQLite fails a query on a table that does
// not exist, so callers ask this first.
bool Chart::hasTable(const char* name) {
    return m_server.store().number(
               QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND"
                              " name = ?"),
               {QString::fromLatin1(name)}) > 0;
}

// Can be called any number of times: the table is made only if absent, and an account is inserted
// only if the owner has none of that name.
void Chart::ensure(qint64 owner) {
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ledger_accounts (id INTEGER PRIMARY KEY,"
                              " owner_id INTEGER NOT NULL, name TEXT NOT NULL,"
                              " group_name TEXT NOT NULL)"));
    // The usual quick exit: with 17 or more rows for this owner, neither the inserts nor the
    // spelling update below run.
    if (store.number(QStringLiteral("SELECT count(*) FROM ledger_accounts WHERE owner_id = ?"),
                     {owner}) >= qint64(kStandard.size()))
        return;
    // Checks name by name, so a business that has only Cash and Discount keeps those rows and
    // their ids and gains the other 15.
    for (const StandardAccount& account : kStandard) {
        const QString name = QString::fromLatin1(account.name);
        if (store.number(QStringLiteral("SELECT count(*) FROM ledger_accounts WHERE owner_id = ?"
                                        " AND name = ?"),
                         {owner, name}) == 0)
            store.exec(QStringLiteral("INSERT INTO ledger_accounts (owner_id, name, group_name)"
                                      " VALUES (?, ?, ?)"),
                       {owner, name, QString::fromLatin1(account.group)});
    }
    // One spelling of every group in every answer, also for accounts an older file made.
    store.exec(QStringLiteral("UPDATE ledger_accounts SET group_name = 'Expenses (Indirect)'"
                              " WHERE owner_id = ? AND group_name = 'Indirect Expenses'"),
               {owner});
}

// Row ids run across all businesses, so the account is found by owner and name rather than by a
// fixed id. The enum value is used as the index into kStandard, so both must keep the same order.
qint64 Chart::standard(qint64 owner, Standard which) {
    ensure(owner);
    const StandardAccount& account = kStandard.at(std::size_t(which));
    // The lowest id wins if a name occurs twice. Adding the base gives the public number, which
    // find turns back into the row id.
    return m_server.store().number(
               QStringLiteral("SELECT id FROM ledger_accounts WHERE owner_id = ? AND name = ?"
                              " ORDER BY id LIMIT 1"),
               {owner, QString::fromLatin1(account.name)}) +
           kLedgerIdBase;
}

// Resolves a public account number, or gives nullopt if the owner has no such account. Each test
// has only a lower bound, so the bases must be tried from the highest down. Ledger and party
// numbers are base plus row id: kLedgerIdBase + 3 is ledger row 3. Bank numbers are the row id
// itself. Each query also filters by owner, so a number belonging to another business finds
// nothing.
std::optional<Chart::Account> Chart::find(qint64 owner, qint64 id) {
    ensure(owner);
    StandinStore& store = m_server.store();
    Account account;
    account.id = id;
    if (id > kLedgerIdBase) {
        const std::optional<QVariantMap> row =
            store.row(QStringLiteral("SELECT name, group_name FROM ledger_accounts WHERE id = ? AND"
                                     " owner_id = ?"),
                      {id - kLedgerIdBase, owner});
        if (!row)
            return std::nullopt;
        account.name = textOf(*row, "name");
        account.groupName = spelled(textOf(*row, "group_name"));
    } else if (id > kBankIdBase) {
        if (!hasTable("bank_accounts"))
            return std::nullopt;
        // The id is used without subtracting a base, as nextBankId hands out ids that already lie
        // above it. An empty or NULL name falls back to the bank's name.
        const std::optional<QVariantMap> bank =
            store.row(QStringLiteral("SELECT coalesce(nullif(name, ''), bank_name) AS name FROM"
                                     " bank_accounts WHERE id = ? AND owner_id = ?"),
                      {id, owner});
        if (!bank)
            return std::nullopt;
        account.name = textOf(*bank, "name");
        account.groupName = QStringLiteral("Bank Accounts");
    } else if (id > kPartyIdBase) {
        if (!hasTable("account_parties"))
            return std::nullopt;
        const std::optional<QVariantMap> row =
            store.row(QStringLiteral("SELECT * FROM account_parties WHERE id = ? AND owner_id = ?"),
                      {id - kPartyIdBase, owner});
        if (!row)
            return std::nullopt;
        account.name = textOf(*row, "company_name").isEmpty() ? textOf(*row, "name")
                                                              : textOf(*row, "company_name");
        if (account.name.isEmpty())
            account.name = textOf(*row, "name");
        account.groupName = spelled(textOf(*row, "group_name"));
        // A party saved without a group is treated as a supplier.
        if (account.groupName.isEmpty())
            account.groupName = QStringLiteral("Sundry Creditors");
        account.phone = textOf(*row, "mobile_number");
        account.countryCode = textOf(*row, "country_code");
        account.gstNumber = textOf(*row, "gst_number");
        account.city = textOf(*row, "city");
        account.state = textOf(*row, "state");
        account.country = textOf(*row, "country");
        // Provisional: the steps after the branches replace it when the group name is a system
        // group or one of the business's own.
        account.groupId = row->value(QStringLiteral("group_id")).toLongLong();
        account.openingPaise = openingOf(*row);
    } else if (id > 0) {
        // Customers and the bank accounts of older files share the small ids: the customer
        // is what such an id has named in the vouchers and the job cards.
        if (const std::optional<QVariantMap> row =
                store.row(QStringLiteral("SELECT * FROM customers WHERE id = ? AND owner_id = ?"),
                          {id, owner})) {
            account.name = textOf(*row, "company_name").isEmpty() ? textOf(*row, "name")
                                                                  : textOf(*row, "company_name");
            account.groupName = QStringLiteral("Sundry Debtors");
            account.phone = textOf(*row, "phone");
            account.countryCode = textOf(*row, "country_code");
            account.gstNumber = textOf(*row, "gst_number");
            account.city = textOf(*row, "city");
            account.state = textOf(*row, "state");
            account.country = textOf(*row, "country");
            account.customer = true;
        } else if (!hasTable("bank_accounts")) {
            // With no customer of this id and no bank table, nothing else can own a small number.
            return std::nullopt;
        } else if (const std::optional<QVariantMap> bank = store.row(
                       QStringLiteral("SELECT coalesce(nullif(name, ''), bank_name) AS name FROM"
                                      " bank_accounts WHERE id = ? AND owner_id = ?"),
                       {id, owner})) {
            account.name = textOf(*bank, "name");
            account.groupName = QStringLiteral("Bank Accounts");
        } else {
            return std::nullopt;
        }
    } else {
        // Zero and negative numbers name no account.
        return std::nullopt;
    }
    // Done once for all branches, from the group name alone. A customer's "Sundry Debtors" gives
    // main group "Assets" and group id 2.
    account.mainGroup = mainGroupOf(account.groupName);
    if (const Group* system = systemGroup(account.groupName))
        account.groupId = system->id;
    // A group of the business's own stands under the main group it was saved with.
    if (account.mainGroup.isEmpty() && hasTable("account_groups"))
        if (const std::optional<QVariantMap> own = store.row(
                QStringLiteral("SELECT id, main_group FROM account_groups WHERE owner_id = ? AND"
                               " name = ?"),
                {owner, account.groupName})) {
            account.mainGroup = spelled(textOf(*own, "main_group"));
            account.groupId = own->value(QStringLiteral("id")).toLongLong();
        }
    return account;
}

// For callers that cannot go on without the account: an absent id and an unknown one are refused
// with the same message.
Chart::Account Chart::require(qint64 owner, std::optional<qint64> id) {
    std::optional<Account> account = id ? find(owner, *id) : std::nullopt;
    if (!account)
        throw RequestRefused(QStringLiteral("Account not found"));
    return *account;
}

// Gathers public numbers in the order ledger, banks, parties, customers, then lets find fill in
// each, so a listed account equals the one looked up singly.
QList<Chart::Account> Chart::accounts(qint64 owner) {
    ensure(owner);
    StandinStore& store = m_server.store();
    QList<qint64> ids;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT id FROM ledger_accounts WHERE owner_id = ? ORDER BY id"),
                    {owner}))
        ids.append(row.value(QStringLiteral("id")).toLongLong() + kLedgerIdBase);
    // A bank whose id is also a customer's is left out, because find answers such an id with the
    // customer. If both have id 7, the list would otherwise show that customer twice.
    if (hasTable("bank_accounts"))
        for (const QVariantMap& row : store.rows(
                 QStringLiteral("SELECT id FROM bank_accounts WHERE owner_id = ? AND id NOT IN"
                                " (SELECT id FROM customers WHERE owner_id = ?) ORDER BY id"),
                 {owner, owner}))
            ids.append(row.value(QStringLiteral("id")).toLongLong());
    if (hasTable("account_parties"))
        for (const QVariantMap& row : store.rows(
                 QStringLiteral("SELECT id FROM account_parties WHERE owner_id = ? ORDER BY id"),
                 {owner}))
            ids.append(row.value(QStringLiteral("id")).toLongLong() + kPartyIdBase);
    for (const QVariantMap& row : store.rows(
             QStringLiteral("SELECT id FROM customers WHERE owner_id = ? ORDER BY id"), {owner}))
        ids.append(row.value(QStringLiteral("id")).toLongLong());
    QList<Account> out;
    for (const qint64 id : ids)
        if (std::optional<Account> account = find(owner, id))
            out.append(std::move(*account));
    return out;
}

// Reserves nothing: until a bank row with the returned id is stored, a second call gives the same
// number.
qint64 Chart::nextBankId() {
    StandinStore& store = m_server.store();
    const qint64 last = hasTable("bank_accounts")
                            ? store.number(QStringLiteral("SELECT coalesce(max(id), 0) FROM"
                                                          " bank_accounts"))
                            : 0;
    // Takes the highest id over all businesses, as the table's ids are shared. If the highest is
    // an old small id such as 12, or there is none, the result is kBankIdBase + 1, the first
    // number find reads as a bank.
    return std::max(last, kBankIdBase) + 1;
}

} // namespace standin
