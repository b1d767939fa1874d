// Renders the payable and receivable reports to PNG files under gallery/ beside this test
// program: both with parties and their total, and the empty state. Every focus stop has a
// name and a role for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/screen/report/ui/payable_receivable_report_screen.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::checkFocusStopsHaveNames;
using gallerytest::galleryDir;

namespace {

// Feeds canned report answers to a fake API, pushes the report screen into a test window once per
// data row, and saves the loaded page as a PNG. The answers must be registered before the push,
// since the screen's requests are served from them. After the load, the list is laid out, focus
// stops are checked and the page is grabbed.
const QByteArray kReceivable =
    R"({"status":1,"total_page":1,"total_receivable":18250.5,"data":[)"
    R"({"id":1,"name":"Ravi Kumar","mobile":"9812345678","group_name":"Sundry Debtors",)"
    R"("opening_balance":0,"debit_amount":12500,"credit_amount":2000,"receivable_amount":10500,)"
    R"("last_transaction_date":"2024-02-28"},)"
    R"({"id":2,"name":"Meena Traders","group_name":"Sundry Debtors","opening_balance":1500.5,)"
    R"("debit_amount":8250,"credit_amount":2000,"receivable_amount":7750.5}]})";
// Amounts here add up the opposite way to the receivable rows: 5000 + 12000.5 - 2500 = 14500.5,
// against 0 + 12500 - 2000 = 10500 there. With the second party's 1951.75 the total is 16452.25,
// so change rows and total together.
const QByteArray kPayable =
    R"({"status":1,"total_page":1,"total_payable":16452.25,"data":[)"
    R"({"id":1,"name":"SHREE AUTO PARTS","mobile":"9000000101","group_name":"Sundry Creditors",)"
    R"("opening_balance":5000,"debit_amount":2500,"credit_amount":12000.5,)"
    R"("payable_amount":14500.5,"last_transaction_date":"2024-02-20"},)"
    R"({"id":2,"name":"DECCAN LUBRICANTS","mobile":"9000000102","group_name":"Sundry Creditors",)"
    R"("opening_balance":0,"debit_amount":1000,"credit_amount":2951.75,"payable_amount":1951.75}]})";

} // namespace

class BalanceReportGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    // The empty flag only changes the receivable answer; a row with both flags true would still
    // show the payable parties.
    void report_data() {
        QTest::addColumn<bool>("payable");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("name");
        QTest::newRow("receivable") << false << false << "receivable_report";
        QTest::newRow("payable") << true << false << "payable_report";
        QTest::newRow("empty") << false << true << "receivable_report_empty";
    }
    void report() {
        QFETCH(bool, payable);
        QFETCH(bool, empty);
        QFETCH(QString, name);
        hometest::ApiEnvironment env;
        env.answer(QStringLiteral("receivable_report"),
                   empty ? QByteArray(R"({"status":1,"data":[]})") : kReceivable);
        env.answer(QStringLiteral("payable_report"), kPayable);
        hometest::AppWindow window;
        const auto type =
            payable ? corvane::ReportBalanceType::payable : corvane::ReportBalanceType::receivable;
        window.navigator.push(
            [type](const auto&) { return new corvane::PayableReceivableReportScreen(type); },
            QStringLiteral("report"));
        window.window.resize(720, 820);
        window.window.show();
        auto* page =
            qobject_cast<corvane::PayableReceivableReportScreen*>(window.navigator.currentPage());
        // The cast gives null when another page, or none, is current, so this stops the test
        // before page is used.
        QVERIFY(page);
        // Both conditions matter: a loading flag that is false could also mean that no request has
        // gone out yet.
        hometest::spinUntil([&env, page] {
            return !env.server.requests().isEmpty() && !page->controller()->isLoading.get();
        });
        // Handling one event can queue another, so a single pass might leave work undone.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        page->list()->layoutNow();
        checkFocusStopsHaveNames(page);
        QVERIFY(page->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
};

VELKORA_TEST(BalanceReportGalleryTest)
#include "tst_balance_report_gallery.moc"
