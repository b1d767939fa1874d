/*
 * Drives the app's route table through a real Navigator and checks which page opens, who may open
 * it, what its arguments become and which controllers it leaves in the registry. The sign-in state
 * is a preference in the fake services: signIn() writes it and AuthMiddleware reads it when a
 * route is opened, so a test sets it before it pushes. The registry, the services and the sign-in
 * reader are shared by the whole process, so init() and cleanup() put them back around each case.
 * Two tables at the top, the unguarded routes and the built screens, hold the expectations that
 * several tests share.
 */
#include "support/test_registry.h"

#include "corvane/middleware/auth_middleware.h"
#include "corvane/pages/app_pages.h"
#include "corvane/pages/placeholder_page.h"
#include "corvane/pages/route_arguments.h"
#include "corvane/screens/register/login_controller.h"
#include "corvane/screens/splash/splash_screen.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/controllers/referral_controller.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/pdf_viewer_screen.h"
#include "corvane/widget/screen/account/controllers/vouchers/cash_bank_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/credit_note_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/debit_note_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/estimate_purchase_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/estimate_sale_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/expense_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/gst_expense_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/journal_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "corvane/widget/screen/account/generic/generic_entry_form_screen.h"
#include "corvane/widget/screen/account/generic/generic_entry_list_screen.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_controller.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_screen.h"
#include "corvane/widget/screen/attendance/ui/attendance_screen.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

using corvane::AppPages;
using corvane::AuthMiddleware;
using corvane::PlaceholderPage;
using platform::nav::Navigator;
using platform::nav::RouteSettings;

namespace {

// A sales voucher controller that counts the forced reloads of its list.
class CountingSales final : public corvane::SalesEntryController {
public:
    // Looks at forceRefresh alone and ignores silent. The count goes up before the load is
    // awaited, so a reload counts even if its load has not finished.
    QCoro::Task<> fetchEntryList(bool forceRefresh, bool silent) override {
        if (forceRefresh)
            ++forcedFetches;
        // The qualified call runs the base class's load; an unqualified one would come back into
        // this override without end.
        auto base = SalesEntryController::fetchEntryList(forceRefresh, silent);
        co_await std::move(base);
    }
    int forcedFetches = 0;
};

// Lets pages and dialogs that were closed go away before a test looks at the result. The deferred
// deletes are sent by hand because processEvents() does not deliver them when no event loop is
// running around it.
void drainEvents() {
    // Handling one event can post another, so a few rounds are run. This does not wait for timers
    // that are due later.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Has to match the route table in both directions: tableHasEveryRouteOnce() expects these routes,
// and no others, to have an empty middleware list.
const QStringList kUnguarded{"/", "/selection", "/login", "/garageemail", "/privacy", "/terms"};
// Routes whose real screen is built (no placeholder).
PlaceholderPage* placeholderOf(Navigator& navigator) {
    // Gives null when there is no page as well as when the page is a built screen, so callers test
    // the result before they use it.
    return qobject_cast<PlaceholderPage*>(navigator.currentPage());
}

// The routes whose screens are built, with the object name of each screen (empty: any page but
// a placeholder).
const QHash<QString, QString> kBuiltScreens{
    {"/login", "loginScreen"},
    {"/garageemail", "emailScreen"},
    {"/selection", "selectionScreen"},
    {"/multipleLogout", ""},
    {"/employeeReport", "employeeReportScreen"},
    {"/commissionReport", "commissionReport"},
    {"/pdf-viewer", "pdfViewerScreen"},
    {"/notification", "notificationPage"},
    {"/notificationSetting", "notificationSettingPage"},
    {"/payableReport", "payableReceivableReportScreen"},
    {"/receivableReport", "payableReceivableReportScreen"},
    {"/storebankdetails", "bankPage"},
    {"/garagereviews", "garageReview"},
    {"/customerlist", "customerListPage"},
    {"/vehiclelist", "vehicleListPage"},
    {"/duepaymentlist", "duePayments"},
    {"/manageCommissionList", "manageCommisionList"},
    {"/generalCommissionList", "generalManageCommissionForm"},
    {"/employeelist", "employeeListScreen"},
    {"/garment-form", "garmentFormScreen"},
    {"/jobsheet-form", "JobSheetForm"},
    {"/cart", "genericShopScreen"},
    {"/garage", "firstScreenGarage"},
    {"/customer", "FirstScreenUser"},
    {"/customerjoblist", "UserJobsheetList"},
    {"/customervechiclelist", "customerVehicleListPage"},
    {"/userFavourites", "userFaviourite"},
    {"/shop", "firstScreenShop"},
    {"/employee", "firstScreenEmployee"},
    {"/shopEmployee", "firstScreenShopEmployee"},
    {"/salesmen", "firstScreenSalesmen"},
    {"/order", "orderShop"},
    {"/wishlist", "genericShopScreen"},
    {"/productManage", "shopProductServiceList"},
    {"/partnerlist", "partnerListPage"},
    {"/partnerprofile", "partnerProfilePage"},
    {"/branchprofile", "branchProfilePage"},
    {"/branchlist", "branchListPage"},
    {"/businessprofile", "businessProfileScreen"},
    {"/privacy", "privacyPolicyPage"},
    {"/terms", "termsConditionPage"},
    {"/referEarn", "referEarnScreen"},
    {"/contactus", "contactUsPage"},
    {"/attendance", "attendanceScreen"},
    {"/workReport", "garageEmployeeReport"},
    {"/paymentReport", "garageEmployeeReport"},
    {"/profile", "profileScreen"},
    {"/invoiceSetting", "invoiceSettingPage"},
    {"/voucherNumberSetting", "voucherNumberSettingPage"},
    {"/salesEntry", "genericEntryListScreen"},
    {"/purchaseEntry", "genericEntryListScreen"},
    {"/estimateSaleEntry", "genericEntryListScreen"},
    {"/estimatePurchaseEntry", "genericEntryListScreen"},
    {"/cashEntry", "genericEntryListScreen"},
    {"/bankEntry", "genericEntryListScreen"},
    {"/journalEntry", "genericEntryListScreen"},
    {"/expenseEntry", "genericEntryListScreen"},
    {"/gstExpenseEntry", "genericEntryListScreen"},
    {"/creditNote", "genericEntryListScreen"},
    {"/debitNote", "genericEntryListScreen"},
    {"/creditNoteWithStock", "genericEntryListScreen"},
    {"/creditNoteWithoutStock", "genericEntryListScreen"},
    {"/debitNoteWithStock", "genericEntryListScreen"},
    {"/debitNoteWithoutStock", "genericEntryListScreen"},
    {"/quickEntry", "quickEntryListScreen"},
    {"/accountEdit", "accountCustomerForm"},
    {"/accountLedger", "accountLedgerScreen"},
    {"/stockReport", "stockReportScreen"},
    {"/salesRegisterReport", "registerReportScreen"},
    {"/purchaseRegisterReport", "registerReportScreen"},
    {"/creditNoteWithStockRegisterReport", "registerReportScreen"},
    {"/creditNoteWithoutStockRegisterReport", "registerReportScreen"},
    {"/debitNoteWithStockRegisterReport", "registerReportScreen"},
    {"/debitNoteWithoutStockRegisterReport", "registerReportScreen"},
    {"/personalLedger", "personalLedgerScreen"},
    {"/accountOption", "accountOptionPage"},
    {"/amcPlanList", "amcPlanListScreen"},
    {"/amcRevenueReport", "amcRevenueReport"},
    {"/whatsappWebConnect", "whatsappWebConnectScreen"},
    {"/cashReport", "cashBankReportScreen"},
    {"/bankReport", "cashBankReportScreen"},
    {"/journalReport", "journalReportScreen"},
    {"/salesgaragelist", "salesGarageListScreen"},
    {"/salesgarageeditlist", "garageShopAddUpdate"},
    {"/whatsappChats", "whatsAppChatListScreen"},
    {"/whatsappMessages", "whatsAppMessageScreen"},
    {"/whatsappIntegration", "whatsAppDashboardScreen"},
    {"/whatsappChat", "whatsAppChatContactListScreen"},
    {"/whatsappChatDetail", "whatsAppChatDetailScreen"},
    {"/gstReport", "gstReportScreen"},
    {"/balanceSheetReport", "finalAccountReportScreen"},
    {"/tradingReport", "finalAccountReportScreen"},
    {"/profitLossReport", "finalAccountReportScreen"},
    {"/garageShopProfile", "garageShopProfilePage"}};

// The route's page is shown: its built screen, or a placeholder naming the route.
bool showsPageOf(Navigator& navigator, const QString& route) {
    // Tells the page by its object name or, for a placeholder, by what it shows. Some routes share
    // a name, as /cart and /wishlist do with genericShopScreen, so for those a match does not tell
    // one route from the other.
    QWidget* page = navigator.currentPage();
    if (page == nullptr)
        return false;
    // A listed route has to show its real screen; a placeholder no longer passes for it.
    if (kBuiltScreens.contains(route)) {
        const QString name = kBuiltScreens.value(route);
        // With an empty name there is nothing to compare, so any page that is not a placeholder
        // passes, as for /multipleLogout.
        return name.isEmpty() ? qobject_cast<PlaceholderPage*>(page) == nullptr
                              : page->objectName() == name;
    }
    // From here on the route is not in the table, so a page of any other type fails, as does a
    // placeholder that carries another route's name.
    const PlaceholderPage* placeholder = qobject_cast<PlaceholderPage*>(page);
    if (placeholder == nullptr || placeholder->routeName() != route ||
        placeholder->pageName().isEmpty())
        return false;
    // The user reads the route's title and "not available yet", never the name of the screen
    // class that is still to be built.
    const QString title = placeholder->title();
    const QString pageName = placeholder->pageName();
    // A small letter followed by a capital marks a class name: "LaterScreen" matches at "rS",
    // while "Later" has no such place and counts as a plain word.
    const bool pageNameIsAWord = !QRegularExpression("[a-z][A-Z]").match(pageName).hasMatch();
    // The title may equal the page name when that name is a plain word. "Later" for a page named
    // "Later" passes, but "LaterScreen" shown as a title does not.
    if (title.isEmpty() || (title == pageName && !pageNameIsAWord))
        return false;
    QStringList shown;
    // Labels without text show nothing to the user and are left out, so an empty label does not
    // spoil the comparison.
    for (const QLabel* label : placeholder->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            shown.append(label->text());
    // Both lists are sorted because the order in which findChildren() returns the labels does not
    // matter here.
    shown.sort();
    QStringList expected{title, PlaceholderPage::kNotAvailableText};
    expected.sort();
    // The lists must be equal, so a third text fails just as a missing one does.
    return shown == expected;
}

} // namespace

class AppPagesTest : public QObject {
    Q_OBJECT
private:
    // Assigned anew by init() for each case, so signIn() can be used from the test functions but
    // not before init() has run.
    platform::services::FakeServices m_fakes;

    // Puts the flag in one of its possible states: no value leaves the key absent, and the value
    // may be of the wrong kind on purpose. It clears all preferences first, so a test that stores
    // others has to do so after this call.
    void signIn(std::optional<platform::services::PreferenceValue> flag) {
        m_fakes.preferences->clear();
        if (flag.has_value()) {
            m_fakes.preferences->setValue("is_logged_in", *flag);
        }
    }

private slots:
    // Qt runs this before each test function and again for each data row, so no row sees the
    // preferences of the row before it.
    void init() {
        m_fakes = platform::services::Services::installFakes();
        // The reader is static. Without this, a test that replaced it and then failed halfway
        // would leave its reader to the next case.
        AuthMiddleware::resetLoggedInReader();
    }
    void cleanup() {
        // A dialog's lock is released a moment after it closes: the next case starts unlocked.
        corvane::AppDialogHelper::resetLock();
        // The order matters: controllers are removed first, then the deletes this may have posted
        // are run, and the services are reset last, so that late destructors still find the fakes.
        platform::state::Registry::instance().removeAll();
        drainEvents();
        platform::services::Services::instance().reset();
    }

    // Guards the table's shape: the number of routes, unique names, a page factory for each and
    // the right guard.
    void tableHasEveryRouteOnce() {
        const auto& routes = AppPages::routes();
        // A fixed count makes an added or lost route show up here, so it has to change together
        // with the table.
        QCOMPARE(routes.size(), 95);
        QSet<QString> names;
        for (const auto& entry : routes) {
            // Names have to be unique because routes are opened by name. The message gives the
            // repeated one.
            QVERIFY2(!names.contains(entry.name), qPrintable(entry.name));
            names.insert(entry.name);
            QVERIFY(entry.page != nullptr);
            // Compares two booleans, so it catches both a private route that lost its guard and a
            // public one that gained it.
            QCOMPARE(entry.middlewares.isEmpty(), kUnguarded.contains(entry.name));
        }
        // The two ends are pinned as a light check on the table's order.
        QCOMPARE(routes.first().name, QString("/"));
        QCOMPARE(routes.last().name, QString("/whatsappMessages"));
    }

    void slidingRoutes() {
        const QSet<QString> sliding{"/pdf-viewer",     "/userFavourites",       "/attendance",
                                    "/invoiceSetting", "/voucherNumberSetting", "/accountOption"};
        // Checks the table both ways: a route named above has to slide, and a route not named must
        // not.
        for (const auto& entry : AppPages::routes()) {
            const bool slides = entry.transition == platform::nav::Transition::RightToLeft;
            QCOMPARE(slides, sliding.contains(entry.name));
            // The duration goes with the transition: 300 for the six sliding routes and 0 for the
            // rest.
            QCOMPARE(entry.transitionDurationMs, slides ? 300 : 0);
        }
    }

    // The flag is a number because a bool could not stand for the absent and the wrong kind of
    // value.
    void middlewareReadsTheSignInFlag_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("flag"); // -1 absent, 0 false, 1 true, 2 the text "true"
        QTest::addColumn<bool>("redirected");
        QTest::newRow("absent") << "/garage" << -1 << true;
        QTest::newRow("false") << "/garage" << 0 << true;
        QTest::newRow("true") << "/garage" << 1 << false;
        // The text "true" is not taken for the boolean, so the user counts as signed out and is
        // sent to /login.
        QTest::newRow("wrong kind") << "/garage" << 2 << true;
        // The middleware keeps its own idea of public names, and such a name need not have a
        // route: unknownNamesFindNoPage() shows that this one opens nothing.
        QTest::newRow("public otp name") << "/garagephoneotp" << -1 << false;
        QTest::newRow("public user login") << "/salesgarageemplogin" << -1 << false;
        // The middleware compares the whole text and does not cut off the query, so "/login?x=1"
        // is not the public "/login" and is redirected.
        QTest::newRow("query makes it another name") << "/login?x=1" << -1 << true;
    }
    void middlewareReadsTheSignInFlag() {
        QFETCH(QString, route);
        QFETCH(int, flag);
        QFETCH(bool, redirected);
        // Translates the row's number into a stored value: -1 stores nothing, 2 stores text, and 0
        // and 1 become false and true.
        if (flag == -1) {
            signIn(std::nullopt);
        } else if (flag == 2) {
            signIn(platform::services::PreferenceValue(QStringLiteral("true")));
        } else {
            signIn(platform::services::PreferenceValue(flag == 1));
        }
        // Asks the middleware directly, without a navigator. An empty result means that the route
        // may open.
        const std::optional<QString> target = AuthMiddleware().redirect(route);
        QCOMPARE(target.has_value(), redirected);
        if (redirected) {
            // QCOMPARE leaves the function on a mismatch, so the target is known to hold a value
            // when it is read here.
            QCOMPARE(*target, QString("/login"));
        }
    }

    void readerCanBeReplaced() {
        // With no flag stored the preference says signed out, so letting /garage through below can
        // come from the replaced reader alone.
        signIn(std::nullopt);
        AuthMiddleware::setLoggedInReader([] { return true; });
        QVERIFY(!AuthMiddleware().redirect("/garage").has_value());
        AuthMiddleware::resetLoggedInReader();
        // After the reset the answer follows the preference again, and the same route is
        // redirected.
        QVERIFY(AuthMiddleware().redirect("/garage").has_value());
    }

    // The rows come from the table itself, so a newly added route gets its case without a change
    // here.
    void everyRouteSignedOutAndIn_data() {
        QTest::addColumn<QString>("route");
        for (const auto& entry : AppPages::routes()) {
            QTest::newRow(qPrintable(entry.name)) << entry.name;
        }
    }
    // Opens the route signed out and then signed in on the same navigator, which shows that the
    // flag is read anew when a route is opened and not remembered.
    void everyRouteSignedOutAndIn() {
        QFETCH(QString, route);
        Navigator navigator;
        navigator.setRoutes(AppPages::routes());

        signIn(platform::services::PreferenceValue(false));
        QVERIFY(navigator.pushNamed(route) != nullptr);
        // An unguarded route opens as itself; a guarded one has to end up on the login page.
        const QString expected = kUnguarded.contains(route) ? route : QStringLiteral("/login");
        QCOMPARE(navigator.currentRoute(), expected);
        // The splash screen is built and decides where to go: it is checked on its own.
        if (expected == "/") {
            QVERIFY(qobject_cast<corvane::SplashScreen*>(navigator.currentPage()) != nullptr);
            // The return ends the case, so the signed-in half is not run for "/", where the splash
            // screen chooses the next page itself.
            return;
        }
        QVERIFY(showsPageOf(navigator, expected));
        // A redirected voucher route registers no controller (the login screen has its own and
        // the referral holder it sends the referrer's code from).
        if (expected == "/login") {
            auto& registry = platform::state::Registry::instance();
            // Counts which of the two permitted controllers are there and expects nothing else.
            // With both present own is 2; a voucher controller left by the refused route would
            // make the size 3.
            const int own = (registry.isRegistered<corvane::LoginController>() ? 1 : 0) +
                            (registry.isRegistered<corvane::ReferralController>() ? 1 : 0);
            QCOMPARE(registry.size(), own);
        }

        signIn(platform::services::PreferenceValue(true));
        // Replaces the whole stack, so the page from the signed-out half, often the login page,
        // must not remain under the route.
        QVERIFY(navigator.replaceAllNamed(route) != nullptr);
        QCOMPARE(navigator.stackNames(), QStringList{route});
        QVERIFY(showsPageOf(navigator, route));
    }

    // Back where there is a page to go back to; Log out on a first screen, where Back has
    // nowhere to go, also when the first screen took the place of others (as after sign-in).
    void placeholderOffersBackOrLogout_data() {
        QTest::addColumn<QStringList>("before");
        QTest::newRow("first page") << QStringList{};
        QTest::newRow("in place of one page") << QStringList{"/userFavourites"};
        QTest::newRow("in place of two pages") << QStringList{"/userFavourites", "/vehiclelist"};
    }
    // Uses a real window with an overlay host, because the test clicks buttons, looks at their
    // visibility and opens the logout dialog.
    void placeholderOffersBackOrLogout() {
        QFETCH(QStringList, before);
        signIn(platform::services::PreferenceValue(true));
        QWidget window;
        Navigator navigator;
        // Every route of the app has its screen now: a page not built yet is one of the tests'.
        QList<platform::nav::RouteEntry> routes = AppPages::routes();
        platform::nav::RouteEntry later;
        later.name = QStringLiteral("/laterScreen");
        // The factory passes on the name the page was opened with. The class-like first text and
        // the title "Later" differ, so the title check below can tell which one is used.
        later.page = [](const platform::nav::RouteSettings& route) -> QWidget* {
            return new PlaceholderPage(QStringLiteral("LaterScreen"), route.name,
                                       QStringLiteral("Later"));
        };
        routes.append(later);
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        auto* column = new QVBoxLayout(&window);
        column->addWidget(navigator.host());
        // Some routes carry a 300 ms transition and drainEvents() does not wait for time to pass,
        // so the pages have to change at once.
        navigator.host()->setAnimationsEnabled(false);
        platform::ui::OverlayHost* overlays = platform::ui::OverlayHost::install(&window);
        window.resize(800, 600);
        window.show();
        // isVisible() is true only when all parents are shown too, so the window must be on screen
        // before buttons are checked.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Builds the stack that the first screen then takes the place of: zero, one or two pages,
        // depending on the row.
        for (const QString& route : before)
            QVERIFY(navigator.pushNamed(route) != nullptr);
        navigator.replaceAllNamed("/laterScreen");
        drainEvents();
        PlaceholderPage* home = placeholderOf(navigator);
        QVERIFY(home != nullptr);
        QCOMPARE(home->title(), QString("Later"));
        QVERIFY(home->logoutButton()->isVisible());
        // isHidden() asks about the button itself. A plain "not visible" would also be true if
        // merely a parent were hidden.
        QVERIFY(home->backButton()->isHidden());

        // Pushes the same route a second time, on top of the first. The page is the same kind, so
        // the difference in buttons comes from its place in the stack.
        navigator.pushNamed("/laterScreen");
        PlaceholderPage* list = placeholderOf(navigator);
        // It has to be a new page; had the navigator returned the old one, the checks below would
        // look at the wrong place in the stack.
        QVERIFY(list != nullptr && list != home);
        QVERIFY(list->backButton()->isVisible());
        QVERIFY(list->logoutButton()->isHidden());
        QTest::mouseClick(list->backButton(), Qt::LeftButton);
        drainEvents();
        QCOMPARE(navigator.stackNames(), QStringList{"/laterScreen"});
        // The first page stayed on the stack all along, so its pointer is still good and it still
        // offers Log out after the return.
        QVERIFY(home->logoutButton()->isVisible());

        QTest::mouseClick(home->logoutButton(), Qt::LeftButton);
        drainEvents();
        // The click must open just the dialog. The user is not signed out until the dialog is
        // answered.
        QCOMPARE(overlays->modalCount(), 1);
        QVERIFY(qobject_cast<corvane::CustomLogoutDialog*>(overlays->topModalContent()) != nullptr);
        // The dialog's Cancel (or Esc) leaves the user where they were.
        QVERIFY(navigator.back());
        drainEvents();
        QCOMPARE(overlays->modalCount(), 0);
        QCOMPARE(navigator.stackNames(), QStringList{"/laterScreen"});
    }

    void unknownNamesFindNoPage_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("public name without a route") << "/garagephoneotp";
        QTest::newRow("unknown") << "/nowhere";
    }
    void unknownNamesFindNoPage() {
        QFETCH(QString, route);
        // Signed in, so that the guard lets the names through and the failed lookup itself is what
        // gets tested.
        signIn(platform::services::PreferenceValue(true));
        Navigator navigator;
        navigator.setRoutes(AppPages::routes());
        navigator.pushNamed("/garage");
        // An unknown name gives null and leaves the stack as it was, so the user stays on /garage.
        QVERIFY(navigator.pushNamed(route) == nullptr);
        QCOMPARE(navigator.stackNames(), QStringList{"/garage"});
    }

    // The id and the name can come from the query in the route's name or from the arguments map.
    // The rows fix which source wins and what unreadable values become.
    void personalLedgerAccount_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<qint64>("accountId");
        QTest::addColumn<QString>("accountName");
        // Both sources are complete here, so 12 and "Cash" have to come from the query rather than
        // 99 and "Bank" from the map.
        QTest::newRow("query wins over arguments")
            << "/personalLedger?accountId=12&accountName=Cash"
            << QVariant(QVariantMap{{"accountId", 99}, {"accountName", "Bank"}}) << qint64(12)
            << "Cash";
        QTest::newRow("arguments only")
            << "/personalLedger"
            << QVariant(QVariantMap{{"accountId", 7}, {"accountName", "Sales"}}) << qint64(7)
            << "Sales";
        // An id given as text is parsed, and a missing name becomes an empty text.
        QTest::newRow("text id") << "/personalLedger" << QVariant(QVariantMap{{"accountId", "42"}})
                                 << qint64(42) << "";
        QTest::newRow("id not a number")
            << "/personalLedger" << QVariant(QVariantMap{{"accountId", "abc"}}) << qint64(0) << "";
        // A query id that is present but not a number gives 0. It does not fall back to the 5 in
        // the arguments.
        QTest::newRow("query id not a number")
            << "/personalLedger?accountId=x1" << QVariant(QVariantMap{{"accountId", 5}})
            << qint64(0) << "";
        // An empty query value counts as not given, unlike the unreadable "x1" above, so the 5
        // from the arguments is used.
        QTest::newRow("empty query id falls to arguments")
            << "/personalLedger?accountId=" << QVariant(QVariantMap{{"accountId", 5}}) << qint64(5)
            << "";
        // The two values are looked up separately, so they may come from different sources. The
        // %20 in the query is decoded to a space.
        QTest::newRow("name from query, id from arguments")
            << "/personalLedger?accountName=Petty%20Cash" << QVariant(QVariantMap{{"accountId", 3}})
            << qint64(3) << "Petty Cash";
        // Arguments that are not a map are passed over, which gives the same result as no
        // arguments.
        QTest::newRow("non-map arguments ignored")
            << "/personalLedger" << QVariant(17) << qint64(0) << "";
        QTest::newRow("nothing") << "/personalLedger" << QVariant() << qint64(0) << "";
    }
    void personalLedgerAccount() {
        QFETCH(QString, name);
        QFETCH(QVariant, arguments);
        QFETCH(qint64, accountId);
        QFETCH(QString, accountName);
        // Reads the arguments without any page first, so a failure here points at the parsing and
        // one further down at the route or the screen.
        const auto args =
            corvane::PersonalLedgerRouteArgs::from(RouteSettings::make(name, arguments));
        QCOMPARE(args.accountId, accountId);
        QCOMPARE(args.accountName, accountName);

        // The same through the navigator: the page shows the account it opened.
        signIn(platform::services::PreferenceValue(true));
        Navigator navigator;
        navigator.setRoutes(AppPages::routes());
        navigator.pushNamed(name, arguments);
        // The name may carry a query, so the navigator has to find the route by the part before
        // it; otherwise there would be no ledger page to cast.
        auto* page = qobject_cast<corvane::PersonalLedgerScreen*>(navigator.currentPage());
        QVERIFY(page != nullptr);
        QCOMPARE(page->controller()->accountId, accountId);
        QCOMPARE(page->titleText(), accountName);
    }

    // Checks the argument readers twice: with nothing given, for their defaults, and with one map
    // that holds keys for several of them.
    void routeArgumentDefaults() {
        const RouteSettings none = RouteSettings::make("/x");
        const auto pdf = corvane::PdfViewerRouteArgs::from(none);
        QCOMPARE(pdf.title, QString("PDF Viewer"));
        QCOMPARE(pdf.pdfUrl, QString());
        // A missing amount stays unset rather than 0, so the viewer can tell "no amount" from an
        // amount of zero.
        QVERIFY(!pdf.dueAmount.has_value());
        QCOMPARE(corvane::AttendanceRouteArgs::from(none).userType, QString("employee"));
        QCOMPARE(corvane::ProfileRouteArgs::from(none).isEmployee, false);
        QCOMPARE(corvane::NotificationSettingRouteArgs::from(none).loginType, QString());
        const auto edit = corvane::AccountEditRouteArgs::from(none);
        QVERIFY(!edit.isCashBankEntry);
        QVERIFY(!edit.entryType.has_value());

        // One map serves four readers. Each takes its own keys and is not disturbed by the others'
        // keys.
        const RouteSettings given =
            RouteSettings::make("/x", QVariantMap{{"pdfUrl", "https://h/a.pdf"},
                                                  {"title", "Invoice"},
                                                  {"dueAmount", 150.5},
                                                  {"qrUrl", "q"},
                                                  {"userType", "shop_employee"},
                                                  {"isEmployee", true},
                                                  {"isCashBankEntry", true},
                                                  {"entryType", "Cash"}});
        const auto pdf2 = corvane::PdfViewerRouteArgs::from(given);
        QCOMPARE(pdf2.title, QString("Invoice"));
        QCOMPARE(pdf2.pdfUrl, QString("https://h/a.pdf"));
        // value_or() turns a missing value into an ordinary mismatch, where reading an empty
        // optional directly would be undefined.
        QCOMPARE(pdf2.dueAmount.value_or(0), 150.5);
        QCOMPARE(pdf2.qrUrl.value_or(""), QString("q"));
        // This key was not in the map and stays unset, though other optional values next to it
        // were given.
        QVERIFY(!pdf2.countryCode.has_value());
        QCOMPARE(corvane::AttendanceRouteArgs::from(given).userType, QString("shop_employee"));
        QVERIFY(corvane::ProfileRouteArgs::from(given).isEmployee);
        QVERIFY(corvane::AccountEditRouteArgs::from(given).isCashBankEntry);
        QCOMPARE(corvane::AccountEditRouteArgs::from(given).entryType.value_or(""),
                 QString("Cash"));
    }

    // Follows the defaults through to the pages: what the readers yield without arguments has to
    // be what the viewer and the attendance screen hold.
    void pdfViewerAndAttendancePagesWithoutArguments() {
        signIn(platform::services::PreferenceValue(true));
        Navigator navigator;
        navigator.setRoutes(AppPages::routes());
        navigator.pushNamed("/pdf-viewer");
        auto* viewer = qobject_cast<corvane::PDFViewerScreen*>(navigator.currentPage());
        QVERIFY(viewer != nullptr);
        QCOMPARE(viewer->params().title, QString("PDF Viewer"));
        QCOMPARE(viewer->params().pdfUrl, QString(""));
        navigator.pushNamed("/attendance");
        auto* attendance = qobject_cast<corvane::AttendanceScreen*>(navigator.currentPage());
        QVERIFY(attendance != nullptr);
        QCOMPARE(attendance->role(), QString("employee"));
    }

    // Fixes how a value of any kind is written as text, including the kinds where Qt's own
    // conversion gives something else.
    void argumentTextForms_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("int") << QVariant(12) << "12";
        // A decimal keeps its point even when whole, so 12.0 gives "12.0" while the integer 12
        // gives "12". QVariant's toString() would give "12" for both.
        QTest::newRow("whole decimal") << QVariant(12.0) << "12.0";
        QTest::newRow("decimal") << QVariant(12.5) << "12.5";
        QTest::newRow("bool") << QVariant(true) << "true";
        // An empty variant becomes the word "null", not an empty text.
        QTest::newRow("null") << QVariant() << "null";
        QTest::newRow("text") << QVariant("Cash") << "Cash";
    }
    void argumentTextForms() {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(corvane::argumentText(value), text);
    }

    // Follows voucher controllers through their life: registered when a route opens, shared when
    // it is opened again and removed when the route that registered it is left.
    void voucherRoutesRegisterTheirControllers() {
        using corvane::CreditNoteController;
        using corvane::ExpenseController;
        auto& registry = platform::state::Registry::instance();
        signIn(platform::services::PreferenceValue(true));
        Navigator navigator;
        navigator.setRoutes(AppPages::routes());

        // Both routes are on the stack at once. They use the same controller class, so separate
        // tags must keep the two registrations apart.
        navigator.pushNamed("/creditNoteWithoutStock");
        navigator.pushNamed("/creditNoteWithStock");
        const auto without = registry.find<CreditNoteController>("credit_without_stock");
        const auto with = registry.find<CreditNoteController>("credit_with_stock");
        QVERIFY(with != without);
        QVERIFY(with->withStock.get());
        QVERIFY(!without->withStock.get());
        QCOMPARE(with->entryType, QString("Credit Note"));
        QCOMPARE(with->voucherSettingType(), QString("credit_note_with_stock"));
        QCOMPARE(without->voucherSettingType(), QString("credit_note_without_stock"));
        // One picker for the kind, shared by both stock routes.
        QCOMPARE(with->serviceSelectionController, without->serviceSelectionController);
        // Asks without a tag: the stock routes register under their tags and must leave no plain
        // registration behind.
        QVERIFY(!registry.isRegistered<CreditNoteController>());
        // The list's add button opens the form under the route's title.
        auto* list = qobject_cast<corvane::GenericEntryListScreen*>(navigator.currentPage());
        QVERIFY(list);
        QCOMPARE(list->title(), QString("Credit Note With Stock"));
        // The click passes no navigator along, so this one is made current before it, and the form
        // is then expected on its stack.
        navigator.makeCurrent();
        list->addButton()->click();
        QCOMPARE(navigator.currentRoute(), QString("GenericEntryFormScreen"));
        auto* form = qobject_cast<corvane::GenericEntryFormScreen*>(navigator.currentPage());
        QVERIFY(form);
        QCOMPARE(form->screenTitle(), QString("Credit Note With Stock"));
        // Compares addresses: the form has to work on the very controller the route registered,
        // not on a copy or a new one.
        QCOMPARE(&form->controller(), with.get());
        navigator.back();
        drainEvents();

        // The same route again while it is on the stack reuses its controller.
        navigator.pushNamed("/creditNoteWithStock");
        QCOMPARE(registry.find<CreditNoteController>("credit_with_stock"), with);

        // Leaving the route that registered it removes it.
        navigator.back();
        navigator.back();
        QVERIFY(!registry.isRegistered<CreditNoteController>("credit_with_stock"));
        // The test still holds the controller through its own handle, so its closed state can be
        // read after the registry has let it go.
        QVERIFY(with->isClosed());
        // The other stock route is still on the stack, so its controller must not be removed along
        // with this one.
        QVERIFY(registry.isRegistered<CreditNoteController>("credit_without_stock"));

        navigator.pushNamed("/expenseEntry");
        // Both expense routes start with the payment type set to "Debit", while a plain sales
        // entry starts with none chosen.
        QCOMPARE(registry.find<ExpenseController>()->paymentType.get(),
                 std::optional<QString>("Debit"));
        QCOMPARE(registry.find<ExpenseController>()->entryType, QString("Expense"));
        navigator.pushNamed("/gstExpenseEntry");
        QCOMPARE(registry.find<corvane::GstExpenseController>()->paymentType.get(),
                 std::optional<QString>("Debit"));
        navigator.pushNamed("/salesEntry");
        QCOMPARE(registry.find<corvane::SalesEntryController>()->paymentType.get(), std::nullopt);
    }

    // Opens all 15 voucher routes on one stack and then runs the logout cleanup, which has to
    // clear their controllers although no page was closed. A voucher route with a new controller
    // class or tag needs its own check here.
    void everyVoucherRouteRegistrationGoesAtLogout() {
        auto& registry = platform::state::Registry::instance();
        signIn(platform::services::PreferenceValue(true));
        Navigator navigator;
        navigator.setRoutes(AppPages::routes());
        const QStringList routes{"/salesEntry",
                                 "/purchaseEntry",
                                 "/estimateSaleEntry",
                                 "/estimatePurchaseEntry",
                                 "/cashEntry",
                                 "/bankEntry",
                                 "/journalEntry",
                                 "/expenseEntry",
                                 "/gstExpenseEntry",
                                 "/creditNote",
                                 "/debitNote",
                                 "/creditNoteWithStock",
                                 "/creditNoteWithoutStock",
                                 "/debitNoteWithStock",
                                 "/debitNoteWithoutStock"};
        for (const QString& route : routes)
            QVERIFY2(navigator.pushNamed(route), qPrintable(route));
        // This handle is kept past the cleanup, so the test can see that the controller was closed
        // and not merely taken out of the registry.
        const auto bank = registry.find<corvane::CashBankController>("bank");
        QCOMPARE(bank->entryType, QString("Bank"));
        QCOMPARE(registry.find<corvane::CashBankController>("cash")->entryType, QString("Cash"));
        QVERIFY(registry.find<corvane::DebitNoteController>("debit_with_stock")->withStock.get());
        QVERIFY(
            !registry.find<corvane::DebitNoteController>("debit_without_stock")->withStock.get());
        // A static value that belongs to no single controller: removing the controllers would not
        // clear it, so the last check asks whether the logout did.
        corvane::GenericEntryController::setLastBankAccountId(4);

        corvane::LogoutCleanup::run(registry);

        QVERIFY(!registry.isRegistered<corvane::SalesEntryController>());
        QVERIFY(!registry.isRegistered<corvane::PurchaseEntryController>());
        QVERIFY(!registry.isRegistered<corvane::EstimateSaleEntryController>());
        QVERIFY(!registry.isRegistered<corvane::EstimatePurchaseEntryController>());
        QVERIFY(!registry.isRegistered<corvane::JournalEntryController>());
        QVERIFY(!registry.isRegistered<corvane::ExpenseController>());
        QVERIFY(!registry.isRegistered<corvane::GstExpenseController>());
        // Cash and bank share one class and differ by tag, so each tag is asked for separately. A
        // check of one would not notice the other left behind.
        for (const char* tag : {"", "cash", "bank"})
            QVERIFY(!registry.isRegistered<corvane::CashBankController>(tag));
        for (const char* tag : {"", "credit_with_stock", "credit_without_stock"})
            QVERIFY(!registry.isRegistered<corvane::CreditNoteController>(tag));
        for (const char* tag : {"", "debit_with_stock", "debit_without_stock"})
            QVERIFY(!registry.isRegistered<corvane::DebitNoteController>(tag));
        QVERIFY(bank->isClosed());
        QCOMPARE(corvane::GenericEntryController::lastBankAccountId(), std::nullopt);
    }

    // The form's result decides whether the list is loaded again: true means a voucher was saved,
    // while false or no value must cause no reload.
    void entryFormResultReloadsTheList_data() {
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<int>("fetches");
        QTest::newRow("saved") << QVariant(true) << 1;
        QTest::newRow("cancelled") << QVariant(false) << 0;
        QTest::newRow("closed without a value") << QVariant() << 0;
    }
    void entryFormResultReloadsTheList() {
        QFETCH(QVariant, result);
        QFETCH(int, fetches);
        using corvane::SalesEntryController;
        signIn(platform::services::PreferenceValue(true));
        Navigator navigator;
        // The handler called below is given no navigator, so the one under test is made current
        // for it.
        navigator.makeCurrent();
        navigator.setRoutes(AppPages::routes());
        navigator.pushNamed("/salesEntry");
        // This controller is made by hand and is not the one the route registered, so the count
        // cannot include loads made by the list page for its own controller.
        const auto controller = std::make_shared<CountingSales>();
        // The template argument is the base class while the object is the counting one. The fetch
        // is virtual, so the override still sees the call.
        AppPages::handleGenericEntryNav<SalesEntryController>(QVariant(), controller, "Sale");
        QCOMPARE(navigator.currentRoute(), QString("GenericEntryFormScreen"));
        // Closes the form with the row's result, and the code that opened the form gets it. The
        // drain that follows gives that code time to run before the count is read.
        navigator.back(result);
        drainEvents();
        QCOMPARE(navigator.currentRoute(), QString("/salesEntry"));
        // Expects an exact number, so a reload done twice after one save fails as well.
        QCOMPARE(controller->forcedFetches, fetches);
    }

    // Draws the page on its own, with no navigator, and saves a picture. It shows that the page
    // can be built and drawn, but the picture is not compared with an earlier one.
    void placeholderSnapshot() {
        // The theme is applied to the application and not just to this page, and nothing here
        // takes it off again.
        corvane::AppTheme::apply(*qApp);
        PlaceholderPage page("PersonalLedgerScreen",
                             "/personalLedger?accountId=12&accountName=Cash", "Ledger",
                             {{"accountId", "12"}, {"accountName", "Cash"}});
        page.resize(900, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The folder is taken from the working directory, so where the picture lands depends on
        // where the tests are started. mkpath() also succeeds when the folder exists.
        const QString dir = QDir::current().absoluteFilePath("snapshots");
        QDir().mkpath(dir);
        const QString file = dir + "/placeholder_page.png";
        QVERIFY(page.grab().save(file));
        QVERIFY(QFileInfo::exists(file));
    }
};

// As the class is declared in this source file, its moc output is included at the end, after the
// full declaration.
VELKORA_TEST(AppPagesTest)
#include "tst_app_pages.moc"
