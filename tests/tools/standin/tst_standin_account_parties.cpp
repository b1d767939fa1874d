// The stand-in's account parties: the accounts each business starts with, an account of any
// group saved and listed under its kind, edited and deleted, the customers listed as account
// customers, and a bank account saved with its bank kept where the bank screen lists it.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "corvane/models/entity/customer_list_entity.h"
#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::JsonArray;
using platform::json::JsonObject;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

struct AccountPartiesFixture : SignedInStandin {
    // A demo business: it starts with the demo bank account too.
    AccountPartiesFixture() {
        signIn(QStringLiteral("9123456785"));
        server.markDemoBusiness(me);
    }

    JsonObject post(const char* endpoint, JsonObject body) {
        return client->post(QString::fromLatin1(endpoint), body);
    }
    QStringList names(const char* type, const char* search = "") {
        const JsonObject answer =
            post("customer_list", {{"type", type}, {"page", 1}, {"search", search}});
        // What the app reads the answer with takes it.
        corvane::CustomerListEntity::fromJson(answer);
        QStringList out;
        for (const auto& row : answer.at("data").as_array())
            out << platform::json::anyAsText(row.as_object().at("username"));
        return out;
    }
    qint64 idOf(const char* type, const QString& name) {
        const JsonObject answer = post("customer_list", {{"type", type}, {"page", 1}});
        for (const auto& row : answer.at("data").as_array())
            if (platform::json::anyAsText(row.as_object().at("username")) == name)
                return row.as_object().at("id").to_number<qint64>();
        return 0;
    }
};

} // namespace

class StandinAccountPartiesTest : public QObject {
    Q_OBJECT
private slots:
    void aBusinessStartsWithCashBankAndExpenseAccounts() {
        AccountPartiesFixture f;
        const QStringList cashBank = f.names("cash_bank");
        QCOMPARE(cashBank.first(), QStringLiteral("Cash")); // the first stays the cash account
        QVERIFY(cashBank.contains(QStringLiteral("HDFC Bank")));
        QCOMPARE(f.names("cash"), QStringList{QStringLiteral("Cash")});
        QVERIFY(f.names("bank").contains(QStringLiteral("HDFC Bank")));
        QVERIFY(!f.names("bank").contains(QStringLiteral("Cash")));
        QCOMPARE(f.names("expenses_account"), QStringList{QStringLiteral("Office Expenses")});
        // The account list offers them all (a journal line may name any account).
        const QStringList accounts = f.names("account_customer");
        for (const char* name : {"Cash", "HDFC Bank", "Office Expenses"})
            QVERIFY2(accounts.contains(QString::fromLatin1(name)), name);
        QCOMPARE(f.names("account_customer", "cas"), QStringList{QStringLiteral("Cash")});
        QVERIFY(f.names("account_customer", "zzz").isEmpty());
    }

    // Under its kind and in the account list, never under another kind.
    void anAccountOfEachGroupIsListedUnderItsKind_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("other");
        QTest::newRow("supplier") << "3"
                                  << "account_customer"
                                  << "expenses_account";
        QTest::newRow("expense") << "9"
                                 << "expenses_account"
                                 << "cash";
        QTest::newRow("cash") << "5"
                              << "cash"
                              << "expenses_account";
    }
    void anAccountOfEachGroupIsListedUnderItsKind() {
        QFETCH(QString, group);
        QFETCH(QString, type);
        QFETCH(QString, other);
        AccountPartiesFixture f;
        const JsonObject saved =
            f.post("account_party_add_update", {{"name", "Shree Auto Parts"},
                                                {"company_name", "Shree Auto Parts"},
                                                {"group_name_id", group.toStdString()},
                                                {"registration_type_id", "2"},
                                                {"opening_balance", "-500.0"},
                                                {"ac_entry_type", "Dr"}});
        QCOMPARE(textAt(saved, "status"), QStringLiteral("1"));
        const QByteArray kind = type.toLatin1();
        QVERIFY(f.names(kind.constData()).contains(QStringLiteral("Shree Auto Parts")));
        QVERIFY(f.names(kind.constData(), "shree").contains(QStringLiteral("Shree Auto Parts")));
        QVERIFY(!f.names(kind.constData(), "zzz").contains(QStringLiteral("Shree Auto Parts")));
        QVERIFY(f.names("account_customer").contains(QStringLiteral("Shree Auto Parts")));
        QVERIFY(
            !f.names(other.toLatin1().constData()).contains(QStringLiteral("Shree Auto Parts")));
    }

    void anAccountIsEditedAndDeleted() {
        AccountPartiesFixture f;
        f.post("account_party_add_update", {{"name", "Old Name"}, {"group_name_id", "3"}});
        const qint64 id = f.idOf("account_customer", QStringLiteral("Old Name"));
        QVERIFY(id > 0);
        const JsonObject edited = f.post(
            "account_party_add_update",
            {{"customer_id", std::to_string(id)}, {"name", "New Name"}, {"group_name_id", "3"}});
        QCOMPARE(textAt(edited, "status"), QStringLiteral("1"));
        QCOMPARE(f.idOf("account_customer", QStringLiteral("New Name")), id);
        QCOMPARE(f.idOf("account_customer", QStringLiteral("Old Name")), 0);
        const JsonObject deleted =
            f.post("account_party_delete", {{"party_id", std::to_string(id)}});
        QCOMPARE(textAt(deleted, "status"), QStringLiteral("1"));
        QCOMPARE(f.idOf("account_customer", QStringLiteral("New Name")), 0);
    }

    void unknownAccountsAndGroupsAreRefused() {
        AccountPartiesFixture f;
        QCOMPARE(
            textAt(f.post("account_party_add_update", {{"name", "X"}, {"group_name_id", "4242"}}),
                   "status"),
            QStringLiteral("0"));
        QCOMPARE(textAt(f.post("account_party_delete", {{"party_id", "999999"}}), "status"),
                 QStringLiteral("0"));
    }

    void theCustomersAreAccountCustomersToo() {
        AccountPartiesFixture f;
        f.post("customer_add_update", {{"name", "Leela Rao"}, {"mobile_number", "9822003344"}});
        QVERIFY(f.names("account_customer").contains(QStringLiteral("Leela Rao")));
    }

    void aBankAccountWithItsBankStaysWithTheBankScreen() {
        AccountPartiesFixture f;
        f.post("account_party_add_update", {{"name", "Axis Current"},
                                            {"group_name_id", "4"},
                                            {"bank_name", "Axis Bank"},
                                            {"ifsc_code", "UTIB0000001"},
                                            {"bank_account_number", "912010000001"}});
        QVERIFY(f.names("bank_list").contains(QStringLiteral("Axis Current")));
        QVERIFY(f.names("cash_bank").contains(QStringLiteral("Axis Current")));
    }
};

VELKORA_TEST(StandinAccountPartiesTest)
#include "tst_standin_account_parties.moc"
