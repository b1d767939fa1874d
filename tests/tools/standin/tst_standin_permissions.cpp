#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/permission_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// A stand-in in this process with one user signed in through the sign-in steps.
struct PermissionsFixture : SignedInStandin {
    PermissionsFixture() { signIn(QStringLiteral("9123456785")); }
    // Writes to the store directly and leaves the client's token as it is, so the same session
    // goes on under the new login type. It needs the id in me, and so a finished sign-in.
    void loginAs(const char* type) {
        server.store().exec(QStringLiteral("UPDATE users SET login_type = ? WHERE id = ?"),
                            {QString::fromLatin1(type), me});
    }
    // "NAME=0/1" of every permission type answered, in order.
    QStringList granted() {
        const JsonObject answer = client->post(QStringLiteral("check_permission"), {});
        QStringList out;
        // A refusal becomes a single "status ..." entry instead of an empty list, so the failure
        // message of a lookup shows what the server answered.
        if (textAt(answer, "status") != QLatin1String("1"))
            return {QStringLiteral("status ") + textAt(answer, "status")};
        // The types sit one level down, inside groups; the flat list drops the group they came
        // from.
        for (const Json& group : answer.at("permission").as_array()) {
            for (const Json& type : group.as_object().at("permission_type").as_array()) {
                const JsonObject& t = type.as_object();
                out << textAt(t, "name") + QLatin1Char('=') +
                           (t.at("check_sub_permission").as_bool() ? QLatin1Char('1')
                                                                   : QLatin1Char('0'));
            }
        }
        return out;
    }
};

} // namespace

class StandinPermissionsTest : public QObject {
    Q_OBJECT
private slots:
    // The owner holds both permissions with no grant at all, while an employee holds just what was
    // granted. The grant is written in lower case, "add job card", and shows up in the answer as
    // "ADD JOB CARD=1", with "EDIT JOB CARD=0" beside it.
    void permissionsByLogin_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<QString>("addJobCard");
        QTest::addColumn<QString>("editJobCard");
        QTest::newRow("owner has all") << "garage" << QStringList{} << "1"
                                       << "1";
        QTest::newRow("employee without grants") << "garage_employee" << QStringList{} << "0"
                                                 << "0";
        QTest::newRow("employee with add") << "shop_employee" << QStringList{"add job card"} << "1"
                                           << "0";
    }
    void permissionsByLogin() {
        QFETCH(QString, login);
        QFETCH(QStringList, grants);
        QFETCH(QString, addJobCard);
        QFETCH(QString, editJobCard);
        PermissionsFixture f;
        f.loginAs(qPrintable(login));
        f.server.permissions().grant(f.me, grants);
        const QStringList answered = f.granted();
        // The lookup compares whole entries, so a permission missing from the answer fails just as
        // a wrong digit does. The message prints the full answer.
        QVERIFY2(answered.contains(QStringLiteral("ADD JOB CARD=") + addJobCard),
                 qPrintable(answered.join(QLatin1Char(' '))));
        QVERIFY2(answered.contains(QStringLiteral("EDIT JOB CARD=") + editJobCard),
                 qPrintable(answered.join(QLatin1Char(' '))));
    }

    void signedOutIsRefused() {
        PermissionsFixture f;
        // The user stays in the store; the empty token alone makes this request a signed-out one.
        f.client->token.clear();
        const JsonObject answer = f.client->post(QStringLiteral("check_permission"), {});
        QVERIFY(textAt(answer, "status") != QLatin1String("1"));
    }
};

VELKORA_TEST(StandinPermissionsTest)
#include "tst_standin_permissions.moc"
