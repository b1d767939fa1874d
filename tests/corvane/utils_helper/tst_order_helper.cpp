// "Order Now" from a product card: the order line, the seller, the total text, the toasts and
// the guard against a second press.
#include "utils_helper_metatypes.h"

#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/utils/helper/order_helper.h"
#include "platform/async/fire_and_forget.h"
#include "support/run_task.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <optional>

using corvane::DashboardShopProductListItems;
using corvane::OrderHelper;
using hometest::answerOf;
using hometest::ApiEnvironment;
using hometest::AppWindow;
using testsupport::runTask;

namespace {

// The fake server's hold and release calls take this full path, while env.answer and
// env.requestsTo take the bare name "order_create".
const QString kOrderPath = QStringLiteral("/api/order_create");

// The defaults tie in with the expected values: id 7 turns up as "product_id":7 in the order line
// and seller 9 as the shop_id "9". Passing std::nullopt as the seller gives a product without one.
DashboardShopProductListItems product(std::optional<QString> sellingPrice,
                                      std::optional<qint64> sellerId = 9) {
    DashboardShopProductListItems item;
    item.id = 7;
    item.profileId = sellerId;
    item.sellingPrice = std::move(sellingPrice);
    return item;
}

// A widget of the app window, standing for the screen that placed the order.
QWidget* screenIn(AppWindow& window) {
    // The window owns the label as its parent. A test may still delete it earlier, since a QObject
    // takes itself off its parent's child list when it dies.
    auto* screen = new QLabel(QStringLiteral("product card"), &window.window);
    window.window.show();
    return screen;
}

} // namespace

class OrderHelperTest : public QObject {
    Q_OBJECT
private slots:
    void orderLine_data() {
        QTest::addColumn<std::optional<QString>>("sellingPrice");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("total");
        // 120.50 x 2 gives 241.0: a trailing zero in the price is dropped, but a whole amount
        // keeps one decimal.
        QTest::newRow("paise")
            << std::optional<QString>("120.50") << 2
            << R"({"product_id":7,"quantity":2,"price":120.5,"total_price":241.0})"
            << "241.0";
        QTest::newRow("whole")
            << std::optional<QString>("250") << 1
            << R"({"product_id":7,"quantity":1,"price":250.0,"total_price":250.0})"
            << "250.0";
        // A missing price, like the unreadable one below, doesn't stop the order: it goes out with
        // 0.0 as price and total.
        QTest::newRow("missing") << std::optional<QString>() << 3
                                 << R"({"product_id":7,"quantity":3,"price":0.0,"total_price":0.0})"
                                 << "0.0";
        QTest::newRow("unreadable")
            << std::optional<QString>("on request") << 2
            << R"({"product_id":7,"quantity":2,"price":0.0,"total_price":0.0})"
            << "0.0";
        // 0.1 x 3 is 0.30000000000000004 in binary: the total keeps its paise only.
        QTest::newRow("binary fraction")
            << std::optional<QString>("0.1") << 3
            << R"({"product_id":7,"quantity":3,"price":0.1,"total_price":0.3})"
            << "0.3";
    }
    void orderLine() {
        QFETCH(std::optional<QString>, sellingPrice);
        QFETCH(int, quantity);
        QFETCH(QString, line);
        QFETCH(QString, total);
        ApiEnvironment env;
        AppWindow window;
        env.answer("order_create", answerOf({{"status", 1}}));
        runTask(OrderHelper::handleOrderNow(screenIn(window), product(sellingPrice), quantity));
        const auto requests = env.requestsTo(QStringLiteral("order_create"));
        QCOMPARE(requests.size(), 1);
        // The field is compared as text, so the key order and number format count as well as the
        // values.
        QCOMPARE(hometest::valueOf(requests.first(), "order_items"),
                 QLatin1Char('[') + line + QLatin1Char(']'));
        QCOMPARE(hometest::textOf(requests.first(), "total_amount"), total);
        QCOMPARE(hometest::textOf(requests.first(), "shop_id"), QStringLiteral("9"));
        QCOMPARE(window.toast(), QStringLiteral("Order placed successfully"));
    }

    void answers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("toast");
        const QString placed = QStringLiteral("Order placed successfully");
        const QString failed = QStringLiteral("Failed to place order");
        // The number 1, the boolean and the text "true" all count as placed.
        QTest::newRow("status 1") << answerOf({{"status", 1}}) << 200 << placed;
        QTest::newRow("status true") << answerOf({{"status", true}}) << 200 << placed;
        QTest::newRow("status text true") << answerOf({{"status", "true"}}) << 200 << placed;
        // The server's own message isn't shown: "Out of stock" still ends in the fixed failure
        // text.
        QTest::newRow("status 0") << answerOf({{"status", 0}, {"message", "Out of stock"}}) << 200
                                  << failed;
        // The body reports success here, so only the HTTP status 500 can lead to the failure
        // toast.
        QTest::newRow("server error") << answerOf({{"status", 1}}) << 500 << failed;
    }
    void answers() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(QString, toast);
        ApiEnvironment env;
        AppWindow window;
        env.answer("order_create", answer, httpStatus);
        runTask(OrderHelper::handleOrderNow(screenIn(window), product("100"), 1));
        QCOMPARE(env.requestsTo(QStringLiteral("order_create")).size(), 1);
        QCOMPARE(window.toast(), toast);
    }

    void noSellerSendsNothing() {
        ApiEnvironment env;
        AppWindow window;
        env.answer("order_create", answerOf({{"status", 1}}));
        runTask(OrderHelper::handleOrderNow(screenIn(window), product("100", std::nullopt), 1));
        // Counts requests to any path, not just the order one. The answer set above would report
        // success, so the failure toast can't come from the server.
        QCOMPARE(env.server.requests().size(), 0);
        QCOMPARE(window.toast(), QStringLiteral("Failed to place order"));
    }

    void closedScreenGetsNoToast() {
        ApiEnvironment env;
        AppWindow window;
        env.server.setAnswer(kOrderPath,
                             testsupport::FakeAnswer::json(answerOf({{"status", 1}})).heldBack());
        QPointer<QWidget> screen = screenIn(window);
        bool done = false;
        // The lambda captures nothing and gets its values as parameters, which the coroutine keeps
        // in its own frame while suspended. The flag is a reference, so done has to stay alive
        // until the order ends.
        auto order = [](QWidget* context, bool& finished) -> QCoro::Task<> {
            auto pending = OrderHelper::handleOrderNow(context, product("100"), 1);
            co_await std::move(pending);
            finished = true;
        };
        platform::async::fireAndForget(order(screen, done));
        // The request must have reached the server before the screen goes; otherwise the deletion
        // could fall before the order was sent rather than while it waits for its answer.
        QVERIFY(env.server.waitForHeld(kOrderPath, 1));
        delete screen.data();
        QVERIFY(env.server.releaseHeld(kOrderPath));
        // Waiting for the end of the task gives the empty toast its meaning: checked earlier, it
        // could be empty simply because the answer wasn't in. The app window itself is still there
        // at that point.
        QVERIFY(hometest::spinUntil([&] { return done; }));
        QCOMPARE(window.toast(), QString());
    }

    void secondPressWhileInFlightDoesNothing() {
        ApiEnvironment env;
        AppWindow window;
        env.server.setAnswer(kOrderPath,
                             testsupport::FakeAnswer::json(answerOf({{"status", 1}})).heldBack());
        QWidget* screen = screenIn(window);
        int finished = 0;
        auto order = [](QWidget* context, qint64 id, int& count) -> QCoro::Task<> {
            DashboardShopProductListItems item = product("100");
            item.id = id;
            auto pending = OrderHelper::handleOrderNow(context, item, 1);
            co_await std::move(pending);
            ++count;
        };
        platform::async::fireAndForget(order(screen, 7, finished));
        // Same product id as the press before, whose answer is still held, so this one meets the
        // guard.
        platform::async::fireAndForget(order(screen, 7, finished));
        // The second press returned at once, without a request.
        QCOMPARE(finished, 1);
        // Another product is not held up by the first.
        platform::async::fireAndForget(order(screen, 8, finished));
        QVERIFY(env.server.waitForHeld(kOrderPath, 2));
        QVERIFY(env.server.releaseHeld(kOrderPath));
        QVERIFY(env.server.releaseHeld(kOrderPath));
        // The refused press counted 1, and the two released answers, for products 7 and 8, bring
        // it to 3.
        QVERIFY(hometest::spinUntil([&] { return finished == 3; }));
        QCOMPARE(env.requestsTo(QStringLiteral("order_create")).size(), 2);
        QCOMPARE(window.toast(), QStringLiteral("Order placed successfully"));

        // Once the answer is in, the product can be ordered again.
        env.answer("order_create", answerOf({{"status", 1}}));
        // product() has id 7 again, the one refused above, so a third request shows that the guard
        // was lifted.
        runTask(OrderHelper::handleOrderNow(screen, product("100"), 1));
        QCOMPARE(env.requestsTo(QStringLiteral("order_create")).size(), 3);
    }
};

VELKORA_TEST(OrderHelperTest)
#include "tst_order_helper.moc"
