// The stock report and the stock product ledger: the bodies they send, paging with repeated
// ids, the sheet's chips counting on Apply only, the reload after a product's ledger, the
// new-voucher menu's controllers, the ledger's strict reading, the edit kind and delete type of
// a line's voucher, the totals in whole rupees, and the delete against the API double.
#include "support/test_registry.h"

#include "corvane/account_report/report_fixture.h"
#include "corvane/account_report/report_test_helpers.h"
#include "corvane/account_report/stock_fixtures.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "corvane/widget/screen/account/report/report_common_widgets/voucher_form_opener.h"
#include "corvane/widget/screen/account/report/stock_report/new_voucher_menu.h"
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_controller.h"
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_entity.h"
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_screen.h"
#include "corvane/widget/screen/account/report/stock_report/stockreport/stock_report_controller.h"
#include "corvane/widget/screen/account/report/stock_report/stockreport/stock_report_screen.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/json/model_type_error.h"
#include "platform/state/registry.h"
#include "support/run_task.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using areporttest::drain;
using areporttest::FormDouble;
using areporttest::openScreen;
using areporttest::settled;
using corvane::StockProductLedgerController;
using corvane::StockProductLedgerData;
using corvane::StockProductLedgerEntity;
using corvane::StockProductLedgerScreen;
using corvane::StockReportController;
using corvane::StockReportScreen;
using corvane::account_report::VoucherFormOpener;
using corvane::account_report::VoucherKind;
using testsupport::FakeAnswer;

// Qt test columns and QFETCH carry values through QVariant, so the two optional types used as
// columns below must be declared as meta types. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The short endpoint names go to env.answer and env.requestsTo, while the server's queue in the
// paging test takes the full path. The two list constants must therefore change together.
const QString kList = QStringLiteral("stock_product_list");
const QString kListPath = QStringLiteral("/api/stock_product_list");
const QString kStockLedger = QStringLiteral("stock_product_ledger");
const QString kDelete = QStringLiteral("account_entry_delete");

// The body of request `index` to `endpoint` as JSON text; the request must have been sent.
QString requestBody(hometest::ApiEnvironment& env, const QString& endpoint, int index) {
    // The body is compared as whole text, so key order and the difference between 77 and "77" both
    // count. The index starts at 0: after waiting for request 2, its body is index 1. QList::at
    // does not tolerate an index past the end, so callers wait for the request first.
    return QString::fromUtf8(
        hometest::jsonText(hometest::bodyOf(env.requestsTo(endpoint).at(index))));
}

// Puts the controller in the shared registry instead of only constructing it. Callers wait for
// list request 1 directly after this call and never ask for that first load themselves.
std::shared_ptr<StockReportController> stockReport() {
    return platform::state::Registry::instance().put<StockReportController>(
        [] { return std::make_shared<StockReportController>(); });
}

QList<qint64> idsOf(const StockReportController& c) {
    QList<qint64> out;
    // A row without an id becomes -1 instead of being dropped, so an unreadable id still shows up
    // as a difference in the compared list.
    for (const auto& row : c.load.list.items.get())
        out.append(row.id.value_or(-1));
    return out;
}

// The shown button whose accessible name or text is `name`.
QAbstractButton* buttonNamedOrTitled(QWidget* root, const QString& name) {
    // Hidden buttons are skipped, because a button can exist in the widget tree without being on
    // screen. The first match wins, and a name that is not shown gives nullptr, so check the
    // result before using it.
    for (auto* button : root->findChildren<QAbstractButton*>())
        if (button->isVisible() && (button->accessibleName() == name || button->text() == name))
            return button;
    return nullptr;
}

} // namespace

// Each test that talks to the API builds its own ApiEnvironment, sets the answers, then creates a
// controller or opens a screen, and follows the traffic by counting requests per endpoint. The
// environment is declared before the window, so the window and its screens are destroyed while the
// environment still exists. Answers must be set before the controller or screen is created, since
// creating it starts the first load.
class StockReportTest : public QObject {
    Q_OBJECT
private slots:
    // The dialog lock is static and outlives a single test. Qt runs this pair around every data
    // row, also after a failed one, so a row that stops with a dialog open does not block the next
    // row's dialogs.
    void init() { corvane::AppDialogHelper::resetLock(); }
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // The body: texts in their order, only when set; the first stock status chosen.
    void bodies_data() {
        // The statuses are listed in the order they were chosen, since that order decides which
        // one is sent. An empty preset means that no date preset is picked.
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("body");
        QTest::newRow("start") << QStringList{"With Stock"} << ""
                               << R"json({"page":"1","stock_status":"With Stock"})json";
        // "Without Stock" stands first in the list and is the one sent, so the choice follows the
        // order of selection and has no fixed preference for "With Stock".
        QTest::newRow("both statuses: the first")
            << QStringList{"Without Stock", "With Stock"} << ""
            << R"json({"page":"1","stock_status":"Without Stock"})json";
        QTest::newRow("no status") << QStringList{} << ""
                                   << R"json({"page":"1"})json";
        QTest::newRow("today")
            << QStringList{"With Stock"} << "Today"
            << R"json({"page":"1","stock_status":"With Stock","start_date":"2024-03-15","end_date":"2024-03-15"})json";
        QTest::newRow("yesterday")
            << QStringList{} << "Yesterday"
            << R"json({"page":"1","start_date":"2024-03-14","end_date":"2024-03-14"})json";
    }
    void bodies() {
        QFETCH(QStringList, statuses);
        QFETCH(QString, preset);
        QFETCH(QString, body);
        hometest::ApiEnvironment env;
        // The fixed clock makes the presets predictable: "Today" gives 2024-03-15 for both dates
        // and "Yesterday" gives 2024-03-14. It is set before the controller exists, so no date can
        // come from the real day.
        env.clock.setDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        env.answer(kList, stocktest::products({1}));
        auto c = stockReport();
        QVERIFY(settled(env, kList, 1));
        // Counts the requests expected so far, so that the last body can be picked at the end. The
        // "yesterday" row goes 1, then 2 for its empty status list, then 3 for the preset, and
        // reads index 2; the "start" row stays at 1 and reads index 0.
        int count = 1;
        // "With Stock" is the controller's starting choice, as the "start" row shows, so rows that
        // keep it skip the sheet and its extra request.
        if (statuses != QStringList{"With Stock"}) {
            // The sheet is opened before its status list is changed, because the sheet edits a
            // selection of its own that starts from the applied filters. Only applyFilters carries
            // that selection into the next request.
            c->openSheet();
            c->sheetStatus->assignAll(statuses);
            c->applyFilters();
            QVERIFY(settled(env, kList, ++count));
        }
        if (!preset.isEmpty()) {
            QVERIFY(c->filters.choosePreset(preset));
            QVERIFY(settled(env, kList, ++count));
        }
        QCOMPARE(requestBody(env, kList, count - 1), body);
    }

    // A full body: search, group, the status, dates and places in their order.
    void fullBody() {
        hometest::ApiEnvironment env;
        env.clock.setDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        env.answer(kList, stocktest::products({1}));
        auto c = stockReport();
        QVERIFY(settled(env, kList, 1));
        // Search, group and places are all set before the single applyFilters, and request 2 is
        // expected to cover them together.
        c->filters.searchText->set(QStringLiteral("oil"));
        c->openSheet();
        c->party.pickGroup(QStringLiteral("4"), QStringLiteral("Parts"));
        c->party.cityField->setText(QStringLiteral("Pune"));
        c->party.countryField->setText(QStringLiteral("India"));
        c->applyFilters();
        QVERIFY(settled(env, kList, 2));
        // The preset comes after Apply and sends request 3. That request's body is the one
        // checked, so the test also shows that the search, group, status and places applied
        // earlier survive a later change of dates.
        c->filters.setPresetToday();
        QVERIFY(settled(env, kList, 3));
        QCOMPARE(
            requestBody(env, kList, 2),
            QStringLiteral(
                R"json({"page":"1","search":"oil","customer_group_id":"4","stock_status":"With Stock","start_date":"2024-03-15","end_date":"2024-03-15","city":"Pune","country":"India"})json"));
    }

    // Without "total_page" no page 2 is asked; a further page adds only ids not shown.
    void paging() {
        hometest::ApiEnvironment env;
        // Queued answers are used up in order, one per request, which lets page 1 and page 2
        // differ further down. The 0 stands for an answer without "total_page".
        env.server.queueAnswer(kListPath, FakeAnswer::json(stocktest::products({1, 2}, 0)));
        auto c = stockReport();
        QVERIFY(settled(env, kList, 1));
        // Page 1 is read, without "total_page": no further page.
        QTRY_COMPARE(idsOf(*c), (QList<qint64>{1, 2}));
        // The argument false asks for the next page, while refreshList starts again at page 1.
        // Here the call must end without sending anything.
        testsupport::runTask(c->fetchStockReport(false));
        // A count that must not grow proves little if a request is still on its way. The round
        // trip gives a wrongly sent one time to arrive before the count is read.
        QVERIFY(env.server.roundTrip());
        QCOMPARE(env.requestsTo(kList).size(), 1);

        env.server.queueAnswer(kListPath, FakeAnswer::json(stocktest::products({1, 2}, 3)));
        // Page 2 repeats ids 2 and 1 around the new id 3. Rows 1, 2 followed by 2, 3, 1 must end
        // as 1, 2, 3, with the shown rows keeping their places and only 3 appended.
        env.server.queueAnswer(kListPath, FakeAnswer::json(stocktest::products({2, 3, 1}, 3)));
        testsupport::runTask(c->refreshList());
        testsupport::runTask(c->fetchStockReport(false));
        // Index 2 is the third request of the test: the first load is index 0, the refresh index 1
        // and the further page index 2. The skipped fetch above left no request behind.
        QCOMPARE(hometest::textOf(env.requestsTo(kList).at(2), "page"), QStringLiteral("2"));
        QCOMPARE(idsOf(*c), (QList<qint64>{1, 2, 3}));
    }

    // Chips changed in the sheet and dismissed change nothing; Apply sends them.
    void chipsWaitForApply() {
        hometest::ApiEnvironment env;
        env.answer(kList, stocktest::products({1}));
        hometest::AppWindow app;
        auto* screen = openScreen<StockReportScreen>(app, QStringLiteral("/stockReport"),
                                                     [] { return new StockReportScreen; });
        QVERIFY(settled(env, kList, 1));
        QTest::mouseClick(screen->searchRow()->filterButton(), Qt::LeftButton);
        drain();
        auto* sheet = app.window.findChild<corvane::GenericFilterSheet*>();
        QVERIFY(sheet != nullptr);
        QCOMPARE(sheet->config().title, QStringLiteral("Filter Stock Report"));
        QAbstractButton* without = buttonNamedOrTitled(sheet, QStringLiteral("Without Stock"));
        QVERIFY(without != nullptr);
        QTest::mouseClick(without, Qt::LeftButton);
        drain();
        // A clicked chip is added behind those already chosen, so the order here is the order of
        // the clicks. This is the sheet's own selection, not yet the applied filter.
        QCOMPARE(screen->controller()->sheetStatus->get(),
                 (QStringList{"With Stock", "Without Stock"}));
        QVERIFY(app.overlays->closeTop());
        drain();
        // The one-dialog lock is let go a moment after a sheet closes.
        env.clock.advance(corvane::AppDialogHelper::releaseDelayMs);
        // Dismissing the sheet sends nothing, so this refresh is what produces the second request,
        // at index 1.
        testsupport::runTask(screen->controller()->refreshList());
        QCOMPARE(hometest::textOf(env.requestsTo(kList).at(1), "stock_status"),
                 QStringLiteral("With Stock"));

        QTest::mouseClick(screen->searchRow()->filterButton(), Qt::LeftButton);
        drain();
        // The sheet is looked up again because the earlier pointer belongs to the one that was
        // closed.
        sheet = app.window.findChild<corvane::GenericFilterSheet*>();
        QVERIFY(sheet != nullptr);
        // The reopened sheet must start from the applied "With Stock" alone. The first click then
        // clears it and the second adds "Without Stock", which Apply sends. Had the dismissed
        // selection been kept, the same clicks would remove both statuses and the body would carry
        // none.
        QTest::mouseClick(buttonNamedOrTitled(sheet, QStringLiteral("With Stock")), Qt::LeftButton);
        drain();
        QTest::mouseClick(buttonNamedOrTitled(sheet, QStringLiteral("Without Stock")),
                          Qt::LeftButton);
        drain();
        QTest::mouseClick(sheet->applyButton(), Qt::LeftButton);
        QVERIFY(settled(env, kList, 3));
        QCOMPARE(hometest::textOf(env.requestsTo(kList).at(2), "stock_status"),
                 QStringLiteral("Without Stock"));
    }

    // A product opens its ledger and the report reloads page 1 when the ledger closes; a row
    // without a product id ignores the click and "Edit Product".
    void ledgerAndReturn() {
        hometest::ApiEnvironment env;
        // The second argument is the product id: the first row has 0, standing for a row without
        // one, and the second has 77. Row index 0 is therefore the one that must be ignored.
        hometest::JsonArray rows{stocktest::product(1, 0), stocktest::product(2, 77)};
        env.answer(kList, hometest::answerOf({{"status", 1}, {"data", rows}}));
        env.answer(kStockLedger, stocktest::ledger());
        hometest::AppWindow app;
        auto* screen = openScreen<StockReportScreen>(app, QStringLiteral("/stockReport"),
                                                     [] { return new StockReportScreen; });
        QVERIFY(settled(env, kList, 1));
        QTRY_COMPARE(screen->controller()->load.list.items.size(), 2);
        // Both actions are called directly on the row without a product id, before any valid
        // click. An unchanged route afterwards means that neither opened a page.
        screen->openLedger(0);
        screen->editProduct(0);
        drain();
        QCOMPARE(app.navigator.currentRoute(), QStringLiteral("/stockReport"));
        // Cards exist only once the list has been laid out, so the layout is forced and cardAt is
        // polled until it returns one. The click goes near the card's top left corner instead of
        // its centre, which is where mouseClick aims by default.
        screen->list()->layoutNow();
        QTRY_VERIFY(screen->list()->cardAt(1) != nullptr);
        QTest::mouseClick(screen->list()->cardAt(1), Qt::LeftButton, {}, QPoint(20, 20));
        drain();
        auto* ledger = qobject_cast<StockProductLedgerScreen*>(app.navigator.currentPage());
        QVERIFY(ledger != nullptr);
        // The controller holds the product id as the number 77, while the request sends it as the
        // text "77". The comparison of the whole body below pins that form.
        QCOMPARE(ledger->controller()->productId, 77);
        QVERIFY(settled(env, kStockLedger, 1));
        QCOMPARE(requestBody(env, kStockLedger, 0),
                 QStringLiteral(R"json({"product_id":"77"})json"));
        // Going back is the only action between the two list counts, so the second list request
        // comes from the ledger closing.
        QVERIFY(corvane::AppNavigation::back());
        QVERIFY(settled(env, kList, 2));
    }

    // "+": each entry opens a new voucher with its own kind's controller.
    void newVoucherMenu() {
        hometest::ApiEnvironment env;
        env.answer(kList, stocktest::products({1}));
        FormDouble form;
        hometest::AppWindow app;
        auto* screen = openScreen<StockReportScreen>(app, QStringLiteral("/stockReport"),
                                                     [] { return new StockReportScreen; });
        QVERIFY(settled(env, kList, 1));
        for (const QString& entry :
             {QStringLiteral("Purchase Entry"), QStringLiteral("Sales Invoice")}) {
            QTest::mouseClick(screen->addButton(), Qt::LeftButton);
            drain();
            QAbstractButton* button = buttonNamedOrTitled(&app.window, entry);
            QVERIFY2(button != nullptr, qPrintable(entry));
            QTest::mouseClick(button, Qt::LeftButton);
            drain();
            QTRY_COMPARE(app.navigator.currentRoute(), VoucherFormOpener::kPageName);
            // The form has to be closed before the next entry can be tried, since the "+" button
            // belongs to the report below it. It closes with the result false.
            QVERIFY(corvane::AppNavigation::back(QVariant(false)));
            drain();
            // The fake clock does not move by itself, so the release delay of the dialog lock has
            // to be stepped over before the next turn of the loop opens the menu again.
            env.clock.advance(corvane::AppDialogHelper::releaseDelayMs);
        }
        QCOMPARE(form.opened.size(), 2);
        QCOMPARE(form.opened.at(0).first, VoucherKind::Purchase);
        // The kind alone does not show which controller was built, so the casts check the concrete
        // type handed to the form.
        QVERIFY(
            std::dynamic_pointer_cast<corvane::PurchaseEntryController>(form.opened.at(0).second));
        QCOMPARE(form.opened.at(1).first, VoucherKind::Sales);
        QVERIFY(std::dynamic_pointer_cast<corvane::SalesEntryController>(form.opened.at(1).second));
        // An empty id marks a new voucher. Editing a ledger line passes the line's voucher id
        // instead, as the edit test checks with 9.
        QCOMPARE(form.ids, (QList<std::optional<qint64>>{std::nullopt, std::nullopt}));
    }

    // The ledger's reading: strict kinds, the voucher id's text rule.
    void ledgerReading_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<std::optional<qint64>>("voucherId");
        QTest::newRow("id as text")
            << QByteArray(R"json({"status":1,"data":[{"voucher_id":"42"}]})json") << true
            << std::optional<qint64>(42);
        // A voucher id that is not a whole number is read as missing and is not cut down to 4. The
        // line itself still reads, unlike the rows below, where a wrong kind of value rejects the
        // whole answer.
        QTest::newRow("id as decimal text")
            << QByteArray(R"json({"status":1,"data":[{"voucher_id":"4.2"}]})json") << true
            << std::optional<qint64>();
        QTest::newRow("id as decimal")
            << QByteArray(R"json({"status":1,"data":[{"voucher_id":4.2}]})json") << true
            << std::optional<qint64>();
        QTest::newRow("id as integer")
            << QByteArray(R"json({"status":1,"data":[{"voucher_id":7}]})json") << true
            << std::optional<qint64>(7);
        // The quantity must come as text, so the number 5 fails the reading. The voucher id column
        // is not looked at in rows that are expected to fail.
        QTest::newRow("qty as a number") << QByteArray(R"json({"status":1,"data":[{"qty":5}]})json")
                                         << false << std::optional<qint64>();
        QTest::newRow("status as text") << QByteArray(R"json({"status":"1","data":[]})json")
                                        << false << std::optional<qint64>();
        QTest::newRow("total as a number")
            << QByteArray(R"json({"status":1,"closing_amount":12})json") << false
            << std::optional<qint64>();
    }
    void ledgerReading() {
        QFETCH(QByteArray, json);
        QFETCH(bool, reads);
        QFETCH(std::optional<qint64>, voucherId);
        // Parsing is kept apart from reading: broken JSON fails the test here and cannot be
        // mistaken for a refused model.
        const auto parsed = platform::json::tryParseJson(json.toStdString());
        QVERIFY(parsed && parsed->is_object());
        try {
            const StockProductLedgerEntity entity =
                StockProductLedgerEntity::fromJson(parsed->as_object());
            // Reaching this line means that nothing was thrown, so a row expected to fail stops
            // here. The catch below checks the opposite case, and only a ModelTypeError counts as
            // a refusal.
            QVERIFY(reads);
            if (entity.data && !entity.data->isEmpty())
                QCOMPARE(entity.data->first().voucherId, voucherId);
        } catch (const platform::json::ModelTypeError&) {
            QVERIFY(!reads);
        }
    }

    // The screen: an answer without lines shows the empty state without totals; a line that
    // cannot be read fails the page, which shows the failure (with Retry), not an empty ledger.
    void ledgerEmptyStates_data() {
        QTest::addColumn<QByteArray>("json");
        // The enum travels as an int, so the column needs no meta type declaration for it.
        QTest::addColumn<int>("shown");
        // The answer does carry a closing quantity of 8, yet no footer may appear, because the
        // totals are shown only together with lines.
        QTest::newRow("status 1 without data")
            << QByteArray(R"json({"status":1,"closing_qty":"8"})json")
            << int(corvane::PagedListView::Shown::Empty);
        QTest::newRow("qty as a number")
            << QByteArray(
                   R"json({"status":1,"closing_qty":"8","data":[{"party_name":"A","qty":5}]})json")
            << int(corvane::PagedListView::Shown::Error);
    }
    void ledgerEmptyStates() {
        QFETCH(QByteArray, json);
        QFETCH(int, shown);
        hometest::ApiEnvironment env;
        env.answer(kStockLedger, json);
        hometest::AppWindow app;
        auto* screen =
            openScreen<StockProductLedgerScreen>(app, QStringLiteral("StockProductLedgerScreen"),
                                                 [] { return new StockProductLedgerScreen(5); });
        QVERIFY(settled(env, kStockLedger, 1));
        QTRY_COMPARE(int(screen->list()->shown()), shown);
        QVERIFY(screen->footerTitles().isEmpty());
        QVERIFY(screen->controller()->list.items.isEmpty());
    }

    // The edit kind and the delete type of a line's type: notes and returns first.
    void kindAndDeleteType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("kind"); // -1: refused
        QTest::addColumn<QString>("deleteType");
        // This type contains both "debit note" and "purchase", so testing for purchase first would
        // open the wrong form and send the wrong delete type. "Sales Return" has the same overlap
        // with sales.
        QTest::newRow("debit note of a purchase return")
            << "Debit Note (Purchase Return)" << int(VoucherKind::DebitNote) << "debit_note";
        QTest::newRow("sales return")
            << "Sales Return" << int(VoucherKind::CreditNote) << "credit_note";
        QTest::newRow("gst expense")
            << "GST Expense" << int(VoucherKind::GstExpense) << "gst_expense";
        QTest::newRow("purchase") << "Purchase" << int(VoucherKind::Purchase) << "purchase";
        // The delete type is the singular "sale", although the line's type says "Sales".
        QTest::newRow("sales invoice") << "Sales Invoice" << int(VoucherKind::Sales) << "sale";
        // A type without an edit form is refused for editing, but its delete type is still
        // defined: the line's type in lower case.
        QTest::newRow("stock transfer") << "Stock Transfer" << -1 << "stock transfer";
        QTest::newRow("bank payment") << "Bank Payment" << -1 << "bank payment";
    }
    void kindAndDeleteType() {
        QFETCH(QString, type);
        QFETCH(int, kind);
        QFETCH(QString, deleteType);
        QCOMPARE(StockProductLedgerController::deleteTypeFor(type), deleteType);
        hometest::ApiEnvironment env;
        env.answer(kStockLedger, stocktest::ledger());
        FormDouble form;
        hometest::AppWindow app;
        // The controller is built directly, without a screen, and this local pointer keeps it
        // alive while the edit started below is still running.
        auto c = std::make_shared<StockProductLedgerController>(5);
        StockProductLedgerData line;
        line.type = type;
        line.voucherId = 9;
        // The edit is started without waiting for its end, because the form it opens stays open
        // until the last line of this test closes it.
        platform::async::fireAndForget(c->handleEdit(line));
        drain();
        if (kind < 0) {
            // The message names the type in lower case, for example "Unsupported entry type: stock
            // transfer".
            QTRY_COMPARE(app.toast(), QStringLiteral("Unsupported entry type: ") + type.toLower());
            QVERIFY(form.opened.isEmpty());
            return;
        }
        QTRY_COMPARE(form.opened.size(), 1);
        QCOMPARE(int(form.opened.at(0).first), kind);
        QCOMPARE(form.ids.at(0), std::optional<qint64>(9));
        QVERIFY(corvane::AppNavigation::back(QVariant(false)));
    }

    // The totals block with its paise; a missing total shows "0".
    void totals_data() {
        QTest::addColumn<std::optional<QString>>("closing");
        QTest::addColumn<QString>("shown");
        // Paise keep both digits, so 1234.50 does not shrink to 1234.5, while an amount with zero
        // paise loses the decimals altogether: 1234.00 shows as ₹1234.
        QTest::newRow("half a rupee") << std::optional<QString>("1234.50") << "₹1234.50";
        QTest::newRow("paise") << std::optional<QString>("1234.49") << "₹1234.49";
        QTest::newRow("whole") << std::optional<QString>("1234.00") << "₹1234";
        QTest::newRow("missing") << std::optional<QString>() << "₹0";
    }
    void totals() {
        QFETCH(std::optional<QString>, closing);
        QFETCH(QString, shown);
        hometest::ApiEnvironment env;
        // The bytes are held in a named variable because the fixture takes a plain character
        // pointer, which must stay valid during the call.
        const QByteArray text = closing.value_or(QString()).toLatin1();
        env.answer(kStockLedger,
                   closing ? stocktest::ledger(text.constData()) : stocktest::ledger(std::nullopt));
        hometest::AppWindow app;
        auto* screen =
            openScreen<StockProductLedgerScreen>(app, QStringLiteral("StockProductLedgerScreen"),
                                                 [] { return new StockProductLedgerScreen(5); });
        QVERIFY(settled(env, kStockLedger, 1));
        QTRY_COMPARE(screen->footerTitles(),
                     (QStringList{"Inward", "Outward", "Closing", "Inward Amt", "Outward Amt",
                                  "Closing Amt"}));
        // Index 5 is "Closing Amt", the last of the six titles compared above.
        QCOMPARE(screen->footerValues().at(5), shown);
    }

    // Delete: confirmed and taken reloads; refused keeps the line and shows the message;
    // cancelled sends nothing. Driven by clicks on the line's menu and the dialog.
    void deleteLine_data() {
        // The reloads column counts ledger requests beyond the first load, so the expected total
        // is 1 + reloads. An empty toast text means that the toast is not checked.
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("reloads");
        QTest::newRow("taken") << true << QByteArray(R"json({"status":1,"message":"Deleted"})json")
                               << "" << 1;
        QTest::newRow("refused") << true
                                 << QByteArray(
                                        R"json({"status":0,"message":"Entry is locked"})json")
                                 << "Entry is locked" << 0;
        QTest::newRow("refused without message")
            << true << QByteArray(R"json({"status":0})json") << "Failed to delete entry" << 0;
        QTest::newRow("cancelled") << false << QByteArray() << "" << 0;
    }
    void deleteLine() {
        QFETCH(bool, confirm);
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        QFETCH(int, reloads);
        hometest::ApiEnvironment env;
        env.answer(kStockLedger, stocktest::ledger());
        if (!answer.isEmpty())
            env.answer(kDelete, answer);
        hometest::AppWindow app;
        auto* screen =
            openScreen<StockProductLedgerScreen>(app, QStringLiteral("StockProductLedgerScreen"),
                                                 [] { return new StockProductLedgerScreen(5); });
        QVERIFY(settled(env, kStockLedger, 1));
        corvane::PagedListView* list = screen->list();
        list->layoutNow();
        // Card 0 is the opening line, which has no menu, so the delete is driven from card 1.
        QTRY_VERIFY(list->cardAt(1) != nullptr);
        auto* card = qobject_cast<corvane::GenericAccountMobileCard*>(list->cardAt(1));
        QVERIFY(card != nullptr && card->actionMenu() != nullptr);
        QCOMPARE(card->actionMenu()->values(), (QStringList{"edit", "delete"}));
        card->actionMenu()->select(QStringLiteral("delete"));
        drain();
        auto* dialog = app.window.findChild<corvane::CustomLogoutDialog*>();
        // The lookup is repeated inside the polled check, since the dialog may appear only after
        // the events drained above.
        QTRY_VERIFY((dialog = app.window.findChild<corvane::CustomLogoutDialog*>()) != nullptr);
        QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Delete"));
        QTest::mouseClick(confirm ? dialog->confirmButton() : dialog->cancelButton(),
                          Qt::LeftButton);
        drain();
        // Gives a request that was sent time to arrive, so that the empty delete list in the
        // cancelled case means something.
        areporttest::settle(env.server);
        if (!confirm) {
            QVERIFY(env.requestsTo(kDelete).isEmpty());
            QCOMPARE(env.requestsTo(kStockLedger).size(), 1);
            return;
        }
        QTRY_COMPARE(env.requestsTo(kDelete).size(), 1);
        // The entry id is the line's voucher id, sent as a number, and the type is the delete type
        // "sale", not the text shown on the line.
        QCOMPARE(requestBody(env, kDelete, 0),
                 QStringLiteral(R"json({"entry_id":42,"type":"sale"})json"));
        areporttest::settle(env.server);
        QTRY_COMPARE(env.requestsTo(kStockLedger).size(), 1 + reloads);
        if (!toast.isEmpty())
            QTRY_COMPARE(app.toast(), toast);
        // No further reload once the delete's answer and the reload's are read.
        QTRY_VERIFY(areporttest::answersRead());
        areporttest::settle(env.server);
        QCOMPARE(env.requestsTo(kStockLedger).size(), 1 + reloads);
        // Two lines are expected in both outcomes: a refusal leaves the list alone, and the reload
        // after a taken delete receives the same two-line answer from the double.
        QCOMPARE(screen->controller()->list.items.size(), 2);
    }

    // The opening line: no menu, a click ignored; another movement value shows in grey.
    void openingLineAndBadges() {
        // The opening line carries movement "R", which would show as "Inward" on an ordinary line.
        // It must have no badge all the same, so the opening check has to come before the movement
        // is read.
        const auto opening =
            StockProductLedgerData::fromJson(stocktest::line("OPENING STOCK", "Opening", "R", 3));
        QVERIFY(opening.isOpeningLine());
        QVERIFY(!StockProductLedgerScreen::badgeOf(opening).has_value());
        // "X" is neither of the two known movements, "R" and "I", and the badge then shows the raw
        // value instead of disappearing.
        const auto moved =
            StockProductLedgerData::fromJson(stocktest::line("Ravi", "Sales", "X", 4));
        const auto badge = StockProductLedgerScreen::badgeOf(moved);
        QVERIFY(badge.has_value());
        QCOMPARE(badge->text, QStringLiteral("X"));
        QCOMPARE(StockProductLedgerScreen::badgeOf(
                     StockProductLedgerData::fromJson(stocktest::line("A", "Sales", "R", 1)))
                     ->text,
                 QStringLiteral("Inward"));
        QCOMPARE(StockProductLedgerScreen::badgeOf(
                     StockProductLedgerData::fromJson(stocktest::line("A", "Sales", "I", 1)))
                     ->text,
                 QStringLiteral("Outward"));

        hometest::ApiEnvironment env;
        env.answer(kStockLedger, stocktest::ledger());
        FormDouble form;
        hometest::AppWindow app;
        auto* screen =
            openScreen<StockProductLedgerScreen>(app, QStringLiteral("StockProductLedgerScreen"),
                                                 [] { return new StockProductLedgerScreen(5); });
        QVERIFY(settled(env, kStockLedger, 1));
        corvane::PagedListView* list = screen->list();
        list->layoutNow();
        QTRY_VERIFY(list->cardAt(0) != nullptr);
        auto* card = qobject_cast<corvane::GenericAccountMobileCard*>(list->cardAt(0));
        QVERIFY(card != nullptr);
        QVERIFY(card->actionMenu() == nullptr);
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, 20));
        drain();
        // Both checks are needed: the first rules out a voucher form opened by the click, the
        // second a move to another page.
        QVERIFY(form.opened.isEmpty());
        QCOMPARE(app.navigator.currentRoute(), QStringLiteral("StockProductLedgerScreen"));
    }
};

// Registers the class with the test runner. The moc include after it is needed because a class
// with Q_OBJECT is defined in this source file and not in a header.
VELKORA_TEST(StockReportTest)
#include "tst_stock_report.moc"
