/*
 * Checks how ProfileDetailController loads, keeps and clears the user profile, using a fake server
 * and a clock moved by the tests. Most tests register a profile, run fetchUserProfile and compare
 * a text snapshot of its fields with the loaded or the empty state. Request counts show when a
 * call was answered from the loaded profile or joined a running load. Log captures tell the kinds
 * of failure apart, and the last test goes through the logout cleanup.
 */
#include "support/test_registry.h"

#include "corvane/profile_controller/load_on_clock.h"

#include "context_fixture.h"
#include "profile_answers.h"

#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QTest>

using contexttest::ApiEnvironment;
using contexttest::kProfilePath;
using corvane::Constants;
using corvane::LogoutCleanup;
using corvane::ProfileDetailController;
using platform::state::Registry;
using testsupport::FakeAnswer;
using testsupport::LogCapture;
using testsupport::runTask;

// Lets failedLoadsLeaveTheFields_data keep a whole server answer in a column.
Q_DECLARE_METATYPE(testsupport::FakeAnswer)

namespace {

// The fields a load fills, as one text, to compare before and after.
QString fieldsOf(const ProfileDetailController& profile) {
    // Joining everything into one text lets a single comparison cover all fields and print them
    // together when it fails. A missing id appears as -1.
    return QStringList{profile.userProfile.get() ? QStringLiteral("loaded") : QStringLiteral("-"),
                       QString::number(profile.businessProfileData.size()),
                       profile.businessNameController.text(),
                       profile.natureOfBusinessController.text(),
                       profile.coreBusinessController.text(),
                       profile.city.get(),
                       profile.state.get(),
                       profile.country.get(),
                       QString::number(profile.businessCategoryId.value_or(-1)),
                       QString::number(profile.businessSubCategoryId.value_or(-1))}
        .join(QLatin1Char('|'));
}

// In order: profile present, one entry of business data, business name, nature of business, core
// business, city, state, country, category id 3 and sub-category id 12.
const QString kLoadedFields =
    QStringLiteral("loaded|1|Asha Laundry|Services|LAUNDRY|Pune|Maharashtra|India|3|12");
// The seven bars between 0 and the first -1 enclose the six empty texts, from business name to
// country.
const QString kEmptyFields = QStringLiteral("-|0|||||||-1|-1");

// Holds after a load has ended, whether it succeeded or failed. A flag left up would make the
// profile look busy.
bool flagsDown(const ProfileDetailController& profile) {
    return !profile.isLoading.get() && !profile.isPopulatingProfile.get() &&
           !profile.isFetchingProfile;
}

} // namespace

class ProfileDetailControllerTest : public QObject {
    Q_OBJECT
private slots:
    void loadFillsTheFieldsAndStoresTheIds() {
        ApiEnvironment env;
        env.answer(QStringLiteral("getprofile"), contexttest::kProfileAnswer);
        const auto profile = contexttest::registerProfile();
        // Registering the profile brings the list controller along, so tests need not register it
        // themselves.
        QVERIFY(Registry::instance().isRegistered<corvane::CustomListController>());
        QVERIFY(env.server.requests().isEmpty()); // construction sends nothing

        // Runs the load to its end while moving the fake clock, which a full load needs.
        hometest::runLoad(env.clock, profile->fetchUserProfile());

        QCOMPARE(fieldsOf(*profile), kLoadedFields);
        QVERIFY(flagsDown(*profile));
        // The profile id is also written to the preferences, where it can be read without the
        // controller.
        QCOMPARE(env.fakes.preferences->getInt(Constants::kBussinessProfileId),
                 std::optional<qint64>(42));
        QCOMPARE(env.fakes.preferences->getString(Constants::kReferralLink),
                 std::optional<QString>(QStringLiteral("https:") +
                                        QStringLiteral("//velkora.example/r/ASHA7")));
        const auto requests = env.requestsTo(QStringLiteral("getprofile"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QStringLiteral("POST"));
    }

    void skippingCategoryDataLeavesTheCategoryNames() {
        ApiEnvironment env;
        env.answer(QStringLiteral("getprofile"), contexttest::kProfileAnswer);
        const auto profile = contexttest::registerProfile();
        // A typed value shows that the field is left alone, which an empty field could not prove
        // against clearing.
        profile->coreBusinessController.setText(QStringLiteral("typed"));

        hometest::runLoad(env.clock, profile->fetchUserProfile({.skipCategoryData = true}));

        QCOMPARE(profile->coreBusinessController.text(), QStringLiteral("typed"));
        QCOMPARE(profile->natureOfBusinessController.text(), QString());
        // Skipping affects the category names but not the ids: 12 is still taken over, and so is
        // the business name below.
        QCOMPARE(profile->businessSubCategoryId, std::optional<qint64>(12));
        QCOMPARE(profile->businessNameController.text(), QStringLiteral("Asha Laundry"));
    }

    void oneLoadAtATime() {
        ApiEnvironment env;
        env.server.setAnswer(kProfilePath,
                             FakeAnswer::json(contexttest::kProfileAnswer).heldBack());
        const auto profile = contexttest::registerProfile();

        const auto first = contexttest::start(profile->fetchUserProfile());
        // Once the request is held at the server, the first load is surely in flight and both
        // flags can be checked.
        QVERIFY(env.server.waitForHeld(kProfilePath, 1));
        QVERIFY(profile->isLoading.get());
        QVERIFY(profile->isFetchingProfile);
        // Further calls (forced too) wait for that load and send nothing of their own.
        const auto second = contexttest::start(profile->fetchUserProfile());
        const auto forced = contexttest::start(profile->fetchUserProfile({.force = true}));
        // One turn of the event loop gives the two later calls the chance to send a request, so
        // the count that follows means something.
        QCoreApplication::processEvents();
        QCOMPARE(env.requestsTo(QStringLiteral("getprofile")).size(), 1);
        QVERIFY(!*first && !*second && !*forced);

        QVERIFY(env.server.releaseHeld(kProfilePath));
        // A single release must finish all three calls, because the later two wait for the first
        // one's load.
        QVERIFY(hometest::spinWithClock(env.clock, [&] { return *first && *second && *forced; }));
        QCOMPARE(env.requestsTo(QStringLiteral("getprofile")).size(), 1);
        QCOMPARE(fieldsOf(*profile), kLoadedFields);
        QVERIFY(flagsDown(*profile));
    }

    void aLoadedProfileIsFetchedAgainOnlyWhenForced() {
        ApiEnvironment env;
        env.answer(QStringLiteral("getprofile"), contexttest::kProfileAnswer);
        const auto profile = contexttest::registerProfile();
        hometest::runLoad(env.clock, profile->fetchUserProfile());
        // Other options do not make a loaded profile stale: without force this call sends nothing,
        // and the count stays at 1.
        hometest::runLoad(env.clock, profile->fetchUserProfile({.skipCategoryData = true}));
        QCOMPARE(env.requestsTo(QStringLiteral("getprofile")).size(), 1);

        hometest::runLoad(env.clock, profile->fetchUserProfile({.force = true}));
        // The count is a total: one request from the first load and one from the forced call.
        QCOMPARE(env.requestsTo(QStringLiteral("getprofile")).size(), 2);
    }

    void failedLoadsLeaveTheFields_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("logLine");
        // The body is a readable profile with another core business and no sub-category id. Had it
        // been applied in spite of the status, the snapshot would differ.
        QTest::newRow("HTTP 500") << FakeAnswer::json(contexttest::kProfileWithoutId, 500)
                                  << QStringLiteral(
                                         "Failed to fetch profile: Internal Server Error");
        // Here the HTTP exchange succeeds and the refusal is in the body, so this path logs the
        // server's message.
        QTest::newRow("status 0") << FakeAnswer::json(contexttest::kStatusZero)
                                  << QStringLiteral("Profile fetch failed: Not signed in");
        QTest::newRow("no profile")
            << FakeAnswer::json(contexttest::kNoProfile) << QStringLiteral("Profile is null");
        // This row and the next give just the start of the line, as what follows depends on the
        // parsing error. Both kinds of unreadable content end in the same log text.
        QTest::newRow("no JSON") << FakeAnswer::raw("<html>", "text/html")
                                 << QStringLiteral("Error fetching profile: ");
        QTest::newRow("unreadable profile")
            << FakeAnswer::json(R"({"status":1,"profile":{"id":"seven"}})")
            << QStringLiteral("Error fetching profile: ");
    }
    void failedLoadsLeaveTheFields() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, logLine);
        ApiEnvironment env;
        // Queued answers are served in order: the first load gets the good profile and the forced
        // one gets the failing answer of the row.
        env.server.queueAnswer(kProfilePath, FakeAnswer::json(contexttest::kProfileAnswer));
        env.server.queueAnswer(kProfilePath, answer);
        const auto profile = contexttest::registerProfile();
        hometest::runLoad(env.clock, profile->fetchUserProfile());

        // Capturing starts after the good load, so the line found below must come from the failing
        // one.
        LogCapture log;
        // Force is needed here, since the profile is already loaded and a plain call would not
        // reach the failing answer.
        hometest::runLoad(env.clock, profile->fetchUserProfile({.force = true}));

        QCOMPARE(env.requestsTo(QStringLiteral("getprofile")).size(), 2);
        QCOMPARE(fieldsOf(*profile), kLoadedFields);
        QVERIFY(flagsDown(*profile));
        QVERIFY2(!log.withStart(logLine).isEmpty(), qPrintable(log.joined()));
    }

    void aFailedFirstLoadLeavesTheProfileUnloaded() {
        ApiEnvironment env;
        env.answer(QStringLiteral("getprofile"), contexttest::kStatusZero);
        const auto profile = contexttest::registerProfile();
        hometest::runLoad(env.clock, profile->fetchUserProfile());
        QCOMPARE(fieldsOf(*profile), kEmptyFields);
        QVERIFY(flagsDown(*profile));
        // A refused load must not store a profile id either.
        QCOMPARE(env.fakes.preferences->getInt(Constants::kBussinessProfileId), std::nullopt);
        // Not loaded: the next call asks again.
        hometest::runLoad(env.clock, profile->fetchUserProfile());
        QCOMPARE(env.requestsTo(QStringLiteral("getprofile")).size(), 2);
    }

    void clearingLetsTheNextCallFetchAgain() {
        ApiEnvironment env;
        env.answer(QStringLiteral("getprofile"), contexttest::kProfileAnswer);
        const auto profile = contexttest::registerProfile();
        hometest::runLoad(env.clock, profile->fetchUserProfile());

        LogCapture log;
        // Clearing resets the loaded state along with the fields, which is why the plain call
        // further down sends a second request without force.
        profile->clearProfileData();
        QCOMPARE(fieldsOf(*profile), kEmptyFields);
        QCOMPARE(log.withStart(QStringLiteral("ProfileDetailController data cleared")).size(), 1);

        hometest::runLoad(env.clock, profile->fetchUserProfile());
        QCOMPARE(env.requestsTo(QStringLiteral("getprofile")).size(), 2);
        QCOMPARE(fieldsOf(*profile), kLoadedFields);
    }

    void logoutClearsAndRemovesIt() {
        ApiEnvironment env;
        env.answer(QStringLiteral("getprofile"), contexttest::kProfileAnswer);
        // Puts the cleanup steps back to their defaults, so bindings changed by other tests do not
        // matter here. The check below confirms that the profile step is among them.
        LogoutCleanup::resetToDefaults();
        QVERIFY(LogoutCleanup::isBound(LogoutCleanup::Step::ProfileDetail));
        // The test keeps its own handle to the profile, so the controller can still be inspected
        // after the cleanup has taken it out of the Registry.
        const auto profile = contexttest::registerProfile();
        hometest::runLoad(env.clock, profile->fetchUserProfile());

        LogoutCleanup::run(Registry::instance());

        QVERIFY(!Registry::instance().isRegistered<ProfileDetailController>());
        // Removal also closes the controller, and its fields are emptied, so a holder of an old
        // handle finds no data of the former user.
        QVERIFY(profile->isClosed());
        QCOMPARE(fieldsOf(*profile), kEmptyFields);
    }
};

VELKORA_TEST(ProfileDetailControllerTest)
#include "tst_profile_detail_controller.moc"
