// "user_login_type": the signed-in account's role, as the shells and homes read it after
// sign-in; an account that has not chosen its business yet has none.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_store.h"

#include <QTest>

using platform::json::JsonObject;
using standintest::SignedInStandin;
using standintest::textAt;

class StandinLoginTypeTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the role written to the store and the role the endpoint has to answer.
    void loginType_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("answered");
        QTest::newRow("garage") << "garage"
                                << "garage";
        QTest::newRow("shop") << "shop"
                              << "shop";
        QTest::newRow("shop employee") << "shop_employee"
                                       << "shop_employee";
        // A null QString is written as SQL NULL below. On the answer's side it equals an empty
        // string, because QString compares null and empty as equal.
        QTest::newRow("no business chosen") << QString() << QString();
    }
    void loginType() {
        QFETCH(QString, stored);
        QFETCH(QString, answered);
        SignedInStandin s;
        s.signIn(QStringLiteral("9123456780"));
        // The role is set straight in the store, so the test covers only how it is read back, not
        // how an account gets it.
        s.server.store().exec(QStringLiteral("UPDATE users SET login_type = ? WHERE id = ?"),
                              {stored.isNull() ? QVariant() : QVariant(stored), s.me});
        const JsonObject answer = s.client->post(QStringLiteral("user_login_type"), {});
        QCOMPARE(textAt(answer, "status"), QStringLiteral("1"));
        QCOMPARE(textAt(answer, "login_type"), answered);
    }

    // Each account reads its own role.
    void perAccount() {
        // The newest user id is taken for the second account, so its sign-in has to come before
        // the update and no other account may be added in between. The first account must still
        // read "garage" afterwards, which shows that the answer depends on who asks.
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456781"));
        auto other = s.signedInClient(QStringLiteral("9123456782"));
        s.server.store().exec(
            QStringLiteral("UPDATE users SET login_type = 'shop' WHERE id = ?"),
            {s.server.store().number(QStringLiteral("SELECT max(id) FROM users"))});
        QCOMPARE(textAt(s.client->post(QStringLiteral("user_login_type"), {}), "login_type"),
                 QStringLiteral("garage"));
        QCOMPARE(textAt(other->post(QStringLiteral("user_login_type"), {}), "login_type"),
                 QStringLiteral("shop"));
    }
};

VELKORA_TEST(StandinLoginTypeTest)
#include "tst_standin_login_type.moc"
