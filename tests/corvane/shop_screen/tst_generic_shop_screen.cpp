// The marketplace, cart and wishlist screen offscreen against the API double with the fake
// clock: the first load of each list, the paused search, the card actions and their toasts,
// order now pressed twice, paging after an item left the list, and coming back to the route.
#include "support/run_task.h"
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/logout/app_window_fixture.h"
#include "shop_rows.h"

#include "corvane/widget/cards/productservice/product_service_list_card.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/shop/generic_shop_screen.h"
#include "corvane/widget/screen/shop/shop_product_card_config.h"
#include "corvane/widget/shop_bottom_action_bar_widget.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using corvane::GenericShopScreen;
using corvane::PagedListView;
using corvane::ProductServiceListCard;
using corvane::ShopScreenType;
using testsupport::FakeAnswer;

namespace {

// Runs GenericShopScreen in its three forms inside an app window with a navigator, a scripted
// server and a clock moved by hand. init builds these pieces afresh for each test row, and open
// pushes a route and waits until the spinner is gone. From there the tests act through the search
// field, the card buttons and the scroll bar, and compare request bodies, the lists in the shared
// CustomListController and the toasts. An answer stays primed until it is replaced, so a later
// request must be given its own before the action that sends it.
const QString kMarket = QStringLiteral("garage_customer_shop_product_list");
const QString kCart = QStringLiteral("cart_product_list");
const QString kWishlist = QStringLiteral("wishlist_product_list");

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

} // namespace

class GenericShopScreenTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;
    // The controller registered in init, kept here so that tests can read the list contents
    // directly and not through the cards.
    std::shared_ptr<corvane::CustomListController> lists;

    // Null while another kind of page is on top, which the return test uses to see that the shop
    // screen has gone. body and typeKey use the result unchecked, so they need a shop screen
    // showing.
    GenericShopScreen* screen() const {
        return qobject_cast<GenericShopScreen*>(app->navigator.currentPage());
    }
    PagedListView* body() const { return screen()->body(); }
    int count(const QString& endpoint) const {
        return static_cast<int>(env->requestsTo(endpoint).size());
    }
    // Needs at least one recorded request, because constLast must not be called on an empty list.
    // Wait for the request before calling this.
    boost::json::object lastBody(const QString& endpoint) const {
        return hometest::bodyOf(env->requestsTo(endpoint).constLast());
    }
    // products leaves the switch and uses the final return, so there is a result for every value.
    // With no default label, a compiler can warn when an enumerator is added and not handled.
    static QString routeOf(ShopScreenType type) {
        switch (type) {
        case ShopScreenType::cart:
            return u"/cart"_qs;
        case ShopScreenType::wishlist:
            return u"/wishlist"_qs;
        case ShopScreenType::products:
            break;
        }
        return u"/market"_qs;
    }
    static QString endpointOf(ShopScreenType type) {
        switch (type) {
        case ShopScreenType::cart:
            return kCart;
        case ShopScreenType::wishlist:
            return kWishlist;
        case ShopScreenType::products:
            break;
        }
        return kMarket;
    }
    // Opens the screen with the first answer of its list and waits for the rows or the empty
    // state.
    bool open(ShopScreenType type, const QByteArray& firstAnswer) {
        // Primed before the push, because showing the screen sends the request.
        env->answer(endpointOf(type), firstAnswer);
        if (!app->navigator.pushNamed(routeOf(type)))
            return false;
        // A request reaching the server does not mean its answer has been handled, hence the
        // second wait. screen() is tested first because body() dereferences it.
        return env->server.waitForRequestsTo(u"/api/"_qs + endpointOf(type), 1) &&
               QTest::qWaitFor(
                   [this] { return screen() && body()->shown() != PagedListView::Shown::Spinner; });
    }
    // Types at the cursor and keeps what the field already holds, so a, b and c in three calls
    // leave abc. The clock is not moved: the search stays pending until the caller advances it.
    void typeKey(const QString& text) {
        QLineEdit* editor = screen()->searchField()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, text);
    }
    // Lays the list out first so that the card matches the current rows. Returns null when there
    // is no product card at that index. After the list has changed, fetch the card again and do
    // not reuse an old pointer.
    ProductServiceListCard* cardAt(int index) const {
        body()->layoutNow();
        return qobject_cast<ProductServiceListCard*>(body()->cardAt(index));
    }
    void scrollToEnd() {
        env->clock.advance(1500); // past the pause between two load-more calls
        body()->layoutNow();
        QScrollBar* bar = body()->verticalScrollBar();
        // A scroll bar signals only a change of value, so setting the maximum while already there
        // would do nothing. Going to 0 first makes the next call a real move to the end.
        bar->setValue(0);
        bar->setValue(bar->maximum());
        body()->layoutNow();
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        // Registered before any shop screen is built, so the screens and the tests work on the
        // same lists.
        lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); }, QString(), true);
        QList<platform::nav::RouteEntry> routes;
        const auto add = [&routes](const QString& name, ShopScreenType type, const QString& title,
                                   bool back) {
            platform::nav::RouteEntry route;
            route.name = name;
            // Captures by value, because this function runs when the route is pushed, after add
            // and its parameters are gone. Each push builds a new screen.
            route.page = [type, title, back](const platform::nav::RouteSettings&) {
                return new GenericShopScreen(title, back, type);
            };
            routes.append(route);
        };
        add(u"/market"_qs, ShopScreenType::products, u"Marketplace"_qs, false);
        add(u"/cart"_qs, ShopScreenType::cart, u"My Cart"_qs, true);
        add(u"/wishlist"_qs, ShopScreenType::wishlist, u"My Wishlist"_qs, true);
        // A plain label is not a GenericShopScreen, so screen() gives null while this route is on
        // top.
        platform::nav::RouteEntry other;
        other.name = u"/other"_qs;
        other.page = [](const platform::nav::RouteSettings&) { return new QLabel(u"other"_qs); };
        routes.append(other);
        app = std::make_unique<logouttest::AppWindow>(routes);
        QVERIFY(app->navigator.pushNamed(u"/"_qs));
    }
    // The window goes first, while the controller and the server its pages work with still exist.
    // The environment goes last.
    void cleanup() {
        app.reset();
        lists.reset();
        env.reset();
    }

    // A service id of 0 counts the same as a missing one. Of the three images in kImagesRow, the
    // padded one is trimmed and kept while the blank and the null ones are dropped, which leaves
    // one.
    void cardInputRules_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<bool>("service");
        QTest::newRow("images trimmed, blanks dropped, service id 0")
            << shoptest::kImagesRow << QStringList{u"https://cdn.test/a.png"_qs} << false;
        QTest::newRow("no images, a service")
            << QByteArray("{\"id\":2,\"service_id\":9}") << QStringList() << true;
        QTest::newRow("no service id") << QByteArray("{\"id\":3}") << QStringList() << false;
    }
    void cardInputRules() {
        QFETCH(QByteArray, row);
        QFETCH(QStringList, images);
        QFETCH(bool, service);
        const auto json = boost::json::parse(std::string_view(row.constData(), row.size()));
        const auto item = corvane::DashboardShopProductListItems::fromJson(json.as_object());
        QCOMPARE(corvane::shopProductImageUrls(item), images);
        QCOMPARE(corvane::hasServiceId(item), service);
    }

    // The enum travels as an int because a test data column needs a type known to Qt's meta-type
    // system.
    void firstLoadThenPausedSearch_data() {
        QTest::addColumn<int>("typeIndex");
        QTest::newRow("marketplace") << int(ShopScreenType::products);
        QTest::newRow("cart") << int(ShopScreenType::cart);
        QTest::newRow("wishlist") << int(ShopScreenType::wishlist);
    }
    // Whichever list the screen shows, a search goes to the marketplace endpoint, so requests are
    // counted on kMarket for the cart and the wishlist too.
    void firstLoadThenPausedSearch() {
        QFETCH(int, typeIndex);
        const auto type = static_cast<ShopScreenType>(typeIndex);
        QVERIFY(open(type, shoptest::kEmpty));
        QCOMPARE(textOf(lastBody(endpointOf(type)), "page"), u"#1"_qs);
        QCOMPARE(body()->emptyState()->shownText(), u"No items found"_qs);
        QCOMPARE(lists->ownerTag.get(), u"All"_qs);
        // open primed the screen's own list, which for the cart and the wishlist is a different
        // endpoint. The count is taken afterwards because on the marketplace the first load is
        // already in it.
        env->answer(kMarket, shoptest::kEmpty);
        const int before = count(kMarket);

        // The keys land at 0, 200 and 400 ms and the loop ends at 600. A 500 ms pause counted from
        // the first key would have run out by then, so an unchanged count shows that each key
        // restarts it.
        for (const QChar key : u"abc"_qs) {
            typeKey(QString(key));
            env->clock.advance(200);
        }
        QCOMPARE(count(kMarket), before);
        env->clock.advance(300); // 500 ms after the last edit
        QTRY_COMPARE(count(kMarket), before + 1);
        auto sent = lastBody(kMarket);
        QCOMPARE(textOf(sent, "search"), u"abc"_qs); // the search box capitalises
        QCOMPARE(textOf(sent, "page"), u"#1"_qs);
        QCOMPARE(textOf(sent, "owner_tag"), u"All"_qs);
        QCOMPARE(lists->productServiceSearch.get(), u"abc"_qs);

        QLineEdit* editor = screen()->searchField()->editor();
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(editor, Qt::Key_Backspace);
            env->clock.advance(100);
        }
        // The deletions are 100 ms apart and lead to one request between them. An emptied field
        // leaves the search key out of the body altogether and does not send an empty text.
        env->clock.advance(500);
        QTRY_COMPARE(count(kMarket), before + 2);
        sent = lastBody(kMarket);
        QCOMPARE(textOf(sent, "search"), u"<none>"_qs);
        QCOMPARE(textOf(sent, "page"), u"#1"_qs);
        QCOMPARE(count(kMarket), before + 2);
    }

    void wishlistCardsOfferOnlyTheWishlist() {
        QVERIFY(
            open(ShopScreenType::wishlist, shoptest::itemsAnswer(2, 1, "\"is_wishlist\":true")));
        ProductServiceListCard* card = cardAt(0);
        QVERIFY(card);
        const auto* bar = card->bottomBar();
        // The bar may be missing, or be there without its two buttons. Either way the card offers
        // neither cart nor order.
        QVERIFY(bar == nullptr || (bar->cartButton() == nullptr && bar->orderButton() == nullptr));
        QVERIFY(card->findChild<QAbstractButton*>(u"wishlistButton"_qs));
        app->snapshot(u"shop_wishlist"_qs);
    }

    // A toggle shows its toast only when the service accepts it; a refusal restores the row.
    void toggles_data() {
        QTest::addColumn<bool>("cart");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("cart accepted") << true << true << u"Removed from Cart"_qs;
        QTest::newRow("cart refused") << true << false << QString();
        QTest::newRow("wishlist accepted") << false << true << u"Removed from Wishlist"_qs;
        QTest::newRow("wishlist refused") << false << false << QString();
    }
    void toggles() {
        QFETCH(bool, cart);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        const ShopScreenType type = cart ? ShopScreenType::cart : ShopScreenType::wishlist;
        const QByteArray flag = cart ? "\"is_cart\":true" : "\"is_wishlist\":true";
        QVERIFY(open(type, shoptest::itemsAnswer(2, 1, flag)));
        if (cart) {
            typeKey(u"ab"_qs); // a search typed on the cart screen leaves its rows alone
            env->answer(kMarket, shoptest::kEmpty);
            env->clock.advance(500);
        }
        const QString endpoint = cart ? u"cart_add_remove"_qs : u"wishlist_add_remove"_qs;
        // Held back so that the list can be checked between the click and the answer.
        env->server.setAnswer(
            u"/api/"_qs + endpoint,
            FakeAnswer::json(accepted ? "{\"status\":1}" : "{\"status\":0}").heldBack());
        // The cart endpoint now returns item 2 alone, as after a removal. In the refused cart case
        // two rows must still come back, so they cannot come from reading this answer.
        env->answer(kCart, shoptest::itemsAnswer(1, 2, flag));
        env->answer(u"product_list"_qs, shoptest::kEmpty);
        ProductServiceListCard* card = cardAt(0);
        QVERIFY(card);
        // Both branches are brought to QAbstractButton* because the conditional operator needs one
        // common type.
        QAbstractButton* button =
            cart ? static_cast<QAbstractButton*>(card->bottomBar()->cartButton())
                 : card->findChild<QAbstractButton*>(u"wishlistButton"_qs);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(env->server.waitForHeld(u"/api/"_qs + endpoint, 1));
        // A reference to the live list, not a copy, so the size checks after the answer see later
        // changes.
        const auto& shown = cart ? lists->cartProductList : lists->wishlistProductList;
        QCOMPARE(shown.size(), qsizetype(1)); // left the list at once
        const auto sent = lastBody(endpoint);
        QCOMPARE(textOf(sent, "product_id"), u"1"_qs);
        if (cart)
            QCOMPARE(textOf(sent, "quantity"), u"1"_qs);
        QVERIFY(env->server.releaseHeld());
        if (accepted) {
            QTRY_COMPARE(app->toastText(), toast);
        } else {
            QTRY_COMPARE(shown.size(), qsizetype(2));
            // Item 1 must be back at index 0, its old place, and not added at the end.
            QCOMPARE(shown.at(0).id, std::optional<qint64>(1));
            // Gives a toast wrongly raised by the refusal some time to appear before its absence
            // is checked.
            env->clock.advance(100);
            QCOMPARE(app->toastText(), QString());
        }
    }

    // The first order is held at the server, so the second press falls while it is still open. The
    // button is looked up again at each step, in case the card has been replaced meanwhile. At the
    // end it must be usable again.
    void orderNowPressedTwiceOrdersOnce() {
        QVERIFY(open(ShopScreenType::cart, shoptest::itemsAnswer(1, 1, "\"is_cart\":true")));
        env->server.setAnswer(u"/api/order_create"_qs,
                              FakeAnswer::json("{\"status\":1}").heldBack());
        QPointer<QPushButton> order = cardAt(0)->bottomBar()->orderButton();
        QVERIFY(order);
        QTest::mouseClick(order, Qt::LeftButton);
        QVERIFY(env->server.waitForHeld(u"/api/order_create"_qs, 1));
        QTRY_VERIFY(!cardAt(0)->bottomBar()->orderButton()->isEnabled());
        // A disabled widget ignores the click, so no second request may follow. The count is
        // checked after the answer, when a late one would show.
        QTest::mouseClick(cardAt(0)->bottomBar()->orderButton(), Qt::LeftButton);
        QVERIFY(env->server.releaseHeld());
        QTRY_COMPARE(app->toastText(), u"Order placed successfully"_qs);
        QCOMPARE(count(u"order_create"_qs), 1);
        QTRY_VERIFY(cardAt(0)->bottomBar()->orderButton()->isEnabled());
    }

    // 30 wishlist items, 10 a page: after item 5 is un-wished the page asked next repeats rows
    // already listed, and only the new one is added; the page after it follows on.
    void pagingAfterUnwish() {
        QVERIFY(
            open(ShopScreenType::wishlist, shoptest::itemsAnswer(10, 1, "\"is_wishlist\":true")));
        env->answer(kWishlist, shoptest::itemsAnswer(10, 11, "\"is_wishlist\":true"));
        scrollToEnd();
        QTRY_COMPARE(lists->wishlistProductList.size(), qsizetype(20));
        QCOMPARE(textOf(lastBody(kWishlist), "page"), u"#2"_qs);

        env->answer(u"wishlist_add_remove"_qs, "{\"status\":1}");
        body()->verticalScrollBar()->setValue(0); // the card of item 5 in view
        QTRY_VERIFY(cardAt(4));
        ProductServiceListCard* fifth = cardAt(4);
        QTest::mouseClick(fifth->findChild<QAbstractButton*>(u"wishlistButton"_qs), Qt::LeftButton);
        QTRY_COMPARE(app->toastText(), u"Removed from Wishlist"_qs);
        QCOMPARE(lists->wishlistProductList.size(), qsizetype(19));

        // Without item 5, page 1 holds 1 to 4 and 6 to 11, so page 2 is 12 to 21. The 19 rows held
        // make one full page, so page 2 is asked for again. Going on to page 3, which starts at
        // 22, would skip item 21. Of the ten rows, 12 to 20 are already listed and 21 is added at
        // index 19.
        env->answer(kWishlist, shoptest::itemsAnswer(10, 12, "\"is_wishlist\":true"));
        const int asked = count(kWishlist);
        scrollToEnd();
        QTRY_COMPARE(count(kWishlist), asked + 1);
        QCOMPARE(textOf(lastBody(kWishlist), "page"), u"#2"_qs);
        QTRY_COMPARE(lists->wishlistProductList.size(), qsizetype(20));
        QCOMPARE(lists->wishlistProductList.at(19).id, std::optional<qint64>(21));

        // The 20 rows are two full pages again, so page 3 follows with 22 to 30, and 20 + 9 gives
        // 29.
        env->answer(kWishlist, shoptest::itemsAnswer(9, 22, "\"is_wishlist\":true"));
        scrollToEnd();
        QTRY_COMPARE(count(kWishlist), asked + 2);
        QCOMPARE(textOf(lastBody(kWishlist), "page"), u"#3"_qs);
        QTRY_COMPARE(lists->wishlistProductList.size(), qsizetype(29));
        // A repeated id would make the set smaller than the list, as would two rows without an id,
        // since both become -1.
        QSet<qint64> ids;
        for (const auto& row : lists->wishlistProductList.get())
            ids.insert(row.id.value_or(-1));
        QCOMPARE(ids.size(), 29);
        QVERIFY(!ids.contains(5));
    }

    // The search leaves one row. On return the field is empty but that row stays: clearing the
    // field must not count as an edit that starts a search.
    void comingBackEmptiesTheSearchAndKeepsTheRows() {
        QVERIFY(open(ShopScreenType::products, shoptest::itemsAnswer(3)));
        env->answer(kMarket, shoptest::itemsAnswer(1, 2));
        typeKey(u"it"_qs);
        env->clock.advance(500);
        QTRY_COMPARE(lists->productServiceList.size(), qsizetype(1));
        const int asked = count(kMarket);

        QVERIFY(app->navigator.pushNamed(u"/other"_qs));
        QTRY_VERIFY(!screen());
        QVERIFY(app->navigator.back());
        QTRY_VERIFY(screen());
        QTRY_COMPARE(screen()->searchField()->editor()->text(), QString());
        QCOMPARE(screen()->searchText().get(), QString());
        QVERIFY(!screen()->searchField()->editor()->hasFocus());
        // Twice the 500 ms search pause, so a search started by the clearing would have been sent
        // by now.
        env->clock.advance(1000);
        QCOMPARE(lists->productServiceList.size(), qsizetype(1));
        QCOMPARE(count(kMarket), asked);
    }

    void emptyListReloadsOnReturnAndStaticCallsNeedAScreen() {
        // Has to run before open, while the request record is still empty. Any request in it would
        // come from these two static calls.
        testsupport::runTask(GenericShopScreen::refresh()); // no screen: nothing happens
        GenericShopScreen::scrollToTop();
        QVERIFY(env->server.requests().isEmpty());

        QVERIFY(open(ShopScreenType::cart, shoptest::kEmpty));
        app->snapshot(u"shop_empty_cart"_qs);
        QVERIFY(app->navigator.pushNamed(u"/other"_qs));
        QVERIFY(app->navigator.back());
        // The empty answer is still primed, so the reload needs no new one. The marketplace test
        // above kept a row and did not ask again; here the list is empty, so returning does.
        QTRY_COMPARE(count(kCart), 2);

        // The reload must be over before the answer changes. Otherwise it could pick up the two
        // items itself, and the checks below would not show what refresh did.
        QTRY_VERIFY(!lists->isCartLoading.get());
        env->answer(kCart, shoptest::itemsAnswer(2));
        testsupport::runTask(GenericShopScreen::refresh());
        QCOMPARE(count(kCart), 3);
        QCOMPARE(lists->cartProductList.size(), qsizetype(2));
    }
};

VELKORA_TEST(GenericShopScreenTest)
#include "tst_generic_shop_screen.moc"
