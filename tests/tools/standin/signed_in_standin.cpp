#include "signed_in_standin.h"

#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

namespace standintest {

using platform::json::Json;
using platform::json::JsonObject;

QString textAt(const JsonObject& object, const char* key) {
    const Json* value = platform::json::find(object, key);
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

qint64 intAt(const JsonObject& object, const char* key) {
    const Json* value = platform::json::find(object, key);
    return value && value->is_int64() ? value->get_int64() : -1;
}

QDateTime standinStart() {
    return QDateTime(QDate(2026, 12, 16), QTime(10, 0));
}

SignedInStandin::SignedInStandin() {
    start();
}

SignedInStandin::SignedInStandin(platform::async::Clock& standinClock)
    : server{{.databasePath = QStringLiteral(":memory:"),
              .filesFolder = {},
              .printConsole = false,
              .clock = &standinClock}} {
    start();
}

SignedInStandin::SignedInStandin(const QString& databasePath)
    : server{{.databasePath = databasePath,
              .filesFolder = {},
              .printConsole = false,
              .clock = &clock}} {
    start();
}

void SignedInStandin::start() {
    QObject::connect(&server, &standin::StandinServer::codeSent,
                     [this](const QString&, const QString& code) { lastCode = code; });
    QString error;
    if (!server.start(0, &error))
        qFatal("stand-in did not start: %s", qPrintable(error));
    client = std::make_unique<StandinClient>(server.baseUrl());
}

void SignedInStandin::phoneSteps(StandinClient& who, const QString& phone) {
    JsonObject body;
    body["phoneno"] = platform::json::toJsonString(phone);
    body["countryCode"] = "+91";
    who.post(QStringLiteral("step1"), body);
    body["otp"] = platform::json::toJsonString(lastCode);
    const JsonObject verified = who.post(QStringLiteral("verifyphone"), body);
    who.token = textAt(verified.at("user_data").as_object(), "userToken");
}

void SignedInStandin::signIn(const QString& phone) {
    phoneSteps(*client, phone);
    me = server.store().number(QStringLiteral("SELECT max(id) FROM users"));
}

void SignedInStandin::signInGarage(const QString& phone) {
    signIn(phone);
    JsonObject email;
    email["username"] = "Ravi";
    email["email"] = "ravi@example.com";
    client->post(QStringLiteral("step2"), email);
    email["otp"] = platform::json::toJsonString(lastCode);
    client->post(QStringLiteral("verifyemail"), email);
    JsonObject choice;
    choice["category_id"] = "1";
    choice["sub_category_id"] = "1";
    choice["service_id"] = "1,2";
    client->post(QStringLiteral("step3"), choice);
}

void SignedInStandin::signInDemoGarage(const QString& phone) {
    signInGarage(phone);
    server.markDemoBusiness(me);
}

std::unique_ptr<StandinClient> SignedInStandin::signedInClient(const QString& phone) {
    auto signedIn = std::make_unique<StandinClient>(server.baseUrl());
    phoneSteps(*signedIn, phone);
    return signedIn;
}

} // namespace standintest
