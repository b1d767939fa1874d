// The catalogue manage screen ("/productManage") and the shop owner's Marketplace tab offscreen
// against the API double with the fake clock: the owner toggle and the tabs, the rows shown,
// the card actions per screen and login, the add button's rights, the paused products search,
// coming back with a search, and reopening with rows held.
#include "support/test_registry.h"

#include "catalogue_rows.h"
#include "corvane/controllers_home/home_test_support.h"
#include "corvane/logout/app_window_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/widget/cards/productservice/product_service_list_card.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/quantity_selector_widget.h"
#include "corvane/widget/screen/productservice/generic/generic_product_service_list.h"
#include "corvane/widget/screen/productservice/ui/product_service_form.h"
#include "corvane/widget/screen/productservice/ui/shop_product_service_list.h"
#include "corvane/widget/shop_bottom_action_bar_widget.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using corvane::GenericProductServiceList;
using corvane::PagedListView;
using corvane::ProductServiceListCard;
using corvane::ShopProductServiceList;

namespace {

// Opens the screens through the navigator, answers their list endpoints from the API double and
// compares what was sent with what is shown. The rows live in `lists`, a registered
// CustomListController that outlasts any one page, so some tests read or change them there
// directly. Answers are set before a page is pushed, because opening it can already send a
// request. Delays in the screens are passed by moving env->clock, and a check that nothing was
// sent moves it first and counts afterwards.
const QString kProducts = QStringLiteral("product_list");
const QString kServices = QStringLiteral("service_list");
const QString kMarket = QStringLiteral("garage_customer_shop_product_list");

QString textOf(const boost::json::object& body, const char* key) {
    const auto* value = body.if_contains(key);
    if (value == nullptr)
        return QStringLiteral("<none>");
    if (value->is_string())
        return QString::fromStdString(std::string(value->as_string()));
    if (value->is_int64())
        return QStringLiteral("#%1").arg(value->as_int64());
    return QStringLiteral("<other>");
}

// Meant for literals in the tests: text that is not valid JSON, or whose top level is not an
// object, throws.
corvane::DashboardShopProductListItems rowOf(const QByteArray& json) {
    const auto value = boost::json::parse(std::string_view(json.constData(), json.size()));
    return corvane::DashboardShopProductListItems::fromJson(value.as_object());
}

} // namespace

class CatalogueManageTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;
    // Shared with the registry, so the test can look at the held rows even while no screen is
    // open.
    std::shared_ptr<corvane::CustomListController> lists;

    // Null whenever another page is on top, such as the add form. Tests use that to wait for the
    // screen to appear or go, and ask again each time instead of keeping the pointer.
    ShopProductServiceList* screen() const {
        return qobject_cast<ShopProductServiceList*>(app->navigator.currentPage());
    }
    int count(const QString& endpoint) const {
        return static_cast<int>(env->requestsTo(endpoint).size());
    }
    // Needs at least one earlier request, since constLast() must not be called on an empty list;
    // wait for the request first.
    boost::json::object lastBody(const QString& endpoint) const {
        return hometest::bodyOf(env->requestsTo(endpoint).constLast());
    }
    // The id ranges do not overlap (products 1 and 2, services 11 and 12, marketplace 21 and 22),
    // so an id in a request tells which list its row came from.
    void answerAll() {
        env->answer(kProducts, cataloguetest::products(2));
        env->answer(kServices, cataloguetest::services(2, 11));
        env->answer(kMarket, cataloguetest::products(2, 21, "\"owner_tag\":\"Other\""));
    }
    // Returns once the page is current, which can be before its rows have arrived; callers wait
    // for requests or rows themselves.
    bool openManage() {
        answerAll();
        if (!app->navigator.pushNamed(u"/productManage"_qs))
            return false;
        return QTest::qWaitFor([this] { return screen() != nullptr; });
    }
    bool openMarketplace() {
        answerAll();
        if (!app->navigator.pushNamed(u"/marketplace"_qs))
            return false;
        if (!QTest::qWaitFor([this] { return screen() != nullptr; }))
            return false;
        screen()->triggerInitialFetch(); // as the shop shell does when its tab is current
        return true;
    }
    static ProductServiceListCard* cardAt(GenericProductServiceList* list, int index) {
        // Laid out first, so that cardAt answers for the present rows and not for those before the
        // last change.
        list->body()->layoutNow();
        return qobject_cast<ProductServiceListCard*>(list->body()->cardAt(index));
    }
    void typeSearch(GenericProductServiceList* list, const QString& text) {
        // Keys are added to the text already there, so typing "b" and later "r" leaves "br".
        QLineEdit* editor = list->searchField()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, text);
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        // Registered before any route is opened, so the pages and the test work on the same list
        // controller.
        lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); }, QString(), true);
        QList<platform::nav::RouteEntry> routes;
        platform::nav::RouteEntry manage;
        manage.name = u"/productManage"_qs;
        manage.page = [](const platform::nav::RouteSettings&) {
            return new ShopProductServiceList(true, ShopProductServiceList::kManageTitle, true);
        };
        routes.append(manage);
        platform::nav::RouteEntry market;
        market.name = u"/marketplace"_qs;
        market.page = [](const platform::nav::RouteSettings&) {
            return new ShopProductServiceList(false, u"Marketplace"_qs, false);
        };
        routes.append(market);
        // A plain page with no list of its own, for leaving the catalogue screen and coming back
        // to it.
        platform::nav::RouteEntry other;
        other.name = u"/other"_qs;
        other.page = [](const platform::nav::RouteSettings&) { return new QLabel(u"other"_qs); };
        routes.append(other);
        app = std::make_unique<logouttest::AppWindow>(routes);
        // Puts a page beneath the tested ones, so that back() has somewhere to return to.
        QVERIFY(app->navigator.pushNamed(u"/"_qs));
    }
    void cleanup() {
        // The pages are destroyed first, while the controller and the environment they use still
        // exist.
        app.reset();
        lists.reset();
        env.reset();
    }

    // A row is hidden only if its owner is "Other" and its sale value is "no" in any case. An own
    // row shows regardless, and a missing value counts as for sale.
    void rowRules_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("visible");
        QTest::newRow("own, not for sale")
            << QByteArray(R"({"owner_tag":"Own","is_sell_product":"no"})") << true;
        QTest::newRow("other, NO in capitals")
            << QByteArray(R"({"owner_tag":"Other","is_sell_product":"NO"})") << false;
        QTest::newRow("other, for sale")
            << QByteArray(R"({"owner_tag":"Other","is_sell_product":"Yes"})") << true;
        QTest::newRow("other, no value") << QByteArray(R"({"owner_tag":"Other"})") << true;
    }
    void rowRules() {
        QFETCH(QByteArray, row);
        QFETCH(bool, visible);
        QCOMPARE(GenericProductServiceList::isVisibleRow(rowOf(row)), visible);
    }

    void emptyTextAndEndSpace() {
        // The first flag outranks the second: with it set the text is the general one, even though
        // the second would choose services.
        QCOMPARE(GenericProductServiceList::emptyText(true, true), u"No Data found"_qs);
        QCOMPARE(GenericProductServiceList::emptyText(false, true), u"No services found"_qs);
        QCOMPARE(GenericProductServiceList::emptyText(false, false), u"No products found"_qs);
        // hideScaffold, add button shown, compact bottom -> space
        const QList<std::tuple<bool, bool, bool, int>> table{{true, true, false, 24},
                                                             {false, true, true, 80},
                                                             {false, true, false, 150},
                                                             {false, false, true, 24},
                                                             {false, false, false, 80}};
        // A hidden scaffold gives 24 even with the add button shown. Otherwise the button raises
        // the space from 24 to 80 when compact and from 80 to 150 when not.
        for (const auto& [hide, shown, compact, space] : table)
            QCOMPARE(GenericProductServiceList::endSpace(hide, shown, compact), space);
    }

    void ownerToggleAndTabs() {
        QVERIFY(openManage());
        QVERIFY(env->server.waitForRequestsTo(u"/api/"_qs + kProducts, 1));
        auto sent = lastBody(kProducts);
        QCOMPARE(textOf(sent, "owner_tag"), u"Own"_qs);
        QCOMPARE(textOf(sent, "page"), u"#1"_qs);
        QCOMPARE(screen()->findChild<QLabel*>(u"ownerToggleLabel"_qs)->text(), u"Own Items"_qs);
        QTRY_COMPARE(screen()->productList()->visibleRows().size(), qsizetype(2));
        app->snapshot(u"catalogue_manage_products"_qs);

        screen()->tabBar()->tap(1);
        QVERIFY(env->server.waitForRequestsTo(u"/api/"_qs + kServices, 1));
        QCOMPARE(textOf(lastBody(kServices), "owner_tag"), u"Own"_qs);
        QTRY_COMPARE(screen()->serviceList()->visibleRows().size(), qsizetype(2));
        app->snapshot(u"catalogue_manage_services"_qs);

        screen()->tabBar()->tap(0);
        // Returning to a tab whose rows are held sends nothing, so the count stays at the first
        // fetch.
        QCOMPARE(count(kProducts), 1); // the products are held
        QTest::mouseClick(screen()->ownerSwitch(), Qt::LeftButton);
        QVERIFY(env->server.waitForRequestsTo(u"/api/"_qs + kProducts, 2));
        QCOMPARE(textOf(lastBody(kProducts), "owner_tag"), u"All"_qs);
        QCOMPARE(screen()->findChild<QLabel*>(u"ownerToggleLabel"_qs)->text(), u"All Items"_qs);
        // The toggle empties the services although their tab is not current. That is why opening
        // the tab below sends a second request, now with the new owner tag.
        QVERIFY(lists->accountServiceList.isEmpty());
        QCOMPARE(lists->ownerTag.get(), u"All"_qs);

        // Counts requests to all endpoints, so that a reload of either list would be noticed.
        const int before = static_cast<int>(env->server.requests().size());
        // The tag is compared without regard to case: "ALL" equals the current "All" and must not
        // reload anything.
        screen()->onOwnerTagSelected(u"ALL"_qs); // the same state: nothing
        env->clock.advance(500);
        QCOMPARE(static_cast<int>(env->server.requests().size()), before);

        screen()->tabBar()->tap(1);
        QVERIFY(env->server.waitForRequestsTo(u"/api/"_qs + kServices, 2));
        QCOMPARE(textOf(lastBody(kServices), "owner_tag"), u"All"_qs);
    }

    void hiddenRowsLeaveTheEmptyState() {
        answerAll();
        // Replaces the product answer set by answerAll just before, so both rows are of the hidden
        // kind.
        env->answer(kProducts, cataloguetest::products(
                                   2, 1, "\"owner_tag\":\"Other\",\"is_sell_product\":\"No\""));
        QVERIFY(app->navigator.pushNamed(u"/productManage"_qs));
        QTRY_VERIFY(screen());
        // Waits until both rows are held. The empty state checked next then comes from hiding them
        // and not from a list that has yet to load.
        QTRY_COMPARE(lists->dashboardProductList.size(), qsizetype(2));
        GenericProductServiceList* list = screen()->productList();
        QTRY_COMPARE(list->body()->shown(), PagedListView::Shown::Empty);
        QCOMPARE(list->body()->emptyState()->shownText(), u"No products found"_qs);
        QVERIFY(list->visibleRows().isEmpty());
    }

    void marketplaceCards() {
        // Set before the page opens, so that its cards and buttons are built for this login.
        env->fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                          u"shop"_qs);
        QVERIFY(openMarketplace());
        QVERIFY(env->server.waitForRequestsTo(u"/api/"_qs + kMarket, 1));
        // The marketplace reads its own endpoint only; the account's product list is not asked
        // for.
        QCOMPARE(count(kProducts), 0);
        GenericProductServiceList* list = screen()->productList();
        QTRY_COMPARE(list->visibleRows().size(), qsizetype(2));
        ProductServiceListCard* card = cardAt(list, 0);
        QVERIFY(card);
        QVERIFY(!card->findChild<QAbstractButton*>(u"menuButton"_qs)); // no edit, no delete
        QVERIFY(card->bottomBar());
        QVERIFY(card->bottomBar()->cartButton());
        QVERIFY(card->bottomBar()->orderButton());
        QVERIFY(list->addButton() && list->addButton()->isVisible());
        QVERIFY(screen()->serviceList() == nullptr);
        app->snapshot(u"catalogue_marketplace"_qs);

        env->answer(u"cart_add_remove"_qs, "{\"status\":1}");
        env->answer(u"cart_product_list"_qs, "{\"status\":1,\"items\":[]}");
        QTest::mouseClick(card->bottomBar()->cartButton(), Qt::LeftButton);
        QTRY_COMPARE(app->toastText(), u"Added to Cart"_qs);
        const auto sent = lastBody(u"cart_add_remove"_qs);
        // The id of the first marketplace row, sent as a string; as a number it would read "#21"
        // here.
        QCOMPARE(textOf(sent, "product_id"), u"21"_qs);
        QCOMPARE(textOf(sent, "quantity"), u"1"_qs);
    }

    // Cards are kept per item: a card's chosen quantity survives a row above it leaving, and
    // "Order Now" pressed twice while the order is under way places one order.
    void cardKeepsQuantityAndOrdersOnce() {
        env->fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                          u"shop"_qs);
        QVERIFY(openMarketplace());
        GenericProductServiceList* list = screen()->productList();
        QTRY_COMPARE(list->visibleRows().size(), qsizetype(2));
        ProductServiceListCard* second = cardAt(list, 1);
        QVERIFY(second);
        QTest::mouseClick(second->bottomBar()->selector()->plusButton(), Qt::LeftButton);
        QTest::mouseClick(second->bottomBar()->selector()->plusButton(), Qt::LeftButton);
        // The selector starts at 1, and two presses of plus make 3.
        QCOMPARE(second->quantity(), 3);
        // Taken out of the held list directly, without a request. The second card moves to index 0
        // and must bring its 3 along; a card rebuilt by position would start at 1 again.
        lists->productServiceList.removeAt(0);
        QTRY_COMPARE(list->visibleRows().size(), qsizetype(1));
        ProductServiceListCard* moved = cardAt(list, 0);
        QVERIFY(moved);
        QCOMPARE(moved->quantity(), 3);

        // The answer is held back to keep the order under way for as long as the second press
        // needs.
        env->server.setAnswer(u"/api/order_create"_qs,
                              testsupport::FakeAnswer::json("{\"status\":1}").heldBack());
        QTest::mouseClick(moved->bottomBar()->orderButton(), Qt::LeftButton);
        QVERIFY(env->server.waitForHeld(u"/api/order_create"_qs, 1));
        QTRY_VERIFY(!cardAt(list, 0)->bottomBar()->orderButton()->isEnabled());
        // click() does nothing on a disabled button, so the disabled state is what stops a second
        // order. The card is fetched anew in case the list has rebuilt it.
        QMetaObject::invokeMethod(cardAt(list, 0)->bottomBar()->orderButton(), "click");
        QVERIFY(env->server.releaseHeld());
        QTRY_COMPARE(app->toastText(), u"Order placed successfully"_qs);
        QCOMPARE(count(u"order_create"_qs), 1);
        const auto sent = lastBody(u"order_create"_qs);
        QVERIFY(QString::fromStdString(boost::json::serialize(sent)).contains(u"\"quantity\""_qs));
        // Once the answer is in, the button must work again for a further order.
        QTRY_VERIFY(cardAt(list, 0)->bottomBar()->orderButton()->isEnabled());
    }

    void customerHasNoAddButtonAndEmptyMarketplace() {
        env->fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                          u"customer"_qs);
        answerAll();
        // openMarketplace is not used here because it would set two rows again; the page is pushed
        // and its first fetch triggered by hand.
        env->answer(kMarket, cataloguetest::products(0));
        QVERIFY(app->navigator.pushNamed(u"/marketplace"_qs));
        QTRY_VERIFY(screen());
        screen()->triggerInitialFetch();
        GenericProductServiceList* list = screen()->productList();
        QTRY_COMPARE(list->body()->shown(), PagedListView::Shown::Empty);
        QVERIFY(list->addButton());
        // The button exists for this login too but is hidden, and the 80 below is the end space
        // for a hidden button with a bottom that is not compact.
        QVERIFY(list->addButton()->isHidden());
        QCOMPARE(list->currentEndSpace(), 80);
        app->snapshot(u"catalogue_marketplace_empty"_qs);
    }

    void employeeWithoutAddRight() {
        env->fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                          u"garage_employee"_qs);
        // The controller is registered as constructed, with no rights set by the test.
        platform::state::Registry::instance().put<corvane::EmployeePermissionController>(
            [] { return std::make_shared<corvane::EmployeePermissionController>(); });
        QVERIFY(openManage());
        GenericProductServiceList* products = screen()->productList();
        QVERIFY(products->addButton());
        screen()->selectTab(0);
        // The button follows the right; pressed anyway (a stale frame) it is refused.
        QMetaObject::invokeMethod(products->addButton(), "click");
        QTRY_VERIFY(app->toastText().contains(u"add items"_qs));
        // Time for a form that would open late; the refusal must leave the catalogue as the
        // current page.
        env->clock.advance(100);
        QVERIFY(!qobject_cast<corvane::ProductServiceForm*>(app->navigator.currentPage()));

        // The service button opens the form for the same employee, so the refusal belongs to
        // adding products and not to the login as a whole.
        screen()->selectTab(1);
        QMetaObject::invokeMethod(screen()->serviceList()->addButton(), "click");
        QTRY_VERIFY(qobject_cast<corvane::ProductServiceForm*>(app->navigator.currentPage()));
    }

    // The form closing after a save moves to the item's tab and reloads it; closing it
    // without saving changes nothing and sends nothing.
    void addFormResult_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("saved");
        QTest::newRow("product saved") << false << true;
        QTest::newRow("product closed") << false << false;
        QTest::newRow("service saved") << true << true;
        QTest::newRow("service closed") << true << false;
    }
    void addFormResult() {
        QFETCH(bool, service);
        QFETCH(bool, saved);
        QVERIFY(openManage());
        QVERIFY(env->server.waitForRequestsTo(u"/api/"_qs + kProducts, 1));
        // Start on the other tab, so that a save visibly moves to the item's tab.
        screen()->selectTab(service ? 0 : 1);
        // The services may still be loading after the tab change. Their request has to be over
        // before counting starts, or it would pass for a reload.
        QTRY_VERIFY(!lists->isAccountServiceLoading.get());
        GenericProductServiceList* list =
            service ? screen()->serviceList() : screen()->productList();
        // Called directly because this list belongs to the tab that is not current, where a mouse
        // click would not reach its button.
        QMetaObject::invokeMethod(list->addButton(), "click");
        QTRY_VERIFY(qobject_cast<corvane::ProductServiceForm*>(app->navigator.currentPage()));
        const QString endpoint = service ? kServices : kProducts;
        // Lets delayed requests go out before the count is taken, so that later ones can only come
        // from closing the form.
        env->clock.advance(1000);
        const int before = count(endpoint);
        const int tabBefore = screen() ? screen()->currentTab() : -1;
        // The page result decides what follows: true reports a save, an empty QVariant a form
        // closed without one.
        QVERIFY(app->navigator.back(saved ? QVariant(true) : QVariant()));
        QTRY_VERIFY(screen());
        if (saved) {
            QTRY_COMPARE(screen()->currentTab(), service ? 1 : 0);
            // Reloaded (the tab's own first fetch of an emptied list may come too).
            QTRY_VERIFY(count(endpoint) >= before + 1);
            QCOMPARE(textOf(lastBody(endpoint), "page"), u"#1"_qs);
        } else {
            // A reload that was merely delayed would show up within this second.
            env->clock.advance(1000);
            QCOMPARE(count(endpoint), before);
            QCOMPARE(screen()->currentTab(), service ? 0 : 1);
        }
        Q_UNUSED(tabBefore);
    }

    void productsSearchPausesAndComingBackClearsIt() {
        QVERIFY(openManage());
        QVERIFY(env->server.waitForRequestsTo(u"/api/"_qs + kProducts, 1));
        GenericProductServiceList* list = screen()->productList();
        typeSearch(list, u"b"_qs);
        env->clock.advance(200);
        typeSearch(list, u"r"_qs);
        // The pause of 400 ms starts again with each key. At this point 599 ms have passed since
        // "b" but only 399 since "r", so nothing may have been sent; the next millisecond sends
        // "br" in one request.
        env->clock.advance(399);
        QCOMPARE(count(kProducts), 1);
        env->clock.advance(1);
        QVERIFY(env->server.waitForRequestsTo(u"/api/"_qs + kProducts, 2));
        QCOMPARE(textOf(lastBody(kProducts), "search"), u"br"_qs);
        // A timer left over from "b" would send a third request in this time.
        env->clock.advance(1000);
        QCOMPARE(count(kProducts), 2);

        QVERIFY(app->navigator.pushNamed(u"/other"_qs));
        QVERIFY(app->navigator.back());
        // Coming back empties the field, and that change waits out the same 400 ms before the list
        // is loaded again.
        QTRY_COMPARE(list->searchField()->editor()->text(), QString());
        env->clock.advance(400);
        QVERIFY(env->server.waitForRequestsTo(u"/api/"_qs + kProducts, 3));
        // With no search the key is left out of the request altogether, not sent empty, while the
        // owner tag stays as it was.
        QCOMPARE(textOf(lastBody(kProducts), "search"), u"<none>"_qs);
        QCOMPARE(textOf(lastBody(kProducts), "owner_tag"), u"Own"_qs);
    }

    void reopeningWithRowsHeldSendsNothing() {
        QVERIFY(openManage());
        QTRY_COMPARE(lists->dashboardProductList.size(), qsizetype(2));
        QVERIFY(app->navigator.back());
        // The first page must be gone, so that the next push builds a new screen rather than
        // showing the old one.
        QTRY_VERIFY(!screen());
        QVERIFY(app->navigator.pushNamed(u"/productManage"_qs));
        QTRY_VERIFY(screen());
        env->clock.advance(1000);
        // A few turns of the event loop give queued calls, including those queued by other calls,
        // the chance to send a request.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(count(kProducts), 1);
        // The new screen fills itself from the rows still held in `lists`.
        QTRY_COMPARE(screen()->productList()->visibleRows().size(), qsizetype(2));
    }
};

VELKORA_TEST(CatalogueManageTest)
#include "tst_catalogue_manage.moc"
