/*
 * Checks how Constants keeps session values in step across its static in-memory copies, the plain
 * preferences and the secure store that holds the access token. A test acts through Constants and
 * then compares the statics with what the fake stores hold, or fills the fakes directly and looks
 * at what Constants makes of it. The token calls are coroutines, so runTask finishes each one
 * before the stores are examined. The later tests cover moving a token out of the plain store and
 * the two sets of keys removed at session expiry and at logout.
 */
#include "corvane/core/constants.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/service_errors.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

#include <qcoro/qcorotask.h>

using corvane::Constants;
using platform::services::FakeServices;
using platform::services::PreferenceValue;
using platform::services::Services;

namespace {

// A session as sign-in leaves it, with the keys that every removal set must leave alone.
void storeFullSession(const FakeServices& fakes) {
    // The struct comes in as const, but the stores it points to stay writable, so this fills the
    // same fakes the calling test holds. Writing to the fakes directly leaves the statics of
    // Constants untouched.
    auto& p = *fakes.preferences;
    p.setBool(Constants::kIsLoggedIn, true);
    p.setInt(Constants::kUserId, 42);
    p.setString(Constants::kSelectedLoginType, QStringLiteral("garage"));
    p.setInt(Constants::kSelectedCategoryId, 3);
    p.setInt(Constants::kSelectedSubCategoryId, 7);
    p.setInt(Constants::kVerifySms, 1);
    p.setInt(Constants::kVerifyEmail, 1);
    p.setString(Constants::kUsername, QStringLiteral("Ravi"));
    p.setString(Constants::kEmail, QStringLiteral("ravi@example.in"));
    p.setString(Constants::kPhoneNumber, QStringLiteral("9876543210"));
    p.setString(Constants::kCountryCode, QStringLiteral("+91"));
    // The push token, device id, referrer code and user location are in neither removal set, so
    // removalSets() expects them to survive both a session expiry and a logout.
    p.setString(Constants::kFcmToken, QStringLiteral("push-token"));
    p.setString(Constants::kDeviceId, QStringLiteral("dev-1"));
    p.setString(Constants::kReferrerCode, QStringLiteral("REF1"));
    p.setString(Constants::kSelectedBusinessMode, QStringLiteral("garage"));
    p.setBool(Constants::kIsSwitchCustomer, true);
    p.setString(Constants::kUserLocation, QStringLiteral("Pune"));
    p.setInt(Constants::kRegistrationStep, 3);
    p.setString(Constants::kSelectedBranchId, QStringLiteral("12"));
    p.setString(Constants::kBussinessProfileId, QStringLiteral("77"));
    p.setString(Constants::kReferralLink, QStringLiteral("https://example.in/r/REF1"));
    p.setString(Constants::kSavedReferralCode, QStringLiteral("REF1"));
    // The token goes straight into the secure store, so no move out of the plain store is pending
    // when a removal set runs.
    fakes.secureStore->setEntry(Constants::kAccessToken, QStringLiteral("secret-token"));
}

} // namespace

class ConstantsTest : public QObject {
    Q_OBJECT
private:
    FakeServices fakes;

private slots:
    // Qt Test calls this before each test function and each data row. New fakes alone are not
    // enough: the statics outlive them and would carry one test's values into the next.
    void init() {
        fakes = Services::installFakes();
        Constants::fcmToken.clear();
        Constants::isSwitchCustomer = false;
        Constants::maxEmployeeJobSheetCreate = 0;
    }

    void loadsGiveDefaultsWhenNothingIsStored() {
        // Each static starts with a value that differs from its default, so a load that merely
        // left it alone would fail the comparisons below.
        Constants::fcmToken = QStringLiteral("stale");
        Constants::isSwitchCustomer = true;
        Constants::maxEmployeeJobSheetCreate = 9;
        Constants::loadFcmToken();
        Constants::loadSwitchCustomer();
        Constants::loadAllSiteSettings();
        QCOMPARE(Constants::fcmToken, QString());
        QCOMPARE(Constants::isSwitchCustomer, false);
        QCOMPARE(Constants::maxEmployeeJobSheetCreate, 0);
        // The getter returns an optional, so a mode that was never stored is nullopt and not an
        // empty text.
        QCOMPARE(Constants::getSelectedBusinessMode(), std::nullopt);
    }

    void savesStoreAndLoadsReadBack() {
        Constants::saveFcmToken(QStringLiteral("abc"));
        Constants::saveSwitchCustomer(true);
        Constants::saveMaxEmployeeJobSheetCreate(25);
        QCOMPARE(fakes.preferences->getString(Constants::kFcmToken), QStringLiteral("abc"));
        QCOMPARE(fakes.preferences->getBool(Constants::kIsSwitchCustomer), true);
        QCOMPARE(fakes.preferences->getInt(Constants::kMaxEmployeeJobSheetCreate), 25);

        // The saves also left their values in memory. Clearing the statics here makes the second
        // half prove that the loads read the store: 25 goes to 0 and must come back as 25.
        Constants::fcmToken.clear();
        Constants::isSwitchCustomer = false;
        Constants::maxEmployeeJobSheetCreate = 0;
        Constants::loadFcmToken();
        Constants::loadSwitchCustomer();
        Constants::loadAllSiteSettings();
        QCOMPARE(Constants::fcmToken, QStringLiteral("abc"));
        QCOMPARE(Constants::isSwitchCustomer, true);
        QCOMPARE(Constants::maxEmployeeJobSheetCreate, 25);
    }

    // Each row puts a value of the wrong kind under a key. The loader has to refuse it instead of
    // converting it or falling back to its default.
    void wrongKindFailsTheLoad_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<PreferenceValue>("stored");
        QTest::newRow("integer under fcm_token")
            << QString(Constants::kFcmToken) << PreferenceValue(qint64(5));
        // The text "true" would convert easily, yet it is still refused because the kind of the
        // stored value counts and not what it spells.
        QTest::newRow("text under is_switch_customer")
            << QString(Constants::kIsSwitchCustomer) << PreferenceValue(QStringLiteral("true"));
        // 2.0 is a whole number, but a decimal does not pass for an integer.
        QTest::newRow("decimal under max_employee_job_sheet_create")
            << QString(Constants::kMaxEmployeeJobSheetCreate) << PreferenceValue(2.0);
        QTest::newRow("boolean under selected_business_mode")
            << QString(Constants::kSelectedBusinessMode) << PreferenceValue(true);
    }
    void wrongKindFailsTheLoad() {
        QFETCH(QString, key);
        QFETCH(PreferenceValue, stored);
        fakes.preferences->setValue(key, stored);
        // Wrapping the choice in a lambda gives the macro below a single expression for all rows.
        // The last branch takes the one remaining key, so a new row needs its own branch here or
        // it would test the business mode getter.
        const auto load = [&] {
            if (key == Constants::kFcmToken)
                Constants::loadFcmToken();
            else if (key == Constants::kIsSwitchCustomer)
                Constants::loadSwitchCustomer();
            else if (key == Constants::kMaxEmployeeJobSheetCreate)
                Constants::loadAllSiteSettings();
            else
                (void)Constants::getSelectedBusinessMode();
        };
        QVERIFY_THROWS_EXCEPTION(platform::services::PreferenceKindError, load());
    }

    // A save sets the static first and writes second. When the write throws, memory already holds
    // the new value while the store does not, so a caller that catches the error sees "new" and 4
    // until the next load.
    void failedWriteThrowsAfterTheCopyChanged() {
        fakes.preferences->setFailingWrites(true);
        QVERIFY_THROWS_EXCEPTION(platform::services::PreferencesWriteError,
                                 Constants::saveFcmToken(QStringLiteral("new")));
        QCOMPARE(Constants::fcmToken, QStringLiteral("new"));
        QVERIFY_THROWS_EXCEPTION(platform::services::PreferencesWriteError,
                                 Constants::saveMaxEmployeeJobSheetCreate(4));
        QCOMPARE(Constants::maxEmployeeJobSheetCreate, 4);
    }

    // Saving lower-cases the mode, so "Garage" is stored and read back as "garage" and later
    // comparisons need no case handling.
    void businessModeIsStoredInLowerCaseAndEmptyRemovesIt() {
        Constants::saveSelectedBusinessMode(QStringLiteral("Garage"));
        QCOMPARE(fakes.preferences->getString(Constants::kSelectedBusinessMode),
                 QStringLiteral("garage"));
        QCOMPARE(Constants::getSelectedBusinessMode(), QStringLiteral("garage"));
        // A null QString is also empty. The save removes the key instead of storing an empty text,
        // which brings the getter back to nullopt.
        Constants::saveSelectedBusinessMode(QString());
        QVERIFY(!fakes.preferences->containsKey(Constants::kSelectedBusinessMode));
        QCOMPARE(Constants::getSelectedBusinessMode(), std::nullopt);
    }

    void tokenLivesOnlyInTheSecureStore() {
        // A token that was never stored reads as an empty text and is not an error.
        QCOMPARE(testsupport::runTask(Constants::readAccessToken()), QString());
        testsupport::runTask(Constants::writeAccessToken(QStringLiteral("tok-1")));
        QCOMPARE(fakes.secureStore->entries().value(Constants::kAccessToken),
                 QStringLiteral("tok-1"));
        // Looking in the plain store as well makes sure the write left no second, readable copy of
        // the token there.
        QVERIFY(!fakes.preferences->containsKey(Constants::kAccessToken));
        QCOMPARE(testsupport::runTask(Constants::readAccessToken()), QStringLiteral("tok-1"));
        testsupport::runTask(Constants::removeAccessToken());
        QVERIFY(!fakes.secureStore->entries().contains(Constants::kAccessToken));
        QCOMPARE(testsupport::runTask(Constants::readAccessToken()), QString());
    }

    // An unreachable store must not look like a missing token: the read throws here, where an
    // absent entry would give an empty text and make the user appear signed out.
    void unreachableSecureStoreFailsTheRead() {
        fakes.secureStore->setFailing(true);
        QVERIFY_THROWS_EXCEPTION(platform::services::SecureStoreError,
                                 testsupport::runTask(Constants::readAccessToken()));
    }

    // No explicit move is run here. The read itself first carries the token over to the secure
    // store and then answers with it, so callers get the right token even if the start-up move
    // never ran.
    void tokenLeftInPlainStoreIsMovedBeforeTheFirstRead() {
        fakes.preferences->setString(Constants::kAccessToken, QStringLiteral("old-install"));
        QCOMPARE(testsupport::runTask(Constants::readAccessToken()), QStringLiteral("old-install"));
        QVERIFY(!fakes.preferences->containsKey(Constants::kAccessToken));
        QCOMPARE(fakes.secureStore->entries().value(Constants::kAccessToken),
                 QStringLiteral("old-install"));
    }

    void startUpMoveLeavesNothingInThePlainStore() {
        fakes.preferences->setString(Constants::kAccessToken, QStringLiteral("old-install"));
        testsupport::runTask(Constants::migrateAccessToken());
        QVERIFY(!fakes.preferences->containsKey(Constants::kAccessToken));
        QCOMPARE(fakes.secureStore->entries().value(Constants::kAccessToken),
                 QStringLiteral("old-install"));
        // A second run finds nothing to move and writes nothing.
        const int writes = fakes.secureStore->writeCount();
        // The write count is taken after the first move, because that move writes to the secure
        // store itself.
        testsupport::runTask(Constants::migrateAccessToken());
        QCOMPARE(fakes.secureStore->writeCount(), writes);
    }

    void failedMoveKeepsTheTokenAndRetriesLater() {
        // The capture has to exist before the move runs, or the error line would be logged before
        // anyone listens.
        testsupport::LogCapture capture;
        fakes.preferences->setString(Constants::kAccessToken, QStringLiteral("old-install"));
        fakes.secureStore->setFailing(true);
        // The failure does not leave migrateAccessToken() as an exception. It is logged, and the
        // plain copy is deleted only once the secure store has the token, so a failed move loses
        // nothing.
        testsupport::runTask(Constants::migrateAccessToken());
        QCOMPARE(fakes.preferences->getString(Constants::kAccessToken),
                 QStringLiteral("old-install"));
        QVERIFY(!capture.withStart(QStringLiteral("Error moving the access token")).isEmpty());
        // The log may tell that the move failed but must never contain the token itself.
        QVERIFY(!capture.joined().contains(QLatin1String("old-install")));

        fakes.secureStore->setFailing(false);
        // The read repeats the move now that the store answers, so no separate retry call is
        // needed.
        QCOMPARE(testsupport::runTask(Constants::readAccessToken()), QStringLiteral("old-install"));
        QVERIFY(!fakes.preferences->containsKey(Constants::kAccessToken));
    }

    void removalAlsoDropsATokenThatCouldNotBeMoved() {
        fakes.preferences->setString(Constants::kAccessToken, QStringLiteral("old-install"));
        fakes.secureStore->setFailing(true);
        testsupport::runTask(Constants::migrateAccessToken());
        fakes.secureStore->setFailing(false);
        // Two different tokens now exist, one in each store. If only the secure entry were
        // removed, the next read would carry "old-install" over and the user would be signed in
        // again.
        fakes.secureStore->setEntry(Constants::kAccessToken, QStringLiteral("newer"));
        // The move now succeeds first; the removal then leaves no token anywhere.
        testsupport::runTask(Constants::removeAccessToken());
        QVERIFY(!fakes.preferences->containsKey(Constants::kAccessToken));
        QVERIFY(!fakes.secureStore->entries().contains(Constants::kAccessToken));
    }

    void removalSets_data() {
        QTest::addColumn<bool>("logout");
        QTest::addColumn<QStringList>("removed");
        // The account's own keys go in both sets: the next account must not inherit them.
        const QStringList account{Constants::kSelectedBranchId, Constants::kBussinessProfileId,
                                  Constants::kReferralLink,     Constants::kSavedReferralCode,
                                  Constants::kIsSwitchCustomer, Constants::kSelectedBusinessMode,
                                  Constants::kRegistrationStep};
        // Expiry removes nine keys, two here and seven from the account list. The user id and the
        // contact details stay.
        const QStringList expiry =
            QStringList{Constants::kSelectedLoginType, Constants::kSelectedCategoryId} + account;
        QTest::newRow("session expiry") << false << expiry;
        // Logout is expiry plus eight more keys, so a key added to the expiry list is expected to
        // go at logout too.
        QTest::newRow("logout") << true
                                << (expiry + QStringList{
                                                 Constants::kUserId,
                                                 Constants::kSelectedSubCategoryId,
                                                 Constants::kVerifySms,
                                                 Constants::kVerifyEmail,
                                                 Constants::kUsername,
                                                 Constants::kEmail,
                                                 Constants::kPhoneNumber,
                                                 Constants::kCountryCode,
                                             });
    }
    void removalSets() {
        QFETCH(bool, logout);
        QFETCH(QStringList, removed);
        storeFullSession(fakes);
        // storeFullSession() wrote only to the store. Loading first raises the static, so the
        // check after the removal shows that the copy in memory is reset along with the key.
        Constants::loadSwitchCustomer();
        QVERIFY(Constants::isSwitchCustomer);
        // Looping over the keys taken before the removal also covers those that must survive, not
        // just the listed ones.
        const QStringList before = fakes.preferences->keys();

        testsupport::runTask(logout ? Constants::clearLogoutKeys()
                                    : Constants::clearSessionExpiryKeys());

        QVERIFY(!Constants::isSwitchCustomer);

        QVERIFY(!fakes.secureStore->entries().contains(Constants::kAccessToken));
        // The sign-in flag is judged by its value and not by its presence, which is why the loop
        // skips it.
        QCOMPARE(fakes.preferences->getBool(Constants::kIsLoggedIn), false);
        for (const QString& key : before) {
            if (key == Constants::kIsLoggedIn)
                continue;
            // With two bools, != means exactly one of them holds: a key is either still there or
            // in the removal set. At expiry kEmail is present and not listed; at logout it is gone
            // and listed. The key is printed on failure.
            QVERIFY2(fakes.preferences->containsKey(key) != removed.contains(key), qPrintable(key));
        }
    }

    // The token is removed before the sign-in flag changes. If the secure store throws, the rest
    // does not run and the user still counts as logged in, instead of being signed out with a
    // token left behind.
    void removalSetStopsWhenTheSecureStoreFails() {
        storeFullSession(fakes);
        fakes.secureStore->setFailing(true);
        QVERIFY_THROWS_EXCEPTION(platform::services::SecureStoreError,
                                 testsupport::runTask(Constants::clearSessionExpiryKeys()));
        QCOMPARE(fakes.preferences->getBool(Constants::kIsLoggedIn), true);
    }
};

VELKORA_TEST(ConstantsTest)
#include "tst_constants.moc"
