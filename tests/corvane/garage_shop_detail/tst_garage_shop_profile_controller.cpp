// The public business page's controller: start-up from the route's arguments, the rated
// reviews and their statistics, the viewer's roles, the review checks and writes against the
// API double, the address and map link, the photos, and the loads that must end on the newest
// answer.
#include "support/test_registry.h"

#include "profile_fixture.h"

#include "corvane/widget/screen/garage_shop_detail/controller/garage_shop_profile_controller.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QTest>

using corvane::GarageShopProfileController;
using profiletest::Environment;
using testsupport::FakeAnswer;
using testsupport::LogCapture;
using Controller = GarageShopProfileController;

namespace {

// Parsing and serialising the body again drops any whitespace, so expected texts are written
// compact. Key order still counts, since Boost.JSON objects keep their insertion order.
QString bodyOf(const testsupport::RecordedRequest& request) {
    return QString::fromStdString(boost::json::serialize(request.json()));
}

// Turns the text of a JSON array into the list that filterValidReviews takes. The text must have
// an array at its top level, as as_array does not accept any other kind.
QList<platform::json::Json> entries(const QByteArray& json) {
    QList<platform::json::Json> out;
    // The parsed value is kept in a variable because the loop walks a reference into it. Calling
    // as_array on a temporary in the loop header would leave that reference dangling.
    const platform::json::Json parsed = platform::json::parseJson(json);
    for (const auto& entry : parsed.as_array())
        out << platform::json::Json(entry);
    return out;
}

// A controller showing Star Motors, with the viewer's role read from the environment.
std::shared_ptr<Controller> showing(boost::json::object record = profiletest::starMotors(),
                                    std::optional<int> tab = std::nullopt) {
    // The controller is shared so that it outlives this helper and each test holds it for as long
    // as its checks run.
    auto controller = std::make_shared<Controller>();
    QVariantMap arguments{
        {QStringLiteral("garage"), QVariant::fromValue(profiletest::garageOf(record))}};
    // Without a tab the key is left out altogether rather than passed as a null value.
    if (tab)
        arguments.insert(QStringLiteral("tabIndex"), *tab);
    // Because the record itself is passed, start-up sends no list request, so the tests that count
    // those requests begin from zero.
    controller->initializeFromArguments(arguments);
    return controller;
}

// The review write that a data row exercises. endpointOf gives the address to answer and inspect,
// and startWrite gives the controller call, so the two must agree for each value.
enum class Write { Add, Update, Delete };

// The switch has no default, which lets a compiler warn when a new value is left out. The empty
// return after it serves just a value outside the enum.
QString endpointOf(Write write) {
    switch (write) {
    case Write::Add:
        return profiletest::kReviewAdd;
    case Write::Update:
        return profiletest::kReviewUpdate;
    case Write::Delete:
        return profiletest::kReviewDelete;
    }
    return {};
}

// Fills in the form state and then starts the chosen write with the same values. It is not a
// coroutine itself: the setters run at the call, and the caller gets the controller's own task to
// run or to hold. The padded text lets one value show both that the request is trimmed and that
// the typed text is kept as it was.
QCoro::Task<bool> startWrite(Controller& controller, Write write) {
    controller.message.set(QStringLiteral("  Good work  "));
    // The rating and message are set for a delete as well, although its call does not take them,
    // so that reviewOutcomes can check that a delete leaves them alone.
    controller.setRating(4.0);
    switch (write) {
    case Write::Add:
        return controller.addReview(QStringLiteral("40"), QStringLiteral("  Good work  "), 4.0);
    case Write::Update:
        return controller.updateReview(QStringLiteral("901"), QStringLiteral("  Good work  "), 4.0);
    case Write::Delete:
        return controller.deleteReview(QStringLiteral("901"));
    }
    // Not reached for the three values above, but the function must return a task on every path.
    return controller.deleteReview(QString());
}

} // namespace

// The macro specialises a template in the global namespace, so it has to stand after the unnamed
// namespace closes. It makes Write a type that addColumn and QFETCH can carry.
Q_DECLARE_METATYPE(Write)

class GarageShopProfileControllerTest : public QObject {
    Q_OBJECT
private slots:
    // The rows cover which argument decides: a record is shown without a request, an id that is
    // not empty causes one load, and anything less leaves the page without a business.
    void startUp_data() {
        QTest::addColumn<bool>("withRecord");
        QTest::addColumn<QVariant>("garageId");
        QTest::addColumn<int>("loads");
        QTest::addColumn<bool>("shown");
        // The id 41 differs from the record's own 40, and the expected count is 0, so any load by
        // the id would be seen.
        QTest::newRow("record and id: the record wins, nothing is fetched")
            << true << QVariant(QStringLiteral("41")) << 0 << true;
        QTest::newRow("id only: loaded") << false << QVariant(QStringLiteral("40")) << 1 << true;
        // QVariant(QString()) is a valid variant, so this row does pass the garageId key, with an
        // empty text. The plain QVariant in the next row is invalid and leaves the key out.
        QTest::newRow("empty id: nothing") << false << QVariant(QString()) << 0 << false;
        QTest::newRow("nothing") << false << QVariant() << 0 << false;
    }
    void startUp() {
        QFETCH(bool, withRecord);
        QFETCH(QVariant, garageId);
        QFETCH(int, loads);
        QFETCH(bool, shown);
        // With no arguments the environment's viewer is a customer with user id 5, which the last
        // two checks read back from the controller.
        Environment env;
        env.server->setAnswer(profiletest::kGarageList,
                              FakeAnswer::json(profiletest::listAnswer(profiletest::starMotors())));
        QVariantMap arguments{{QStringLiteral("tabIndex"), 2}};
        if (withRecord)
            arguments.insert(QStringLiteral("garage"),
                             QVariant::fromValue(profiletest::garageOf(profiletest::starMotors())));
        if (garageId.isValid())
            arguments.insert(QStringLiteral("garageId"), garageId);
        Controller controller;
        controller.initializeFromArguments(arguments);
        // Start-up is not awaited: the load goes on after initializeFromArguments has returned.
        // The id row therefore waits for its request first, and the two checks after it are
        // polled.
        if (loads > 0)
            QVERIFY(env.server->waitForRequestsTo(profiletest::kGarageList, loads));
        QTRY_COMPARE(controller.garage.get().has_value(), shown);
        QTRY_VERIFY(!controller.isLoading.get());
        // The count is compared exactly, so a second load of the same business fails the test as
        // much as a missing one.
        QCOMPARE(env.server->requestsTo(profiletest::kGarageList).size(), loads);
        // The id travels as text and the page number as an integer, and the quotes in the expected
        // body tell them apart.
        if (loads > 0)
            QCOMPARE(bodyOf(env.server->requestsTo(profiletest::kGarageList).first()),
                     QStringLiteral(R"({"profile_id":"40","page":1})"));
        // The sample's two ratings are 4 and 5, so the average is (4 + 5) / 2 = 4.5. These values
        // must be there after either way of starting, from a passed record or from a load.
        if (shown) {
            QCOMPARE(controller.tabIndex.get(), std::optional<int>(2));
            QCOMPARE(controller.reviewCount.get(), qint64(2));
            QCOMPARE(controller.averageRating.get(), 4.5);
            QCOMPARE(controller.currentUserId.get(), std::optional<qint64>(5));
            QCOMPARE(controller.loginType.get(),
                     std::optional<QString>(QStringLiteral("customer")));
        }
    }

    // The rows separate the two kinds of status: the one inside the body does not stop a record
    // from being read, while an HTTP error does.
    void loadById_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("log");
        QTest::newRow("empty list logs") << QByteArray(R"({"status":1,"garage":[]})") << 200
                                         << false << QStringLiteral("No garage found with ID: 40");
        // The replacement looks for the exact text "status":1 without a space. If listAnswer wrote
        // it differently, nothing would be replaced and the row would repeat the ordinary case.
        QTest::newRow("status 0 is still read")
            << profiletest::listAnswer(profiletest::starMotors())
                   .replace("\"status\":1", "\"status\":0")
            << 200 << true << QString();
        // The body holds a complete, valid record, so the only reason for it not to show is the
        // HTTP status.
        QTest::newRow("HTTP 500 changes nothing")
            << profiletest::listAnswer(profiletest::starMotors()) << 500 << false << QString();
    }
    void loadById() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(bool, shown);
        QFETCH(QString, log);
        // The capture is declared first so that it is already listening when the environment and
        // the controller come to life.
        LogCapture capture;
        Environment env;
        env.server->setAnswer(profiletest::kGarageList, FakeAnswer::json(answer, status));
        Controller controller;
        // The task is run to its end here, so the checks below need no polling.
        testsupport::runTask(controller.fetchGarageById(QStringLiteral("40")));
        QCOMPARE(controller.garage.get().has_value(), shown);
        QVERIFY(!controller.isLoading.get());
        // Rows with an empty log text make no claim about the log, so the HTTP 500 row does not
        // say whether anything is logged.
        if (!log.isEmpty())
            QCOMPARE(capture.withStart(log).size(), 1);
    }

    // Offline, the request ends without any HTTP answer. The load must handle that itself: the
    // task finishes, one line is logged and the loading flag is lowered. Just the start of the
    // line is compared, since the error text follows it.
    void aTransportFailureOfTheLoadIsLogged() {
        LogCapture capture;
        Environment env;
        env.fakes.connectivity->setOnline(false);
        Controller controller;
        testsupport::runTask(controller.fetchGarageById(QStringLiteral("40")));
        QCOMPARE(capture.withStart(QStringLiteral("Error fetching garage by ID: ")).size(), 1);
        QVERIFY(!controller.isLoading.get());
    }

    // Loads asked for while one runs end on the newest: the record of the last id shows.
    void theNewestLoadWins() {
        Environment env;
        boost::json::object other = profiletest::starMotors();
        other["id"] = 41;
        other["business_name"] = "Lotus Auto";
        // Answers are handed out in the order the requests arrive. The first is held back, which
        // keeps the load of 40 running while 41 is asked for; the second comes at once.
        env.server->queueAnswers(
            profiletest::kGarageList,
            {FakeAnswer::json(profiletest::listAnswer(profiletest::starMotors())).heldBack(),
             FakeAnswer::json(profiletest::listAnswer(other))});
        Controller controller;
        auto first = controller.fetchGarageById(QStringLiteral("40"));
        // The first request must have reached the server before the second call is made. Otherwise
        // the held answer could not be tied to id 40.
        QVERIFY(env.server->waitForHeld(profiletest::kGarageList, 1));
        auto second = controller.fetchGarageById(QStringLiteral("41"));
        QVERIFY(env.server->releaseHeld(profiletest::kGarageList));
        // Both tasks are run to their ends, so neither can change the record after the check. The
        // test does not fix when the second request leaves, just that two are sent and that the
        // last one asks for 41.
        testsupport::runTask(std::move(second));
        testsupport::runTask(std::move(first));
        QCOMPARE(controller.garage.get()->businessName, std::optional<QString>("Lotus Auto"));
        const auto sent = env.server->requestsTo(profiletest::kGarageList);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(bodyOf(sent.last()), QStringLiteral(R"({"profile_id":"41","page":1})"));
    }

    // In the salesman app the business is looked up again in his lists after they reload;
    // when none holds it the page keeps the record it shows.
    void salesmanReload_data() {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("name");
        QTest::newRow("found in a list") << true << "Star Motors Pvt";
        QTest::newRow("in no list") << false << "Star Motors";
    }
    void salesmanReload() {
        QFETCH(bool, listed);
        QFETCH(QString, name);
        Environment env(QStringLiteral("salesman"), 3);
        // The lists are bound for the whole program and not per controller, so the earlier binding
        // is kept to be put back.
        const Controller::SalesmanLists saved = Controller::salesmanLists();
        int refreshes = 0;
        QList<qint64> lookedUp;
        Controller::SalesmanLists lists;
        lists.isActive = [] { return true; };
        // The controller awaits this refresh, and the counter shows that one reload asks for it
        // once.
        lists.refresh = [&refreshes]() -> QCoro::Task<> {
            ++refreshes;
            co_return;
        };
        // The lookup hands back the sample under another name, so the name on the controller tells
        // whether the found record replaced the shown one. An empty result means that no list
        // holds the id.
        lists.find = [&lookedUp,
                      listed](qint64 id) -> std::optional<corvane::SalesGarageAddListGarage> {
            lookedUp << id;
            if (!listed)
                return std::nullopt;
            auto record = profiletest::garageOf(profiletest::starMotors());
            record.businessName = QStringLiteral("Star Motors Pvt");
            return record;
        };
        Controller::bindSalesmanLists(lists);
        const auto controller = showing();
        testsupport::runTask(controller->refreshGarageData());
        // The old lists are bound again before the checks, because a failing QCOMPARE leaves the
        // function at once. Later tests would then call lambdas that refer to local variables
        // which no longer exist.
        Controller::bindSalesmanLists(saved);
        QCOMPARE(refreshes, 1);
        // One lookup, with the shown record's own id as a number.
        QCOMPARE(lookedUp, QList<qint64>{40});
        QCOMPARE(controller->garage.get()->businessName, std::optional<QString>(name));
        // With the salesman's lists active the reload does not use the public list endpoint, not
        // even when the lookup finds nothing.
        QVERIFY(env.server->requestsTo(profiletest::kGarageList).isEmpty());
    }

    // The filter looks at whether a rating is there, not at whether it is a number: "great" is
    // kept and later adds 0 to the sum, while the text "null" is treated like a real null.
    void filterValidReviews_data() {
        QTest::addColumn<QByteArray>("reviews");
        QTest::addColumn<QList<qint64>>("kept");
        QTest::newRow("missing, null and the text null are dropped")
            << QByteArray(R"([{"id":1,"rating":4},{"id":2},{"id":3,"rating":null},)"
                          R"({"id":4,"rating":"null"},{"id":5,"rating":"great"}])")
            << QList<qint64>{1, 5};
        QTest::newRow("order kept")
            << QByteArray(R"([{"id":8,"rating":"3"},{"id":6,"rating":1}])") << QList<qint64>{8, 6};
        QTest::newRow("empty") << QByteArray("[]") << QList<qint64>{};
    }
    void filterValidReviews() {
        QFETCH(QByteArray, reviews);
        QFETCH(QList<qint64>, kept);
        QList<qint64> ids;
        // getReviewId gives the id as an optional text even when the JSON holds a number, hence
        // the conversion back.
        for (const auto& entry : Controller::filterValidReviews(entries(reviews)))
            ids << Controller::getReviewId(entry)->toLongLong();
        QCOMPARE(ids, kept);
        // A missing list is read as an empty one, so callers need no check of their own.
        QVERIFY(Controller::filterValidReviews(std::nullopt).isEmpty());
    }

    void recomputeStats_data() {
        QTest::addColumn<QByteArray>("reviews");
        QTest::addColumn<double>("average");
        QTest::addColumn<qint64>("count");
        // The sum is 4 + 4.5 + 3 = 11.5 over 3 reviews. The text "3" counts as the number 3.
        QTest::newRow("integer, decimal and text")
            << QByteArray(R"([{"rating":4},{"rating":4.5},{"rating":"3"}])") << 11.5 / 3
            << qint64(3);
        // The unreadable rating adds nothing to the sum but is still counted, so the result is (4
        // + 0) / 2 = 2.0 and not 4.0.
        QTest::newRow("a text that is no number adds 0")
            << QByteArray(R"([{"rating":4},{"rating":"good"}])") << 2.0 << qint64(2);
        // An empty list must give 0.0, as dividing 0 by 0 would put a NaN on the page.
        QTest::newRow("none") << QByteArray("[]") << 0.0 << qint64(0);
    }
    void recomputeStats() {
        QFETCH(QByteArray, reviews);
        QFETCH(double, average);
        QFETCH(qint64, count);
        Controller controller;
        // The reviews are put in without a load, so recomputeStats is called by hand on the next
        // line.
        controller.reviews.assignAll(Controller::filterValidReviews(entries(reviews)));
        controller.recomputeStats();
        QCOMPARE(controller.averageRating.get(), average);
        QCOMPARE(controller.reviewCount.get(), count);
    }

    void reviewUserIds_data() {
        QTest::addColumn<QByteArray>("review");
        QTest::addColumn<std::optional<qint64>>("userId");
        QTest::newRow("integer") << QByteArray(R"({"userId":5})") << std::optional<qint64>(5);
        QTest::newRow("text") << QByteArray(R"({"userId":"5"})") << std::optional<qint64>(5);
        QTest::newRow("bad text") << QByteArray(R"({"userId":"x5"})") << std::optional<qint64>();
        // A JSON number written with a decimal point is not taken as an id, even when its value is
        // whole.
        QTest::newRow("decimal") << QByteArray(R"({"userId":5.0})") << std::optional<qint64>();
        QTest::newRow("absent") << QByteArray("{}") << std::optional<qint64>();
    }
    void reviewUserIds() {
        QFETCH(QByteArray, review);
        QFETCH(std::optional<qint64>, userId);
        // A Review can hold a raw JSON object, as here, or a typed record, as below, and the
        // readers have to cope with both.
        const Controller::Review entry = platform::json::parseJsonObject(review);
        QCOMPARE(Controller::getReviewUserId(entry), userId);
        // A record without the property reads as none rather than failing.
        const Controller::Review record = corvane::ReviewListReview{};
        QCOMPARE(Controller::getReviewUserId(record), std::optional<qint64>());
        QCOMPARE(Controller::getReviewId(record), std::optional<QString>());
    }

    // Star Motors has one partner, with user id 7. Ownership needs that id together with the login
    // type garage, shop or vendor; the rows break one of the two conditions at a time.
    void roles_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<bool>("owner");
        QTest::addColumn<bool>("salesman");
        QTest::addColumn<bool>("customer");
        QTest::newRow("garage partner") << "garage" << qint64(7) << true << false << false;
        QTest::newRow("shop partner") << "shop" << qint64(7) << true << false << false;
        QTest::newRow("vendor partner") << "vendor" << qint64(7) << true << false << false;
        QTest::newRow("shop, not a partner") << "shop" << qint64(8) << false << false << false;
        // The login type decides before the partner list does: this viewer's id matches the
        // partner, yet he stays a customer.
        QTest::newRow("customer listed as partner")
            << "customer" << qint64(7) << false << false << true;
        QTest::newRow("salesman") << "salesman" << qint64(7) << false << true << false;
        // The login type would allow ownership, but the user id 0 matches no partner.
        QTest::newRow("garage, no user id") << "garage" << qint64(0) << false << false << false;
        QTest::newRow("employee partner") << "employee" << qint64(7) << false << false << false;
    }
    void roles() {
        QFETCH(QString, loginType);
        QFETCH(qint64, userId);
        QFETCH(bool, owner);
        QFETCH(bool, salesman);
        QFETCH(bool, customer);
        Environment env(loginType, userId);
        const auto controller = showing();
        // The three answers are checked separately because they may all be false, as for an
        // employee or a garage that is no partner.
        QCOMPARE(controller->isOwner(), owner);
        QCOMPARE(controller->isSalesman(), salesman);
        QCOMPARE(controller->isCustomer(), customer);
    }

    void rolesBeforeTheViewerIsKnown() {
        Controller controller;
        // The record is set directly, without initializeFromArguments, so the viewer's login type
        // and id have not been read. The role checks must then answer false instead of failing on
        // the empty values.
        controller.garage.set(profiletest::garageOf(profiletest::starMotors()));
        QVERIFY(!controller.isOwner());
        QVERIFY(!controller.isCustomer());
        QVERIFY(!controller.isGarageInMyList());
        // Whether the business counts as being in the viewer's list follows from the tab alone: an
        // unset tab gives false, 0 gives true and 1 gives false again.
        controller.tabIndex.set(0);
        QVERIFY(controller.isGarageInMyList());
        controller.tabIndex.set(1);
        QVERIFY(!controller.isGarageInMyList());
    }

    // The accepted range leaves out 0 and includes 5, and it takes fractions such as 0.5.
    void ratingRange_data() {
        QTest::addColumn<double>("rating");
        QTest::addColumn<bool>("valid");
        QTest::newRow("0") << 0.0 << false;
        QTest::newRow("negative") << -1.0 << false;
        QTest::newRow("5") << 5.0 << true;
        QTest::newRow("0.5") << 0.5 << true;
        QTest::newRow("5.5") << 5.5 << false;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false;
        // Every ordered comparison with NaN is false, so a check written as "reject if at most 0
        // or above 5" would let it through. The test has to be that the rating lies inside the
        // range.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false;
    }
    void ratingRange() {
        QFETCH(double, rating);
        QFETCH(bool, valid);
        QCOMPARE(Controller::isValidRating(rating), valid);
    }

    void validateFields_data() {
        QTest::addColumn<double>("rating");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("ratingError");
        QTest::addColumn<bool>("messageError");
        // The message "ab" is too short as well, but its error flag stays false because validation
        // stops at the rating.
        QTest::newRow("no rating: the rating toast first, the message not examined")
            << 0.0 << "ab"
            << "Please select a rating" << true << false;
        // The text has six characters but two after trimming, so the length must be taken from the
        // trimmed text.
        QTest::newRow("two letters and spaces")
            << 4.0 << " ab   "
            << "Please enter a review message (min 3 chars)" << false << true;
        // Three letters are exactly the minimum, which must pass.
        QTest::newRow("valid") << 4.0 << "abc" << QString() << false << false;
    }
    void validateFields() {
        QFETCH(double, rating);
        QFETCH(QString, message);
        QFETCH(QString, toast);
        QFETCH(bool, ratingError);
        QFETCH(bool, messageError);
        Environment env;
        logouttest::AppWindow app;
        Controller controller;
        controller.setRating(rating);
        controller.message.set(message);
        // validateFields returns true just when there is nothing to tell the user, so the expected
        // toast also gives the expected result.
        QCOMPARE(controller.validateFields(), toast.isEmpty());
        QCOMPARE(app.toastText(), toast);
        QCOMPARE(controller.ratingError.get(), ratingError);
        QCOMPARE(controller.messageError.get(), messageError);
    }

    void reviewBodies_data() {
        QTest::addColumn<Write>("write");
        QTest::addColumn<QString>("body");
        // Each write names its id differently: profile_id for the business when adding, replay_id
        // for the review when updating and review_id when deleting. The message is sent trimmed
        // and the rating as text with one decimal.
        QTest::newRow("add") << Write::Add
                             << R"({"profile_id":"40","message":"Good work","rating":"4.0"})";
        QTest::newRow("update") << Write::Update
                                << R"({"replay_id":"901","message":"Good work","rating":"4.0"})";
        QTest::newRow("delete") << Write::Delete << R"({"review_id":"901"})";
    }
    void reviewBodies() {
        QFETCH(Write, write);
        QFETCH(QString, body);
        Environment env;
        logouttest::AppWindow app;
        env.server->setAnswer(endpointOf(write), FakeAnswer::json(R"({"status":1})"));
        // An accepted write is followed by a reload of the business, so the list endpoint needs an
        // answer too.
        env.server->setAnswer(profiletest::kGarageList,
                              FakeAnswer::json(profiletest::listAnswer(profiletest::starMotors())));
        const auto controller = showing();
        QVERIFY(testsupport::runTask(startWrite(*controller, write)));
        const auto sent = env.server->requestsTo(endpointOf(write));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(bodyOf(sent.first()), body);
    }

    // Success needs "status" 1; every failure shows a toast and keeps what was typed.
    void reviewOutcomes_data() {
        QTest::addColumn<Write>("write");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("toast");
        // This answer carries a message of its own, yet the accepted rows expect the fixed success
        // text. The server's message is shown when the write fails.
        const QByteArray ok = R"({"status":1,"message":"Saved"})";
        const QByteArray refused = R"({"status":0,"message":"Not allowed yet"})";
        // Without a message the toast falls back to a text that depends on the action.
        const QByteArray bare = R"({"status":0})";
        QTest::newRow("add accepted")
            << Write::Add << ok << 200 << false << true << "Review added successfully";
        QTest::newRow("update accepted")
            << Write::Update << ok << 200 << false << true << "Review updated successfully";
        QTest::newRow("delete accepted")
            << Write::Delete << ok << 200 << false << true << "Review deleted successfully";
        QTest::newRow("add refused with message")
            << Write::Add << refused << 200 << false << false << "Not allowed yet";
        QTest::newRow("add refused bare")
            << Write::Add << bare << 200 << false << false << "Failed to add review";
        QTest::newRow("update HTTP 500")
            << Write::Update << bare << 500 << false << false << "Failed to update review";
        // The message in the body is used even with an HTTP error, so the body has to be read
        // before the fallback text is chosen.
        QTest::newRow("delete HTTP 500 with message")
            << Write::Delete << refused << 500 << false << false << "Not allowed yet";
        // The answer set here would be a success, but no connection means it is not reached.
        QTest::newRow("add offline")
            << Write::Add << ok << 200 << true << false << "Failed to add review";
        QTest::newRow("delete offline")
            << Write::Delete << ok << 200 << true << false << "Failed to delete review";
    }
    void reviewOutcomes() {
        QFETCH(Write, write);
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(bool, offline);
        QFETCH(bool, done);
        QFETCH(QString, toast);
        Environment env;
        logouttest::AppWindow app;
        env.server->setAnswer(endpointOf(write), FakeAnswer::json(answer, status));
        env.server->setAnswer(profiletest::kGarageList,
                              FakeAnswer::json(profiletest::listAnswer(profiletest::starMotors())));
        const auto controller = showing();
        // The connection is cut after the record is shown, so that the write is what fails and not
        // the start-up.
        if (offline)
            env.fakes.connectivity->setOnline(false);
        QCOMPARE(testsupport::runTask(startWrite(*controller, write)), done);
        QCOMPARE(app.toastText(), toast);
        // The reload belongs to success alone: after a refused or failed write no list request may
        // go out.
        QCOMPARE(env.server->requestsTo(profiletest::kGarageList).size(), done ? 1 : 0);
        QVERIFY(!controller->isLoading.get());
        // The writing mark must be lowered after failures too; if it stayed up, the customer could
        // not try again.
        QVERIFY(!controller->isWritingReview());
        // An accepted add or update empties the form, while an accepted delete leaves it as it is.
        // The text that is kept still has its outer spaces, so trimming must not be written back
        // to the field.
        const bool clears = done && write != Write::Delete;
        QCOMPARE(controller->message.get(), clears ? QString() : QStringLiteral("  Good work  "));
        QCOMPARE(controller->rating.get(), clears ? 0.0 : 4.0);
    }

    void anInvalidRatingIsNotSent() {
        LogCapture capture;
        Environment env;
        logouttest::AppWindow app;
        const auto controller = showing();
        // addReview checks the range itself, without validateFields having been called. The rating
        // 6.0 ends in a log line and a false result, with no toast and no request.
        QVERIFY(!testsupport::runTask(
            controller->addReview(QStringLiteral("40"), QStringLiteral("Fine"), 6.0)));
        QCOMPARE(capture.withStart(QStringLiteral("Invalid rating: 6.0")).size(), 1);
        QCOMPARE(app.toastText(), QString());
        QVERIFY(env.server->requestsTo(profiletest::kReviewAdd).isEmpty());
    }

    void twoQuickSubmitsSendOneRequest() {
        Environment env;
        logouttest::AppWindow app;
        // The held answer keeps the first write unfinished while the second is tried.
        env.server->setAnswer(profiletest::kReviewAdd,
                              FakeAnswer::json(R"({"status":1})").heldBack());
        env.server->setAnswer(profiletest::kGarageList,
                              FakeAnswer::json(profiletest::listAnswer(profiletest::starMotors())));
        const auto controller = showing();
        auto first = startWrite(*controller, Write::Add);
        QVERIFY(env.server->waitForHeld(profiletest::kReviewAdd, 1));
        // This call has to finish while the first answer is still held. It returns false straight
        // away; were it to wait for the first write, the test could not go on to release it.
        QVERIFY(!testsupport::runTask(startWrite(*controller, Write::Add)));
        QVERIFY(env.server->releaseHeld(profiletest::kReviewAdd));
        QVERIFY(testsupport::runTask(std::move(first)));
        QCOMPARE(env.server->requestsTo(profiletest::kReviewAdd).size(), 1);
    }

    void buildFullAddress_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("address");
        // A location that is filled in is used by itself, and the city is not added to it.
        QTest::newRow("location alone")
            << QByteArray(R"({"business_location":"MG Road","business_city":"Pune"})") << "MG Road";
        QTest::newRow("blank location: city")
            << QByteArray(R"({"business_location":"   ","business_city":"Pune"})") << "Pune";
        // The text "null" is skipped like a missing part. The stored parts are joined with a comma
        // and a space but are not trimmed, hence the leading space.
        QTest::newRow("parts joined as stored")
            << QByteArray(
                   R"({"business_city":" Pune","business_state":"null","business_country":"India"})")
            << " Pune, India";
        QTest::newRow("nothing") << QByteArray(R"({"business_location":""})")
                                 << "Location not available";
    }
    void buildFullAddress() {
        QFETCH(QByteArray, record);
        QFETCH(QString, address);
        QCOMPARE(Controller::buildFullAddress(
                     profiletest::garageOf(platform::json::parseJsonObject(record))),
                 address);
    }

    void mapLinks_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("query");
        // The two values are joined with a bare comma. The space in the result is the one stored
        // in front of the longitude.
        QTest::newRow("coordinates as stored")
            << QByteArray(R"({"business_latitude":"18.52","business_longitude":" 73.85"})")
            << "18.52, 73.85";
        // One empty coordinate is enough to fall back to the address. There the spaces and the
        // comma are encoded while the brackets stay. The json delimiter is needed because the text
        // itself contains a closing bracket followed by a quote.
        QTest::newRow("empty longitude: the address, encoded")
            << QByteArray(R"({"business_latitude":"18.52","business_longitude":"",)"
                          R"json("business_location":"Shop 4, MG Road (East)"})json")
            << "Shop%204%2C%20MG%20Road%20(East)";
        // With nothing stored, the link searches for the fallback text of buildFullAddress, so it
        // is not empty.
        QTest::newRow("no address at all") << QByteArray("{}") << "Location%20not%20available";
    }
    void mapLinks() {
        QFETCH(QByteArray, record);
        QFETCH(QString, query);
        Environment env;
        const auto garage = profiletest::garageOf(platform::json::parseJsonObject(record));
        // As long as no maps base address is set there is no link at all, whatever the record
        // holds.
        QCOMPARE(Controller::mapLinkFor(garage), QString());
        // The base address ends in a slash here and has none in openMapLaunchesTheLink, and both
        // must give one slash before maps.
        platform::config::AppConfig::setMapsWebBaseUrlOverride(
            QStringLiteral("https://maps.test/"));
        QCOMPARE(Controller::mapLinkFor(garage),
                 QStringLiteral("https://maps.test/maps/search/?api=1&query=") + query);
    }

    void openMapWithoutAMapsAddress() {
        LogCapture capture;
        Environment env;
        logouttest::AppWindow app;
        const auto controller = showing();
        // No maps address is set in this test, so there is no link to launch. openMap must then
        // end normally, with one toast and one log line.
        testsupport::runTask(controller->openMap());
        QCOMPARE(app.toastText(), QStringLiteral("Unable to open map"));
        QCOMPARE(capture.withStart(QStringLiteral("Error opening map: ")).size(), 1);
    }

    void openMapLaunchesTheLink() {
        Environment env;
        logouttest::AppWindow app;
        platform::config::AppConfig::setMapsWebBaseUrlOverride(QStringLiteral("https://maps.test"));
        const auto controller = showing();
        testsupport::runTask(controller->openMap());
        QCOMPARE(app.toastText(), QString());
        QCOMPARE(env.fakes.urlLauncher->launched().size(), 1);
        // The fully encoded form is asked for because the default of toString would show %20 as a
        // space. The query is the address Pune, Maharashtra.
        QCOMPARE(
            env.fakes.urlLauncher->launched().first().toString(QUrl::FullyEncoded),
            QStringLiteral("https://maps.test/maps/search/?api=1&query=Pune%2C%20Maharashtra"));
    }

    void imageUrls() {
        // A null, an empty text, the text "null" and an entry without the key are all skipped, and
        // the rest keep their order.
        const auto record = profiletest::garageOf(platform::json::parseJsonObject(QByteArray(
            R"({"business_image":[{"image_url":null},{"image_url":""},{"image_url":"null"},)"
            R"({"image_url":"a.png"},{},{"image_url":"b.png"}]})")));
        QCOMPARE(Controller::getImageUrls(record), QStringList({"a.png", "b.png"}));
        QVERIFY(Controller::getImageUrls(profiletest::garageOf({})).isEmpty());
    }

    void draftListBodies_data() {
        QTest::addColumn<std::optional<QString>>("search");
        QTest::addColumn<QString>("body");
        // No search and an empty search must lead to the same request, one without a search key.
        QTest::newRow("no search") << std::optional<QString>() << "{}";
        QTest::newRow("empty search") << std::optional<QString>(QString()) << "{}";
        QTest::newRow("search") << std::optional<QString>(QStringLiteral("swift"))
                                << R"({"search":"swift"})";
    }
    void draftListBodies() {
        QFETCH(std::optional<QString>, search);
        QFETCH(QString, body);
        Environment env;
        env.server->setAnswer(profiletest::kDraftList,
                              FakeAnswer::json(R"({"status":1,"jobsheet_list":[{"id":3}]})"));
        Controller controller;
        testsupport::runTask(controller.fetchDraftJobList(search));
        const auto sent = env.server->requestsTo(profiletest::kDraftList);
        QCOMPARE(sent.size(), 1);
        // A request without parameters may have no body or an empty object, and both are accepted
        // as {}.
        QCOMPARE(sent.first().body.isEmpty() ? QStringLiteral("{}") : bodyOf(sent.first()), body);
        QCOMPARE(controller.draftJobList.size(), 1);
    }

    void aSilentDraftLoadLeavesTheFlag() {
        Environment env;
        env.server->setAnswer(profiletest::kDraftList,
                              FakeAnswer::json(R"({"status":1,"jobsheet_list":[]})").heldBack());
        Controller controller;
        QList<bool> seen;
        // The listener records every change, so it would catch the flag going up and down again
        // between the direct checks. The empty list at the end also relies on listen not reporting
        // the current value when it is attached.
        const auto watch = controller.isDraftLoading.listen([&seen](bool v) { seen << v; });
        auto silent = controller.fetchDraftJobList(std::nullopt, true);
        QVERIFY(env.server->waitForHeld(profiletest::kDraftList, 1));
        // Checked while the answer is held, so the load is certainly running and the flag still
        // stays down.
        QVERIFY(!controller.isDraftLoading.get());
        QVERIFY(env.server->releaseHeld(profiletest::kDraftList));
        testsupport::runTask(std::move(silent));
        QVERIFY(seen.isEmpty());
    }

    // An older search's answer, arriving last, does not replace the newer one's list.
    void theNewestDraftSearchWins() {
        Environment env;
        // The two lists differ in length, 2 entries against 1, so the size at the end tells which
        // answer was kept.
        env.server->queueAnswers(
            profiletest::kDraftList,
            {FakeAnswer::json(R"({"status":1,"jobsheet_list":[{"id":1},{"id":2}]})").heldBack(),
             FakeAnswer::json(R"({"status":1,"jobsheet_list":[{"id":2}]})").heldBack()});
        Controller controller;
        auto older = controller.fetchDraftJobList(QStringLiteral("a"));
        QVERIFY(env.server->waitForHeld(profiletest::kDraftList, 1));
        auto newer = controller.fetchDraftJobList(QStringLiteral("ab"));
        // Both requests are out at the same time: a new search does not wait for the one before
        // it.
        QVERIFY(env.server->waitForHeld(profiletest::kDraftList, 2));
        QVERIFY(env.server->releaseNewestHeld(profiletest::kDraftList));
        testsupport::runTask(std::move(newer));
        // The newer search is done, but the flag stays up because the older one is still running.
        // It goes down when the last load has ended.
        QVERIFY(controller.isDraftLoading.get());
        QVERIFY(env.server->releaseHeld(profiletest::kDraftList));
        testsupport::runTask(std::move(older));
        QCOMPARE(controller.draftJobList.size(), 1);
        QVERIFY(!controller.isDraftLoading.get());
    }

    void aFailedDraftLoadIsLogged() {
        LogCapture capture;
        Environment env;
        env.fakes.connectivity->setOnline(false);
        Controller controller;
        // Called with the defaults, so the load has no search and is not silent. The flag it
        // raised must be lowered on the failure path as well.
        testsupport::runTask(controller.fetchDraftJobList());
        QCOMPARE(capture.withStart(QStringLiteral("Error fetching Draft Job List: ")).size(), 1);
        QVERIFY(!controller.isDraftLoading.get());
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file, and it has
// to come after the class.
VELKORA_TEST(GarageShopProfileControllerTest)
#include "tst_garage_shop_profile_controller.moc"
