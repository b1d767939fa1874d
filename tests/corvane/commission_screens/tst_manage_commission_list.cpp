// The "Manage Commission" list offscreen against the API double: what the first and later
// visits request and show, the search emptied on return, paging on the fake clock, what a card
// shows for its row, and one form per card however often it is clicked while its details load.
#include "support/test_registry.h"

#include "commission_screen_fixture.h"

#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/manage_commission/generic/generic_manage_commission_list.h"
#include "corvane/widget/screen/manage_commission/ui/manage_commision_list.h"
#include "corvane/widget/screen/manage_commission/ui/manage_commission_form.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

using namespace commissionscreentest;
using corvane::GenericManageCommissionList;
using corvane::ManageCommisionList;
using corvane::PagedListView;

namespace {

// Ids run on from `first`, so rows(1, 10), rows(11, 10) and rows(21, 10) cover 1 to 30 without a
// repeat, and three pages made this way can be appended to one list without two rows sharing an
// id.
QList<QByteArray> rows(int first, int count) {
    QList<QByteArray> out;
    for (int i = 0; i < count; ++i)
        out.append(employeeRow(first + i, "Employee", kWash));
    return out;
}

} // namespace

// The tests build a fresh Screens, set the answers before the push that makes the list ask for
// them, and then compare request counts with page state. Counts grow for as long as one Screens
// lives, so tests that care about one later request first note the number reached so far and
// compare against that.
class ManageCommissionListTest : public QObject {
    Q_OBJECT
private:
    // Looks the page up again on each call and gives null when another page is on top. The tests
    // dereference the result directly, so the list page has to be the current one at that point.
    static GenericManageCommissionList* listOf(const Screens& s) {
        auto* page = s.current<ManageCommisionList>();
        return page ? page->list() : nullptr;
    }
    // The layout is forced first, so that the cards are placed before one is asked for by index.
    // The cast gives null when the widget at that index is not an AllCustomCard.
    static corvane::AllCustomCard* cardAt(const Screens& s, int index) {
        PagedListView* body = listOf(s)->body();
        body->layoutNow();
        return qobject_cast<corvane::AllCustomCard*>(body->cardAt(index));
    }

    // A press and a release on the card, each delivered as it is (never merged into a
    // double click).
    static void tap(QWidget* card) {
        // Centred across the card and 12 pixels below its top edge: a card 400 wide is hit at
        // (200, 12).
        const QPointF at(card->width() / 2.0, 12);
        const QPointF global = card->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent hands the event straight to the card without looking for a child under the
        // point, and it returns only after the handling, so an event on the stack is enough.
        QApplication::sendEvent(card, &press);
        // By Qt's convention the released button is no longer among the held ones, hence NoButton
        // as the state.
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(card, &release);
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void firstVisitRequestsPageOneAndSpinsUntilItEnds() {
        Screens s;
        // The answer is held back so that the state between request and answer lasts long enough
        // to be looked at.
        s.held(kList, listAnswer({employeeRow(3, "Ravi", kWash)}));
        s.push<ManageCommisionList>(QString(ManageCommisionList::kRoute));
        QVERIFY(s.waitForHeld(kList));
        s.settle();
        QCOMPARE(listOf(s)->body()->shown(), PagedListView::Shown::Spinner);
        s.release(kList);
        QTRY_COMPARE(listOf(s)->body()->shown(), PagedListView::Shown::Rows);
        s.settle();
        // Counted after the rows are shown and the events have settled, so a second request set
        // off by the first answer would show up here too.
        QCOMPARE(s.count(kList), 1);
        QCOMPARE(textAt(s.body(kList), "page"), u"1"_qs);
        // Without a search the key has to be missing from the body, not sent as an empty text.
        QCOMPARE(textAt(s.body(kList), "search"), u"<absent>"_qs);
    }

    void laterVisitShowsTheRowsAtOnce() {
        Screens s;
        s.env.answer(kList, listAnswer({employeeRow(3, "Ravi"), employeeRow(5, "Meena")}));
        // Creating the controller already makes the first request, as the count of 1 before the
        // push shows.
        const auto controller = s.employeeController();
        QCOMPARE(s.count(kList), 1);
        s.push<ManageCommisionList>(QString(ManageCommisionList::kRoute));
        // A plain compare without waiting: the rows have to be there as soon as the push returns,
        // with no spinner in between.
        QCOMPARE(listOf(s)->body()->shown(), PagedListView::Shown::Rows);
        QCOMPARE(listOf(s)->body()->rowCount(), 2);
        s.settle();
        QCOMPARE(s.count(kList), 1);
    }

    void returnEmptiesTheBoxAndReloadsWithoutTheSearch() {
        Screens s;
        s.env.answer(kList, listAnswer({employeeRow(3, "Ravi"), employeeRow(5, "Meena")}));
        s.push<ManageCommisionList>(QString(ManageCommisionList::kRoute));
        QTRY_COMPARE(listOf(s)->body()->rowCount(), 2);
        // The answer shrinks to one row before typing, so the row count tells which answer the
        // list is showing.
        s.env.answer(kList, listAnswer({employeeRow(3, "Ravi")}));
        QLineEdit* box = listOf(s)->searchField()->editor();
        box->setFocus();
        QTest::keyClicks(box, u"Ra"_qs);
        // The wait ends only when a request carries both letters, so one sent for "R" alone does
        // not satisfy it.
        QTRY_COMPARE(textAt(s.body(kList), "search"), u"Ra"_qs);
        QTRY_COMPARE(listOf(s)->body()->rowCount(), 1);
        const int before = s.count(kList);

        // Two rows are put back before the return, so a row count of 2 at the end can come only
        // from the reload and not from the filtered rows still shown.
        s.env.answer(kList, listAnswer({employeeRow(3, "Ravi"), employeeRow(5, "Meena")}));
        s.visitAnotherPageAndReturn();
        QCOMPARE(box->text(), QString());
        QVERIFY(!box->hasFocus());
        QTRY_COMPARE(s.count(kList), before + 1);
        QCOMPARE(textAt(s.body(kList), "search"), u"<absent>"_qs);
        QCOMPARE(textAt(s.body(kList), "page"), u"1"_qs);
        QTRY_COMPARE(listOf(s)->body()->rowCount(), 2);
    }

    void refreshKeepsTheSearchTheBoxShows() {
        Screens s;
        s.env.answer(kList, listAnswer({employeeRow(3, "Ravi")}));
        s.push<ManageCommisionList>(QString(ManageCommisionList::kRoute));
        QTRY_COMPARE(listOf(s)->body()->rowCount(), 1);
        QTest::keyClicks(listOf(s)->searchField()->editor(), u"Ra"_qs);
        QTRY_COMPARE(textAt(s.body(kList), "search"), u"Ra"_qs);
        // F5 waits until the search's own load is over. Otherwise that load could still be running
        // when the count is taken and blur what the refresh asked for.
        QTRY_VERIFY(!listOf(s)->body()->isHidden() &&
                    !corvane::CommissionRegistration::employeeController()->isFetching());
        const int before = s.count(kList);
        QTest::keyClick(listOf(s)->body(), Qt::Key_F5);
        QTRY_COMPARE(s.count(kList), before + 1);
        QCOMPARE(textAt(s.body(kList), "search"), u"Ra"_qs);
        QCOMPARE(textAt(s.body(kList), "page"), u"1"_qs);
        // The kEmployees request is checked as "at least one" because its exact number is not part
        // of this rule.
        QTRY_VERIFY(s.count(kEmployees) >= 1);
    }

    void scrollingLoadsOnePageAtATime() {
        Screens s;
        s.env.answer(kList, listAnswer(rows(1, 10), 3));
        s.push<ManageCommisionList>(QString(ManageCommisionList::kRoute));
        QTRY_COMPARE(listOf(s)->body()->rowCount(), 10);
        PagedListView* body = listOf(s)->body();
        body->layoutNow();
        QScrollBar* bar = body->verticalScrollBar();
        // Without a scroll range the setValue calls below would change nothing, and the paging
        // checks would say nothing about scrolling.
        QVERIFY(bar->maximum() > 0);
        const int firstPage = s.count(kList);

        // Page 2 is held so that the scrolling below happens while it is still loading.
        s.held(kList, listAnswer(rows(11, 10), 3));
        bar->setValue(bar->maximum());
        QVERIFY(s.waitForHeld(kList));
        QCOMPARE(textAt(s.body(kList), "page"), u"2"_qs);
        QTRY_VERIFY(body->showsLoadingMore());
        // Scrolling while the page loads asks for nothing.
        bar->setValue(bar->maximum() - 1);
        bar->setValue(bar->maximum());
        s.settle();
        QCOMPARE(s.count(kList), firstPage + 1);
        s.release(kList);
        QTRY_COMPARE(body->rowCount(), 20);
        QTRY_VERIFY(!body->showsLoadingMore());

        // Within 1,200 ms of the last call nothing more is asked for, then the next page is.
        s.env.answer(kList, listAnswer(rows(21, 10), 3));
        // The ten new rows are laid out first, so that maximum() means the end of twenty rows and
        // not the old end.
        body->layoutNow();
        // A scroll bar reports no change when it is set to the value it already has, so the test
        // steps back by one and then returns to the end.
        bar->setValue(bar->maximum() - 1);
        bar->setValue(bar->maximum());
        s.settle();
        QCOMPARE(s.count(kList), firstPage + 1);
        // The same scroll that was ignored just above now fetches page 3. The difference is the
        // fake clock, and an advance of 1,200 ms is enough.
        s.env.clock.advance(1200);
        bar->setValue(bar->maximum() - 1);
        bar->setValue(bar->maximum());
        QTRY_COMPARE(s.count(kList), firstPage + 2);
        QCOMPARE(textAt(s.body(kList), "page"), u"3"_qs);
    }

    // `status` serves twice: as the text expected on the chip and as the input to statusColor.
    // `details` is true just for the row with a service commission; a product commission alone
    // gives no toggle.
    void cardShowsItsRow_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("subLine");
        QTest::addColumn<bool>("details");
        const QByteArray wash = kWash;
        // The literal stops after the colon of "service_commission", so `wash` and the closing
        // brace complete the object. The row also supplies a job title; the others expect a dash
        // there.
        QTest::newRow("active")
            << QByteArray(
                   R"({"id":3,"username":"Ravi","employee_status":"Active","job_title_name":"Mechanic","service_commission":)" +
                   wash + "}")
            << u"Active"_qs << QColor(corvane::StandardShades::green).name() << u"Mechanic"_qs
            << true;
        // The chip keeps the capitals as received, while the colour lookup still has to recognise
        // the status.
        QTest::newRow("inactive in capitals")
            << QByteArray(R"({"id":3,"username":"Ravi","employee_status":"INACTIVE"})")
            << u"INACTIVE"_qs << QColor(corvane::AppColors::primaryColor).name() << u"—"_qs
            << false;
        // This row has no username either, and it still has to produce a card.
        QTest::newRow("pending") << QByteArray(R"({"id":3,"employee_status":"pending"})")
                                 << u"pending"_qs << QColor(corvane::StandardShades::orange).name()
                                 << u"—"_qs << false;
        QTest::newRow("no status, spare parts only")
            << QByteArray(
                   R"({"id":3,"username":"Ravi","product_commission":[{"product_id":7,"name":"Filter","part_price":"250","commission":"20"}]})")
            << u"Select Status"_qs << QColor(corvane::StandardShades::grey).name() << u"—"_qs
            << false;
    }
    void cardShowsItsRow() {
        QFETCH(QByteArray, row);
        QFETCH(QString, status);
        QFETCH(QString, colour);
        QFETCH(QString, subLine);
        QFETCH(bool, details);
        Screens s;
        s.env.answer(kList, listAnswer({row}));
        s.push<ManageCommisionList>(QString(ManageCommisionList::kRoute));
        QTRY_COMPARE(listOf(s)->body()->rowCount(), 1);
        corvane::AllCustomCard* card = cardAt(s, 0);
        QVERIFY(card != nullptr);
        auto* chip = card->findChild<QLabel*>(u"commissionStatusChip"_qs);
        QVERIFY(chip != nullptr);
        QCOMPARE(chip->text(), status);
        // This checks the colour rule for the status text, not the colour painted on the chip.
        QCOMPARE(ManageCommisionList::statusColor(status).name(), colour);
        QVERIFY(shownTexts(card).contains(subLine));
        // findChild also finds hidden widgets, so a false `details` means that the toggle was not
        // created at all.
        QCOMPARE(card->findChild<QPushButton*>(u"commissionDetailsToggle"_qs) != nullptr, details);
    }

    void detailsFoldOutWithTheirAmounts() {
        Screens s;
        // The first service is complete: "500" shows as ₹500 and "12.5" as ₹12.50. The second has
        // no name, no commission and a price that is not a number, so it has to fall back to
        // "Unknown Service" and ₹0 twice.
        s.env.answer(
            kList,
            listAnswer({employeeRow(
                3, "Ravi",
                R"([{"service_id":12,"service_name":"Wash","service_price":"500","commission":"12.5"},
                             {"service_id":13,"service_price":"abc"}])")}));
        s.push<ManageCommisionList>(QString(ManageCommisionList::kRoute));
        QTRY_COMPARE(listOf(s)->body()->rowCount(), 1);
        auto* toggle = cardAt(s, 0)->findChild<QPushButton*>(u"commissionDetailsToggle"_qs);
        QVERIFY(toggle != nullptr);
        // The name must be out of sight before the click, or finding the texts afterwards would
        // not prove that anything folded out.
        QVERIFY(!shownTexts(cardAt(s, 0)).contains(u"Wash"_qs));
        click(toggle);
        s.settle();
        // The card is fetched afresh after the click, so the check does not depend on the old card
        // widget having survived the toggle.
        const QStringList texts = shownTexts(cardAt(s, 0));
        QVERIFY2(texts.contains(u"Price: ₹500"_qs), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(u"Commission: ₹12.50"_qs));
        QVERIFY(texts.contains(u"Unknown Service"_qs));
        QVERIFY(texts.contains(u"Price: ₹0"_qs));
        QVERIFY(texts.contains(u"Commission: ₹0"_qs));
        // The fold-out stays open when the rows are read again.
        QVERIFY(listOf(s)->isExpanded(u"3"_qs));
    }

    void aCardOpensOneFormHoweverOftenItIsClicked() {
        Screens s;
        s.env.answer(kList, listAnswer({employeeRow(3, "Ravi", kWash)}));
        s.push<ManageCommisionList>(QString(ManageCommisionList::kRoute));
        QTRY_COMPARE(listOf(s)->body()->rowCount(), 1);
        const int depth = s.window.navigator.depth();
        // Set after the list has loaded, so it holds the details request, which goes to the same
        // endpoint as the list but carries an employee_id.
        s.held(kList, listAnswer({employeeRow(3, "Ravi", kWash)}));
        corvane::AllCustomCard* card = cardAt(s, 0);
        tap(card);
        QVERIFY(s.waitForHeld(kList));
        tap(card);
        tap(card);
        s.settle();
        // Three taps, yet two requests in total: one for the list and one for the details.
        QCOMPARE(s.count(kList), 2);
        QCOMPARE(textAt(s.body(kList), "employee_id"), u"3"_qs);
        s.release(kList);
        QTRY_VERIFY(s.current<corvane::ManageCommissionForm>() != nullptr);
        s.settle();
        // A form on top would also be found if three were stacked, so the navigator's depth is
        // what proves there is one.
        QCOMPARE(s.window.navigator.depth(), depth + 1);
    }

    void addOpensAnEmptyFormInAddMode() {
        Screens s;
        s.env.answer(kList, listAnswer({employeeRow(3, "Ravi", kWash)}));
        const auto controller = s.employeeController();
        // The controller is primed with the leftovers of an edit, so that the add button has
        // something to clear.
        controller->isEditMode.set(true);
        controller->selectedEmployee.set(employee(3));
        s.push<ManageCommisionList>(QString(ManageCommisionList::kRoute));
        click(listOf(s)->addButton());
        QTRY_VERIFY(s.current<corvane::ManageCommissionForm>() != nullptr);
        QVERIFY(!controller->isEditMode.get());
        QVERIFY(!controller->selectedEmployee.get());
    }

    void emptyTexts() {
        QCOMPARE(GenericManageCommissionList::emptyText(QString()), u"No commissions found"_qs);
        QCOMPARE(GenericManageCommissionList::emptyText(u"zz"_qs), u"No Data found"_qs);
        Screens s;
        // No answer is set for kList here, and the list still has to end in its empty state
        // instead of spinning.
        s.push<ManageCommisionList>(QString(ManageCommisionList::kRoute));
        QTRY_COMPARE(listOf(s)->body()->shown(), PagedListView::Shown::Empty);
        QTest::keyClicks(listOf(s)->searchField()->editor(), u"zz"_qs);
        // The list is empty before and after typing, so the text itself has to follow the search.
        QTRY_COMPARE(listOf(s)->body()->emptyState()->shownText(), u"No Data found"_qs);
    }
};

// The Q_OBJECT class is declared in a .cpp file, so moc's output has to be included here, after
// the class.
VELKORA_TEST(ManageCommissionListTest)
#include "tst_manage_commission_list.moc"
