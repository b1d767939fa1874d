// The salesman report screen offscreen: the seeded report with its summary, people and call
// statuses; a click on a person narrowing the report, hiding the people and naming him in the
// person choice, whose clear goes back to everybody; a failed answer showing the empty texts;
// no further page asked after an answer; and the class-level refresh and scroll-to-top doing
// nothing without a live screen.
#include "support/test_registry.h"

#include "corvane/report_controllers/report_test_support.h"
#include "corvane/salesmen_report/sales_report_answers.h"

#include "corvane/screens/salesmen/report/sales_report_screen.h"
#include "corvane/screens/salesmen/widgets/sales_status_row.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/custom_search_dropdown.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/state/registry.h"
#include "support/run_task.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using corvane::SalesReportScreen;
using salesreporttest::kReport;

namespace {

void drain() {
    for (int i = 0; i < 8; ++i)
        QCoreApplication::processEvents();
}

struct Screen {
    reporttest::Fixture f;
    SalesReportScreen* report = nullptr;

    explicit Screen(const QByteArray& answer = salesreporttest::kManagerReport) {
        corvane::AppDialogHelper::resetLock();
        f.signInAs("salesman");
        f.env.answer(kReport, answer);
        f.window.window.resize(900, 1000);
        f.window.window.show();
        f.window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new SalesReportScreen(); },
            u"/salesReport"_qs);
        drain();
        report = qobject_cast<SalesReportScreen*>(f.window.navigator.currentPage());
    }
    bool loaded(int count) {
        if (!f.settle(kReport, count))
            return false;
        return hometest::spinUntil([this] {
            return report->controller()->hasLoadedOnce.get() &&
                   !report->controller()->isLoading.get();
        });
    }
    QStringList texts(QWidget* root) const {
        QStringList out;
        for (const QLabel* label : root->findChildren<QLabel*>())
            if (label->isVisibleTo(report))
                out.append(label->text());
        return out;
    }
    QAbstractButton* person(const QString& name) const {
        for (auto* row : report->findChildren<QAbstractButton*>(u"salesReportPerson"_qs))
            if (row->accessibleName() == name)
                return row;
        return nullptr;
    }
};

} // namespace

class SalesReportScreenTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheReport() {
        Screen s;
        QVERIFY(s.report);
        QVERIFY(s.loaded(1));
        QCOMPARE(s.f.bodies(kReport).constFirst(), u"{\"page\":1}"_qs);
        QCOMPARE(s.report->summaryFigures(),
                 (QList<QPair<QString, QString>>{{u"Sales"_qs, u"5"_qs},
                                                 {u"Commission"_qs, u"₹2050.50"_qs},
                                                 {u"With Referral"_qs, u"₹2200.75"_qs}}));
        QVERIFY(s.report->showsPerformance());
        // The people's cards are built by the list's layout, which may still be on its way.
        corvane::PagedListView* list = s.report->list();
        list->layoutNow();
        QCOMPARE(s.report->findChildren<QAbstractButton*>(u"salesReportPerson"_qs).size(), 7);
        // The seven people, the summary, then the report's one row.
        QCOMPARE(list->rowCount(), 9);
        const int row = 8;
        QCOMPARE(s.report->rowKind(row), SalesReportScreen::RowKind::Report);
        list->ensureRowVisible(row);
        QVERIFY(hometest::spinUntil([&] { return list->cardAt(row) != nullptr; }));
        const QStringList card = s.texts(list->cardAt(row));
        QVERIFY2(card.contains(u"Call Status"_qs), qPrintable(card.join(u'|')));
        QVERIFY2(card.contains(u"All Employees"_qs) && !card.contains(u"No Vehicle Number"_qs),
                 qPrintable(card.join(u'|')));
        QVERIFY2(card.contains(u"Success"_qs), qPrintable(card.join(u'|')));
        const auto rows = list->cardAt(row)->findChildren<corvane::SalesStatusRow*>();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(1)->name() + u'=' + rows.at(1)->value(), u"Call Back=3"_qs);
    }

    void personClickNarrowsTheReport() {
        Screen s;
        QVERIFY(s.loaded(1));
        // The answer is read; the list lays its rows out on a queued event that may not have
        // come yet.
        s.report->list()->layoutNow();
        QAbstractButton* rahul = s.person(u"Rahul Verma"_qs);
        QVERIFY(rahul);
        s.f.env.answer(kReport, salesreporttest::kRahulReport);
        QTest::mouseClick(rahul, Qt::LeftButton);
        QVERIFY(s.loaded(2));
        QCOMPARE(s.f.bodies(kReport).constLast(), u"{\"employee_id\":\"521\",\"page\":1}"_qs);
        QVERIFY(!s.report->showsPerformance());
        QCOMPARE(s.report->controller()->selectedEmployeeName.get(), u"Rahul Verma"_qs);
        QCOMPARE(s.report->summaryFigures().at(1).second, u"₹300.00"_qs);
        // His report's row is headed by his name.
        corvane::PagedListView* list = s.report->list();
        list->layoutNow();
        const int row = list->rowCount() - 1;
        list->ensureRowVisible(row);
        QVERIFY(hometest::spinUntil([&] { return list->cardAt(row) != nullptr; }));
        const QStringList card = s.texts(list->cardAt(row));
        QVERIFY2(card.contains(u"Rahul Verma"_qs), qPrintable(card.join(u'|')));
        // The person choice names him, and its clear goes back to everybody.
        corvane::CustomSearchDropdown* choice = s.report->employeeDropdown();
        QCOMPARE(choice->text(), u"Rahul Verma"_qs);
        QVERIFY(choice->clearButton() && choice->clearButton()->isVisibleTo(s.report));
        s.f.env.answer(kReport, salesreporttest::kManagerReport);
        QTest::mouseClick(choice->clearButton(), Qt::LeftButton);
        QVERIFY(s.loaded(3));
        QCOMPARE(s.f.bodies(kReport).constLast(), u"{\"page\":1}"_qs);
        QCOMPARE(choice->text(), u"All Employees"_qs);
        QVERIFY(s.report->showsPerformance());
    }

    void failedAnswerShowsTheEmptyTexts() {
        Screen s(salesreporttest::kFailedReport);
        QVERIFY(s.loaded(1));
        corvane::PagedListView* list = s.report->list();
        QVERIFY(hometest::spinUntil(
            [&] { return list->shown() == corvane::PagedListView::Shown::Empty; }));
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(list->emptyState()->shownText(), u"No commission report data available"_qs);
        // The list's empty page covers the people section, which holds the note.
        QVERIFY(s.report->shownPeople().isEmpty());
        QCOMPARE(s.report->peopleNote(), u"No employee data available"_qs);
        QVERIFY(s.report->findChildren<QAbstractButton*>(u"salesReportPerson"_qs).isEmpty());
    }

    // A large team: the people are the list's first rows, then the summary and the report's
    // row; only the rows near the view exist, and the last person is there once scrolled to.
    void aLargeTeamIsBuiltAsItScrolls() {
        QByteArray team;
        for (int i = 0; i < 400; ++i)
            team += QByteArray(i == 0 ? "" : ",") + "{\"id\":" + QByteArray::number(1000 + i) +
                    ",\"name\":\"Salesman " + QByteArray::number(i) + "\"}";
        const QByteArray answer = "{\"status\":1,\"message\":\"ok\",\"team_leader\":{\"id\":900,"
                                  "\"name\":\"Lead\",\"team_leader_salesman\":[" +
                                  team + "]}}";
        Screen s(answer);
        QVERIFY(s.loaded(1));
        corvane::PagedListView* list = s.report->list();
        list->layoutNow();
        QCOMPARE(s.report->shownPeople().size(), 401);
        QCOMPARE(list->rowCount(), 401 + 2);
        QCOMPARE(s.report->rowKind(0), SalesReportScreen::RowKind::Person);
        QCOMPARE(s.report->rowKind(401), SalesReportScreen::RowKind::Summary);
        QCOMPARE(s.report->rowKind(402), SalesReportScreen::RowKind::Report);
        QVERIFY2(list->builtCardCount() < 80, qPrintable(QString::number(list->builtCardCount())));
        list->ensureRowVisible(400);
        list->layoutNow();
        auto* last = qobject_cast<QAbstractButton*>(list->cardAt(400));
        QVERIFY(last);
        QCOMPARE(last->accessibleName(), u"Salesman 399"_qs);
        QVERIFY(list->builtCardCount() < 80);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!s.person(u"Salesman 0"_qs));
    }

    // After an answer the report is whole: a scroll to the end asks for nothing more.
    void noFurtherPageAfterAnAnswer() {
        Screen s;
        s.f.window.window.resize(900, 500);
        QVERIFY(s.loaded(1));
        QScrollBar* bar = s.report->list()->verticalScrollBar();
        s.report->list()->layoutNow();
        bar->setValue(bar->maximum());
        drain();
        QVERIFY(s.f.env.server.roundTrip());
        QCOMPARE(s.f.bodies(kReport).size(), 1);
    }

    void classLevelCallsNeedALiveScreen() {
        reporttest::Fixture f;
        f.signInAs("salesman");
        f.env.answer(kReport, salesreporttest::kManagerReport);
        QVERIFY(!SalesReportScreen::live());
        SalesReportScreen::scrollToTop();
        testsupport::runTask(SalesReportScreen::refresh());
        QVERIFY(f.env.server.roundTrip());
        QVERIFY(f.bodies(kReport).isEmpty());

        // A live screen reloads silently; gone again, nothing.
        {
            SalesReportScreen screen;
            QCOMPARE(SalesReportScreen::live(), &screen);
            testsupport::runTask(SalesReportScreen::refresh());
            QVERIFY(!screen.controller()->isLoading.get());
        }
        // Counted once the screen's own loads have reached the server and been read: the
        // controller outlives the screen, so a load of it still on its way would land later.
        QTRY_VERIFY(testsupport::noOpenRequests());
        QVERIFY(f.env.server.roundTrip());
        const int sent = f.bodies(kReport).size();
        QVERIFY(sent >= 1);
        QVERIFY(!SalesReportScreen::live());
        testsupport::runTask(SalesReportScreen::refresh());
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.bodies(kReport).size(), sent);
        // The controller outlives the screen.
        QVERIFY(platform::state::Registry::instance()
                    .isRegistered<corvane::SalesmenCommissionReportController>());
    }
};

VELKORA_TEST(SalesReportScreenTest)
#include "tst_sales_report_screen.moc"
