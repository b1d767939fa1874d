// The cash book and journal screens offscreen, driven with QTest against the API double: a
// preset loads page 1 with its dates, scrolling to the end shows the spinner row until page 2
// arrives, a row with a PDF opens its sheet and "View PDF" the viewer titled "Invoice", a
// journal card opens its details, and the journal loads page 1 each time it is shown (never on
// a repaint).
#include "support/test_registry.h"

#include "corvane/account_report/book_fixtures.h"
#include "corvane/account_report/report_fixture.h"
#include "corvane/account_report/report_test_helpers.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/date_filter_control.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_controller.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_screen.h"
#include "corvane/widget/screen/account/report/journal_report/journal_report_controller.h"
#include "corvane/widget/screen/account/report/journal_report/journal_report_screen.h"
#include "corvane/widget/web_menu_item.h"
#include "corvane/widget/web_preset_dropdown.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

using areporttest::drain;
using areporttest::openScreen;
using testsupport::FakeAnswer;

namespace {

// Finds a button at any depth below root by its accessible name and returns the first visible
// match, or null. isVisible() is false while a parent is hidden, so a button of a page or dialog
// not on show is passed over.
QAbstractButton* buttonNamed(QWidget* root, const QString& name) {
    // Lets a caller pass a dialog that did not open: the result is null and the caller's own check
    // fails instead of a crash.
    if (root == nullptr)
        return nullptr;
    for (auto* button : root->findChildren<QAbstractButton*>())
        if (button->accessibleName() == name && button->isVisible())
            return button;
    return nullptr;
}

} // namespace

// Opens the real screens in an application window and works them with clicks and scrolling.
// Answers are set before openScreen(), because a screen sends its first request on opening. The
// arrival of a request does not mean that its answer has been read, so the tests then wait with
// QTRY on the controller's rows or the summary before they touch a card.
class ReportScreensTest : public QObject {
    Q_OBJECT
private slots:
    void init() { corvane::AppDialogHelper::resetLock(); }
    // Runs after a failed test too. The viewer builder set in pdfRowOpensTheSheet() refers to a
    // local list of that test, so it must not stay installed once the test has returned.
    void cleanup() {
        corvane::CardActionHelper::setPdfViewerPageBuilder({});
        corvane::AppDialogHelper::resetLock();
    }

    void presetLoadsPageOne() {
        hometest::ApiEnvironment env;
        // Fixes today, from which the expected dates of the preset follow.
        env.clock.setDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        env.answer(QStringLiteral("cash_report"), booktest::cashPage(3, 1, "1"));
        hometest::AppWindow app;
        auto* screen =
            openScreen<corvane::CashBankReportScreen>(app, QStringLiteral("/cashReport"), [] {
                return new corvane::CashBankReportScreen(QStringLiteral("Cash Report"),
                                                         QStringLiteral("cash"));
            });
        // The load on opening, without dates. It has to be through before the preset is chosen, so
        // that the preset's request is the one at index 1.
        QVERIFY(env.server.waitForRequestsTo(QStringLiteral("/api/cash_report"), 1));
        areporttest::settle(env.server);
        auto* row = screen->findChild<corvane::GenericSearchFilterRow*>();
        QVERIFY(row != nullptr);
        // This report has no further filters, so its search row comes without the filter button.
        QVERIFY(row->filterButton() == nullptr);
        QTRY_COMPARE(screen->summaryTitles(),
                     (QStringList{"Total Receipted", "Total Payment", "Total Amount"}));

        QTest::mouseClick(row->dateControl()->dropdown()->calendarButton(), Qt::LeftButton);
        drain();
        const QList<corvane::WebMenuItem*> items = row->dateControl()->dropdown()->menuItems();
        // Makes sure that the menu has the expected length before an entry is picked by its
        // position.
        QCOMPARE(items.size(), 7);
        QTest::mouseClick(items.at(2), Qt::LeftButton); // "Last 7 Days"
        QVERIFY(env.server.waitForRequestsTo(QStringLiteral("/api/cash_report"), 2));
        areporttest::settle(env.server);
        // These screens send the dates inside a "filter" object, not beside "page". Seven days
        // with today counted give 15 - 6 = 9 March as the start.
        QCOMPARE(hometest::jsonText(
                     hometest::bodyOf(env.requestsTo(QStringLiteral("cash_report")).at(1))),
                 QByteArray(
                     R"({"page":1,"filter":{"start_date":"2024-03-09","end_date":"2024-03-15"}})"));
    }

    void scrollingShowsTheSpinnerRow() {
        hometest::ApiEnvironment env;
        const QString path = QStringLiteral("/api/cash_report");
        // Queued answers are used in order: page 1 comes back at once, page 2 is held, which keeps
        // the loading state in place long enough to look at it.
        env.server.queueAnswer(path, FakeAnswer::json(booktest::cashPage(10, 1, "3")));
        env.server.queueAnswer(path, FakeAnswer::json(booktest::cashPage(10, 11, "3")).heldBack());
        hometest::AppWindow app;
        auto* screen =
            openScreen<corvane::CashBankReportScreen>(app, QStringLiteral("/cashReport"), [] {
                return new corvane::CashBankReportScreen(QStringLiteral("Cash Report"),
                                                         QStringLiteral("cash"));
            });
        QVERIFY(env.server.waitForRequestsTo(path, 1));
        QTRY_COMPARE(screen->controller()->load.list.items.size(), 10);
        // The rows alone are not enough to go on: no further page is asked for while page 1 counts
        // as loading, so scrolling too early would send nothing.
        QTRY_VERIFY(!screen->controller()->load.list.loading.get());
        corvane::PagedListView* list = screen->list();
        // Lays the rows out now, so that the scroll bar's maximum read below belongs to the ten
        // loaded rows.
        list->layoutNow();
        QVERIFY(!list->showsLoadingMore());
        QScrollBar* bar = list->verticalScrollBar();
        bar->setValue(bar->maximum());
        // The request for page 2 has arrived but its answer has not left, so the spinner row must
        // be on show.
        QVERIFY(env.server.waitForHeld(path, 1));
        drain();
        QVERIFY(list->showsLoadingMore());
        QCOMPARE(hometest::textOf(env.server.requestsTo(path).at(1), "page"), QStringLiteral("2"));
        QVERIFY(env.server.releaseHeld(path));
        // The second page is appended to the first: 10 + 10 rows.
        QTRY_COMPARE(screen->controller()->load.list.items.size(), 20);
        drain();
        QTRY_VERIFY(!list->showsLoadingMore());
    }

    void pdfRowOpensTheSheet() {
        hometest::ApiEnvironment env;
        env.answer(QStringLiteral("bank_report"), booktest::cashPage(2, 1, "1"));
        // Collects what the viewer is opened with. The builder below returns a plain label as the
        // page, so no PDF is fetched or drawn.
        QList<corvane::PdfViewerArguments> viewed;
        corvane::CardActionHelper::setPdfViewerPageBuilder(
            [&viewed](const corvane::PdfViewerArguments& arguments) -> QWidget* {
                viewed.append(arguments);
                return new QLabel(QStringLiteral("viewer"));
            });
        hometest::AppWindow app;
        // The same screen class serves both books; the second argument decides that this one loads
        // from bank_report.
        auto* screen =
            openScreen<corvane::CashBankReportScreen>(app, QStringLiteral("/bankReport"), [] {
                return new corvane::CashBankReportScreen(QStringLiteral("Bank Report"),
                                                         QStringLiteral("bank"));
            });
        QVERIFY(env.server.waitForRequestsTo(QStringLiteral("/api/bank_report"), 1));
        QTRY_COMPARE(screen->controller()->load.list.items.size(), 2);
        corvane::PagedListView* list = screen->list();
        list->layoutNow();
        // The second row has no PDF: a click opens nothing.
        QVERIFY(list->cardAt(1) != nullptr);
        // The row without a PDF is clicked first, while no sheet can be open, so that the check
        // for an empty overlay means something.
        QTest::mouseClick(list->cardAt(1), Qt::LeftButton);
        drain();
        QVERIFY(app.overlays->topModalContent() == nullptr);

        QVERIFY(list->cardAt(0) != nullptr);
        QTest::mouseClick(list->cardAt(0), Qt::LeftButton);
        drain();
        QWidget* sheet = app.overlays->topModalContent();
        QVERIFY(sheet != nullptr);
        // The sheet has to offer sharing as well as viewing; only the viewing is followed further.
        QVERIFY(buttonNamed(sheet, QStringLiteral("Share via WhatsApp")) != nullptr);
        QAbstractButton* view = buttonNamed(sheet, QStringLiteral("View PDF"));
        QVERIFY(view != nullptr);
        QTest::mouseClick(view, Qt::LeftButton);
        drain();
        // One click opens the viewer once. The title is "Invoice" even though the screen is the
        // bank report.
        QTRY_COMPARE(viewed.size(), 1);
        QCOMPARE(viewed.first().title, QStringLiteral("Invoice"));
        QCOMPARE(viewed.first().pdfUrl, QStringLiteral("http://127.0.0.1:1/receipt.pdf"));
    }

    void journalCardOpensDetails() {
        hometest::ApiEnvironment env;
        env.answer(QStringLiteral("journal_report"), booktest::kJournalPage);
        hometest::AppWindow app;
        auto* screen = openScreen<corvane::JournalReportScreen>(
            app, QStringLiteral("/journalReport"), [] { return new corvane::JournalReportScreen; });
        QVERIFY(env.server.waitForRequestsTo(QStringLiteral("/api/journal_report"), 1));
        QTRY_COMPARE(screen->controller()->load.list.items.size(), 2);
        drain();
        QTRY_COMPARE(screen->summaryTitles(),
                     (QStringList{"Total Debit", "Total Credit", "Difference"}));
        corvane::PagedListView* list = screen->list();
        list->layoutNow();
        QVERIFY(list->cardAt(0) != nullptr);
        QTest::mouseClick(list->cardAt(0), Qt::LeftButton);
        drain();
        QWidget* dialog = app.overlays->topModalContent();
        QVERIFY(dialog != nullptr);
        // findChild() looks at descendants and not at the dialog itself, so the name is accepted
        // in either place.
        QVERIFY(dialog->findChild<QWidget*>(QStringLiteral("journalDetails")) != nullptr ||
                dialog->objectName() == QStringLiteral("journalDetails"));
        // Reads the marks in the order in which the dialog holds its labels. The first journal has
        // one DR line followed by two CR lines, and the order is part of the check.
        QStringList marks;
        for (auto* label : dialog->findChildren<QLabel*>(QStringLiteral("journalItemMark")))
            marks.append(label->text());
        QCOMPARE(marks, (QStringList{"DR", "CR", "CR"}));
        QAbstractButton* close = buttonNamed(dialog, QStringLiteral("Close"));
        QVERIFY(close != nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
        drain();
        // The details must be gone from the overlay, not merely hidden behind the screen.
        QVERIFY(app.overlays->topModalContent() == nullptr);
    }

    void journalLoadsEachTimeShown() {
        hometest::ApiEnvironment env;
        const QString path = QStringLiteral("/api/journal_report");
        env.answer(QStringLiteral("journal_report"), booktest::kJournalPage);
        hometest::AppWindow app;
        auto* screen = openScreen<corvane::JournalReportScreen>(
            app, QStringLiteral("/journalReport"), [] { return new corvane::JournalReportScreen; });
        QVERIFY(env.server.waitForRequestsTo(path, 1));
        // Read before the screen shows again: a page 1 asked for while the same one is on its
        // way joins it instead of being sent.
        QTRY_VERIFY(areporttest::answersRead());
        // repaint() paints at once and update() schedules a paint for the event loop; drain() lets
        // that one run. Neither shows the screen anew, so the count must stay at one.
        screen->repaint();
        screen->update();
        drain();
        areporttest::settle(env.server);
        QCOMPARE(env.server.requestsTo(path).size(), 1);

        // Covers the journal with another page. Going back shows the same screen again, and that
        // is what has to trigger the second load.
        app.navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new QLabel(QStringLiteral("on top"));
            },
            QStringLiteral("/other"));
        drain();
        app.navigator.back();
        drain();
        QVERIFY(env.server.waitForRequestsTo(path, 2));
        QTRY_VERIFY(areporttest::answersRead());
        areporttest::settle(env.server);
        // Counted after settling, so a return that loaded twice would fail here.
        QCOMPARE(env.server.requestsTo(path).size(), 2);
        // The return starts over with page 1 instead of asking for the next page.
        QCOMPARE(hometest::textOf(env.server.requestsTo(path).at(1), "page"), QStringLiteral("1"));
    }
};

VELKORA_TEST(ReportScreensTest)
#include "tst_report_screens.moc"
