// The branch profile screen offscreen against the API double: a new branch marks its empty
// fields 150 ms after it shows (on the fake clock) and offers no save until the manager block
// verified both contacts; editing branch A and then branch B shows nothing of A; each opening
// has its own verification block and none stays registered after the screen closes; a saved
// branch returns to the list, which shows it.
#include "support/test_registry.h"

#include "branch_fixture.h"
#include "corvane/logout/app_window_fixture.h"
#include "corvane/mobileemailaddupdate/otp_test_support.h"

#include "support/run_task.h"

#include "corvane/screens/register/sms_consent_helper.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "corvane/widget/screen/profile/ui/branch_profile.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/registry.h"

#include <QLineEdit>
#include <QTest>

using branchtest::branchOf;
using branchtest::BranchProfileController;
using corvane::BranchProfile;
using corvane::GenericOtpController;
using platform::state::Registry;

namespace {

// The labels of the shown fields that show the error look.
QStringList fieldsInError(BranchProfile* screen) {
    // The label is everything after the first colon of the object name, so "field:Branch Name"
    // gives "Branch Name". Hidden fields are skipped, since findChildren also returns the ones
    // that are not on show.
    QStringList out;
    for (auto* field : screen->findChildren<corvane::BorderTextField*>())
        if (field->isVisible() && field->hasError())
            out.append(field->objectName().section(QLatin1Char(':'), 1));
    for (auto* field : screen->findChildren<corvane::BorderMobileTextField*>())
        if (field->isVisible() && field->hasError())
            out.append(field->objectName().section(QLatin1Char(':'), 1));
    // Sorted, so that the result does not depend on child order or on the two field types being
    // gathered apart; expected lists must be written in alphabetical order.
    out.sort();
    return out;
}

} // namespace

// init() and cleanup() give each test its own environment and window. The tests open the screen
// over "/garage", act on its controller or its widgets, and read back the controller, the requests
// and the route.
class BranchProfileScreenTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;

    // Null while another kind of page is on top, such as the "/garage" page, so a null result also
    // tells that the screen has been left.
    BranchProfile* page() const {
        return qobject_cast<BranchProfile*>(app->navigator.currentPage());
    }
    // Returns null when the screen does not show or its record does not settle. QVERIFY belongs in
    // a function returning void, so the callers check the result themselves.
    BranchProfile* open(std::optional<corvane::GetBranchListBranchs> branch) {
        // The branch is captured by value, so the page builder does not depend on this function's
        // parameter staying alive.
        app->navigator.push(
            [branch](const platform::nav::RouteSettings&) { return new BranchProfile(branch); },
            u"/branchprofile"_qs);
        if (!QTest::qWaitFor([this] { return page() != nullptr && page()->isVisible(); }))
            return nullptr;
        BranchProfile* screen = page();
        BranchProfileController& c = *screen->controller();
        // The first frame's work, and a record's load, have ended.
        const auto loaded = [&c, &branch] {
            // The ids are compared because the controller may still hold the branch of an earlier
            // opening, and its loading flag alone could be false before the new load starts.
            // Without a branch there is no record to wait for and the condition holds at once.
            const std::optional<corvane::GetBranchListBranchs>& shown = c.selectedBranch.get();
            return !branch || (shown && shown->id == branch->id && !c.isLoadingBranchData.get());
        };
        const bool settled = hometest::spinWithClock(env->clock, loaded, 50);
        // A few more event passes let work posted at the end of the load reach the widgets before
        // a test reads them.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return settled ? screen : nullptr;
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        branchtest::answerMasterLists(*env);
        app = std::make_unique<logouttest::AppWindow>();
        app->window.resize(900, 1600);
        // The screen needs a page beneath it: back() and a successful save return here, and page()
        // then gives null.
        QVERIFY(app->navigator.pushNamed(u"/garage"_qs));
    }
    void cleanup() {
        // The retriever is set through a static function and would otherwise carry over into the
        // next test. The window is dropped before the environment, so that no page outlives the
        // API double and the clock.
        corvane::SmsConsentHelper::setRetriever({});
        app.reset();
        env.reset();
    }

    void aNewBranchMarksItsFieldsAndWaitsForTheManager() {
        // The test later reads branchUserId through this pointer, which works only if the screen
        // uses the same registered controller.
        const auto branches = BranchProfileController::findOrPut();
        testsupport::runTask(branches->fetchBusinessCategories());
        // Pushed directly instead of through open(), which hands the fake clock to its waiting
        // loop. Here the clock must stand still until the test moves it, or the delay could not be
        // measured.
        app->navigator.push([](const platform::nav::RouteSettings&) { return new BranchProfile(); },
                            u"/branchprofile"_qs);
        QVERIFY(QTest::qWaitFor([this] { return page() != nullptr && page()->isVisible(); }));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        BranchProfile* screen = page();
        QVERIFY(fieldsInError(screen).isEmpty());
        // The two steps pin the delay from both sides: a mark after 140 ms would fail the check at
        // 149, and one after 160 ms would never come, as the clock stops at 150.
        env->clock.advance(149);
        QCoreApplication::processEvents();
        QVERIFY(fieldsInError(screen).isEmpty());
        env->clock.advance(1);
        QTRY_COMPARE(fieldsInError(screen),
                     (QStringList{u"Branch Name"_qs, u"Branch Phone Number"_qs, u"Location"_qs,
                                  u"Nature of Business"_qs}));
        QVERIFY(screen->saveButton() == nullptr);

        // The manager's mobile number, then the e-mail, verified in the block.
        env->answer(u"verify_phone"_qs, R"json({"status":1,"user_id":77,"verify_email":0})json");
        env->answer(u"verify_email"_qs, R"json({"status":1,"user_id":77})json");
        GenericOtpController* block = screen->otpController();
        otptest::fillAll(*block);
        // No code is requested in this test, so the user id is set by hand. It is the same 77 that
        // the answers carry and that branchUserId must hold at the end.
        block->userId.set(u"77"_qs);
        QVERIFY(testsupport::runTask(block->verifyMobileOtp(nullptr)));
        // Events run before the negative check, so that a button wrongly offered after the mobile
        // check alone would have had its chance to appear.
        QCoreApplication::processEvents();
        QVERIFY(screen->saveButton() == nullptr);
        QVERIFY(testsupport::runTask(block->verifyEmailOtp(nullptr)));
        QTRY_VERIFY(screen->saveButton() != nullptr && screen->saveButton()->isVisible());
        QCOMPARE(screen->saveButton()->text(), u"Submit Branch"_qs);
        QCOMPARE(branches->branchUserId.get(), u"77"_qs);
        // A new branch looks nothing up after the mobile check.
        QVERIFY(env->requestsTo(u"branch_list"_qs).isEmpty());
    }

    void editingAThenBLeavesNothingOfA() {
        BranchProfile* screen = open(branchOf(branchtest::kFullBranch));
        QVERIFY(screen != nullptr);
        // Taken once and still used after the second opening, so the test relies on the controller
        // outliving the first screen and serving the second one too.
        BranchProfileController& c = *screen->controller();
        QCOMPARE(c.websiteController.text(), u"ravi.example"_qs);
        QVERIFY(screen->showPhone2() && !screen->showPhone3());
        // Both contacts of the manager are verified: the button shows at once.
        QVERIFY(screen->saveButton() != nullptr);
        QCOMPARE(screen->saveButton()->text(), u"Update Branch"_qs);
        QCOMPARE(screen->otpController()->userId.get(), u"77"_qs);
        QVERIFY(screen->otpController()->isMobileVerified.get());
        QVERIFY(screen->photoSection()->getFixedImagesList().first().has_value());
        // Set by hand on top of the loaded record, to give the second opening a chosen image that
        // it has to clear.
        c.businessGstImage.set(u"/tmp/a-gst.jpg"_qs);
        QVERIFY(app->navigator.back());

        screen = open(branchOf(branchtest::kSecondBranch));
        QVERIFY(screen != nullptr);
        QCOMPARE(c.businessNameController.text(), u"Ravi Motors South"_qs);
        // The website was "ravi.example" a moment ago, so an empty text here shows that loading
        // the second branch clears a field and does not merely skip it.
        QVERIFY(c.websiteController.text().isEmpty());
        QVERIFY(c.businessGstController.text().isEmpty());
        QVERIFY(c.businessPhone2Controller.text().isEmpty());
        QVERIFY(!c.businessGstImage.get());
        QVERIFY(c.gstDocumentUrl.get().isEmpty());
        QVERIFY(!screen->showPhone2());
        QCOMPARE(c.branchUserId.get(), u"78"_qs);
        QCOMPARE(screen->otpController()->userId.get(), u"78"_qs);
        const auto& fixed = screen->photoSection()->getFixedImagesList();
        QVERIFY(fixed.first().has_value());
        // The address of the second branch's own picture is compared, since has_value() alone
        // would also accept a photo left over from the first.
        QCOMPARE(fixed.first()->imageUrl,
                 std::optional<QString>(u"https://f.example/up/south.jpg"_qs));
    }

    void eachOpeningHasItsOwnBlock() {
        QVERIFY(open(std::nullopt) != nullptr);
        // Holding this pointer keeps the first block's memory in use after the screen closes. The
        // second block therefore cannot get the same address, which makes the later comparison of
        // raw pointers meaningful.
        const std::shared_ptr<GenericOtpController> first =
            Registry::instance().find<GenericOtpController>(BranchProfile::kOtpTag);
        QCOMPARE(first.get(), page()->otpController());
        QVERIFY(app->navigator.back());
        // The closed page is torn down through the event loop, so the registry is checked only
        // after the pending events have run.
        logouttest::drainEvents();
        QVERIFY(!Registry::instance().isRegistered<GenericOtpController>(BranchProfile::kOtpTag));

        QVERIFY(open(branchOf(branchtest::kFullBranch)) != nullptr);
        GenericOtpController* second = page()->otpController();
        QVERIFY(second != first.get());
        QCOMPARE(Registry::instance().find<GenericOtpController>(BranchProfile::kOtpTag).get(),
                 second);
        QVERIFY(app->navigator.back());
        logouttest::drainEvents();
        QVERIFY(!Registry::instance().isRegistered<GenericOtpController>(BranchProfile::kOtpTag));
    }

    // Saved by the button or by Enter in the name field, as the sign-in form takes it.
    void aSavedBranchReturnsToTheListShowingIt_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("clicked") << false;
        QTest::newRow("Enter in a field") << true;
    }
    void aSavedBranchReturnsToTheListShowingIt() {
        QFETCH(bool, byEnter);
        env->answer(
            u"branch_add_update_business_profile"_qs,
            R"json({"status":1,"message":"Branch business profile updated successfully"})json");
        // Only the list answer carries the new name along with the branch's other data, so the
        // single entry checked at the end matches what a reload after the save delivers.
        const QByteArray renamed =
            QByteArray(branchtest::kSecondBranch).replace("Ravi Motors South", "Ravi Motors West");
        env->answer(u"branch_list"_qs, branchtest::listOf({renamed}));
        BranchProfile* screen = open(branchOf(branchtest::kSecondBranch));
        QVERIFY(screen != nullptr);
        BranchProfileController& c = *screen->controller();
        c.businessNameController.setText(u"Ravi Motors West"_qs);
        QVERIFY(screen->saveButton() != nullptr);
        if (byEnter) {
            QLineEdit* name = nullptr;
            // The name field is found by the text just set through its controller, which also
            // shows that the text reached a visible edit.
            for (QLineEdit* edit : screen->findChildren<QLineEdit*>())
                if (edit->isVisible() && edit->text() == u"Ravi Motors West"_qs)
                    name = edit;
            QVERIFY(name != nullptr);
            name->setFocus();
            QTest::keyClick(name, Qt::Key_Return);
        } else {
            QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        }
        // The save runs asynchronously after the click or key press, so leaving the screen is
        // awaited.
        QTRY_VERIFY(page() == nullptr);
        QCOMPARE(app->navigator.currentRoute(), u"/garage"_qs);
        QCOMPARE(c.branchList.size(), qsizetype(1));
        QCOMPARE(c.branchList.at(0).businessName, std::optional<QString>(u"Ravi Motors West"_qs));
        const auto saved = env->requestsTo(u"branch_add_update_business_profile"_qs);
        // Exactly one request: Enter must not save both through the field and through the button.
        QCOMPARE(saved.size(), 1);
        QVERIFY(!c.isSaving.get());
    }

    void aSaveWithoutAPhotoShakesAndSendsNothing() {
        BranchProfile* screen = open(std::nullopt);
        QVERIFY(screen != nullptr);
        // Both delays pass before the state is set, so nothing that the screen scheduled for them
        // at opening can run afterwards and disturb it.
        env->clock.advance(BranchProfile::resetDelayMs + BranchProfile::validationDelayMs);
        BranchProfileController& c = *screen->controller();
        // The verified state is written straight into the controller, without the verification
        // block, because only the save itself is under test.
        c.branchUserId.set(u"77"_qs);
        c.isMobileVerified.set(true);
        c.isEmailVerified.set(true);
        QTRY_VERIFY(screen->saveButton() != nullptr && screen->saveButton()->isVisible());
        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(c.businessImageError.get());
        QVERIFY(screen->photoSection()->hasErrorAt(0));
        QCOMPARE(app->toastText(), u"Please add at least one branch photo"_qs);
        // The round trip gives a request that was sent by mistake time to reach the server.
        // Without it, an empty list could just mean that the request had not arrived yet.
        QVERIFY(env->server.roundTrip());
        QVERIFY(env->requestsTo(u"branch_add_update_business_profile"_qs).isEmpty());
        QCOMPARE(page(), screen);
    }

    void theLocationSearchClearedKeepsTheAddress() {
        BranchProfile* screen = open(branchOf(branchtest::kFullBranch));
        QVERIFY(screen != nullptr);
        BranchProfileController& c = *screen->controller();
        // An empty result stands for a search left without a choice and must keep the city, unlike
        // the "cleared" result below.
        screen->applyLocationResult(std::nullopt);
        QCOMPARE(c.businessCity.get(), u"Pune"_qs);
        screen->applyLocationResult(QVariantMap{{u"cleared"_qs, true}});
        // All six values that describe the place must go together, while the typed address is not
        // part of them and stays.
        for (const QString& text : {c.businessCity.get(), c.businessState.get(),
                                    c.businessCountry.get(), c.businessLatitude.get(),
                                    c.businessLongitude.get(), c.businessLocationController.text()})
            QVERIFY(text.isEmpty());
        QCOMPARE(c.businessAddressController.text(), u"12 MG Road"_qs);
    }
};

VELKORA_TEST(BranchProfileScreenTest)
#include "tst_branch_profile_screen.moc"
