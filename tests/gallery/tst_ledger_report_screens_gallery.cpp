// Renders the ledger, register and stock report screens to gallery/ledger_report_*.png beside
// this test program: the account ledger with its totals, its filter sheet, and a personal
// ledger, the sales register with its totals, the stock report with its "+" menu open and a
// product's stock ledger with its opening line and totals. Every shown control has an accessible
// name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/account_report/ledger_fixtures.h"
#include "corvane/account_report/register_fixtures.h"
#include "corvane/account_report/stock_fixtures.h"
#include "corvane/controllers_home/home_test_support.h"

#include "corvane/models/entity/account_master_data.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/ledger/account_ledger/account_ledger_screen.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_screen.h"
#include "corvane/widget/screen/account/report/register_report/register_report_screen.h"
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_screen.h"
#include "corvane/widget/screen/account/report/stock_report/stockreport/stock_report_screen.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace corvane;

namespace {

// The shared prefix is added before the folder is worked out, so "account_ledger" is asked for as
// "ledger_report_account_ledger".
QString ledgerReportPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("ledger_report_") + name);
}

// Walks every widget below root, at any depth, and lists each faulty control as
// "ClassName#objectName" so that the warning in save() points at it. An empty list means that the
// check passed. Root itself is not looked at.
QStringList unnamedLedgerControls(QWidget* root) {
    QStringList out;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // isVisible() is false when any ancestor is hidden, so controls on a hidden page are
        // skipped as well. Controls that are merely scrolled out of view still count as visible
        // and are checked.
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        // The casts also match subclasses, so a QPushButton counts as a button and a QListView as
        // an item view. A focusable widget of another kind, such as a plain custom widget, is not
        // reported here.
        const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QLineEdit*>(widget) != nullptr ||
                             qobject_cast<QAbstractItemView*>(widget) != nullptr;
        // Trimming makes a name of nothing but spaces count as missing.
        if (control && widget->accessibleName().trimmed().isEmpty())
            out.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
                       widget->objectName());
    }
    return out;
}

// Builds a one-page account ledger answer with four accounts, ids 1 to 4. The totals are fixed
// figures that agree with each other and are not summed from the rows: 12500 opening + 61200 debit
// - 48250.75 credit = 25449.25 closing.
QByteArray namedAccounts() {
    hometest::JsonArray rows;
    const char* names[] = {"Ravi Traders", "Patel Auto Parts", "Shree Lubricants", "Cash"};
    int id = 1;
    for (const char* name : names)
        rows.push_back(ledgertest::account(id++, name));
    hometest::JsonObject answer;
    answer["status"] = 1;
    answer["total_opening"] = 12500;
    answer["total_credit"] = 48250.75;
    answer["total_debit"] = 61200;
    answer["total_closing"] = 25449.25;
    answer["total_pages"] = 1;
    answer["data"] = rows;
    return hometest::jsonText(answer);
}

} // namespace

class LedgerReportScreensGalleryTest : public QObject {
    Q_OBJECT
private:
    // Declared before app so that, even without cleanup(), members are destroyed in reverse order:
    // the window first, then the environment it was opened in.
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<hometest::AppWindow> app;

    // Pushes a route that builds its page with make, then returns the page now on top as a plain
    // QWidget. Callers cast it to the screen they expect and check for null, which catches a wrong
    // page. The list may still be filling on return, so callers also wait for its state.
    template <typename Make>
    QWidget* open(const QString& name, Make make) {
        // The lambda captures make by value, so the route builder stays valid even if it runs
        // after open() has returned.
        app->navigator.push([make](const platform::nav::RouteSettings&) { return make(); }, name);
        app->window.show();
        env->server.roundTrip();
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
        return app->navigator.currentPage();
    }
    // Returns false when a control has no name or the file cannot be written, so callers wrap it
    // in QVERIFY. The name check comes before the grab, so a failing screen leaves no new picture.
    bool save(const QString& name) {
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
        // The whole window is searched, not just the page that open() returned, so controls lying
        // outside that page are held to the same rule.
        const QStringList unnamed = unnamedLedgerControls(&app->window);
        if (!unnamed.isEmpty()) {
            qWarning() << "unnamed controls" << unnamed;
            return false;
        }
        return app->window.grab().save(ledgerReportPath(name));
    }

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }
    void init() {
        // The lock belongs to the class, not to app or env, so rebuilding those two does not clear
        // it. Some tests end with a sheet or menu still open, hence the reset both before and
        // after each test.
        AppDialogHelper::resetLock();
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<hometest::AppWindow>();
        // A fixed size keeps the pictures comparable from one run to the next.
        app->window.resize(520, 760);
    }
    void cleanup() {
        // The window and its pages must go while the environment still exists, so app is reset
        // before env.
        app.reset();
        env.reset();
        AppDialogHelper::resetLock();
    }

    // Takes two pictures of one screen. The plain list comes first because the filter sheet, once
    // opened, stays open until cleanup().
    void accountLedgerAndSheet() {
        // The answer has to be registered before open(), which pushes the screen and makes a round
        // trip to the server.
        env->answer(QStringLiteral("account_ledger_report"), namedAccounts());
        // The controller is registered and given its one group before the screen is built, so the
        // group list is already filled when the sheet opens.
        auto lists = platform::state::Registry::instance().put<CustomListController>(
            [] { return std::make_shared<CustomListController>(); });
        AccountMasterData debtors;
        debtors.id = 2;
        debtors.name = QStringLiteral("Sundry Debtors");
        lists->groupNameList.assignAll({debtors});
        auto* screen = qobject_cast<AccountLedgerScreen*>(
            open(QStringLiteral("/accountLedger"), [] { return new AccountLedgerScreen; }));
        QVERIFY(screen);
        // QTRY_COMPARE keeps the event loop running while it polls, which lets the answer arrive.
        // A plain QCOMPARE could fail on the loading state.
        QTRY_COMPARE(screen->list()->shown(), PagedListView::Shown::Rows);
        // Four titles, as many as the money totals in namedAccounts(). Waiting for them keeps the
        // picture from being taken before the footer is there.
        QTRY_COMPARE(screen->footerTitles().size(), 4);
        QVERIFY(save(QStringLiteral("account_ledger")));
        screen->openFilterSheet();
        // Without this wait the second picture could show the list with no sheet over it.
        QTRY_VERIFY(app->overlays->topModalContent() != nullptr);
        QVERIFY(save(QStringLiteral("account_ledger_filter")));
    }

    void personalLedger() {
        hometest::JsonArray lines{ledgertest::line(11, "Sales Invoice"),
                                  ledgertest::line(12, "Receipt"),
                                  ledgertest::line(13, "Purchase Return")};
        env->answer(QStringLiteral("personal_ledger_report"), ledgertest::ledger(lines));
        auto* screen =
            qobject_cast<PersonalLedgerScreen*>(open(QStringLiteral("/personalLedger"), [] {
                return new PersonalLedgerScreen(3, QStringLiteral("Ravi Traders"));
            }));
        QVERIFY(screen);
        QTRY_COMPARE(screen->shownState(), QStringLiteral("list"));
        QVERIFY(save(QStringLiteral("personal_ledger")));
    }

    // The three bills differ in their text arguments: defaults, an empty string for one, and a
    // null pointer for another. The picture therefore covers blank and absent text beside a full
    // row.
    void salesRegister() {
        hometest::JsonArray rows{registertest::bill(1),
                                 registertest::bill(2, "Patel Auto Parts", ""),
                                 registertest::bill(3, nullptr)};
        hometest::JsonObject answer;
        answer["status"] = 1;
        answer["data"] = rows;
        // Five totals are sent and five footer titles are awaited below. The bill total is its own
        // figure, 3540.5, while the taxable and tax amounts add up to 3540.
        answer["total_taxable_amount"] = 3000;
        answer["total_state_tax_amount"] = 270;
        answer["total_central_tax_amount"] = 270;
        answer["total_integrated_tax_amount"] = 0;
        answer["total_bill_amount"] = 3540.5;
        env->answer(QStringLiteral("sales_register_report"), hometest::jsonText(answer));
        auto* screen =
            qobject_cast<RegisterReportScreen*>(open(QStringLiteral("/salesRegisterReport"), [] {
                return new RegisterReportScreen(RegisterType::sales);
            }));
        QVERIFY(screen);
        QTRY_COMPARE(screen->list()->shown(), PagedListView::Shown::Rows);
        QTRY_COMPARE(screen->footerTitles().size(), 5);
        QVERIFY(save(QStringLiteral("sales_register")));
    }

    void stockReportWithMenu() {
        env->answer(QStringLiteral("stock_product_list"), stocktest::products({1, 2, 3}));
        auto* screen = qobject_cast<StockReportScreen*>(
            open(QStringLiteral("/stockReport"), [] { return new StockReportScreen; }));
        QVERIFY(screen);
        QTRY_COMPARE(screen->list()->shown(), PagedListView::Shown::Rows);
        QVERIFY(save(QStringLiteral("stock_report")));
        // Opened only after the list picture is saved, since the menu would otherwise lie over the
        // rows.
        screen->openNewVoucherMenu();
        QTRY_VERIFY(app->overlays->topModalContent() != nullptr);
        QVERIFY(save(QStringLiteral("stock_report_menu")));
    }

    void stockProductLedger() {
        env->answer(QStringLiteral("stock_product_ledger"), stocktest::ledger());
        auto* screen = qobject_cast<StockProductLedgerScreen*>(
            open(QStringLiteral("StockProductLedgerScreen"),
                 [] { return new StockProductLedgerScreen(5); }));
        QVERIFY(screen);
        QTRY_COMPARE(screen->list()->shown(), PagedListView::Shown::Rows);
        // This footer has six titles, against four on the account ledger and five on the sales
        // register.
        QTRY_COMPARE(screen->footerTitles().size(), 6);
        QVERIFY(save(QStringLiteral("stock_product_ledger")));
    }
};

VELKORA_TEST(LedgerReportScreensGalleryTest)
#include "tst_ledger_report_screens_gallery.moc"
