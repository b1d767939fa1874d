// The status chip and its builders: what each builder shows, when it locks, its colour and
// recall; the dialog driven with the mouse and the keyboard (layout by window width, selection,
// disabled cells, update then change, refused and failing updates, no second update while one
// runs, the app-wide dialog lock, a click kept by the card built again for the same record); the
// lead chip following the signed-in role.
#include "support/test_registry.h"

#include "chip_test_window.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include "corvane/core/constants.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/chips/status_dropdown_helper.h"
#include "corvane/widget/chips/status_grid_cell.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/chips/status_recall_row.h"
#include "corvane/widget/chips/status_selection_dialog.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fake_clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/pending_result.h"
#include "platform/async/scoped_clock.h"
#include "platform/services/fakes/fake_services.h"

#include <QAbstractButton>
#include <QTest>

#include <memory>
#include <stdexcept>

using chiptest::drainEvents;
using corvane::AppDialogHelper;
using corvane::Constants;
using corvane::StatusDropDownChip;
using corvane::StatusDropdownHelper;
using corvane::StatusEntry;
using corvane::StatusListHelper;
using corvane::StatusSelectionDialog;

namespace {

// What the caller's callbacks saw, and how the next update or recall answers.
struct Script {
    // Yes and No become the coroutine's result, true or false; Throw ends it with an exception,
    // standing for a server that can't be reached.
    enum class Answer { Yes, No, Throw };
    // Read only after the gate has opened, so a waiting call answers with the value held at that
    // moment.
    Answer answer = Answer::Yes;
    // While set and not complete, an update or recall waits for it.
    std::shared_ptr<platform::async::PendingResult> gate;
    // One entry per update call, as "id:status", for example "J1:In Testing". It is written when
    // the call is made, before the gate, so a test can see an update that is still waiting.
    QStringList updates;
    // The record ids that recalls were called with, also written before the gate.
    QStringList recalls;
    // Statuses passed to the change callback. A pick reports here only after its update has
    // answered true, so an empty list next to a filled `updates` means waiting, refused or failed.
    QStringList changes;
};

// Takes the shared pointer by value: the coroutine frame then holds its own share and the script
// stays alive while the call is suspended, even if the chip and its callbacks are gone by then.
QCoro::Task<bool> answerAfterGate(std::shared_ptr<Script> script) {
    // With no gate set the call doesn't suspend here. The gate is looked at once, on entry, so a
    // test that wants the call held has to set it before the click that starts the call.
    if (script->gate)
        co_await platform::async::PendingResult::wait(script->gate);
    // The exception is raised inside the coroutine, so it reaches whoever awaits the task and not
    // the code that merely called the callback.
    if (script->answer == Script::Answer::Throw)
        throw std::runtime_error("server unreachable");
    co_return script->answer == Script::Answer::Yes;
}

// The lambda is an ordinary function that logs and then hands back the task of `answerAfterGate`.
// It isn't a coroutine itself, so nothing after a suspension depends on the lambda's own capture
// still existing.
StatusDropDownChip::StatusUpdate updateOf(const std::shared_ptr<Script>& script) {
    return [script](QString id, QString status) {
        script->updates.append(id + QLatin1Char(':') + status);
        return answerAfterGate(script);
    };
}

// Works like `updateOf` but logs the bare id, as a recall carries no status. Both share one gate
// and one answer.
StatusDropDownChip::RecallAction recallOf(const std::shared_ptr<Script>& script) {
    return [script](QString id) {
        script->recalls.append(id);
        return answerAfterGate(script);
    };
}

// Synchronous and without an answer: a change is a report that nothing waits for, so gate and
// answer don't touch it.
StatusDropDownChip::StatusChanged changeOf(const std::shared_ptr<Script>& script) {
    return [script](QString status) { script->changes.append(status); };
}

// Builds a chip by the builder's short name; `flags` may hold "disabled", "laundry", "myOrder",
// "error", "valid", "norecall".
StatusDropDownChip* build(const QString& builder, const QString& status, const QString& flags,
                          const std::shared_ptr<Script>& script) {
    // Flags are found by case-sensitive substring search, so several can share one string and an
    // empty string sets none. A new flag must not be contained in another flag's name.
    const bool disabled = flags.contains(QLatin1String("disabled"));
    // "norecall" passes an empty action instead of one that does nothing, which lets a test tell a
    // missing action from a status that offers no recall.
    const auto recall = flags.contains(QLatin1String("norecall"))
                            ? StatusDropDownChip::RecallAction()
                            : recallOf(script);
    // The result is a bare pointer that the caller must take over, either in a `unique_ptr` or by
    // placing it in a `ChipWindow`. The fixed ids J1, O1, A1, S1, E1, L1 and R1 are what tests
    // expect to find in the script's lists.
    if (builder == QLatin1String("job card"))
        return StatusDropdownHelper::buildJobCardStatusDropdown(
            status, QStringLiteral("J1"), recall, updateOf(script), disabled,
            flags.contains(QLatin1String("laundry")));
    if (builder == QLatin1String("shop"))
        return StatusDropdownHelper::buildShopJobCardStatusDropdown(
            status, QStringLiteral("J1"), recall, changeOf(script), updateOf(script), disabled);
    // This builder has no lock parameter, so "disabled" has no effect on a product chip; a lock
    // seen there comes from the status.
    if (builder == QLatin1String("product"))
        return StatusDropdownHelper::buildProductJobCardStatusDropdown(
            status, QStringLiteral("J1"), recall, changeOf(script), updateOf(script));
    // "myOrder" switches from the seller's view to the buyer's, which changes the statuses that
    // lock the chip.
    if (builder == QLatin1String("order"))
        return StatusDropdownHelper::buildOrderStatusDropdown(
            status, changeOf(script), updateOf(script), QStringLiteral("O1"),
            flags.contains(QLatin1String("myOrder")));
    if (builder == QLatin1String("appointment"))
        return StatusDropdownHelper::buildAppointmentStatusDropdown(
            QStringLiteral("A1"), status, changeOf(script), updateOf(script));
    if (builder == QLatin1String("salesmen"))
        return StatusDropdownHelper::buildSalesmenStatusDropdown(
            status, changeOf(script), updateOf(script), QStringLiteral("S1"));
    if (builder == QLatin1String("employee"))
        return StatusDropdownHelper::buildEmployeeStatusDropdown(
            status, QStringLiteral("E1"), changeOf(script), updateOf(script));
    if (builder == QLatin1String("lead"))
        return StatusDropdownHelper::buildLeadStatusDropdown(
            status, disabled, flags.contains(QLatin1String("error")),
            flags.contains(QLatin1String("valid")), QStringLiteral("L1"), changeOf(script),
            updateOf(script));
    // Every name not matched above ends here, so a misspelt builder name gives a generic chip with
    // the reminder list, not an error.
    return StatusDropdownHelper::buildGenericStatusDropdown(
        status, QStringLiteral("R1"), changeOf(script), updateOf(script),
        StatusListHelper::getReminderStatusList());
}

// Gives "#AARRGGBB" in capitals, the form of the colours in the data tables; an opaque 388E3C
// becomes "#FF388E3C". Comparing text also makes a failed check print readable colours.
QString hex(const QColor& color) {
    return color.name(QColor::HexArgb).toUpper();
}

} // namespace

// Qt Test runs `init` and `cleanup` around each test function and each data row, so every row
// starts with new fakes, a new clock, a free dialog lock and an empty script. Tests reach the
// chip's 100 ms delay and the lock's release delay by advancing the fake clock, then drain events
// so that the work this has woken can run.
class StatusChipTest : public QObject {
    Q_OBJECT

private:
    platform::services::FakeServices fakes;
    std::unique_ptr<platform::async::FakeClock> clock;
    // Built from a reference to `*clock`, so it has to go before the clock does. Declaring it
    // after `clock` gives that order on destruction too.
    std::unique_ptr<platform::async::ScopedClock> scopedClock;
    // Shared with the callbacks of the chips built in this run. The next `init` makes a new one,
    // so a late callback writes to its own run's script and not into the next test's.
    std::shared_ptr<Script> script;

    // Activates the chip with the mouse and lets the 100 ms pass; the dialog shown then, if any.
    StatusSelectionDialog* open(chiptest::ChipWindow& window, StatusDropDownChip* chip) {
        // Null means that no status dialog is on top, not that nothing is: another kind of dialog
        // may be there. The chip must already be placed in `window`, and a test that needs to act
        // during the delay must click by itself.
        QTest::mouseClick(chip, Qt::LeftButton);
        clock->advance(StatusDropDownChip::openDelayMs);
        drainEvents();
        return window.topDialog<StatusSelectionDialog>();
    }

    // Lets a closed dialog hand back the app-wide lock.
    void releaseLock() {
        // Drains before moving the clock so that the close is handled first and the release delay
        // is already running; the second drain lets the release itself take effect.
        drainEvents();
        clock->advance(AppDialogHelper::releaseDelayMs);
        drainEvents();
    }

    // Compares the value exactly, letter case included. The -1 for a value not in the list is no
    // valid argument for `cells().at()`, so callers that pass the result straight on must ask for
    // a value the dialog lists.
    int cellIndex(StatusSelectionDialog* dialog, const QString& value) {
        for (int i = 0; i < dialog->cells().size(); ++i) {
            if (dialog->cells().at(i)->entry().value == value)
                return i;
        }
        return -1;
    }

    // Drains after the click so that the dialog's close and the start of the update or recall are
    // done when it returns. An ungated callback may have finished by then as well.
    void click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton);
        drainEvents();
    }

private slots:
    void init() {
        // The fakes and the clock go in before any chip is built, as chips and dialogs use them
        // from the start.
        fakes = platform::services::Services::installFakes();
        clock = std::make_unique<platform::async::FakeClock>();
        scopedClock = std::make_unique<platform::async::ScopedClock>(*clock);
        // The lock is app-wide and outlives a test, so one left held by an earlier failure would
        // stop every dialog in this run.
        AppDialogHelper::resetLock();
        script = std::make_shared<Script>();
    }
    void cleanup() {
        // A failed check returns from the test at once and can leave an update waiting on its
        // gate. Completing the gate here lets that coroutine end while the script and the clock
        // still exist; the `isDone` test avoids completing it twice.
        if (script->gate && !script->gate->isDone())
            script->gate->complete();
        drainEvents();
        // The scoped clock refers to `*clock`, so it is removed first.
        scopedClock.reset();
        clock.reset();
        AppDialogHelper::resetLock();
    }

    // What each builder gives for a status: the text shown, the lock, the colour of the
    // compact look, whether the recall row is offered and which status a recall reports.
    void builders_data() {
        // The rows below stream their values in this column order, and the types must match. A
        // plain literal counts as a QString, while true and false fill the bool columns.
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("recall");
        QTest::addColumn<QString>("reported");
        // Expected on each locked row in place of the status's own colour: "Ready" is #FF4F46E5
        // while open and this grey once the flag locks it.
        const QString grey = QStringLiteral("#FF757575");
        // Expected mainly where an empty status shows the placeholder on an open chip, as there is
        // no status to take a colour from.
        const QString primary = QStringLiteral("#FF3E3C98");
        const QString amber = QStringLiteral("#FFF59E0B");
        // The lock ignores letter case, yet the chip shows the text exactly as given. "Created" in
        // the last column is the job card's recall status, which is set even when the recall isn't
        // offered.
        QTest::newRow("job card: delivered in any case locks")
            << "job card"
            << "dElIvErEd"
            << ""
            << "dElIvErEd" << true << grey << false << "Created";
        QTest::newRow("job card: ready") << "job card"
                                         << "Ready"
                                         << ""
                                         << "Ready" << false << "#FF4F46E5" << false << "Created";
        QTest::newRow("job card: locked by flag") << "job card"
                                                  << "Ready"
                                                  << "disabled"
                                                  << "Ready" << true << grey << false << "Created";
        QTest::newRow("job card: canceled offers the recall")
            << "job card"
            << "Canceled"
            << ""
            << "Canceled" << false << "#FFEF4444" << true << "Created";
        // The same status as the row above but with an empty action: the recall goes, while the
        // colour and the open state stay.
        QTest::newRow("job card: no recall without its action")
            << "job card"
            << "Canceled"
            << "norecall"
            << "Canceled" << false << "#FFEF4444" << false << "Created";
        // Here the script does supply a recall action, so it is the laundry switch that withholds
        // the row.
        QTest::newRow("laundry: cancelled offers no recall")
            << "job card"
            << "Cancelled"
            << "laundry"
            << "Cancelled" << false << "#FFDC2626" << false << "Created";
        QTest::newRow("laundry: delivered locks")
            << "job card"
            << "Delivered"
            << "laundry"
            << "Delivered" << true << grey << false << "Created";
        QTest::newRow("laundry: colour from the garage list")
            << "job card"
            << "In Bodywork"
            << "laundry"
            << "In Bodywork" << false << "#FF3B82F6" << false << "Created";
        QTest::newRow("shop: closed job locks")
            << "shop"
            << "closed JOB"
            << ""
            << "closed JOB" << true << grey << false << "New Lead";
        QTest::newRow("shop: locked by flag")
            << "shop"
            << "Inspection"
            << "disabled"
            << "Inspection" << true << grey << false << "New Lead";
        // Spelling decides for the shop chip: with two l's the recall is offered, with one l it
        // isn't, though both take the same red. The product chip below offers it for the spelling
        // with one l.
        QTest::newRow("shop: cancelled offers the recall")
            << "shop"
            << "Cancelled"
            << ""
            << "Cancelled" << false << "#FFEF4444" << true << "New Lead";
        QTest::newRow("shop: canceled (one l) offers none")
            << "shop"
            << "Canceled"
            << ""
            << "Canceled" << false << "#FFEF4444" << false << "New Lead";
        // The flag doesn't reach the product builder, so this lock is due to the status alone.
        QTest::newRow("product: closed job locks")
            << "product"
            << "Closed Job"
            << "disabled"
            << "Closed Job" << true << grey << false << "New Lead";
        QTest::newRow("product: canceled offers the recall")
            << "product"
            << "canceled"
            << ""
            << "canceled" << false << "#FFEF4444" << true << "New Lead";
        // Unlike on a job card, "Delivered" leaves the product chip open, and the recall stays
        // hidden although an action is supplied.
        QTest::newRow("product: delivered never offers the recall")
            << "product"
            << "Delivered"
            << ""
            << "Delivered" << false << "#FF10B981" << false << "New Lead";
        // The order builder takes no recall action, so no order row offers one. A seller is locked
        // by "Cancelled", while "Delivered" in the next row still allows a further step.
        QTest::newRow("order, seller: cancelled locks")
            << "order"
            << "Cancelled"
            << ""
            << "Cancelled" << true << grey << false << "Pending";
        QTest::newRow("order, seller: delivered moves on")
            << "order"
            << "Delivered"
            << ""
            << "Delivered" << false << "#FF16A34A" << false << "Pending";
        QTest::newRow("order, seller: empty shows the placeholder")
            << "order"
            << ""
            << ""
            << "Select Status" << false << primary << false << "Pending";
        // For the buyer the lock depends on the step: "Order Placed" and "Delivered" stay open,
        // "Out for Delivery" between them is locked.
        QTest::newRow("order, buyer: out for delivery locks")
            << "order"
            << "Out for Delivery"
            << "myOrder"
            << "Out for Delivery" << true << grey << false << "Pending";
        QTest::newRow("order, buyer: placed may be cancelled")
            << "order"
            << "Order Placed"
            << "myOrder"
            << "Order Placed" << false << "#FF3B82F6" << false << "Pending";
        QTest::newRow("order, buyer: delivered may be returned")
            << "order"
            << "Delivered"
            << "myOrder"
            << "Delivered" << false << "#FF16A34A" << false << "Pending";
        // The buyer's empty status locks, while the seller's empty status above stays open; both
        // show the same placeholder text.
        QTest::newRow("order, buyer: empty locks")
            << "order"
            << ""
            << "myOrder"
            << "Select Status" << true << grey << false << "Pending";
        // The appointment chip keeps an empty status empty and doesn't put the placeholder in its
        // place, unlike the order, employee, lead and generic chips.
        QTest::newRow("appointment: empty shows no text, amber")
            << "appointment"
            << ""
            << ""
            << "" << false << amber << false << "Pending";
        QTest::newRow("appointment: pending is amber")
            << "appointment"
            << "Pending"
            << ""
            << "Pending" << false << amber << false << "Pending";
        QTest::newRow("appointment: accept takes its entry's colour")
            << "appointment"
            << "Accept"
            << ""
            << "Accept" << false << "#FF388E3C" << false << "Pending";
        QTest::newRow("appointment: reject takes its entry's colour")
            << "appointment"
            << "reject"
            << ""
            << "reject" << false << primary << false << "Pending";
        QTest::newRow("salesmen: rejected is red")
            << "salesmen"
            << "Rejected"
            << ""
            << "Rejected" << false << "#FFEF4444" << false << "Pending";
        // Capitals don't stop the colour match, and the text keeps them.
        QTest::newRow("salesmen: accepted is green")
            << "salesmen"
            << "ACCEPTED"
            << ""
            << "ACCEPTED" << false << "#FF10B981" << false << "Pending";
        QTest::newRow("employee: empty shows the placeholder")
            << "employee"
            << ""
            << ""
            << "Select Status" << false << primary << false << "Pending";
        QTest::newRow("employee: inactive")
            << "employee"
            << "Inactive"
            << ""
            << "Inactive" << false << "#FFEF4444" << false << "Pending";
        QTest::newRow("lead: empty shows the placeholder")
            << "lead"
            << ""
            << ""
            << "Select Status" << false << primary << false << "Pending";
        // The lead chip locks through the flag its caller passes; here "Lost" comes with
        // "disabled".
        QTest::newRow("lead: locked flag") << "lead"
                                           << "Lost"
                                           << "disabled"
                                           << "Lost" << true << grey << false << "Pending";
        QTest::newRow("generic: from its list")
            << "generic"
            << "Rework"
            << ""
            << "Rework" << false << "#FF2563EB" << false << "Pending";
        QTest::newRow("generic: empty shows the placeholder")
            << "generic"
            << ""
            << ""
            << "Select Status" << false << primary << false << "Pending";
    }

    void builders() {
        QFETCH(QString, builder);
        QFETCH(QString, status);
        QFETCH(QString, flags);
        QFETCH(QString, shown);
        QFETCH(bool, locked);
        QFETCH(QString, color);
        QFETCH(bool, recall);
        QFETCH(QString, reported);
        // The chip isn't placed in a window, so the test owns it and frees it at the end of the
        // row, also when a check fails.
        std::unique_ptr<StatusDropDownChip> chip(build(builder, status, flags, script));
        QCOMPARE(chip->text(), shown);
        // The placeholder is put into the field itself and not just drawn: an empty employee
        // status gives "Select Status" both here and in `text()`.
        QCOMPARE(chip->fields().currentStatus, shown);
        QCOMPARE(chip->isLocked(), locked);
        // A locked chip is also a disabled widget, which is why Qt gives it neither mouse nor
        // keyboard input.
        QCOMPARE(chip->isEnabled(), !locked);
        QCOMPARE(hex(chip->statusColor()), color);
        QCOMPARE(chip->offersRecall(), recall);
        // A chip with no recall status reads as "Pending" here, so that value in the table covers
        // both an unset field and one set to "Pending".
        QCOMPARE(chip->fields().recallStatus.value_or(QStringLiteral("Pending")), reported);
        QCOMPARE(chip->fields().isFormField, builder == QLatin1String("lead"));
        QVERIFY(!chip->accessibleName().isEmpty());
    }

    // The three builders that set a title, and the one that is always a form field.
    void titles_data() {
        // An empty title in a row stands for a builder that sets none, as the check below turns an
        // unset title into an empty string.
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QString>("title");
        QTest::newRow("job card") << "job card"
                                  << "";
        QTest::newRow("shop") << "shop"
                              << "";
        QTest::newRow("order") << "order"
                               << "Update Order Status";
        QTest::newRow("appointment") << "appointment"
                                     << "Select Status";
        QTest::newRow("lead") << "lead"
                              << "Select Status";
    }
    void titles() {
        QFETCH(QString, builder);
        QFETCH(QString, title);
        std::unique_ptr<StatusDropDownChip> chip(build(builder, "Ready", "", script));
        QCOMPARE(chip->fields().title.value_or(QString()), title);
    }

    // "Select Status": no fill or border on the pill; the placeholder look on the field only
    // for the exact text; no cell selected.
    void placeholder_data() {
        // The two looks follow different rules: "select STATUS" makes the pill transparent because
        // letter case is ignored there, but fails the exact comparison that the field's
        // placeholder look needs.
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("placeholder");
        QTest::newRow("exact") << "Select Status" << true << true;
        QTest::newRow("other case") << "select STATUS" << true << false;
        QTest::newRow("a status") << "Ready" << false << false;
    }
    void placeholder() {
        QFETCH(QString, status);
        QFETCH(bool, transparent);
        QFETCH(bool, placeholder);
        // Built straight from its fields and without callbacks, as this test only reads the chip's
        // look. Designated initialisers have to keep the order in which the fields are declared.
        StatusDropDownChip chip(
            {.currentStatus = status, .statusList = StatusListHelper::getShopJobCardStatusList()});
        QCOMPARE(chip.isPillTransparent(), transparent);
        QCOMPARE(chip.showsPlaceholder(), placeholder);
        // A negative index means that no entry is selected. "Ready" finds its entry in the shop
        // list, while both spellings of the placeholder find none.
        QCOMPARE(chip.selectedIndex() >= 0, !transparent);
    }

    void dialogLayoutFollowsTheWindowWidth_data() {
        // 599 and 600 stand on either side of the switch from three columns to four. 1200 shows
        // that a much wider window still gets four.
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("columns");
        QTest::newRow("599 px: compact") << 599 << 3;
        QTest::newRow("600 px: wide") << 600 << 4;
        QTest::newRow("1200 px: wide") << 1200 << 4;
    }
    void dialogLayoutFollowsTheWindowWidth() {
        QFETCH(int, windowWidth);
        QFETCH(int, columns);
        chiptest::ChipWindow window(windowWidth);
        auto* chip = window.place(build("shop", "Inspection", "", script));
        StatusSelectionDialog* dialog = open(window, chip);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->columnCount(), columns);
        QCOMPARE(dialog->isCompact(), columns == 3);
        // The dialog doesn't grow with the window beyond this width; the 1200 px row is the one
        // that would show it.
        QVERIFY(dialog->width() <= 540);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Select Status"));
        // The number of entries in the shop list, so a status added to or taken from that list
        // changes it. The cast is needed because QCOMPARE wants both sides of the same type.
        QCOMPARE(dialog->cells().size(), qsizetype(15));
        // Square cells, `columns` to a row.
        const QRect first = dialog->cells().at(0)->geometry();
        QCOMPARE(first.width(), first.height());
        // `QRect::bottom()` is top + height - 1, so the + 1 gives the first pixel below the cell
        // and 12 is the gap between rows. A cell 100 high at top 0 has bottom 99, and the next row
        // starts at 112.
        QCOMPARE(dialog->cells().at(columns)->geometry().top(), first.bottom() + 1 + 12);
        // Index `columns - 1` is the last cell of the first row and index `columns` the first of
        // the second. Checking both sides of the break pins the column count in the real layout,
        // not just in `columnCount()`.
        QCOMPARE(dialog->cells().at(columns - 1)->geometry().top(), first.top());
        QCOMPARE(dialog->closeButton()->accessibleName(), QStringLiteral("Close"));
    }

    // The dialog's selection ignores blanks around the status and letter case; the colour
    // only letter case.
    void selectionAndColourCompareDifferently_data() {
        // "READY" matches both ways. "  ready " still selects the "Ready" cell, but its blanks
        // defeat the colour match, so the chip falls back to #FF3E3C98.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("color");
        QTest::newRow("other case") << "READY"
                                    << "#FF4F46E5";
        QTest::newRow("blanks around") << "  ready "
                                       << "#FF3E3C98";
    }
    void selectionAndColourCompareDifferently() {
        QFETCH(QString, status);
        QFETCH(QString, color);
        chiptest::ChipWindow window;
        auto* chip = window.place(build("job card", status, "", script));
        QCOMPARE(hex(chip->statusColor()), color);
        StatusSelectionDialog* dialog = open(window, chip);
        QVERIFY(dialog != nullptr);
        // Collects all selected cells instead of stopping at the first, so a second selected cell
        // would fail the comparison too.
        QStringList selected;
        for (const auto* cell : dialog->cells()) {
            if (cell->isSelectedStatus()) {
                selected.append(cell->entry().value);
                QVERIFY(cell->isChecked());
            }
        }
        QCOMPARE(selected, QStringList{"Ready"});
        // "Ready" is cell 4 of the job card list. The dialog opens with the focus on the selected
        // cell, so the keyboard starts from the current status.
        QCOMPARE(QApplication::focusWidget(), dialog->cells().at(4));
    }

    void appointmentPendingSelectsNoCell() {
        chiptest::ChipWindow window;
        auto* chip = window.place(build("appointment", "Pending", "", script));
        StatusSelectionDialog* dialog = open(window, chip);
        QVERIFY(dialog != nullptr);
        // "Pending" is a status the chip can show without the dialog having a cell for it; the
        // dialog must still open, with nothing marked.
        for (const auto* cell : dialog->cells())
            QVERIFY(!cell->isSelectedStatus());
        // The same green that the "Accept" row in `builders_data` expects of the chip, so the cell
        // and the chip agree. This QColor constructor ignores the alpha byte and gives an opaque
        // colour.
        QCOMPARE(dialog->cells().at(1)->color(), QColor(0xFF388E3C));
    }

    void disabledCellDoesNothing() {
        chiptest::ChipWindow window;
        auto* chip = window.place(build("job card", "Ready", "", script));
        StatusSelectionDialog* dialog = open(window, chip);
        QVERIFY(dialog != nullptr);
        auto* delivered = dialog->cells().at(cellIndex(dialog, QStringLiteral("Delivered")));
        // Checked before the click: if the cell were enabled, the click would test a normal pick.
        QVERIFY(!delivered->isEnabled());
        click(delivered);
        // The very same dialog must still be on top, which rules out one that closed and opened
        // again.
        QCOMPARE(window.topDialog<StatusSelectionDialog>(), dialog);
        QVERIFY(script->updates.isEmpty());
    }

    // Picking the status the chip already has is not a change, so neither callback runs and the
    // chip doesn't turn busy.
    void currentStatusCellOnlyCloses() {
        chiptest::ChipWindow window;
        auto* chip = window.place(build("shop", "Inspection", "", script));
        StatusSelectionDialog* dialog = open(window, chip);
        click(dialog->cells().at(cellIndex(dialog, QStringLiteral("Inspection"))));
        QCOMPARE(window.overlays->modalCount(), 0);
        QVERIFY(script->updates.isEmpty());
        QVERIFY(script->changes.isEmpty());
        QVERIFY(!chip->isBusy());
    }

    // A pick closes the dialog, awaits the update (the chip busy meanwhile) and then reports the
    // change.
    void pickUpdatesThenChanges() {
        chiptest::ChipWindow window;
        // Set before the click because the update looks for its gate the moment it is called. A
        // gate set later would not hold it.
        script->gate = std::make_shared<platform::async::PendingResult>();
        auto* chip = window.place(build("shop", "Inspection", "", script));
        StatusSelectionDialog* dialog = open(window, chip);
        click(dialog->cells().at(cellIndex(dialog, QStringLiteral("In Testing"))));
        // The dialog closes at once and doesn't wait for the answer; from here on the busy chip is
        // what shows that an update runs.
        QCOMPARE(window.overlays->modalCount(), 0);
        QCOMPARE(script->updates, QStringList{"J1:In Testing"});
        QVERIFY(script->changes.isEmpty());
        QVERIFY(chip->isBusy());
        QVERIFY(chip->busySpinner()->isVisible());

        // Completing the gate only makes the waiting update ready to go on; the drain lets it
        // answer and the chip report the change and leave its busy state.
        script->gate->complete();
        drainEvents();
        QCOMPARE(script->changes, QStringList{"In Testing"});
        QVERIFY(!chip->isBusy());
        QVERIFY(!chip->busySpinner()->isVisible());
    }

    void refusedOrFailingUpdateReportsNoChange_data() {
        // The answer travels as an int, which Qt Test can store without a registered metatype, and
        // is cast back to the enum in the test.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("logged");
        QTest::newRow("answers false") << int(Script::Answer::No) << "";
        QTest::newRow("throws") << int(Script::Answer::Throw) << "[VELKORA] Status update failed";
    }
    void refusedOrFailingUpdateReportsNoChange() {
        QFETCH(int, answer);
        QFETCH(QString, logged);
        // Created ahead of the window and the chip, so it is already listening when the update
        // fails.
        testsupport::LogCapture log;
        chiptest::ChipWindow window;
        script->answer = Script::Answer(answer);
        auto* chip = window.place(build("employee", "Active", "", script));
        StatusSelectionDialog* dialog = open(window, chip);
        // Cell 1 of the employee list is "Inactive", as the update entry checked below shows.
        click(dialog->cells().at(1));
        drainEvents();
        QCOMPARE(script->updates, QStringList{"E1:Inactive"});
        QVERIFY(script->changes.isEmpty());
        // The chip has to leave its busy state after an exception as well, or it would open no
        // dialog again.
        QVERIFY(!chip->isBusy());
        const QStringList failures = log.withStart(QStringLiteral("Status update failed"));
        // Works in both directions: an update that throws must be logged, and one that answers
        // false must not be, since a refusal is an ordinary answer.
        QCOMPARE(failures.isEmpty(), logged.isEmpty());
        if (!logged.isEmpty())
            QVERIFY(failures.first().contains(QStringLiteral("server unreachable")));
    }

    // A list that rebuilds its cards between the click and the dialog (a reload landing) takes
    // the clicked chip with it: the click opens the dialog of the new card's chip when that
    // chip is of the same record and kind, and its pick runs that chip's update.
    void rebuiltCardTakesTheClick_data() {
        // An empty builder name means that no new card is built, so the click has no chip left to
        // go to.
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QString>("recordId");
        // The old card deleted, or only hidden.
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the same job card") << "job card"
                                           << "J1" << false << true;
        QTest::newRow("the same job card, the old one hidden") << "job card"
                                                               << "J1" << true << true;
        // Record and kind must both match. This row changes only the id; the next keeps J1 but
        // makes it an order.
        QTest::newRow("another job card") << "job card"
                                          << "J2" << false << false;
        QTest::newRow("an order of the same id") << "order"
                                                 << "J1" << false << false;
        QTest::newRow("no card built again") << ""
                                             << "" << false << false;
    }
    void rebuiltCardTakesTheClick() {
        QFETCH(QString, builder);
        QFETCH(QString, recordId);
        QFETCH(bool, hidden);
        QFETCH(bool, opens);
        chiptest::ChipWindow window;
        // Puts the chip in a box of its own, as a list does with its cards, so that removing the
        // box takes the chip along. `addWidget` makes the chip a child of the box.
        const auto card = [&window](StatusDropDownChip* chip) {
            auto* box = new QWidget;
            box->setLayout(new QVBoxLayout);
            box->layout()->addWidget(chip);
            return window.place(box);
        };
        // The script is a parameter so that the old and the new chip write to separate ones;
        // otherwise both updates would read "J1:..." and couldn't be told apart.
        const auto jobCardChip = [](const std::shared_ptr<Script>& seen, const QString& id) {
            return StatusDropdownHelper::buildJobCardStatusDropdown(
                QStringLiteral("Created"), id, recallOf(seen), updateOf(seen), false, false);
        };
        QWidget* clicked = card(jobCardChip(script, QStringLiteral("J1")));
        // Clicks without advancing the clock, which `open` would do: the card has to go while the
        // 100 ms are still pending.
        QTest::mouseClick(clicked->findChild<StatusDropDownChip*>(), Qt::LeftButton);
        // A hidden card goes only when the test ends.
        std::unique_ptr<QWidget> old(clicked);
        // Deleting the box destroys the clicked chip. Hiding it leaves the chip alive but out of
        // view, and the click must move on to the new card then too. `old` is declared after
        // `window`, so a hidden box is freed before the window.
        if (hidden)
            clicked->hide();
        else
            old.reset();
        // A new script for the rebuilt chip; `script` stays with the clicked one.
        const auto rebuilt = std::make_shared<Script>();
        StatusDropDownChip* chip = nullptr;
        if (builder == QLatin1String("job card"))
            chip = jobCardChip(rebuilt, recordId);
        else if (builder == QLatin1String("order"))
            chip = StatusDropdownHelper::buildOrderStatusDropdown(
                QStringLiteral("Created"), changeOf(rebuilt), updateOf(rebuilt), recordId, false);
        if (chip != nullptr)
            card(chip);
        // Only now does the delay run out, with the old card gone and the new one, if any, in
        // place.
        clock->advance(StatusDropDownChip::openDelayMs);
        drainEvents();
        auto* dialog = window.topDialog<StatusSelectionDialog>();
        QCOMPARE(dialog != nullptr, opens);
        if (!opens)
            return;
        click(dialog->cells().at(cellIndex(dialog, QStringLiteral("In Process"))));
        // The pick must run the callback of the new chip. The old card's callback may belong to
        // data the list has already replaced.
        QCOMPARE(rebuilt->updates, QStringList{"J1:In Process"});
        QVERIFY(script->updates.isEmpty());
    }

    // While an update runs the chip opens nothing, so one chip never sends two updates.
    void noDialogWhileAnUpdateRuns() {
        chiptest::ChipWindow window;
        // Keeps the first update waiting through all the attempts below.
        script->gate = std::make_shared<platform::async::PendingResult>();
        auto* chip = window.place(build("employee", "Active", "", script));
        StatusSelectionDialog* dialog = open(window, chip);
        click(dialog->cells().at(1));
        // The first dialog's lock would block a second dialog by itself. Releasing it, and
        // checking that it is free, leaves the running update as the only reason for nothing to
        // open.
        releaseLock();
        QVERIFY(!AppDialogHelper::isLocked());

        QCOMPARE(open(window, chip), nullptr);
        // The keyboard is a second way to the same dialog, so it is tried apart from the mouse.
        QTest::keyClick(chip, Qt::Key_Space);
        clock->advance(StatusDropDownChip::openDelayMs);
        drainEvents();
        QCOMPARE(window.overlays->modalCount(), 0);
        QCOMPARE(script->updates.size(), 1);

        script->gate->complete();
        drainEvents();
        QCOMPARE(script->changes, QStringList{"Inactive"});
        // The block ends with the update: the same chip opens its dialog again, so being busy is
        // no lasting lock.
        QVERIFY(open(window, chip) != nullptr);
    }

    void nothingOpensOverAnotherDialog() {
        chiptest::ChipWindow window;
        auto* chip = window.place(build("employee", "Active", "", script));
        // Made ahead of the call so that the test keeps the pointer and can later check that this
        // very widget is still on top.
        auto* other = new QLabel(QStringLiteral("Another dialog"));
        // The task of `showDialog` lasts as long as its dialog, so it is started and left to run;
        // waiting for it here would keep the test from reaching the click.
        platform::async::fireAndForget(
            AppDialogHelper::showDialog(window.page, [other]() -> QWidget* { return other; }));
        drainEvents();
        QCOMPARE(window.overlays->modalCount(), 1);
        // Null alone would also fit a status dialog hidden below the label, so the next two checks
        // pin the top dialog and the count.
        QCOMPARE(open(window, chip), nullptr);
        QCOMPARE(window.overlays->topModalContent(), other);
        QCOMPARE(window.overlays->modalCount(), 1);
    }

    // "Delivered" locks the chip through its status, with no flag. Mouse and keyboard are both
    // tried, and the clock is advanced each time so that a delayed opening would show.
    void lockedChipOpensNothing() {
        chiptest::ChipWindow window;
        auto* chip = window.place(build("job card", "Delivered", "", script));
        QCOMPARE(open(window, chip), nullptr);
        QTest::keyClick(chip, Qt::Key_Space);
        clock->advance(StatusDropDownChip::openDelayMs);
        drainEvents();
        QCOMPARE(window.overlays->modalCount(), 0);
        QVERIFY(!chip->isEnabled());
    }

    // Space, Enter and Return open the dialog like a click; the keyboard then moves through
    // the grid and picks with Enter.
    void keyboardUse_data() {
        // Keys are stored as int and cast back in the test. Enter is the key on the number pad and
        // Return the main one; Qt reports them as different keys.
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("enter") << int(Qt::Key_Enter);
        QTest::newRow("return") << int(Qt::Key_Return);
    }
    void keyboardUse() {
        QFETCH(int, key);
        chiptest::ChipWindow window;
        auto* chip = window.place(build("job card", "Created", "", script));
        chip->setFocus(Qt::TabFocusReason);
        // Fails here if the chip can't take the focus, before a later check fails for a less clear
        // reason.
        QVERIFY(chip->hasFocus());
        QTest::keyClick(chip, Qt::Key(key));
        clock->advance(StatusDropDownChip::openDelayMs);
        drainEvents();
        auto* dialog = window.topDialog<StatusSelectionDialog>();
        QVERIFY(dialog != nullptr);
        // "Created" is the current status and cell 0, so the focus starts there.
        QCOMPARE(QApplication::focusWidget(), dialog->cells().at(0));
        // Right, then Down: "In Process" then, a row below, "Delivered" is disabled, so
        // focus goes to the next enabled cell that way ("Canceled", index 8 is past the end:
        // it stays).
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), dialog->cells().at(1));
        // Keys go to whatever has the focus at that moment, as it moves from cell to cell; a key
        // sent to a fixed widget would not follow it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), dialog->cells().at(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), dialog->cells().at(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // The grid has four columns at this window width, so Down from cell 0 lands on cell 4,
        // "Ready".
        QCOMPARE(QApplication::focusWidget(), dialog->cells().at(4));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // `keyClick` doesn't drain as the fixture's `click` does, so the close and the update need
        // this before they are checked.
        drainEvents();
        QCOMPARE(window.overlays->modalCount(), 0);
        QCOMPARE(script->updates, QStringList{"J1:Ready"});
        // The focus comes back to the chip.
        QCOMPARE(QApplication::focusWidget(), chip);
    }

    // The recall row: offered by the chip's rule, it closes the dialog, awaits the recall and
    // then reports the recall status.
    void recall_data() {
        // The "fields" builder isn't one that `build` knows: the test makes that chip itself, to
        // leave the recall status unset.
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("shop job sheet reports New Lead")
            << "shop"
            << "Cancelled" << int(Script::Answer::Yes) << QStringList{"New Lead"};
        QTest::newRow("product job sheet reports New Lead")
            << "product"
            << "Canceled" << int(Script::Answer::Yes) << QStringList{"New Lead"};
        QTest::newRow("refused recall reports nothing")
            << "shop"
            << "Cancelled" << int(Script::Answer::No) << QStringList();
        QTest::newRow("failing recall reports nothing")
            << "shop"
            << "Cancelled" << int(Script::Answer::Throw) << QStringList();
        // With no recall status given the chip reports "Pending". The lower-case spelling also
        // shows that the recall is offered whatever the letter case.
        QTest::newRow("without a recall status: Pending")
            << "fields"
            << "cancelled" << int(Script::Answer::Yes) << QStringList{"Pending"};
    }
    void recall() {
        QFETCH(QString, builder);
        QFETCH(QString, status);
        QFETCH(int, answer);
        QFETCH(QStringList, changes);
        chiptest::ChipWindow window;
        script->answer = Script::Answer(answer);
        StatusDropDownChip* chip = nullptr;
        if (builder == QLatin1String("fields")) {
            // `recallStatus` is left out on purpose of this case, so the report has to come from
            // the chip's own default. The fields have to be named in the order of their
            // declaration.
            chip = new StatusDropDownChip({.currentStatus = status,
                                           .recordId = QStringLiteral("R9"),
                                           .onStatusChanged = changeOf(script),
                                           .statusList = StatusListHelper::getOrderStatusList(),
                                           .onStatusUpdate = updateOf(script),
                                           .onRecall = recallOf(script)});
        } else {
            chip = build(builder, status, "", script);
        }
        window.place(chip);
        StatusSelectionDialog* dialog = open(window, chip);
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->recallRow() != nullptr);
        QCOMPARE(dialog->recallRow()->accessibleName(), QStringLiteral("Recall Job Card"));
        click(dialog->recallRow());
        drainEvents();
        QCOMPARE(window.overlays->modalCount(), 0);
        QCOMPARE(script->recalls.size(), 1);
        // A recall goes through its own action and not through the status update, even though a
        // change of status may follow it.
        QVERIFY(script->updates.isEmpty());
        // Only a recall that answers true is reported. After a refusal or an exception the list
        // stays empty, as with updates.
        QCOMPARE(script->changes, changes);
        QVERIFY(!chip->isBusy());
    }

    // The job card builder takes no change callback, so the recall call and the id it carries are
    // what this test can check.
    void jobCardRecallCallsTheRecallWithTheSheetId() {
        chiptest::ChipWindow window;
        auto* chip = window.place(build("job card", "canceled", "", script));
        StatusSelectionDialog* dialog = open(window, chip);
        click(dialog->recallRow());
        drainEvents();
        QCOMPARE(script->recalls, QStringList{"J1"});
    }

    // The lead chip reads the stored login type each time it is built: it follows a logout and
    // a sign-in as another role.
    void leadChipFollowsTheSignedInRole() {
        // Builds a new chip on each call, since the login type is read while building. The values
        // are copied out before the chip is freed at the end of the lambda.
        const auto leadValues = [this] {
            std::unique_ptr<StatusDropDownChip> chip(build("lead", "", "", script));
            QStringList values;
            for (const StatusEntry& entry : chip->fields().statusList)
                values.append(entry.value);
            return values;
        };
        // Both sides are reduced to their values in order, so the check tells the lists apart by
        // their statuses and leaves colours out.
        auto valuesOf = [](const QList<StatusEntry>& list) {
            QStringList values;
            for (const StatusEntry& entry : list)
                values.append(entry.value);
            return values;
        };
        // No login type has been stored yet in this test, so the chip falls back to the general
        // lead list.
        QCOMPARE(leadValues(), valuesOf(StatusListHelper::getLeadStatusList()));
        Constants::prefs().setString(Constants::kSelectedLoginType,
                                     QStringLiteral("shop_employee"));
        QCOMPARE(leadValues(), valuesOf(StatusListHelper::getShopLeadStatusList()));
        // Run to its end before the next chip is built, or that chip could still read
        // "shop_employee". Falling back to the general list shows that the role doesn't outlive
        // the logout.
        testsupport::runTask(Constants::clearLogoutKeys());
        QCOMPARE(leadValues(), valuesOf(StatusListHelper::getLeadStatusList()));
        // A second role after the logout, to show that the chip picks up the new sign-in and
        // doesn't keep the list of an earlier one.
        Constants::prefs().setString(Constants::kSelectedLoginType, QStringLiteral("garage"));
        QCOMPARE(leadValues(), valuesOf(StatusListHelper::getGarageLeadStatusList()));
    }
};

// Registers the class with the test registry. The .moc file included next is needed because a
// class with Q_OBJECT is declared in this .cpp and not in a header.
VELKORA_TEST(StatusChipTest)
#include "tst_status_chip.moc"
