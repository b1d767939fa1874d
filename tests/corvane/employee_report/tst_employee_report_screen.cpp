// The employee report screen offscreen: the filter sheet by mouse (employee and type chips,
// Apply, Reset, no employee tab for an employee user, the first of two equal names), the cards,
// the detail sheet, the summary strip and the amount and count texts.
#include "support/test_registry.h"

#include "corvane/employee_report/employee_report_test_support.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/report/ui/employee_report_card.h"
#include "corvane/widget/screen/report/ui/employee_report_screen.h"
#include "platform/ui/overlay_host.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using corvane::EmployeeReportCard;
using corvane::EmployeeReportController;
using corvane::EmployeeReportScreen;
using corvane::GenericFilterSheet;
using employeereporttest::kChoices;
using employeereporttest::kReport;

namespace {

// Two employees share the name Asha under the ids 5 and 9. The chips are picked by name, so this
// is what tests the way back from a name to an id. With "All Employees" in front the list has 4
// choices.
const QByteArray kThreeChoices = R"json({"status":1,"data":[{"user_id":5,"name":"Asha"},
    {"user_id":6,"name":"Ravi"},{"user_id":9,"name":"Asha"}]})json";

// Events posted while others are handled get their turn in a later pass, and the fixed number ends
// the loop even if something keeps posting. This does not wait for the server; loaded() does that.
void drain() {
    for (int i = 0; i < 8; ++i)
        QCoreApplication::processEvents();
}

// Chips share one object name and are told apart by their "option" property. One that is not
// visible is passed over, and nullptr means that no such chip is shown, which
// employeeUserHasNoEmployeeTab() checks for.
QAbstractButton* chip(QWidget* root, const QString& option) {
    for (auto* b : root->findChildren<QAbstractButton*>(QStringLiteral("filterChip")))
        if (b->property("option").toString() == option && b->isVisible())
            return b;
    return nullptr;
}

// A window with the report screen pushed as its current page. The sign-in and both answers have to
// be in place before the push, because the screen starts loading as it opens. The screen pointer
// is borrowed from the navigator and is null if the current page is of another type.
struct Screen {
    employeereporttest::Fixture f;
    EmployeeReportScreen* screen = nullptr;

    explicit Screen(const char* loginType = "garage") {
        // The sheet lock of an earlier case is released on the fake clock, which never moves.
        corvane::AppDialogHelper::resetLock();
        f.signInAs(loginType, 57);
        f.env.answer(kChoices, kThreeChoices);
        f.env.answer(kReport, employeereporttest::reportAnswer(2));
        f.window.window.resize(900, 900);
        f.window.window.show();
        f.window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new EmployeeReportScreen(); },
            u"/employeeReport"_qs);
        drain();
        screen = qobject_cast<EmployeeReportScreen*>(f.window.navigator.currentPage());
    }
    EmployeeReportController* c() const { return screen->controller(); }
    // Waits for `count` report requests and for the loads to end.
    bool loaded(int count) {
        if (!f.settle(kReport, count))
            return false;
        // settle() covers the requests and the reading of their answers; the controller may lower
        // isLoading a little later.
        return hometest::spinUntil([this] { return !c()->isLoading.get(); });
    }
    // Clicks the real filter button and returns what is on top of the overlays, or nullptr if that
    // is not a filter sheet.
    GenericFilterSheet* openSheet() {
        auto* row = screen->findChild<corvane::GenericSearchFilterRow*>();
        QTest::mouseClick(row->filterButton(), Qt::LeftButton);
        drain();
        return qobject_cast<GenericFilterSheet*>(f.window.overlays->topModalContent());
    }
    void click(QAbstractButton* button) {
        // A failed QVERIFY marks the test as failed but returns from click() only, so the calling
        // test goes on with its next line.
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        drain();
    }
};

} // namespace

// The tests that click build their own Screen, and with it a new server, window and controller.
// The tests of amounts and of summary and card texts need none, as they call the text functions on
// values made in place.
class EmployeeReportScreenTest : public QObject {
    Q_OBJECT

private slots:
    // The owner's chips and Apply: the first choice of the name and the type are sent.
    void applySendsTheChosenEmployeeAndType_data() {
        // "held" is the id selected before the sheet opens and "heldName" the chip it should mark.
        // The employee clicked is another one in every row, so the body sent proves the click and
        // not the old selection.
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("heldName");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("body");
        QTest::newRow("Ravi, Work") << u"9"_qs << u"Asha"_qs << u"Ravi"_qs << u"Work"_qs
                                    << u"{\"page\":1,\"employee_id\":\"6\",\"type\":\"work\"}"_qs;
        // The name Asha fits ids 5 and 9, and the first in the list is taken, so 5 is sent.
        QTest::newRow("two named Asha: the first")
            << u"6"_qs << u"Ravi"_qs << u"Asha"_qs << u"Delivery"_qs
            << u"{\"page\":1,\"employee_id\":\"5\",\"type\":\"delivery\"}"_qs;
        // Both chips stand for no filter: the held id 6 is cleared, and neither employee_id nor
        // type is in the body.
        QTest::newRow("All Employees, All")
            << u"6"_qs << u"Ravi"_qs << u"All Employees"_qs << u"All"_qs << u"{\"page\":1}"_qs;
    }
    void applySendsTheChosenEmployeeAndType() {
        QFETCH(QString, held);
        QFETCH(QString, heldName);
        QFETCH(QString, employee);
        QFETCH(QString, type);
        QFETCH(QString, body);
        Screen s;
        QVERIFY(s.screen);
        QVERIFY(s.loaded(1));
        // The choices must have arrived before the sheet opens, since its employee chips and the
        // name of the held id come from them.
        QVERIFY(hometest::spinUntil([&] { return s.c()->employeeDropdownList.size() == 4; }));
        s.c()->selectedEmployeeId.set(held);
        GenericFilterSheet* sheet = s.openSheet();
        QVERIFY(sheet);
        QCOMPARE(sheet->config().filterTabs.size(), 2);
        // The chip of the employee held shows chosen when the sheet opens.
        QCOMPARE(s.c()->selectedEmployeeNames.get(), QList<QString>{heldName});
        s.click(chip(sheet, employee));
        s.click(chip(sheet, type));
        // Counted after the chips are clicked and just before Apply, so that one more request is
        // the one Apply sends.
        const int before = int(s.f.env.requestsTo(kReport).size());
        s.click(sheet->applyButton());
        QVERIFY(s.loaded(before + 1));
        QCOMPARE(s.f.bodies(kReport).constLast(), body);
        QVERIFY(s.f.window.overlays->topModalContent() == nullptr);
    }

    // Reset clears search, employee, type and range at once and reloads once.
    void resetClearsEverythingAndReloadsOnce() {
        Screen s;
        QVERIFY(s.loaded(1));
        EmployeeReportController* c = s.c();
        // All four filters are set without a load: the fields directly, and the preset because it
        // only stores its range. The next request therefore belongs to Reset.
        c->selectedEmployeeId.set(u"6"_qs);
        c->selectedType.set(u"work"_qs);
        c->setPresetLast7Days();
        c->searchQuery.set(u"Ra"_qs);
        GenericFilterSheet* sheet = s.openSheet();
        QVERIFY(sheet);
        const int before = int(s.f.env.requestsTo(kReport).size());
        s.click(sheet->resetButton());
        QVERIFY(s.loaded(before + 1));
        // Reset clears several filters, and each could set off a load of its own. The round trip
        // lets a surplus request arrive before the exact count is checked.
        QVERIFY(s.f.env.server.roundTrip());
        QCOMPARE(int(s.f.env.requestsTo(kReport).size()), before + 1);
        QCOMPARE(s.f.bodies(kReport).constLast(), u"{\"page\":1}"_qs);
        // An empty type is shown as the chip "All", so the label list is not empty after a reset.
        QCOMPARE(c->selectedTypeLabels.get(), QList<QString>{u"All"_qs});
        QVERIFY(!c->filterStartDate.get());
    }

    // An employee user gets the type tab alone; Apply keeps the own id.
    void employeeUserHasNoEmployeeTab() {
        Screen s("garage_employee");
        QVERIFY(s.loaded(1));
        GenericFilterSheet* sheet = s.openSheet();
        QVERIFY(sheet);
        QCOMPARE(sheet->config().filterTabs.size(), 1);
        QCOMPARE(sheet->config().filterTabs.at(0).title, u"Type Filter"_qs);
        QVERIFY(!chip(sheet, u"All Employees"_qs));
        s.click(chip(sheet, u"Work"_qs));
        const int before = int(s.f.env.requestsTo(kReport).size());
        s.click(sheet->applyButton());
        QVERIFY(s.loaded(before + 1));
        QCOMPARE(s.f.bodies(kReport).constLast(),
                 u"{\"page\":1,\"employee_id\":\"57\",\"type\":\"work\"}"_qs);
        // An employee user has no use for the choices, so their endpoint must not be called at any
        // time in this test.
        QVERIFY(!s.f.env.endpointsCalled().contains(kChoices));
    }

    // "Detail" opens the sheet of that employee; "Close" closes it.
    void detailSheetOpensAndCloses() {
        Screen s;
        QVERIFY(s.loaded(1));
        // Cards are looked up by row, and the lookup gives nullptr while a row has none, so the
        // layout is run at once and the card then waited for. Index 1 is the second row, "Employee
        // 2".
        s.screen->list()->layoutNow();
        QVERIFY(hometest::spinUntil([&] { return s.screen->list()->cardAt(1) != nullptr; }));
        auto* detail =
            s.screen->list()->cardAt(1)->findChild<QAbstractButton*>(u"employeeReportDetail"_qs);
        s.click(detail);
        QWidget* sheet = s.f.window.overlays->topModalContent();
        QVERIFY(sheet);
        auto* title = sheet->findChild<QLabel*>(u"employeeReportDetailTitle"_qs);
        QVERIFY(title);
        QCOMPARE(title->text(), u"Employee 2 - View Detail"_qs);
        s.click(sheet->findChild<QAbstractButton*>(u"employeeReportDetailClose"_qs));
        QVERIFY(
            hometest::spinUntil([&] { return s.f.window.overlays->topModalContent() == nullptr; }));
    }

    // The strip shows with a summary or rows, and is absent with neither.
    void summaryStripFollowsTheAnswer() {
        Screen s;
        QVERIFY(s.loaded(1));
        QVERIFY(s.screen->summaryStrip());
        // Eight value labels match the eight entries that summaryItems() returns, one for each
        // figure.
        QCOMPARE(int(s.screen->summaryStrip()
                         ->findChildren<QLabel*>(u"employeeReportStatValue"_qs)
                         .size()),
                 8);
        s.f.env.answer(kReport, R"json({"status":0})json");
        // An answer without a summary keeps the one held, so it is removed by hand; otherwise the
        // strip would stay although the rows are gone.
        s.c()->reportSummary.set(std::nullopt);
        // The new text makes the controller load page 1 again. Status 0 then empties the list, and
        // with neither rows nor a summary the strip is taken down.
        s.c()->onSearchChanged(u"nobody"_qs);
        QVERIFY(s.loaded(2));
        QVERIFY(hometest::spinUntil([&] { return s.screen->summaryStrip() == nullptr; }));
        QCOMPARE(s.screen->list()->shown(), corvane::PagedListView::Shown::Empty);
        QCOMPARE(s.c()->searchQuery.get(), u"nobody"_qs);
    }

    // Amounts: "₹" and two decimals of the exact value, a half paisa away from zero.
    void amountTexts_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << true << 0.0 << u"₹0.00"_qs;
        QTest::newRow("1250") << true << 1250.0 << u"₹1250.00"_qs;
        QTest::newRow("1250.5") << true << 1250.5 << u"₹1250.50"_qs;
        // Without a value the amount column is ignored and the function gets nullopt, which reads
        // the same as zero.
        QTest::newRow("absent") << false << 0.0 << u"₹0.00"_qs;
        // Neither 1250.005 nor 0.105 has an exact double, yet the text has to go up to the next
        // paisa in both cases: 1250.01 and 0.11.
        QTest::newRow("1250.005") << true << 1250.005 << u"₹1250.01"_qs;
        QTest::newRow("0.105") << true << 0.105 << u"₹0.11"_qs;
    }
    void amountTexts() {
        QFETCH(bool, present);
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(
            EmployeeReportCard::amountText(present ? std::optional<double>(amount) : std::nullopt),
            text);
    }

    // Counts whole, 0 and "₹0.00" without a summary; "-" for what the answer lacks.
    void summaryAndCardTexts() {
        const auto empty = EmployeeReportScreen::summaryItems(std::nullopt);
        // The entries are read by position, so their order is part of what is checked: employees
        // first, commission last.
        QCOMPARE(empty.size(), 8);
        QCOMPARE(empty.at(0), (std::pair{u"Total Employees"_qs, u"0"_qs}));
        QCOMPARE(empty.at(7), (std::pair{u"Total Commission"_qs, u"₹0.00"_qs}));
        // Counts are accepted as a number or as text ("1") and under differing keys such as
        // "present" and "absent_days". Half days are missing and become 0. The text "null" counts
        // as no email, so both halves of the contact line show "-".
        const auto row = corvane::EmployeeReportData::fromJson(platform::json::parseJsonObject(
            QByteArray(R"json({"present":3,"absent_days":"1","total_job":5,
                "completed_jobs":3,"pending_jobs":2,"email":"null"})json")));
        QCOMPARE(EmployeeReportCard::attendanceLine(row), u"P: 3  A: 1  H: 0"_qs);
        QCOMPARE(EmployeeReportCard::jobsLine(row), u"Tot: 5  Comp: 3  Pend: 2"_qs);
        QCOMPARE(EmployeeReportCard::contactLine(row), u"-  •  -"_qs);
        const auto rows = corvane::EmployeeReportDetailSheet::detailRows(row);
        QCOMPARE(rows.at(3).second, u"3 Present / 1 Absent / 0 Half Day"_qs);
        QCOMPARE(rows.at(4).second, u"5 Total / 3 Completed / 2 Pending"_qs);
        // The painted card shows the same texts under its captions.
        const EmployeeReportCard card(row, {});
        QCOMPARE(card.valueText(u"Attendance"_qs), u"P: 3  A: 1  H: 0"_qs);
        QCOMPARE(card.valueText(u"Jobs"_qs), u"Tot: 5  Comp: 3  Pend: 2"_qs);
        QCOMPARE(card.valueText(u"Collection"_qs), u"₹0.00"_qs);
        QCOMPARE(card.valueText(u"Delivery"_qs), u"0"_qs);
        // The row has no last activity; the card gives an empty text for it, not the "-" of the
        // contact line.
        QCOMPARE(card.valueText(u"Last Activity"_qs), QString());
    }
};

VELKORA_TEST(EmployeeReportScreenTest)
#include "tst_employee_report_screen.moc"
