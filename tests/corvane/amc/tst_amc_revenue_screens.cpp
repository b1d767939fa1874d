// The subscription card and the "Offer & Package Reports" screen offscreen: days, status and
// invoice button of a card; the report's spinner, empty states, tiles, pages and its "+".
#include "amc_revenue_fixture.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/amc/ui/amc_revenue_report.h"
#include "corvane/widget/screen/amc/widgets/amc_subscription_card.h"
#include "platform/json/json.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using amcrevenue::kList;
using amcrevenue::kReport;
using corvane::AmcSubscriptionListPackages;
using corvane::amc::AmcSubscriptionCard;
using testsupport::FakeAnswer;

namespace {

AmcSubscriptionListPackages soldOf(const QByteArray& json) {
    return AmcSubscriptionListPackages::fromJson(platform::json::parseJsonObject(json));
}

QString shown(const QWidget* root, const char* name) {
    for (const QLabel* label : root->findChildren<QLabel*>(QString::fromLatin1(name)))
        if (label->isVisibleTo(root) || !root->isVisible())
            return label->text();
    return QStringLiteral("<none>");
}

bool spin(const std::function<bool()>& done) {
    return hometest::spinUntil(done, 5000);
}

} // namespace

class AmcSubscriptionCardTest : public QObject {
    Q_OBJECT
private slots:
    void days_data() {
        QTest::addColumn<QByteArray>("days");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << QByteArray("1") << "1 days left";
        QTest::newRow("today") << QByteArray("0") << "Expires today";
        QTest::newRow("past") << QByteArray("-3") << "Expired";
        QTest::newRow("missing") << QByteArray("null") << "Expires today";
    }
    void days() {
        QFETCH(QByteArray, days);
        AmcSubscriptionCard card(soldOf("{\"days_remaining\":" + days + "}"), {}, {}, {});
        QTEST(shown(&card, "amcSubscriptionDays"), "text");
    }

    void statuses_data() {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("role");
        QTest::newRow("active") << QByteArray("\"active\"") << "Active"
                                << "@materialGreen700";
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
        QTEST(AmcSubscriptionCard::statusText(sold.status), "text");
        QTEST(AmcSubscriptionCard::statusRole(sold.status), "role");
        AmcSubscriptionCard card(sold, {}, {}, {});
        QTEST(shown(&card, "amcSubscriptionStatus"), "text");
    }

    void invoiceAndServices() {
        int invoices = 0;
        int taps = 0;
        AmcSubscriptionCard none(soldOf("{\"services\":[]}"), {}, [&taps] { ++taps; }, {});
        QVERIFY(none.invoiceButton() == nullptr);
        QVERIFY(none.detailsButton() == nullptr);
        QCOMPARE(shown(&none, "amcSubscriptionServiceCount"), QStringLiteral("0 Services"));
        AmcSubscriptionCard empty(
            soldOf("{\"invoice_url\":\"\",\"amount\":1500,\"customer_name\":\"\","
                   "\"shop_name\":\"Auto Hub\",\"services\":[{\"service_name\":\"Wash\","
                   "\"total_quantity\":4,\"remaining_quantity\":0},{\"total_quantity\":2,"
                   "\"remaining_quantity\":2}]}"),
            [](qint64 amount) { return QString::number(amount); }, [&taps] { ++taps; },
            [&invoices] { ++invoices; });
        QVERIFY(empty.invoiceButton() != nullptr);
        QTest::mouseClick(empty.invoiceButton(), Qt::LeftButton);
        QCOMPARE(invoices, 1);
        QCOMPARE(taps, 0);
        QCOMPARE(shown(&empty, "amcSubscriptionWho"), QStringLiteral("Auto Hub"));
        QCOMPARE(shown(&empty, "amcSubscriptionPrice"), QStringLiteral("₹1500"));
        QCOMPARE(empty.detailsButton()->text(), QStringLiteral("View Details"));
        empty.setExpanded(true);
        QCOMPARE(empty.detailsButton()->text(), QStringLiteral("Hide Details"));
        QStringList lines;
        for (const QLabel* label : empty.findChildren<QLabel*>("amcSubscriptionServiceLine"))
            lines << label->text();
        QCOMPARE(lines, (QStringList{"• Wash (x4)", "• N/A (x2)"}));
        QStringList left;
        for (const QLabel* label : empty.findChildren<QLabel*>("amcSubscriptionServiceLeft"))
            left << label->text() +
                        (label->styleSheet().contains(QStringLiteral("EF4444"), Qt::CaseInsensitive)
                             ? QStringLiteral(" red")
                             : QStringLiteral(" green"));
        QCOMPARE(left, (QStringList{"0 left red", "2 left green"}));
        empty.resize(320, 200);
        QTest::mouseClick(&empty, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(taps, 1);
    }
};

class AmcRevenueReportScreenTest : public QObject {
    Q_OBJECT
private slots:
    void refusedFirstOpeningShowsNoData() {
        amcrevenue::Fixture f;
        hometest::AppWindow window;
        window.window.show();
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
        QCOMPARE(screen->findChild<QWidget*>(QStringLiteral("amcReportEmpty"))
                     ->findChild<QLabel*>(QStringLiteral("amcReportEmptyLine"))
                     ->text(),
                 QStringLiteral("No Data found"));
        QCOMPARE(window.toast(), QString());
    }

    void tilesAndPages() {
        amcrevenue::Fixture f;
        hometest::AppWindow window;
        window.window.resize(500, 700);
        window.window.show();
        f.env.answer(kReport, amcrevenue::reportAnswer(125000, 3));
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
        QCOMPARE(f.pagesAsked(), (QList<qint64>{1, 2, 2}));
    }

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
        QVERIFY(screen->findChild<corvane::StatCard*>(QStringLiteral("amcTotalRevenue")) ==
                nullptr);
    }
};

VELKORA_TEST(AmcSubscriptionCardTest)
VELKORA_TEST(AmcRevenueReportScreenTest)
#include "tst_amc_revenue_screens.moc"
