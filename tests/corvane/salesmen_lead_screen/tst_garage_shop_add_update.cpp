// The lead form screen: its mode from the route's arguments, the loading it starts, the user
// id a save names, what follows a save with OTP, the photos of an edit, the handlers of its
// fields, "Submit" driven from the keyboard and mouse, and the callbacks it takes back.
#include "corvane/salesmen_lead/lead_fixture.h"

#include "corvane/screens/salesmen/generic/garage_shop_add_update.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/generic_profile_and_business_new/generic_garage_shop_form.h"
#include "support/test_registry.h"

#include <QLineEdit>
#include <QTest>

using namespace leadtest;
using corvane::GarageShopAddUpdate;
using customertest::settle;
using customertest::spinUntil;
using customertest::valueOf;

namespace {

const QString kWithOtp = QStringLiteral("garage_shop_add_update_business_profile");
const QString kWithoutOtp = QStringLiteral("garage_shop_add_update_with_out_otp");

// The form pushed as the navigator does, with what it closes with.
struct OpenForm {
    // The salesman's controller, registered before the form as the salesman's shell does.
    std::shared_ptr<corvane::GenericSalesmenHomeController> home;
    std::shared_ptr<std::optional<QVariant>> result = std::make_shared<std::optional<QVariant>>();
    QCoro::Task<> waiting;
    QPointer<GarageShopAddUpdate> screen;
};

QCoro::Task<> openAndWait(QVariantMap arguments, std::shared_ptr<std::optional<QVariant>> out) {
    auto opening = corvane::AppNavigation::to(
        [arguments](const platform::nav::RouteSettings&) -> QWidget* {
            return new GarageShopAddUpdate(arguments);
        },
        GarageShopAddUpdate::kRoute);
    *out = co_await std::move(opening);
}

OpenForm open(Environment& env, QVariantMap arguments) {
    // A page below the form, for it to close back to.
    if (platform::nav::Navigator::current()->depth() == 0) {
        auto below = corvane::AppNavigation::toNamed(QStringLiteral("/"));
        settle();
    }
    OpenForm form;
    form.home = platform::state::Registry::instance().put<corvane::GenericSalesmenHomeController>(
        [] { return std::make_shared<corvane::GenericSalesmenHomeController>(); });
    form.waiting = openAndWait(std::move(arguments), form.result);
    spinUntil([&] { return env.app->window.findChild<GarageShopAddUpdate*>() != nullptr; });
    form.screen = env.app->window.findChild<GarageShopAddUpdate*>();
    settle();
    return form;
}

void answerAll(Environment& env) {
    answerSharedLists(env);
    env.answer(kAdd, kStoredBusiness);
    env.answer(kNearMe, kStoredBusiness);
    env.answer(QStringLiteral("garage_shop_with_out_otp_list"), salesmentest::kEmptyPage);
}

// Lets the opening's loading run with the clock moving on: each answer the double sent is
// read before the clock moves.
void letLoad(Environment& env) {
    for (int i = 0; i < 40; ++i) {
        QVERIFY(env.waitUntilAnswered());
        settle();
        env.clock->advance(50);
    }
    QVERIFY(env.waitUntilAnswered());
    settle();
}

QLineEdit* editOf(GarageShopAddUpdate& screen, const QString& label) {
    QWidget* field = screen.form()->field(label);
    return field ? field->findChild<QLineEdit*>() : nullptr;
}

} // namespace

class GarageShopAddUpdateTest : public QObject {
    Q_OBJECT

private slots:
    // The mode comes from the arguments: what is loaded, and from where; the owner block or
    // the lead fields; "Submit" at once or only once the owner is verified.
    void modes_data() {
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("profileId");
        QTest::addColumn<bool>("ownerBlock");
        QTest::addColumn<bool>("submitShown");
        QTest::newRow("no arguments") << QVariantMap{} << ""
                                      << "" << true << false;
        QTest::newRow("lead without OTP")
            << QVariantMap{{"withoutOtp", true}, {"isFromAlreadyAddedTab", false}} << ""
            << "" << false << true;
        QTest::newRow("garage from an access request")
            << QVariantMap{{"garageId", " 41 "}, {"isFromAccessRequest", true}} << kNearMe << "41"
            << true << true;
        QTest::newRow("only a partner")
            << QVariantMap{{"partnerId", "501"}} << kAdd << "501" << true << true;
        QTest::newRow("withoutOtp as text") << QVariantMap{{"withoutOtp", "true"}} << ""
                                            << "" << true << false;
    }
    void modes() {
        QFETCH(QVariantMap, arguments);
        QFETCH(QString, endpoint);
        QFETCH(QString, profileId);
        QFETCH(bool, ownerBlock);
        QFETCH(bool, submitShown);
        Environment env;
        answerAll(env);
        OpenForm form = open(env, arguments);
        QVERIFY(form.screen);
        letLoad(env);
        if (endpoint.isEmpty()) {
            QCOMPARE(env.countOf(kAdd) + env.countOf(kNearMe), 0);
        } else {
            QCOMPARE(env.countOf(endpoint), 1);
            QCOMPARE(valueOf(env.requestsTo(endpoint).first(), "profile_id"), profileId);
        }
        auto* block = form.screen->findChild<QWidget*>(QStringLiteral("leadOwnerBlock"));
        QCOMPARE(block != nullptr && block->isVisible(), ownerBlock);
        QCOMPARE(form.screen->form()->field(QStringLiteral("Enter lead name")) != nullptr,
                 !ownerBlock);
        QCOMPARE(form.screen->submitButton()->isVisible(), submitShown);
        QVERIFY(form.screen->form()->field(QStringLiteral("Business Name")));
    }

    // The user id a save names, and the OTP path's refusal without one.
    void userId_data() {
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<QString>("ownerId");
        QTest::addColumn<QString>("expected");
        QTest::newRow("partner first")
            << QVariantMap{{"partnerId", "501"}, {"garageId", "41"}} << "777"
            << "501";
        QTest::newRow("then the business") << QVariantMap{{"garageId", "41"}} << "777"
                                           << "41";
        QTest::newRow("then the verified owner") << QVariantMap{} << "777"
                                                 << "777";
        QTest::newRow("none") << QVariantMap{} << ""
                              << "";
    }
    void userId() {
        QFETCH(QVariantMap, arguments);
        QFETCH(QString, ownerId);
        QFETCH(QString, expected);
        Environment env;
        answerAll(env);
        OpenForm form = open(env, arguments);
        letLoad(env);
        form.screen->controller().currentPartnerId().set(ownerId);
        QCOMPARE(form.screen->chosenUserId(), expected);
        if (expected.isEmpty()) {
            QTest::mouseClick(form.screen->submitButton(), Qt::LeftButton);
            settle();
            QVERIFY(env.server->roundTrip());
            QCOMPARE(env.app->toastText(), QStringLiteral("Partner ID is required"));
            QCOMPARE(env.countOf(kWithOtp), 0);
        }
    }

    // After a save with OTP: closes once both contacts are verified (in an edit, only with no
    // owner section open); otherwise the owner block moves to its next code.
    void leadSaved_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("verified");
        QTest::addColumn<bool>("sectionOpen");
        QTest::addColumn<bool>("closes");
        QTest::newRow("add, verified") << false << true << true << true;
        QTest::newRow("add, not verified") << false << false << true << false;
        QTest::newRow("edit, verified, nothing open") << true << true << false << true;
        QTest::newRow("edit, verified, a section open") << true << true << true << false;
    }
    void leadSaved() {
        QFETCH(bool, edit);
        QFETCH(bool, verified);
        QFETCH(bool, sectionOpen);
        QFETCH(bool, closes);
        Environment env;
        answerAll(env);
        OpenForm form = open(env, edit ? QVariantMap{{"garageId", "41"}} : QVariantMap{});
        letLoad(env);
        auto& c = form.screen->controller();
        c.isMobileVerified().set(verified);
        c.isEmailVerified().set(verified);
        c.showMobileSection().set(sectionOpen);
        c.showMobileOtpSection().set(false);
        c.showNameEmailSection().set(false);
        c.showEmailOtpSection().set(false);
        QVERIFY(c.onLeadSaved);
        Started handing = start(c.onLeadSaved(QStringLiteral("501")));
        QVERIFY(spinUntil([&] { return *handing.done; }));
        settle();
        QCOMPARE(form.result->has_value(), closes);
        if (closes)
            QCOMPARE((*form.result)->toBool(), true);
        else
            QCOMPARE(form.screen->garageId(), std::optional<QString>(QStringLiteral("501")));
        if (!closes && sectionOpen)
            QVERIFY(!c.showMobileSection().get() && c.showMobileOtpSection().get());
    }

    // An "Add Garage" saved, then an "Add Lead": the lead goes without a user id, its form
    // closes with true, nothing of the first form runs, and its owner block is fresh.
    void garageThenLead() {
        Environment env;
        answerAll(env);
        env.answer(kWithOtp, R"json({"status":1,"message":"Saved"})json");
        env.answer(kWithoutOtp, R"json({"status":1,"message":"Saved"})json");
        OpenForm garage = open(env, {{"withoutOtp", false}});
        letLoad(env);
        auto& c = garage.screen->controller();
        // The salesman's position is known, so the lists reload at once after a save.
        c.latitude.set(QStringLiteral("23.02"));
        c.longitude.set(QStringLiteral("72.57"));
        fillPassingLead(c);
        c.boardImageChecker = [] { return true; };
        c.isMobileVerified().set(true);
        c.isEmailVerified().set(true);
        c.currentPartnerId().set(QStringLiteral("501"));
        Started saving = start(garage.screen->submit());
        QVERIFY(spinUntil([&] { return *saving.done && garage.result->has_value(); }));
        QCOMPARE(env.requestsTo(kWithOtp).first().field(QStringLiteral("user_id")),
                 QStringLiteral("501"));
        settle();
        QVERIFY(!garage.screen);
        QVERIFY(!c.onLeadSaved);

        OpenForm lead = open(env, {{"withoutOtp", true}});
        letLoad(env);
        QVERIFY(!c.onLeadSaved);
        QVERIFY(c.loginUsername()->text().isEmpty());
        QVERIFY(c.currentPartnerId().get().isEmpty());
        fillPassingLead(c);
        c.boardImageChecker = [] { return true; };
        Started leadSaving = start(lead.screen->submit());
        QVERIFY(spinUntil([&] { return *leadSaving.done && lead.result->has_value(); }));
        QCOMPARE((*lead.result)->toBool(), true);
        QVERIFY(!env.requestsTo(kWithoutOtp).first().part(QStringLiteral("user_id")));
    }

    // An edit's stored photos go into the form; a business without photos schedules nothing.
    void editPhotos_data() {
        QTest::addColumn<bool>("withPhotos");
        QTest::newRow("with photos") << true;
        QTest::newRow("without photos") << false;
    }
    void editPhotos() {
        QFETCH(bool, withPhotos);
        Environment env;
        answerAll(env);
        if (!withPhotos)
            env.answer(kAdd, kBusinessNullFollowUp);
        OpenForm form = open(env, {{"garageId", "41"}});
        letLoad(env);
        QCOMPARE(form.screen->imageRetries(), 0);
        QCOMPARE(form.screen->form()->hasCardBoardImage(), false);
        if (withPhotos)
            QVERIFY(form.screen->controller().editGarage.get().has_value());
    }

    // While the form is not there, the stored photos are tried again at most 10 times, the
    // n-th retry n x 100 + 200 ms after the one before, on the app's clock.
    void photosRetriedWhileTheFormIsMissing() {
        Environment env;
        answerAll(env);
        OpenForm form = open(env, {{"garageId", "41"}});
        letLoad(env);
        QVERIFY(form.screen->controller().editGarage.get().has_value());
        QCOMPARE(form.screen->imageRetries(), 0);
        delete form.screen->form();
        QVERIFY(form.screen->form() == nullptr);
        form.screen->loadImagesFromApiWithRetry();
        QCOMPARE(form.screen->imageRetries(), 1);
        for (int retry = 0; retry < GarageShopAddUpdate::kMaxImageRetries; ++retry) {
            const int delay = retry * 100 + 200;
            env.clock->advance(delay - 1);
            settle();
            QCOMPARE(form.screen->imageRetries(), retry + 1);
            env.clock->advance(1);
            settle();
            QCOMPARE(form.screen->imageRetries(),
                     std::min(retry + 2, GarageShopAddUpdate::kMaxImageRetries));
        }
        env.clock->advance(5000);
        settle();
        QCOMPARE(form.screen->imageRetries(), GarageShopAddUpdate::kMaxImageRetries);
    }

    // After the first marks, a keystroke in "Business Name" keeps the mark and turns the
    // marks off; the next one clears it. A PAN is a success only when it matches.
    void firstKeystrokeKeepsTheMark() {
        Environment env;
        answerAll(env);
        OpenForm form = open(env, {{"withoutOtp", true}});
        letLoad(env);
        auto& c = form.screen->controller();
        QVERIFY(c.showValidation.get());
        QVERIFY(c.businessNameError.get());
        QLineEdit* name = editOf(*form.screen, QStringLiteral("Business Name"));
        QVERIFY(name);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("P"));
        QVERIFY(c.businessNameError.get());
        QVERIFY(!c.showValidation.get());
        QTest::keyClicks(name, QStringLiteral("a"));
        QVERIFY(!c.businessNameError.get());
        QVERIFY(c.businessNameSuccess.get());

        QLineEdit* pan = editOf(*form.screen, QStringLiteral("Enter PAN Number"));
        QVERIFY(pan);
        QTest::keyClicks(pan, QStringLiteral("ABCDE1234"));
        QVERIFY(!c.panNumberSuccess.get());
        QTest::keyClicks(pan, QStringLiteral("F"));
        QVERIFY(c.panNumberSuccess.get());
    }

    // "Website" keeps every key from the first one, typed after the form opened and again
    // after the nature of business was chosen (which rebuilds its row).
    void websiteKeepsTheFirstTyping() {
        Environment env;
        answerAll(env);
        OpenForm form = open(env, {{"withoutOtp", true}});
        letLoad(env);
        auto& c = form.screen->controller();
        QLineEdit* website = editOf(*form.screen, QStringLiteral("Website"));
        QVERIFY(website);
        QTest::mouseClick(website, Qt::LeftButton);
        QTest::keyClicks(website, QStringLiteral("shah.example"));
        settle();
        QCOMPARE(c.websiteController->text(), QStringLiteral("shah.example"));
        QCOMPARE(editOf(*form.screen, QStringLiteral("Website"))->text(),
                 QStringLiteral("shah.example"));
        QVERIFY(spinUntil([&] { return !lists(c).businessCategoryList.isEmpty(); }));
        c.toggleCategorySelected(0);
        settle();
        website = editOf(*form.screen, QStringLiteral("Website"));
        QTest::mouseClick(website, Qt::LeftButton);
        website->end(false);
        QTest::keyClicks(website, QStringLiteral(".in"));
        settle();
        QCOMPARE(c.websiteController->text(), QStringLiteral("shah.example.in"));
        QCOMPARE(editOf(*form.screen, QStringLiteral("Website"))->text(),
                 QStringLiteral("shah.example.in"));
    }

    // A cleared place empties the place and the lead's position, never the salesman's.
    void placeCleared() {
        Environment env;
        answerAll(env);
        OpenForm form = open(env, {{"withoutOtp", true}});
        letLoad(env);
        auto& c = form.screen->controller();
        c.latitude.set(QStringLiteral("23.02"));
        c.businessLocationController->setText(QStringLiteral("Ring Road"));
        c.businessCity.set(QStringLiteral("Ahmedabad"));
        c.businessLatitude.set(QStringLiteral("23.03"));
        c.businessLocationError.set(true);
        form.screen->applyPlace(std::nullopt);
        QCOMPARE(c.businessCity.get(), QStringLiteral("Ahmedabad"));
        form.screen->applyPlace(QVariantMap{{"cleared", true}});
        QVERIFY(c.businessLocationController->text().isEmpty());
        QVERIFY(c.businessCity.get().isEmpty() && c.businessLatitude.get().isEmpty());
        QVERIFY(!c.businessLocationError.get() && !c.businessLocationSuccess.get());
        QCOMPARE(c.latitude.get(), QStringLiteral("23.02"));
    }

    // "Add Lead" typed and submitted with the keyboard and the mouse: one request without a
    // user id, Enter in a field sends it as the button does, a second click or Enter meanwhile
    // sends nothing; a bad e-mail stops with its toast and keeps what was typed.
    void typedLeadSubmitted() {
        Environment env;
        answerAll(env);
        env.queueHeld(kWithoutOtp, R"json({"status":0,"message":"kept"})json");
        OpenForm form = open(env, {{"withoutOtp", true}});
        letLoad(env);
        auto& c = form.screen->controller();
        corvane::SalesGarageAddListGarageBusinessImage board;
        board.id = 1;
        board.imageUrl = QStringLiteral("https://files.example/board.jpg");
        board.status = QStringLiteral("Card/Board");
        form.screen->form()->loadImagesFromApi(
            QList<corvane::BusinessImageApiData>{corvane::BusinessImageApiData::fromModel(board)});
        QTest::keyClicks(editOf(*form.screen, QStringLiteral("Enter phone number")),
                         QStringLiteral("9800000501"));
        QTest::keyClicks(editOf(*form.screen, QStringLiteral("Enter lead name")),
                         QStringLiteral("Ravi Patel"));
        QTest::keyClicks(editOf(*form.screen, QStringLiteral("Enter lead email")),
                         QStringLiteral("ravi@patel"));
        QTest::keyClicks(editOf(*form.screen, QStringLiteral("Business Name")),
                         QStringLiteral("Patel Motors"));
        QVERIFY(spinUntil([&] { return !lists(c).businessCategoryList.isEmpty(); }));
        c.toggleCategorySelected(0);
        QVERIFY(spinUntil([&] { return lists(c).businessSubCategoryList.size() == 2; }));
        c.toggleSubCategorySelected(0);
        QVERIFY(spinUntil([&] { return lists(c).businessServiceList.size() == 3; }));
        c.toggleServiceSelected(11);
        c.toggleTelecallerStatusSelected(0);
        QTest::keyClicks(editOf(*form.screen, QStringLiteral("Remark")),
                         QStringLiteral("Met the owner"));

        QTest::mouseClick(form.screen->submitButton(), Qt::LeftButton);
        settle();
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.app->toastText(), QStringLiteral("Please enter a valid email address"));
        QVERIFY(c.loginEmailError().get());
        QCOMPARE(c.loginEmail()->text(), QStringLiteral("ravi@patel"));
        QCOMPARE(c.businessNameController->text(), QStringLiteral("Patel Motors"));
        QCOMPARE(env.countOf(kWithoutOtp), 0);

        QLineEdit* email = editOf(*form.screen, QStringLiteral("Enter lead email"));
        QVERIFY(email);
        QTest::keyClicks(email, QStringLiteral(".example"));
        email->setFocus();
        QTest::keyClick(email, Qt::Key_Return);
        QVERIFY(env.waitForHeld(kWithoutOtp));
        QTest::mouseClick(form.screen->submitButton(), Qt::LeftButton);
        QTest::keyClick(editOf(*form.screen, QStringLiteral("Business Name")), Qt::Key_Enter,
                        Qt::KeypadModifier);
        settle();
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kWithoutOtp), 1);
        QVERIFY(env.release(kWithoutOtp));
        QVERIFY(spinUntil([&] { return !c.isSaving.get(); }));
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kWithoutOtp), 1);
        const auto request = env.requestsTo(kWithoutOtp).first();
        QVERIFY(!request.part(QStringLiteral("user_id")));
        QCOMPARE(request.field(QStringLiteral("phoneno")), QStringLiteral("9800000501"));
        QCOMPARE(request.field(QStringLiteral("business_name")), QStringLiteral("Patel Motors"));
    }
};

VELKORA_TEST(GarageShopAddUpdateTest)
#include "tst_garage_shop_add_update.moc"
