// The customer's delivery report against the API double: what the first load, the search, the
// presets, the service type and the paging send; the newest request winning; the empty texts;
// the shell's hooks; and the order card's amount, lines, due days and actions.
#include "customer_fixture.h"
#include "order_answers.h"

#include "corvane/screens/user/user_home/order_report/controller/order_report_controller.h"
#include "corvane/screens/user/user_home/order_report/order.h"
#include "corvane/screens/user/user_home/order_report/order_report_card.h"
#include "corvane/widget/paged_list_view.h"
#include "support/test_registry.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using corvane::Order;
using corvane::OrderReportCard;
using corvane::OrderReportController;
using customertest::CustomerWindow;
using customertest::account::spinUntil;
using Row = corvane::GarageShopEmployeeReportData;

namespace {

const QString kOrderRoute = QStringLiteral("/orderTab");
// The server double is addressed by the full path, for setting an answer and for waiting on a held
// one. The fixture's answer() and requestsTo() take the bare endpoint name instead.
const QString kPath = QStringLiteral("/api/customer_garage_delivery_report");

// The answer can be set after the window is built because the constructor stops at "/customer".
// The Order page is made when its route is pushed, so its first request already meets this answer.
// The answer then serves later requests too, until a test sets another.
std::unique_ptr<CustomerWindow> windowWithReport(const QByteArray& answer) {
    auto f = std::make_unique<CustomerWindow>(kOrderRoute, [] { return new Order(); });
    f->env.answer(QStringLiteral("customer_garage_delivery_report"), answer);
    return f;
}

// Opens the tab and returns once its first load is over, so a test starts from one finished
// request and counts on from there. Gives null when the page on top is not an Order, which the
// callers check with QVERIFY.
Order* openOrders(CustomerWindow& f) {
    f.navigator.pushNamed(kOrderRoute);
    f.settle();
    Order* order = f.current<Order>();
    if (!order)
        return nullptr;
    // Both conditions are needed: isLoading may still be false before the load has started, and a
    // recorded request says nothing about its answer having arrived.
    spinUntil([&] {
        return f.requests("customer_garage_delivery_report") >= 1 &&
               !order->controller()->isLoading.get();
    });
    f.settle();
    return order;
}

// Requests in the order they were sent, so last() is the newest. Tests call it again after an
// action, since a list taken earlier does not show what was sent since.
QList<testsupport::RecordedRequest> reports(const CustomerWindow& f) {
    return f.env.requestsTo(QStringLiteral("customer_garage_delivery_report"));
}

// Parses a row the way the model does, from JSON text that must be an object. This lets the card's
// static functions be tested without a window or a request.
Row rowOf(const char* json) {
    return Row::fromJson(boost::json::parse(json).as_object());
}

} // namespace

// Tests that need the tab build a CustomerWindow of their own, so request counts start afresh. The
// amount, lines, nextService and dueDays tests work on plain values. A function with a _data
// partner runs once for each row of it.
class OrderReportTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test and each data row, even when a check failed and returned
    // early, so a dialog lock cannot carry over into the next one.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void firstLoadAndSearch() {
        auto f = windowWithReport(ordertest::kTwoOrders);
        Order* order = openOrders(*f);
        QVERIFY(order);
        QCOMPARE(reports(*f).size(), 1);
        // Compares the whole body, so a filter key sent empty would fail here as well as one with
        // a value.
        QCOMPARE(hometest::bodyOf(reports(*f).first()), (platform::json::JsonObject{{"page", 1}}));
        QCOMPARE(order->controller()->orderList.size(), 2);
        auto& c = *order->controller();
        c.updateSearch(QStringLiteral("a"));
        f->env.clock.advance(200);
        c.updateSearch(QStringLiteral("ab"));
        f->env.clock.advance(200);
        c.updateSearch(QStringLiteral("abc"));
        // The query itself changes at once; it is the request that waits for the pause.
        QCOMPARE(c.searchQuery.get(), QStringLiteral("abc"));
        // The third text came 400 ms after the first. With 499 ms more, 899 ms have passed since
        // "a" and 699 ms since "ab", yet nothing is sent: each change starts the 500 ms again. The
        // last millisecond lets the one search go.
        f->env.clock.advance(499);
        f->settle();
        QCOMPARE(reports(*f).size(), 1);
        f->env.clock.advance(1);
        QVERIFY(spinUntil([&] { return reports(*f).size() == 2; }));
        QCOMPARE(hometest::textOf(reports(*f).last(), "search"), QStringLiteral("abc"));
        QVERIFY(spinUntil([&] { return !c.isLoading.get(); }));
        // Clearing the text waits the same 500 ms, and the request then leaves out the "search"
        // key rather than sending it empty.
        c.updateSearch(QString());
        f->env.clock.advance(500);
        QVERIFY(spinUntil([&] { return reports(*f).size() == 3; }));
        QVERIFY(!customertest::bodyHas(reports(*f).last(), "search"));
    }

    // Both ends of a range are part of it, and the rows are chosen where months, leap years and
    // year ends make the arithmetic slip.
    void presets_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("Today") << QDate(2025, 3, 10) << "Today"
                               << "2025-03-10"
                               << "2025-03-10";
        // The day before 1 March is 28 February, as 2025 is not a leap year.
        QTest::newRow("Yesterday") << QDate(2025, 3, 1) << "Yesterday"
                                   << "2025-02-28"
                                   << "2025-02-28";
        // Today counts as one of the seven days, so the start is 10 - 6 = 4 March.
        QTest::newRow("Last 7 Days on 10 March") << QDate(2025, 3, 10) << "Last 7 Days"
                                                 << "2025-03-04"
                                                 << "2025-03-10";
        // 9 to 28 February gives 20 days and 1 to 10 March another 10, which makes 30 with today
        // included.
        QTest::newRow("Last 30 Days") << QDate(2025, 3, 10) << "Last 30 Days"
                                      << "2025-02-09"
                                      << "2025-03-10";
        // The range runs to the month's last day and not to today; in the leap year 2024 that is
        // the 29th.
        QTest::newRow("This Month") << QDate(2024, 2, 10) << "This Month"
                                    << "2024-02-01"
                                    << "2024-02-29";
        // Going back from January also has to change the year.
        QTest::newRow("Last Month in January") << QDate(2025, 1, 15) << "Last Month"
                                               << "2024-12-01"
                                               << "2024-12-31";
        // There is no 31 February, so stepping back a month from this day must not land in March
        // again. The answer is the whole of February.
        QTest::newRow("Last Month on 31 March") << QDate(2025, 3, 31) << "Last Month"
                                                << "2025-02-01"
                                                << "2025-02-28";
    }
    void presets() {
        QFETCH(QDate, today);
        QFETCH(QString, preset);
        QFETCH(QString, start);
        QFETCH(QString, end);
        auto f = windowWithReport(ordertest::kNoOrders);
        Order* order = openOrders(*f);
        QVERIFY(order);
        // Set after the first load, which has no dates, and before the preset is chosen, so the
        // range is worked out from this day and not from the fixture's own time.
        f->env.clock.setDateTime(QDateTime(today, QTime(9, 30)));
        auto& c = *order->controller();
        QVERIFY(c.setPresetByLabel(preset));
        QCOMPARE(c.datePresetLabel.get(), preset);
        auto applying = c.applyDateFilter();
        Q_UNUSED(applying);
        // The second request is the filtered one. The empty text is read after its load has ended,
        // as the list would otherwise still be loading.
        QVERIFY(spinUntil([&] { return reports(*f).size() == 2 && !c.isLoading.get(); }));
        QCOMPARE(hometest::textOf(reports(*f).last(), "start_date"), start);
        QCOMPARE(hometest::textOf(reports(*f).last(), "end_date"), end);
        // Only a preset: the filtered empty text.
        QCOMPARE(order->emptyText(), QStringLiteral("No orders match your search criteria"));
        auto clearing = c.clearDateFilter();
        Q_UNUSED(clearing);
        QVERIFY(spinUntil([&] { return reports(*f).size() == 3 && !c.isLoading.get(); }));
        QVERIFY(!customertest::bodyHas(reports(*f).last(), "start_date"));
        QCOMPARE(order->emptyText(), QStringLiteral("No Orders Found"));
        // An unknown label is refused with false.
        QVERIFY(!c.setPresetByLabel(QStringLiteral("Next Week")));
    }

    void serviceTypeAndPaging() {
        auto f = windowWithReport(ordertest::kTwoOrders);
        Order* order = openOrders(*f);
        QVERIFY(order);
        auto& c = *order->controller();
        // The request carries the id "12", not the label "Wash".
        auto choosing = c.selectServiceType(QStringLiteral("12"), QStringLiteral("Wash"));
        Q_UNUSED(choosing);
        QVERIFY(spinUntil([&] { return reports(*f).size() == 2 && !c.isLoading.get(); }));
        QCOMPARE(hometest::textOf(reports(*f).last(), "service_type"), QStringLiteral("12"));
        // Next page: page 2 with the service type; an empty page ends the paging.
        f->env.answer(QStringLiteral("customer_garage_delivery_report"), ordertest::kNoOrders);
        auto more = c.loadMoreData();
        Q_UNUSED(more);
        QVERIFY(spinUntil([&] { return reports(*f).size() == 3 && !c.isLoadingMore.get(); }));
        QCOMPARE(hometest::textOf(reports(*f).last(), "page"), QStringLiteral("2"));
        QCOMPARE(hometest::textOf(reports(*f).last(), "service_type"), QStringLiteral("12"));
        // The empty page ends the paging but leaves the rows of page 1 in place. Page 1 had just
        // two rows and paging still went on, so a short page alone does not end it.
        QVERIFY(!c.hasMore.get());
        QCOMPARE(c.orderList.size(), 2);
        // With hasMore off this call sends nothing. There is no event to wait for, so the loop is
        // settled and the count must still be 3.
        auto none = c.loadMoreData();
        Q_UNUSED(none);
        f->settle();
        QCOMPARE(reports(*f).size(), 3);
        // "All Services" drops the type and restarts the paging.
        auto all = c.clearServiceTypeFilter();
        Q_UNUSED(all);
        QVERIFY(spinUntil([&] { return reports(*f).size() == 4 && !c.isLoading.get(); }));
        QVERIFY(!customertest::bodyHas(reports(*f).last(), "service_type"));
        // Page 2 was the last one asked for, so 1 here shows that the paging went back to its
        // start.
        QCOMPARE(c.currentPage.get(), 1);
    }

    // While page 1 loads no page 2 is asked for; an older search answer released after the newer
    // one changes nothing.
    void newestRequestWins() {
        auto f = windowWithReport(ordertest::kTwoOrders);
        Order* order = openOrders(*f);
        QVERIFY(order);
        auto& c = *order->controller();
        // A held answer leaves the request recorded and the controller loading until
        // releaseHeld(), which fixes the order in which the two searches finish.
        f->env.server.setAnswer(kPath,
                                testsupport::FakeAnswer::json(ordertest::kTwoOrders).heldBack());
        c.updateSearch(QStringLiteral("old"));
        f->env.clock.advance(500);
        QVERIFY(f->env.server.waitForHeld(kPath, 1));
        // Page 1 of the "old" search is still under way, so this must not add a request: the count
        // stays at the first load plus that search.
        auto more = c.loadMoreData();
        Q_UNUSED(more);
        f->settle();
        QCOMPARE(reports(*f).size(), 2);
        // Applies to requests from here on; the held one keeps its two orders, so the two answers
        // can be told apart by row count and id.
        f->env.server.setAnswer(
            kPath, testsupport::FakeAnswer::json(R"({"status":1,"data":[{"id":999}]})"));
        c.updateSearch(QStringLiteral("new"));
        f->env.clock.advance(500);
        QVERIFY(spinUntil([&] {
            return c.orderList.size() == 1 && c.orderList.at(0).id == std::optional<qint64>(999);
        }));
        // The "old" answer now arrives last with orders 305 and 306. If it were taken, the list
        // would have two rows again instead of 999 alone.
        QVERIFY(f->env.server.releaseHeld());
        f->settle();
        QVERIFY(spinUntil([&] { return !c.isLoading.get(); }));
        QCOMPARE(c.orderList.size(), 1);
        QCOMPARE(c.orderList.at(0).id, std::optional<qint64>(999));
    }

    // The shell's hooks reach the live tab; a second tab replaces the controller.
    void hooksAndReplacement() {
        // This test has built no tab yet, and both hooks must cope with that.
        Order::scrollToTop();
        auto none = Order::refresh();
        Q_UNUSED(none);
        auto f = windowWithReport(ordertest::kTwoOrders);
        Order* order = openOrders(*f);
        QVERIFY(order);
        QCOMPARE(Order::live(), order);
        const int before = int(reports(*f).size());
        auto refreshing = Order::refresh();
        Q_UNUSED(refreshing);
        QVERIFY(spinUntil([&] { return int(reports(*f).size()) == before + 1; }));
        const auto first = order->controller();
        // Building the tab is enough to replace the registered controller and the live tab; it is
        // not pushed on the navigator. It has no parent, so the test deletes it itself, before the
        // window goes.
        auto* second = new Order();
        QVERIFY(second->controller() != first);
        QCOMPARE(platform::state::Registry::instance().find<OrderReportController>(),
                 second->controller());
        QCOMPARE(Order::live(), second);
        delete second;
    }

    void amount_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("shown");
        // A bill amount that is present wins even at 0; the 300 of the service is not used in its
        // place.
        QTest::newRow("bill amount 0")
            << QByteArray(R"({"bill_amount":0,"jobsheet_service":[{"price":300}]})") << "₹0";
        // Without a bill amount the prices are added up: 300 + 200 + 150 = 650.
        QTest::newRow("services and a product")
            << QByteArray(R"({"jobsheet_service":[{"price":300},{"price":200}],)"
                          R"("jobsheet_product":[{"price":150}]})")
            << "₹650";
        // As doubles the sum is 0.30000000000000004, so the text must come from a rounded value.
        QTest::newRow("0.1 and 0.2")
            << QByteArray(R"({"jobsheet_service":[{"price":0.1},{"price":0.2}]})") << "₹0.3";
        // The double nearest to 100.005 lies slightly below it, so plain rounding to two places
        // would give 100.00. The half is expected to go up, as the decimal is written.
        QTest::newRow("half paisa")
            << QByteArray(R"({"jobsheet_service":[{"price":100.005}]})") << "₹100.01";
        // Decimals are not padded to two places.
        QTest::newRow("paise kept") << QByteArray(R"({"bill_amount":1250.5})") << "₹1250.5";
        QTest::newRow("no trailing .0") << QByteArray(R"({"bill_amount":450.0})") << "₹450";
        QTest::newRow("nothing") << QByteArray(R"({})") << "₹0";
    }
    void amount() {
        QFETCH(QByteArray, row);
        QFETCH(QString, shown);
        QCOMPARE(OrderReportCard::amountText(rowOf(row.constData())), shown);
    }

    void lines_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("vehicle");
        // The title is the service name; the vehicle number appears in neither line. The second
        // line joins name, variant and brand in that order.
        QTest::newRow("garage vehicle")
            << QByteArray(R"({"service_name":"Car garage","vehicle_id":7,"vehicle_info":)"
                          R"({"vehicle_number":"GJ01 KL 4455","vehicle_name":"Swift",)"
                          R"("vehicle_variant":"VXi","company_brand":"Maruti"}})")
            << "Car garage"
            << "Swift - VXi - Maruti" << true;
        // Blanks around the product name are trimmed, and the brand takes the second line.
        QTest::newRow("product with brand")
            << QByteArray(R"({"shopproduct":{"name":" Phone case ","brand_manufacturer":"Acme"}})")
            << "Phone case"
            << "Acme" << false;
        // The vehicle_id alone makes it a vehicle row, and its title then falls back to "No
        // Vehicle". The empty row below is no vehicle row and falls back to "No Vehicle Number".
        QTest::newRow("vehicle row without vehicle info")
            << QByteArray(R"({"vehicle_id":3})") << "No Vehicle"
            << "No Vehicle Info" << true;
        QTest::newRow("nothing") << QByteArray(R"({})") << "No Vehicle Number"
                                 << "No Vehicle Info" << false;
    }
    void lines() {
        QFETCH(QByteArray, row);
        QFETCH(QString, title);
        QFETCH(QString, name);
        QFETCH(bool, vehicle);
        const Row r = rowOf(row.constData());
        // The key is worked out once from the row and handed to all three functions, so they judge
        // the row by the same business.
        const auto key = OrderReportCard::coreBusinessKey(r);
        QCOMPARE(OrderReportCard::title(r, key), title);
        QCOMPARE(OrderReportCard::nameLine(r, key), name);
        QCOMPARE(OrderReportCard::isVehicleRow(r, key), vehicle);
    }

    void nextService_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("shown");
        // The month is preferred when both reminders are set.
        QTest::newRow("month") << QByteArray(R"({"reminder_month":"6 Months","reminder_km":5000})")
                               << "6 Months";
        // An empty month counts as missing, and 0 km is no reminder either, so neither "" nor "0
        // KM" is shown.
        QTest::newRow("km 0") << QByteArray(R"({"reminder_month":"","reminder_km":0})") << "N/A";
        QTest::newRow("km 5000") << QByteArray(R"({"reminder_km":5000})") << "5000 KM";
    }
    void nextService() {
        QFETCH(QByteArray, row);
        QFETCH(QString, shown);
        QCOMPARE(OrderReportCard::nextService(rowOf(row.constData())), shown);
    }

    // Days are counted against 15 March 2025, 14:30, as whole spans of 24 hours and not as
    // calendar days.
    void dueDays_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<qint64>("days");
        QTest::newRow("missing") << QString() << qint64(0);
        // A date that cannot be read gives 0, the same as a missing one.
        QTest::newRow("garbage") << "garbage" << qint64(0);
        // A date without a time counts from midnight: 62.5 hours, so 2 whole days.
        QTest::newRow("ISO date two days ago") << "2025-03-13" << qint64(2);
        // From 22:00 on the 13th to 14:30 on the 15th is 40.5 hours, so 1 day, although the
        // calendar date differs by 2.
        QTest::newRow("36 hours ago") << "2025-03-13T22:00:00" << qint64(1);
        // The day comes first here: 5 March, 14:07, is 10 days and 23 minutes back. Read month
        // first, it would be 3 May and give a negative count.
        QTest::newRow("payment date ten days before") << "05-03-2025 02:07 PM" << qint64(10);
        // 4 days and 19.5 hours ahead; the part of a day is cut off towards zero, giving -4 and
        // not -5.
        QTest::newRow("future date") << "2025-03-20T10:00:00" << qint64(-4);
    }
    void dueDays() {
        QFETCH(QString, date);
        QFETCH(qint64, days);
        const QDateTime now(QDate(2025, 3, 15), QTime(14, 30));
        // A null QString stands for no date at all and becomes nullopt; "garbage" is passed on as
        // text.
        QCOMPARE(OrderReportCard::dueDays(date.isNull() ? std::nullopt : std::optional(date), now),
                 days);
    }

    void cardButtons() {
        auto f = windowWithReport(ordertest::kTwoOrders);
        Order* order = openOrders(*f);
        QVERIFY(order);
        // Waiting for the second card means both rows have been laid out before either is looked
        // at.
        QVERIFY(spinUntil([&] { return order->cardAt(1) != nullptr; }));
        OrderReportCard* vehicle = order->cardAt(0);
        QVERIFY(vehicle->callButton() && vehicle->whatsAppButton() && vehicle->pdfButton());
        QCOMPARE(vehicle->findChild<QLabel*>(QStringLiteral("orderAmount"))->text(),
                 QStringLiteral("₹1250.5"));
        QCOMPARE(vehicle->findChild<QLabel*>(QStringLiteral("orderBusiness"))->text(),
                 QStringLiteral("Shree Auto Works"));
        QVERIFY(vehicle->findChild<QLabel*>(QStringLiteral("orderDueDays")));
        // A partner without a phone: no call or WhatsApp; no invoice: no PDF.
        OrderReportCard* product = order->cardAt(1);
        QVERIFY(!product->callButton() && !product->whatsAppButton() && !product->pdfButton());
        // This row has no bill amount, so its card adds up the prices: 300 + 200 + 150.
        QCOMPARE(product->findChild<QLabel*>(QStringLiteral("orderAmount"))->text(),
                 QStringLiteral("₹650"));
        QVERIFY(!product->findChild<QLabel*>(QStringLiteral("orderDueDays")));
        // Two quick PDF clicks: one viewer.
        QTest::mouseClick(vehicle->pdfButton(), Qt::LeftButton);
        // Checked before the event loop runs again: the click itself must set the loading state,
        // since that is what the second call meets.
        QVERIFY(vehicle->isPdfLoading());
        auto again = vehicle->openPdf();
        Q_UNUSED(again);
        f->settle();
        // Counts the route in the whole stack, so a second viewer lying under the first would be
        // found too.
        QCOMPARE(f->navigator.stackNames().count(QStringLiteral("/pdf-viewer")), 1);
    }
};

VELKORA_TEST(OrderReportTest)

#include "tst_order_report.moc"
