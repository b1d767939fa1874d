// The garage owner's main road through the app's request path, against a stand-in that fails
// requests on purpose (late, HTML 500, cut short, refused, answered twice, dropped), retrying
// as a user does when the app says a request failed. What it must survive:
// - no crash and no sanitizer report (the sanitizer build runs this test too);
// - no failure shown as success: every save the app reported done is on the service;
// - no duplicate from a double answer: a save the app sent once is stored once;
// - no duplicate after a proven failure: a save sent again after an attempt that never reached
//   the service, or that the service refused, is stored once.
// Each attempt is read as the app reads it: a whole answer by its "status" (accepted, refused or
// unreadable), a failure as proven (nothing reached the service) or as an unknown outcome (the
// request left, no whole answer came back). This road sends again without the screens' check of
// an unknown outcome: the saves stored twice that way are counted and printed, not refused.
//
// The short form (a fixed seed, a few passes) runs with the other tests; the long form runs
// for VELKORA_SOAK_MINUTES minutes (scripts/soak) with VELKORA_SOAK_SEED and
// VELKORA_SOAK_RATE, and prints the counts.
#include "support/test_registry.h"

#include "soak_run.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/api/status_reading.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/json/text_forms.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"
#include "standin/fault_mode.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <optional>

using corvane::ApiCall;
using corvane::ApiResult;
using corvane::ControllerRequest;
using platform::json::JsonObject;
using standin::StandinServer;

namespace {

// What the app made of one attempt: accepted; refused (an answer that says it was not done, or
// a failure that proves nothing reached the service); or unknown (the request left and no whole
// answer came back, or the answer's status cannot be read).
enum class Seen { Done, Refused, Unknown };

struct RoadCounts {
    int passes = 0;
    int attempts = 0;
    int failuresShown = 0;
    int savesDone = 0;
    int missingSaves = 0;       // reported done, not on the service
    int doubleAnswerCopies = 0; // stored twice though sent once
    int unknownOutcomes = 0;
    // Stored twice, sent again after attempts that all proved nothing was done (must be 0).
    int storedTwiceAfterProvenFailure = 0;
    // Stored twice, sent again after an unknown outcome without a check.
    int storedTwiceAfterUnknownResent = 0;
    int unfinishedSteps = 0; // a step still failing after every retry
};

class Road final {
public:
    Road(StandinServer& server, platform::async::FakeClock& clock,
         platform::services::FakeServices& fakes)
        : m_server(server)
        , m_clock(clock)
        , m_fakes(fakes) {
        QObject::connect(&server, &StandinServer::codeSent, &server,
                         [this](const QString&, const QString& code) { m_code = code; });
    }

    RoadCounts counts;

    // One attempt through the app's request path. The fake clock moves on only while the
    // request is stalled, so a late answer or the client's time limit comes when it is due.
    ApiResult attempt(const ApiCall& call) {
        ++counts.attempts;
        std::optional<ApiResult> result;
        auto run = [](ApiCall sent, std::optional<ApiResult>* out) -> QCoro::Task<> {
            *out = co_await ControllerRequest::send(nullptr, std::move(sent));
        };
        QCoro::Task<> task = run(call, &result);
        QElapsedTimer guard;
        guard.start();
        while (!result && guard.elapsed() < 120'000) {
            QTest::qWait(10);
            if (!result)
                m_clock.advance(250);
        }
        if (!result)
            qFatal("soak: a request never ended (%s)", qPrintable(call.endpoint));
        return *result;
    }

    // The app's one reading of an attempt (the success test: "status" the number 1).
    static Seen seen(const ApiResult& result) {
        if (result.failed())
            return corvane::SaveGuard::outcomeUnknown(result) ? Seen::Unknown : Seen::Refused;
        if (!result.isHttpOk())
            return Seen::Refused;
        const auto accepted = [](const JsonObject& answer) { return corvane::isStatusOne(answer); };
        switch (corvane::readStatus(result.object(), accepted)) {
        case corvane::StatusReading::Accepted:
            return Seen::Done;
        case corvane::StatusReading::Refused:
            return Seen::Refused;
        case corvane::StatusReading::Unreadable:
            break;
        }
        return Seen::Unknown;
    }

    // Sends `call` until the app reports it done, as a user presses the button again after a
    // failure; nullopt when it never was. `unknownBefore`: an earlier attempt's outcome was
    // unknown.
    std::optional<ApiResult> untilDone(const ApiCall& call, int* tries = nullptr,
                                       bool* unknownBefore = nullptr) {
        for (int attemptNo = 1; attemptNo <= 12; ++attemptNo) {
            ApiResult result = attempt(call);
            if (tries)
                *tries = attemptNo;
            const Seen outcome = seen(result);
            if (outcome == Seen::Done)
                return result;
            if (outcome == Seen::Unknown) {
                ++counts.unknownOutcomes;
                if (unknownBefore)
                    *unknownBefore = true;
            }
            ++counts.failuresShown;
            if (qEnvironmentVariableIsSet("VELKORA_SOAK_VERBOSE"))
                qInfo().noquote() << "soak:" << call.endpoint << "failed:" << result.failure()
                                  << result.httpStatus() << result.message();
        }
        ++counts.unfinishedSteps;
        return std::nullopt;
    }

    // A save: done once, then checked on the service by `storedCount` (how many records the
    // save made).
    template <typename Stored>
    std::optional<ApiResult> save(const ApiCall& call, Stored storedCount) {
        int tries = 0;
        bool unknownBefore = false;
        auto result = untilDone(call, &tries, &unknownBefore);
        if (!result)
            return result;
        ++counts.savesDone;
        const qint64 stored = storedCount();
        if (stored < 1)
            ++counts.missingSaves;
        else if (stored > 1 && tries == 1)
            ++counts.doubleAnswerCopies;
        else if (stored > 1 && unknownBefore)
            ++counts.storedTwiceAfterUnknownResent;
        else if (stored > 1)
            ++counts.storedTwiceAfterProvenFailure;
        return result;
    }

    bool signIn(const QString& phone) {
        JsonObject body{{"phoneno", platform::json::toJsonString(phone)}, {"countryCode", "+91"}};
        for (int tries = 0; tries < 12; ++tries) {
            m_code.clear();
            if (!untilDone(ApiCall::post(QStringLiteral("step1"), body)) || m_code.isEmpty())
                continue;
            JsonObject verify = body;
            verify["otp"] = platform::json::toJsonString(m_code);
            const auto verified = untilDone(ApiCall::post(QStringLiteral("verifyphone"), verify));
            if (!verified)
                continue;
            const platform::json::Json* user =
                platform::json::find(verified->object(), "user_data");
            if (!user || !user->is_object())
                continue;
            const platform::json::Json* token =
                platform::json::find(user->get_object(), "userToken");
            if (!token)
                continue;
            m_fakes.secureStore->setEntry(QString(corvane::Constants::kAccessToken),
                                          platform::json::anyAsText(*token));
            corvane::Session::forgetAccessToken();
            return true;
        }
        return false;
    }

    bool becomeGarage() {
        for (int tries = 0; tries < 12; ++tries) {
            m_code.clear();
            JsonObject email{{"username", "Soak Garage"}, {"email", "soak@example.com"}};
            if (!untilDone(ApiCall::post(QStringLiteral("step2"), email)) || m_code.isEmpty())
                continue;
            email["otp"] = platform::json::toJsonString(m_code);
            if (!untilDone(ApiCall::post(QStringLiteral("verifyemail"), email)))
                continue;
            return untilDone(ApiCall::post(QStringLiteral("step3"), {{"category_id", "1"},
                                                                     {"sub_category_id", "1"},
                                                                     {"service_id", "1,2"}}))
                .has_value();
        }
        return false;
    }

    qint64 count(const QString& sql, const QVariantList& values) {
        return m_server.store().number(sql, values);
    }

    // One pass: a customer, the customer's vehicle, a job card for it with a payment, a status
    // move, and the customer found again by search on the list.
    void pass(int n) {
        const QString phone = QStringLiteral("98%1").arg(n, 8, 10, QLatin1Char('0'));
        const QString plate = QStringLiteral("KA01SK%1").arg(n, 4, 10, QLatin1Char('0'));
        const auto customer = save(
            ApiCall::post(QStringLiteral("customer_add_update"),
                          {{"name", platform::json::toJsonString(QStringLiteral("Soak %1").arg(n))},
                           {"mobile_number", platform::json::toJsonString(phone)},
                           {"countryCode", "+91"}}),
            [&] {
                return count(QStringLiteral("SELECT count(*) FROM customers WHERE phone = ?"),
                             {phone});
            });
        if (!customer)
            return;
        const auto vehicle = save(
            ApiCall::post(QStringLiteral("vehicle_registration"),
                          {{"name", platform::json::toJsonString(QStringLiteral("Soak %1").arg(n))},
                           {"mobile_number", platform::json::toJsonString(phone)},
                           {"vehicle_number", platform::json::toJsonString(plate)},
                           {"vehicle_name", "Swift"},
                           {"company_brand", "Maruti Suzuki"},
                           {"vehicle_type", "1"},
                           {"fuel_type", "2"}}),
            [&] {
                return count(
                    QStringLiteral("SELECT count(*) FROM vehicles WHERE vehicle_number = ?"),
                    {plate});
            });
        if (!vehicle)
            return;
        const qint64 vehicleId =
            count(QStringLiteral("SELECT max(id) FROM vehicles WHERE vehicle_number = ?"), {plate});

        ApiCall create;
        create.endpoint = QStringLiteral("garage_shop_jobcard_create");
        create.encoding = ApiCall::Encoding::Multipart;
        create.body = {{"vehicle_id", platform::json::toJsonString(QString::number(vehicleId))},
                       {"meter_reading", platform::json::toJsonString(QString::number(1000 + n))},
                       {"final_total_amount", "0"}};
        const auto job = save(create, [&] {
            return count(QStringLiteral("SELECT count(*) FROM job_cards WHERE vehicle_id = ?"),
                         {vehicleId});
        });
        if (!job)
            return;
        const qint64 jobId = count(
            QStringLiteral("SELECT max(id) FROM job_cards WHERE vehicle_id = ?"), {vehicleId});
        const QString jobText = QString::number(jobId);
        save(ApiCall::post(QStringLiteral("garage_shop_jobcard_payment_add"),
                           {{"jobsheet_id", platform::json::toJsonString(jobText)},
                            {"payment_type", "Received Payment"},
                            {"payment_by", "Cash"},
                            {"payment_amount", "50.25"},
                            {"payment_date", "05-03-2024 02:05 PM"}}),
             [&] {
                 return count(QStringLiteral("SELECT count(*) FROM payments"
                                             " WHERE job_card_id = ?"),
                              {jobId});
             });
        save(ApiCall::post(QStringLiteral("garage_shop_jobcard_status_update"),
                           {{"jobsheet_id", platform::json::toJsonString(jobText)},
                            {"status", "Parts Pending"}}),
             [&] {
                 return count(QStringLiteral("SELECT count(*) FROM job_cards WHERE id = ? AND"
                                             " status = 'Parts Pending'"),
                              {jobId});
             });
        // The list, searched and paged, as the customer screen asks for it.
        untilDone(ApiCall::post(QStringLiteral("customer_list"),
                                {{"search", platform::json::toJsonString(phone)}, {"page", "1"}}));
        untilDone(ApiCall::post(QStringLiteral("garage_shop_jobcard_list"), {{"page", "1"}}));
        ++counts.passes;
    }

private:
    StandinServer& m_server;
    platform::async::FakeClock& m_clock;
    platform::services::FakeServices& m_fakes;
    QString m_code;
};

} // namespace

class FaultSoakTest : public QObject {
    Q_OBJECT
private slots:
    void mainRoadSurvivesFaults() {
        const qint64 minutes = soaktest::minutes();
        const standin::FaultPlan plan = soaktest::plan();

        platform::services::FakeServices fakes = platform::services::Services::installFakes();
        platform::async::FakeClock clock;
        platform::async::ScopedClock clockScope(clock);
        StandinServer server({.databasePath = QStringLiteral(":memory:"),
                              .filesFolder = {},
                              .printConsole = false,
                              .faults = plan});
        QString error;
        QVERIFY2(server.start(0, &error), qPrintable(error));
        platform::config::AppConfig::ScopedOverride api(server.baseUrl());

        Road road(server, clock, fakes);
        QVERIFY2(road.signIn(QStringLiteral("9123456784")), "never signed in");
        QVERIFY2(road.becomeGarage(), "never became a garage");

        QElapsedTimer elapsed;
        elapsed.start();
        int n = 0;
        do {
            road.pass(++n);
        } while (minutes > 0 ? elapsed.elapsed() < minutes * 60'000 : n < 4);

        const RoadCounts& c = road.counts;
        int total = 0;
        const QString injected = soaktest::injected(server.faults(), &total);
        const QString report =
            QStringLiteral("soak: seed %1 rate %2 passes %3 attempts %4 failures-shown %5"
                           " saves-done %6 missing-saves %7 double-answer-copies %8"
                           " unknown-outcomes %9 stored-twice-after-proven-failure %10"
                           " stored-twice-after-unknown-resent %11 unfinished-steps %12")
                .arg(plan.seed)
                .arg(plan.rate)
                .arg(c.passes)
                .arg(c.attempts)
                .arg(c.failuresShown)
                .arg(c.savesDone)
                .arg(c.missingSaves)
                .arg(c.doubleAnswerCopies)
                .arg(c.unknownOutcomes)
                .arg(c.storedTwiceAfterProvenFailure)
                .arg(c.storedTwiceAfterUnknownResent)
                .arg(c.unfinishedSteps) +
            QStringLiteral(" | injected: ") + injected;
        soaktest::print(report);

        QCOMPARE(c.missingSaves, 0);
        QCOMPARE(c.doubleAnswerCopies, 0);
        QCOMPARE(c.storedTwiceAfterProvenFailure, 0);
        QVERIFY(c.passes > 0);
        QVERIFY2(total > 0, "no fault was injected");

        platform::state::Registry::instance().removeAll();
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        platform::services::Services::instance().reset();
    }
};

VELKORA_TEST(FaultSoakTest)
#include "tst_fault_soak.moc"
