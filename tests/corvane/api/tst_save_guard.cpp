// The guard of a save whose answer never came: the check of a record the service lists (what
// proves that a record is there or is not), the guard's reading of a list it could not read
// before the send, and the look again at an unconfirmed save that sends nothing.
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "platform/config/app_config.h"
#include "platform/json/text_forms.h"
#include "platform/services/fakes/fake_services.h"
#include "support/fake_api_server.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

#include <memory>
#include <optional>

using corvane::ApiResult;
using corvane::SaveCheck;
using corvane::SaveGuard;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;

namespace {

const QString kList = QStringLiteral("/api/garage_shop_jobcard_list");
const QString kCreate = QStringLiteral("/api/garage_shop_jobcard_create");
const QString kKey = QStringLiteral("garage_shop_jobcard_create vehicle_id 7");

// Job cards of vehicle 7 are the record's kind.
SaveCheck vehicleSeven() {
    return SaveCheck::listed(
        QStringLiteral("garage_shop_jobcard_list"), {}, [](const platform::json::JsonObject& row) {
            const platform::json::Json* vehicle = platform::json::find(row, "vehicle_id");
            return vehicle != nullptr && platform::json::anyAsText(*vehicle) == QLatin1String("7");
        });
}

const char* foundName(SaveCheck::Found found) {
    switch (found) {
    case SaveCheck::Found::Yes:
        return "found";
    case SaveCheck::Found::No:
        return "nothing";
    case SaveCheck::Found::CannotTell:
        break;
    }
    return "cannot tell";
}

const char* outcomeName(SaveGuard::Outcome outcome) {
    switch (outcome) {
    case SaveGuard::Outcome::Answered:
        return "answered";
    case SaveGuard::Outcome::Confirmed:
        return "confirmed";
    case SaveGuard::Outcome::NotStored:
        return "not stored";
    case SaveGuard::Outcome::Unconfirmed:
        break;
    }
    return "unconfirmed";
}

// An answer of the list as a row gives it: "cut" and "dropped" lose a JSON answer, "html" is
// an HTML page, anything else a JSON answer.
FakeAnswer listAnswer(const QString& kind, const QByteArray& body, int status) {
    if (kind == QLatin1String("html"))
        return FakeAnswer::raw(body, "text/html", status);
    const FakeAnswer json = FakeAnswer::json(body, status);
    if (kind == QLatin1String("cut"))
        return json.cutShortInstead();
    if (kind == QLatin1String("dropped"))
        return json.droppedInstead();
    return json;
}

} // namespace

class SaveGuardTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    std::unique_ptr<FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;

    [[nodiscard]] QString look(const SaveCheck& check, std::optional<QStringList> before) {
        return QString::fromLatin1(foundName(testsupport::runTask(check.find(before)).found));
    }
    [[nodiscard]] SaveGuard::Result save() {
        std::function<QCoro::Task<ApiResult>()> send = [] {
            return corvane::ControllerRequest::post(
                nullptr, QStringLiteral("garage_shop_jobcard_create"), {});
        };
        return testsupport::runTask(SaveGuard::run(kKey, vehicleSeven(), send));
    }

private slots:
    void init() {
        fakes = platform::services::Services::installFakes();
        server = std::make_unique<FakeApiServer>();
        QVERIFY(server->isListening());
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        SaveGuard::reset();
    }
    void cleanup() {
        SaveGuard::reset();
        config.reset();
        server.reset();
    }

    // A list answer that cannot prove the record there or not there is no reading: neither
    // the list before the send nor the look after it, whatever rows it carries.
    void listedProvesNothingByARefusedList_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("httpStatus");
        const QByteArray rows = R"("data":[{"id":52,"vehicle_id":7}])";
        const auto row = [](const char* name, const char* kind, const QByteArray& body,
                            int status = 200) {
            QTest::newRow(name) << QString::fromLatin1(kind) << body << status;
        };
        row("status 0", "json", "{\"status\":0," + rows + "}");
        row("status \"0\"", "json", "{\"status\":\"0\"," + rows + "}");
        row("status false", "json", "{\"status\":false," + rows + "}");
        row("no status", "json", "{" + rows + "}");
        row("status null", "json", "{\"status\":null," + rows + "}");
        row("status as a word", "json", "{\"status\":\"ok\"," + rows + "}");
        row("status 2", "json", "{\"status\":2," + rows + "}");
        row("HTTP 500 with rows", "json", "{\"status\":1," + rows + "}", 500);
        row("HTTP 401", "json", R"({"status":1,"message":"Unauthenticated"})", 401);
        row("HTML 500", "html", "<html>Server Error</html>", 500);
        row("HTML 200", "html", "<html>Maintenance</html>");
        row("no rows", "json", R"({"status":1,"message":"ok"})");
        row("rows null", "json", R"({"status":1,"data":null})");
        row("rows an object", "json", R"({"status":1,"data":{"id":52,"vehicle_id":7}})");
        row("rows a text", "json", R"({"status":1,"data":"none"})");
        row("body cut short", "cut", "{\"status\":1," + rows + "}");
        row("connection dropped", "dropped", "{\"status\":1," + rows + "}");
    }
    void listedProvesNothingByARefusedList() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        QFETCH(int, httpStatus);
        server->setAnswer(kList, listAnswer(kind, body, httpStatus));
        const SaveCheck check = vehicleSeven();
        QCOMPARE(testsupport::runTask(check.before()), std::optional<QStringList>());
        QCOMPARE(look(check, QStringList{QStringLiteral("40")}), QStringLiteral("cannot tell"));
        QCOMPARE(look(check, QStringList()), QStringLiteral("cannot tell"));
        QCOMPARE(look(check, std::nullopt), QStringLiteral("cannot tell"));
    }

    // An accepted list ("status" 1, "1" or true) proves it: a record of the kind not listed
    // before is found (with its id); without the list from before, only a list without any
    // record of the kind proves that nothing was stored.
    void listedReadsAnAcceptedList_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("readBefore");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("id");
        // Whether the list before the send was read (it listed job card 40).
        const bool forty = true;
        const bool unread = false;
        QTest::newRow("a new one")
            << QByteArray(
                   R"({"status":1,"data":[{"id":52,"vehicle_id":"7"},{"id":40,"vehicle_id":7}]})")
            << forty << "found"
            << "52";
        QTest::newRow("status as text")
            << QByteArray(R"({"status":"1","data":[{"id":52,"vehicle_id":7}]})") << forty << "found"
            << "52";
        QTest::newRow("status true")
            << QByteArray(R"({"status":true,"data":[{"id":52,"vehicle_id":7}]})") << forty
            << "found"
            << "52";
        QTest::newRow("only the one before")
            << QByteArray(R"({"status":1,"data":[{"id":40,"vehicle_id":7}]})") << forty << "nothing"
            << "";
        QTest::newRow("a new one of another kind")
            << QByteArray(
                   R"({"status":1,"data":[{"id":53,"vehicle_id":8},{"id":40,"vehicle_id":7}]})")
            << forty << "nothing"
            << "";
        QTest::newRow("empty") << QByteArray(R"({"status":1,"data":[]})") << forty << "nothing"
                               << "";
        QTest::newRow("unread before, an older one listed")
            << QByteArray(R"({"status":1,"data":[{"id":40,"vehicle_id":7}]})") << unread
            << "cannot tell"
            << "";
        QTest::newRow("unread before, none of the kind")
            << QByteArray(R"({"status":1,"data":[{"id":53,"vehicle_id":8}]})") << unread
            << "nothing"
            << "";
        QTest::newRow("unread before, empty")
            << QByteArray(R"({"status":1,"data":[]})") << unread << "nothing"
            << "";
    }
    void listedReadsAnAcceptedList() {
        QFETCH(QByteArray, list);
        QFETCH(bool, readBefore);
        QFETCH(QString, found);
        QFETCH(QString, id);
        server->setAnswer(kList, FakeAnswer::json(list));
        const std::optional<QStringList> before =
            readBefore ? std::optional(QStringList{QStringLiteral("40")}) : std::nullopt;
        const SaveCheck::Finding finding = testsupport::runTask(vehicleSeven().find(before));
        QCOMPARE(QString::fromLatin1(foundName(finding.found)), found);
        QCOMPARE(finding.id, id);
    }

    // The list before the send could not be read and the save's answer was lost: an older job
    // card of the vehicle listed afterwards is no proof that this one was stored, neither at
    // once nor when the next save with the key looks again (which then sends nothing); only a
    // list without one of the kind says that nothing was stored (saves sent 1, then 2).
    void aFailedListBeforeALostSaveFindsNoOlderRecord_data() {
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("again");
        QTest::addColumn<int>("sent");
        QTest::newRow("an older one listed")
            << QByteArray(R"({"status":1,"data":[{"id":40,"vehicle_id":7}]})") << "unconfirmed"
            << "unconfirmed" << 1;
        QTest::newRow("none of the kind")
            << QByteArray(R"({"status":1,"data":[{"id":41,"vehicle_id":8}]})") << "not stored"
            << "answered" << 2;
    }
    void aFailedListBeforeALostSaveFindsNoOlderRecord() {
        QFETCH(QByteArray, after);
        QFETCH(QString, first);
        QFETCH(QString, again);
        QFETCH(int, sent);
        // Read twice before the send, failing both times.
        server->queueAnswer(kList, FakeAnswer::raw("<html>down</html>", "text/html", 500));
        server->queueAnswer(kList, FakeAnswer::json(R"({"status":1})").cutShortInstead());
        server->setAnswer(kList, FakeAnswer::json(after));
        server->queueAnswer(kCreate, FakeAnswer::json(R"({"status":1})").droppedInstead());
        server->setAnswer(kCreate, FakeAnswer::json(R"({"status":1})"));

        const SaveGuard::Result lost = save();
        QCOMPARE(QString::fromLatin1(outcomeName(lost.outcome)), first);
        QCOMPARE(SaveGuard::isUnconfirmed(kKey), first == QLatin1String("unconfirmed"));
        QCOMPARE(server->requestsTo(kCreate).size(), 1);
        // The list reads as it did after the send, however often it is read.
        server->reset();
        server->setAnswer(kList, FakeAnswer::json(after));
        server->setAnswer(kCreate, FakeAnswer::json(R"({"status":1})"));
        const SaveGuard::Result next = save();
        QCOMPARE(QString::fromLatin1(outcomeName(next.outcome)), again);
        QVERIFY(server->roundTrip());
        QCOMPARE(1 + server->requestsTo(kCreate).size(), sent);
    }

    // A failed reading of the list before the send is made once more: the lost save is then
    // told from the older job card.
    void aFailedListBeforeIsReadAgain() {
        server->queueAnswer(kList, FakeAnswer::raw("<html>down</html>", "text/html", 500));
        server->queueAnswer(kList,
                            FakeAnswer::json(R"({"status":1,"data":[{"id":40,"vehicle_id":7}]})"));
        server->setAnswer(
            kList,
            FakeAnswer::json(
                R"({"status":1,"data":[{"id":52,"vehicle_id":7},{"id":40,"vehicle_id":7}]})"));
        server->setAnswer(kCreate, FakeAnswer::json(R"({"status":1})").droppedInstead());
        const SaveGuard::Result lost = save();
        QCOMPARE(QString::fromLatin1(outcomeName(lost.outcome)), QStringLiteral("confirmed"));
        QCOMPARE(lost.id, QStringLiteral("52"));
        QCOMPARE(server->requestsTo(kList).size(), 3);
        QCOMPARE(server->requestsTo(kCreate).size(), 1);
    }

    // Looking again at an unconfirmed save sends nothing: found gives the record's id and
    // forgets the key, no check possible keeps it; a key never unconfirmed reads as nothing
    // stored.
    void confirmLooksWithoutSending_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("kept");
        QTest::newRow("found")
            << "json"
            << QByteArray(
                   R"({"status":1,"data":[{"id":52,"vehicle_id":7},{"id":40,"vehicle_id":7}]})")
            << "found"
            << "52" << false;
        QTest::newRow("nothing") << "json"
                                 << QByteArray(R"({"status":1,"data":[{"id":40,"vehicle_id":7}]})")
                                 << "nothing"
                                 << "" << false;
        QTest::newRow("failing") << "html" << QByteArray("<html>down</html>") << "cannot tell"
                                 << "" << true;
    }
    void confirmLooksWithoutSending() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, list);
        QFETCH(QString, found);
        QFETCH(QString, id);
        QFETCH(bool, kept);
        QCOMPARE(testsupport::runTask(SaveGuard::confirm(kKey, vehicleSeven())).found,
                 SaveCheck::Found::No);
        server->queueAnswer(kList,
                            FakeAnswer::json(R"({"status":1,"data":[{"id":40,"vehicle_id":7}]})"));
        server->queueAnswer(kList, FakeAnswer::raw("<html>down</html>", "text/html", 500));
        server->setAnswer(kCreate, FakeAnswer::json(R"({"status":1})").cutShortInstead());
        QCOMPARE(save().outcome, SaveGuard::Outcome::Unconfirmed);
        server->setAnswer(kList, listAnswer(kind, list, kind == QLatin1String("html") ? 500 : 200));

        const SaveCheck::Finding finding =
            testsupport::runTask(SaveGuard::confirm(kKey, vehicleSeven()));
        QCOMPARE(QString::fromLatin1(foundName(finding.found)), found);
        QCOMPARE(finding.id, id);
        QCOMPARE(SaveGuard::isUnconfirmed(kKey), kept);
        QVERIFY(server->roundTrip());
        QCOMPARE(server->requestsTo(kCreate).size(), 1);
    }
};

VELKORA_TEST(SaveGuardTest)

#include "tst_save_guard.moc"
