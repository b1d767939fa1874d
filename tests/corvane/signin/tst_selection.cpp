// The business type selection against the API double: the categories and the registration
// step fetched on opening, a card's sub-categories, a sub-category's services, the checks of
// Submit and "step3" with what it stores and where it leads.
#include "sign_in_app.h"
#include "sign_in_bodies.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/screens/register/selection.h"
#include "corvane/screens/register/selection_choice_block.h"
#include "corvane/screens/register/selection_controller.h"
#include "corvane/screens/register/selection_role_card.h"
#include "corvane/utils/selection_error_widget.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/services/preferences.h"
#include "platform/state/registry.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVariantAnimation>

#include <boost/json.hpp>

// QTest keeps column values by their meta type, and the storedType column of step3WithoutARoute
// needs the optional to tell "nothing stored" from a stored text. The macro has to stand at global
// scope, outside the namespace below.
Q_DECLARE_METATYPE(std::optional<QString>)

using corvane::Constants;
using corvane::Selection;
using corvane::SelectionController;
using signintest::q;
using signintest::SignInApp;
using signintest::textOf;
using signintest::valueOf;
using testsupport::FakeAnswer;

namespace {

// The ids come back as the cards' role keys in text form ("5", "6", "8"), and the cards are
// expected in this order.
const char* kCategories = "{'status':1,'data':[{'id':5,'name':'Garage'},{'id':6,'name':'Shop'},"
                          "{'id':8,'name':'Laundry'}]}";
// Both works belong to category 5. Two are needed so that a test can switch from 9 to 10 and see
// what is dropped.
const char* kGarageWork = "{'status':1,'data':[{'id':9,'category_id':5,'name':'Car Repair'},"
                          "{'id':10,'category_id':5,'name':'Bike Repair'}]}";
// The ids are not in ascending order, so a service list that had been sorted by number on its way
// to "step3" would show up in the comparison.
const char* kCarServices =
    "{'status':1,'data':[{'id':12,'name':'Oil Change'},{'id':7,'name':"
    "'Wheel Alignment'},{'id':30,'name':'Denting'},{'id':31,'name':'Wash'}]}";

} // namespace

// Each test sets its answers first, then opens the screen, because the categories are fetched on
// opening. The helpers tap and wait until the answer has been handled, so a test can check state
// right after them.
class SelectionTest : public QObject {
    Q_OBJECT
private:
    // Made in init() and dropped in cleanup(). The exact request counts in the tests rely on
    // starting from a new instance.
    std::unique_ptr<SignInApp> app;

    // Refers into the current app, so the reference must not outlive the test that took it.
    platform::services::Preferences& prefs() { return *app->fakes.preferences; }

    // Replaces the whole stack, so "/selection" is its only entry and the tests can compare the
    // stack exactly. Returns null if the page is not found; the waits are then skipped, and a test
    // that goes on must not use the result.
    Selection* openSelection() {
        app->navigator.replaceAllNamed(QStringLiteral("/selection"));
        Selection* screen = app->page<Selection>();
        if (screen != nullptr)
            app->waitUntil([this] {
                // Exactly one request each: a screen that fetched twice on opening would not meet
                // this condition.
                return app->server.requestsTo("/api/categorylist").size() == 1 &&
                       app->server.requestsTo("/api/user_registration_step").size() == 1;
            });
        // A recorded request only shows that the fetch began. The busy flag falling back to false
        // is what tells that the categories are in place.
        if (screen != nullptr)
            app->waitFor(screen->controller()->isLoading, false);
        return screen;
    }

    // Looks a card up by its category id as text and returns null when there is none, which is
    // also the case before the categories have arrived.
    corvane::SelectionRoleCard* card(Selection* screen, const QString& key) {
        for (corvane::SelectionRoleCard* each : screen->cards())
            if (each->roleKey() == key)
                return each;
        return nullptr;
    }

    // Taps a card and waits for its sub-categories.
    void chooseCard(Selection* screen, const QString& key) {
        // Counted before the tap, so the wait is for a new request and not an earlier one.
        // Choosing card "5" a second time finds one request already there and waits for the
        // second.
        const qsizetype before = app->server.requestsTo("/api/sub_categorylist").size();
        card(screen, key)->activate();
        app->server.waitForRequestsTo("/api/sub_categorylist", int(before + 1));
        // Waited for after the request, not instead of it: before the tap the flag is already
        // false, so on its own it could end the wait too early.
        app->waitFor(screen->controller()->isLoading, false);
    }

    // Only for work that is not chosen yet. A tap on the chosen chip sends no request, as
    // choosingAgainStartsOver shows, and the wait here would then run out.
    void chooseWork(Selection* screen, qint64 id) {
        const qsizetype before = app->server.requestsTo("/api/register_servicelist").size();
        screen->subCategoryBlock()->chip(id)->click();
        app->server.waitForRequestsTo("/api/register_servicelist", int(before + 1));
        app->waitFor(screen->controller()->isLoading, false);
    }

    // Toggles one service: the first tap chooses it, the next one takes it back.
    void tapService(Selection* screen, qint64 id) {
        QPushButton* chip = screen->serviceBlock()->chip(id);
        // A failed check leaves only this helper. The test is marked as failed, but its next lines
        // still run.
        QVERIFY(chip != nullptr);
        chip->click();
        SignInApp::settle();
    }

    // Runs the submit task itself instead of clicking the button, so that the requests, stored
    // values and route can be checked as soon as it returns.
    void submit(Selection* screen) { testsupport::runTask(screen->onSubmitPressed()); }

private slots:
    // QTest calls this before every test and every data row. A test replaces these answers by
    // setting its own before it opens the screen.
    void init() {
        app = std::make_unique<SignInApp>();
        app->server.setAnswer("/api/categorylist", FakeAnswer::json(q(kCategories)));
        // The step's answer is not read; left unanswered, it cannot clear the shared busy flag
        // in the middle of a test's own fetch.
        app->server.setAnswer("/api/user_registration_step", FakeAnswer::silent());
        prefs().setBool(Constants::kIsLoggedIn, true);
    }
    // Also run after a failed test. Resetting here destroys the old app before the next one is
    // built; the assignment in init() alone would build the new one while the old still lived.
    void cleanup() { app.reset(); }

    void openingShowsTheCategories() {
        Selection* screen = openSelection();
        QVERIFY(screen != nullptr);
        // The categories are asked for with an empty JSON object as the body, not with no body at
        // all.
        QCOMPARE(app->server.requestsTo("/api/categorylist").first().json(),
                 boost::json::value(boost::json::object()));
        const auto cards = screen->cards();
        QCOMPARE(cards.size(), 3);
        QCOMPARE(cards.at(0)->titleLabel()->text(), QStringLiteral("Garage"));
        QCOMPARE(cards.at(1)->subtitleLabel()->text(), QStringLiteral("Use the app as Shop"));
        QCOMPARE(cards.at(2)->roleKey(), QStringLiteral("8"));
        QVERIFY(!cards.at(0)->isSelected());
        // No card chosen: no Submit.
        QVERIFY(screen->bottomBar()->isHidden());
        QVERIFY(screen->subCategoryBlock()->isHidden());
    }

    // The answer is a success with nothing in it, so the screen shows its empty label. A failed
    // fetch is covered by failedListFetchesAreOnlyLogged.
    void emptyCategoryListShowsNoCardAndNoSubmit() {
        app->server.setAnswer("/api/categorylist", FakeAnswer::json(q("{'status':1,'data':[]}")));
        Selection* screen = openSelection();
        QVERIFY(screen->cards().isEmpty());
        QVERIFY(screen->bottomBar()->isHidden());
        QVERIFY(screen->findChild<QLabel*>(QStringLiteral("selectionEmpty"))->isVisibleTo(screen));
    }

    // Walks the full path once: card 5, work 9, services, Submit, then the stored values and the
    // route.
    void wholeChoiceGoesToStep3InTapOrder() {
        app->server.setAnswer("/api/sub_categorylist", FakeAnswer::json(q(kGarageWork)));
        app->server.setAnswer("/api/register_servicelist", FakeAnswer::json(q(kCarServices)));
        app->server.setAnswer("/api/step3",
                              FakeAnswer::json(q("{'status':1,'message':'Saved',"
                                                 "'register_step':3,'login_type':'garage'}")));
        Selection* screen = openSelection();
        SelectionController* controller = screen->controller();

        chooseCard(screen, QStringLiteral("5"));
        QVERIFY(card(screen, "5")->isSelected());
        QVERIFY(!screen->bottomBar()->isHidden());
        const boost::json::value& subBody =
            app->server.requestsTo("/api/sub_categorylist").first().json();
        QCOMPARE(valueOf(subBody, "category_id")->as_int64(), 5);
        QCOMPARE(screen->subCategoryBlock()->chipButtons().size(), 2);
        // The services stay hidden until work is chosen; the card alone brings up only the
        // sub-categories.
        QVERIFY(screen->serviceBlock()->isHidden());

        chooseWork(screen, 9);
        const boost::json::value& serviceBody =
            app->server.requestsTo("/api/register_servicelist").first().json();
        const boost::json::value* subId = valueOf(serviceBody, "sub_category_id");
        // The kind is checked before the value because as_int64() throws on anything else. It also
        // pins that this request carries the id as a JSON number.
        QVERIFY(subId != nullptr && subId->is_int64());
        QCOMPARE(subId->as_int64(), 9);
        QVERIFY(screen->subCategoryBlock()->chip(9)->property("chosen").toBool());
        QVERIFY(!screen->serviceBlock()->isHidden());

        // The taps give 12, 7, 31, 30; taking 31 back leaves 12, 7, 30. The rest keep their
        // places, and the result is not in ascending order.
        for (const qint64 id : {12, 7, 31, 30})
            tapService(screen, id);
        tapService(screen, 31); // a second tap deselects
        QCOMPARE(controller->chosenServiceIds.get(), (QList<qint64>{12, 7, 30}));
        QCOMPARE(screen->serviceBlock()->footerLabel()->text(),
                 QStringLiteral("3 services selected"));

        submit(screen);

        const auto requests = app->server.requestsTo("/api/step3");
        QCOMPARE(requests.size(), 1);
        const boost::json::value& body = requests.first().json();
        QCOMPARE(textOf(body, "category_id"), QStringLiteral("5"));
        QCOMPARE(textOf(body, "sub_category_id"), QStringLiteral("9"));
        // The ids are joined with commas and no spaces, in the order of chosenServiceIds.
        QCOMPARE(textOf(body, "service_id"), QStringLiteral("12,7,30"));
        // The two ids are stored as integers from the choice made here, while the login type comes
        // from the answer of "step3".
        QCOMPARE(prefs().getInt(Constants::kSelectedCategoryId), std::optional<qint64>(5));
        QCOMPARE(prefs().getInt(Constants::kSelectedSubCategoryId), std::optional<qint64>(9));
        QCOMPARE(prefs().getString(Constants::kSelectedLoginType),
                 std::optional<QString>("garage"));
        // The role's screen replaces the selection, so back cannot return to it.
        QCOMPARE(app->stack(), QStringList{"/garage"});
    }

    void categoryWithoutSubCategories() {
        // Stands for a sub-category left from an earlier choice. It has to be gone at the end, not
        // merely left unread.
        prefs().setInt(Constants::kSelectedSubCategoryId, 4);
        // The answer has no "data" at all. It counts as a category without sub-categories, so
        // Submit asks for neither work nor a service.
        app->server.setAnswer("/api/sub_categorylist", FakeAnswer::json(q("{'status':1}")));
        app->server.setAnswer("/api/step3",
                              FakeAnswer::json(q("{'status':1,'login_type':'Shop'}")));
        Selection* screen = openSelection();
        chooseCard(screen, QStringLiteral("6"));
        QVERIFY(screen->subCategoryBlock()->isHidden());

        submit(screen);

        const boost::json::value& body = app->server.requestsTo("/api/step3").first().json();
        QCOMPARE(textOf(body, "category_id"), QStringLiteral("6"));
        // Sent as the empty text: no sub-category.
        QVERIFY(valueOf(body, "sub_category_id") != nullptr);
        QCOMPARE(textOf(body, "sub_category_id"), QString());
        // Unlike the sub-category, which is sent empty, the services' key is left out entirely
        // when there are none.
        QVERIFY(valueOf(body, "service_id") == nullptr);
        QVERIFY(!prefs().containsKey(Constants::kSelectedSubCategoryId));
        // Stored trimmed and lower-cased, and routed the same way.
        QCOMPARE(prefs().getString(Constants::kSelectedLoginType), std::optional<QString>("shop"));
        QCOMPARE(app->stack(), QStringList{"/shop"});
    }

    // The sent "30" also shows that Enter does not toggle the focused chip: a toggle would have
    // deselected 30 before the choice was sent.
    void enterOnAServiceSubmits() {
        app->server.setAnswer("/api/sub_categorylist", FakeAnswer::json(q(kGarageWork)));
        app->server.setAnswer("/api/register_servicelist", FakeAnswer::json(q(kCarServices)));
        app->server.setAnswer("/api/step3",
                              FakeAnswer::json(q("{'status':1,'login_type':'garage'}")));
        Selection* screen = openSelection();
        chooseCard(screen, QStringLiteral("5"));
        chooseWork(screen, 9);
        tapService(screen, 30);
        QPushButton* service = screen->serviceBlock()->chip(30);
        QVERIFY(service != nullptr);

        // Enter on a chip sends the choice, as the Submit button does.
        QTest::keyClick(service, Qt::Key_Return);

        // The key press only starts the submit, so both the request and the route have to be
        // waited for.
        QVERIFY(app->server.waitForRequestsTo("/api/step3", 1));
        QVERIFY(app->waitUntil([this] { return app->stack() == QStringList{"/garage"}; }));
        QCOMPARE(textOf(app->server.requestsTo("/api/step3").first().json(), "service_id"),
                 QStringLiteral("30"));
    }

    void enterBeforeAChoiceSendsNothing() {
        Selection* screen = openSelection();
        QTest::keyClick(screen, Qt::Key_Return);
        // There is no event to wait for when nothing should happen. Pending work is given time to
        // run first, so that an unwanted request would be counted.
        SignInApp::settle();
        QCOMPARE(app->server.requestsTo("/api/step3").size(), 0);
        QCOMPARE(app->stack(), QStringList{"/selection"});
    }

    // In the first row no service is chosen either, yet only the missing work is reported:
    // serviceError stays false until there is work to choose services for.
    void submitChecks_data() {
        QTest::addColumn<bool>("pickWork");
        QTest::addColumn<bool>("subError");
        QTest::addColumn<bool>("serviceError");
        QTest::newRow("no work chosen") << false << true << false;
        QTest::newRow("no service chosen") << true << false << true;
    }
    // Card 5 has sub-categories and its work has services, so both are required here, unlike in
    // categoryWithoutSubCategories.
    void submitChecks() {
        QFETCH(bool, pickWork);
        QFETCH(bool, subError);
        QFETCH(bool, serviceError);
        app->server.setAnswer("/api/sub_categorylist", FakeAnswer::json(q(kGarageWork)));
        app->server.setAnswer("/api/register_servicelist", FakeAnswer::json(q(kCarServices)));
        Selection* screen = openSelection();
        SelectionController* controller = screen->controller();
        chooseCard(screen, QStringLiteral("5"));
        if (pickWork)
            chooseWork(screen, 10);

        submit(screen);

        QCOMPARE(app->server.requestsTo("/api/step3").size(), 0);
        QCOMPARE(controller->subCategoryError.get(), subError);
        QCOMPARE(controller->serviceError.get(), serviceError);
        // The block that should be red follows from the row: the sub-categories if work is
        // missing, otherwise the services.
        corvane::SelectionChoiceBlock* faulty =
            subError ? screen->subCategoryBlock() : screen->serviceBlock();
        QVERIFY(faulty->isError());
        QVERIFY(faulty->errorMarker()->isError());
        QVERIFY(faulty->errorLabel()->isVisibleTo(faulty));
        // The red look fades in over 300 ms.
        faulty->errorAnimation()->setCurrentTime(corvane::SelectionChoiceBlock::errorFadeMs);
        QCOMPARE(faulty->errorProgress(), 1.0);

        if (serviceError) {
            // A chosen service clears the error; deselecting it does not bring it back.
            tapService(screen, 30);
            QVERIFY(!controller->serviceError.get());
            tapService(screen, 30);
            QVERIFY(!controller->serviceError.get());
            QVERIFY(controller->chosenServiceIds.isEmpty());
        } else {
            // Choosing work clears its error without another Submit.
            chooseWork(screen, 9);
            QVERIFY(!controller->subCategoryError.get());
        }
    }

    // Shows what each level resets: the same work keeps everything, other work drops the services,
    // and the card drops both work and services.
    void choosingAgainStartsOver() {
        app->server.setAnswer("/api/sub_categorylist", FakeAnswer::json(q(kGarageWork)));
        app->server.setAnswer("/api/register_servicelist", FakeAnswer::json(q(kCarServices)));
        Selection* screen = openSelection();
        SelectionController* controller = screen->controller();
        chooseCard(screen, QStringLiteral("5"));
        chooseWork(screen, 9);
        tapService(screen, 12);

        // The same work again changes nothing.
        screen->subCategoryBlock()->chip(9)->click();
        SignInApp::settle();
        // Still the one request made by chooseWork above; the second tap on chip 9 added none.
        QCOMPARE(app->server.requestsTo("/api/register_servicelist").size(), 1);
        QCOMPARE(controller->chosenServiceIds.get(), QList<qint64>{12});

        // Other work drops the services.
        chooseWork(screen, 10);
        QVERIFY(controller->chosenServiceIds.isEmpty());
        QCOMPARE(controller->chosenSubCategoryId.get(), std::optional<qint64>(10));

        // The same card again clears its choice and fetches its sub-categories again.
        chooseCard(screen, QStringLiteral("5"));
        QCOMPARE(app->server.requestsTo("/api/sub_categorylist").size(), 2);
        QCOMPARE(controller->chosenSubCategoryId.get(), std::optional<qint64>());
        QVERIFY(controller->lists().businessServiceList.isEmpty());
        QVERIFY(screen->serviceBlock()->isHidden());
        // Only the levels below the card are cleared. The card itself stays chosen, so a second
        // tap does not deselect it.
        QCOMPARE(controller->chosenCategoryId, std::optional<qint64>(5));
    }

    // Work 9 is chosen first but answered last, after the answer for 10 is already on screen. The
    // late list, with id 1, must be ignored.
    void olderServiceAnswerDoesNotOverwriteANewerChoice() {
        app->server.setAnswer("/api/sub_categorylist", FakeAnswer::json(q(kGarageWork)));
        app->server.setHandler(
            "/api/register_servicelist", [](const testsupport::RecordedRequest& r) {
                const qint64 id = r.json().as_object().at("sub_category_id").as_int64();
                if (id == 9)
                    return FakeAnswer::json(q("{'status':1,'data':[{'id':1,'name':'Old'}]}"))
                        .heldBack();
                return FakeAnswer::json(q("{'status':1,'data':[{'id':2,'name':'New'}]}"));
            });
        Selection* screen = openSelection();
        chooseCard(screen, QStringLiteral("5"));
        // Clicked directly, since chooseWork would wait for the busy flag while this answer is
        // being held back.
        screen->subCategoryBlock()->chip(9)->click();
        // The first request must have reached the server before the second tap, or the order of
        // the two would not be certain.
        QVERIFY(app->server.waitForHeld("/api/register_servicelist", 1));
        screen->subCategoryBlock()->chip(10)->click();
        QVERIFY(app->server.waitForRequestsTo("/api/register_servicelist", 2));
        // The newer list has to be shown before the older answer is let go; otherwise the test
        // would not cover an overwrite.
        QVERIFY(app->waitUntil([screen] { return screen->serviceBlock()->chip(2) != nullptr; }));
        // The older answer arrives after the newer one, before this round trip ends.
        QVERIFY(app->server.releaseHeld("/api/register_servicelist"));
        testsupport::runTask(
            corvane::ControllerRequest::post(nullptr, QStringLiteral("round_trip"), {}));
        const auto& services = screen->controller()->lists().businessServiceList.get();
        QCOMPARE(services.size(), 1);
        QCOMPARE(services.first().id, std::optional<qint64>(2));
    }

    // Both rows carry a valid role beside the status 0, so a screen that looked only at
    // "login_type" would store it and leave. "Failed" is the toast used when the answer has no
    // message.
    void refusedChoiceStoresNothing_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("with a message") << q("{'status':0,'message':'Category closed',"
                                             "'login_type':'garage'}")
                                        << "Category closed";
        QTest::newRow("without a message") << q("{'status':0,'login_type':'garage'}") << "Failed";
    }
    void refusedChoiceStoresNothing() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        app->server.setAnswer("/api/sub_categorylist",
                              FakeAnswer::json(q("{'status':1,'data':[]}")));
        app->server.setAnswer("/api/step3", FakeAnswer::json(answer));
        Selection* screen = openSelection();
        chooseCard(screen, QStringLiteral("8"));
        submit(screen);
        QCOMPARE(app->toastText(), toast);
        QVERIFY(app->toastIsError());
        QVERIFY(!prefs().containsKey(Constants::kSelectedCategoryId));
        QVERIFY(!prefs().containsKey(Constants::kSelectedLoginType));
        QCOMPARE(app->stack(), QStringList{"/selection"});
        // The flag must fall after a refusal too, so that the screen does not stay in its
        // submitting state.
        QVERIFY(!screen->controller()->isSubmitting.get());
    }

    // A status 1 without a usable route still stores the category: "Manager" is kept as "manager",
    // and a missing role removes the earlier "customer". With a 500 or no connection nothing is
    // touched, so "customer" stays.
    void step3WithoutARoute_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<bool>("categoryStored");
        QTest::addColumn<std::optional<QString>>("storedType");
        QTest::newRow("unknown role") << q("{'status':1,'login_type':'Manager'}") << 200 << false
                                      << "No navigation defined for loginType 'Manager'" << true
                                      << std::optional<QString>("manager");
        QTest::newRow("no role") << q("{'status':1}") << 200 << false
                                 << "Invalid categoryId or loginType." << true
                                 << std::optional<QString>();
        QTest::newRow("server error")
            << QByteArray("{}") << 500 << false << "Failed: Status Code 500" << false
            << std::optional<QString>("customer");
        QTest::newRow("no connection") << QByteArray("{}") << 200 << true
                                       << "Error during verifyCategory: Exception: No Internet "
                                          "Connection"
                                       << false << std::optional<QString>("customer");
    }
    void step3WithoutARoute() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(bool, offline);
        QFETCH(QString, logLine);
        QFETCH(bool, categoryStored);
        QFETCH(std::optional<QString>, storedType);
        // A value from before tells three outcomes apart: replaced ("manager"), removed (no value)
        // and left alone ("customer").
        prefs().setString(Constants::kSelectedLoginType, QStringLiteral("customer"));
        app->server.setAnswer("/api/sub_categorylist",
                              FakeAnswer::json(q("{'status':1,'data':[]}")));
        app->server.setAnswer("/api/step3", FakeAnswer::json(answer, httpStatus));
        Selection* screen = openSelection();
        chooseCard(screen, QStringLiteral("5"));
        // Switched only now, because opening the screen and choosing the card need the connection;
        // just "step3" is meant to fail.
        app->fakes.connectivity->setOnline(!offline);
        // Starts after the earlier fetches, so the count of one applies to lines written during
        // the submit.
        testsupport::LogCapture log;
        submit(screen);
        // Development builds log why nothing happened; a release build writes no lines.
        if (corvane::AppLogger::writesLines())
            QCOMPARE(log.withStart(logLine).size(), 1);
        QCOMPARE(prefs().containsKey(Constants::kSelectedCategoryId), categoryStored);
        QCOMPARE(prefs().getString(Constants::kSelectedLoginType), storedType);
        QCOMPARE(app->stack(), QStringList{"/selection"});
        QVERIFY(!screen->controller()->isSubmitting.get());
        // No toast in any of these rows, in contrast to a refused choice, which shows one.
        QCOMPARE(app->toastText(), QString());
    }

    // Both fetches made on opening fail with a 500. The user sees no card and no toast, and the
    // screen must not stay busy.
    void failedListFetchesAreOnlyLogged() {
        app->server.setAnswer("/api/categorylist", FakeAnswer::json("{}", 500));
        // Replaces the silent answer from init(), so that this fetch ends as well.
        app->server.setAnswer("/api/user_registration_step", FakeAnswer::json("{}", 500));
        // Must exist before the screen opens, since the fetches start then and their lines would
        // otherwise be missed.
        testsupport::LogCapture log;
        Selection* screen = openSelection();
        QVERIFY(app->server.waitForRequestsTo("/api/user_registration_step", 1));
        // The step's answer is not read: only a development build's log shows it came.
        if (corvane::AppLogger::writesLines())
            QVERIFY(
                app->waitUntil([&log] { return !log.withStart("Failed with status").isEmpty(); }));
        // The list and the controller each have a loading flag, and both have to fall after the
        // failure.
        QVERIFY(app->waitFor(screen->controller()->lists().isBusinessCategoryLoading, false));
        QVERIFY(app->waitFor(screen->controller()->isLoading, false));
        QVERIFY(screen->cards().isEmpty());
        // One line for two failed fetches: only one of them may log a text that starts this way.
        if (corvane::AppLogger::writesLines())
            QCOMPARE(log.withStart("Failed with status: 500").size(), 1);
        QCOMPARE(app->toastText(), QString());
        QVERIFY(!screen->controller()->isLoading.get());
    }

    // Covers the app bar's button and the navigator's back; either way "/login" must be the only
    // entry left.
    void backReplacesEverythingWithLogin() {
        app->navigator.replaceAllNamed(QStringLiteral("/login"));
        app->navigator.pushNamed(QStringLiteral("/selection"));
        Selection* screen = app->page<Selection>();
        QVERIFY(screen != nullptr);
        auto* back = screen->findChild<QToolButton*>(QStringLiteral("appBarBack"));
        QVERIFY(back != nullptr);
        back->click();
        QCOMPARE(app->stack(), QStringList{"/login"});
        SignInApp::settle();
        // The shared list cache stays registered for the next screen.
        QVERIFY(
            platform::state::Registry::instance().isRegistered<corvane::CustomListController>());
        QVERIFY(!platform::state::Registry::instance().isRegistered<SelectionController>());

        // Esc (the navigator's back) goes the same way.
        app->navigator.replaceAllNamed(QStringLiteral("/garageemail"));
        app->navigator.pushNamed(QStringLiteral("/selection"));
        testsupport::runTask(app->navigator.requestBack());
        QCOMPARE(app->stack(), QStringList{"/login"});
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code is included
// below, after the class definition it needs.
VELKORA_TEST(SelectionTest)
#include "tst_selection.moc"
