// The AMC plan form and the plan list offscreen: errors shown at once for a new plan, type
// chips by mouse and keyboard, typed fields, the create and update requests, one save per
// press, the offer dates, a plan whose details did not load, the delete, and the list's cards,
// empty state and openings of the form.
#include "amc_plan_fixture.h"
#include "amc_screen_wait.h"

#include "corvane/utils/shake_widget.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/amc/amc_card.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/amc/ui/amc_form.h"
#include "corvane/widget/screen/amc/ui/amc_plan_list_screen.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/pending_result.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>

using amcplan::Fixture;
using amcplan::kCreate;
using amcplan::kDelete;
using amcplan::kPlans;
using amcplan::kTypes;
using amcplan::kUpdate;
using amcplan::plansAnswer;
using amcscreens::spin;
using corvane::AmcForm;
using testsupport::FakeAnswer;

namespace {

// Two types are enough for the chip tests to move from one to the other. Bike has id 2, the id the
// keyboard test expects after Space.
const QByteArray kTypesAnswer =
    "{\"status\":1,\"package_types\":[{\"id\":1,\"name\":\"Car\"},{\"id\":2,\"name\":\"Bike\"}]}";
// One plan with every detail the form shows. Its service has price 1500 and quantity 2, while the
// plan price is 1500: the update test expects 1500 in the price field, so a price multiplied to
// 3000 would fail there.
const QByteArray kGold = "{\"id\":7,\"name\":\"Gold\",\"price_inr\":\"1500\","
                         "\"offer_price_inr\":\"999\",\"effective_price\":\"999\","
                         "\"is_on_offer\":true,\"offer_start_date\":\"2026-05-10\","
                         "\"offer_end_date\":\"2027-05-10\",\"amc_types\":\"Car\","
                         "\"services\":[{\"service_id\":10,\"service_name\":\"Wash\","
                         "\"quantity\":2,\"price\":\"1500\"}]}";

// Lets the first frame pass (the form's after-first-frame work).
void settle() {
    // Several rounds, because handling one event can post the next. This does not wait for a
    // server answer; whatever depends on one is awaited with spin().
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The shown label of that name (a rebuilt block's old widgets may still wait for deletion).
QLabel* labelNamed(QWidget* root, const QString& name) {
    // isVisible() is true only if the parents are shown too, so a null result means "not on
    // screen", which is how the tests check that an error text has gone.
    for (QLabel* label : root->findChildren<QLabel*>(name))
        if (label->isVisible())
            return label;
    return nullptr;
}

// The chips share one object name and are told apart by their text. Choosing a type rebuilds the
// row, so look a chip up again after a choice instead of keeping the old pointer.
QPushButton* chip(QWidget* root, const QString& name) {
    for (QPushButton* button : root->findChildren<QPushButton*>(QStringLiteral("amcTypeChip")))
        if (button->text() == name && button->isVisible())
            return button;
    return nullptr;
}

// The second condition catches a short shake that ended between two polls: an animation that ran
// forward to its end stops there with its current time above 0.
bool shakes(corvane::ShakeWidget* shake) {
    return shake->animation()->state() == QAbstractAnimation::Running ||
           shake->animation()->currentTime() > 0;
}

// The world of one test: window, fake server and plan controller from the fixture, with default
// answers and ways to open either screen. Each test makes its own, so nothing carries over to the
// next.
struct Screens : Fixture {
    // The pending result of the form pushed by openForm(); it is done once the form has closed.
    // Forms opened from the list screen do not set it, so it stays null in those tests.
    std::shared_ptr<platform::async::PendingResult> result;

    // The window is shown first because the lookups by visibility and the focus checks need a
    // shown window. A test that wants other answers sets them after this and before the request
    // goes out.
    Screens() {
        window.window.resize(1100, 900);
        window.window.show();
        env.answer(kTypes, kTypesAnswer);
        env.answer(kPlans, plansAnswer({kGold}));
    }

    // Without an id the controller is cleared and the form starts a new plan. With an id the
    // controller is left alone, so plans fetched beforehand are still there for the form to find;
    // see runTaskPlans().
    AmcForm* openForm(std::optional<QString> planId = std::nullopt) {
        if (!planId)
            amc->clearForm();
        // The page builder captures its own copy of the controller handle and of the id, not this
        // object.
        const auto controller = amc;
        result = window.navigator.push(
            [controller, planId](const platform::nav::RouteSettings&) {
                return new AmcForm(controller, planId);
            },
            AmcForm::kRouteName);
        // The push has already built the page when it returns, so it can be read at once; settle()
        // then lets the work after the first frame fill it.
        auto* form = qobject_cast<AmcForm*>(window.navigator.currentPage());
        settle();
        return form;
    }

    // Unlike openForm(), this sets no result.
    corvane::AmcPlanListScreen* openList() {
        window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new corvane::AmcPlanListScreen(); },
            corvane::AmcPlanListScreen::kRouteName);
        auto* screen = qobject_cast<corvane::AmcPlanListScreen*>(window.navigator.currentPage());
        // The list screen brings its own controller. The fixture's handle is pointed at it, so
        // that checks through amc look at the state the screen really uses.
        amc = screen->controller();
        settle();
        return screen;
    }
};

} // namespace

// Most checks read both the controller and the widgets: the first is the value that will be sent,
// the second is what the user sees.
class AmcFormScreenTest : public QObject {
    Q_OBJECT
private slots:
    void newPlanShowsItsErrorsAtOnce() {
        Screens f;
        AmcForm* form = f.openForm();
        // The types come from the server, so the chips appear later than the rest of the form.
        QVERIFY(spin([&] { return chip(form, QStringLiteral("Car")) != nullptr; }));
        QVERIFY(form->nameField()->hasError());
        QVERIFY(labelNamed(form, QStringLiteral("amcTypeError")) != nullptr);
        QVERIFY(form->offerPriceField()->hasError());
        QVERIFY(form->startDateField()->isError());
        QVERIFY(form->endDateField()->isError());
        // With no service picked the price is "0", and that is not marked as an error, unlike the
        // empty name, type, offer price and dates.
        QCOMPARE(f.amc->priceController.text(), QStringLiteral("0"));
        QVERIFY(!form->priceField()->hasError());
        QVERIFY(form->deleteButton() == nullptr);
        QCOMPARE(form->submitButton()->accessibleName(), QStringLiteral("Create Plan"));
    }

    void typeChipsByMouseAndKeyboard() {
        Screens f;
        AmcForm* form = f.openForm();
        QVERIFY(spin([&] { return chip(form, QStringLiteral("Car")) != nullptr; }));
        QTest::mouseClick(chip(form, QStringLiteral("Car")), Qt::LeftButton);
        // The choice reaches the controller within the click, so no wait is needed here. The
        // widgets follow later, hence the spin() below.
        QCOMPARE(f.amc->packageTypeTextController.text(), QStringLiteral("Car"));
        QVERIFY(f.amc->typeIsValid.get());
        QVERIFY(spin([&] {
            return labelNamed(form, QStringLiteral("amcTypeError")) == nullptr &&
                   chip(form, QStringLiteral("Car")) &&
                   chip(form, QStringLiteral("Car"))->isChecked();
        }));
        // Looked up only after the rebuild has been seen, as the row from before the click may be
        // on its way to deletion.
        QPushButton* bike = chip(form, QStringLiteral("Bike"));
        bike->setFocus();
        QTest::keyClick(bike, Qt::Key_Space);
        QCOMPARE(f.amc->selectedPackageType.get()->id, qint64(2));
        QCOMPARE(f.amc->packageTypeTextController.text(), QStringLiteral("Bike"));
        // The rebuilt row keeps the focus on the chosen chip; the arrows walk the chips.
        QVERIFY(spin([&] {
            QPushButton* chosen = chip(form, QStringLiteral("Bike"));
            return chosen && chosen->isChecked() && chosen->hasFocus();
        }));
        // The arrows move the focus only between the ends of the row: Left on Car, the first chip,
        // stays on Car and does not wrap round to Bike.
        QTest::keyClick(chip(form, QStringLiteral("Bike")), Qt::Key_Left);
        QVERIFY(chip(form, QStringLiteral("Car"))->hasFocus());
        QTest::keyClick(chip(form, QStringLiteral("Car")), Qt::Key_Left);
        QVERIFY(chip(form, QStringLiteral("Car"))->hasFocus());
        QTest::keyClick(chip(form, QStringLiteral("Car")), Qt::Key_Right);
        QVERIFY(chip(form, QStringLiteral("Bike"))->hasFocus());
        // Left brings the focus back to Car, and Space then makes it the type in place of Bike.
        QTest::keyClick(chip(form, QStringLiteral("Bike")), Qt::Key_Left);
        QTest::keyClick(chip(form, QStringLiteral("Car")), Qt::Key_Space);
        QCOMPARE(f.amc->packageTypeTextController.text(), QStringLiteral("Car"));
    }

    void retryAsksForTheTypesAgain() {
        Screens f;
        // A successful answer with an empty list, so the text and the retry button must appear
        // without any request having failed.
        f.env.answer(kTypes, "{\"status\":1,\"package_types\":[]}");
        AmcForm* form = f.openForm();
        QVERIFY(spin([&] { return labelNamed(form, QStringLiteral("amcNoTypes")) != nullptr; }));
        // The good answer must be in place before the click, or the retry would get the empty list
        // again.
        f.env.answer(kTypes, kTypesAnswer);
        auto* retry = form->findChild<QPushButton*>(QStringLiteral("amcTypesRetry"));
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(spin([&] { return chip(form, QStringLiteral("Bike")) != nullptr; }));
        // One request from opening the form and one from the retry.
        QCOMPARE(f.env.requestsTo(kTypes).size(), 2);
    }

    void typedPlanIsCreatedAndTheFormCloses() {
        Screens f;
        f.env.answer(kCreate, "{\"status\":1,\"message\":\"Plan created\"}");
        AmcForm* form = f.openForm();
        QVERIFY(spin([&] { return chip(form, QStringLiteral("Car")) != nullptr; }));
        QTest::keyClicks(form->nameField()->editor(), QStringLiteral("gold care"));
        QTest::mouseClick(chip(form, QStringLiteral("Car")), Qt::LeftButton);
        // The prices of the picked services add up to the plan price: "1,200" is read as 1200
        // despite its comma, and 1200 + 300.5 gives 1500.5.
        f.pick(10, QStringLiteral("Wash"), QStringLiteral("1,200"));
        f.pick(11, QStringLiteral("Polish"), QStringLiteral("300.5"));
        QCOMPARE(f.amc->priceController.text(), QStringLiteral("1500.5"));
        QTest::keyClicks(form->offerPriceField()->editor(), QStringLiteral("999"));
        // Only the start is chosen. The end sent below, 2027-06-01, is the default of one year
        // later.
        form->chooseStartDate(QDate(2026, 6, 1));
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QVERIFY(spin([&] { return f.result->isDone(); }));
        QCOMPARE(f.result->value(), QVariant(true));
        const auto sent = f.env.requestsTo(kCreate);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(hometest::textOf(sent.at(0), "name"), QStringLiteral("gold care"));
        QCOMPARE(hometest::textOf(sent.at(0), "price_inr"), QStringLiteral("1500.5"));
        QCOMPARE(hometest::textOf(sent.at(0), "offer_price_inr"), QStringLiteral("999"));
        QCOMPARE(hometest::textOf(sent.at(0), "offer_start_date"), QStringLiteral("2026-06-01"));
        QCOMPARE(hometest::textOf(sent.at(0), "offer_end_date"), QStringLiteral("2027-06-01"));
        QCOMPARE(hometest::textOf(sent.at(0), "amc_types"), QStringLiteral("Car"));
        // The list was reloaded after the save.
        QCOMPARE(f.env.requestsTo(kPlans).size(), 1);
        // The toast carries the server's own message.
        QCOMPARE(f.window.toast(), QStringLiteral("Plan created"));
    }

    void noServiceSendsNothingAndShakes() {
        Screens f;
        AmcForm* form = f.openForm();
        QVERIFY(spin([&] { return chip(form, QStringLiteral("Car")) != nullptr; }));
        // Name, type, offer price and start date are filled, and the start brings its end date, so
        // the missing service is what holds the save back.
        f.amc->planNameController.setText(QStringLiteral("Gold"));
        QTest::mouseClick(chip(form, QStringLiteral("Car")), Qt::LeftButton);
        f.amc->offerPriceController.setText(QStringLiteral("0"));
        form->chooseStartDate(QDate(2026, 6, 1));
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QVERIFY(spin([&] { return shakes(form->submitShake()); }));
        // A full exchange with the server gives a wrongly sent request time to arrive; without it
        // the empty check below could pass too early.
        QVERIFY(f.env.server.roundTrip());
        QVERIFY(f.env.requestsTo(kCreate).isEmpty());
        QVERIFY(!f.result->isDone());
        // A refused save leaves the entered values in place.
        QCOMPARE(f.amc->planNameController.text(), QStringLiteral("Gold"));
    }

    void startDateRules() {
        Screens f;
        AmcForm* form = f.openForm();
        // An end of 1 March lies before the start of 1 June chosen next. That start empties the
        // end and does not put the default in its place.
        form->chooseEndDate(QDate(2026, 3, 1));
        form->chooseStartDate(QDate(2026, 6, 1));
        QVERIFY(!f.amc->offerEndDate.get().has_value());
        // Now the end is empty, so the new start fills it: 15 July 2026 gives 15 July 2027.
        form->chooseStartDate(QDate(2026, 7, 15));
        QCOMPARE(f.amc->offerEndDate.get(), std::optional<QDate>(QDate(2027, 7, 15)));
        form->chooseEndDate(std::nullopt);
        QVERIFY(f.amc->endDateHasError.get());
        QVERIFY(form->endDateField()->isError());
    }

    // The offer dates typed through the fields with clicks and keys: a typed end date is the
    // value, whether the field was empty, held the one-year default, or was typed before the
    // start; the default fills only an empty end date.
    void typedOfferDates_data() {
        // endFirst types the end before the start; clearFirst empties each field with Ctrl+A and
        // Backspace before typing; an empty endTyped leaves the end field untouched; end is the
        // date expected.
        QTest::addColumn<bool>("endFirst");
        QTest::addColumn<bool>("clearFirst");
        QTest::addColumn<QString>("endTyped");
        QTest::addColumn<QDate>("end");
        // The typed end is 28 December and the default 29 December, one day apart, so a default
        // that wrongly survived would show in the comparison.
        QTest::newRow("typed over the default")
            << false << false << "28-12-2027" << QDate(2027, 12, 28);
        // Digits alone must give the same date; the field has to show 28-12-2027 with its
        // separators.
        QTest::newRow("digits over the default")
            << false << false << "28122027" << QDate(2027, 12, 28);
        QTest::newRow("the default cleared, then typed")
            << false << true << "28-12-2027" << QDate(2027, 12, 28);
        // The start typed afterwards must neither clear this end, which lies after it, nor replace
        // it with the default.
        QTest::newRow("end typed before the start")
            << true << false << "28-12-2027" << QDate(2027, 12, 28);
        QTest::newRow("no end typed: the default") << false << false << "" << QDate(2027, 12, 29);
    }
    void typedOfferDates() {
        QFETCH(bool, endFirst);
        QFETCH(bool, clearFirst);
        QFETCH(QString, endTyped);
        QFETCH(QDate, end);
        Screens f;
        AmcForm* form = f.openForm();
        // Types as a user does. The click gives the field the focus, and settle() lets what the
        // click sets off finish before the keys arrive. Without clearFirst, the typed text has to
        // replace a date already in the field.
        const auto type = [clearFirst](corvane::CustomDateTimePicker* field, const QString& text) {
            QLineEdit* editor = field->editor();
            QTest::mouseClick(editor, Qt::LeftButton);
            settle();
            if (clearFirst) {
                QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(editor, Qt::Key_Backspace);
            }
            QTest::keyClicks(editor, text);
            settle();
        };
        if (endFirst)
            type(form->endDateField(), endTyped);
        type(form->startDateField(), QStringLiteral("29-12-2026"));
        if (!endFirst && !endTyped.isEmpty())
            type(form->endDateField(), endTyped);
        // Moves the focus out of the date fields, so the checks see what remains after the user
        // has left them.
        QTest::mouseClick(form->nameField()->editor(), Qt::LeftButton);
        settle();
        QCOMPARE(f.amc->offerStartDate.get(), std::optional<QDate>(QDate(2026, 12, 29)));
        QCOMPARE(f.amc->offerEndDate.get(), std::optional<QDate>(end));
        QCOMPARE(form->endDateField()->text(), end.toString(QStringLiteral("dd-MM-yyyy")));
    }

    void aDoubleClickSavesOnce() {
        Screens f;
        // The answer is held back, so the first save is still under way while the further presses
        // are tried.
        f.env.server.setAnswer(amcplan::apiPath(kCreate),
                               FakeAnswer::json("{\"status\":1}").heldBack());
        AmcForm* form = f.openForm();
        f.fillValidPlan();
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        // Makes sure the first request has reached the server before the next press.
        QVERIFY(f.env.server.waitForHeld(1));
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QTest::keyClick(form->submitButton(), Qt::Key_Return);
        // The direct call does not go through the button, so a disabled button alone would not be
        // enough to stop it.
        form->pressSubmit();
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.env.requestsTo(kCreate).size(), 1);
        QVERIFY(f.env.server.releaseHeld());
        QVERIFY(spin([&] { return f.result->isDone(); }));
        // Counted again after the form has closed: a press that was only put off until the answer
        // came would show up here.
        QCOMPARE(f.env.requestsTo(kCreate).size(), 1);
    }

    void existingPlanLoadsAndUpdates() {
        Screens f;
        f.env.answer(kUpdate, "{\"status\":1}");
        // The form takes the plan from the list already loaded, so the fetch comes before
        // openForm() and the fields can be checked without a wait.
        runTaskPlans(f);
        AmcForm* form = f.openForm(QStringLiteral("7"));
        QVERIFY(form->deleteButton() != nullptr);
        QCOMPARE(form->submitButton()->accessibleName(), QStringLiteral("Update Plan"));
        QCOMPARE(form->nameField()->text(), QStringLiteral("Gold"));
        QVERIFY(!form->nameField()->hasError());
        QCOMPARE(f.amc->priceController.text(), QStringLiteral("1500"));
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QVERIFY(spin([&] { return f.result->isDone(); }));
        QCOMPARE(f.env.requestsTo(kUpdate).size(), 1);
        QVERIFY(f.env.requestsTo(kCreate).isEmpty());
        QCOMPARE(hometest::textOf(f.env.requestsTo(kUpdate).at(0), "amc_plan_id"),
                 QStringLiteral("7"));
    }

    // A plan that is not in the list (its details never loaded) is never sent as a new plan.
    void planMissingFromTheListSendsNothing() {
        Screens f;
        // No plan list has been fetched, so id 42 cannot be found, and the toast is there as soon
        // as the form has opened.
        AmcForm* form = f.openForm(QStringLiteral("42"));
        QCOMPARE(f.window.toast(), QStringLiteral("Plan not found"));
        // All fields are made valid, so that only the missing plan can stop the save.
        f.fillValidPlan();
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QVERIFY(f.env.server.roundTrip());
        QVERIFY(f.env.requestsTo(kCreate).isEmpty());
        QVERIFY(f.env.requestsTo(kUpdate).isEmpty());
        QCOMPARE(f.window.toast(), QStringLiteral("Plan not found"));
        QVERIFY(!f.result->isDone());
        // The button is free again.
        QVERIFY(spin([&] { return form->submitButton()->isEnabled(); }));
    }

    void failedDeleteKeepsTheForm() {
        Screens f;
        // The failure is in the body, as status 0 with a message, not in the HTTP status.
        f.env.answer(kDelete, "{\"status\":0,\"message\":\"Plan is in use\"}");
        runTaskPlans(f);
        AmcForm* form = f.openForm(QStringLiteral("7"));
        QTest::mouseClick(form->deleteButton(), Qt::LeftButton);
        // The dialog is searched for from the window, not from the form.
        QVERIFY(spin([&] {
            return f.window.window.findChild<QWidget*>(QStringLiteral("amcDeleteDialog")) !=
                   nullptr;
        }));
        // The button is found by its text. If none matches, confirm stays null and the test fails
        // at the check instead of clicking a null widget.
        QPushButton* confirm = nullptr;
        for (QPushButton* button :
             f.window.window.findChild<QWidget*>(QStringLiteral("amcDeleteDialog"))
                 ->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Delete"))
                confirm = button;
        QVERIFY(confirm != nullptr);
        QTest::mouseClick(confirm, Qt::LeftButton);
        // The request is awaited first, then the toast that its answer brings.
        QVERIFY(f.env.server.waitForRequestsTo(amcplan::apiPath(kDelete), 1));
        QVERIFY(spin([&] { return f.window.toast() == QStringLiteral("Plan is in use"); }));
        QVERIFY(!f.result->isDone());
        QCOMPARE(f.window.navigator.currentPage(), form);
    }

private:
    // Loads the plans into the controller and finishes before returning, since the callers open
    // the form straight afterwards.
    static void runTaskPlans(Screens& f) { testsupport::runTask(f.amc->fetchPackageList()); }
};

// These tests open the list first, so f.amc is the list screen's controller, shared with the forms
// it opens.
class AmcPlanListScreenTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheCardsAndLeadsToTheForm() {
        Screens f;
        // Silver has only an id and a name; a plan without prices, dates or services must still
        // get its card.
        f.env.answer(kPlans, plansAnswer({kGold, "{\"id\":8,\"name\":\"Silver\"}"}));
        corvane::AmcPlanListScreen* screen = f.openList();
        QVERIFY(spin([&] { return screen->findChildren<corvane::AmcCard*>().size() == 2; }));
        QCOMPARE(f.env.requestsTo(kPlans).size(), 1);
        QVERIFY(screen->refreshButton()->isVisible());
        QTest::mouseClick(screen->findChildren<corvane::AmcCard*>().at(0), Qt::LeftButton);
        QVERIFY(spin(
            [&] { return qobject_cast<AmcForm*>(f.window.navigator.currentPage()) != nullptr; }));
        auto* form = qobject_cast<AmcForm*>(f.window.navigator.currentPage());
        QCOMPARE(form->planId(), QStringLiteral("7"));
        settle();
        // The form opened from a card fills the list's own controller, which is why f.amc holds
        // the name.
        QCOMPARE(f.amc->planNameController.text(), QStringLiteral("Gold"));
        // Back without saving: nothing is sent.
        f.window.navigator.back();
        QVERIFY(f.env.server.roundTrip());
        // Still the one request from opening the list: going back without a save does not reload
        // it.
        QCOMPARE(f.env.requestsTo(kPlans).size(), 1);
        // "+" opens an empty form.
        QTest::mouseClick(screen->addButton(), Qt::LeftButton);
        QVERIFY(spin(
            [&] { return qobject_cast<AmcForm*>(f.window.navigator.currentPage()) != nullptr; }));
        QVERIFY(!qobject_cast<AmcForm*>(f.window.navigator.currentPage())->isEdit());
        // The controller held Gold a moment ago, so an empty name shows that it was cleared for
        // the new plan.
        QVERIFY(f.amc->planNameController.text().isEmpty());
    }

    void failureWithNoPlansShowsTheEmptyTexts() {
        Screens f;
        // Here the request itself fails with HTTP 500. The message "down" must not reach the user:
        // the toast stays empty and the empty texts stand in for it.
        f.env.answer(kPlans, "{\"status\":0,\"message\":\"down\"}", 500);
        corvane::AmcPlanListScreen* screen = f.openList();
        QVERIFY(spin([&] {
            return screen->findChild<QLabel*>(QStringLiteral("amcPlansEmptyTitle")) != nullptr;
        }));
        QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("amcPlansEmptyTitle"))->text(),
                 QStringLiteral("No Offer & Packages Found"));
        QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("amcPlansEmptyLine"))->text(),
                 QStringLiteral("Create your first offer or package plan"));
        QCOMPARE(f.window.toast(), QString());
        // No refresh is offered on the empty list.
        QVERIFY(!screen->refreshButton()->isVisible());
        // Called directly, past the hidden button: with no plans a refresh sends nothing, so the
        // count stays at 1.
        screen->refresh();
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.env.requestsTo(kPlans).size(), 1);
    }

    void failedRefreshKeepsTheCards() {
        Screens f;
        corvane::AmcPlanListScreen* screen = f.openList();
        QVERIFY(spin([&] { return screen->findChildren<corvane::AmcCard*>().size() == 1; }));
        // Set only after the first card is there, so that just the refresh fails.
        f.env.answer(kPlans, "{}", 500);
        QTest::keyClick(screen, Qt::Key_F5);
        // The second request must be seen before isLoading is checked; otherwise the flag could
        // still be false from before the refresh and the wait would end too soon.
        QVERIFY(f.env.server.waitForRequestsTo(amcplan::apiPath(kPlans), 2));
        QVERIFY(spin([&] { return !f.amc->isLoading.get(); }));
        QCOMPARE(screen->findChildren<corvane::AmcCard*>().size(), qsizetype(1));
    }

    void deleteFromTheFormReloadsTheList() {
        Screens f;
        // The two answers are given in turn: first Gold and Silver, then Silver alone. The Gold
        // card can therefore go only if the list is really fetched again.
        f.env.server.queueAnswers(
            amcplan::apiPath(kPlans),
            {FakeAnswer::json(plansAnswer({kGold, "{\"id\":8,\"name\":\"Silver\"}"})),
             FakeAnswer::json(plansAnswer({"{\"id\":8,\"name\":\"Silver\"}"}))});
        f.env.answer(kDelete, "{\"status\":1}");
        corvane::AmcPlanListScreen* screen = f.openList();
        QVERIFY(spin([&] { return screen->findChildren<corvane::AmcCard*>().size() == 2; }));
        screen->openAmcForm(QStringLiteral("7"));
        QVERIFY(spin(
            [&] { return qobject_cast<AmcForm*>(f.window.navigator.currentPage()) != nullptr; }));
        auto* form = qobject_cast<AmcForm*>(f.window.navigator.currentPage());
        settle();
        // Opens the question; the delete goes out once its Delete button is pressed.
        form->confirmDelete();
        QVERIFY(spin([&] {
            return f.window.window.findChild<QWidget*>(QStringLiteral("amcDeleteDialog")) !=
                   nullptr;
        }));
        for (QPushButton* button :
             f.window.window.findChild<QWidget*>(QStringLiteral("amcDeleteDialog"))
                 ->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Delete"))
                QTest::mouseClick(button, Qt::LeftButton);
        // The form has closed and the same list screen is on top again. The cards are awaited
        // separately, because the reload may finish later.
        QVERIFY(spin([&] { return f.window.navigator.currentPage() == screen; }));
        QVERIFY(spin([&] { return screen->findChildren<corvane::AmcCard*>().size() == 1; }));
        // The plan left is 8, so it was the deleted one, 7, that went.
        QCOMPARE(screen->findChildren<corvane::AmcCard*>().at(0)->plan().id, qint64(8));
        QCOMPARE(hometest::textOf(f.env.requestsTo(kDelete).at(0), "amc_plan_id"),
                 QStringLiteral("7"));
    }
};

// Registers the classes with the test runner. As they use Q_OBJECT inside a .cpp, their moc output
// has to be included below, after the class definitions.
VELKORA_TEST(AmcFormScreenTest)
VELKORA_TEST(AmcPlanListScreenTest)
#include "tst_amc_plan_screens.moc"
