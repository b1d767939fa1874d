/*
 * Runs GenericRemarkController against the loopback API double and checks the bodies it sends, the
 * list it holds and the toasts it raises. Every test builds an Environment first, then scripts the
 * answers and gets a controller from the registry; runTask drives a controller task to its result.
 * The Environment destructor empties the registry, so the tests can share one tag without sharing
 * a controller. Job sheet, lead and salesman business remarks have their own endpoints and owner
 * key but fill the same remarkList.
 */
#include "customer_fixture.h"

#include "corvane/widget/controllers/generic_remark_controller.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

#include <memory>

using corvane::Constants;
using corvane::GenericRemarkController;
using corvane::RemarkGarageCustomerListData;
using customertest::Environment;
using Family = GenericRemarkController::Family;

namespace {

// Ids 7 and 8 are what the list checks look for. By the rule in editRule_data, profile_id 12 marks
// a business remark and 0 one of the customer's own.
const QByteArray kTwoRemarks =
    R"({"status":1,"data":[{"id":7,"remark":"Called","status":"pending","profile_id":12},)"
    R"({"id":8,"remark":"Thanks","status":"done","profile_id":0}]})";

// Call this after the Environment is built and the login type is stored:
// loginTypeOfTheWrongKindIsLogged checks the outcome of reading it straight after this call. The
// tag is only the registry key; the owner id goes with each request, so the lead test works on
// owner 31 under tag 55.
std::shared_ptr<GenericRemarkController> makeController(const QString& tag = "55") {
    return platform::state::Registry::instance().put<GenericRemarkController>(
        [] { return std::make_shared<GenericRemarkController>(); }, tag);
}

// A remark without an id shows up as -1, so it breaks a comparison instead of dropping out unseen.
QList<qint64> idsOf(const GenericRemarkController& controller) {
    QList<qint64> ids;
    for (const RemarkGarageCustomerListData& remark : controller.remarkList.get())
        ids.append(remark.id.value_or(-1));
    return ids;
}

// Endpoint names without the "/api/" prefix, which the Environment helpers put in front.
struct Endpoints {
    QString list;
    QString save;
    QString remove;
    // The body member that says whose remarks are meant.
    QString ownerKey;
};

Endpoints endpointsOf(Family family) {
    switch (family) {
    case Family::Lead:
        return {"garage_shop_customer_lead_remark_list",
                "garage_shop_customer_lead_remark_add_update",
                "garage_shop_customer_lead_remark_delete", "lead_id"};
    case Family::SalesmanBusiness:
        return {"salesman_garage_shop_remark_list", "salesman_garage_shop_remark_add_update",
                "salesman_garage_shop_remark_delete", "profile_id"};
    // Leaves the switch for the return below it, so every path returns a value while the switch
    // needs no default, and compilers can warn when a family is added but not handled.
    case Family::JobSheet:
        break;
    }
    return {"garage_shop_customer_jobsheet_remark_list",
            "garage_shop_customer_jobsheet_remark_add_update",
            "garage_shop_customer_jobsheet_remark_delete", "jobsheet_id"};
}

} // namespace

class GenericRemarkControllerTest : public QObject {
    Q_OBJECT

private slots:
    // The rule behind the rows: a customer may edit a remark whose profile id is 0 or missing,
    // everyone else one with another profile id. So profile id 12 is closed to "customer" and open
    // to "garage", and having no login type counts as not being a customer.
    void editRule_data() {
        QTest::addColumn<QString>("storedLoginType"); // "-": none stored
        QTest::addColumn<QString>("profileId");       // "-": missing
        QTest::addColumn<bool>("editable");

        QTest::newRow("customer, own remark (0)") << "customer"
                                                  << "0" << true;
        QTest::newRow("customer, own remark (missing)") << "customer"
                                                        << "-" << true;
        QTest::newRow("customer, business remark") << "customer"
                                                   << "12" << false;
        // The stored text is matched without regard to this capital, so "Customer" gets the
        // customer's rights.
        QTest::newRow("Customer stored with a capital") << "Customer"
                                                        << "0" << true;
        QTest::newRow("garage, customer's remark") << "garage"
                                                   << "0" << false;
        QTest::newRow("garage, business remark") << "garage"
                                                 << "12" << true;
        QTest::newRow("salesman, business remark") << "salesman"
                                                   << "12" << true;
        QTest::newRow("no login type, customer's remark") << "-"
                                                          << "0" << false;
        QTest::newRow("no login type, business remark") << "-"
                                                        << "12" << true;
    }
    void editRule() {
        QFETCH(QString, storedLoginType);
        QFETCH(QString, profileId);
        QFETCH(bool, editable);
        Environment env;
        // Stored before the controller is made; "-" leaves the preference absent, which is a
        // different case from an empty text.
        if (storedLoginType != "-")
            env.fakes.preferences->setString(Constants::kSelectedLoginType, storedLoginType);
        const auto controller = makeController();
        RemarkGarageCustomerListData remark;
        remark.id = 1;
        // "-" leaves the optional unset while "0" sets it to 0: two inputs that must lead to the
        // same answer.
        if (profileId != "-")
            remark.profileId = profileId.toLongLong();
        QCOMPARE(controller->canEditRemark(remark), editable);
    }

    void loginTypeOfTheWrongKindIsLogged() {
        Environment env;
        // Capturing starts before the controller exists, so a line logged while it is being made
        // is counted.
        testsupport::LogCapture log;
        // editRule stores text under this key; a number makes the read fail. The controller must
        // still come up, with no login type and exactly one logged error.
        env.fakes.preferences->setInt(Constants::kSelectedLoginType, 3);
        const auto controller = makeController();
        QVERIFY(!controller->loginType.has_value());
        QCOMPARE(log.withStart("ERROR loading login type: ").size(), 1);
    }

    // The rows carry the family as int, a type Qt's meta-type system knows, and the test casts it
    // back.
    void listOfEachFamily_data() {
        QTest::addColumn<int>("family");
        QTest::newRow("job sheet") << int(Family::JobSheet);
        QTest::newRow("lead") << int(Family::Lead);
        QTest::newRow("salesman's business") << int(Family::SalesmanBusiness);
    }
    void listOfEachFamily() {
        QFETCH(int, family);
        Environment env;
        const Endpoints endpoints = endpointsOf(Family(family));
        env.answer(endpoints.list, kTwoRemarks);
        const auto controller = makeController();
        testsupport::runTask(controller->fetchList(Family(family), "55"));
        QCOMPARE(idsOf(*controller), (QList<qint64>{7, 8}));
        // value(0) yields a default-made request when none arrived, where [0] would read past the
        // end.
        const auto request = env.requestsTo(endpoints.list).value(0);
        // Compares the whole key list, so an extra member in the body fails as well as a missing
        // owner key.
        QCOMPARE(customertest::keysOf(request), QStringList{endpoints.ownerKey});
        QCOMPARE(customertest::valueOf(request, endpoints.ownerKey.toUtf8().constData()),
                 QStringLiteral("55"));
    }

    void failedListLoadKeepsTheList_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        // The body is a well-formed empty list, so a controller that ignored the HTTP status would
        // clear its remarks here.
        QTest::newRow("server error") << QByteArray(R"({"data":[]})") << 500;
        // The status is fine but "data" is text instead of an array, so the failure arises in
        // reading the answer.
        QTest::newRow("malformed") << QByteArray(R"({"data":"x"})") << 200;
    }
    void failedListLoadKeepsTheList() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        Environment env;
        const auto controller = makeController();
        // Queued answers are used in order: the first load gets the two remarks, the second the
        // failing answer.
        env.queue("garage_shop_customer_jobsheet_remark_list", kTwoRemarks);
        env.queue("garage_shop_customer_jobsheet_remark_list", body, status);
        testsupport::runTask(controller->fetchRemarkList("55"));
        testsupport::runTask(controller->fetchRemarkList("55"));
        QCOMPARE(idsOf(*controller), (QList<qint64>{7, 8}));
    }

    // An older list answer never replaces the list of a newer load.
    void olderListAnswerIsDropped() {
        Environment env;
        const auto controller = makeController();
        env.queueHeld("garage_shop_customer_jobsheet_remark_list", kTwoRemarks);
        env.queue("garage_shop_customer_jobsheet_remark_list", R"({"status":1,"data":[{"id":9}]})");
        // Kept without being run to its end, so that a second load can overtake it.
        auto first = controller->fetchRemarkList("55");
        // Fixes the order: once the first request holds the kept-back answer, the second load is
        // sure to get the one with id 9.
        QVERIFY(env.waitForHeld("garage_shop_customer_jobsheet_remark_list"));
        testsupport::runTask(controller->fetchRemarkList("55"));
        QVERIFY(env.release("garage_shop_customer_jobsheet_remark_list"));
        // Runs the older load to its end before the check. Otherwise the list could still read 9
        // merely because the late answer had not been handled yet.
        testsupport::runTask(std::move(first));
        QCOMPARE(idsOf(*controller), QList<qint64>{9});
    }

    void saveBody_data() {
        QTest::addColumn<qint64>("remarkId"); // 0: none given, -1: not given at all
        QTest::addColumn<QString>("followUp");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("toast");
        QTest::newRow("new remark") << qint64(-1) << "2025-03-20 10:00:00"
                                    << QStringList{"jobsheet_id", "remark", "status", "follow_up"}
                                    << "Remark added successfully";
        QTest::newRow("edit") << qint64(7) << ""
                              << QStringList{"jobsheet_id", "remark", "status", "remark_id"}
                              << "Remark updated successfully";
        // An id of 0 counts as no id: remark_id stays out of the body and the toast speaks of
        // adding.
        QTest::newRow("remark id 0 adds")
            << qint64(0) << "" << QStringList{"jobsheet_id", "remark", "status"}
            << "Remark added successfully";
    }
    void saveBody() {
        QFETCH(qint64, remarkId);
        QFETCH(QString, followUp);
        QFETCH(QStringList, keys);
        QFETCH(QString, toast);
        Environment env;
        // The server's "Saved" is not what the user sees: on success the toast carries the
        // controller's own text.
        env.answer("garage_shop_customer_jobsheet_remark_add_update",
                   R"({"status":1,"message":"Saved"})");
        env.answer("garage_shop_customer_jobsheet_remark_list", kTwoRemarks);
        const auto controller = makeController();
        // Only -1 becomes "no id"; 0 is passed on as a real value, so the controller itself has to
        // treat it as an add.
        const std::optional<qint64> id =
            remarkId < 0 ? std::nullopt : std::optional<qint64>(remarkId);
        const bool saved = testsupport::runTask(controller->addOrUpdateRemark(
            "55", "Call back", "pending", id,
            followUp.isEmpty() ? std::nullopt : std::optional<QString>(followUp)));
        QVERIFY(saved);
        const auto request = env.requestsTo("garage_shop_customer_jobsheet_remark_add_update")[0];
        // keysOf keeps the order of the body, so the members must be written in the order of the
        // row, with remark_id or follow_up last.
        QCOMPARE(customertest::keysOf(request), keys);
        QCOMPARE(customertest::valueOf(request, "jobsheet_id"), QStringLiteral("55"));
        // The expected text is fixed at 7, the one positive id in the table; a row with another id
        // needs this line changed.
        if (remarkId > 0)
            QCOMPARE(customertest::valueOf(request, "remark_id"), QStringLiteral("7"));
        if (!followUp.isEmpty())
            QCOMPARE(customertest::valueOf(request, "follow_up"), followUp);
        // A save is followed by exactly one reload, and the ids checked next come from it, so the
        // reload has finished by the time the save task returns.
        QCOMPARE(env.countOf("garage_shop_customer_jobsheet_remark_list"), 1);
        QCOMPARE(idsOf(*controller), (QList<qint64>{7, 8}));
        QCOMPARE(env.app->toastText(), toast);
        QCOMPARE(env.app->toastKind(), QStringLiteral("success"));
        QVERIFY(!controller->isSaving.get());
    }

    // Which text a failed save shows: the server's message if there is one, else the fallback. An
    // HTTP error raises no toast here even though its body says status 1, and a body that is not
    // JSON gives the general text.
    void refusedSave_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("status 0 without message")
            << QByteArray(R"({"status":0})") << 200 << "Failed to save remark";
        QTest::newRow("status 0 with message")
            << QByteArray(R"({"status":0,"message":"Remark too long"})") << 200
            << "Remark too long";
        QTest::newRow("http error") << QByteArray(R"({"status":1})") << 500 << "";
        QTest::newRow("not json") << QByteArray("oops") << 200 << "Something went wrong";
    }
    void refusedSave() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, toast);
        Environment env;
        // Goes to the server directly because raw() can send a body that is not JSON, such as
        // "oops"; the path therefore needs its "/api/" prefix written out.
        env.server->setAnswer("/api/garage_shop_customer_jobsheet_remark_add_update",
                              testsupport::FakeAnswer::raw(body, "application/json", status));
        const auto controller = makeController();
        QList<bool> savingSeen;
        // Attached before the save starts, so the switch to true is recorded as well as the switch
        // back.
        const auto watch = controller->isSaving.listen([&](bool v) { savingSeen.append(v); });
        QVERIFY(!testsupport::runTask(controller->addOrUpdateRemark("55", "x", "pending")));
        // A refused save must not reload the list.
        QCOMPARE(env.countOf("garage_shop_customer_jobsheet_remark_list"), 0);
        QCOMPARE(env.app->toastText(), toast);
        if (!toast.isEmpty())
            QCOMPARE(env.app->toastKind(), QStringLiteral("error"));
        // Exactly one rise and one fall in each failing case: a path that left the flag set, or
        // raised it twice, fails here.
        QCOMPARE(savingSeen, (QList<bool>{true, false}));
    }

    void leadSaveReloadsTheLeadList() {
        Environment env;
        env.answer("garage_shop_customer_lead_remark_add_update", R"({"status":1})");
        env.answer("garage_shop_customer_lead_remark_list", kTwoRemarks);
        const auto controller = makeController();
        // Here "follow_up" is the value of the status. The last argument is an empty follow-up
        // text, not an absent one as in saveBody, and it too must stay out of the body.
        QVERIFY(testsupport::runTask(
            controller->addOrUpdateLeadRemark("31", "Visit", "follow_up", std::nullopt, "")));
        // The reload has to use the lead endpoint and the owner id 31 of the save, not the job
        // sheet list.
        QCOMPARE(env.countOf("garage_shop_customer_lead_remark_list"), 1);
        QCOMPARE(env.countOf("garage_shop_customer_jobsheet_remark_list"), 0);
        QCOMPARE(customertest::valueOf(env.requestsTo("garage_shop_customer_lead_remark_list")[0],
                                       "lead_id"),
                 QStringLiteral("31"));
        QCOMPARE(
            customertest::keysOf(env.requestsTo("garage_shop_customer_lead_remark_add_update")[0]),
            (QStringList{"lead_id", "remark", "status"}));
    }

    void deleteRemovesTheBubbleAtOnce() {
        Environment env;
        env.answer("salesman_garage_shop_remark_list", kTwoRemarks);
        env.answer("salesman_garage_shop_remark_delete", R"({"status":1,"message":"Deleted"})");
        const auto controller = makeController();
        testsupport::runTask(controller->fetchSalesmanGarageShopRemarkList("12"));
        QVERIFY(testsupport::runTask(controller->deleteSalesmanGarageShopRemark("12", 7)));
        QCOMPARE(idsOf(*controller), QList<qint64>{8});
        // The single list request is the load made before the delete, so remark 7 was taken out of
        // the list held locally and not by a reload.
        QCOMPARE(env.countOf("salesman_garage_shop_remark_list"), 1);
        const auto request = env.requestsTo("salesman_garage_shop_remark_delete")[0];
        // The delete names the owner as well as the remark.
        QCOMPARE(customertest::keysOf(request), (QStringList{"profile_id", "remark_id"}));
        QCOMPARE(customertest::valueOf(request, "remark_id"), QStringLiteral("7"));
        QCOMPARE(env.app->toastText(), QStringLiteral("Remark deleted successfully"));
    }

    // Unlike a failed save, a delete answered with something other than JSON shows no toast. An
    // HTTP 500 counts as refused even though its body says status 1.
    void refusedDelete_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("http 500") << QByteArray(R"({"status":1})") << 500 << "";
        QTest::newRow("status 0") << QByteArray(R"({"status":0})") << 200
                                  << "Failed to delete remark";
        QTest::newRow("status 0 with message")
            << QByteArray(R"({"status":0,"message":"Not yours"})") << 200 << "Not yours";
        QTest::newRow("not json") << QByteArray("oops") << 200 << "";
    }
    void refusedDelete() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, toast);
        Environment env;
        env.answer("garage_shop_customer_jobsheet_remark_list", kTwoRemarks);
        env.server->setAnswer("/api/garage_shop_customer_jobsheet_remark_delete",
                              testsupport::FakeAnswer::raw(body, "application/json", status));
        const auto controller = makeController();
        // Loads the list first so there is something a refused delete could wrongly remove; both
        // remarks must still be there afterwards.
        testsupport::runTask(controller->fetchRemarkList("55"));
        QVERIFY(!testsupport::runTask(controller->deleteRemark("55", 7)));
        QCOMPARE(idsOf(*controller), (QList<qint64>{7, 8}));
        QCOMPARE(env.app->toastText(), toast);
    }
};

VELKORA_TEST(GenericRemarkControllerTest)
#include "tst_generic_remark_controller.moc"
