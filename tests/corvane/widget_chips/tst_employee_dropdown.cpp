// The employee chip of a job sheet card: locked by the caller or by a delivered or closed job
// sheet, and its changes going through the serialised assignment to the caller's onAssign.
#include "support/test_registry.h"

#include "chip_test_window.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/card_actions/employee_dropdown_builder.h"
#include "corvane/widget/chips/employee_assign_dialog.h"
#include "corvane/widget/chips/employee_form_opener.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/services/fakes/fake_services.h"

#include <QAbstractButton>
#include <QTest>

#include <memory>

using chiptest::drainEvents;
using corvane::AppDialogHelper;
using corvane::EmployeeAssignChip;
using corvane::EmployeeAssignDialog;
using corvane::EmployeeDropdownBuilder;

namespace {

// Plain record with no tie to the chip's own types; the builder reads it through the id and name
// getters set in inputs().
struct Staff {
    qint64 id = 0;
    QString name;
};

// The employees the chip offers.
QList<Staff> offeredStaff() {
    // Order matters here: pickTwoAndDone clicks by row position, so index 0 must stay id 3 and
    // index 2 must stay id 9.
    return {{3, QStringLiteral("Asha Rao")},
            {7, QStringLiteral("Ravi Kumar")},
            {9, QStringLiteral("Meera Shah")}};
}

// The chip's inputs; every assignment is recorded as "record:id,id".
EmployeeDropdownBuilder::Inputs<Staff> inputs(const QString& status, bool isDisabled,
                                              std::shared_ptr<QStringList> assigned) {
    EmployeeDropdownBuilder::Inputs<Staff> in;
    in.getEmployees = [] { return offeredStaff(); };
    in.getEmployeeId = [](const Staff& s) -> std::optional<qint64> { return s.id; };
    in.getEmployeeName = [](const Staff& s) -> std::optional<QString> { return s.name; };
    in.recordId = QStringLiteral("J12");
    in.status = status;
    in.isDisabled = isDisabled;
    // The key and the chosen list are taken by value, so the coroutine owns its copies. The shared
    // pointer lets the test read the list after the chip has called back.
    in.onAssign = [assigned](QString key, QList<Staff> chosen) -> QCoro::Task<bool> {
        QStringList ids;
        for (const Staff& s : chosen)
            ids.append(QString::number(s.id));
        assigned->append(key + QLatin1Char(':') + ids.join(QLatin1Char(',')));
        co_return true;
    };
    return in;
}

} // namespace

// Qt Test runs init() and cleanup() around every test function and every data row, so each row of
// locked() gets a new window and clock.
class EmployeeDropdownTest : public QObject {
    Q_OBJECT

private:
    platform::services::FakeServices fakes;
    std::unique_ptr<platform::async::FakeClock> clock;
    std::unique_ptr<platform::async::ScopedClock> scopedClock;
    std::unique_ptr<chiptest::ChipWindow> window;

private slots:
    void init() {
        fakes = platform::services::Services::installFakes();
        clock = std::make_unique<platform::async::FakeClock>();
        // Built on *clock, so the clock has to exist first and has to outlive this object.
        scopedClock = std::make_unique<platform::async::ScopedClock>(*clock);
        AppDialogHelper::resetLock();
        corvane::EmployeeFormOpener::install({});
        window = std::make_unique<chiptest::ChipWindow>();
    }
    // The order matters. The window goes first, while the fake clock is still in place; then time
    // moves past the release delay so that an assignment entry for J12 does not linger into the
    // next test. The scoped clock is dropped before the clock it refers to.
    void cleanup() {
        drainEvents();
        window.reset();
        clock->advance(corvane::CardActionHelper::kAssignmentReleaseMs);
        drainEvents();
        scopedClock.reset();
        clock.reset();
        AppDialogHelper::resetLock();
    }

    void locked_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("isDisabled");
        QTest::addColumn<bool>("locked");
        QTest::newRow("Closed Job") << "Closed Job" << false << true;
        QTest::newRow("closed job") << "closed job" << false << true;
        QTest::newRow("CLOSED JOB") << "CLOSED JOB" << false << true;
        // The rows fix the matching rule: letter case is ignored, but the whole status must match.
        // "Closed" alone and "delivered " with its trailing blank both leave the chip open.
        QTest::newRow("DELIVERED") << "DELIVERED" << false << true;
        QTest::newRow("Delivered") << "Delivered" << false << true;
        QTest::newRow("in progress") << "In Progress" << false << false;
        QTest::newRow("closed (not a closed job)") << "Closed" << false << false;
        QTest::newRow("delivered with a blank") << "delivered " << false << false;
        QTest::newRow("empty") << "" << false << false;
        // "Pending" does not lock by itself, as pickTwoAndDone shows, so this row proves that the
        // caller's flag is enough.
        QTest::newRow("disabled by the caller") << "Pending" << true << true;
    }
    void locked() {
        QFETCH(QString, status);
        QFETCH(bool, isDisabled);
        QFETCH(bool, locked);
        // The same expectation is checked at three levels: the rule itself, the setup handed to
        // the chip, and what a click really does.
        QCOMPARE(EmployeeDropdownBuilder::isLocked(status, isDisabled), locked);
        auto assigned = std::make_shared<QStringList>();
        auto* chip = window->place(
            EmployeeDropdownBuilder::buildEmployeeDropdown(inputs(status, isDisabled, assigned)));
        QCOMPARE(chip->setup().isDisabled, locked);
        QVERIFY(!chip->setup().singleSelect);
        QVERIFY(chip->pill() != nullptr); // the compact look, not the text field
        QTest::mouseClick(chip->pill(), Qt::LeftButton);
        drainEvents();
        // Checks both directions: a locked chip must open no dialog, and an unlocked one must open
        // it.
        QCOMPARE(window->topDialog<EmployeeAssignDialog>() != nullptr, !locked);
    }

    // Two employees picked with the mouse reach onAssign in the order they were picked.
    void pickTwoAndDone() {
        auto assigned = std::make_shared<QStringList>();
        auto* chip = window->place(
            EmployeeDropdownBuilder::buildEmployeeDropdown(inputs("Pending", false, assigned)));
        QTest::mouseClick(chip->pill(), Qt::LeftButton);
        drainEvents();
        auto* dialog = window->topDialog<EmployeeAssignDialog>();
        QVERIFY(dialog != nullptr);
        // Row 2 is id 9 and row 0 is id 3, clicked in that order. The expected record is therefore
        // "J12:9,3"; sorting by id or by row would give "J12:3,9" and fail.
        QTest::mouseClick(dialog->rows().at(2), Qt::LeftButton);
        QTest::mouseClick(dialog->rows().at(0), Qt::LeftButton);
        drainEvents();
        QTest::mouseClick(dialog->doneButton(), Qt::LeftButton);
        drainEvents();
        QCOMPARE(*assigned, QStringList{QStringLiteral("J12:9,3")});
        // The entry for the record outlives the finished onAssign call and goes only once the
        // release delay has passed on the fake clock, so no real waiting is needed.
        QVERIFY(corvane::CardActionHelper::hasAssignmentEntry(QStringLiteral("J12")));
        clock->advance(corvane::CardActionHelper::kAssignmentReleaseMs);
        drainEvents();
        QVERIFY(!corvane::CardActionHelper::hasAssignmentEntry(QStringLiteral("J12")));
    }
};

VELKORA_TEST(EmployeeDropdownTest)
#include "tst_employee_dropdown.moc"
