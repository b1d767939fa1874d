// The cash, bank and journal books and the two ledgers: amounts read from numbers or texts,
// integers read strictly or leniently as each answer does, nested records written only when
// held (books) or always (ledgers), and the ledger line's display name.
#include "corvane/models/entity/account_ledger_report_entity.h"
#include "corvane/models/entity/cash_bank_report_entity.h"
#include "corvane/models/entity/journal_report_entity.h"
#include "corvane/models/entity/personal_ledger_report_entity.h"
#include "model_test_support.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using model_test::readAt;

class AccountBooksTest : public QObject {
    Q_OBJECT

private slots:
    void cashBook_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("total text") << QByteArray(R"({"total_amount":"1500.50"})") << "total_amount"
                                    << "1500.5";
        QTest::newRow("total integer") << QByteArray(R"({"total_amount":1500})") << "total_amount"
                                       << "1500";
        QTest::newRow("total empty text") << QByteArray(R"({"total_amount":""})") << "total_amount"
                                          << "null";
        QTest::newRow("total flag")
            << QByteArray(R"({"total_receipted":false})") << "total_receipted"
            << "null";
        QTest::newRow("total missing") << QByteArray("{}") << "total_payment"
                                       << "null";
        QTest::newRow("total with comma")
            << QByteArray(R"({"total_amount":"1,500.50"})") << "total_amount"
            << "null";
        QTest::newRow("data empty") << QByteArray(R"({"data":[]})") << "data"
                                    << "[]";
        QTest::newRow("data missing not written") << QByteArray(R"({"status":1})") << "data"
                                                  << "absent";
        QTest::newRow("data object fails") << QByteArray(R"({"data":{}})") << "data"
                                           << "fail data";
        QTest::newRow("row number fails") << QByteArray(R"({"data":[5]})") << "data"
                                          << "fail data[0]";
        QTest::newRow("page text fails") << QByteArray(R"({"total_page":"3"})") << "total_page"
                                         << "fail total_page";
        QTest::newRow("message number fails") << QByteArray(R"({"message":5})") << "message"
                                              << "fail message";
        QTest::newRow("only held accounts written")
            << QByteArray(R"({"data":[{"opposite_account_detail":{"id":3,"name":"Sanjay"},)"
                          R"("cash_bank_account_detail":null}]})")
            << "data[0].cash_bank_account_detail"
            << "absent";
        QTest::newRow("held account written")
            << QByteArray(R"({"data":[{"opposite_account_detail":{"id":3,"name":"Sanjay"}}]})")
            << "data[0].opposite_account_detail.name"
            << R"("Sanjay")";
        QTest::newRow("account as list fails")
            << QByteArray(R"({"data":[{"cash_bank_account_detail":[]}]})") << "data"
            << "fail data[0].cash_bank_account_detail";
        QTest::newRow("camel case country code")
            << QByteArray(R"({"data":[{"opposite_account_detail":{"countryCode":"+91"}}]})")
            << "data[0].opposite_account_detail.countryCode"
            << R"("+91")";
        QTest::newRow("snake case country code ignored")
            << QByteArray(R"({"data":[{"opposite_account_detail":{"country_code":"+91"}}]})")
            << "data[0].opposite_account_detail.countryCode"
            << "null";
        QTest::newRow("row amount hex text")
            << QByteArray(R"({"data":[{"amount":"0x10"}]})") << "data[0].amount"
            << "16";
        QTest::newRow("row text from number")
            << QByteArray(R"({"data":[{"voucher_number":101}]})") << "data[0].voucher_number"
            << R"("101")";
    }

    void cashBook() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<CashBankReportEntity>(answer, path), written);
    }

    void journal_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("missing totals are 0") << QByteArray(R"({"status":1})") << "total_debit"
                                              << "0";
        QTest::newRow("missing credit total is 0")
            << QByteArray(R"({"status":1})") << "total_credit"
            << "0";
        QTest::newRow("line debit text")
            << QByteArray(R"({"data":[{"items":[{"debit_amount":"250","credit_amount":null}]}]})")
            << "data[0].items[0].debit_amount"
            << "250";
        QTest::newRow("line credit null is 0")
            << QByteArray(R"({"data":[{"items":[{"debit_amount":"250","credit_amount":null}]}]})")
            << "data[0].items[0].credit_amount"
            << "0";
        QTest::newRow("line word is 0")
            << QByteArray(R"({"data":[{"items":[{"debit_amount":"n/a"}]}]})")
            << "data[0].items[0].debit_amount"
            << "0";
        QTest::newRow("voucher total decimal")
            << QByteArray(R"({"data":[{"total_debit":1250.5}]})") << "data[0].total_debit"
            << "1250.5";
        QTest::newRow("items missing not written")
            << QByteArray(R"({"data":[{"id":4}]})") << "data[0].items"
            << "absent";
        QTest::newRow("account missing not written")
            << QByteArray(R"({"data":[{"items":[{"account_name":"Cash"}]}]})")
            << "data[0].items[0].account_detail"
            << "absent";
        QTest::newRow("snake case country code")
            << QByteArray(R"({"data":[{"items":[{"account_detail":{"country_code":"+91"}}]}]})")
            << "data[0].items[0].account_detail.country_code"
            << R"("+91")";
        QTest::newRow("items object fails") << QByteArray(R"({"data":[{"items":{}}]})") << "data"
                                            << "fail data[0].items";
        QTest::newRow("account id text fails")
            << QByteArray(R"({"data":[{"items":[{"account_detail":{"id":"3"}}]}]})") << "data"
            << "fail data[0].items[0].account_detail.id";
    }

    void journal() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<JournalReportEntity>(answer, path), written);
    }

    void booksHaveNoTextForm() {
        QCOMPARE(CashBankReportEntity{}.toString(),
                 QStringLiteral("Instance of 'CashBankReportEntity'"));
        QCOMPARE(JournalReportItem{}.toString(), QStringLiteral("Instance of 'JournalReportItem'"));
    }

    void accountLedger_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("status text") << QByteArray(R"({"status":"1"})") << "status"
                                     << "1";
        QTest::newRow("status decimal") << QByteArray(R"({"status":1.0})") << "status"
                                        << "null";
        QTest::newRow("pages text") << QByteArray(R"({"total_pages":"4"})") << "total_pages"
                                    << "4";
        QTest::newRow("singular page key ignored")
            << QByteArray(R"({"total_page":4})") << "total_pages"
            << "null";
        QTest::newRow("opening text")
            << QByteArray(R"({"data":[{"opening":"1500.75"}]})") << "data[0].opening"
            << "1500.75";
        QTest::newRow("opening empty")
            << QByteArray(R"({"data":[{"opening":""}]})") << "data[0].opening"
            << "null";
        QTest::newRow("opening word")
            << QByteArray(R"({"data":[{"opening":"N/A"}]})") << "data[0].opening"
            << "null";
        QTest::newRow("opening flag")
            << QByteArray(R"({"data":[{"opening":true}]})") << "data[0].opening"
            << "null";
        QTest::newRow("closing kept integer")
            << QByteArray(R"({"data":[{"closing":-250}]})") << "data[0].closing"
            << "-250";
        QTest::newRow("id text") << QByteArray(R"({"data":[{"id":" 12 "}]})") << "data[0].id"
                                 << "12";
        QTest::newRow("no data written as null") << QByteArray(R"({"status":1})") << "data"
                                                 << "null";
        QTest::newRow("data object fails") << QByteArray(R"({"data":{}})") << "data"
                                           << "fail data";
    }

    void accountLedger() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<AccountLedgerReportEntity>(answer, path), written);
    }

    void personalLedger_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("voucher id text")
            << QByteArray(R"({"data":[{"voucher_id":"42"}]})") << "data[0].voucher_id"
            << "42";
        QTest::newRow("voucher id decimal")
            << QByteArray(R"({"data":[{"voucher_id":42.0}]})") << "data[0].voucher_id"
            << "42";
        QTest::newRow("voucher id decimal text")
            << QByteArray(R"({"data":[{"voucher_id":"42.9"}]})") << "data[0].voucher_id"
            << "42";
        QTest::newRow("voucher id empty")
            << QByteArray(R"({"data":[{"voucher_id":""}]})") << "data[0].voucher_id"
            << "null";
        QTest::newRow("voucher id blanks")
            << QByteArray(R"({"data":[{"voucher_id":"   "}]})") << "data[0].voucher_id"
            << "null";
        QTest::newRow("voucher id NaN fails") << QByteArray(R"({"data":[{"id":"NaN"}]})") << "data"
                                              << "fail data[0].id";
        QTest::newRow("no data") << QByteArray(R"({"status":1})") << "data"
                                 << "null";
        QTest::newRow("no account") << QByteArray(R"({"status":1})") << "account"
                                    << "null";
        QTest::newRow("account list fails") << QByteArray(R"({"account":[]})") << "account"
                                            << "fail account";
        QTest::newRow("account written")
            << QByteArray(R"({"account":{"name":"Sanjay","city":"Pune"}})") << "account"
            << R"({"name":"Sanjay","city":"Pune"})";
        QTest::newRow("party not written")
            << QByteArray(R"({"data":[{"cash_bank_account_detail":{"username":"Front Desk"}}]})")
            << "data[0].cash_bank_account_detail"
            << "absent";
        QTest::newRow("party as text ignored")
            << QByteArray(R"({"data":[{"name":"Sales","cash_bank_account_detail":"cash"}]})")
            << "data[0].name"
            << R"("Sales")";
    }

    void personalLedger() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<PersonalLedgerReportEntity>(answer, path), written);
    }

    void displayName_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("same name other case")
            << QByteArray(
                   R"({"name":"Main Cash","cash_bank_account_detail":{"company_name":"MAIN CASH"}})")
            << "Main Cash";
        QTest::newRow("user name when no company")
            << QByteArray(R"({"name":"Sales","cash_bank_account_detail":{"company_name":"",)"
                          R"("username":" Front Desk "}})")
            << "Sales - Front Desk";
        QTest::newRow("company of the profile")
            << QByteArray(R"({"name":"Sales","cash_bank_account_detail":{"company_name":"Old",)"
                          R"("profile_data":{"company_name":"HDFC Bank"}}})")
            << "Sales - HDFC Bank";
        QTest::newRow("name key when no user name")
            << QByteArray(R"({"name":"Receipt","cash_bank_account_detail":{"name":"Petty Cash"}})")
            << "Receipt - Petty Cash";
        QTest::newRow("no name no account") << QByteArray("{}") << "No Name";
        QTest::newRow("party no object")
            << QByteArray(R"({"name":"Sales","cash_bank_account_detail":[1]})") << "Sales";
        QTest::newRow("name kept untrimmed")
            << QByteArray(R"({"name":" Sales ","cash_bank_account_detail":{"username":"Asha"}})")
            << " Sales  - Asha";
    }

    void displayName() {
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        QCOMPARE(PersonalLedgerData::fromJson(model_test::object(line)).displayName(), shown);
    }

    void ledgerTextForms() {
        const auto line = PersonalLedgerData::fromJson(model_test::object(
            R"({"date":"05-03-2026","name":"Sales","voucher_type":"Sales Invoice",)"
            R"("voucher_no":"S-12","voucher_id":42,"debit":1500,"credit":0,"balance":"1500.50",)"
            R"("cash_bank_account_detail":{"username":"Front Desk"}})"));
        QCOMPARE(
            line.toString(),
            QStringLiteral(R"({"date":"05-03-2026","name":"Sales","voucher_type":"Sales Invoice",)"
                           R"("voucher_no":"S-12","voucher_id":42,"id":null,"debit":1500,)"
                           R"("credit":0,"balance":1500.5})"));
        QCOMPARE(AccountInfo{}.toString(), QStringLiteral("Instance of 'AccountInfo'"));
    }
};

VELKORA_TEST(AccountBooksTest)
#include "tst_account_books.moc"
