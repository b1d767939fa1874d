// Loading a stored business into the lead form: which id is asked for and where, what the
// record fills, what a refused or unreadable answer leaves, and the owner's verification
// leading to the load.
#include "lead_fixture.h"

#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "support/test_registry.h"

#include <QTest>

using namespace leadtest;
using corvane::SalesGarageAddListGarage;
using corvane::SalesGarageAddListGaragePartner;
using customertest::settle;
using customertest::valueOf;

namespace {

// Makes the smallest record the id lookup needs: business(41, 501) is business 41 with a single
// partner whose id is 501.
SalesGarageAddListGarage business(qint64 id, std::optional<qint64> partnerId = std::nullopt) {
    SalesGarageAddListGarage garage;
    garage.id = id;
    // Without a partner id the partner field is left as it was made, not set to a list holding an
    // empty partner.
    if (partnerId)
        garage.partner = QList<SalesGarageAddListGaragePartner>{
            SalesGarageAddListGaragePartner{.id = partnerId}};
    return garage;
}

// Runs one load to its end with the clock moving on.
void load(Environment& env, Home& home, const QString& id, bool nearMe = false) {
    // A QVERIFY that fails here returns from this helper only. The test is marked as failed, but
    // the caller goes on to its own checks.
    Started loading = start(home.fetcheditBusinessProfile(id, false, nearMe));
    QVERIFY(finishWithClock(env, loading));
}

} // namespace

// The tests set up the answers first, then run the load and count the requests sent to kAdd and
// kNearMe. The shared lists are answered in each test too, but their requests are not part of
// those counts.
class LeadLoadTest : public QObject {
    Q_OBJECT

private slots:
    // The id asked for: a business's own id, or the business of a partner, in My List, Near
    // me and Lead; anything else (the follow-ups included) goes out unchanged.
    void resolvedId_data() {
        QTest::addColumn<QString>("profileId");
        QTest::addColumn<QString>("sent");
        // The id is a business's own id already, so it goes out as it is.
        QTest::newRow("business id in My List") << "41"
                                                << "41";
        // 502 is the partner of business 42, so the business's id is sent in its place.
        QTest::newRow("partner id in Near me") << "502"
                                               << "42";
        QTest::newRow("partner id in Lead") << "504"
                                            << "44";
        QTest::newRow("found nowhere") << "777"
                                       << "777";
        // Partner 503 does belong to business 43, but the follow-up list is not searched; 503 is
        // sent and not 43.
        QTest::newRow("only in the follow-ups") << "503"
                                                << "503";
        // The spaces are dropped before the lookup and before sending.
        QTest::newRow("trimmed") << " 41 "
                                 << "41";
    }
    void resolvedId() {
        QFETCH(QString, profileId);
        QFETCH(QString, sent);
        Environment env;
        answerSharedLists(env);
        // An empty page is enough, because only the request is examined here and not what the form
        // does with the answer.
        env.answer(kAdd, salesmentest::kEmptyPage);
        auto home = salesmentest::placedController();
        // The four lists share no business or partner id, so the id that was sent tells which list
        // it was found in.
        home->addGarageList.assignAll({business(41, 501)});
        home->nearMeGarageList.assignAll({business(42, 502)});
        home->leadGarageList.assignAll({business(44, 504)});
        home->followUpList.assignAll({business(43, 503)});
        load(env, *home, profileId);
        QCOMPARE(env.countOf(kAdd), 1);
        // The request carries profile_id and no other key.
        QCOMPARE(customertest::keysOf(env.requestsTo(kAdd).first()),
                 QStringList{QStringLiteral("profile_id")});
        QCOMPARE(valueOf(env.requestsTo(kAdd).first(), "profile_id"), sent);
    }

    void endpointByList_data() {
        QTest::addColumn<bool>("nearMe");
        QTest::newRow("from Near me") << true;
        QTest::newRow("from elsewhere") << false;
    }
    void endpointByList() {
        QFETCH(bool, nearMe);
        Environment env;
        answerSharedLists(env);
        env.answer(kAdd, salesmentest::kEmptyPage);
        // Both endpoints have an answer, so a load sent to the wrong one still ends and is caught
        // by the counts.
        env.answer(kNearMe, salesmentest::kEmptyPage);
        auto home = salesmentest::placedController();
        load(env, *home, QStringLiteral("41"), nearMe);
        // The lists are empty in this test, so the nearMe argument alone decides the endpoint, not
        // the list where the business might be found.
        QCOMPARE(env.countOf(kNearMe), nearMe ? 1 : 0);
        QCOMPARE(env.countOf(kAdd), nearMe ? 0 : 1);
    }

    // A blank id, and a load asked for while one runs, send nothing.
    void blankAndSecondLoadSendNothing() {
        Environment env;
        answerSharedLists(env);
        // The answer is held back, which keeps the first load running for as long as the test
        // needs.
        env.queueHeld(kAdd, kStoredBusiness);
        auto home = salesmentest::placedController();
        Started blank = start(home->fetcheditBusinessProfile(QStringLiteral("  "), false));
        // Done as soon as start() returns, with no clock moved and no answer given: a blank id
        // ends the load before it waits for anything.
        QVERIFY(*blank.done);
        Started first = start(home->fetcheditBusinessProfile(QStringLiteral("41"), false));
        // The second load may be started only once the first request is really out; otherwise the
        // two would not overlap.
        QVERIFY(env.waitForHeld(kAdd));
        QVERIFY(home->isEditProfileLoading.get() && home->isLoading.get());
        // A different id is used, to show that the second load is dropped and neither queued nor
        // put in place of the first.
        Started second = start(home->fetcheditBusinessProfile(QStringLiteral("42"), false));
        QVERIFY(*second.done);
        QVERIFY(env.release(kAdd));
        QVERIFY(finishWithClock(env, first));
        QCOMPARE(env.countOf(kAdd), 1);
        // Both flags must come down again, because a flag left up would turn later loads away.
        QVERIFY(!home->isFetchingEditProfile && !home->isLoading.get());
    }

    // A stored business fills every field; afterwards no field is marked, the next follow-up
    // is left to be picked and the last one is shown.
    void storedBusinessFillsTheForm() {
        Environment env;
        answerSharedLists(env);
        env.answer(kAdd, kStoredBusiness);
        auto home =
            salesmentest::placedController(QStringLiteral("23.02"), QStringLiteral("72.57"));
        // Raised beforehand, so that the check for unmarked fields also proves that old marks are
        // removed.
        home->businessNameError.set(true);
        load(env, *home, QStringLiteral("41"));
        settle();

        QVERIFY(home->editGarage.get().has_value());
        // The owner's details go into the owner block. A stored owner counts as verified in phone
        // and e-mail, with no code entered.
        QCOMPARE(home->loginUsername()->text(), QStringLiteral("Ravi Patel"));
        QCOMPARE(home->mobile()->text(), QStringLiteral("9800000501"));
        QCOMPARE(home->loginEmail()->text(), QStringLiteral("ravi@patel.example"));
        QVERIFY(home->isMobileVerified().get() && home->isEmailVerified().get());
        QCOMPARE(home->currentPartnerId().get(), QStringLiteral("501"));
        // The owner's phone is held twice, in the block and in the form's own text, and the two
        // must agree.
        QCOMPARE(home->ownerPhoneController->text(), QStringLiteral("9800000501"));
        QCOMPARE(home->aadharNumberController->text(), QStringLiteral("123456789012"));
        QCOMPARE(home->panNumberController->text(), QStringLiteral("ABCDE1234F"));
        QCOMPARE(home->drivingLicenceNumberController->text(), QStringLiteral("GJ0120200001"));
        QCOMPARE(home->lightBillNumberController->text(), QStringLiteral("LB7788"));

        QCOMPARE(home->natureOfBusinessController->text(), QStringLiteral("Garage"));
        QCOMPARE(home->coreBusinessController->text(), QStringLiteral("Car 1"));
        QCOMPARE(home->selectedBusinessCategoryId, std::optional<qint64>(1));
        QCOMPARE(home->selectedBusinessSubCategoryId, std::optional<qint64>(11));
        // The ids and the text below have the same order and length: 11 and 12 stand beside "Oil,
        // Wash".
        QCOMPARE(home->selectedServiceIds.get(), (QList<qint64>{11, 12}));
        QCOMPARE(home->serviceNameController->text(), QStringLiteral("Oil, Wash"));

        QCOMPARE(home->businessAddressController->text(), QStringLiteral("12 Ring Road"));
        QCOMPARE(home->businessLocationController->text(),
                 QStringLiteral("Ring Road, Navrangpura, Ahmedabad, Gujarat 380009, India"));
        QCOMPARE(home->businessCity.get(), QStringLiteral("Ahmedabad"));
        QCOMPARE(home->businessState.get(), QStringLiteral("Gujarat"));
        QCOMPARE(home->businessCountry.get(), QStringLiteral("India"));
        // The stored coordinates keep their last zeros, "23.0330" and "72.5600", whereas a picked
        // place turns its numbers into "23.033" and "72.56".
        QCOMPARE(home->businessLatitude.get(), QStringLiteral("23.0330"));
        QCOMPARE(home->businessLongitude.get(), QStringLiteral("72.5600"));
        // The salesman's own position must not take over the business's coordinates.
        QCOMPARE(home->latitude.get(), QStringLiteral("23.02"));
        QCOMPARE(home->longitude.get(), QStringLiteral("72.57"));

        QCOMPARE(home->businessNameController->text(), QStringLiteral("Patel Motors"));
        QCOMPARE(home->businessEmailController->text(), QStringLiteral("desk@patel.example"));
        QCOMPARE(home->businessPhoneController->text(), QStringLiteral("9876500001"));
        QCOMPARE(home->businessPhone2Controller->text(), QStringLiteral("501234567"));
        QCOMPARE(home->businessPhone3Controller->text(), QStringLiteral("77001"));
        // The three phones have separate countries. The third has a code that is not in the
        // catalogue, so only its calling code is compared.
        QCOMPARE(home->businessPhoneCountry.get()->isoCode, QStringLiteral("IN"));
        QCOMPARE(home->businessPhone2Country.get()->isoCode, QStringLiteral("AE"));
        QCOMPARE(home->businessPhone3Country.get()->callingCode, QStringLiteral("+999"));
        QCOMPARE(home->gstNumberController->text(), QStringLiteral("24AAAAA0000A1Z5"));
        QCOMPARE(home->websiteController->text(), QStringLiteral("patel.example"));
        QCOMPARE(home->aboutBusinessController->text(), QStringLiteral("Cars since 1990"));
        QCOMPARE(home->createJobsheetController->text(), QStringLiteral("4"));

        QVERIFY(home->lastFollowup.get().has_value());
        // The statuses of the last follow-up are chosen again, and their names are joined into one
        // text in the same order.
        QCOMPARE(chosenIds(*home), (QList<qint64>{3, 7}));
        QCOMPARE(home->selectedCallStatusText.get(), QStringLiteral("Interested, Demo Given"));
        QCOMPARE(home->lastRemark.get(), QStringLiteral("Call after lunch"));
        // The last follow-up's date is shown with the stored text, not in the "05/03/2025 at
        // 14:07" form used for the next one.
        QCOMPARE(home->lastFollowUpDate.get(), QStringLiteral("2025-03-01 10:30:00"));
        // The next follow-up must stay empty even though a last one exists, or its old date could
        // be taken for a new choice.
        QVERIFY(home->followUpDateText.get().isEmpty());
        QVERIFY(!home->followUpDate.get());

        // Documents by their status: "Aadhar Card" and "driving_license" fill their slots, a
        // photo is skipped, the second GST entry wins.
        QCOMPARE(home->aadharDocUrl.get(),
                 QStringLiteral("https://files.example/docs/aadhar-front.jpg"));
        QCOMPARE(home->aadharDocName.get(), QStringLiteral("aadhar-front.jpg"));
        QCOMPARE(home->drivingLicenceDocName.get(), QStringLiteral("licence.pdf"));
        QCOMPARE(home->gstDocUrl.get(), QStringLiteral("https://files.example/docs/gst-new.pdf"));
        QCOMPARE(home->gstDocName.get(), QStringLiteral("gst-new.pdf"));
        // Slots for which the record has no document stay empty.
        QVERIFY(home->panDocUrl.get().isEmpty() && home->lightBillDocUrl.get().isEmpty());

        // Success marks are checked as well as errors: filling a text from the record must not
        // count as the user having entered it correctly.
        for (auto* flag :
             {&home->businessNameError, &home->businessNameSuccess, &home->natureOfBusinessSuccess,
              &home->callStatusSuccess, &home->businessLocationSuccess, &home->serviceNameError})
            QVERIFY(!flag->get());
        QVERIFY(!home->showValidation.get());
        QVERIFY(!home->isEditProfileLoading.get());
        QVERIFY(!home->isFetchingEditProfile);
        QVERIFY(!home->isLoading.get());
    }

    // A last follow-up whose date and remark are "null" shows neither.
    void nullLastFollowUp() {
        Environment env;
        answerSharedLists(env);
        // The word "null" arrives here as a value and must end up as empty text, not be shown to
        // the user.
        env.answer(kAdd, kBusinessNullFollowUp);
        auto home = salesmentest::placedController();
        load(env, *home, QStringLiteral("41"));
        QVERIFY(home->lastFollowUpDate.get().isEmpty());
        QVERIFY(home->followUpDateText.get().isEmpty());
        QVERIFY(home->lastRemark.get().isEmpty());
        // With no status in the last follow-up, none is chosen.
        QVERIFY(home->selectedCallStatuses.isEmpty());
    }

    // A refused load leaves the form empty and marks its fields 100 ms later.
    void refusedLoadMarksLater() {
        Environment env;
        answerSharedLists(env);
        // The refusal is given twice over, by the HTTP status 500 and by status 0 in the body.
        env.answer(kAdd, R"json({"status":0,"message":"down"})json", 500);
        auto home = salesmentest::placedController();
        Started loading = start(home->fetcheditBusinessProfile(QStringLiteral("41"), false));
        // load() is not used here because it moves the clock and could run past the 100 ms. This
        // wait leaves the clock alone, so the load is over while the delay has not begun to pass.
        QVERIFY(customertest::spinUntil([&] { return *loading.done; }));
        QVERIFY(!home->businessNameError.get());
        QVERIFY(!home->isFetchingEditProfile && !home->isLoading.get());
        // 99 ms and then 1 ms more pin the delay from both sides: no mark at 99, a mark at 100.
        env.clock->advance(99);
        settle();
        QVERIFY(!home->businessNameError.get());
        env.clock->advance(1);
        settle();
        QVERIFY(home->businessNameError.get());
        QVERIFY(home->showValidation.get());
        // The mark stands on an empty field, since nothing from the refused answer was filled in.
        QVERIFY(home->businessNameController->text().isEmpty());
    }

    // An answer that cannot be read clears the marks and ends the load, so the next load runs.
    void unreadableAnswerEndsTheLoad() {
        Environment env;
        answerSharedLists(env);
        // The two queued answers are used in order: the unreadable one for the first load, the
        // stored business for the second.
        env.queue(kAdd, kUnreadableBusiness);
        env.queue(kAdd, kStoredBusiness);
        auto home = salesmentest::placedController();
        // Marks are raised first to tell this case from a refused load, which ends with its fields
        // marked.
        home->showValidation.set(true);
        home->businessNameError.set(true);
        load(env, *home, QStringLiteral("41"));
        QVERIFY(!home->businessNameError.get());
        QVERIFY(!home->showValidation.get());
        // isFetchingEditProfile is the one to watch: a load asked for while another runs sends
        // nothing, so the second load below depends on it being down.
        QVERIFY(!home->isEditProfileLoading.get() && !home->isFetchingEditProfile);
        QVERIFY(!home->isLoading.get());
        load(env, *home, QStringLiteral("41"));
        // Two requests prove that the second load was not turned away, and the filled name proves
        // that its answer was used.
        QCOMPARE(env.countOf(kAdd), 2);
        QCOMPARE(home->businessNameController->text(), QStringLiteral("Patel Motors"));
    }

    // The owner's e-mail verified in the block: both contacts count as verified and the
    // owner's business is loaded by the owner's id.
    void ownerVerifiedLoadsTheBusiness() {
        Environment env;
        answerSharedLists(env);
        env.answer(kAdd, kStoredBusiness);
        env.answer(QStringLiteral("verify_email"),
                   R"json({"status":1,"message":"ok","user_id":501})json");
        auto home = salesmentest::placedController();
        // This entry lets the owner's id 501 be turned into business 41, the id expected in the
        // request.
        home->addGarageList.assignAll({business(41, 501)});
        corvane::GenericOtpController& block = home->ownerBlock();
        // The block needs the owner's id, the address and the code in place before it is asked to
        // verify.
        block.userId.set(QStringLiteral("501"));
        block.email->setText(QStringLiteral("ravi@patel.example"));
        block.emailOtp->setText(QStringLiteral("1234"));
        // The block is passed as an argument and not captured. A coroutine keeps its parameters in
        // its own frame, while captures live in the lambda object, which is gone once this
        // statement ends and the coroutine may still be waiting.
        Started verifying = start([](corvane::GenericOtpController* b) -> QCoro::Task<> {
            auto v = b->verifyEmailOtp(nullptr);
            co_await std::move(v);
        }(&block));
        QVERIFY(finishWithClock(env, verifying));
        // The test never asks for a load itself, so this one request comes from the verification.
        QCOMPARE(env.countOf(kAdd), 1);
        QCOMPARE(valueOf(env.requestsTo(kAdd).first(), "profile_id"), QStringLiteral("41"));
        // Only the e-mail was verified with a code, yet the phone must count as verified too.
        QVERIFY(home->isMobileVerified().get() && home->isEmailVerified().get());
        QCOMPARE(home->currentPartnerId().get(), QStringLiteral("501"));
    }
};

VELKORA_TEST(LeadLoadTest)
#include "tst_lead_load.moc"
