/*
 * Drives LocationHelper through whole requests: getting a position, filling a caller's state,
 * turning coordinates into an address, and storing and restoring the result. Each test builds an
 * Environment first, since its fakes, server and clock stand in for the platform, and then sets up
 * what the request will meet. Simple cases run the coroutine to its end with runTask. Timing cases
 * keep the task, move the clock to one millisecond before a limit and then onto it, and only then
 * run the task out. Results are read from the Caller that lent its state, from the counters in
 * Prompts and the fakes, and from the captured log.
 */
#include "customer_fixture.h"

#include "corvane/utils/helper/location_helper.h"
#include "platform/async/completion.h"
#include "platform/state/rx.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>

using corvane::Constants;
using corvane::LocationHelper;
using customertest::Environment;
using platform::services::GeoPosition;
using platform::services::LocationPermission;
using namespace std::chrono_literals;

namespace {

// A position source whose answers never come, unless released.
class SilentLocation final : public platform::services::Location {
public:
    // False lets a request get as far as currentPosition before it hangs; true hangs it one step
    // earlier, at the permission check.
    bool silentPermissionCheck = false;
    int positionRequests = 0;

    QCoro::Task<bool> isServiceEnabled() override { co_return true; }
    QCoro::Task<LocationPermission> checkPermission() override {
        if (silentPermissionCheck)
            co_await platform::async::detail::Completion::wait(never_);
        co_return LocationPermission::WhileInUse;
    }
    QCoro::Task<LocationPermission> requestPermission() override {
        co_return LocationPermission::WhileInUse;
    }
    // The time limit argument is ignored here, so a request against this source can end only
    // through a timeout kept by whoever called it.
    QCoro::Task<GeoPosition> currentPosition(platform::services::LocationAccuracy,
                                             std::optional<std::chrono::milliseconds>) override {
        // Counted before the wait, so a request that is never answered still shows up in the
        // count.
        ++positionRequests;
        co_await platform::async::detail::Completion::wait(never_);
        co_return GeoPosition{};
    }
    bool openAppSettings() override { return false; }
    bool openLocationSettings() override { return false; }

private:
    // Nothing in this class completes it, and both waits share it, so whatever awaits it stays
    // suspended.
    std::shared_ptr<platform::async::detail::Completion> never_ =
        std::make_shared<platform::async::detail::Completion>();
};

// The network replies of this thread that get an event while it watches, whichever network
// manager made them (the geocoder makes one of its own for each address).
class ReplyWatch final : public QObject {
public:
    // A filter on the application object sees events for objects of the application's thread
    // before they are delivered, so replies can be found without access to the network manager
    // that owns them.
    ReplyWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~ReplyWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    ReplyWatch(const ReplyWatch&) = delete;
    ReplyWatch& operator=(const ReplyWatch&) = delete;

    // A reply was seen, and each one seen has finished (its reader has run) or is gone.
    [[nodiscard]] bool allRead() const {
        // std::all_of is true for an empty range, so without the first test this would report
        // success before any reply had appeared. A null pointer counts as read because QPointer
        // clears itself when its reply is deleted.
        return !replies_.isEmpty() &&
               std::all_of(replies_.cbegin(), replies_.cend(),
                           [](const QPointer<QNetworkReply>& r) { return !r || r->isFinished(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // One reply receives many events, so it is listed only the first time it is met.
        if (auto* reply = qobject_cast<QNetworkReply*>(watched); reply && !replies_.contains(reply))
            replies_.append(reply);
        // The base class returns false, which lets the event go on to its receiver; returning true
        // here would swallow it and stall the reply.
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QPointer<QNetworkReply>> replies_;
};

// The state a caller hands to the helper.
struct Caller : QObject {
    platform::state::Rx<bool> loading{false};
    platform::state::Rx<QString> latitude;
    platform::state::Rx<QString> longitude;
    platform::state::Rx<QString> location;
    QString field;
    // Tells "never written" apart from "written with some text", and gives tests something to wait
    // on when the address arrives late.
    int fieldWrites = 0;

    // The target holds raw pointers to these members and a lambda that captures this, so the
    // Caller has to outlive each request made with it, including address work that goes on after
    // the coordinates are delivered.
    LocationHelper::Target target() {
        return {this, &loading, &latitude, &longitude, &location, [this](const QString& text) {
                    field = text;
                    ++fieldWrites;
                }};
    }
};

// Counts the prompts and answers the disclosure as told.
struct Prompts {
    bool acceptDisclosure = true;
    int disclosures = 0;
    int permissionDialogs = 0;
    int servicesDialogs = 0;

    // The lambdas capture this, so the object must stay alive for as long as the helper may show a
    // prompt. The order is disclosure, permission dialog, services dialog. None of them awaits
    // anything, so each finishes within the call and adds no waiting to a request.
    void install() {
        LocationHelper::setPrompts({
            [this]() -> QCoro::Task<bool> {
                ++disclosures;
                co_return acceptDisclosure;
            },
            [this]() -> QCoro::Task<> {
                ++permissionDialogs;
                co_return;
            },
            [this]() -> QCoro::Task<> {
                ++servicesDialogs;
                co_return;
            },
        });
    }
};

// A single result whose formatted_address is the exact text the address test expects as label,
// field and stored value.
const QByteArray kAddress =
    R"({"results":[{"formatted_address":"MG Road, Bengaluru"}],"status":"OK"})";

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot it is named after. Because a class with Q_OBJECT is defined in a .cpp file, the
// generated .moc file has to be included after it.
class LocationHelperTest : public QObject {
    Q_OBJECT

private slots:
    // --- the way to a position ------------------------------------------------------------

    void disclosureDeclinedAsksNothingOfThePlatform() {
        Environment env;
        Prompts prompts;
        prompts.acceptDisclosure = false;
        prompts.install();
        // With permission denied, a helper that went past the disclosure would have a reason to
        // ask the platform, so the zero request count below means something.
        env.fakes.location->setPermission(LocationPermission::Denied);

        QVERIFY(!testsupport::runTask(LocationHelper::getCurrentPosition()).has_value());
        QCOMPARE(prompts.disclosures, 1);
        QCOMPARE(env.fakes.location->permissionRequestCount(), 0);
        QCOMPARE(env.fakes.location->positionRequestCount(), 0);
        QVERIFY(!env.fakes.preferences->containsKey(Constants::kLocationDisclosureAccepted));

        // Declining is not remembered: the next request shows the disclosure again.
        QVERIFY(!testsupport::runTask(LocationHelper::getCurrentPosition()).has_value());
        QCOMPARE(prompts.disclosures, 2);
    }

    void acceptedDisclosureIsRememberedAcrossRequests() {
        Environment env;
        Prompts prompts;
        prompts.install();
        env.fakes.location->setPosition({12.5, 77.25, 5, {}});

        const auto first = testsupport::runTask(LocationHelper::getCurrentPosition());
        QVERIFY(first.has_value());
        QCOMPARE(first->latitude, 12.5);
        // value_or(false) makes a missing key fail in the same way as a stored false.
        QCOMPARE(
            env.fakes.preferences->getBool(Constants::kLocationDisclosureAccepted).value_or(false),
            true);
        QVERIFY(testsupport::runTask(LocationHelper::getCurrentPosition()).has_value());
        QCOMPARE(prompts.disclosures, 1);
        // No accuracy was passed to either call, so this pins the helper's default.
        QCOMPARE(env.fakes.location->lastAccuracy(), platform::services::LocationAccuracy::Medium);
    }

    void refusals_data() {
        QTest::addColumn<bool>("serviceOn");
        QTest::addColumn<int>("permission");
        QTest::addColumn<int>("afterRequest"); // -1: not asked
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("permissionRequests");
        QTest::addColumn<int>("permissionDialogs");
        QTest::addColumn<int>("servicesDialogs");
        QTest::addColumn<QString>("warning");

        // The columns are plain int, so the enum values are converted here and cast back in the
        // test; this also leaves -1 free to mean that no request is expected.
        const int denied = int(LocationPermission::Denied);
        const int deniedForGood = int(LocationPermission::DeniedForever);
        const int whileInUse = int(LocationPermission::WhileInUse);
        // Permission is already granted in this row, so only the disabled service can stop the
        // request, and only the services dialog may appear.
        QTest::newRow("services off") << false << whileInUse << -1 << false << 0 << 0 << 1
                                      << "Location services are disabled";
        QTest::newRow("denied, granted on request")
            << true << denied << whileInUse << true << 1 << 0 << 0 << "";
        // Traced through: the check says Denied, one request is made, the answer is Denied again,
        // so one permission dialog and one warning follow and no position is found.
        QTest::newRow("denied, refused on request")
            << true << denied << denied << false << 1 << 1 << 0 << "Location permission denied";
        QTest::newRow("denied for good is not asked again")
            << true << deniedForGood << -1 << false << 0 << 1 << 0 << "Location permission denied";
    }
    void refusals() {
        QFETCH(bool, serviceOn);
        QFETCH(int, permission);
        QFETCH(int, afterRequest);
        QFETCH(bool, found);
        QFETCH(int, permissionRequests);
        QFETCH(int, permissionDialogs);
        QFETCH(int, servicesDialogs);
        QFETCH(QString, warning);
        Environment env;
        testsupport::LogCapture log;
        Prompts prompts;
        prompts.install();
        env.fakes.location->setServiceEnabled(serviceOn);
        env.fakes.location->setPermission(LocationPermission(permission));
        // A negative value leaves the fake's answer to a request unset, as those rows expect no
        // request at all.
        if (afterRequest >= 0)
            env.fakes.location->setPermissionAfterRequest(LocationPermission(afterRequest));

        const auto position = testsupport::runTask(LocationHelper::getCurrentPosition());
        QCOMPARE(position.has_value(), found);
        QCOMPARE(env.fakes.location->permissionRequestCount(), permissionRequests);
        QCOMPARE(prompts.permissionDialogs, permissionDialogs);
        QCOMPARE(prompts.servicesDialogs, servicesDialogs);
        // The row that succeeds has no warning text and skips this check; it does not assert that
        // the log is empty.
        if (!warning.isEmpty())
            QCOMPARE(log.withStart(warning).size(), 1);
    }

    void permissionCheckLongerThanFiveSecondsGivesNothing() {
        Environment env;
        testsupport::LogCapture log;
        Prompts prompts;
        prompts.install();
        auto source = std::make_shared<SilentLocation>();
        source->silentPermissionCheck = true;
        platform::services::Services::instance().setLocation(source);

        bool done = false;
        // Starts out holding a value, so finding it empty at the end proves that the coroutine
        // wrote to it.
        std::optional<GeoPosition> result{GeoPosition{}};
        // The pointers are passed as parameters because a coroutine copies its parameters into its
        // frame. Captures would live in the temporary lambda object, which is gone after this
        // statement while the coroutine is still suspended.
        auto task = [](bool* finished, std::optional<GeoPosition>* out) -> QCoro::Task<> {
            *out = co_await LocationHelper::getCurrentPosition();
            *finished = true;
        }(&done, &result);
        // 4999 ms must leave the request waiting and one more must end it, which puts the limit at
        // exactly 5000 ms.
        env.clock->advance(4999);
        QVERIFY(!done);
        env.clock->advance(1);
        testsupport::runTask(std::move(task));
        QVERIFY(done);
        QVERIFY(!result.has_value());
        QCOMPARE(log.withStart("Location permission check timed out").size(), 1);
        // The timeout ends the request at the permission step; it is not treated as a grant.
        QCOMPARE(source->positionRequests, 0);
    }

    void positionLaterThanTheLimitGivesNothing() {
        Environment env;
        Prompts prompts;
        prompts.install();
        auto source = std::make_shared<SilentLocation>();
        platform::services::Services::instance().setLocation(source);

        bool done = false;
        std::optional<GeoPosition> result{GeoPosition{}};
        auto task = [](bool* finished, std::optional<GeoPosition>* out) -> QCoro::Task<> {
            *out = co_await LocationHelper::getCurrentPosition(
                platform::services::LocationAccuracy::Medium, 10s);
            *finished = true;
        }(&done, &result);
        // The coroutine runs on creation up to its first real wait. This confirms that it has
        // reached the position request, so the clock steps below count against that limit and not
        // against the permission check.
        QCOMPARE(source->positionRequests, 1);
        // 9999 ms plus 1 ms is the 10 s passed above.
        env.clock->advance(9999);
        QVERIFY(!done);
        env.clock->advance(1);
        testsupport::runTask(std::move(task));
        QVERIFY(!result.has_value());
    }

    // --- current location -------------------------------------------------------------------

    void currentLocationSetsCoordinatesAndCallsBack() {
        Environment env;
        Prompts prompts;
        prompts.install();
        env.fakes.location->setPosition({12.9716, 77.5946, 5, {}});
        Caller caller;
        QStringList obtained;
        // Records the flag at the moment of the callback. The expected single false shows that
        // loading is cleared before the callback runs, so a callback may read the state as
        // settled.
        QList<bool> loadingDuringCallback;

        const bool found = testsupport::runTask(LocationHelper::getCurrentLocation(
            caller.target(), 10s, [&](const QString& lat, const QString& lng) {
                obtained << lat << lng;
                loadingDuringCallback << caller.loading.get();
            }));
        QVERIFY(found);
        QCOMPARE(caller.latitude.get(), QStringLiteral("12.9716"));
        QCOMPARE(caller.longitude.get(), QStringLiteral("77.5946"));
        QCOMPARE(obtained, (QStringList{"12.9716", "77.5946"}));
        QCOMPARE(loadingDuringCallback, QList<bool>{false});
        QVERIFY(!caller.loading.get());
        // The caller's limit is also handed on to the position source.
        QCOMPARE(env.fakes.location->lastTimeLimit(),
                 std::optional<std::chrono::milliseconds>(10s));
    }

    void wholeDegreesKeepTheirPointZero() {
        Environment env;
        Prompts prompts;
        prompts.install();
        // Whole numbers are the edge case of the text conversion: 12.0 has to become "12.0" and
        // not "12", since the text is what gets shown to readers of the state and compared.
        env.fakes.location->setPosition({12.0, 77.0, 5, {}});
        Caller caller;
        QVERIFY(testsupport::runTask(LocationHelper::getCurrentLocation(caller.target(), {})));
        QCOMPARE(caller.latitude.get(), QStringLiteral("12.0"));
        QCOMPARE(caller.longitude.get(), QStringLiteral("77.0"));
    }

    void knownCoordinatesAreNotAskedAgain() {
        Environment env;
        Caller caller;
        // With both coordinates present the helper answers true and calls back once without going
        // to the platform, which is why no prompts are installed here.
        caller.latitude.set("1.5");
        caller.longitude.set("2.5");
        int calls = 0;
        QVERIFY(testsupport::runTask(LocationHelper::getCurrentLocation(
            caller.target(), 10s, [&](const QString&, const QString&) { ++calls; })));
        QCOMPARE(calls, 1);
        QCOMPARE(env.fakes.location->positionRequestCount(), 0);
        QVERIFY(!caller.loading.get());
    }

    void noPositionAnswersFalseAndClearsTheFlag() {
        Environment env;
        Prompts prompts;
        prompts.install();
        // A failing source must come out as a plain false: no callback, coordinates left empty,
        // and the flag cleared so that later requests do not wait on this one.
        env.fakes.location->setPositionError("no fix");
        Caller caller;
        int calls = 0;
        QVERIFY(!testsupport::runTask(LocationHelper::getCurrentLocation(
            caller.target(), 10s, [&](const QString&, const QString&) { ++calls; })));
        QCOMPARE(calls, 0);
        QVERIFY(!caller.loading.get());
        QVERIFY(caller.latitude.get().isEmpty());
    }

    // A second request with the same state waits for the first instead of asking again.
    void aSecondRequestWaitsForTheFirst_data() {
        QTest::addColumn<bool>("firstFinds");
        QTest::addColumn<bool>("secondFinds");
        QTest::newRow("first finds a position") << true << true;
        QTest::newRow("first gives up") << false << false;
    }
    void aSecondRequestWaitsForTheFirst() {
        QFETCH(bool, firstFinds);
        QFETCH(bool, secondFinds);
        Environment env;
        Caller caller;
        caller.loading.set(true); // the first request is under way
        int calls = 0;
        bool done = false;
        // Starts as the opposite of the expected answer, so the comparison at the end passes only
        // if the coroutine really wrote its result.
        bool answer = !secondFinds;
        auto second = [](Caller* state, int* count, bool* finished, bool* out) -> QCoro::Task<> {
            auto locating = LocationHelper::getCurrentLocation(
                state->target(), 10s, [count](const QString&, const QString&) { ++*count; });
            *out = co_await std::move(locating);
            *finished = true;
        }(&caller, &calls, &done, &answer);
        // Two seconds with the flag still set must not end the wait.
        env.clock->advance(2000);
        QVERIFY(!done);
        // The coordinates are set before the flag is cleared, because the waiting request looks at
        // them once it sees the flag drop. In the other order it could find them empty and answer
        // false.
        if (firstFinds) {
            caller.latitude.set("3.0");
            caller.longitude.set("4.0");
        }
        caller.loading.set(false);
        // Gives the waiting request 500 ms of clock time to notice the change.
        env.clock->advance(500);
        testsupport::runTask(std::move(second));
        QCOMPARE(answer, secondFinds);
        QCOMPARE(calls, secondFinds ? 1 : 0);
        // Holds for both rows: even when the first request found nothing, the second does not
        // start one of its own.
        QCOMPARE(env.fakes.location->positionRequestCount(), 0);
    }

    void aSecondRequestGivesUpAfterFifteenSeconds() {
        Environment env;
        Caller caller;
        caller.loading.set(true);
        bool done = false;
        auto second = [](Caller* state, bool* finished) -> QCoro::Task<> {
            auto locating = LocationHelper::getCurrentLocation(state->target(), 10s);
            co_await std::move(locating);
            *finished = true;
        }(&caller, &done);
        // 14,999 ms plus 1 ms makes 15 s. The 10 s passed to the call limits the position request
        // and does not shorten this wait, as the check at 14,999 ms shows.
        env.clock->advance(14'999);
        QVERIFY(!done);
        env.clock->advance(1);
        testsupport::runTask(std::move(second));
        QVERIFY(done);
        QVERIFY(caller.loading.get()); // the waiting request never touches the flag
    }

    // --- address ------------------------------------------------------------------------------

    void resolvedAddressBecomesTheLabelAndIsSaved() {
        Environment env;
        testsupport::LogCapture log;
        Prompts prompts;
        prompts.install();
        // Points geocoding at the local server with a recognisable key, which the checks at the
        // end look for in the query and in the log.
        LocationHelper::setGeocodeServiceOverride({{env.server->baseUrl(), "geo-key-123"}});
        env.server->setAnswer("/maps/api/geocode/json", testsupport::FakeAnswer::json(kAddress));
        env.fakes.location->setPosition({12.5, 77.25, 5, {}});
        Caller caller;

        QVERIFY(testsupport::runTask(LocationHelper::getCurrentLocation(caller.target(), 10s)));
        // getCurrentLocation can finish before the address is known, so the test has to wait for
        // the field to be written before it reads the label or the preferences.
        QVERIFY(customertest::spinUntil([&] { return caller.fieldWrites > 0; }));
        QCOMPARE(caller.location.get(), QStringLiteral("MG Road, Bengaluru"));
        QCOMPARE(caller.field, QStringLiteral("MG Road, Bengaluru"));
        QCOMPARE(env.fakes.preferences->getString(Constants::kUserLocation).value_or(QString()),
                 QStringLiteral("MG Road, Bengaluru"));
        QCOMPARE(env.fakes.preferences->getString(Constants::kUserLatitude).value_or(QString()),
                 QStringLiteral("12.5"));
        QCOMPARE(env.fakes.preferences->getString(Constants::kUserLongitude).value_or(QString()),
                 QStringLiteral("77.25"));

        const auto request = env.server->lastRequest();
        QCOMPARE(request.method, QStringLiteral("GET"));
        // Latitude comes first, joined to the longitude by a comma with no space: 12.5 and 77.25
        // give "12.5,77.25".
        QCOMPARE(request.query.queryItemValue("latlng"), QStringLiteral("12.5,77.25"));
        QCOMPARE(request.query.queryItemValue("key"), QStringLiteral("geo-key-123"));
        QVERIFY(!request.hasHeader("authorization"));
        // The key travels in the query string, so logging a whole request URL would make this
        // fail.
        QVERIFY(!log.joined().contains("geo-key-123"));
    }

    void unresolvedAddressSavesNothing_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("logStart");
        // The first two rows are well-formed answers that hold no usable address and expect no
        // particular log line. The last two are failures, each with its own log prefix.
        QTest::newRow("empty results") << QByteArray(R"({"results":[]})") << 200 << "";
        QTest::newRow("empty address")
            << QByteArray(R"({"results":[{"formatted_address":""}]})") << 200 << "";
        QTest::newRow("server error")
            << QByteArray("{}") << 503 << "Geocoding HTTP request failed: 503";
        QTest::newRow("not json") << QByteArray("<html>") << 200
                                  << "Error resolving address via HTTP geocoding: ";
    }
    void unresolvedAddressSavesNothing() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, logStart);
        Environment env;
        testsupport::LogCapture log;
        Prompts prompts;
        prompts.install();
        LocationHelper::setGeocodeServiceOverride({{env.server->baseUrl(), "k"}});
        env.server->setAnswer("/maps/api/geocode/json",
                              testsupport::FakeAnswer::json(body, status));
        env.fakes.location->setPosition({1.25, 2.5, 5, {}});
        Caller caller;
        // A label that is already there shows whether a failed lookup overwrites or clears it.
        caller.location.set("Old place");
        // Has to exist before the request starts, since it knows only the replies that receive an
        // event while it is installed.
        const ReplyWatch replies;

        // Still true: the position was found, and a failed address lookup does not change that
        // answer.
        QVERIFY(testsupport::runTask(LocationHelper::getCurrentLocation(caller.target(), 10s)));
        // This only shows that the server was asked. The answer may still be on its way, and
        // checking now that nothing changed would pass too early.
        QVERIFY(env.server->waitForRequestsTo("/maps/api/geocode/json", 1));
        // The geocoder has read the answer (it logs the failures).
        QTRY_VERIFY(replies.allRead());
        if (!logStart.isEmpty())
            QTRY_COMPARE(log.withStart(logStart).size(), 1);
        customertest::settle();
        QCOMPARE(caller.location.get(), QStringLiteral("Old place"));
        QCOMPARE(caller.fieldWrites, 0);
        QVERIFY(!env.fakes.preferences->containsKey(Constants::kUserLocation));
        // The coordinates are stored together with the address, so without an address they are not
        // stored either.
        QVERIFY(!env.fakes.preferences->containsKey(Constants::kUserLatitude));
    }

    void withoutAKeyNoGeocodingRequestIsMade() {
        Environment env;
        testsupport::LogCapture log;
        LocationHelper::setGeocodeServiceOverride({{env.server->baseUrl(), ""}});
        // Calls the address lookup directly, so neither a position, a Caller nor prompts are
        // involved.
        QVERIFY(!testsupport::runTask(LocationHelper::getAddressFromCoordinates(1.0, 2.0)));
        QCOMPARE(env.server->requests().size(), 0);
        QCOMPARE(log.withStart("Error resolving address via HTTP geocoding: ").size(), 1);
    }

    // --- stored location ----------------------------------------------------------------------

    void restoreNeedsAllThreeKeys_data() {
        QTest::addColumn<bool>("withLabel");
        QTest::addColumn<bool>("restored");
        // In the second row both coordinates are stored and only the label is missing, yet nothing
        // at all is restored: latitude, label and field stay empty.
        QTest::newRow("all three") << true << true;
        QTest::newRow("no label") << false << false;
    }
    void restoreNeedsAllThreeKeys() {
        QFETCH(bool, withLabel);
        QFETCH(bool, restored);
        Environment env;
        if (withLabel)
            env.fakes.preferences->setString(Constants::kUserLocation, "Indiranagar");
        env.fakes.preferences->setString(Constants::kUserLatitude, "12.97");
        env.fakes.preferences->setString(Constants::kUserLongitude, "77.64");
        Caller caller;
        LocationHelper::restoreLocationData(caller.target());
        QCOMPARE(caller.latitude.get(), restored ? QStringLiteral("12.97") : QString());
        QCOMPARE(caller.location.get(), restored ? QStringLiteral("Indiranagar") : QString());
        QCOMPARE(caller.field, restored ? QStringLiteral("Indiranagar") : QString());
    }

    void ensureFetchesWhenOnlyCoordinatesAreStored() {
        Environment env;
        Prompts prompts;
        prompts.install();
        env.fakes.preferences->setString(Constants::kUserLatitude, "12.97");
        env.fakes.preferences->setString(Constants::kUserLongitude, "77.64");
        // Differs from the stored 12.97 and 77.64, so the final latitude of 10.5 can only have
        // come from a fresh request.
        env.fakes.location->setPosition({10.5, 20.5, 5, {}});
        Caller caller;
        QVERIFY(testsupport::runTask(LocationHelper::ensureLocationAvailable(caller.target())));
        QCOMPARE(env.fakes.location->positionRequestCount(), 1);
        // The call passes no limit, so the 15 s is the helper's own choice for this path.
        QCOMPARE(env.fakes.location->lastTimeLimit(),
                 std::optional<std::chrono::milliseconds>(15s));
        QCOMPARE(caller.latitude.get(), QStringLiteral("10.5"));
    }

    void saveAndLoadCachedLocation() {
        Environment env;
        LocationHelper::saveLocationData("1.5", "2.5", "Home");
        QCOMPARE(env.fakes.preferences->getString(Constants::kUserLocation).value_or(QString()),
                 QStringLiteral("Home"));
        Caller caller;
        // Unlike restoreLocationData, this brings back the coordinates only: the label stays empty
        // although "Home" was stored a moment before.
        LocationHelper::loadCachedLocation(caller.target());
        QCOMPARE(caller.latitude.get(), QStringLiteral("1.5"));
        QCOMPARE(caller.longitude.get(), QStringLiteral("2.5"));
        QVERIFY(caller.location.get().isEmpty());
    }
};

VELKORA_TEST(LocationHelperTest)
#include "tst_location_helper.moc"
