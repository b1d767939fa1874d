// The generic job card form: the submit label and its lock, which blocks show for which login,
// when the next service reminder shows and with which fields, the first-frame setup, the press
// of the submit bar, the rework toggle, a locked card's reminder and remarks, and the photos fed
// from the server into the photo section.
#include "support/test_registry.h"

#include "corvane/jobsheet_form/jobsheet_form_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/border_text_field_choice.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/dropdown_popup.h"
#include "corvane/widget/formatted_line_edit.h"

#include <QLayout>
#include <QLineEdit>
#include <QTest>
#include <QVariantAnimation>

#include <stdexcept>

using corvane::GenericBusinessImageSection;
using jobformtest::FormHost;
using jobformtest::GenericJobsheetForm;
using jobformtest::GenericJobsheetFormOptions;
using jobformtest::settle;
using jobformtest::storedPhoto;

namespace {

// A garage form that passes the controller's check: vehicle, meter reading, one complaint.
void fillGarage(FormHost& f) {
    // The submit tests call this after open(), so the values reach a form that is already on
    // screen.
    f.c->selectedVehicle().set(jobsheettest::vehicle(1, 7, QStringLiteral("GJ01AB1234")));
    f.c->meterReadingController.setText(QStringLiteral("1200"));
    corvane::ComplainListComplaints complaint;
    complaint.id = 1;
    f.selection().selectedComplaints.add(complaint);
    f.c->jobStatus.set(QStringLiteral("Created"));
    // Gives the shown sections time to follow the new values before a test looks for a field or
    // presses the button.
    settle();
}

// A missing name is allowed, to build an entry as a server list without that field would give it.
corvane::RemindermonthListReminderMonth month(qint64 id, std::optional<QString> name) {
    corvane::RemindermonthListReminderMonth entry;
    entry.id = id;
    entry.name = std::move(name);
    return entry;
}

} // namespace

// The tests write to the controller, let the event loop turn and then read the form's widgets.
// Sections may be built again when a value changes, so a pointer from findChild() is good only
// until the next settle() and has to be looked up again after it.
class GenericJobsheetFormTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row. The flag is static, so
    // without the reset an earlier submit would leak into the next form.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    void submitLabelAndLock_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("fixedText");
        QTest::addColumn<bool>("rework");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("enabled");
        // A new card keeps its label whatever the status says; the status counts in edit mode.
        QTest::newRow("new, status ignored") << false << "garage"
                                             << "Ready"
                                             << "" << false << "Create Job Card" << true;
        // The label names the step that a save leads to: a finished garage job is delivered next,
        // and a shop job awaiting pickup is closed next.
        QTest::newRow("garage job done") << true << "garage"
                                         << "Job Done"
                                         << "" << false << "Delivered Job Card" << true;
        QTest::newRow("garage in progress") << true << "garage"
                                            << "In Progress"
                                            << "" << false << "Update Job Card" << true;
        // "Delivered" locks a garage card and "Closed Job" locks a shop card. The lock turns the
        // button off but leaves the plain update label.
        QTest::newRow("garage delivered, locked") << true << "garage"
                                                  << "Delivered"
                                                  << "" << false << "Update Job Card" << false;
        // The rework flag lifts the lock. The lower-case status shows that the comparison ignores
        // case.
        QTest::newRow("garage delivered, rework") << true << "garage"
                                                  << "delivered"
                                                  << "" << true << "Update Job Card" << true;
        QTest::newRow("shop awaiting pickup") << true << "shop"
                                              << "Awaiting Customer Pickup"
                                              << "" << false << "Close Job Card" << true;
        QTest::newRow("shop closed, locked") << true << "shop"
                                             << "Closed Job"
                                             << "" << false << "Update Job Card" << false;
        QTest::newRow("shop closed, rework required") << true << "shop"
                                                      << "Closed Job"
                                                      << "" << true << "Update Job Card" << true;
        // The garage's locking status has no such effect for a shop login.
        QTest::newRow("shop delivered is not locked") << true << "shop"
                                                      << "Delivered"
                                                      << "" << false << "Update Job Card" << true;
        // A text given by the host replaces the label that "Job Done" would have produced.
        QTest::newRow("fixed text wins") << true << "garage"
                                         << "Job Done"
                                         << "Draft Job Card" << false << "Draft Job Card" << true;
    }
    void submitLabelAndLock() {
        QFETCH(bool, edit);
        QFETCH(QString, login);
        QFETCH(QString, status);
        QFETCH(QString, fixedText);
        QFETCH(bool, rework);
        QFETCH(QString, label);
        QFETCH(bool, enabled);
        FormHost f(login);
        GenericJobsheetFormOptions o = FormHost::pickers();
        // Left unset for an empty column, so the form works out its own label.
        if (!fixedText.isEmpty())
            o.submitButtonText = fixedText;
        GenericJobsheetForm& form = f.open(std::move(o));
        f.c->isEditMode.set(edit);
        // The login decides which rework flag goes with the status: a shop card uses the one for
        // closed jobs, a garage card the one for delivered jobs.
        f.c->jobStatus.set(status);
        (login == QLatin1String("shop") ? f.c->isReworkAfterClose : f.c->isReworkAfterDelivery)
            .set(rework);
        settle();
        QCOMPARE(form.submitLabel(), label);
        QCOMPARE(form.submitButton()->text(), label);
        // The column says enabled, so the lock is compared inverted. The button is checked as
        // well, because the form's answer and what the button accepts have to agree.
        QCOMPARE(!form.isSubmitLocked(), enabled);
        QCOMPARE(form.submitButton()->isPressable(), enabled);
    }

    void blocks_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("business");
        QTest::addColumn<bool>("showVehicleSection");
        QTest::addColumn<bool>("vehicleView");
        QTest::addColumn<bool>("customerView");
        QTest::addColumn<bool>("vehicleBlock");
        QTest::addColumn<bool>("customerBlock");
        // A garage login gets its vehicle block even with the option off.
        QTest::newRow("garage, vehicle section off")
            << "garage"
            << "" << false << true << true << true << false;
        // A tyre shop follows the garage flow although the login is a shop, and the name is
        // matched without regard to case or outer spaces. The customer block stays away although a
        // customer picker was given.
        QTest::newRow("tyre shop in lower case with spaces")
            << "shop"
            << " tyre shop " << false << true << true << true << false;
        QTest::newRow("plain shop") << "shop"
                                    << "SALON" << false << true << true << false << true;
        // The option adds the vehicle block to the customer block here; it does not replace it.
        QTest::newRow("plain shop, vehicle section on")
            << "shop"
            << "SALON" << true << true << true << true << true;
        // Without its picker the vehicle block is left out, and the customer block does not step
        // in for it.
        QTest::newRow("garage without a vehicle picker")
            << "garage"
            << "" << true << false << true << false << false;
        QTest::newRow("shop without a customer picker")
            << "shop"
            << "SALON" << false << true << false << false << false;
    }
    void blocks() {
        QFETCH(QString, login);
        QFETCH(QString, business);
        QFETCH(bool, showVehicleSection);
        QFETCH(bool, vehicleView);
        QFETCH(bool, customerView);
        QFETCH(bool, vehicleBlock);
        QFETCH(bool, customerBlock);
        FormHost f(login);
        // Set before the form is opened, so the blocks are chosen for this business from the
        // start.
        f.c->coreBusiness.set(business);
        GenericJobsheetFormOptions o = FormHost::pickers();
        o.showVehicleSection = showVehicleSection;
        // pickers() creates its labels without a parent. One that the row leaves out is not handed
        // to the form, so it is deleted here and its pointer cleared.
        if (!vehicleView) {
            delete o.vehicleSelectionView;
            o.vehicleSelectionView = nullptr;
        }
        if (!customerView) {
            delete o.customerSelectionView;
            o.customerSelectionView = nullptr;
        }
        GenericJobsheetForm& form = f.open(std::move(o));
        QCOMPARE(form.isVehicleBlockShown(), vehicleBlock);
        QCOMPARE(form.isCustomerBlockShown(), customerBlock);
    }

    void vehicleListGapOnlyWithFoundVehiclesWhenNew() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        auto* gap = form.findChild<QWidget*>(QStringLiteral("vehicleListGap"));
        QVERIFY(gap);
        // isHidden() reads the widget's own state, so the result does not depend on whether its
        // parents are on screen.
        QVERIFY(gap->isHidden());
        f.c->vehicleList.assignAll({jobsheettest::vehicle(1, 7, QStringLiteral("GJ01"))});
        // Checked without a settle(): the gap follows the vehicle list within the call that
        // changes it.
        QVERIFY(!gap->isHidden());
        // The found vehicle is still in the list, so it is edit mode that hides the gap again.
        f.c->isEditMode.set(true);
        QVERIFY(gap->isHidden());
    }

    void reminder_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("customerView");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("km");
        QTest::newRow("garage in progress") << "garage"
                                            << ""
                                            << "In Progress" << false << false << false;
        QTest::newRow("garage ready") << "garage"
                                      << ""
                                      << "Ready" << false << true << true;
        QTest::newRow("garage delivered") << "garage"
                                          << ""
                                          << "Delivered" << false << true << true;
        // A shop job counts as finished with "Closed Job", so "Delivered" brings up no reminder
        // for it.
        QTest::newRow("shop delivered") << "shop"
                                        << "SALON"
                                        << "Delivered" << false << false << false;
        // The due days are offered without the distance field, because this business does not
        // follow the garage flow.
        QTest::newRow("shop closed, not garage flow") << "shop"
                                                      << "SALON"
                                                      << "Closed Job" << false << true << false;
        // A shop login with a tyre business is treated like a garage: "ready" is enough, and the
        // distance is asked for as well.
        QTest::newRow("shop ready, garage flow") << "shop"
                                                 << "Tyre Shop"
                                                 << "ready" << false << true << true;
        // In the customer view the reminder shows even for a status that hides it in the first
        // row.
        QTest::newRow("customer view in progress") << "garage"
                                                   << ""
                                                   << "In Progress" << true << true << true;
    }
    void reminder() {
        QFETCH(QString, login);
        QFETCH(QString, business);
        QFETCH(QString, status);
        QFETCH(bool, customerView);
        QFETCH(bool, shown);
        QFETCH(bool, km);
        FormHost f(login);
        f.c->coreBusiness.set(business);
        GenericJobsheetFormOptions o = FormHost::pickers();
        o.isCustomerView = customerView;
        GenericJobsheetForm& form = f.open(std::move(o));
        // Changed after opening, so the section has to appear or disappear on a form that is
        // already shown.
        f.c->jobStatus.set(status);
        settle();
        QCOMPARE(form.isReminderShown(), shown);
        // The test is for presence and not for visibility: the fields of a reminder that is not
        // shown do not exist.
        QCOMPARE(form.findChild<QWidget*>(QStringLiteral("reminderDueDaysField")) != nullptr,
                 shown);
        // Needs both columns, since a hidden reminder has no distance field whatever the flow.
        QCOMPARE(form.findChild<QWidget*>(QStringLiteral("reminderKmField")) != nullptr,
                 shown && km);
    }

    void reminderHiddenByTheHost() {
        FormHost f;
        GenericJobsheetFormOptions o = FormHost::pickers();
        // "Ready" would show the reminder on a garage card, so the host's option is what keeps it
        // away.
        o.hideReminderSection = true;
        GenericJobsheetForm& form = f.open(std::move(o));
        f.c->jobStatus.set(QStringLiteral("Ready"));
        settle();
        QVERIFY(!form.isReminderShown());
        QVERIFY(!form.findChild<QWidget*>(QStringLiteral("reminderDueDaysField")));
    }

    void reminderEntryWithoutANameShowsNA() {
        FormHost f;
        // The second entry has no name. It stays in the list under a placeholder instead of being
        // dropped, so the choices keep the order of the stored months.
        f.lists().reminderMonthList.assignAll(
            {month(1, QStringLiteral("3 Months")), month(2, std::nullopt)});
        GenericJobsheetForm& form = f.open();
        f.c->jobStatus.set(QStringLiteral("Ready"));
        settle();
        auto* field =
            form.findChild<corvane::BorderTextField*>(QStringLiteral("reminderDueDaysField"));
        QVERIFY(field);
        const auto items = field->choice()->items();
        // The list is checked before the loop below dereferences it.
        QVERIFY(items);
        QStringList names;
        for (const corvane::DropdownItem& item : *items)
            names.append(item.name);
        QCOMPARE(names, (QStringList{QStringLiteral("3 Months"), QStringLiteral("N/A")}));
    }

    // The lock covers the reminder choice but not the remarks. The test picks a month on the
    // locked card, types a remark, then lifts the lock and repeats the same pick to show that the
    // lock alone made the difference.
    void lockedCardIgnoresReminderChoiceButTakesRemarks() {
        FormHost f;
        f.lists().reminderMonthList.assignAll({month(1, QStringLiteral("3 Months"))});
        GenericJobsheetForm& form = f.open();
        f.c->isEditMode.set(true);
        f.c->jobStatus.set(QStringLiteral("Delivered"));
        settle();
        QVERIFY(f.c->shouldDisableFields.get());
        auto* field =
            form.findChild<corvane::BorderTextField*>(QStringLiteral("reminderDueDaysField"));
        QVERIFY(field);
        // The dropdown still opens on a locked card; the pick is what gets refused.
        field->toggleDropdown();
        settle();
        QVERIFY(field->isDropdownOpen());
        // Down moves to the single month and Return picks it.
        QTest::keyClick(field->dropdownPanel(), Qt::Key_Down);
        QTest::keyClick(field->dropdownPanel(), Qt::Key_Return);
        settle();
        // Both the choice and its valid flag stay untouched, so a refused pick cannot count as a
        // filled-in reminder.
        QVERIFY(!f.lists().selectedReminderMonth.get());
        QVERIFY(!f.lists().reminderMonthValid.get());
        // The field shows the stored (empty) choice again.
        field = form.findChild<corvane::BorderTextField*>(QStringLiteral("reminderDueDaysField"));
        QVERIFY(!field->choice()->selectedValue().isValid());

        auto* remarks = form.findChild<corvane::BorderTextField*>(QStringLiteral("remarksField"));
        QVERIFY(remarks);
        // The remarks are opened first, so that the editor can take the focus and the keys.
        form.remarksExpanded.set(true);
        settle();
        remarks->editor()->setFocus();
        QTest::keyClicks(remarks->editor(), QStringLiteral("Wash"));
        settle();
        // The typed text reaches the controller although the card is still locked.
        QCOMPARE(f.c->remarkController.text(), QStringLiteral("Wash"));

        // Unlocked by the rework tick, the same choice is taken.
        f.c->isReworkAfterDelivery.set(true);
        settle();
        // Looked up again because unlocking may have built the section anew, which would leave the
        // old pointer dangling.
        field = form.findChild<corvane::BorderTextField*>(QStringLiteral("reminderDueDaysField"));
        field->toggleDropdown();
        settle();
        QTest::keyClick(field->dropdownPanel(), Qt::Key_Down);
        QTest::keyClick(field->dropdownPanel(), Qt::Key_Return);
        settle();
        QVERIFY(f.lists().selectedReminderMonth.get());
        QVERIFY(f.lists().reminderMonthValid.get());
        QVERIFY(!f.lists().reminderMonthError.get());
    }

    void reworkCardFlipsTheFlag() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        f.c->isEditMode.set(true);
        f.c->jobStatus.set(QStringLiteral("Delivered"));
        // Starts from "pending" so that the change to "received" made by the tick can be seen.
        f.c->paymentReceiveOrPending.set(QStringLiteral("pending"));
        settle();
        QVERIFY(form.isSubmitLocked());
        auto* card = form.findChild<QWidget*>(QStringLiteral("reworkCard"));
        QVERIFY(card);
        // Clicks near the top right corner, away from the middle of the card, so the whole card
        // and not just its radio has to take the press.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() - 5, 5));
        settle();
        QVERIFY(f.c->isReworkAfterDelivery.get());
        // Ticking rework also switches the payment to "received", lifts the submit lock and
        // enables the fields.
        QCOMPARE(f.c->paymentReceiveOrPending.get(), QStringLiteral("received"));
        QVERIFY(!form.isSubmitLocked());
        QVERIFY(!f.c->shouldDisableFields.get());

        // Put back by hand before the second click. Had it stayed "received", the test could not
        // tell whether unticking writes the payment status.
        f.c->paymentReceiveOrPending.set(QStringLiteral("pending"));
        card = form.findChild<QWidget*>(QStringLiteral("reworkCard"));
        QTest::mouseClick(card, Qt::LeftButton);
        settle();
        QVERIFY(!f.c->isReworkAfterDelivery.get());
        // Unticking locks the card again but leaves the payment status alone.
        QCOMPARE(f.c->paymentReceiveOrPending.get(), QStringLiteral("pending"));
        QVERIFY(form.isSubmitLocked());
    }

    // An empty label means that no radio exists. Garage and shop have different locking statuses,
    // so the status that shows the section for one login shows nothing for the other.
    void reworkSectionOnlyForTheLockingStatus_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::newRow("garage delivered") << "garage"
                                          << "Delivered"
                                          << "Rework";
        QTest::newRow("garage closed") << "garage"
                                       << "Closed Job"
                                       << "";
        QTest::newRow("shop closed") << "shop"
                                     << "closed job"
                                     << "Rework Required";
        QTest::newRow("shop delivered") << "shop"
                                        << "Delivered"
                                        << "";
    }
    void reworkSectionOnlyForTheLockingStatus() {
        QFETCH(QString, login);
        QFETCH(QString, status);
        QFETCH(QString, label);
        FormHost f(login);
        GenericJobsheetForm& form = f.open();
        f.c->jobStatus.set(status);
        settle();
        auto* radio = form.findChild<QAbstractButton*>(QStringLiteral("reworkRadio"));
        // A missing radio turns into an empty text, which lets one comparison cover both presence
        // and wording.
        QCOMPARE(radio ? radio->text() : QString(), label);
    }

    // The button pressed twice, by the mouse or by Enter in the meter reading field (as the
    // sign-in form takes it), submits once.
    void doublePressSubmitsOnce_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("clicked") << false;
        QTest::newRow("Enter in a field") << true;
    }
    void doublePressSubmitsOnce() {
        QFETCH(bool, byEnter);
        FormHost f;
        GenericJobsheetForm& form = f.open();
        fillGarage(f);
        // The field as shown now (a section may be built again between presses).
        const auto meter = [&form]() -> QLineEdit* {
            // Found by its text and visibility, because a pointer kept from an earlier press may
            // belong to a section that is gone.
            for (QLineEdit* edit : form.findChildren<QLineEdit*>())
                if (edit->isVisible() && edit->text() == u"1200"_qs)
                    return edit;
            return nullptr;
        };
        // Makes sure that the filled form shows the field before the presses rely on it.
        QVERIFY(meter() != nullptr);
        // The null field has two meanings: the click row wants it, while in the Enter row it means
        // that the meter field was not found and the check inside fails. That check leaves only
        // this function, not the whole test.
        const auto press = [&] {
            QLineEdit* field = byEnter ? meter() : nullptr;
            if (field == nullptr) {
                QVERIFY(!byEnter);
                QTest::mouseClick(form.submitButton(), Qt::LeftButton);
                return;
            }
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
        };
        press();
        // Puts the second press 20 ms after the first on the fake clock, close enough to be a
        // double press.
        f.advance(20);
        press();
        f.advance(60);
        // The submit goes through a coroutine, so the test waits in real time, up to three
        // seconds, for the handler to be reached.
        QVERIFY(QTest::qWaitFor([&f] { return f.submits > 0; }, 3000));
        settle();
        // Compared after settle(), so a second submit still in the queue would be counted too.
        QCOMPARE(f.submits, 1);
        QVERIFY(!form.isSubmitting());
        // Once ended, the next press submits again.
        press();
        // The count has to reach 2, which shows that the guard ends with the submit and does not
        // block the form for good.
        f.advance(60);
        QVERIFY(QTest::qWaitFor([&f] { return f.submits == 2; }, 3000));
    }

    // The handler throws, yet the form has to leave its submitting state. If it did not, the
    // second submit() would be ignored and the count would stay at 1.
    void failedHostSubmitFreesTheButton() {
        FormHost f;
        GenericJobsheetFormOptions o = FormHost::pickers();
        o.onSubmit = [&f]() -> QCoro::Task<> {
            // Counted before the throw, so the count tells that the handler was entered.
            ++f.submits;
            // The co_return behind it is not reached but has to stay: it makes the lambda a
            // coroutine, so the exception travels through the returned task and is not thrown at
            // the call itself.
            throw std::runtime_error("save failed");
            co_return;
        };
        GenericJobsheetForm& form = f.open(std::move(o));
        fillGarage(f);
        form.submit();
        f.advance(60);
        QVERIFY(QTest::qWaitFor([&f] { return f.submits == 1; }, 3000));
        settle();
        QVERIFY(!form.isSubmitting());
        form.submit();
        f.advance(60);
        QVERIFY(QTest::qWaitFor([&f] { return f.submits == 2; }, 3000));
    }

    void failingCheckShakesAndSendsNothing() {
        FormHost f;
        int formChecks = 0;
        GenericJobsheetFormOptions o = FormHost::pickers();
        // Stands for the host's own form check and refuses every time, while the counter records
        // how often it is asked.
        o.formKey = [&formChecks] {
            ++formChecks;
            return false;
        };
        GenericJobsheetForm& form = f.open(std::move(o));
        // The setup's own lookups are done before the press.
        QVERIFY(f.waitForSetup());
        settle();
        fillGarage(f);
        // Cleared after fillGarage(), so the controller has a failure of its own besides the
        // host's.
        f.c->meterReadingController.setText(QString());
        // Pressed like a user would, through the button, so the path from the click to the checks
        // is covered.
        QTest::mouseClick(form.submitButton(), Qt::LeftButton);
        f.advance(60);
        // The shake is awaited as the sign that the press has been handled to its end; reading the
        // counters earlier could pass just because nothing had run yet.
        QVERIFY(QTest::qWaitFor(
            [&form] {
                return form.submitShakeKey()->animation()->state() == QAbstractAnimation::Running;
            },
            3000));
        settle();
        QCOMPARE(f.submits, 0);
        // One failing press asks the host's check more than once, so a handler given here must
        // bear being called again.
        QVERIFY(formChecks >= 2);
        // The controller's check ran although the form's failed.
        QVERIFY(f.c->meterReadingError.get());
        // No save went out (the setup's account lookups may still arrive).
        QCOMPARE(f.count(QStringLiteral("garage_shop_jobcard_create")), 0);
        // Create and update are both counted, since either request would be a save.
        QCOMPARE(f.count(QStringLiteral("garage_shop_jobcard_update")), 0);
        QVERIFY(!form.isSubmitting());
    }

    void blockedPressOnlyCallsTheBlockHandler() {
        FormHost f;
        int formChecks = 0;
        GenericJobsheetFormOptions o = FormHost::pickers();
        // The form is complete and the host's check would pass, so the block is the one thing that
        // can stop this press.
        o.isSubmitBlocked = [] { return true; };
        o.onSubmitBlocked = [&f] { ++f.blocked; };
        o.formKey = [&formChecks] {
            ++formChecks;
            return true;
        };
        GenericJobsheetForm& form = f.open(std::move(o));
        fillGarage(f);
        QTest::mouseClick(form.submitButton(), Qt::LeftButton);
        // Longer than the 60 ms that the submit tests give an accepted press, so a late submit
        // would show up in the counts.
        f.advance(200);
        QCOMPARE(f.blocked, 1);
        QCOMPARE(f.submits, 0);
        QVERIFY(!form.isSubmitting());
        // The block is asked before the checks: a blocked press does not validate and so raises no
        // errors on the form.
        QCOMPARE(formChecks, 0);
    }

    void lockedButtonTakesNoPress() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        fillGarage(f);
        f.c->isEditMode.set(true);
        f.c->jobStatus.set(QStringLiteral("Delivered"));
        settle();
        // Called directly and not through the button, which shows that submit() itself respects
        // the lock and does not rely on the button being off.
        form.submit();
        f.advance(200);
        QCOMPARE(f.submits, 0);
        QVERIFY(!form.isSubmitting());
    }

    // Follows the setup after the first frame: the stored sheet is loaded, the lists are
    // requested, the follow-up time is set, and the first validation comes later on a timer.
    void firstFrameSetupLoadsAndValidates() {
        FormHost f(QStringLiteral("garage_employee"));
        QStringList loaded;
        GenericJobsheetFormOptions o = FormHost::pickers();
        o.jobSheetId = QStringLiteral("41");
        // Records the ids in the order they are asked for, so repeated and ignored loads can be
        // told apart at the end.
        o.onFetchJobSheetDetail = [&loaded](QString id) -> QCoro::Task<> {
            loaded.append(id);
            co_return;
        };
        GenericJobsheetForm& form = f.open(std::move(o));
        QVERIFY(QTest::qWaitFor([&loaded] { return !loaded.isEmpty(); }, 3000));
        QCOMPARE(loaded, QStringList{QStringLiteral("41")});
        // Employees first, then the cash and bank accounts (not awaited).
        QVERIFY(f.waitForRequests(2));
        const QStringList called = f.env.endpointsCalled();
        // value(0) gives an empty text if nothing was called, so the comparison fails cleanly
        // instead of reading past the list.
        QCOMPARE(called.value(0), QStringLiteral("garage_shop_employee_list"));
        QVERIFY2(called.size() >= 2, qPrintable(called.join(',')));
        QVERIFY(f.c->followUpDateTime.get().has_value());
        // The setup is done, but the validation is still waiting for its delay on the fake clock,
        // which stands still while qWaitFor() runs.
        QVERIFY(!f.c->isValidationTriggered.get());
        // 99 ms is one short of the delay. The flag is still down here and goes up with the next
        // millisecond, at 99 + 1 = 100. No reading was entered, so the validation has something to
        // flag.
        f.advance(99);
        QVERIFY(!f.c->meterReadingError.get());
        f.advance(1);
        QVERIFY(f.c->meterReadingError.get());

        // A new id loads; the same id again, an empty one or none does nothing.
        form.setJobSheetId(QStringLiteral("41"));
        form.setJobSheetId(QStringLiteral("42"));
        form.setJobSheetId(QString());
        form.setJobSheetId(std::nullopt);
        settle();
        // 41 was loaded by the setup and is not loaded again; 42 is new and loads once; the empty
        // id and the missing one add nothing.
        QCOMPARE(loaded, (QStringList{QStringLiteral("41"), QStringLiteral("42")}));
    }

    // The setup is put off to the first frame, so a form deleted before the event loop turns must
    // cancel it. Otherwise the load, the requests or the follow-up time would arrive for a form
    // that is gone.
    void formClosedBeforeItsFirstFrameDoesNothing() {
        FormHost f(QStringLiteral("garage_employee"));
        int loads = 0;
        GenericJobsheetFormOptions o = FormHost::pickers();
        o.jobSheetId = QStringLiteral("41");
        o.onFetchJobSheetDetail = [&loads](QString) -> QCoro::Task<> {
            ++loads;
            co_return;
        };
        // Title and controller are given by hand because open() would settle the form and let the
        // setup run. The controller is named through its base class, since the host's own c hides
        // it.
        o.title = QStringLiteral("Job Card");
        o.controller = f.jobsheettest::Fixture::c;
        // Making the host may already have sent requests, so the later count is compared with this
        // one and not with zero.
        const auto before = f.env.server.requests().size();
        delete new GenericJobsheetForm(std::move(o));
        settle();
        // Far beyond the 100 ms of the first validation, so a timer left behind would have fired.
        f.advance(500);
        QCOMPARE(loads, 0);
        QCOMPARE(f.env.server.requests().size(), before);
        QVERIFY(!f.c->followUpDateTime.get().has_value());
    }

    void servicesErrorClearsOnAPick() {
        FormHost f;
        f.open();
        // The reaction that clears the error is registered by the setup, so a pick made before it
        // would leave the flag standing.
        QVERIFY(f.waitForSetup());
        f.c->servicesError.set(true);
        corvane::ServiceListVehicleService service;
        service.id = 5;
        f.selection().selectedServices.add(service);
        // No settle() in between: the flag falls within the call that adds the service.
        QVERIFY(!f.c->servicesError.get());
    }

    void nestedBarClearsTheShellBottomBar_data() {
        QTest::addColumn<bool>("nested");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("padding");
        QTest::newRow("not nested") << false << 600 << 12;
        // A nested form in a narrow window has the shell's bar below it and needs 82 - 12 = 70
        // more than the usual padding.
        QTest::newRow("nested, bottom bar") << true << 600 << 82;
        // A wide window has its navigation at the left side, so the nested form goes back to 12.
        QTest::newRow("nested, left rail") << true << 1200 << 12;
    }
    void nestedBarClearsTheShellBottomBar() {
        QFETCH(bool, nested);
        QFETCH(int, windowWidth);
        QFETCH(int, padding);
        FormHost f;
        GenericJobsheetFormOptions o = FormHost::pickers();
        o.isNestedInTabBar = nested;
        GenericJobsheetForm& form = f.open(std::move(o));
        // The form is shown as a window of its own, so its width is the window width that the
        // padding depends on.
        form.resize(windowWidth, 900);
        settle();
        QCOMPARE(form.submitBarBottomPadding(), padding);
        auto* bar = form.findChild<QWidget*>(QStringLiteral("jobsheetSubmitBar"));
        // Checks the margin in the layout too, so the computed padding has really been applied to
        // the bar.
        QCOMPARE(bar->layout()->contentsMargins().bottom(), padding);
    }

    void badgeForShopUsersOnly() {
        FormHost shop(QStringLiteral("shop"));
        // Set before opening, so the badge has a text from the start.
        shop.c->coreBusiness.set(QStringLiteral("Tyre Shop"));
        GenericJobsheetForm& shopForm = shop.open();
        auto* badge = shopForm.findChild<QLabel*>(QStringLiteral("coreBusinessBadge"));
        QVERIFY(badge);
        QCOMPARE(badge->text(), QStringLiteral("Tyre Shop"));
        // Without a business the badge is removed from the form, not left there empty.
        shop.c->coreBusiness.set(QString());
        settle();
        QVERIFY(!shopForm.findChild<QLabel*>(QStringLiteral("coreBusinessBadge")));
    }
};

VELKORA_TEST(GenericJobsheetFormTest)
#include "tst_generic_jobsheet_form.moc"
