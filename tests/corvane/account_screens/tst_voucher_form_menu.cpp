// The voucher form's app-bar menu: which entries it offers for a new and a stored voucher of
// each kind, the export endpoint and id parameter of each kind, a stored sale's PDF fetched in
// the app (never through the browser), and the numbering read again after the settings page.
#include "corvane/account_screens/voucher_form_host.h"

#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/log_capture.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using voucherformtest::Host;

namespace {

// The menu button shown now (a rebuilt one may still wait for its deletion).
QToolButton* menuButton(GenericEntryFormScreen* form) {
    // isVisibleTo asks whether the button would show if the form did, so it works even while the
    // form itself is not on screen. A replaced button that is hidden but not yet deleted fails the
    // test and is passed over. Null means that no menu is offered, which menuEntries expects for
    // some kinds.
    for (auto* button : form->findChildren<QToolButton*>(QStringLiteral("entryFormActionMenu")))
        if (button->isVisibleTo(form))
            return button;
    return nullptr;
}

// The entries the menu shows when it opens.
QStringList entries(QToolButton* button) {
    // A button without its menu gives a marker text instead of an empty list, so a comparison
    // fails with a readable reason.
    auto* menu = button->findChild<QMenu*>(QStringLiteral("exportMenu"));
    if (menu == nullptr)
        return {QStringLiteral("<no menu>")};
    // The signal is sent by hand, so entries filled in on opening are there to read without a
    // popup that would wait for input.
    emit menu->aboutToShow();
    QStringList out;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            out.append(action->text());
    return out;
}

// Finds an entry by its exact text, after the same opening signal as in entries. Null means that
// the menu has no such entry, so the tests check the result before they trigger it.
QAction* entryNamed(QToolButton* button, const QString& text) {
    auto* menu = button->findChild<QMenu*>(QStringLiteral("exportMenu"));
    emit menu->aboutToShow();
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Builds the server's answer to the numbering list: one setting, for sales invoices, with the
// number shown. Only the start number varies: 1 appears in the new sale as 001 and 9 as 009.
QByteArray numbering(int start) {
    boost::json::array settings{boost::json::object{{"id", 1},
                                                    {"voucher_type", "sales_invoice"},
                                                    {"show_voucher_number", "on"},
                                                    {"start_number", start}}};
    boost::json::object answer{{"status", 1}, {"voucher_number_settings", settings}};
    return QByteArray::fromStdString(boost::json::serialize(answer));
}

// The order counts, because the lists are compared whole: a stored sale must show Voucher Setting
// first and then these four as they stand here.
const QStringList kExports{"Excel File", "PDF File", "Print", "Whatsapp"};

} // namespace

// The export table is checked on the form's static lookups alone. The other tests open a form on a
// Host of their own, then read its menu or trigger an entry and watch the requests, launches and
// routes that follow.
class VoucherFormMenuTest : public QObject {
    Q_OBJECT

private slots:
    // An empty endpoint stands for a kind without a single export. The two must agree: menuEntries
    // expects no export entries for stored Expense and CashBank vouchers, whose endpoints are
    // empty here.
    void exportTable_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("parameter");
        QTest::newRow("sale") << "Sales"
                              << "sale_single_export"
                              << "sale_id";
        QTest::newRow("order") << "Estimate/Sales Order"
                               << "estimate_sale_single_export"
                               << "sale_id";
        QTest::newRow("purchase") << "Purchase"
                                  << "purchase_single_export"
                                  << "purchase_id";
        QTest::newRow("purchase order") << "Purchase Order"
                                        << "estimate_purchase_single_export"
                                        << "purchase_id";
        QTest::newRow("cash") << "Cash"
                              << "cash_single_export"
                              << "cash_bank_voucher_id";
        QTest::newRow("bank") << "Bank"
                              << "bank_single_export"
                              << "cash_bank_voucher_id";
        // An empty endpoint does not imply an empty parameter: this kind keeps the id parameter
        // that Cash and Bank use.
        QTest::newRow("cash or bank") << "CashBank"
                                      << ""
                                      << "cash_bank_voucher_id";
        QTest::newRow("journal") << "Journal"
                                 << "journal_single_export"
                                 << "journal_id";
        QTest::newRow("gst expense") << "GstExpense"
                                     << "gst_expense_single_export"
                                     << "gst_expense_id";
        QTest::newRow("credit note") << "Credit Note"
                                     << "credit_note_single_export"
                                     << "credit_note_id";
        QTest::newRow("debit note") << "Debit Note"
                                    << "debit_note_single_export"
                                    << "debit_note_id";
        QTest::newRow("expense") << "Expense"
                                 << ""
                                 << "";
        // The lookup is case-sensitive: "sales" is not "Sales" and gets two empty strings, just as
        // Expense does.
        QTest::newRow("other, case differs") << "sales"
                                             << ""
                                             << "";
    }
    void exportTable() {
        QFETCH(QString, kind);
        QFETCH(QString, endpoint);
        QFETCH(QString, parameter);
        QCOMPARE(GenericEntryFormScreen::singleExportEndpoint(kind), endpoint);
        QCOMPARE(GenericEntryFormScreen::singleExportParamName(kind), parameter);
    }

    // New vouchers offer the numbering setting alone; stored ones the exports as well, except
    // the kinds without an export endpoint; a kind without a setting offers nothing when new.
    void menuEntries_data() {
        // The shown column holds the whole menu in order, without separators.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("new sale") << "Sales" << false << QStringList{"Voucher Setting"};
        QTest::newRow("stored sale")
            << "Sales" << true << (QStringList{"Voucher Setting"} + kExports);
        QTest::newRow("stored journal")
            << "Journal" << true << (QStringList{"Voucher Setting"} + kExports);
        QTest::newRow("stored expense") << "Expense" << true << QStringList{"Voucher Setting"};
        QTest::newRow("stored cash or bank")
            << "CashBank" << true << QStringList{"Voucher Setting"};
        // The empty list means that the button itself is absent, not that it opens an empty menu.
        QTest::newRow("new, no setting") << "Contra" << false << QStringList{};
    }
    void menuEntries() {
        QFETCH(QString, kind);
        QFETCH(bool, stored);
        QFETCH(QStringList, shown);
        Host host;
        // Contra gets a sales controller made directly with that kind, while the other kinds go
        // through makeKind.
        const auto controller = kind == QLatin1String("Contra")
                                    ? host.f.make<SalesEntryController>(kind)
                                    : vouchertest::makeKind(host.f, kind);
        auto* form = host.open(controller);
        QVERIFY(form);
        // Edit mode is switched on the controller with no record loaded, since the menu is
        // expected to follow this flag alone. Settling afterwards gives the form time to react
        // before its button is looked up.
        controller->isEditMode.set(stored);
        customertest::settle();
        QToolButton* button = menuButton(form);
        if (shown.isEmpty()) {
            QVERIFY(button == nullptr);
            return;
        }
        QVERIFY(button);
        // The button must carry a name for screen readers as well as its entries.
        QVERIFY(!button->accessibleName().isEmpty());
        QCOMPARE(entries(button), shown);
    }

    // "PDF File" on stored sale 42 fetches its export in the app: the token never goes to a
    // program outside it, nor into the log.
    void storedSalePdf() {
        Host host;
        const QString token = QStringLiteral("tok-export-7f3a9c");
        host.f.env.fakes.secureStore->setEntry(QString(corvane::Constants::kAccessToken), token);
        // Drops the token the session may already hold, so that the next request has to read the
        // one just put into the store.
        corvane::Session::forgetAccessToken();
        // Capturing starts before the form opens and the export runs, so the check at the end
        // covers the log lines of both.
        testsupport::LogCapture log;
        // The answer has to be in place before the entry is triggered. A PDF header and end mark
        // with the PDF content type are enough here, as the test does not look at the pages.
        host.f.env.server->setAnswer(QStringLiteral("/api/sale_single_export"),
                                     testsupport::FakeAnswer::raw(QByteArray("%PDF-1.4\n%%EOF\n"),
                                                                  QByteArray("application/pdf")));
        boost::json::object sale{
            {"id", 42},
            {"inv_number", "S-42"},
            {"party_detail",
             boost::json::object{{"id", 5}, {"company_name", "Ravi"}, {"phoneno", "9800000000"}}},
            {"payment_type", "Cash"},
            {"voucher_date", "2025-03-14"},
            {"inv_date", "2025-03-14"}};
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales, voucherformtest::record(sale));
        QVERIFY(form);
        // The stored record turns edit mode on by itself here, and the export entries appear only
        // after that.
        QTRY_VERIFY(sales->isEditMode.get());
        customertest::settle();
        QToolButton* button = menuButton(form);
        QVERIFY(button);
        QAction* pdf = entryNamed(button, QStringLiteral("PDF File"));
        QVERIFY(pdf);
        // Launches made while the form was opening are left out: only those from this position on
        // are examined later.
        const int launchedBefore = int(host.f.env.fakes.urlLauncher->launched().size());
        pdf->trigger();
        // The trigger returns before the request has arrived, so the test waits for it before
        // reading its parts.
        QVERIFY(host.f.env.waitFor(QStringLiteral("sale_single_export"), 1));
        const auto request = host.f.env.requestsTo(QStringLiteral("sale_single_export")).last();
        QCOMPARE(request.method, QStringLiteral("GET"));
        // The id sent is that of the record, 42, and not its number S-42.
        QCOMPARE(request.query.queryItemValue(QStringLiteral("sale_id")), QStringLiteral("42"));
        QCOMPARE(request.query.queryItemValue(QStringLiteral("format")), QStringLiteral("pdf"));
        // The launches and the log are judged only after the answer has been handled, since a file
        // is opened no earlier than that.
        QVERIFY(host.f.env.waitUntilAnswered());
        customertest::settle();
        // Only the saved file may be opened, never the export address with its token.
        for (const QUrl& url : host.f.env.fakes.urlLauncher->launched().mid(launchedBefore))
            QVERIFY2(url.isLocalFile(), qPrintable(url.toString()));
        // The request carried the token, and no log line holds it.
        QVERIFY(QString::fromLatin1(request.header("authorization")).contains(token) ||
                request.query.queryItemValue(QStringLiteral("userToken")) == token);
        for (const QString& line : log.texts())
            QVERIFY2(!line.contains(token), qPrintable(line));
    }

    // After the numbering page closes, a new voucher shows the numbering read again.
    void numberingAfterTheSettingsPage() {
        // The navigator needs both routes: the settings page to go to and a home page. Plain
        // labels do, because only the route's name and the return from it matter.
        Host host;
        platform::nav::RouteEntry settings;
        settings.name = QStringLiteral("/voucherNumberSetting");
        settings.page = [](const platform::nav::RouteSettings&) {
            return new QLabel(QStringLiteral("numbering"));
        };
        platform::nav::RouteEntry home;
        home.name = QStringLiteral("/home");
        home.page = [](const platform::nav::RouteSettings&) { return new QLabel("home"); };
        host.navigator.setRoutes({home, settings});
        // The first numbering is set before the form opens, because a new sale reads it on opening
        // and shows 001.
        host.f.env.answer(QStringLiteral("voucher_number_setting_list"), numbering(1));
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales);
        QVERIFY(form);
        QTRY_COMPARE(sales->invNumberController->text(), QStringLiteral("001"));
        QAction* setting = entryNamed(menuButton(form), QStringLiteral("Voucher Setting"));
        QVERIFY(setting);
        setting->trigger();
        QTRY_COMPARE(host.navigator.currentRoute(), QStringLiteral("/voucherNumberSetting"));
        // The answer changes while the settings page is on top. The form still holds 001 from its
        // first reading, so 009 can only come from a second request made after the return.
        host.f.env.answer(QStringLiteral("voucher_number_setting_list"), numbering(9));
        QVERIFY(host.navigator.back());
        QTRY_COMPARE(sales->invNumberController->text(), QStringLiteral("009"));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
VELKORA_TEST(VoucherFormMenuTest)
#include "tst_voucher_form_menu.moc"
