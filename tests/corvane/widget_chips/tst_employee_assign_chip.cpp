// The employee assignment chip: its label and ids text, the picker driven with the mouse and
// the keyboard (loading, empty and no-match states, search, single and multi select, "Done"
// and its guards, "Add New"), the roll-back of a refused assignment, and the chip wired to the
// write controller against the API double.
#include "support/test_registry.h"

#include "chip_test_window.h"
#include "corvane/controllers_home/home_test_support.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/chips/employee_assign_chip.h"
#include "corvane/widget/chips/employee_assign_dialog.h"
#include "corvane/widget/chips/employee_form_opener.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fake_clock.h"
#include "platform/async/pending_result.h"
#include "platform/async/scoped_clock.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/state/rx.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <stdexcept>

using chiptest::drainEvents;
using corvane::AppDialogHelper;
using corvane::EmployeeAssignChip;
using corvane::EmployeeAssignChipConfig;
using corvane::EmployeeAssignDialog;
using corvane::EmployeeListData;

namespace {

// Each field is optional so that a test can leave out an id, a name or a phone. The chip reads a
// person only through the getId, getName and getSubtitle functions that configOf() sets, so this
// plain struct can be its employee type.
struct Person {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> phone;
};

// The person at index i has id i + 1, and the tests rely on that: staff().at(2) is expected as id
// 3. The second person has no phone. The fourth has an id but no name, and the dialog lists that
// one as "Unnamed".
QList<Person> staff() {
    return {{1, QStringLiteral("Asha Rao"), QStringLiteral("98450 11111")},
            {2, QStringLiteral("Ravi Kumar"), std::nullopt},
            {3, QStringLiteral("Meera Shah"), QStringLiteral("Painter")},
            {4, std::nullopt, std::nullopt}};
}

// What the parent's callbacks saw, and how the next assignment answers.
struct Parent {
    // Yes and No become the task's result; Throw makes the task end with an exception. The chip
    // has to treat the last two alike, apart from the log text.
    enum class Answer { Yes, No, Throw };
    Answer answer = Answer::Yes;
    // While set and not complete, an assignment or a refresh waits for it.
    std::shared_ptr<platform::async::PendingResult> assignGate;
    // Kept apart from assignGate so that a test can hold the refresh open while assignments run
    // freely, or the other way round.
    std::shared_ptr<platform::async::PendingResult> refreshGate;
    bool refreshThrows = false;
    // getEmployees copies this list at each call, so a test may change it while the dialog is open
    // and see whether the dialog asks again.
    QList<Person> candidates = staff();
    // One inner list per onChanged call, in call order. A refused assignment therefore leaves two
    // entries: the new choice, then the old one.
    QList<QList<qint64>> changes;
    // One "jobsheet:ids" text per onAssign call, for example "J7:1,2"; "J7:" is a call with no
    // valid id.
    QStringList assigns;
    QList<QList<qint64>> dones;
    int addNew = 0;
};

// A missing id becomes -1 instead of being dropped, so a person without an id still counts in the
// comparison. No test person has -1 as a real id.
QList<qint64> idsOf(const QList<Person>& people) {
    QList<qint64> out;
    for (const Person& person : people)
        out.append(person.id.value_or(-1));
    return out;
}

// A free coroutine with the shared pointer as a by-value parameter: the coroutine frame keeps
// Parent alive while it waits, even if the fixture has moved on to another Parent. A coroutine
// lambda would lose its captures once the lambda object is destroyed.
QCoro::Task<bool> assignAnswer(std::shared_ptr<Parent> parent) {
    if (parent->assignGate)
        co_await platform::async::PendingResult::wait(parent->assignGate);
    // The answer is read after the gate opens, so the value that counts is the one set when the
    // gate completes. The exception is stored in the task and reaches the chip when it awaits the
    // result.
    if (parent->answer == Parent::Answer::Throw)
        throw std::runtime_error("server unreachable");
    co_return parent->answer == Parent::Answer::Yes;
}

// It brings no employees itself. A test that wants the refresh to load some changes
// parent->candidates before it completes the gate.
QCoro::Task<> refreshAnswer(std::shared_ptr<Parent> parent) {
    if (parent->refreshGate)
        co_await platform::async::PendingResult::wait(parent->refreshGate);
    if (parent->refreshThrows)
        throw std::runtime_error("list unavailable");
}

// Builds the usual multi-select pill configuration for job sheet J7. The callbacks share ownership
// of the Parent, so they stay valid for as long as a chip or dialog holds a copy of the config.
// Single-select, text-field mode, watching and "Add New" are left at their defaults for the tests
// that need them.
EmployeeAssignChipConfig<Person> configOf(const std::shared_ptr<Parent>& parent,
                                          QList<Person> selected = {}) {
    EmployeeAssignChipConfig<Person> config;
    config.selectedEmployees = std::move(selected);
    config.jobsheetId = QStringLiteral("J7");
    config.onChanged = [parent](QList<Person> chosen) { parent->changes.append(idsOf(chosen)); };
    config.getEmployees = [parent] { return parent->candidates; };
    // The call is recorded before the task starts, so an assignment that still waits at the gate
    // already counts in parent->assigns.
    config.onAssign = [parent](QString jobsheetId, QString ids) {
        parent->assigns.append(jobsheetId + QLatin1Char(':') + ids);
        return assignAnswer(parent);
    };
    config.onDone = [parent](QList<Person> chosen) { parent->dones.append(idsOf(chosen)); };
    config.onRefresh = [parent] { return refreshAnswer(parent); };
    config.getId = [](const Person& person) { return person.id; };
    config.getName = [](const Person& person) { return person.name; };
    config.getSubtitle = [](const Person& person) { return person.phone; };
    return config;
}

// The texts follow the order of rows(), so a comparison checks the filter and the order together.
QStringList rowNames(EmployeeAssignDialog* dialog) {
    QStringList out;
    for (QAbstractButton* row : dialog->rows())
        out.append(row->text());
    return out;
}

// One flag per listed row, not per candidate: with a search in the box, the positions shift to the
// rows that still match.
QList<bool> marks(EmployeeAssignDialog* dialog) {
    QList<bool> out;
    for (QAbstractButton* row : dialog->rows())
        out.append(row->isChecked());
    return out;
}

// Reduces what is shown in place of rows to one text: "spinner" while loading, the message when
// there is one, and an empty string when the dialog has no state widget. An empty result thus
// means that the rows are showing.
QString stateText(EmployeeAssignDialog* dialog) {
    QWidget* state = dialog->stateWidget();
    if (state == nullptr)
        return {};
    if (state->findChild<corvane::ScrollToLoadSpinner*>() != nullptr)
        return QStringLiteral("spinner");
    auto* label = state->findChild<QLabel*>(QStringLiteral("employeeStateText"));
    return label != nullptr ? label->text() : QString();
}

} // namespace

// The label and the ids text, from the parent's selection.
class EmployeeChipRulesTest : public QObject {
    Q_OBJECT
private slots:
    void label_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("singleSelect");
        QTest::addColumn<QString>("label");
        QTest::newRow("empty") << QStringList() << false << "Select Employee";
        QTest::newRow("one blank name") << QStringList{"   "} << false << "Select Employee";
        QTest::newRow("one missing name") << QStringList{"<none>"} << false << "Select Employee";
        QTest::newRow("one name, trimmed") << QStringList{"  Asha Rao "} << false << "Asha Rao";
        QTest::newRow("two in multi-select")
            << QStringList{"Asha", "Ravi"} << false << "2 Employees Selected";
        // Single-select looks at the first entry alone: three names give "Asha", not a count.
        QTest::newRow("three in single-select")
            << QStringList{"Asha", "Ravi", "Meera"} << true << "Asha";
        // The first entry decides even when it is blank. The label falls back to the prompt and
        // does not move on to "Ravi".
        QTest::newRow("blank first in single-select")
            << QStringList{"", "Ravi"} << true << "Select Employee";
    }
    void label() {
        QFETCH(QStringList, names);
        QFETCH(bool, singleSelect);
        QFETCH(QString, label);
        auto parent = std::make_shared<Parent>();
        QList<Person> selected;
        // Ids count up from 1, so the persons are valid and distinct and only their names can
        // influence the label.
        qint64 id = 1;
        for (const QString& name : names) {
            selected.append({id++,
                             name == QLatin1String("<none>") ? std::optional<QString>()
                                                             : std::optional<QString>(name),
                             std::nullopt});
        }
        auto config = configOf(parent, selected);
        config.singleSelect = singleSelect;
        EmployeeAssignChip chip(config);
        QCOMPARE(chip.label(), label);
        // Both are checked because label() is the computed text and the pill is what the user
        // reads; they must not drift apart.
        QCOMPARE(chip.pill()->text(), label);
    }

    // The ids text is what onAssign receives: positive ids joined by commas without spaces, in the
    // order of the selection. Anything else in the selection is skipped without leaving an empty
    // place between commas.
    void ids_data() {
        QTest::addColumn<QList<std::optional<qint64>>>("ids");
        QTest::addColumn<QString>("text");
        using Ids = QList<std::optional<qint64>>;
        QTest::newRow("order of first mention") << Ids{12, 7} << "12,7";
        // Traced: 7 and 12 are taken, the second 7 is skipped, 3 is taken, the second 12 is
        // skipped, which leaves "7,12,3". The result is neither sorted nor moved to the later
        // position.
        QTest::newRow("duplicates once, at the first place") << Ids{7, 12, 7, 3, 12} << "7,12,3";
        QTest::newRow("zero and negative skipped") << Ids{0, 5, -2} << "5";
        QTest::newRow("missing ids skipped") << Ids{std::nullopt, 9, std::nullopt} << "9";
        QTest::newRow("nothing valid") << Ids{std::nullopt, 0} << "";
        QTest::newRow("empty selection") << Ids{} << "";
    }
    void ids() {
        QFETCH(QList<std::optional<qint64>>, ids);
        QFETCH(QString, text);
        auto parent = std::make_shared<Parent>();
        QList<Person> selected;
        for (const auto& id : ids)
            selected.append({id, QStringLiteral("X"), std::nullopt});
        // erased() turns the config for Person into the form without the employee type, which is
        // what idsText() works on. The getter passed along is therefore the erased one and fits
        // the erased entries.
        const auto setup = configOf(parent, selected).erased();
        QCOMPARE(EmployeeAssignChip::idsText(setup.selectedEmployees, setup.getId), text);
    }

    // The query is trimmed and compared without regard to case, anywhere in the name: "  UM  "
    // becomes "um", which is inside "Kumar".
    void search_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("matches");
        QTest::newRow("upper-case letters with spaces, inside") << "Ravi Kumar"
                                                                << "  UM  " << true;
        QTest::newRow("at the start") << "Ravi Kumar"
                                      << "RA" << true;
        QTest::newRow("absent") << "Asha Rao"
                                << "UM" << false;
        // Spaces alone trim to an empty query, which lets everyone through, including a person
        // without a name. Otherwise nameless employees would be missing from the unfiltered list.
        QTest::newRow("empty query matches a missing name") << "<none>"
                                                            << "   " << true;
        QTest::newRow("missing name matches no text") << "<none>"
                                                      << "a" << false;
    }
    void search() {
        QFETCH(QString, name);
        QFETCH(QString, query);
        QFETCH(bool, matches);
        const std::optional<QString> given =
            name == QLatin1String("<none>") ? std::nullopt : std::optional<QString>(name);
        QCOMPARE(EmployeeAssignDialog::matches(given, query), matches);
    }

    // Above 600 the dialog has a fixed width of 480; from 600 downwards it takes the window width
    // less 32, so 600 gives 568 and 390 gives 358. The rows at 601 and 600 pin down on which side
    // of the limit each rule applies.
    void dialogWidth_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 900 << 480;
        QTest::newRow("just above 600") << 601 << 480;
        QTest::newRow("600 exactly") << 600 << 568;
        QTest::newRow("phone") << 390 << 358;
    }
    void dialogWidth() {
        QFETCH(int, window);
        QFETCH(int, width);
        QCOMPARE(EmployeeAssignDialog::widthFor(window), width);
    }
};

// The picker, driven with the mouse and the keyboard.
class EmployeeChipDialogTest : public QObject {
    Q_OBJECT

private:
    // Holds the result of installFakes() for the length of a test; init() replaces it each time.
    platform::services::FakeServices fakes;
    std::unique_ptr<platform::async::FakeClock> clock;
    // Declared after the clock it refers to, so that it is destroyed first. cleanup() keeps the
    // same order when it resets the two by hand.
    std::unique_ptr<platform::async::ScopedClock> scopedClock;
    std::shared_ptr<Parent> parent;
    std::unique_ptr<chiptest::ChipWindow> window;

    // The page's layout makes the page the chip's parent, so the window owns the chip and the
    // tests never delete it.
    EmployeeAssignChip* place(const EmployeeAssignChipConfig<Person>& config) {
        return window->place(new EmployeeAssignChip(config));
    }
    // Clicks the chip (pill or field); the dialog shown then, if any.
    EmployeeAssignDialog* open(EmployeeAssignChip* chip) {
        // A chip has either a pill or a text field: pill() is null in text-field mode, and the
        // click then goes to the line edit inside the field.
        QWidget* target = chip->pill() != nullptr ? static_cast<QWidget*>(chip->pill())
                                                  : chip->textField()->editor();
        QTest::mouseClick(target, Qt::LeftButton);
        drainEvents();
        return window->topDialog<EmployeeAssignDialog>();
    }
    // The drain also carries out deferred deletes. After a click that closes the dialog, don't use
    // the dialog pointer again; ask the window for its top dialog or look at the parent's records.
    void click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton);
        drainEvents();
    }
    // Lets a closed dialog hand back the app-wide lock.
    void releaseLock() {
        // The closing has to be worked off before the time moves, because the delay counts from
        // there. The second drain runs what the elapsed delay has released. With the fake clock
        // the delay never ends by itself.
        drainEvents();
        clock->advance(AppDialogHelper::releaseDelayMs);
        drainEvents();
    }
    // Needs parent->assignGate to be set beforehand. Completing it lets the waiting assignment
    // answer, and the drain lets the chip act on that answer.
    void finishAssign() {
        parent->assignGate->complete();
        drainEvents();
    }

private slots:
    // Runs before each data row too, so every row starts with a fresh Parent, clock and window.
    // The fake clock is installed before the window, so that whatever the window and its dialogs
    // time uses it.
    void init() {
        fakes = platform::services::Services::installFakes();
        clock = std::make_unique<platform::async::FakeClock>();
        scopedClock = std::make_unique<platform::async::ScopedClock>(*clock);
        // The dialog lock belongs to the whole application. One left over from an earlier test
        // would keep the chip from opening its dialog.
        AppDialogHelper::resetLock();
        // An empty function means that no employee form is installed, which is the starting point
        // addNew() relies on for its "none" row.
        corvane::EmployeeFormOpener::install({});
        parent = std::make_shared<Parent>();
        window = std::make_unique<chiptest::ChipWindow>();
    }
    // Also runs after a failed check, when a test has returned early, so it must cope with gates
    // still closed and dialogs still open.
    void cleanup() {
        // Open gates are completed first, so that suspended coroutines can end and let go of their
        // Parent. The isDone() test avoids completing a gate twice.
        for (const auto& gate : {parent->assignGate, parent->refreshGate}) {
            if (gate && !gate->isDone())
                gate->complete();
        }
        drainEvents();
        // The window goes while the fake clock is still in place, and its leftovers are drained
        // before the clock is taken away.
        window.reset();
        drainEvents();
        scopedClock.reset();
        clock.reset();
        AppDialogHelper::resetLock();
    }

    // The column "after" is the text expected from stateText() once the refresh has ended; an
    // empty one means that rows are shown instead of a message.
    void emptyCandidatesWaitForTheRefresh_data() {
        QTest::addColumn<bool>("refreshThrows");
        QTest::addColumn<bool>("loadsSome");
        QTest::addColumn<QString>("after");
        QTest::newRow("still empty") << false << false << "No employees found";
        QTest::newRow("failing refresh ends the spinner") << true << false << "No employees found";
        QTest::newRow("refresh brings rows") << false << true << "";
    }
    void emptyCandidatesWaitForTheRefresh() {
        QFETCH(bool, refreshThrows);
        QFETCH(bool, loadsSome);
        QFETCH(QString, after);
        testsupport::LogCapture log;
        parent->candidates.clear();
        parent->refreshThrows = refreshThrows;
        // The closed gate holds the refresh, which is what makes the spinner observable. Without
        // it the refresh would be over before open() returns.
        parent->refreshGate = std::make_shared<platform::async::PendingResult>();
        auto* chip = place(configOf(parent));
        EmployeeAssignDialog* dialog = open(chip);
        QVERIFY(dialog != nullptr);
        QCOMPARE(stateText(dialog), QStringLiteral("spinner"));
        // The new employees arrive while the refresh is still waiting, so the dialog can only show
        // them if it asks getEmployees again afterwards.
        if (loadsSome)
            parent->candidates = staff();
        parent->refreshGate->complete();
        drainEvents();
        QCOMPARE(stateText(dialog), after);
        // The create button belongs to the empty state: it is there exactly when no employees were
        // found and gone when rows appear.
        QCOMPARE(dialog->createButton() != nullptr, after == QLatin1String("No employees found"));
        if (loadsSome)
            QCOMPARE(dialog->rows().size(), 4);
        // A failing refresh is logged once with the exception's text and otherwise looks to the
        // user like an empty list.
        QCOMPARE(log.withStart(QStringLiteral("Error refreshing employee list: list unavailable"))
                     .size(),
                 refreshThrows ? 1 : 0);
    }

    // Candidates already there: no spinner, even while the refresh runs.
    void knownCandidatesShowAtOnce() {
        // This gate is never completed in the test; cleanup() does it. The list must therefore
        // come from the candidates known at opening.
        parent->refreshGate = std::make_shared<platform::async::PendingResult>();
        auto* chip = place(configOf(parent));
        EmployeeAssignDialog* dialog = open(chip);
        QVERIFY(dialog != nullptr);
        QCOMPARE(stateText(dialog), QString());
        QCOMPARE(rowNames(dialog),
                 (QStringList{"Asha Rao", "Ravi Kumar", "Meera Shah", "Unnamed"}));
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Select Employee"));
        QVERIFY(dialog->subtitleLabel() == nullptr);
        // The window is 900 wide, so the width rule gives 480. The height limit below is three
        // quarters of the window: 525 for a window 700 high.
        QCOMPARE(dialog->width(), 480);
        QVERIFY(dialog->height() <= window->window.height() * 3 / 4);
    }

    // Observable candidates: the open list follows their changes, the search still applies.
    void observableCandidatesRebuildTheList() {
        // The number itself means nothing; only its change matters. It is a local variable and the
        // window lives until cleanup(), so the dialog is closed before the test ends.
        platform::state::Rx<int> revision{0};
        auto config = configOf(parent);
        // listen() returns the subscription, and the config hands it on to the dialog, which can
        // then end it on closing.
        config.watchEmployees = [&revision](std::function<void()> changed) {
            return revision.listen([changed](int) { changed(); });
        };
        auto* chip = place(config);
        EmployeeAssignDialog* dialog = open(chip);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->rows().size(), 4);
        dialog->searchField()->editor()->setFocus();
        QTest::keyClicks(dialog->searchField()->editor(), QStringLiteral("ku"));
        drainEvents();
        QCOMPARE(rowNames(dialog), (QStringList{"Ravi Kumar"}));
        // Appending to the plain list tells nobody. The dialog learns of it through
        // revision.set(1), reads the candidates again and applies "ku" to them, so the new row
        // appears without any typing.
        parent->candidates.append({5, QStringLiteral("Kunal Jain"), std::nullopt});
        revision.set(1);
        drainEvents();
        QCOMPARE(rowNames(dialog), (QStringList{"Ravi Kumar", "Kunal Jain"}));
        click(dialog->cancelButton());
        // Closed: a change reaches no dialog.
        revision.set(2);
        drainEvents();
    }

    // " A " is trimmed and finds three of the four. The fourth row reads "Unnamed", which has an
    // "a" in it, but the search uses the real name, and that is missing.
    void searchTypedInTheBox() {
        auto* chip = place(configOf(parent));
        EmployeeAssignDialog* dialog = open(chip);
        QVERIFY(dialog != nullptr);
        auto* editor = dialog->searchField()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral(" A "));
        drainEvents();
        // The box capitalises words: the query is upper-case either way.
        QCOMPARE(rowNames(dialog), (QStringList{"Asha Rao", "Ravi Kumar", "Meera Shah"}));
        // Selecting everything makes the next keys replace the old query instead of extending it.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral(" SH "));
        drainEvents();
        QCOMPARE(rowNames(dialog), (QStringList{"Asha Rao", "Meera Shah"}));
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("zz"));
        drainEvents();
        // This message differs from "No employees found": there are candidates, but the query
        // excludes them all.
        QCOMPARE(stateText(dialog), QStringLiteral("No matching employees"));
        click(dialog->searchField()->clearButton());
        QCOMPARE(dialog->rows().size(), 4);
    }

    // Follows the selection through every step: it starts as {2}, clicks add 1 and 3, a click on
    // row 1 removes 2, and Space on row 0 removes 1, which leaves {3}. rows() is read anew for
    // each step, so nothing depends on a row widget surviving a rebuild.
    void multiSelectToggles() {
        auto* chip = place(configOf(parent, {staff().at(1)}));
        EmployeeAssignDialog* dialog = open(chip);
        QVERIFY(dialog != nullptr);
        QCOMPARE(marks(dialog), (QList<bool>{false, true, false, false}));
        click(dialog->rows().at(0));
        click(dialog->rows().at(2));
        QCOMPARE(marks(dialog), (QList<bool>{true, true, true, false}));
        click(dialog->rows().at(1));
        QCOMPARE(marks(dialog), (QList<bool>{true, false, true, false}));
        // Keyboard: Space on a focused row toggles it too.
        dialog->rows().at(0)->setFocus();
        QTest::keyClick(dialog->rows().at(0), Qt::Key_Space);
        drainEvents();
        QCOMPARE(marks(dialog), (QList<bool>{false, false, true, false}));
        // The chip itself does not change until "Done".
        QCOMPARE(chip->label(), QStringLiteral("Ravi Kumar"));
        click(dialog->doneButton());
        // One press of "Done" reports the choice through onChanged, sends it with onAssign, calls
        // onDone after the positive answer and closes the dialog.
        QCOMPARE(parent->changes, (QList<QList<qint64>>{{3}}));
        QCOMPARE(parent->assigns, (QStringList{"J7:3"}));
        QCOMPARE(parent->dones, (QList<QList<qint64>>{{3}}));
        QVERIFY(window->topDialog<EmployeeAssignDialog>() == nullptr);
    }

    void singleSelectReplacesOrClears() {
        // Three persons are handed in although only one can be chosen; the chip and the dialog
        // both have to reduce them to the first.
        auto config = configOf(parent, {staff().at(0), staff().at(1), staff().at(2)});
        config.singleSelect = true;
        config.sheetTitle = QStringLiteral("Select Employee");
        auto* chip = place(config);
        QCOMPARE(chip->label(), QStringLiteral("Asha Rao"));
        EmployeeAssignDialog* dialog = open(chip);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->subtitleLabel()->text(), QStringLiteral("Choose an employee to assign"));
        // Only the first entry is selected when the dialog opens.
        QCOMPARE(marks(dialog), (QList<bool>{true, false, false, false}));
        // A click on another row replaces the choice, so 1 gives way to 3. Clicking 3 again leaves
        // nothing selected, and the click on 2 after that is the one that "Done" reports.
        click(dialog->rows().at(2));
        QCOMPARE(marks(dialog), (QList<bool>{false, false, true, false}));
        click(dialog->rows().at(2));
        QCOMPARE(marks(dialog), (QList<bool>{false, false, false, false}));
        click(dialog->rows().at(1));
        click(dialog->doneButton());
        QCOMPARE(parent->changes, (QList<QList<qint64>>{{2}}));
        QCOMPARE(parent->assigns, (QStringList{"J7:2"}));
    }

    // A record without an id never shows as selected and never reaches the ids text.
    void missingIdNeverMatches() {
        // The guest is both a candidate and the selected entry, with the same name. Two missing
        // ids still do not count as equal, so no row is marked.
        const Person guest{std::nullopt, QStringLiteral("Guest"), std::nullopt};
        parent->candidates.append(guest);
        auto* chip = place(configOf(parent, {guest}));
        QCOMPARE(chip->label(), QStringLiteral("Guest"));
        EmployeeAssignDialog* dialog = open(chip);
        QVERIFY(dialog != nullptr);
        QCOMPARE(marks(dialog), (QList<bool>{false, false, false, false, false}));
        click(dialog->doneButton());
        // The guest stays in the working selection and goes back to the parent, where idsOf()
        // writes it as -1. The text for the server leaves it out, hence "J7:" with nothing after
        // the colon.
        QCOMPARE(parent->changes, (QList<QList<qint64>>{{-1}}));
        QCOMPARE(parent->assigns, (QStringList{"J7:"}));
    }

    // Deselecting everybody is a valid choice, by which an assignment is removed: "Done" still
    // goes through all callbacks.
    void doneWithNothingSelected() {
        auto* chip = place(configOf(parent, {staff().at(0)}));
        EmployeeAssignDialog* dialog = open(chip);
        QVERIFY(dialog != nullptr);
        click(dialog->rows().at(0));
        click(dialog->doneButton());
        // One call with an empty list, which is not the same as no call at all.
        QCOMPARE(parent->changes, (QList<QList<qint64>>{{}}));
        QCOMPARE(parent->assigns, (QStringList{"J7:"}));
        QCOMPARE(parent->dones, (QList<QList<qint64>>{{}}));
    }

    // Without onAssign, onDone follows onChanged at once.
    void doneWithoutAssign() {
        auto config = configOf(parent, {staff().at(0)});
        config.onAssign = {};
        auto* chip = place(config);
        EmployeeAssignDialog* dialog = open(chip);
        QVERIFY(dialog != nullptr);
        click(dialog->doneButton());
        QCOMPARE(parent->changes, (QList<QList<qint64>>{{1}}));
        QCOMPARE(parent->dones, (QList<QList<qint64>>{{1}}));
        // With no assignment to wait for, the chip must not stay in the submitting state.
        QVERIFY(!chip->isSubmitting());
    }

    // The gate keeps the first assignment running, so the second press falls into the time when
    // the chip is submitting.
    void secondDoneDuringASlowAssignDoesNothing() {
        parent->assignGate = std::make_shared<platform::async::PendingResult>();
        auto* chip = place(configOf(parent, {staff().at(0)}));
        EmployeeAssignDialog* dialog = open(chip);
        QVERIFY(dialog != nullptr);
        // The first click may take the dialog and its button away, and the QPointer then becomes
        // null. click() is called directly, with no drain in between, so the second press comes as
        // early as it can.
        QPointer<QAbstractButton> done = dialog->doneButton();
        done->click();
        if (done)
            done->click();
        drainEvents();
        QCOMPARE(parent->assigns.size(), 1);
        QCOMPARE(parent->changes.size(), 1);
        // While the answer is outstanding the parent already has the new choice, but onDone has
        // not been called: it waits for the success.
        QVERIFY(chip->isSubmitting());
        QVERIFY(parent->dones.isEmpty());
        finishAssign();
        QVERIFY(!chip->isSubmitting());
        QCOMPARE(parent->dones, (QList<QList<qint64>>{{1}}));
    }

    // The answer travels as an int and is cast back in the test. Both kinds of refusal must have
    // the same effect on the parent; only the log line tells them apart.
    void refusedAssignmentRollsBack_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("logged");
        QTest::newRow("answers false")
            << int(Parent::Answer::No) << "Employee assignment not taken for job sheet J7";
        QTest::newRow("throws") << int(Parent::Answer::Throw)
                                << "Employee assignment failed for job sheet J7";
    }
    void refusedAssignmentRollsBack() {
        QFETCH(int, answer);
        QFETCH(QString, logged);
        testsupport::LogCapture log;
        parent->answer = Parent::Answer(answer);
        parent->assignGate = std::make_shared<platform::async::PendingResult>();
        auto* chip = place(configOf(parent, {staff().at(0), staff().at(1)}));
        EmployeeAssignDialog* dialog = open(chip);
        QVERIFY(dialog != nullptr);
        click(dialog->rows().at(2));
        click(dialog->doneButton());
        finishAssign();
        // The new choice {1, 2, 3} is reported before the answer is known. After the refusal a
        // second onChanged gives back {1, 2}, the selection from before the dialog, and onDone is
        // left out.
        QCOMPARE(parent->changes, (QList<QList<qint64>>{{1, 2, 3}, {1, 2}}));
        QVERIFY(parent->dones.isEmpty());
        QVERIFY(!chip->isSubmitting());
        QCOMPARE(log.withStart(logged).size(), 1);
    }

    void cancelCloseAndOutsideCallNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("close button") << "close";
        QTest::newRow("outside") << "outside";
    }
    void cancelCloseAndOutsideCallNothing() {
        QFETCH(QString, how);
        auto* chip = place(configOf(parent, {staff().at(0)}));
        EmployeeAssignDialog* dialog = open(chip);
        QVERIFY(dialog != nullptr);
        // A second person is ticked before leaving, so that there is a change which could wrongly
        // get through.
        click(dialog->rows().at(1));
        if (how == QLatin1String("cancel")) {
            click(dialog->cancelButton());
        } else if (how == QLatin1String("close")) {
            click(dialog->closeButton());
        } else {
            // The point (3, 3) lies in the corner of the dialog's layer, away from the dialog
            // itself, so this is a click beside it.
            QTest::mouseClick(window->overlays->topLayer(), Qt::LeftButton, {}, QPoint(3, 3));
            drainEvents();
        }
        QVERIFY(window->topDialog<EmployeeAssignDialog>() == nullptr);
        QVERIFY(!chip->isSheetOpen());
        QVERIFY(parent->changes.isEmpty());
        QVERIFY(parent->assigns.isEmpty());
        // The abandoned choice is gone at the next opening.
        releaseLock();
        // The lock is held for a while after a dialog closes, so this opening works only after
        // releaseLock(). The marks come from the parent's selection again: 1 alone, without the
        // abandoned 2.
        dialog = open(chip);
        QVERIFY(dialog != nullptr);
        QCOMPARE(marks(dialog), (QList<bool>{true, false, false, false}));
    }

    // Nothing is drained between the clicks, so the later ones arrive before the application has
    // worked off the first. One dialog must be the result all the same.
    void doubleClickOpensOneDialog() {
        auto* chip = place(configOf(parent));
        QTest::mouseClick(chip->pill(), Qt::LeftButton);
        QTest::mouseClick(chip->pill(), Qt::LeftButton);
        QTest::mouseDClick(chip->pill(), Qt::LeftButton);
        drainEvents();
        QCOMPARE(window->overlays->modalCount(), 1);
        QVERIFY(chip->isSheetOpen());
    }

    // Another dialog of the app is up: nothing opens and the chip can open later.
    void refusedByTheDialogLock() {
        auto* chip = place(configOf(parent));
        // This second chip opens its dialog and holds the lock. The click on the other chip is
        // sent straight to its pill, so the open dialog's layer does not catch it and the lock
        // itself is tested.
        auto* first = place(configOf(parent));
        QVERIFY(open(first) != nullptr);
        QTest::mouseClick(chip->pill(), Qt::LeftButton);
        drainEvents();
        QCOMPARE(window->overlays->modalCount(), 1);
        // Had the chip marked itself as open before being refused, it would ignore later clicks as
        // well.
        QVERIFY(!chip->isSheetOpen());
    }

    void lockedChipOpensNothing_data() {
        QTest::addColumn<bool>("asTextField");
        QTest::newRow("pill") << false;
        QTest::newRow("text field") << true;
    }
    // Mouse and keyboard are both tried, because a chip that ignores clicks could still open with
    // Return once it has the focus.
    void lockedChipOpensNothing() {
        QFETCH(bool, asTextField);
        auto config = configOf(parent, {staff().at(0)});
        config.isDisabled = true;
        config.asTextField = asTextField;
        config.fieldLabel = QStringLiteral("Employee Selection");
        auto* chip = place(config);
        if (asTextField) {
            // The field shows its lock icon in this state; an enabled one has the arrow that
            // textFieldLook() looks for.
            QVERIFY(chip->textField()->isFieldDisabled());
            QVERIFY(chip->textField()->findChild<QLabel*>(QStringLiteral("employeeFieldLock")));
            QTest::mouseClick(chip->textField()->editor(), Qt::LeftButton);
            chip->textField()->editor()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(chip->textField()->editor(), Qt::Key_Return);
        } else {
            // The pill is disabled as a widget, so Qt itself keeps clicks and keys from it.
            QVERIFY(!chip->pill()->isEnabled());
            QTest::mouseClick(chip->pill(), Qt::LeftButton);
            QTest::keyClick(chip->pill(), Qt::Key_Return);
        }
        drainEvents();
        QCOMPARE(window->overlays->modalCount(), 0);
        QVERIFY(!chip->isSheetOpen());
    }

    void textFieldLook() {
        auto config = configOf(parent);
        config.asTextField = true;
        config.fieldLabel = QStringLiteral("Employee Selection");
        auto* chip = place(config);
        QVERIFY(chip->pill() == nullptr);
        // "Select Employee" shows as an empty field, so the hint is seen.
        QCOMPARE(chip->textField()->text(), QString());
        QCOMPARE(chip->textField()->editor()->placeholderText(), QStringLiteral("Select Employee"));
        QVERIFY(chip->textField()->findChild<QLabel*>(QStringLiteral("employeeFieldArrow")));
        EmployeeAssignDialog* dialog = open(chip);
        QVERIFY(dialog != nullptr);
        click(dialog->rows().at(0));
        click(dialog->rows().at(1));
        click(dialog->doneButton());
        // The parent rebuilds the chip with what onChanged gave it.
        config.selectedEmployees = {staff().at(0), staff().at(1)};
        // onChanged in configOf() only records the ids, so the test has to play the parent and
        // hand the new selection back. The field then shows the count from the new config.
        chip->setConfig(config);
        QCOMPARE(chip->textField()->text(), QStringLiteral("2 Employees Selected"));
    }

    // A parent rebuild copies the selection again (the first entry in single-select mode).
    void setConfigResetsTheWorkingSelection() {
        auto config = configOf(parent, {staff().at(0), staff().at(2)});
        auto* chip = place(config);
        QCOMPARE(chip->workingSelection().size(), 2);
        // Switching to single-select with the same two persons cuts the working selection to the
        // first, Asha Rao. The later switch back with an empty selection shows that nothing of the
        // old one is kept.
        config.singleSelect = true;
        chip->setConfig(config);
        QCOMPARE(chip->workingSelection().size(), 1);
        QCOMPARE(chip->label(), QStringLiteral("Asha Rao"));
        config.selectedEmployees = {};
        config.singleSelect = false;
        chip->setConfig(config);
        QCOMPARE(chip->pill()->text(), QStringLiteral("Select Employee"));
        QVERIFY(chip->workingSelection().isEmpty());
    }

    // Crosses the two buttons with who handles them: the parent's onAddNew, an installed form, or
    // nobody.
    void addNew_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("handler");
        QTest::newRow("Add New, parent's action") << "add"
                                                  << "parent";
        QTest::newRow("Create Employee, parent's action") << "create"
                                                          << "parent";
        QTest::newRow("Add New, installed form") << "add"
                                                 << "opener";
        QTest::newRow("Create Employee, installed form") << "create"
                                                         << "opener";
        QTest::newRow("Add New, nothing installed") << "add"
                                                    << "none";
    }
    void addNew() {
        QFETCH(QString, button);
        QFETCH(QString, handler);
        testsupport::LogCapture log;
        // The create button exists only in the empty state, so its rows need a list without
        // candidates. The refresh is not gated here and ends while open() drains.
        if (button == QLatin1String("create"))
            parent->candidates.clear();
        auto config = configOf(parent, {staff().at(0)});
        if (handler == QLatin1String("parent"))
            config.onAddNew = [p = parent] { ++p->addNew; };
        // The installed function refers to this local counter, so it must not stay installed after
        // the test. The last line removes it, and init() does so again before the next test, in
        // case a check returned early.
        int opened = 0;
        if (handler == QLatin1String("opener"))
            corvane::EmployeeFormOpener::install([&opened] { ++opened; });
        auto* chip = place(config);
        EmployeeAssignDialog* dialog = open(chip);
        QVERIFY(dialog != nullptr);
        // The depth is taken with the dialog open and compared afterwards: closing the dialog and
        // starting the form must not push or pop a page of the navigator.
        const int routes = window->navigator.depth();
        click(button == QLatin1String("add") ? dialog->addNewButton() : dialog->createButton());
        QVERIFY(window->topDialog<EmployeeAssignDialog>() == nullptr);
        QCOMPARE(parent->addNew, handler == QLatin1String("parent") ? 1 : 0);
        QCOMPARE(opened, handler == QLatin1String("opener") ? 1 : 0);
        QCOMPARE(window->navigator.depth(), routes);
        // Leaving through "Add New" or "Create Employee" is like cancelling: the selection is
        // neither reported nor sent.
        QVERIFY(parent->changes.isEmpty());
        QVERIFY(parent->assigns.isEmpty());
        // With neither handler the dialog still closes, and a single log line is the only trace.
        QCOMPARE(log.withStart(QStringLiteral("No employee form is installed")).size(),
                 handler == QLatin1String("none") ? 1 : 0);
        corvane::EmployeeFormOpener::install({});
    }
};

// The chip wired to the write controller, against the API double.
class EmployeeChipAssignmentTest : public QObject {
    Q_OBJECT
private slots:
    // This class opens a real dialog too and so needs the application-wide lock free before each
    // row, and leaves it free for the classes after it.
    void init() { AppDialogHelper::resetLock(); }
    void cleanup() { AppDialogHelper::resetLock(); }

    // An empty toast means that none may appear. "<failure>" accepts any text that is not empty,
    // since the wording for a failed connection is not fixed here.
    void assignmentThroughTheController_data() {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << "accepted"
                                  << "";
        QTest::newRow("refused") << "refused"
                                 << "Employee on leave";
        QTest::newRow("HTTP 500") << "500"
                                  << "Failed to assign employee: Internal Server Error";
        QTest::newRow("connection refused") << "refused connection"
                                            << "<failure>";
    }
    void assignmentThroughTheController() {
        QFETCH(QString, outcome);
        QFETCH(QString, toast);
        hometest::ApiEnvironment env;
        hometest::AppWindow app;
        app.window.resize(900, 700);
        app.window.show();
        drainEvents();
        // Filled only for the connection case. The override is declared after the port it points
        // to, so it is undone before the port goes.
        std::optional<testsupport::RefusedPort> refused;
        std::optional<platform::config::AppConfig::ScopedOverride> refusedApi;
        if (outcome == QLatin1String("accepted")) {
            env.answer("garage_shop_jobcard_assign_employee", hometest::answerOf({{"status", 1}}));
        } else if (outcome == QLatin1String("refused")) {
            // A successful HTTP answer with status 0 is a refusal, and its message is shown to the
            // user as it is.
            env.answer("garage_shop_jobcard_assign_employee",
                       hometest::answerOf({{"status", 0}, {"message", "Employee on leave"}}));
        } else if (outcome == QLatin1String("500")) {
            // With HTTP 500 the body's "boom" is not shown; the toast is built from the HTTP
            // status text.
            env.answer("garage_shop_jobcard_assign_employee",
                       hometest::answerOf({{"status", 0}, {"message", "boom"}}), 500);
        } else {
            refused.emplace();
            refusedApi.emplace(refused->baseUrl());
        }

        corvane::CustomAddUpdateController writer;
        // Id 12 stands before 7 in the list. With 7 selected at the start and 12 added, the
        // expected "7,12" follows the order of selection, not that of the list.
        QList<EmployeeListData> employees(3);
        employees[0].id = 12;
        employees[0].username = QStringLiteral("Asha Rao");
        employees[1].id = 7;
        employees[1].username = QStringLiteral("Ravi Kumar");
        employees[2].id = 9;
        employees[2].username = QStringLiteral("Meera Shah");

        // The parent: stores what onChanged gives it and rebuilds the chip with it.
        QList<EmployeeListData> stored{employees[1]};
        QStringList labels;
        // Lets the test wait for the end of the request, which here runs through the real
        // controller and not through a gate.
        auto finished = std::make_shared<platform::async::PendingResult>();
        // onChanged refers to this variable and to config by reference. Both are filled in before
        // the first click can lead to a call.
        EmployeeAssignChip* chip = nullptr;
        EmployeeAssignChipConfig<EmployeeListData> config;
        config.jobsheetId = QStringLiteral("20");
        config.getEmployees = [employees] { return employees; };
        config.getId = [](const EmployeeListData& e) { return e.id; };
        config.getName = [](const EmployeeListData& e) { return e.username; };
        config.onAssign = [&writer, finished](QString jobsheetId, QString ids) {
            return assignAndSignal(&writer, std::move(jobsheetId), std::move(ids), finished);
        };
        config.selectedEmployees = stored;
        // The rebuild happens inside the chip's own callback, so setConfig() runs while "Done" is
        // still being handled. The chip must keep the old selection for a roll-back even though
        // its config is replaced at this moment.
        config.onChanged = [&](QList<EmployeeListData> chosen) {
            stored = chosen;
            config.selectedEmployees = chosen;
            chip->setConfig(config);
            labels.append(chip->label());
        };
        chip = new EmployeeAssignChip(config, &app.window);
        chip->move(20, 80);
        chip->show();
        drainEvents();
        QCOMPARE(chip->label(), QStringLiteral("Ravi Kumar"));

        QTest::mouseClick(chip->pill(), Qt::LeftButton);
        drainEvents();
        auto* dialog = qobject_cast<EmployeeAssignDialog*>(app.overlays->topModalContent());
        QVERIFY(dialog != nullptr);
        QTest::mouseClick(dialog->rows().at(0), Qt::LeftButton);
        drainEvents();
        QTest::mouseClick(dialog->doneButton(), Qt::LeftButton);
        drainEvents();
        testsupport::runTask(platform::async::PendingResult::wait(finished));
        // The signal is given just before the task returns its result, so the chip may not have
        // the answer yet. This drain lets it finish the submission or roll back.
        drainEvents();

        // For the refused connection the API double is bypassed by the other base address, so it
        // has no request to look at.
        if (outcome != QLatin1String("refused connection")) {
            const auto sent = env.requestsTo(QStringLiteral("garage_shop_jobcard_assign_employee"));
            QCOMPARE(sent.size(), 1);
            QCOMPARE(hometest::textOf(sent.first(), "jobsheet_id"), QStringLiteral("20"));
            QCOMPARE(hometest::textOf(sent.first(), "employee_id"), QStringLiteral("7,12"));
        }
        const bool accepted = outcome == QLatin1String("accepted");
        // The chosen pair shows at once; a failed assignment brings the old choice back.
        QStringList expected{"2 Employees Selected"};
        // An accepted assignment gives one label. A failed one gives two, because the roll-back
        // also comes through onChanged and rebuilds the chip with Ravi Kumar alone.
        if (!accepted)
            expected.append(QStringLiteral("Ravi Kumar"));
        QCOMPARE(labels, expected);
        // The parent's stored list is checked as well as the label: two persons when accepted,
        // otherwise the one from the start.
        QCOMPARE(stored.size(), accepted ? 2 : 1);
        if (toast == QLatin1String("<failure>"))
            QVERIFY(!app.toast().isEmpty());
        else
            QCOMPARE(app.toast(), toast);
        QVERIFY(!chip->isSubmitting());
        // The window would delete the chip only after writer, config and the other later locals
        // are gone, and the chip's callbacks refer to them. Deleting it here keeps the chip from
        // outliving them.
        delete chip;
    }

private:
    // A static function and not a coroutine lambda: its parameters are copied into the coroutine
    // frame, so the texts and the signal stay valid across the await. The writer is a plain
    // pointer and has to outlive the task.
    static QCoro::Task<bool> assignAndSignal(corvane::CustomAddUpdateController* writer,
                                             QString jobsheetId, QString ids,
                                             std::shared_ptr<platform::async::PendingResult> done) {
        auto assigning = writer->assignEmployee(std::move(jobsheetId), std::move(ids), {});
        const bool accepted = co_await std::move(assigning);
        // The signal has to come before co_return, since nothing in this function runs after it.
        done->complete();
        co_return accepted;
    }
};

// Each class is registered by its own line; a new test class in this file needs one too. The moc
// include at the end is needed because the Q_OBJECT classes are defined in a source file.
VELKORA_TEST(EmployeeChipRulesTest)
VELKORA_TEST(EmployeeChipDialogTest)
VELKORA_TEST(EmployeeChipAssignmentTest)

#include "tst_employee_assign_chip.moc"
