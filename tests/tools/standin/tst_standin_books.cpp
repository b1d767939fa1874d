// The stand-in's books: one chart of accounts per business (groups in one spelling, the ledger
// accounts every business starts with, one id per account) and writes that name an account
// the business lacks refused.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

struct BooksFixture : SignedInStandin {
    BooksFixture() { signInGarage(QStringLiteral("9123456701")); }

    JsonObject post(const char* endpoint, const JsonObject& body = {}) {
        return client->post(QString::fromLatin1(endpoint), body);
    }

    // The rows of a list answer's "data".
    static QList<JsonObject> rowsOf(const JsonObject& answer) {
        QList<JsonObject> rows;
        if (const Json* data = answer.if_contains("data"); data && data->is_array())
            for (const Json& row : data->get_array())
                if (row.is_object())
                    rows.append(row.get_object());
        return rows;
    }

    // The business's accounts as the journal and the account master list them.
    QList<JsonObject> accounts() {
        return rowsOf(post("customer_list", {{"type", "account_customer"}, {"page", 1}}));
    }

    // The id of the account of that name; -1 when there is none.
    qint64 accountNamed(const QString& name) {
        for (const JsonObject& row : accounts())
            if (textAt(row, "username") == name || textAt(row, "company_name") == name)
                return intAt(row, "id");
        return -1;
    }

    qint64 addCustomer(const char* name) {
        const JsonObject answer =
            post("customer_add_update", {{"name", name}, {"mobile_number", "9800000001"}});
        return intAt(answer.at("customer").as_object(), "id");
    }

    qint64 addSupplier(const char* name) {
        return intAt(post("account_party_add_update",
                          {{"name", name}, {"company_name", name}, {"group_name_id", "3"}}),
                     "id");
    }
};

JsonObject journalLine(const char* side, qint64 account, double amount) {
    const bool debit = QLatin1String(side) == QLatin1String("debit");
    return JsonObject{{"party_user_id", account},
                      {"entry_type", side},
                      {"debit_amount", debit ? amount : 0.0},
                      {"credit_amount", debit ? 0.0 : amount}};
}

} // namespace

class StandinBooksTest : public QObject {
    Q_OBJECT
private slots:
    // Every group the account form's rules name is in the chart once, in one spelling, under
    // its main group.
    void theChartHasEveryGroupOnce_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("main");
        const QList<QPair<const char*, const char*>> groups{
            {"Sundry Debtors", "Assets"},
            {"Sundry Creditors", "Liabilities"},
            {"Bank Accounts", "Assets"},
            {"Cash-in-hand", "Assets"},
            {"Duties & Taxes", "Liabilities"},
            {"Sales Account", "Income"},
            {"Purchase Account", "Expenses"},
            {"Expenses (Indirect)", "Expenses"},
            {"Expenses (Direct)", "Expenses"},
            {"Jobwork Expense", "Expenses"},
            {"Expense Account", "Expenses"},
            {"Income (Trading)", "Income"},
            {"Jobwork Income (Trading)", "Income"},
            {"Income", "Income"},
            {"Current Assets", "Assets"},
            {"Fixed Assets", "Assets"},
            {"Investments", "Assets"},
            {"Profit & Loss A/c", "Liabilities"},
            {"Stock-in-hand", "Assets"},
            {"Suspense Account", "Liabilities"},
            {"Partner Remuneration", "Expenses"},
            {"Partner Interest", "Expenses"},
            {"Misc. Expenses (Asset)", "Assets"},
            {"Capital Account", "Liabilities"},
            {"Current Liabilities", "Liabilities"},
            {"Deposits (Asset)", "Assets"},
            {"Loans (Liability)", "Liabilities"},
            {"Secured Loans", "Liabilities"},
            {"Unsecured Loans", "Liabilities"},
            {"Provisions", "Liabilities"},
        };
        for (const auto& [group, main] : groups)
            QTest::newRow(group) << QString::fromLatin1(group) << QString::fromLatin1(main);
    }

    void theChartHasEveryGroupOnce() {
        QFETCH(QString, group);
        QFETCH(QString, main);
        BooksFixture f;
        int found = 0;
        for (const JsonObject& row : BooksFixture::rowsOf(f.post("group_name_list"))) {
            const QString name = textAt(row, "name");
            QVERIFY2(name != QLatin1String("Indirect Expenses") &&
                         name != QLatin1String("Sales Accounts"),
                     qPrintable(name));
            if (name.compare(group, Qt::CaseInsensitive) != 0)
                continue;
            ++found;
            QCOMPARE(name, group);
            QCOMPARE(textAt(row, "main_group_name"), main);
        }
        QCOMPARE(found, 1);
    }

    // A new business can post to its starting ledger accounts from the first day: the journal
    // lists them under their groups, each with an id of its own.
    void aNewBusinessStartsWithItsLedgerAccounts_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("group");
        const QList<QPair<const char*, const char*>> accounts{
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
        };
        for (const auto& [account, group] : accounts)
            QTest::newRow(account) << QString::fromLatin1(account) << QString::fromLatin1(group);
    }

    void aNewBusinessStartsWithItsLedgerAccounts() {
        QFETCH(QString, account);
        QFETCH(QString, group);
        BooksFixture f;
        const QList<JsonObject> accounts = f.accounts();
        QList<qint64> ids;
        int found = 0;
        for (const JsonObject& row : accounts) {
            QVERIFY2(!ids.contains(intAt(row, "id")), qPrintable(textAt(row, "id")));
            ids.append(intAt(row, "id"));
            if (textAt(row, "username") != account)
                continue;
            ++found;
            QCOMPARE(textAt(row, "group_name"), group);
        }
        QCOMPARE(found, 1);
    }

    // A voucher, a journal line or a quick entry naming an account the business lacks is
    // refused and nothing is kept; the same write naming the business's accounts is saved.
    void writesNamingAnUnknownAccountAreRefused_data() {
        QTest::addColumn<QString>("write");
        QTest::newRow("sale to an unknown party") << "sale party";
        QTest::newRow("sale paid into an unknown account") << "sale paid";
        QTest::newRow("purchase from an unknown supplier") << "purchase party";
        QTest::newRow("cash voucher against an unknown account") << "cash opposite";
        QTest::newRow("bank voucher into an unknown bank") << "bank account";
        QTest::newRow("journal line on an unknown account") << "journal";
        QTest::newRow("quick entry for an unknown party") << "quick entry";
        QTest::newRow("another business's customer") << "foreign customer";
    }

    void writesNamingAnUnknownAccountAreRefused() {
        QFETCH(QString, write);
        BooksFixture f;
        const qint64 customer = f.addCustomer("Asha Rao");
        const qint64 cash = f.accountNamed(QStringLiteral("Cash"));
        QVERIFY(customer > 0 && cash > 0);
        const qint64 unknown = 424242;
        const qint64 foreign = [&f] {
            std::unique_ptr<standintest::StandinClient> other =
                f.signedInClient(QStringLiteral("9123456702"));
            const JsonObject answer =
                other->post(QStringLiteral("customer_add_update"), {{"name", "Elsewhere"}});
            return intAt(answer.at("customer").as_object(), "id");
        }();

        // The write as sent with the good accounts, and the account it names replaced.
        const auto sale = [&](qint64 party, const QString& paidInto) {
            JsonObject body{{"payment_type", paidInto.toStdString()},
                            {"party_user_id", std::to_string(party)},
                            {"invoice_type", "Without GST"},
                            {"inv_number", "SI-1"},
                            {"inv_date", "2026-04-07"},
                            {"taxable_amount", "100.00"},
                            {"total_amount", "100.00"},
                            {"final_total_amount", "100.00"}};
            body["items"] = JsonArray{JsonObject{{"item_name", "Wash"},
                                                 {"quantity", 1.0},
                                                 {"rate", 100.0},
                                                 {"total_amount", 100.0},
                                                 {"item_type", "service"}}};
            return body;
        };
        const auto cashVoucher = [&](qint64 account, qint64 opposite) {
            return JsonObject{{"cash_bank_account_id", std::to_string(account)},
                              {"payment_receipt_type", "Receipt"},
                              {"opposite_account_id", std::to_string(opposite)},
                              {"entry_date", "2026-04-07"},
                              {"amount", "250.50"}};
        };
        const auto journal = [&](qint64 account) {
            return JsonObject{{"voucher_type", "Journal Entry"},
                              {"voucher_date", "2026-04-07"},
                              {"items", JsonArray{journalLine("debit", cash, 500),
                                                  journalLine("credit", account, 500)}}};
        };
        const auto quick = [&](qint64 party) {
            return JsonObject{
                {"entries", JsonArray{JsonObject{{"cash_bank_account_id", std::to_string(cash)},
                                                 {"payment_receipt_type", "Receipt"},
                                                 {"party_user_id", std::to_string(party)},
                                                 {"voucher_date", "2026-04-07"},
                                                 {"amount", "450"}}}}};
        };
        const char* endpoint = nullptr;
        JsonObject good;
        JsonObject bad;
        if (write == QLatin1String("sale party") || write == QLatin1String("foreign customer")) {
            endpoint = "sale_add";
            good = sale(customer, QStringLiteral("Debit"));
            bad = sale(write == QLatin1String("sale party") ? unknown : foreign,
                       QStringLiteral("Debit"));
        } else if (write == QLatin1String("sale paid")) {
            endpoint = "sale_add";
            good = sale(customer, QString::number(cash));
            bad = sale(customer, QString::number(unknown));
        } else if (write == QLatin1String("purchase party")) {
            endpoint = "purchase_add";
            good = sale(f.addSupplier("Shree Auto Parts"), QStringLiteral("Debit"));
            bad = sale(unknown, QStringLiteral("Debit"));
        } else if (write == QLatin1String("cash opposite")) {
            endpoint = "cash_add";
            good = cashVoucher(cash, customer);
            bad = cashVoucher(cash, unknown);
        } else if (write == QLatin1String("bank account")) {
            endpoint = "bank_add";
            const qint64 bank =
                intAt(f.post("account_party_add_update", {{"name", "Ravi"},
                                                          {"bank_name", "HDFC Bank"},
                                                          {"ifsc_code", "HDFC0000123"},
                                                          {"bank_account_number", "5010001"}}),
                      "id");
            good = cashVoucher(bank, customer);
            bad = cashVoucher(unknown, customer);
        } else if (write == QLatin1String("journal")) {
            endpoint = "journal_add";
            good = journal(customer);
            bad = journal(unknown);
        } else {
            endpoint = "quick_entry_add";
            good = quick(customer);
            bad = quick(unknown);
        }
        const JsonObject refused = f.post(endpoint, bad);
        QCOMPARE(intAt(refused, "status"), 0);
        QCOMPARE(textAt(refused, "message"), QStringLiteral("Account not found"));
        const JsonObject saved = f.post(endpoint, good);
        QCOMPARE(intAt(saved, "status"), 1);
    }
};

VELKORA_TEST(StandinBooksTest)
#include "tst_standin_books.moc"
