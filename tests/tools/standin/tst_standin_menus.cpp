// The stand-in's endpoints of the "Dashboard" menus: the contact data without an envelope, and
// the role switch, which the user's next "user_login_type" reflects.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QTest>

using platform::json::JsonObject;
using standintest::SignedInStandin;
using standintest::textAt;

class StandinMenusTest : public QObject {
    Q_OBJECT
private slots:
    void contactUs() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456701"));
        const JsonObject answer = s.client->post(QStringLiteral("contact_us"));
        QVERIFY(!answer.contains("status"));
        const JsonObject office = answer.at("office_helpline").as_object();
        QVERIFY(!textAt(office, "Contact Phone").isEmpty());
        QVERIFY(!textAt(office, "Whatsapp No").isEmpty());
        QVERIFY(!textAt(office, "Opening Hours").isEmpty());
        QCOMPARE(textAt(answer.at("user").as_object(), "phoneno"), QStringLiteral("9123456701"));
    }

    void switchRoles_data() {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("to the customer side") << "customer" << true;
        QTest::newRow("back to the shop") << "shop" << true;
        QTest::newRow("unknown role") << "admin" << false;
    }
    void switchRoles() {
        QFETCH(QString, requested);
        QFETCH(bool, accepted);
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456702"));
        JsonObject body;
        body["login_type"] = platform::json::Json(requested.toStdString());
        const JsonObject answer = s.client->post(QStringLiteral("switch_to_customer"), body);
        QCOMPARE(standintest::intAt(answer, "status"), accepted ? 1 : 0);
        const auto user = s.server.store().row(
            QStringLiteral("SELECT login_type FROM users WHERE id = ?"), {s.me});
        QVERIFY(user);
        const QString stored = user->value(QStringLiteral("login_type")).toString();
        if (!accepted) {
            QCOMPARE(stored, QStringLiteral("garage"));
            return;
        }
        QCOMPARE(textAt(answer, "login_type"), requested);
        QCOMPARE(textAt(answer, "previous_type"), QStringLiteral("garage"));
        QCOMPARE(stored, requested);
    }
};

VELKORA_TEST(StandinMenusTest)
#include "tst_standin_menus.moc"
