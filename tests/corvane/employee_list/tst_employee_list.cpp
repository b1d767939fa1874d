// The real "/employeelist" offscreen against the API double on the fake clock: the first page
// after the search delay, one search for a burst of keys, the cleared search, the empty texts,
// the readers of a record, the refresh, the status change taken or refused, "Add Commission" in
// add and edit mode and "Report", the keyboard road, and an employee saved on the form listed
// on return without a refresh.
#include "support/test_registry.h"

#include "corvane/commission_screens/commission_screen_fixture.h"
#include "corvane/employee/employee_fixture.h"

#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/employee/controllers/generic_employee_controller.h"
#include "corvane/widget/screen/employee/generic/generic_employee_form.h"
#include "corvane/widget/screen/employee/generic/generic_employee_list.h"
#include "corvane/widget/screen/employee/ui/employee_form.h"
#include "corvane/widget/screen/employee/ui/employee_list.h"
#include "corvane/widget/screen/manage_commission/generic/generic_manage_commission_form.h"
#include "corvane/widget/screen/manage_commission/ui/manage_commission_form.h"
#include "support/run_task.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

using namespace commissionscreentest;
using corvane::EmployeeList;
using corvane::PagedListView;

namespace {

const QString kStatus = QStringLiteral("employee_status_update");

// The rows differ on purpose, and tests pick them by position: card 0 is id 3 with a job title,
// card 1 is id 5, inactive and without a title, card 2 is id 8 with no username and an empty
// status. Reordering them or filling in the gaps breaks the tests that index into the list.
QByteArray threeEmployees() {
    return R"json({"status":1,"total_page":1,"data":[
        {"id":3,"username":"Ravi","phoneno":"98765","countryCode":"+91","status":"active",
         "profile_data":{"job_title_name":"Mechanic"}},
        {"id":5,"username":"Meena","phoneno":"98766","countryCode":"+91","status":"inactive"},
        {"id":8,"phoneno":"98767","countryCode":"+91","status":""}]})json";
}

} // namespace

// Tests that open the page build their own Screens, so the fake clock, the prepared answers and
// the request counts start afresh in each. The usual order is: prepare the answers, open the page,
// pass the search delay, then wait for the row count before touching a card.
class EmployeeListTest : public QObject {
    Q_OBJECT
private:
    // Opening the page does not fetch the employees by itself; the request waits for the search
    // delay, so callers follow this with passSearchDelay.
    static EmployeeList* open(Screens& s) {
        return s.push<EmployeeList>(QString(EmployeeList::kRoute));
    }
    // The delay runs on the fake clock, so real waiting never ends it. Settling first lets work
    // queued by the opening or by key presses run before the clock jumps; settling again lets what
    // the jump set off run.
    static void passSearchDelay(Screens& s) {
        s.settle();
        s.env.clock.advance(EmployeeList::kSearchDelayMs);
        s.settle();
    }
    // Lays the list out first so that the cards match the rows now loaded. The cast gives null
    // when the widget at the index is not an employee card, so wait for the expected row count
    // before calling this.
    static corvane::AllCustomCard* cardAt(EmployeeList* page, int index) {
        PagedListView* body = page->list()->body();
        body->layoutNow();
        return qobject_cast<corvane::AllCustomCard*>(body->cardAt(index));
    }

private slots:
    // Qt Test calls this once, before the first test function, so the theme is in place for every
    // page built below.
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void firstPageAfterTheSearchDelayAndOneSearchPerBurst() {
        Screens s;
        s.env.answer(kEmployees, threeEmployees());
        EmployeeList* page = open(s);
        // Counts are compared with this starting value, not with zero, so requests made before
        // this point do not matter.
        const int before = s.count(kEmployees);
        s.settle();
        // The clock has not moved yet, so an unchanged count shows that the first request really
        // waits for the delay.
        QCOMPARE(s.count(kEmployees), before);
        passSearchDelay(s);
        QTRY_COMPARE(s.count(kEmployees), before + 1);
        QCOMPARE(textAt(s.body(kEmployees), "page"), u"1"_qs);
        // An empty search is left out of the request altogether, not sent as an empty string;
        // textAt reports a missing key as "<absent>".
        QCOMPARE(textAt(s.body(kEmployees), "search"), u"<absent>"_qs);
        QTRY_COMPARE(page->list()->body()->rowCount(), 3);

        QLineEdit* box = page->list()->searchField()->editor();
        box->setFocus();
        // Three key presses without a clock advance must send nothing. After the delay the count
        // goes from before + 1 to before + 2, not before + 4, and the request carries the whole
        // word.
        QTest::keyClicks(box, u"Rav"_qs);
        s.settle();
        QCOMPARE(s.count(kEmployees), before + 1);
        passSearchDelay(s);
        QTRY_COMPARE(s.count(kEmployees), before + 2);
        QCOMPARE(textAt(s.body(kEmployees), "search"), u"Rav"_qs);

        // Select all and Backspace empty the box as a user would, through key events on the
        // editor, and the search key then disappears from the request again.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        passSearchDelay(s);
        QTRY_COMPARE(s.count(kEmployees), before + 3);
        QCOMPARE(textAt(s.body(kEmployees), "search"), u"<absent>"_qs);
    }

    // The text depends on whether a search is in force: the static function is checked with and
    // without one, then the page itself with an empty answer and no search.
    void emptyTexts() {
        QCOMPARE(corvane::GenericEmployeeList::emptyText(QString()), u"No Employees Found"_qs);
        QCOMPARE(corvane::GenericEmployeeList::emptyText(u"zz"_qs),
                 u"No Employees are currently available"_qs);
        Screens s;
        s.env.answer(kEmployees, R"json({"status":1,"total_page":1,"data":[]})json");
        EmployeeList* page = open(s);
        passSearchDelay(s);
        QTRY_COMPARE(page->list()->body()->shown(), PagedListView::Shown::Empty);
        QCOMPARE(page->list()->body()->emptyState()->shownText(), u"No Employees Found"_qs);
    }

    // The readers are static and work on a plain record, so no page is needed. A status that is
    // set but empty and a status that is not set at all must both read as "Select Status", hence
    // the two checks around reset().
    void readersOfARecord() {
        corvane::EmployeeListData bare;
        bare.id = 8;
        bare.status = QString();
        QCOMPARE(EmployeeList::nameOf(bare), u"Unnamed Employee"_qs);
        QCOMPARE(EmployeeList::statusOf(bare), u"Select Status"_qs);
        QCOMPARE(EmployeeList::idOf(bare), u"8"_qs);
        QCOMPARE(EmployeeList::jobTitleOf(bare), std::optional<QString>());
        bare.status.reset();
        QCOMPARE(EmployeeList::statusOf(bare), u"Select Status"_qs);
        // A record without an id gives an empty string, not "0".
        QCOMPARE(EmployeeList::idOf(corvane::EmployeeListData{}), QString());
    }

    void cardsShowTheirEmployees() {
        Screens s;
        s.env.answer(kEmployees, threeEmployees());
        EmployeeList* page = open(s);
        passSearchDelay(s);
        QTRY_COMPARE(page->list()->body()->rowCount(), 3);
        const QStringList first = shownTexts(cardAt(page, 0));
        QVERIFY2(first.contains(u"Mechanic"_qs), qPrintable(first.join(u'|')));
        QVERIFY(first.contains(u"Ravi"_qs));
        // Card 2 is the row without a username and with an empty status, so it shows the fallback
        // name here and the fallback status on its chip below.
        QVERIFY(shownTexts(cardAt(page, 2)).contains(u"Unnamed Employee"_qs));
        auto* chip = cardAt(page, 2)->findChild<corvane::StatusDropDownChip*>();
        QVERIFY(chip != nullptr);
        QCOMPARE(chip->fields().currentStatus, u"Select Status"_qs);
        QVERIFY(cardAt(page, 0)->findChild<QPushButton*>(u"employeeAddCommission"_qs) != nullptr);
        QVERIFY(cardAt(page, 0)->findChild<QPushButton*>(u"employeeReport"_qs) != nullptr);
    }

    void refreshLoadsPageOneFromTheServer() {
        Screens s;
        s.env.answer(kEmployees, threeEmployees());
        EmployeeList* page = open(s);
        passSearchDelay(s);
        QTRY_COMPARE(page->list()->body()->rowCount(), 3);
        const int before = s.count(kEmployees);
        // The new answer has one row, so a drop from 3 rows to 1 shows that the refresh replaces
        // the list; appending would give 4.
        s.env.answer(kEmployees,
                     R"json({"status":1,"total_page":1,"data":[{"id":3,"username":"Ravi"}]})json");
        // The clock is not advanced after F5, so the refresh has to send its request without going
        // through the search delay.
        QTest::keyClick(page->list()->body(), Qt::Key_F5);
        QTRY_COMPARE(s.count(kEmployees), before + 1);
        QCOMPARE(textAt(s.body(kEmployees), "page"), u"1"_qs);
        QTRY_COMPARE(page->list()->body()->rowCount(), 1);
    }

    void statusChange_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("taken") << QByteArray(R"json({"status":1,"message":"Status updated"})json")
                               << true << u"Status updated"_qs;
        QTest::newRow("refused") << QByteArray(
                                        R"json({"status":0,"message":"Unknown employee"})json")
                                 << false << u"Unknown employee"_qs;
        // With no message in the answer the toast falls back to a fixed text instead of staying
        // empty.
        QTest::newRow("refused without a message")
            << QByteArray(R"json({"status":0})json") << false << u"Failed to update status"_qs;
    }
    void statusChange() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        Screens s;
        s.env.answer(kEmployees, threeEmployees());
        s.env.answer(kStatus, answer);
        EmployeeList* page = open(s);
        passSearchDelay(s);
        QTRY_COMPARE(page->list()->body()->rowCount(), 3);
        auto* chip = cardAt(page, 0)->findChild<corvane::StatusDropDownChip*>();
        // The callback is checked before use because the test calls it directly, without going
        // through the chip's own selection.
        QVERIFY(chip != nullptr && chip->fields().onStatusUpdate);
        const int lists = s.count(kEmployees);
        // Runs the task to its end on the event loop and hands back its result: true when the
        // server took the change, false when it refused.
        const bool taken =
            testsupport::runTask(chip->fields().onStatusUpdate(u"3"_qs, u"inactive"_qs));
        QCOMPARE(taken, accepted);
        QCOMPARE(textAt(s.body(kStatus), "employee_id"), u"3"_qs);
        QCOMPARE(textAt(s.body(kStatus), "status"), u"inactive"_qs);
        // A change that was taken reloads the list once. The count was read after the first load,
        // so that load is not mistaken for the reload.
        if (accepted)
            QTRY_COMPARE(s.count(kEmployees), lists + 1);
        QCOMPARE(s.window.toast(), toast);
    }

    void addCommissionOpensTheFormForTheEmployee_data() {
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<bool>("edit");
        QTest::newRow("with a saved commission")
            << listAnswer({employeeRow(
                   3, "Ravi",
                   R"json([{"service_id":12,"service_name":"Wash","service_price":"500","commission":"150"}])json")})
            << true;
        // An empty list means nothing is saved for the employee, so the form must open in add
        // mode.
        QTest::newRow("without one") << listAnswer({}) << false;
    }
    void addCommissionOpensTheFormForTheEmployee() {
        QFETCH(QByteArray, saved);
        QFETCH(bool, edit);
        Screens s;
        s.env.answer(kEmployees, threeEmployees());
        EmployeeList* page = open(s);
        passSearchDelay(s);
        QTRY_COMPARE(page->list()->body()->rowCount(), 3);
        // Has to be in place before the click, since the form decides between add and edit mode
        // from this answer while it starts.
        s.env.answer(kList, saved);
        auto* link = cardAt(page, 0)->findChild<QPushButton*>(u"employeeAddCommission"_qs);
        QVERIFY(link != nullptr);
        click(link);
        QTRY_VERIFY(s.current<corvane::ManageCommissionForm>() != nullptr);
        auto* form = s.current<corvane::ManageCommissionForm>();
        // The form is on screen before its start-up loading is over; reading the controller
        // earlier could see values not yet filled in.
        QTRY_VERIFY(form->form()->started());
        QCOMPARE(form->controller()->isEditMode.get(), edit);
        QCOMPARE(form->controller()->selectedEmployeeId.get(), u"3"_qs);
        // Holds in both rows: even when the answer lists nobody, the employee of the clicked card
        // stays selected. The one saved service gives a selection of 1 in edit mode, and add mode
        // gives 0.
        QVERIFY(form->controller()->selectedEmployee.get().has_value());
        QCOMPARE(form->controller()->selectedServices().size(), edit ? 1 : 0);
    }

    void reportOpensTheCommissionReport() {
        Screens s;
        platform::nav::RouteEntry report;
        report.name = u"/commissionReport"_qs;
        report.page = [](const platform::nav::RouteSettings&) { return new QLabel(u"report"_qs); };
        // The existing routes are copied, extended and set again, so the employee list stays
        // reachable beside the added report page, which is a bare label here.
        QList<platform::nav::RouteEntry> routes = s.window.navigator.routes();
        routes.append(report);
        s.window.navigator.setRoutes(routes);
        s.env.answer(kEmployees, threeEmployees());
        EmployeeList* page = open(s);
        passSearchDelay(s);
        QTRY_COMPARE(page->list()->body()->rowCount(), 3);
        click(cardAt(page, 1)->findChild<QPushButton*>(u"employeeReport"_qs));
        QTRY_COMPARE(s.window.navigator.currentRoute(), u"/commissionReport"_qs);
        // The report opens without arguments, so it is not told which card it was opened from.
        QVERIFY(!s.window.navigator.arguments().isValid());
    }

    void aCardOpensTheEmployeeAndTheReturnClearsTheSearch() {
        Screens s;
        s.env.answer(kEmployees, threeEmployees());
        // The click on the card opens the employee form, which loads permissions and job titles;
        // empty lists are enough for this test.
        s.env.answer(u"employee_permission_list"_qs, R"json({"status":1,"data":[]})json");
        s.env.answer(u"employee_job_title_list"_qs, R"json({"status":1,"data":[]})json");
        EmployeeList* page = open(s);
        passSearchDelay(s);
        QTRY_COMPARE(page->list()->body()->rowCount(), 3);
        QTest::keyClicks(page->list()->searchField()->editor(), u"Ra"_qs);
        corvane::AllCustomCard* card = cardAt(page, 0);
        // The click lands in the middle of the card's width, 12 pixels below its top edge.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 12));
        QTRY_VERIFY(s.current<corvane::EmployeeForm>() != nullptr);
        s.window.navigator.back();
        s.settle();
        // The text lives in two places, the editor and the page's searchText, and the return has
        // to clear both.
        QTRY_COMPARE(page->list()->searchField()->editor()->text(), QString());
        QCOMPARE(page->searchText().get(), QString());
    }

    void aReturnShowsTheServersList() {
        Screens s;
        s.env.answer(kEmployees, threeEmployees());
        EmployeeList* page = open(s);
        passSearchDelay(s);
        QTRY_COMPARE(page->list()->body()->rowCount(), 3);
        // An employee saved on another page: the list read on return has four.
        s.env.answer(kEmployees, R"json({"status":1,"total_page":1,"data":[
            {"id":3,"username":"Ravi"},{"id":5,"username":"Meena"},{"id":8},
            {"id":9,"username":"Kiran"}]})json");
        // The return goes through the search delay again, so the clock must be advanced before the
        // fourth row can show.
        s.visitAnotherPageAndReturn();
        passSearchDelay(s);
        QTRY_COMPARE(page->list()->body()->rowCount(), 4);
    }

    void scrollingToTheEndAppendsTheNextPage() {
        Screens s;
        QByteArray first = R"json({"status":1,"total_page":2,"data":[)json";
        // Builds ten rows with ids 1 to 10. The comma goes in front of each row but the first, so
        // i = 1 adds the bare object and i = 2 adds a comma and then the object, which keeps the
        // JSON valid.
        for (int i = 1; i <= 10; ++i)
            first += (i > 1 ? "," : "") + QByteArray(R"json({"id":)json") + QByteArray::number(i) +
                     R"json(,"username":"Employee"})json";
        first += "]}";
        s.env.answer(kEmployees, first);
        EmployeeList* page = open(s);
        passSearchDelay(s);
        QTRY_COMPARE(page->list()->body()->rowCount(), 10);
        // The second page is held back until release(), which gives the test time to see the
        // loading-more state between request and answer.
        s.held(kEmployees,
               R"json({"status":1,"total_page":2,"data":[{"id":11,"username":"Last"}]})json");
        PagedListView* body = page->list()->body();
        body->layoutNow();
        QScrollBar* bar = body->verticalScrollBar();
        // The ten rows must be taller than the view. With a maximum of 0 the bar would already
        // stand at its end, setValue would change nothing and no scroll would be signalled.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QVERIFY(s.waitForHeld(kEmployees));
        QCOMPARE(textAt(s.body(kEmployees), "page"), u"2"_qs);
        QTRY_VERIFY(body->showsLoadingMore());
        s.release(kEmployees);
        // 10 rows plus the 1 from page two: the new page is added to the rows already shown.
        QTRY_COMPARE(body->rowCount(), 11);
        QTRY_VERIFY(!body->showsLoadingMore());
    }
    // Tab walks from the search box through each card and its actions to "Add Employee";
    // Enter on a card opens its employee.
    void keyboardRoad() {
        Screens s;
        s.env.answer(kEmployees, threeEmployees());
        s.env.answer(u"employee_permission_list"_qs, R"json({"status":1,"data":[]})json");
        s.env.answer(u"employee_job_title_list"_qs, R"json({"status":1,"data":[]})json");
        EmployeeList* page = open(s);
        passSearchDelay(s);
        QTRY_COMPARE(page->list()->body()->rowCount(), 3);
        QList<QWidget*> wanted{page->list()->searchField()->editor()};
        for (int i = 0; i < 3; ++i) {
            corvane::AllCustomCard* card = cardAt(page, i);
            QVERIFY(card != nullptr);
            wanted << card << card->findChild<QPushButton*>(u"employeeAddCommission"_qs)
                   << card->findChild<QPushButton*>(u"employeeReport"_qs);
        }
        // Further tool buttons are collected from the first card alone, and just those that are
        // visible and accept Tab, since the others cannot be reached by it.
        for (QToolButton* action : cardAt(page, 0)->findChildren<QToolButton*>())
            if (action->isVisibleTo(page) && action->focusPolicy() & Qt::TabFocus)
                wanted << action;
        wanted << page->list()->addButton();
        // findChild gives null for a missing button; catching that here keeps the loops below from
        // using a null pointer.
        QVERIFY(!wanted.contains(nullptr));

        page->list()->searchField()->editor()->setFocus();
        QTRY_VERIFY(page->list()->searchField()->editor()->hasFocus());
        QSet<QWidget*> reached;
        // The bound of 80 steps ends the walk when some widget is never reached, as Tab would
        // otherwise circle for ever. Passing a widget twice does no harm, because the set keeps it
        // once.
        for (int step = 0; step < 80 && reached.size() < wanted.size(); ++step) {
            QWidget* focused = QApplication::focusWidget();
            for (QWidget* w : wanted)
                if (w == focused || (focused && w->isAncestorOf(focused) && w->focusProxy()))
                    reached.insert(w);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        for (QWidget* w : wanted)
            QVERIFY2(reached.contains(w), qPrintable(w->objectName() + u" not reached by Tab"_qs));

        corvane::AllCustomCard* second = cardAt(page, 1);
        // Focus is given with the Tab reason, as from the keyboard, and the ring must then be
        // visible.
        second->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(second->hasFocus());
        auto* ring = second->findChild<QFrame*>(u"employeeCardFocusRing"_qs);
        QVERIFY(ring != nullptr && ring->isVisible());
        QTest::keyClick(second, Qt::Key_Return);
        QTRY_VERIFY(s.current<corvane::EmployeeForm>() != nullptr);
        QCOMPARE(s.current<corvane::EmployeeForm>()->employeeId(), std::optional<QString>(u"5"_qs));
    }

    // A new employee saved on the form opened by "Add Employee" is listed when the form closes,
    // before the return's search delay has passed: the save itself reloads the shared list.
    void aSavedEmployeeIsListedOnReturn() {
        Screens s;
        s.env.answer(kEmployees, threeEmployees());
        s.env.answer(u"employee_permission_list"_qs, employeetest::kPermissionAnswer);
        s.env.answer(u"employee_job_title_list"_qs, employeetest::kJobTitleAnswer);
        s.env.answer(u"employee_add_update"_qs,
                     R"json({"status":1,"message":"Employee added"})json");
        EmployeeList* page = open(s);
        passSearchDelay(s);
        QTRY_COMPARE(page->list()->body()->rowCount(), 3);

        click(page->list()->addButton());
        QTRY_VERIFY(s.current<corvane::EmployeeForm>() != nullptr);
        corvane::EmployeeForm* form = s.current<corvane::EmployeeForm>();
        QVERIFY(!form->employeeId().has_value());
        corvane::GenericEmployeeController& e = *form->controller();
        // Runs the initial loads to their end so that the job titles are there; the first of them
        // is picked further down.
        testsupport::runTask(e.initialLoads());
        QTRY_COMPARE(e.jobTitleList.get().size(), 2);
        // The verified flags are set straight on the controller, so the test does not go through
        // the verification steps.
        e.isMobileVerified.set(true);
        e.isEmailVerified.set(true);
        // The directory and the photo in it are deleted when this object goes out of scope, so it
        // has to live until the save is over.
        QTemporaryDir files;
        QFile photo(files.filePath(u"photo.jpg"_qs));
        QVERIFY(photo.open(QIODevice::WriteOnly) && photo.write("data") == 4);
        // Closing flushes the four bytes to disk before the path is handed to the controller.
        photo.close();
        e.setProfileImage(photo.fileName());
        e.locationController.setText(u"Market Road, Pune"_qs);
        e.addressController.setText(u"12 Market Road"_qs);
        e.selectedJobTitle.set(e.jobTitleList.get().first());
        e.togglePermissionTypeSelected(0, 0);
        e.setCommissionYesNo(u"no"_qs);
        e.verifiedUserId.set(u"55"_qs);

        // Replaced before the submit, because the save reloads the list and must already find the
        // fourth employee.
        s.env.answer(kEmployees, R"json({"status":1,"total_page":1,"data":[
            {"id":3,"username":"Ravi"},{"id":5,"username":"Meena"},{"id":8},
            {"id":55,"username":"Kiran Rao"}]})json");
        const int lists = s.count(kEmployees);
        form->form()->submitButton()->click();
        // Compares pointers: the page on top must be the very one opened at the start, not a new
        // list.
        QTRY_VERIFY(s.current<EmployeeList>() == page);
        QTRY_COMPARE(page->list()->body()->rowCount(), 4);
        // Exactly one more request. The clock has not moved since the submit, so the delayed
        // search of the return cannot be the one that brought the new row.
        QCOMPARE(s.count(kEmployees), lists + 1);
        QVERIFY(shownTexts(cardAt(page, 3)).contains(u"Kiran Rao"_qs));
    }
};

VELKORA_TEST(EmployeeListTest)
#include "tst_employee_list.moc"
