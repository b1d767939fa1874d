// The per-employee commission form offscreen against the API double: add mode, choosing an
// employee in the chip (the saved commission and the employee's catalogue asked for side by
// side), the form turning to "Update Commission" with the saved items, the save closing it,
// a card's form that does not ask for the details again, and an employee login's reload.
#include "support/run_task.h"
#include "support/test_registry.h"

#include "commission_screen_fixture.h"

#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/chips/employee_assign_chip.h"
#include "corvane/widget/chips/employee_assign_dialog.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/manage_commission/generic/generic_manage_commission_form.h"
#include "corvane/widget/screen/manage_commission/generic/generic_manage_commission_list.h"
#include "corvane/widget/screen/manage_commission/ui/manage_commision_list.h"
#include "corvane/widget/screen/manage_commission/ui/manage_commission_form.h"

#include <QMouseEvent>
#include <QTest>

using namespace commissionscreentest;
using corvane::GenericManageCommissionForm;
using corvane::ManageCommissionForm;

namespace {

// The detail requests among the list requests (those naming an employee).
int detailRequests(const Screens& s) {
    // The list and the details of one employee use the same endpoint, so the request body has to
    // tell them apart.
    int count = 0;
    for (const auto& request : s.env.requestsTo(kList))
        count += hometest::bodyOf(request).contains("employee_id") ? 1 : 0;
    return count;
}

} // namespace

class ManageCommissionFormTest : public QObject {
    Q_OBJECT
private:
    // Without arguments this opens the add form; an id together with `edit` opens the form for a
    // given employee. The id is captured by value, so the builder does not depend on this
    // function's parameters. The result is null when another page is on top after settling.
    static ManageCommissionForm* openForm(Screens& s, std::optional<QString> id = std::nullopt,
                                          bool edit = false) {
        s.window.navigator.push(
            [id, edit](const platform::nav::RouteSettings&) {
                return new ManageCommissionForm(id, edit);
            },
            ManageCommissionForm::kPageName);
        s.settle();
        return s.current<ManageCommissionForm>();
    }
    // Walks the same path as a user: the pill opens the dialog, a row is picked and the done
    // button confirms it. The dialog and its rows are polled because they need not be there right
    // after the click.
    static void chooseInChip(ManageCommissionForm* page, const QString& name) {
        corvane::EmployeeAssignChip* chip = page->form()->employeeChip();
        QVERIFY(chip != nullptr);
        click(chip->pill());
        QTRY_VERIFY(chip->dialog() != nullptr);
        corvane::EmployeeAssignDialog* dialog = chip->dialog();
        QAbstractButton* row = nullptr;
        QTRY_VERIFY(!dialog->rows().isEmpty());
        // The name is accepted as a label, as the button's text or as its accessible name. The
        // last match wins, so the names used in a test must not contain one another.
        for (QAbstractButton* candidate : dialog->rows()) {
            if (shownTexts(candidate).contains(name) || candidate->text().contains(name) ||
                candidate->accessibleName().contains(name))
                row = candidate;
        }
        QVERIFY2(row != nullptr, qPrintable(name));
        click(row);
        click(dialog->doneButton());
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    // Saved by the button or by Enter in the form (as the sign-in form takes it), which does
    // nothing while the button is off.
    void choosingAnEmployeeLoadsTheSavedCommissionAndSaves_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("clicked") << false;
        QTest::newRow("Enter in the form") << true;
    }
    void choosingAnEmployeeLoadsTheSavedCommissionAndSaves() {
        QFETCH(bool, byEnter);
        Screens s;
        const auto controller = s.employeeController();
        // The catalogue is loaded in full before the form opens, so the later counts are not
        // disturbed by a first load that is still running.
        testsupport::runTask(controller->fetchServiceList({}));
        testsupport::runTask(controller->fetchSpareproductList({}));
        s.loadEmployees({employee(3, "Ravi"), employee(5, "Meena")});
        ManageCommissionForm* page = openForm(s);
        QVERIFY(page != nullptr);
        QTRY_VERIFY(page->form()->started());
        QCOMPARE(appBarTitle(page), u"Add Commission"_qs);
        QCOMPARE(page->form()->submitButton()->text(), u"Add Commission"_qs);
        QVERIFY(!page->form()->submitButton()->isEnabled());
        if (byEnter) {
            QTest::keyClick(page->form(), Qt::Key_Return);
            // Gives a wrongly sent save time to arrive; without it, a count of 0 could simply mean
            // that the request was still under way.
            QVERIFY(s.env.server.roundTrip());
            QCOMPARE(s.count(kSave), 0);
        }

        // Baselines for the two catalogue requests, which have already been made at least once.
        // Choosing the employee must add exactly one to each.
        const int services = s.count(kServices);
        const int parts = s.count(kParts);
        // With all three answers held, the test can see that the requests overlap. If one waited
        // for the answer to another, its waitForHeld below would fail.
        s.held(kList, listAnswer({employeeRow(3, "Ravi", kWash)}));
        s.held(kServices, R"({"status":1,"services":[{"id":12,"name":"Wash","price":500,
            "employee_commission":[{"employee_id":3,"commission":"150"}]},
            {"id":57,"name":"Polish","price":0}]})");
        s.held(kParts, catalogueParts());
        chooseInChip(page, u"Ravi"_qs);
        // The saved commission and both catalogue reloads go out before any answers.
        QVERIFY(s.waitForHeld(kList));
        QVERIFY(s.waitForHeld(kServices));
        QVERIFY(s.waitForHeld(kParts));
        QCOMPARE(textAt(s.body(kList), "employee_id"), u"3"_qs);
        // The employee id is the only field sent, so the request asks for one employee's details
        // without any paging field.
        QCOMPARE(s.body(kList).size(), std::size_t(1));
        QCOMPARE(s.count(kServices), services + 1);
        QCOMPARE(s.count(kParts), parts + 1);
        QCOMPARE(textAt(s.body(kServices), "employee_id"), u"3"_qs);
        s.release(kList);
        s.release(kServices);
        s.release(kParts);

        // The three answers are handled separately, so the title, the card and its text are each
        // polled instead of being expected to change together.
        QTRY_COMPARE(appBarTitle(page), u"Update Commission"_qs);
        QTRY_VERIFY(page->form()->servicesCard() != nullptr);
        QTRY_VERIFY2(shownTexts(page->form()->servicesCard()).contains(u"Commission: ₹150"_qs),
                     qPrintable(shownTexts(page->form()->servicesCard()).join(u'|')));
        QCOMPARE(page->form()->submitButton()->text(), u"Update Commission"_qs);
        QVERIFY(page->form()->submitButton()->isEnabled());

        // Set after the form has turned to update mode and before the save is triggered, as the
        // form closes only on the answer to it.
        s.env.answer(kSave, R"({"status":1,"message":"saved"})");
        if (byEnter)
            QTest::keyClick(page->form(), Qt::Key_Return);
        else
            click(page->form()->submitButton());
        QTRY_COMPARE(s.count(kSave), 1);
        QCOMPARE(textAt(s.body(kSave), "employee_id"), u"3"_qs);
        QTRY_VERIFY(s.current<ManageCommissionForm>() == nullptr);
        QCOMPARE(s.window.toast(), u"Updated successfully"_qs);
    }

    void choosingAnEmployeeWithoutASavedCommissionStaysInAddMode() {
        Screens s;
        const auto controller = s.employeeController();
        testsupport::runTask(controller->fetchServiceList({}));
        testsupport::runTask(controller->fetchSpareproductList({}));
        s.loadEmployees({employee(3, "Ravi"), employee(5, "Meena")});
        ManageCommissionForm* page = openForm(s);
        QTRY_VERIFY(page->form()->started());
        s.env.answer(kList, listAnswer({}));
        chooseInChip(page, u"Meena"_qs);
        // Choosing an employee is enough to enable the button; a saved commission is not required.
        QTRY_VERIFY(page->form()->submitButton()->isEnabled());
        // The title reads "Add Commission" before the answer as well, so checking it during the
        // load would prove nothing. Waiting for the load to end makes the check below meaningful.
        QTRY_VERIFY(!controller->isLoadingExistingCommission.get());
        QCOMPARE(appBarTitle(page), u"Add Commission"_qs);
        QCOMPARE(controller->selectedServices().size(), 0);
    }

    void aCardsFormDoesNotAskForTheDetailsAgain() {
        Screens s;
        // This one answer serves both the list and the details request, since they share the
        // endpoint.
        s.env.answer(kList, listAnswer({employeeRow(3, "Ravi", kWash)}));
        auto* list = s.push<corvane::ManageCommisionList>(u"/manageCommissionList"_qs);
        QTRY_COMPARE(list->list()->body()->rowCount(), 1);
        // The row count is known before any card is built, so a layout is forced to make sure that
        // cardAt(0) has a card to return.
        list->list()->body()->layoutNow();
        auto* card = qobject_cast<corvane::AllCustomCard*>(list->list()->body()->cardAt(0));
        QVERIFY(card != nullptr);
        // The click lands at mid width, 12 pixels below the top edge. A change to the card's
        // layout in that strip can change which widget receives it.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 12));
        QTRY_VERIFY(s.current<ManageCommissionForm>() != nullptr);
        ManageCommissionForm* page = s.current<ManageCommissionForm>();
        QTRY_VERIFY(page->form()->started());
        QTRY_COMPARE(appBarTitle(page), u"Update Commission"_qs);
        // Leaves time for a second details request to go out before counting. The one expected
        // request belongs to opening the card, and the form must not add its own.
        s.settle();
        QCOMPARE(detailRequests(s), 1);
        QTRY_VERIFY(shownTexts(page->form()->servicesCard()).contains(u"Commission: ₹150"_qs));
    }

    void anEditFormForAnotherEmployeeAsksForItsDetails() {
        Screens s;
        s.env.answer(kList, listAnswer({employeeRow(5, "Meena", kWash)}));
        const auto controller = s.employeeController();
        // The controller starts out holding Ravi, id 3, while the form is opened for "5". The form
        // must compare the two and not take the selection it finds for its own; afterwards the
        // controller holds "5".
        controller->selectCommission(
            corvane::EmployeeCommissionListData{.id = 3, .username = u"Ravi"_qs});
        ManageCommissionForm* page = openForm(s, u"5"_qs, true);
        QTRY_VERIFY(page->form()->started());
        QCOMPARE(detailRequests(s), 1);
        QCOMPARE(textAt(s.body(kList), "employee_id"), u"5"_qs);
        QCOMPARE(controller->selectedEmployeeId.get(), u"5"_qs);
    }

    void anEmployeeLoginReloadsTheEmployeesOnce_data() {
        QTest::addColumn<QByteArray>("loginType");
        QTest::addColumn<int>("reloads");
        QTest::newRow("garage employee") << QByteArray("garage_employee") << 1;
        QTest::newRow("shop employee") << QByteArray("shop_employee") << 1;
        QTest::newRow("owner") << QByteArray("garage") << 0;
    }
    void anEmployeeLoginReloadsTheEmployeesOnce() {
        QFETCH(QByteArray, loginType);
        QFETCH(int, reloads);
        Screens s(loginType.constData());
        // The controller is created and left to settle first, so any employee request made by its
        // creation falls into `before` and is not counted as the form's reload.
        s.employeeController();
        s.settle();
        const int before = s.count(kEmployees);
        ManageCommissionForm* page = openForm(s);
        QTRY_VERIFY(page->form()->started());
        s.settle();
        // An exact count: one more for either employee login, and none for the owner, even after
        // the form has settled.
        QCOMPARE(s.count(kEmployees), before + reloads);
    }

    // The formatter is static and needs no window or server. For example, 99.5 is filled up to
    // "99.50", while 99.995 rounds to 100.00 and loses its ".00".
    void amountFormatter_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 500.0 << u"500"_qs;
        QTest::newRow("one decimal") << 99.5 << u"99.50"_qs;
        QTest::newRow("zero") << 0.0 << u"0"_qs;
        QTest::newRow("half paisa up to a whole rupee") << 99.995 << u"100"_qs;
    }
    void amountFormatter() {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(ManageCommissionForm::formatAmount(amount), text);
    }
};

VELKORA_TEST(ManageCommissionFormTest)
#include "tst_manage_commission_form.moc"
