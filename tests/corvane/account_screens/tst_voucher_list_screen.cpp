// The voucher list screen on every voucher route: what each route shows and asks for, the
// delayed search, the date presets, paging (the page's end, the spinner row, a short list and
// a reload that overtakes paging), the cards' document actions, delete, the voucher number
// settings, the export entries and the keyboard.
#include "corvane/account_screens/voucher_list_host.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/date_filter_control.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/web_menu_item.h"
#include "corvane/widget/web_preset_dropdown.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/host_channels.h"
#include "platform/ui/date_range_picker.h"
#include "platform/ui/overlay_host.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <QWheelEvent>

using namespace corvane;
using voucherlisttest::chooseInMenu;
using voucherlisttest::kEmptyPage;

namespace {

// Sorted because the party lists may be asked for in any order. Duplicates are kept, so a type
// requested twice shows up as an extra entry in the comparison.
QStringList partyTypeRequests(const voucherlisttest::Host& host) {
    QStringList types;
    for (const auto& request : host.f.env.requestsTo(QStringLiteral("customer_list")))
        types.append(customertest::valueOf(request, "type"));
    types.sort();
    return types;
}

// The text must match exactly, and the label must not be hidden anywhere below the root; whether
// the root itself is on screen does not matter.
bool showsLabel(QWidget* root, const QString& text) {
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (label->text() == text && label->isVisibleTo(root))
            return true;
    }
    return false;
}

// Takes the first line edit below the search row, so another one added ahead of it there would be
// picked up instead.
QLineEdit* searchEditor(GenericEntryListScreen* screen) {
    return screen->searchRow()->findChild<QLineEdit*>();
}

WebPresetDropdown* presets(GenericEntryListScreen* screen) {
    return screen->searchRow()->dateControl()->dropdown();
}

// Opens the menu by a real click on the calendar button; the tests call this before they read
// menuItems.
void openPresetMenu(GenericEntryListScreen* screen) {
    QTest::mouseClick(presets(screen)->calendarButton(), Qt::LeftButton);
    customertest::settle();
}

// A scroll bar already at its maximum does not move and emits no valueChanged. A second call
// therefore does something new only if the list has grown or the bar has been moved in between.
void scrollToEnd(GenericEntryListScreen* screen) {
    QScrollBar* bar = screen->list()->verticalScrollBar();
    bar->setValue(bar->maximum());
    customertest::settle();
}

// The menu is looked up by object name after the click has settled; null means that the button has
// no such menu.
QMenu* openExportMenu(GenericEntryListScreen* screen) {
    QTest::mouseClick(screen->exportMenu(), Qt::LeftButton);
    customertest::settle();
    return screen->exportMenu()->findChild<QMenu*>(QStringLiteral("exportMenu"));
}

// Clicks the middle of the entry's rectangle, so the menu must already be open and laid out. When
// no entry has the text nothing is clicked, and the caller notices through the page or request
// that does not come.
void chooseExport(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
}

} // namespace

// Every test slot has its own Host, so request counts start at zero: the first load makes the list
// count 1, and a reload or a further page is seen as 2.
class VoucherListScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. The lock is static, so it
    // would otherwise carry over from one test to the next.
    void init() { AppDialogHelper::resetLock(); }

    // Each route: its title, add button, empty text, first list request and the three party
    // lists; the bill import slot only on the purchase list.
    void routeTable_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("importSlot");
        // The label feeds both the add button and the empty text: "GstExpense" becomes "Add
        // GstExpense Entry" and "No GstExpense entries found". The slot argument defaults to false
        // and is passed for the purchase list alone.
        const auto row = [](const char* route, const char* endpoint, const char* title,
                            const char* label, bool slot = false) {
            QTest::newRow(route) << QString(route) << QString(endpoint) << QString(title)
                                 << QString(label) << slot;
        };
        row("/salesEntry", "sale_list", "Sales Invoices", "Sale");
        row("/purchaseEntry", "purchase_list", "Purchase Entries", "Purchase", true);
        row("/estimateSaleEntry", "estimate_sale_list", "Estimate/Sales Orders",
            "Estimate/Sales Order");
        row("/estimatePurchaseEntry", "estimate_purchase_list", "Purchase Orders",
            "Purchase Order");
        row("/cashEntry", "cash_list", "Cash Entry", "Cash");
        row("/bankEntry", "bank_list", "Bank Entry", "Bank");
        row("/journalEntry", "journal_list", "Journal Entries", "Journal");
        row("/expenseEntry", "expense_list", "Expenses Entry", "Expense");
        row("/gstExpenseEntry", "gst_expense_list", "GST Expenses", "GstExpense");
        row("/creditNote", "credit_note_list", "Credit Notes", "Credit Note");
        row("/debitNote", "debit_note_list", "Debit Notes", "Debit Note");
        // The credit note routes share one endpoint and one label, as do the debit note routes, so
        // these rows are told apart by their titles.
        row("/creditNoteWithStock", "credit_note_list", "Credit Note With Stock", "Credit Note");
        row("/creditNoteWithoutStock", "credit_note_list", "Credit Note Without Stock",
            "Credit Note");
        row("/debitNoteWithStock", "debit_note_list", "Debit Note With Stock", "Debit Note");
        row("/debitNoteWithoutStock", "debit_note_list", "Debit Note Without Stock", "Debit Note");
    }
    void routeTable() {
        QFETCH(QString, route);
        QFETCH(QString, endpoint);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(bool, importSlot);
        voucherlisttest::Host host;
        // Set before the screen opens, because opening it sends the first list request.
        host.f.env.answer(endpoint, kEmptyPage);
        GenericEntryListScreen* screen = host.open(route, endpoint);
        QVERIFY(screen);
        QVERIFY(showsLabel(screen, title));
        QCOMPARE(screen->addButton()->text(), "Add " + label + " Entry");
        QVERIFY(screen->addButton()->isEnabled());
        // The empty state can appear only once the list answer has been handled, so it is waited
        // for and not checked directly.
        QVERIFY(customertest::spinUntil([&] { return screen->emptyState() != nullptr; }));
        QCOMPARE(screen->emptyState()->shownText(), "No " + label + " entries found");
        QVERIFY(host.f.env.waitFor(QStringLiteral("customer_list"), 3));
        // waitFor is satisfied by three requests and would not notice a fourth. The round trip
        // comes before the exact comparison so that a surplus request has time to show.
        QVERIFY(host.f.env.server->roundTrip());
        QCOMPARE(partyTypeRequests(host),
                 (QStringList{"account_customer", "cash_bank", "expenses_account"}));
        QCOMPARE(host.f.env.countOf(endpoint), 1);
        QCOMPARE(screen->importSlot() != nullptr, importSlot);
    }

    // Closing: the controller stays registered (the route owns it) and the shared list
    // cache's highlighted row is back at -1.
    void closingKeepsTheController() {
        voucherlisttest::Host host;
        auto& registry = platform::state::Registry::instance();
        const auto lists = registry.put<CustomListController>(
            [] { return std::make_shared<CustomListController>(); });
        // Any value other than -1 would do; without it the reset checked at the end would pass
        // even if nothing had been reset.
        lists->selectedIndex.set(4);
        const auto sales = host.f.make<SalesEntryController>(QStringLiteral("Sales"));
        host.f.env.answer(QStringLiteral("sale_list"), voucherlisttest::salesPage(2));
        // Built by hand, without the navigator, so that deleting it shows what the screen's own
        // destruction does. The test owns the screen, and the controller is held by the registry
        // and by the local pointer.
        auto* screen = new GenericEntryListScreen(QStringLiteral("Sales Invoices"),
                                                  QStringLiteral("Sale"), sales, {});
        screen->resize(800, 900);
        screen->show();
        QVERIFY(host.f.env.waitFor(QStringLiteral("sale_list"), 1));
        // Both entries must have arrived before the screen goes, as the last check is that they
        // outlive it.
        QVERIFY(customertest::spinUntil([&] { return sales->entries.size() == 2; }));
        delete screen;
        QVERIFY(registry.isRegistered<SalesEntryController>());
        QVERIFY(!sales->isClosed());
        QCOMPARE(lists->selectedIndex.get(), -1);
        QCOMPARE(sales->entries.size(), 2);
    }

    // The route shown again while its controller is registered reloads page 1.
    void openingAgainReloadsPageOne() {
        voucherlisttest::Host host;
        host.f.env.answer(QStringLiteral("sale_list"), voucherlisttest::salesPage(10));
        GenericEntryListScreen* first = host.open("/salesEntry", "sale_list");
        QVERIFY(first);
        // Page 2 is asked for first. Without it the last page asked would be "1" anyway and the
        // final check would prove nothing.
        scrollToEnd(first);
        QVERIFY(host.f.env.waitFor(QStringLiteral("sale_list"), 2));
        voucherlisttest::Host::settle(first);
        GenericEntryListScreen* again = host.open("/salesEntry", "sale_list");
        QVERIFY(again);
        // The second screen works on the first one's controller, so the reload is not just the
        // first load of a new controller.
        QCOMPARE(again->controller(), first->controller());
        QCOMPARE(host.pagesAsked(QStringLiteral("sale_list")).last(), QString("1"));
    }

    // Typed keys: one request 500 ms after the last, with the whole text (the box capitalises
    // words); the empty state
    // speaks of the search at once.
    void searchWaitsForTheLastKey() {
        voucherlisttest::Host host;
        host.f.env.answer(QStringLiteral("sale_list"), kEmptyPage);
        GenericEntryListScreen* screen = host.open("/salesEntry", "sale_list");
        QVERIFY(screen);
        QVERIFY(customertest::spinUntil([&] { return screen->emptyState() != nullptr; }));
        QCOMPARE(screen->emptyState()->shownText(), QString("No Sale entries found"));
        QLineEdit* editor = searchEditor(screen);
        QVERIFY(editor);
        editor->setFocus();
        // The keys fall at 0, 200 and 400 ms on the fake clock, so the request is due at 900. A
        // delay that did not restart with each key would fire at 500 and be caught by the count at
        // 899.
        QTest::keyClicks(editor, "r");
        host.f.env.clock->advance(200);
        QTest::keyClicks(editor, "av");
        host.f.env.clock->advance(200);
        QTest::keyClicks(editor, "i");
        // The clock has not yet reached the delay, so this text depends on what is typed and not
        // on an answer.
        QCOMPARE(screen->emptyState()->shownText(), QString("No Data found"));
        host.f.env.clock->advance(499);
        QVERIFY(host.f.env.server->roundTrip());
        QCOMPARE(host.f.env.countOf(QStringLiteral("sale_list")), 1);
        // The last millisecond takes the clock from 899 to 900 and releases the one request.
        host.f.env.clock->advance(1);
        QVERIFY(host.f.env.waitFor(QStringLiteral("sale_list"), 2));
        QVERIFY(host.f.env.server->roundTrip());
        QCOMPARE(host.f.env.countOf(QStringLiteral("sale_list")), 2);
        // Request 0 is the first load, so index 1 is the search. It carries the text of all three
        // bursts of typing.
        QCOMPARE(customertest::valueOf(host.f.env.requestsTo(QStringLiteral("sale_list")).at(1),
                                       "search"),
                 QString("ravi"));
    }

    // "Last Month" reloads at once with both dates; a cancelled custom range sends nothing; the
    // clear button reloads without dates.
    void presetMenu() {
        voucherlisttest::Host host;
        host.f.env.answer(QStringLiteral("sale_list"), kEmptyPage);
        GenericEntryListScreen* screen = host.open("/salesEntry", "sale_list");
        QVERIFY(screen);
        openPresetMenu(screen);
        QList<WebMenuItem*> items = presets(screen)->menuItems();
        QCOMPARE(items.size(), 7);
        // The menu is addressed by position: index 5 is "Last Month" and index 6 the custom range,
        // so a new or moved preset shifts both.
        QTest::mouseClick(items.at(5), Qt::LeftButton);
        QVERIFY(host.f.env.waitFor(QStringLiteral("sale_list"), 2));
        const auto second = host.f.env.requestsTo(QStringLiteral("sale_list")).at(1);
        // The dates follow from the fake clock, which stands in March 2025: the last month runs
        // from 1 to 28 February. Another start time for the clock changes both.
        QCOMPARE(customertest::valueOf(second, "start_date"), QString("2025-02-01"));
        QCOMPARE(customertest::valueOf(second, "end_date"), QString("2025-02-28"));
        QCOMPARE(customertest::valueOf(second, "page"), QString("1"));
        QVERIFY(customertest::spinUntil([&] { return screen->emptyState() != nullptr; }));
        // The answer is the same empty page as before; the wording changes because a date filter
        // is now set.
        QCOMPARE(screen->emptyState()->shownText(), QString("No Data found"));

        openPresetMenu(screen);
        items = presets(screen)->menuItems();
        QTest::mouseClick(items.at(6), Qt::LeftButton);
        customertest::settle();
        auto* picker = qobject_cast<platform::ui::DateRangePickerDialog*>(
            host.f.env.app->overlays->topModalContent());
        QVERIFY(picker);
        QTest::mouseClick(picker->cancelButton(), Qt::LeftButton);
        customertest::settle();
        // The picker must leave everything as it was: the count stays at 2 and the label remains
        // "Last Month", not that of the abandoned custom range.
        QVERIFY(host.f.env.server->roundTrip());
        QCOMPARE(host.f.env.countOf(QStringLiteral("sale_list")), 2);
        QCOMPARE(screen->controller()->selectedPresetLabel.get(), QString("Last Month"));

        QTest::mouseClick(presets(screen)->clearButton(), Qt::LeftButton);
        QVERIFY(host.f.env.waitFor(QStringLiteral("sale_list"), 3));
        const auto third = host.f.env.requestsTo(QStringLiteral("sale_list")).at(2);
        // The keys themselves must be gone; a date sent with an empty value would fail here.
        QVERIFY(!customertest::keysOf(third).contains("start_date"));
        QVERIFY(!customertest::keysOf(third).contains("end_date"));
        // The empty state can be missing while the reload runs, so the pointer is tested before
        // its text on every turn of the wait.
        QVERIFY(customertest::spinUntil([&] {
            return screen->emptyState() &&
                   screen->emptyState()->shownText() == QLatin1String("No Sale entries found");
        }));
    }

    // Scrolling to the end asks for page 2 once; a short page ends paging.
    void pagingToTheEnd() {
        voucherlisttest::Host host;
        // The two answers are used up in order: ten vouchers for page 1, then three whose ids
        // start at 11. Ten is a full page, so paging goes on; three is a short one, so it ends.
        host.f.env.queue(QStringLiteral("sale_list"), voucherlisttest::salesPage(10));
        host.f.env.queue(QStringLiteral("sale_list"), voucherlisttest::salesPage(3, 11));
        GenericEntryListScreen* screen = host.open("/salesEntry", "sale_list");
        QVERIFY(screen);
        QVERIFY(customertest::spinUntil([&] { return screen->list()->rowCount() == 10; }));
        voucherlisttest::Host::settle(screen);
        // The cards must overflow the view or there would be no end to scroll to. A list that fits
        // is covered by aShortListAsksOnAWheelTurn.
        QVERIFY(screen->list()->verticalScrollBar()->maximum() > 0);
        QVERIFY(host.f.env.server->roundTrip());
        // Still one request: a full first page does not fetch the second until someone scrolls.
        QCOMPARE(host.f.env.countOf(QStringLiteral("sale_list")), 1);
        scrollToEnd(screen);
        // The repeated call must not bring a second request for page 2; the exact list of pages
        // below would then read 1, 2, 2.
        scrollToEnd(screen);
        QVERIFY(host.f.env.waitFor(QStringLiteral("sale_list"), 2));
        QVERIFY(customertest::spinUntil([&] { return screen->list()->rowCount() == 13; }));
        voucherlisttest::Host::settle(screen);
        QCOMPARE(host.pagesAsked(QStringLiteral("sale_list")), (QStringList{"1", "2"}));
        // The short page was the last: the end asks for nothing more.
        host.f.env.clock->advance(2000);
        scrollToEnd(screen);
        // Time is moved on between the attempts as well, so the unchanged count does not hang on
        // how soon one scroll follows another.
        host.f.env.clock->advance(2000);
        scrollToEnd(screen);
        QVERIFY(host.f.env.server->roundTrip());
        QCOMPARE(host.f.env.countOf(QStringLiteral("sale_list")), 2);
        QVERIFY(screen->placeholder() == nullptr);
    }

    // While a further journal page loads the cards stay and a spinner row follows them; while
    // the first page loads only the spinner shows.
    void spinnerRowFollowsTheCards() {
        voucherlisttest::Host host;
        // A held answer keeps the request open until release is called, which makes the loading
        // state stand still long enough to be looked at.
        host.f.env.queueHeld(QStringLiteral("journal_list"), voucherlisttest::salesPage(10));
        // The page is pushed directly and then taken from the navigator, since the first answer is
        // still held when the checks begin.
        navigatorPush(host, "/journalEntry");
        QVERIFY(host.f.env.waitForHeld(QStringLiteral("journal_list")));
        auto* screen = qobject_cast<GenericEntryListScreen*>(host.navigator.currentPage());
        QVERIFY(screen);
        customertest::settle();
        // Placeholder and empty state exclude each other here: a list that is still loading must
        // not claim to have no entries.
        QVERIFY(screen->placeholder() != nullptr);
        QCOMPARE(screen->placeholder()->objectName(), QString("voucherListLoading"));
        QVERIFY(screen->emptyState() == nullptr);
        QVERIFY(host.f.env.release(QStringLiteral("journal_list")));
        QVERIFY(customertest::spinUntil([&] { return screen->list()->rowCount() == 10; }));
        voucherlisttest::Host::settle(screen);
        QVERIFY(screen->placeholder() == nullptr);

        // Queued before the scroll, because the scroll sends the request that has to meet the held
        // answer.
        host.f.env.queueHeld(QStringLiteral("journal_list"), voucherlisttest::salesPage(10, 11));
        scrollToEnd(screen);
        QVERIFY(host.f.env.waitForHeld(QStringLiteral("journal_list")));
        customertest::settle();
        QVERIFY(screen->list()->showsLoadingMore());
        // The count stays at 10 while the spinner row shows, so rowCount covers cards alone. Code
        // that compares it with the number of entries needs no correction for the spinner.
        QCOMPARE(screen->list()->rowCount(), 10);
        QVERIFY(screen->placeholder() == nullptr);
        QVERIFY(host.f.env.release(QStringLiteral("journal_list")));
        // The second ten are added to the first: 10 + 10 = 20, not a list replaced by the new
        // page.
        QVERIFY(customertest::spinUntil([&] { return screen->list()->rowCount() == 20; }));
        customertest::settle();
        QVERIFY(!screen->list()->showsLoadingMore());
    }

    // A list shorter than the view asks for the next page on a wheel turn.
    void aShortListAsksOnAWheelTurn() {
        voucherlisttest::Host host;
        // Tall enough for ten cards without scrolling. The bar then has no range and never moves,
        // so paging cannot start from it; the maximum of 0 checked below confirms this condition.
        host.f.env.app->window.resize(900, 3200);
        host.f.env.answer(QStringLiteral("sale_list"), voucherlisttest::salesPage(10));
        GenericEntryListScreen* screen = host.open("/salesEntry", "sale_list");
        QVERIFY(screen);
        QVERIFY(customertest::spinUntil([&] { return screen->list()->rowCount() == 10; }));
        voucherlisttest::Host::settle(screen);
        QCOMPARE(screen->list()->verticalScrollBar()->maximum(), 0);
        host.f.env.clock->advance(2000);
        QWidget* viewport = screen->list()->viewport();
        const QPoint at = viewport->rect().center();
        // A negative vertical angle of 120 is one wheel notch downwards. The event is sent
        // straight to the viewport, as a real one would reach the list.
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(0, -40), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        QVERIFY(host.f.env.waitFor(QStringLiteral("sale_list"), 2));
        voucherlisttest::Host::settle(screen);
        // value(1) yields an empty string when there is no second page, so the test fails with a
        // readable comparison instead of an index assertion.
        QCOMPARE(host.pagesAsked(QStringLiteral("sale_list")).value(1), QString("2"));
    }

    // Scrolling to the end while a forced reload runs asks for no page of the older list: the
    // list shows the reload's answer.
    void aReloadOvertakesPaging() {
        voucherlisttest::Host host;
        host.f.env.queue(QStringLiteral("sale_list"), voucherlisttest::salesPage(10));
        GenericEntryListScreen* screen = host.open("/salesEntry", "sale_list");
        QVERIFY(screen);
        QVERIFY(customertest::spinUntil([&] { return screen->list()->rowCount() == 10; }));
        voucherlisttest::Host::settle(screen);
        // The reload's ids start at 101 while the first list's start at 1, so the two can be told
        // apart by their first entry.
        host.f.env.queueHeld(QStringLiteral("sale_list"), voucherlisttest::salesPage(10, 101));
        QTest::keyClick(screen, Qt::Key_F5);
        QVERIFY(host.f.env.waitForHeld(QStringLiteral("sale_list")));
        QVERIFY(screen->isRefreshing());
        // With the reload still held, time passes and the list is scrolled to its end. This is the
        // moment when page 2 of the old list could slip in.
        host.f.env.clock->advance(2000);
        scrollToEnd(screen);
        QVERIFY(host.f.env.server->roundTrip());
        // The second "1" is the reload. A page "2" here would mean that rows of the old list could
        // be added to the new one.
        QCOMPARE(host.pagesAsked(QStringLiteral("sale_list")), (QStringList{"1", "1"}));
        QVERIFY(host.f.env.release(QStringLiteral("sale_list")));
        QVERIFY(customertest::spinUntil([&] { return !screen->isRefreshing(); }));
        // Id 101 at the front shows that the reload replaced the old entries and was not appended
        // after them.
        QCOMPARE(screen->controller()->entries.at(0).id, std::optional<qint64>(101));
        QVERIFY(screen->refreshButton()->isVisible());
    }

    // The document actions of a card by kind and links; the viewer opens the link the card has.
    void cardDocumentActions_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QByteArray>("invoiceUrl");
        QTest::addColumn<QByteArray>("downloadUrl");
        QTest::addColumn<bool>("view");
        QTest::addColumn<bool>("share");
        QTest::addColumn<QString>("opened");
        // A download link alone gives a credit note no document action but gives a sale both. With
        // both links the invoice link is the one opened, and a debit note can be viewed but not
        // shared. The last column stays empty where there is nothing to view.
        QTest::newRow("credit note, download link only")
            << "/creditNote"
            << "credit_note_list" << QByteArray() << QByteArray("http://x/d.pdf") << false << false
            << QString();
        QTest::newRow("sale, download link only")
            << "/salesEntry"
            << "sale_list" << QByteArray() << QByteArray("http://x/d.pdf") << true << true
            << "http://x/d.pdf";
        QTest::newRow("sale, both links: the invoice")
            << "/salesEntry"
            << "sale_list" << QByteArray("http://x/i.pdf") << QByteArray("http://x/d.pdf") << true
            << true << "http://x/i.pdf";
        QTest::newRow("debit note, both links")
            << "/debitNoteWithStock"
            << "debit_note_list" << QByteArray("http://x/i.pdf") << QByteArray("http://x/d.pdf")
            << true << false << "http://x/i.pdf";
        QTest::newRow("sale without links")
            << "/salesEntry"
            << "sale_list" << QByteArray() << QByteArray() << false << false << QString();
    }
    void cardDocumentActions() {
        QFETCH(QString, route);
        QFETCH(QString, endpoint);
        QFETCH(QByteArray, invoiceUrl);
        QFETCH(QByteArray, downloadUrl);
        QFETCH(bool, view);
        QFETCH(bool, share);
        QFETCH(QString, opened);
        voucherlisttest::Host host;
        host.f.env.answer(endpoint, voucherlisttest::linkedVoucher(invoiceUrl, downloadUrl));
        GenericEntryListScreen* screen = host.open(route, endpoint);
        QVERIFY(screen);
        QVERIFY(customertest::spinUntil([&] { return screen->list()->rowCount() == 1; }));
        GenericAccountMobileCard* card = voucherlisttest::Host::cardAt(screen, 0);
        QVERIFY(card);
        const QStringList entries = voucherlisttest::Host::menuTexts(card);
        // The view entry has two possible texts, and either of them counts.
        QCOMPARE(entries.contains("View PDF") || entries.contains("View Invoice"), view);
        QCOMPARE(entries.contains("WhatsApp"), share);
        QVERIFY(entries.contains("Edit"));
        QVERIFY(entries.contains("Delete"));
        // Without a view entry there is nothing to click, and the case ends with the menu checks
        // above.
        if (!view)
            return;
        QVERIFY(chooseInMenu(card, entries.contains("View PDF") ? "View PDF" : "View Invoice"));
        // The host records the arguments given to the viewer, so the link is checked without
        // loading a document.
        QVERIFY(customertest::spinUntil([&] { return host.viewerOpenings.size() == 1; }));
        const QVariantMap args = host.viewerOpenings.first();
        QCOMPARE(args.value("pdfUrl").toString(), opened);
        QVERIFY(args.value("title").toString().contains("Ravi Traders"));
        QCOMPARE(args.value("phoneNumber").toString(), QString("9876543210"));
        QCOMPARE(args.value("dueAmount").toDouble(), 590.0);
    }

    // The share hands the party's name as the customer name of the shared file.
    void shareNamesTheParty() {
        voucherlisttest::Host host;
        auto& channels = *host.f.env.fakes.hostChannels;
        // The download is answered with a made-up path by the fake channel, so no file is fetched
        // and the call's arguments can be read back afterwards.
        channels.setAnswer(platform::services::host_channel::pdfDownload,
                           QStringLiteral("downloadPdf"), QStringLiteral("/tmp/shared.pdf"));
        host.f.env.answer(QStringLiteral("sale_list"),
                          voucherlisttest::linkedVoucher("http://x/i.pdf", QByteArray()));
        GenericEntryListScreen* screen = host.open("/salesEntry", "sale_list");
        QVERIFY(screen);
        QVERIFY(customertest::spinUntil([&] { return screen->list()->rowCount() == 1; }));
        QVERIFY(chooseInMenu(voucherlisttest::Host::cardAt(screen, 0), "WhatsApp"));
        // Polled because the download call need not have happened by the time the click returns.
        const auto downloadAsked = [&] {
            for (const auto& call : channels.calls()) {
                if (call.method == QLatin1String("downloadPdf"))
                    return true;
            }
            return false;
        };
        QVERIFY(customertest::spinUntil(downloadAsked));
        QString named;
        // All arguments are joined into one string, so the checks do not depend on the key or
        // position under which each value is passed. The same string is printed when a check
        // fails.
        for (const auto& call : channels.calls()) {
            if (call.method == QLatin1String("downloadPdf")) {
                for (const QVariant& value : call.arguments)
                    named += value.toString() + QLatin1Char('|');
            }
        }
        QVERIFY2(named.contains("Ravi Traders"), qPrintable(named));
        QVERIFY2(named.contains("INV-7"), qPrintable(named));
        QVERIFY2(named.contains("http://x/i.pdf"), qPrintable(named));
    }

    // Delete: a tap outside and "No" send nothing; "Yes, Delete" posts the delete and reloads
    // page 1; a voucher without id sends nothing.
    void deleteEntry_data() {
        QTest::addColumn<QString>("answer"); // "outside", "no", "yes"
        QTest::addColumn<bool>("withId");
        QTest::addColumn<int>("deletes");
        // The last row confirms the dialog and still expects no request, since there is no id to
        // send.
        QTest::newRow("tap outside") << "outside" << true << 0;
        QTest::newRow("no") << "no" << true << 0;
        QTest::newRow("yes") << "yes" << true << 1;
        QTest::newRow("yes without id") << "yes" << false << 0;
    }
    void deleteEntry() {
        QFETCH(QString, answer);
        QFETCH(bool, withId);
        QFETCH(int, deletes);
        voucherlisttest::Host host;
        // The voucher without an id still has a number, so it gets a card and a menu to delete
        // from.
        host.f.env.answer(QStringLiteral("sale_list"),
                          withId ? voucherlisttest::salesPage(1)
                                 : QByteArray(R"({"status":1,"data":[{"inv_number":"X"}]})"));
        host.f.env.answer(QStringLiteral("account_entry_delete"), voucherlisttest::kDeleted);
        GenericEntryListScreen* screen = host.open("/salesEntry", "sale_list");
        QVERIFY(screen);
        QVERIFY(customertest::spinUntil([&] { return screen->list()->rowCount() == 1; }));
        QVERIFY(chooseInMenu(voucherlisttest::Host::cardAt(screen, 0), "Delete"));
        customertest::settle();
        platform::ui::OverlayHost* overlays = host.f.env.app->overlays;
        auto* dialog = qobject_cast<CustomLogoutDialog*>(overlays->topModalContent());
        QVERIFY(dialog);
        QVERIFY(showsLabel(dialog, "Delete Entry"));
        QVERIFY(showsLabel(
            dialog, "Are you sure you want to delete this entry? This action cannot be undone."));
        QCOMPARE(dialog->confirmButton()->text(), QString("Yes, Delete"));
        QCOMPARE(dialog->cancelButton()->text(), QString("No"));
        // The outside tap goes to the widget two levels above the dialog, close to its top left
        // corner and so away from the dialog. A change in how the overlay nests its content would
        // change that target.
        if (answer == "outside")
            QTest::mouseClick(overlays->topModalContent()->parentWidget()->parentWidget(),
                              Qt::LeftButton, {}, QPoint(5, 5));
        else if (answer == "no")
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        else
            QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        // Where a delete is expected, both requests are waited for before anything is counted; the
        // other cases have no request to wait for and go straight to the settling below.
        if (deletes > 0) {
            QVERIFY(host.f.env.waitFor(QStringLiteral("account_entry_delete"), 1));
            QVERIFY(host.f.env.waitFor(QStringLiteral("sale_list"), 2));
            const auto request = host.f.env.requestsTo(QStringLiteral("account_entry_delete"))[0];
            QCOMPARE(customertest::valueOf(request, "entry_id"), QString("1"));
            QCOMPARE(customertest::valueOf(request, "type"), QString("sale"));
            QCOMPARE(host.pagesAsked(QStringLiteral("sale_list")).last(), QString("1"));
        }
        customertest::settle();
        QVERIFY(host.f.env.server->roundTrip());
        // Holds for all four rows: the dialog also closes when the delete is confirmed for a
        // voucher without an id.
        QCOMPARE(overlays->modalCount(), 0);
        QCOMPARE(host.f.env.countOf(QStringLiteral("account_entry_delete")), deletes);
        // One first load plus one reload for each delete sent: 2 after "yes", 1 in the other
        // cases, so a cancelled dialog must not reload the list.
        QCOMPARE(host.f.env.countOf(QStringLiteral("sale_list")), 1 + deletes);
    }

    // "Voucher Setting" opens the kind's settings page; the list reloads when it closes.
    void voucherSettingReloadsOnClose() {
        voucherlisttest::Host host;
        host.f.env.answer(QStringLiteral("sale_list"), kEmptyPage);
        GenericEntryListScreen* screen = host.open("/salesEntry", "sale_list");
        QVERIFY(screen);
        QMenu* menu = openExportMenu(screen);
        QVERIFY(menu);
        QCOMPARE(menu->actions().first()->text(), QString("Voucher Setting"));
        chooseExport(menu, "Voucher Setting");
        QVERIFY(customertest::spinUntil([&] { return host.settingPagesOpened == 1; }));
        QCOMPARE(host.navigator.currentRoute(), QString("/voucherNumberSetting"));
        QVERIFY(host.f.env.server->roundTrip());
        // Opening the settings page sends nothing; the second request may come only after back()
        // has closed it.
        QCOMPARE(host.f.env.countOf(QStringLiteral("sale_list")), 1);
        QVERIFY(host.navigator.back());
        QVERIFY(host.f.env.waitFor(QStringLiteral("sale_list"), 2));
        QCOMPARE(host.pagesAsked(QStringLiteral("sale_list")).last(), QString("1"));
    }

    // The export entries reach the controller's export for the filtered list: the spreadsheet
    // is downloaded, the PDF opens in the viewer.
    void exportEntries() {
        voucherlisttest::Host host;
        host.f.env.answer(QStringLiteral("sale_list"), kEmptyPage);
        GenericEntryListScreen* screen = host.open("/salesEntry", "sale_list");
        QVERIFY(screen);
        // Set on the controller directly, which avoids the typing delay. Both exports must then
        // carry this filter.
        screen->controller()->searchQuery.set(QStringLiteral("ravi"));
        // Registered on the server under the full path, so the requests are read from the server
        // as well and their query can be checked. The same answer serves the spreadsheet and the
        // PDF request.
        host.f.env.server->setAnswer(
            QStringLiteral("/api/sale_export"),
            testsupport::FakeAnswer::raw("PK\x03\x04sheet", "application/octet-stream"));
        chooseExport(openExportMenu(screen), "Excel File");
        QVERIFY(host.f.env.server->waitForRequestsTo(QStringLiteral("/api/sale_export"), 1));
        const QUrlQuery excel =
            host.f.env.server->requestsTo(QStringLiteral("/api/sale_export")).first().query;
        QCOMPARE(excel.queryItemValue("format"), QString("excel"));
        QCOMPARE(excel.queryItemValue("search"), QString("ravi"));

        // The menu is opened afresh for the second export, whose request therefore has index 1.
        chooseExport(openExportMenu(screen), "PDF File");
        QVERIFY(host.f.env.server->waitForRequestsTo(QStringLiteral("/api/sale_export"), 2));
        const QUrlQuery pdf =
            host.f.env.server->requestsTo(QStringLiteral("/api/sale_export")).at(1).query;
        QCOMPARE(pdf.queryItemValue("format"), QString("pdf"));
        QCOMPARE(pdf.queryItemValue("search"), QString("ravi"));
        QCOMPARE(host.navigator.currentPage()->objectName(), QString("pdfViewerScreen"));
    }

    // Tab reaches the search box, the preset menu, a card's menu and the add button; F5
    // refreshes.
    void keyboard() {
        voucherlisttest::Host host;
        host.f.env.answer(QStringLiteral("sale_list"), voucherlisttest::salesPage(2));
        GenericEntryListScreen* screen = host.open("/salesEntry", "sale_list");
        QVERIFY(screen);
        QVERIFY(customertest::spinUntil([&] { return screen->list()->rowCount() == 2; }));
        voucherlisttest::Host::settle(screen);
        // Qt reports a focus widget only for an active window, and the loop below sends its keys
        // to whatever that is.
        host.f.env.app->window.activateWindow();
        searchEditor(screen)->setFocus();
        QWidget* menuButton = voucherlisttest::Host::cardAt(screen, 0)->actionMenu();
        bool presetsReached = false;
        bool cardMenuReached = false;
        bool addReached = false;
        // The loop stops at the add button, so the preset button and the card's menu must come
        // before it in the tab order. The limit of 40 ends the walk when the add button is never
        // reached, and the check below then fails.
        for (int i = 0; i < 40 && !addReached; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            // These two flags stay set once reached, because the focus moves on with the next Tab;
            // addReached needs no such memory as it ends the loop.
            presetsReached = presetsReached || focused == presets(screen)->calendarButton();
            cardMenuReached = cardMenuReached || focused == menuButton;
            addReached = focused == screen->addButton();
        }
        QVERIFY(presetsReached);
        QVERIFY(cardMenuReached);
        QVERIFY(addReached);

        // Sent to the add button, where the focus ended up, to show that F5 works from a child
        // widget and not just from the screen itself.
        QTest::keyClick(screen->addButton(), Qt::Key_F5);
        QVERIFY(host.f.env.waitFor(QStringLiteral("sale_list"), 2));
        QCOMPARE(host.pagesAsked(QStringLiteral("sale_list")).last(), QString("1"));
    }

private:
    // Does not wait for the page or its first answer; the caller waits for the held request before
    // it takes the page from the navigator.
    static void navigatorPush(voucherlisttest::Host& host, const char* route) {
        host.navigator.pushNamed(QString::fromLatin1(route));
    }
};

// The .moc include below must stay after the class, whose Q_OBJECT stands in this source file.
VELKORA_TEST(VoucherListScreenTest)
#include "tst_voucher_list_screen.moc"
