#include "support/test_registry.h"

#include "standin_client.h"

#include "standin/permission_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::StandinClient;

namespace {

QString textAt(const JsonObject& object, const char* key) {
    const Json* value = platform::json::find(object, key);
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

// A stand-in in this process with one user signed in through the sign-in steps.
struct Fixture {
    StandinServer server{
        {.databasePath = QStringLiteral(":memory:"), .filesFolder = {}, .printConsole = false}};
    QString lastCode;
    std::unique_ptr<StandinClient> client;
    qint64 me = 0;

    Fixture() {
        QObject::connect(&server, &StandinServer::codeSent,
                         [this](const QString&, const QString& code) { lastCode = code; });
        QString error;
        if (!server.start(0, &error))
            qFatal("stand-in did not start: %s", qPrintable(error));
        client = std::make_unique<StandinClient>(server.baseUrl());
        JsonObject phone;
        phone["phoneno"] = "9123456785";
        phone["countryCode"] = "+91";
        client->post(QStringLiteral("step1"), phone);
        phone["otp"] = platform::json::toJsonString(lastCode);
        const JsonObject verified = client->post(QStringLiteral("verifyphone"), phone);
        client->token = textAt(verified.at("user_data").as_object(), "userToken");
        me = server.store().number(QStringLiteral("SELECT max(id) FROM users"));
    }
    void loginAs(const char* type) {
        server.store().exec(QStringLiteral("UPDATE users SET login_type = ? WHERE id = ?"),
                            {QString::fromLatin1(type), me});
    }
    // "NAME=0/1" of every permission type answered, in order.
    QStringList granted() {
        const JsonObject answer = client->post(QStringLiteral("check_permission"), {});
        QStringList out;
        if (textAt(answer, "status") != QLatin1String("1"))
            return {QStringLiteral("status ") + textAt(answer, "status")};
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
        Fixture f;
        f.loginAs(qPrintable(login));
        f.server.permissions().grant(f.me, grants);
        const QStringList answered = f.granted();
        QVERIFY2(answered.contains(QStringLiteral("ADD JOB CARD=") + addJobCard),
                 qPrintable(answered.join(QLatin1Char(' '))));
        QVERIFY2(answered.contains(QStringLiteral("EDIT JOB CARD=") + editJobCard),
                 qPrintable(answered.join(QLatin1Char(' '))));
    }

    void signedOutIsRefused() {
        Fixture f;
        f.client->token.clear();
        const JsonObject answer = f.client->post(QStringLiteral("check_permission"), {});
        QVERIFY(textAt(answer, "status") != QLatin1String("1"));
    }
};

VELKORA_TEST(StandinPermissionsTest)
#include "tst_standin_permissions.moc"
