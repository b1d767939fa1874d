// Renders the cash book, bank book and journal screens to gallery/account_report_*.png beside
// this test program: the cash book with rows and totals, the bank book with a cheque line, the
// empty book, and the journal with its rows and one voucher's details dialog. Every shown
// control has an accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/account_report/book_fixtures.h"
#include "corvane/controllers_home/home_test_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_screen.h"
#include "corvane/widget/screen/account/report/journal_report/journal_report_screen.h"
#include "platform/nav/navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace corvane;
using gallerytest::unnamedControls;

namespace {

// Opens each report screen on a test navigator, feeds it one canned page and grabs the window when
// the list reports the expected state. Each test registers its answer first, because open() builds
// the screen and lets its request run. open() does not promise that the rows are there, so the
// tests wait on the list's shown state before calling save(). The journal test goes one step
// further and pictures a dialog above the screen.
QString accountReportPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("account_report_") + name);
}

// The totals agree with the rows: 5450.5 received less 3000 paid leaves 2450.5. Only the first row
// has a cheque number and date, so the picture shows a line with a cheque next to one without,
// whose remark is just "-".
const QByteArray kBankPage = R"({"status":1,"total_page":1,"total_amount":2450.5,
  "total_receipted":5450.5,"total_payment":3000,
  "data":[{"id":1,"voucher_number":"BR-14","entry_date":"12-03-2024",
           "payment_receipt_type":"Receipt","amount":5450.50,"remark":"Service bill 1042",
           "check_dd_number":"004512","check_dd_date":"11-03-2024",
           "opposite_account_detail":{"name":"Patel Auto Parts"},
           "cash_bank_account_detail":{"name":"HDFC Current"}},
          {"id":2,"voucher_number":"BP-3","entry_date":"13-03-2024",
           "payment_receipt_type":"Payment Voucher","amount":3000,"remark":"-",
           "opposite_account_detail":{"name":"Shree Lubricants"},
           "cash_bank_account_detail":{"name":"HDFC Current"}}]})";

} // namespace

class AccountReportScreensGalleryTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<hometest::AppWindow> app;

    // Takes the screen's constructor call as a function, so one helper serves screens of different
    // types. The function is copied into the route's builder, which therefore does not depend on
    // the caller's temporary. The page comes back as a plain QWidget, and callers cast it and
    // check for null.
    template <typename Make>
    QWidget* open(const QString& name, Make make) {
        app->navigator.push([make](const platform::nav::RouteSettings&) { return make(); }, name);
        app->window.show();
        env->server.roundTrip();
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
        return app->navigator.currentPage();
    }
    bool save(const QString& name) {
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
        // Looks through the whole window and not just the current page, so controls shown outside
        // the page are checked as well.
        const QStringList unnamed = unnamedControls(&app->window);
        if (!unnamed.isEmpty()) {
            qWarning() << "unnamed controls" << unnamed;
            return false;
        }
        return app->window.grab().save(accountReportPath(name));
    }

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }
    void init() {
        // The dialog lock is shared by the whole process. Resetting it before and after each test
        // keeps a dialog left open in one test from affecting the next.
        AppDialogHelper::resetLock();
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<hometest::AppWindow>();
        app->window.resize(520, 760);
    }
    void cleanup() {
        // The window goes first, so its screens are destroyed while the environment still exists.
        app.reset();
        env.reset();
        AppDialogHelper::resetLock();
    }

    void cashBook() {
        env->answer(QStringLiteral("cash_report"), booktest::cashPage(4, 101, "1"));
        auto* screen = qobject_cast<CashBankReportScreen*>(open(QStringLiteral("/cashReport"), [] {
            return new CashBankReportScreen(QStringLiteral("Cash Report"), QStringLiteral("cash"));
        }));
        QVERIFY(screen);
        // The answer arrives through the event loop, so the state is polled. A picture taken
        // earlier could show the list still loading.
        QTRY_COMPARE(screen->list()->shown(), PagedListView::Shown::Rows);
        QVERIFY(save(QStringLiteral("cash_book")));
    }

    void bankBookWithCheque() {
        // The bank book uses the same screen class as the cash book; the title, the kind and the
        // request that is answered differ.
        env->answer(QStringLiteral("bank_report"), kBankPage);
        auto* screen = qobject_cast<CashBankReportScreen*>(open(QStringLiteral("/bankReport"), [] {
            return new CashBankReportScreen(QStringLiteral("Bank Report"), QStringLiteral("bank"));
        }));
        QVERIFY(screen);
        QTRY_COMPARE(screen->list()->shown(), PagedListView::Shown::Rows);
        QVERIFY(save(QStringLiteral("bank_book")));
    }

    void emptyBook() {
        env->answer(
            QStringLiteral("cash_report"),
            R"({"status":1,"total_amount":0,"total_receipted":0,"total_payment":0,"data":[]})");
        auto* screen = qobject_cast<CashBankReportScreen*>(open(QStringLiteral("/cashReport"), [] {
            return new CashBankReportScreen(QStringLiteral("Cash Report"), QStringLiteral("cash"));
        }));
        QVERIFY(screen);
        // Empty is a state of its own, apart from Rows, so this check also fails if the list is
        // still loading when the wait ends.
        QTRY_COMPARE(screen->list()->shown(), PagedListView::Shown::Empty);
        // The answer does carry totals, all of them 0, yet an empty book shows no summary cards.
        QVERIFY(screen->summaryTitles().isEmpty());
        QVERIFY(save(QStringLiteral("empty")));
    }

    void journalWithDetails() {
        env->answer(QStringLiteral("journal_report"), booktest::kJournalPage);
        auto* screen = qobject_cast<JournalReportScreen*>(
            open(QStringLiteral("/journalReport"), [] { return new JournalReportScreen; }));
        QVERIFY(screen);
        QTRY_COMPARE(screen->list()->shown(), PagedListView::Shown::Rows);
        // The plain journal is saved before the dialog opens, since the dialog would cover it.
        QVERIFY(save(QStringLiteral("journal")));
        // Opens the first voucher by its index, so the rows must have been loaded. The wait below
        // makes sure the dialog is up before the second picture.
        screen->openDetails(0);
        QTRY_VERIFY(app->overlays->topModalContent() != nullptr);
        QVERIFY(save(QStringLiteral("journal_details")));
    }
};

VELKORA_TEST(AccountReportScreensGalleryTest)
#include "tst_account_report_screens_gallery.moc"
