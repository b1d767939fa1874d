// The subscription card and the "Offer & Package Reports" screen offscreen: days, status and
// invoice button of a card; the report's spinner, empty states, tiles, pages (at most one
// load-more per 1,200 ms on the app clock), a second opening, its "+" and the invoice titles.
#include "amc_revenue_fixture.h"
#include "amc_screen_wait.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/smooth_scroll_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/amc/ui/amc_revenue_report.h"
#include "corvane/widget/screen/amc/ui/purchase_amc_form.h"
#include "corvane/widget/screen/amc/widgets/amc_subscription_card.h"
#include "platform/json/json.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using amcrevenue::kList;
using amcrevenue::kReport;
using amcscreens::spin;
using corvane::AmcSubscriptionListPackages;
using corvane::amc::AmcSubscriptionCard;
using testsupport::FakeAnswer;

namespace {

// Goes through fromJson instead of setting fields, so an absent key or a JSON null reaches the
// card just as the parser leaves it.
AmcSubscriptionListPackages soldOf(const QByteArray& json) {
    return AmcSubscriptionListPackages::fromJson(platform::json::parseJsonObject(json));
}

QString shown(const QWidget* root, const char* name) {
    for (const QLabel* label : root->findChildren<QLabel*>(QString::fromLatin1(name)))
        if (label->isVisibleTo(root) || !root->isVisible())
            return label->text();
    return QStringLiteral("<none>");
}

} // namespace

// Builds the card alone, with no server and no navigator. The constructor takes the parsed
// subscription, a function that formats the amount, the callback for a tap on the card and the
// callback for the invoice button; an empty {} stands in for those a test does not use.
class AmcSubscriptionCardTest : public QObject {
    Q_OBJECT
private slots:
    void days_data() {
        QTest::addColumn<QByteArray>("days");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << QByteArray("1") << "1 days left";
        QTest::newRow("today") << QByteArray("0") << "Expires today";
        QTest::newRow("past") << QByteArray("-3") << "Expired";
        // A null day count reads the same as 0, not as expired; only the negative row gives
        // "Expired".
        QTest::newRow("missing") << QByteArray("null") << "Expires today";
    }
    void days() {
        QFETCH(QByteArray, days);
        // The value is spliced in without quotes, so "-3" arrives as a number and "null" as a real
        // JSON null.
        AmcSubscriptionCard card(soldOf("{\"days_remaining\":" + days + "}"), {}, {}, {});
        QTEST(shown(&card, "amcSubscriptionDays"), "text");
    }

    // The status values carry their own quotes, so that the last row can pass a bare null. The
    // role column holds the theme colour's name, not a resolved colour.
    void statuses_data() {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("role");
        QTest::newRow("active") << QByteArray("\"active\"") << "Active"
                                << "@materialGreen700";
        // The lookup ignores case: "PENDING" still gives "Pending". Pending and draft share one
        // colour role, so their text is what tells them apart.
        QTest::newRow("pending in capitals") << QByteArray("\"PENDING\"") << "Pending"
                                             << "@materialOrange700";
        QTest::newRow("draft") << QByteArray("\"draft\"") << "Draft"
                               << "@materialOrange700";
        QTest::newRow("expired") << QByteArray("\"expired\"") << "Expired"
                                 << "@fieldError";
        QTest::newRow("none") << QByteArray("null") << "Unknown"
                              << "@mutedText";
    }
    void statuses() {
        QFETCH(QByteArray, status);
        const auto sold = soldOf("{\"status\":" + status + "}");
        // The static mappings are checked first and the built card afterwards, which ties the
        // label on the card to the same text that statusText returns.
        QTEST(AmcSubscriptionCard::statusText(sold.status), "text");
        QTEST(AmcSubscriptionCard::statusRole(sold.status), "role");
        AmcSubscriptionCard card(sold, {}, {}, {});
        QTEST(shown(&card, "amcSubscriptionStatus"), "text");
    }

    // Uses two cards. The first has neither an invoice_url nor an invoice callback and gets no
    // button; the second has an empty invoice_url and a callback, and does get one. An empty
    // address therefore does not hide the button.
    void invoiceAndServices() {
        int invoices = 0;
        int taps = 0;
        AmcSubscriptionCard none(soldOf("{\"services\":[]}"), {}, [&taps] { ++taps; }, {});
        QVERIFY(none.invoiceButton() == nullptr);
        QVERIFY(none.detailsButton() == nullptr);
        QCOMPARE(shown(&none, "amcSubscriptionServiceCount"), QStringLiteral("0 Services"));
        // The empty customer_name makes the card fall back to shop_name, "Auto Hub". The formatter
        // returns plain digits, so the rupee sign in "₹1500" must come from the card itself.
        AmcSubscriptionCard empty(
            soldOf("{\"invoice_url\":\"\",\"amount\":1500,\"customer_name\":\"\","
                   "\"shop_name\":\"Auto Hub\",\"services\":[{\"service_name\":\"Wash\","
                   "\"total_quantity\":4,\"remaining_quantity\":0},{\"total_quantity\":2,"
                   "\"remaining_quantity\":2}]}"),
            [](qint64 amount) { return QString::number(amount); }, [&taps] { ++taps; },
            [&invoices] { ++invoices; });
        QVERIFY(empty.invoiceButton() != nullptr);
        // A click on the button must run the invoice callback alone. If it also passed through as
        // a tap on the card, taps would be 1 here.
        QTest::mouseClick(empty.invoiceButton(), Qt::LeftButton);
        QCOMPARE(invoices, 1);
        QCOMPARE(taps, 0);
        QCOMPARE(shown(&empty, "amcSubscriptionWho"), QStringLiteral("Auto Hub"));
        QCOMPARE(shown(&empty, "amcSubscriptionPrice"), QStringLiteral("₹1500"));
        QCOMPARE(empty.detailsButton()->text(), QStringLiteral("View Details"));
        empty.setExpanded(true);
        QCOMPARE(empty.detailsButton()->text(), QStringLiteral("Hide Details"));
        QStringList lines;
        // The lines are compared in order as well as by text. The quantity shown is
        // total_quantity, and the second service, which has no service_name, appears as "N/A".
        for (const QLabel* label : empty.findChildren<QLabel*>("amcSubscriptionServiceLine"))
            lines << label->text();
        QCOMPARE(lines, (QStringList{"• Wash (x4)", "• N/A (x2)"}));
        QStringList left;
        // Only the red is compared with a theme colour; " green" here means any other colour. With
        // 0 of 4 remaining the first line is red, with 2 of 2 the second is not.
        for (const QLabel* label : empty.findChildren<QLabel*>("amcSubscriptionServiceLeft"))
            left << label->text() + (label->palette().color(QPalette::WindowText) ==
                                             corvane::ThemeColors::fieldError()
                                         ? QStringLiteral(" red")
                                         : QStringLiteral(" green"));
        QCOMPARE(left, (QStringList{"0 left red", "2 left green"}));
        // The card was never shown or laid out, so it is given a size that surely contains the
        // point (5, 5) near its corner. This click goes to the card itself and is the first one to
        // count as a tap.
        empty.resize(320, 200);
        QTest::mouseClick(&empty, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(taps, 1);
    }
};

// Each test opens the real screen in its own window against the fake server. The fixture is
// declared before the window, so the window and its pages are destroyed first, while the fixture's
// controller and server still exist. Answers are set before the push, because opening the screen
// already sends requests.
class AmcRevenueReportScreenTest : public QObject {
    Q_OBJECT
private slots:
    void refusedFirstOpeningShowsNoData() {
        amcrevenue::Fixture f;
        hometest::AppWindow window;
        window.window.show();
        // Holding the answer back freezes the screen in its waiting state, so the spinner can be
        // checked without racing against the reply. The 500 takes effect once releaseHeld is
        // called.
        f.env.server.setAnswer(amcrevenue::apiPath(kReport),
                               FakeAnswer::json("{}", 500).heldBack());
        window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new corvane::AmcRevenueReport(); },
            corvane::AmcRevenueReport::kRouteName);
        auto* screen = qobject_cast<corvane::AmcRevenueReport*>(window.navigator.currentPage());
        QVERIFY(f.env.server.waitForHeld(1));
        QVERIFY(screen->findChild<QWidget*>(QStringLiteral("amcReportSpinner")) != nullptr);
        QVERIFY(f.env.server.releaseHeld());
        QVERIFY(spin([&] {
            return screen->findChild<QWidget*>(QStringLiteral("amcReportEmpty")) != nullptr;
        }));
        // The line is looked up inside the empty-state widget, so a label of the same name
        // elsewhere on the screen would not satisfy the check.
        QCOMPARE(screen->findChild<QWidget*>(QStringLiteral("amcReportEmpty"))
                     ->findChild<QLabel*>(QStringLiteral("amcReportEmptyLine"))
                     ->text(),
                 QStringLiteral("No Data found"));
        // The failure is told by the empty state alone; no toast comes with it.
        QCOMPARE(window.toast(), QString());
    }

    void tilesAndPages() {
        amcrevenue::Fixture f;
        hometest::AppWindow window;
        window.window.resize(500, 700);
        window.window.show();
        f.env.answer(kReport, amcrevenue::reportAnswer(125000, 3));
        // The queue is used up in the order of requests: page 1 succeeds, the first try for page 2
        // fails, the second try succeeds. A reordered queue would change the expected sizes below.
        f.env.server.queueAnswers(
            amcrevenue::apiPath(kList),
            {FakeAnswer::json(amcrevenue::pageAnswer(10, 1, "\"total_page\":3")),
             FakeAnswer::json("{}", 500),
             FakeAnswer::json(amcrevenue::pageAnswer(10, 11, "\"total_page\":3"))});
        window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new corvane::AmcRevenueReport(); },
            corvane::AmcRevenueReport::kRouteName);
        auto* screen = qobject_cast<corvane::AmcRevenueReport*>(window.navigator.currentPage());
        QVERIFY(spin([&] { return f.amc->subscriptions.get().size() == 10; }));
        // The tiles come from the report answer and the rows from the list answer. These are
        // separate requests, so ten loaded rows do not prove that the figures have arrived, and
        // both are waited for.
        QVERIFY(spin([&] {
            return screen->findChild<corvane::StatCard*>(QStringLiteral("amcTotalRevenue")) !=
                   nullptr;
        }));
        QCOMPARE(screen->findChild<corvane::StatCard*>(QStringLiteral("amcTotalRevenue"))->value(),
                 QStringLiteral("₹125000"));
        QCOMPARE(screen->findChild<corvane::StatCard*>(QStringLiteral("amcActivePlans"))->value(),
                 QStringLiteral("3"));
        // A failed page 2 keeps page 1's cards; the next load-more asks page 2 again.
        testsupport::runTask(f.amc->loadMoreSubscriptions());
        QCOMPARE(f.amc->subscriptions.get().size(), qsizetype(10));
        testsupport::runTask(f.amc->loadMoreSubscriptions());
        QCOMPARE(f.amc->subscriptions.get().size(), qsizetype(20));
        // The sizes go 10, 10, 20 while the pages asked go 1, 2, 2: the page number moves on after
        // a success only. The controller is called directly here, and both calls send a request
        // without the clock being advanced.
        QCOMPARE(f.pagesAsked(), (QList<qint64>{1, 2, 2}));
    }

    // A second opening with the controller still registered shows the last figures at once,
    // while the figures are fetched again; the new answer then replaces them.
    void secondOpeningShowsTheLastFigures() {
        amcrevenue::Fixture f;
        hometest::AppWindow window;
        window.window.resize(500, 700);
        window.window.show();
        f.env.answer(kReport, amcrevenue::reportAnswer(125000, 3));
        f.env.answer(kList, amcrevenue::pageAnswer(2));
        // The page is read back right after the push, so this relies on the pushed screen being
        // current at once.
        const auto open = [&window] {
            window.navigator.push(
                [](const platform::nav::RouteSettings&) { return new corvane::AmcRevenueReport(); },
                corvane::AmcRevenueReport::kRouteName);
            return qobject_cast<corvane::AmcRevenueReport*>(window.navigator.currentPage());
        };
        const auto revenue = [](QWidget* screen) {
            auto* tile = screen->findChild<corvane::StatCard*>(QStringLiteral("amcTotalRevenue"));
            return tile ? tile->value() : QStringLiteral("<none>");
        };
        corvane::AmcRevenueReport* first = open();
        QVERIFY(spin([&] { return revenue(first) == QStringLiteral("₹125000"); }));
        QVERIFY(window.navigator.back());
        // Waits until the first screen has stopped being the current page, so the second opening
        // starts from a closed one. The old pointer is only compared here, not followed.
        QVERIFY(spin([&] { return window.navigator.currentPage() != first; }));

        // The new figures differ from the old ones and are held back, which opens a window in
        // which the screen can show nothing but what it remembered.
        f.env.server.setAnswer(amcrevenue::apiPath(kReport),
                               FakeAnswer::json(amcrevenue::reportAnswer(130000, 4)).heldBack());
        // Counted before the second opening, so that exactly one more request can be laid to it.
        const int reports = int(f.env.requestsTo(kReport).size());
        corvane::AmcRevenueReport* second = open();
        // Read without spinning: the old figure must be there as soon as the page is pushed, and
        // no spinner may take its place.
        QCOMPARE(revenue(second), QStringLiteral("₹125000"));
        QCOMPARE(second->findChild<QWidget*>(QStringLiteral("amcReportSpinner")), nullptr);
        QVERIFY(f.env.server.waitForHeld(1));
        QCOMPARE(int(f.env.requestsTo(kReport).size()), reports + 1);
        // Checked again once the request is known to have reached the server, since starting the
        // fetch must not blank the tile either.
        QCOMPARE(revenue(second), QStringLiteral("₹125000"));
        QVERIFY(f.env.server.releaseHeld());
        QVERIFY(spin([&] { return revenue(second) == QStringLiteral("₹130000"); }));
    }

    // Scrolling to the end asks for page 2 once; at the new end no page is asked within
    // 1,200 ms of the last; after that gap the next page is asked.
    void scrollingPagesWithTheGap() {
        amcrevenue::Fixture f;
        hometest::AppWindow window;
        window.window.resize(500, 700);
        window.window.show();
        f.env.answer(kReport, amcrevenue::reportAnswer(125000, 3));
        f.env.server.queueAnswers(
            amcrevenue::apiPath(kList),
            {FakeAnswer::json(amcrevenue::pageAnswer(10, 1, "\"total_page\":3")),
             FakeAnswer::json(amcrevenue::pageAnswer(10, 11, "\"total_page\":3")),
             FakeAnswer::json(amcrevenue::pageAnswer(10, 21, "\"total_page\":3"))});
        window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new corvane::AmcRevenueReport(); },
            corvane::AmcRevenueReport::kRouteName);
        auto* screen = qobject_cast<corvane::AmcRevenueReport*>(window.navigator.currentPage());
        QVERIFY(spin([&] { return f.amc->subscriptions.get().size() == 10; }));
        // The rows alone are not enough: the first scroll should not meet a load that is still
        // under way.
        QVERIFY(spin([&] { return !f.amc->isLoading.get(); }));
        corvane::PagedListView* list = screen->listView();
        // Lays the list out first, because the scroll bar's maximum has to cover rows that were
        // just added. QScrollBar sends no valueChanged when set to the value it already has, hence
        // the step back. The events are then processed so that whatever the move queued gets to
        // run.
        const auto toTheEnd = [list] {
            list->layoutNow();
            QScrollBar* bar = list->verticalScrollBar();
            // A move is what the view watches: one step up first when already at the end.
            if (bar->value() == bar->maximum())
                bar->setValue(bar->maximum() - 1);
            bar->setValue(bar->maximum());
            QCoreApplication::processEvents();
        };
        // The app clock is moved by hand. A full gap is put behind the opening, so the first
        // scroll is free to ask for page 2.
        f.env.clock.advance(corvane::SmoothScrollWrapper::loadMoreGapMs);
        toTheEnd();
        QVERIFY(spin([&] { return f.amc->subscriptions.get().size() == 20; }));
        QVERIFY(spin([&] { return !f.amc->isLoadingMore.get(); }));
        QCOMPARE(f.pagesAsked(), (QList<qint64>{1, 2}));
        // The new end, at once: nothing within the gap.
        toTheEnd();
        // The clock now stands one millisecond short of the gap, 1,199 of 1,200 ms since page 2
        // was asked, and the scroll must still send nothing.
        f.env.clock.advance(corvane::SmoothScrollWrapper::loadMoreGapMs - 1);
        toTheEnd();
        // A request that should not happen cannot be waited for. The round trip gives one that was
        // sent by mistake time to arrive before the pages are counted.
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.pagesAsked(), (QList<qint64>{1, 2}));
        // One more millisecond completes the gap, so the boundary itself already allows the next
        // page. It also shows that the two refused scrolls did not restart the gap; otherwise page
        // 3 would not come here.
        f.env.clock.advance(1);
        toTheEnd();
        QVERIFY(spin([&] { return f.amc->subscriptions.get().size() == 30; }));
        QCOMPARE(f.pagesAsked(), (QList<qint64>{1, 2, 3}));
    }

    // "+" opens the purchase form; a sale (the form closes with true) reloads the figures and
    // page 1; closing without a sale reloads nothing.
    void plusThenASale_data() {
        QTest::addColumn<bool>("sold");
        QTest::newRow("a sale") << true;
        QTest::newRow("closed without a sale") << false;
    }
    void plusThenASale() {
        QFETCH(bool, sold);
        amcrevenue::Fixture f;
        hometest::AppWindow window;
        window.window.resize(500, 700);
        window.window.show();
        f.env.answer(kReport, amcrevenue::reportAnswer(125000, 3));
        f.env.answer(kList, amcrevenue::pageAnswer(2));
        // The purchase form opened by "+" gets an empty plan list; this test needs the form to
        // open and close, not to sell anything.
        f.env.answer(QStringLiteral("amc_plan_list"), "{\"status\":1,\"data\":[]}");
        window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new corvane::AmcRevenueReport(); },
            corvane::AmcRevenueReport::kRouteName);
        auto* screen = qobject_cast<corvane::AmcRevenueReport*>(window.navigator.currentPage());
        QVERIFY(spin([&] { return f.amc->subscriptions.get().size() == 2; }));
        QVERIFY(spin([&] { return !f.amc->isLoading.get(); }));
        // Taken after the first load has ended, so that any later difference comes from the form
        // being closed.
        const int reports = int(f.env.requestsTo(kReport).size());
        const int lists = int(f.env.requestsTo(kList).size());
        QTest::mouseClick(screen->addButton(), Qt::LeftButton);
        QVERIFY(spin([&] {
            return qobject_cast<corvane::PurchaseAmcForm*>(window.navigator.currentPage()) !=
                   nullptr;
        }));
        // The result handed to back() is what the report screen goes by: true stands for a sale,
        // an invalid QVariant for a form closed without one.
        QVERIFY(window.navigator.back(sold ? QVariant(true) : QVariant()));
        QVERIFY(spin([&] { return window.navigator.currentPage() == screen; }));
        if (sold) {
            // Both counts have to be exactly one higher at the same moment, so a reload that asked
            // twice would not settle on this condition.
            QVERIFY(spin([&] {
                return int(f.env.requestsTo(kReport).size()) == reports + 1 &&
                       int(f.env.requestsTo(kList).size()) == lists + 1;
            }));
            QCOMPARE(f.pagesAsked().last(), qint64(1));
        } else {
            // With nothing expected there is no condition to spin on, so a round trip comes before
            // the counts are compared.
            QVERIFY(f.env.server.roundTrip());
            QCOMPARE(int(f.env.requestsTo(kReport).size()), reports);
            QCOMPARE(int(f.env.requestsTo(kList).size()), lists);
        }
    }

    // The invoice button opens the viewer titled "Est", "INV " + number and the customer's
    // name, blank parts left out; a blank address opens nothing.
    void invoiceTitles_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("title"); // "<none>": nothing opens
        QTest::newRow("number and name")
            << QByteArray(R"json({"id":1,"status":"active","invoice_number":"7",)json"
                          R"json("customer_name":"Ravi Kumar","invoice_url":"invoices/7.pdf"})json")
            << "Est INV 7 Ravi Kumar";
        QTest::newRow("no number") << QByteArray(R"json({"id":2,"status":"active",)json"
                                                 R"json("customer_name":"Ravi Kumar",)json"
                                                 R"json("invoice_url":"invoices/8.pdf"})json")
                                   << "Est Ravi Kumar";
        QTest::newRow("neither") << QByteArray(R"json({"id":3,"status":"active",)json"
                                               R"json("invoice_url":"invoices/9.pdf"})json")
                                 << "Est";
        // The address is a single space, not an empty string. The button is still there to be
        // clicked, and the refusal comes at the click.
        QTest::newRow("blank address")
            << QByteArray(R"json({"id":4,"status":"active",)json"
                          R"json("invoice_number":"9","invoice_url":" "})json")
            << "<none>";
    }
    void invoiceTitles() {
        QFETCH(QByteArray, row);
        QFETCH(QString, title);
        amcrevenue::Fixture f;
        hometest::AppWindow window;
        // A plain label stands in for the viewer under its route name, so the route and its
        // arguments can be checked without loading a PDF. The navigator's present routes are
        // copied and handed back together with the new one.
        platform::nav::RouteEntry viewer;
        viewer.name = QStringLiteral("/pdf-viewer");
        viewer.page = [](const platform::nav::RouteSettings&) { return new QLabel("pdf"); };
        QList<platform::nav::RouteEntry> routes = window.navigator.routes();
        routes.append(viewer);
        window.navigator.setRoutes(routes);
        window.window.resize(500, 700);
        window.window.show();
        f.env.answer(kReport, amcrevenue::reportAnswer(1500, 1));
        f.env.answer(kList, "{\"status\":1,\"amc_list\":[" + row + "]}");
        window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new corvane::AmcRevenueReport(); },
            corvane::AmcRevenueReport::kRouteName);
        auto* screen = qobject_cast<corvane::AmcRevenueReport*>(window.navigator.currentPage());
        QVERIFY(spin([&] { return f.amc->subscriptions.get().size() == 1; }));
        QPushButton* invoice = nullptr;
        // Lays the list out on each try, since the card and its button may not be built yet. The
        // pointer is set inside the lambda and used after it, so the wait also requires the button
        // to be visible before it is clicked.
        QVERIFY(spin([&] {
            screen->listView()->layoutNow();
            invoice = screen->findChild<QPushButton*>(QStringLiteral("amcSubscriptionInvoice"));
            return invoice != nullptr && invoice->isVisible();
        }));
        QTest::mouseClick(invoice, Qt::LeftButton);
        // The click opens the viewer before it returns, when it opens it at all.
        if (title == QStringLiteral("<none>")) {
            QCOMPARE(window.navigator.currentRoute(), corvane::AmcRevenueReport::kRouteName);
            return;
        }
        QCOMPARE(window.navigator.currentRoute(), QStringLiteral("/pdf-viewer"));
        // The title travels in the route arguments, which are a map. With number "7" the parts
        // join to "Est INV 7 Ravi Kumar"; with neither number nor name the title is "Est" without
        // a trailing space.
        QCOMPARE(window.navigator.arguments().toMap().value(QStringLiteral("title")).toString(),
                 title);
    }

    // The report succeeds but carries no figures, unlike the refused opening, and the list has two
    // rows. The screen must then show the list and its heading and leave the tiles out.
    void reportWithoutFiguresShowsTheList() {
        amcrevenue::Fixture f;
        hometest::AppWindow window;
        window.window.show();
        f.env.answer(kReport, "{\"status\":1}");
        f.env.answer(kList, amcrevenue::pageAnswer(2));
        window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new corvane::AmcRevenueReport(); },
            corvane::AmcRevenueReport::kRouteName);
        auto* screen = qobject_cast<corvane::AmcRevenueReport*>(window.navigator.currentPage());
        QVERIFY(spin([&] { return f.amc->subscriptions.get().size() == 2; }));
        QVERIFY(spin([&] {
            return screen->findChild<QLabel*>(QStringLiteral("amcSubscriptionsHeading")) != nullptr;
        }));
        // Comes after the heading has appeared, so the tile is missing from a finished screen and
        // not merely late.
        QVERIFY(screen->findChild<corvane::StatCard*>(QStringLiteral("amcTotalRevenue")) ==
                nullptr);
    }
};

// A test class runs through its registration here, so a new class needs its own line. As these
// classes declare Q_OBJECT in a .cpp file, the generated .moc is included at the end, after their
// definitions.
VELKORA_TEST(AmcSubscriptionCardTest)
VELKORA_TEST(AmcRevenueReportScreenTest)
#include "tst_amc_revenue_screens.moc"
