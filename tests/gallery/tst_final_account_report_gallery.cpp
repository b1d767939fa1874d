// Renders the final accounts to gallery/final_account_*.png beside this test program: the
// balance sheet with the difference banner and its two tabs, and the profit and loss account
// with a group opened to its accounts. Every shown control has an accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_group_model.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_controller.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_screen.h"
#include "platform/nav/navigator.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace corvane;
using gallerytest::unreadControls;

namespace {

// Puts the shared prefix before the picture's name, so "balance_sheet" becomes
// "final_account_balance_sheet" for galleryPath.
QString finalAccountPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("final_account_") + name);
}

// The liabilities add up to the stated total, 200000 + 2430.50 + 17110 + 95570 = 315110.5, and
// 315110.5 - 315100 gives the difference of 10.5 behind the banner. One amount is the text
// "2,430.50" with a comma, where the others are numbers. "Profit and Loss A/c" and "Closing Stock"
// have no accounts list, so groups without accounts are drawn too.
const QByteArray kBalanceSheet = R"json({"status":1,"total_liabilities":315110.5,
  "total_assets":315100,"difference":10.5,"difference_found":"yes",
  "liabilities":[
    {"group_id":11,"group_name":"Capital Account","amount":200000,
     "accounts":[{"account_id":61,"account_name":"Owner Capital","amount":200000}]},
    {"group_id":12,"group_name":"Duties and Taxes","amount":"2,430.50",
     "accounts":[{"account_id":62,"account_name":"Output CGST","amount":1215.25},
                 {"account_id":63,"account_name":"Output SGST","amount":1215.25}]},
    {"group_id":13,"group_name":"Sundry Creditors","amount":17110,
     "accounts":[{"account_id":64,"account_name":"Shree Auto Spares","amount":11800}]},
    {"group_id":14,"group_name":"Profit and Loss A/c","amount":95570}],
  "assets":[
    {"group_id":21,"group_name":"Fixed Assets","amount":150000,
     "accounts":[{"account_id":71,"account_name":"Workshop Equipment","amount":150000}]},
    {"group_id":22,"group_name":"Closing Stock","amount":18000}]})json";

// The net profit is the credit total less the debit total, 182500.5 - 135000 = 47500.5, and it
// appears again as the last debit group. Indirect Expenses, the group the test opens, is made up
// of 12000 + 2000 + 35000 = 49000.
const QByteArray kProfitLoss = R"json({"status":1,"total_debit":135000,"total_credit":182500.5,
  "net_profit":47500.5,
  "debit":[
    {"group_id":31,"group_name":"Purchase Accounts","amount":14500,
     "accounts":[{"account_id":81,"account_name":"Shree Auto Spares","amount":10000},
                 {"account_id":82,"account_name":"Patel Lubricants","amount":4500}]},
    {"group_id":32,"group_name":"Indirect Expenses","amount":49000,
     "accounts":[{"account_id":83,"account_name":"Workshop Rent","amount":12000},
                 {"account_id":84,"account_name":"Electricity","amount":2000},
                 {"account_id":85,"account_name":"Salary","amount":35000}]},
    {"group_id":33,"group_name":"Net Profit","amount":47500.5}],
  "credit":[
    {"group_id":41,"group_name":"Sales Accounts","amount":164500.5,
     "accounts":[{"account_id":91,"account_name":"Service Income","amount":120000.5},
                 {"account_id":92,"account_name":"Parts Sales","amount":44500}]},
    {"group_id":42,"group_name":"Closing Stock","amount":18000}]})json";

} // namespace

class FinalAccountReportGalleryTest : public QObject {
    Q_OBJECT
private:
    // The environment has to outlive the window whose screens talk to its server: init() creates
    // it first and cleanup() drops it last.
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<hometest::AppWindow> app;

    // Register the answer with env before calling this, as the screen sends its request during the
    // rounds below. The result is null when another page is on top, so callers check it.
    FinalAccountReportScreen* open(FinalAccountReportType type) {
        app->navigator.push(
            [type](const platform::nav::RouteSettings&) {
                return new FinalAccountReportScreen(type);
            },
            FinalAccountReportTypes::of(type).route);
        app->window.show();
        // A round passes traffic to and from the server and then handles the events that follow
        // from it. Three rounds leave time for the screen to send its request, take the answer and
        // build its rows.
        for (int round = 0; round < 3; ++round) {
            env->server.roundTrip();
            for (int i = 0; i < 8; ++i)
                QCoreApplication::processEvents();
        }
        return qobject_cast<FinalAccountReportScreen*>(app->navigator.currentPage());
    }
    // Returns false instead of using QVERIFY here, because QVERIFY would leave only this helper.
    // With QVERIFY around the call, the test function itself stops.
    bool save(const QString& name) {
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
        const QStringList unnamed = unreadControls(&app->window);
        // The names of the controls go to the log, since the caller learns no more than that the
        // save failed.
        if (!unnamed.isEmpty()) {
            qWarning() << "unnamed controls" << unnamed;
            return false;
        }
        return app->window.grab().save(finalAccountPath(name));
    }

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }
    // Every test starts with the dialog lock open, a new server without answers and a new window,
    // so no state passes from one test to the next.
    void init() {
        AppDialogHelper::resetLock();
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<hometest::AppWindow>();
        app->window.resize(560, 860);
    }
    // The window goes first, while the environment it uses still exists. The lock is cleared last,
    // as a dialog closed with the window might have left it set.
    void cleanup() {
        app.reset();
        env.reset();
        AppDialogHelper::resetLock();
    }

    void balanceSheetWithBanner() {
        env->answer(QStringLiteral("balance_sheet_report"), kBalanceSheet);
        FinalAccountReportScreen* screen = open(FinalAccountReportType::balanceSheet);
        QVERIFY(screen);
        // Waits until the tabs are shown, because the banner text and the picture only make sense
        // after the report has loaded.
        QTRY_COMPARE(screen->body(), FinalAccountReportScreen::Body::Tabs);
        QCOMPARE(screen->bannerText(), QStringLiteral("Balance Sheet difference found!"));
        QVERIFY(save(QStringLiteral("balance_sheet")));
    }

    void profitLossWithAnOpenGroup() {
        env->answer(QStringLiteral("profit_loss_report"), kProfitLoss);
        FinalAccountReportScreen* screen = open(FinalAccountReportType::profitLoss);
        QVERIFY(screen);
        QTRY_COMPARE(screen->body(), FinalAccountReportScreen::Body::Tabs);
        screen->activateRow(1); // Indirect Expenses
        // The debit side shows its three groups, and opening Indirect Expenses adds its three
        // accounts, 3 + 3 = 6. Purchase Accounts at index 0 has two accounts and would give 5, so
        // the count also proves that the right group was opened.
        QCOMPARE(screen->groupModel()->rowCount(), 6);
        QVERIFY(save(QStringLiteral("profit_loss_open")));
    }
};

VELKORA_TEST(FinalAccountReportGalleryTest)
#include "tst_final_account_report_gallery.moc"
