// The Home's metric cards: at most three rows in list order, a nameless row named by its
// place, missing counts and amounts as 0, amounts with their paise; the call-status card's rows
// and its empty text.
#include "support/test_registry.h"

#include "corvane/salesmen_controller/salesmen_fixture.h"

#include "corvane/screens/salesmen/widgets/call_status_card.h"
#include "corvane/screens/salesmen/widgets/plan_card.h"
#include "corvane/screens/salesmen/widgets/reg_card.h"

#include <QTest>

using corvane::DashboardCountReportCallStatus;
using corvane::DashboardCountReportCategory;
using corvane::DashboardCountReportPlanes;

// Checks the text rows of three Home cards without showing them. Each test builds a card on a
// fresh home controller, fills the controller's list afterwards and reads rowTexts(), so it also
// shows that a card follows its controller's data after construction. Registration and plan rows
// read "name|count|amount", call-status rows "name=count".
class SalesmenCardsTest : public QObject {
    Q_OBJECT

private slots:
    void garageCard() {
        salesmentest::Environment env;
        auto home = std::make_shared<corvane::GenericSalesmenHomeController>();
        corvane::RegCard card(home);
        QCOMPARE(card.title(), u"Garage"_qs);
        // With no data this card has no rows at all, unlike the call-status card, which puts a
        // text in their place.
        QVERIFY(card.rowTexts().isEmpty());
        home->dashboardCategories.assignAll({
            DashboardCountReportCategory{.name = u"Car"_qs, .count = 4, .comPrice = 1250.5},
            DashboardCountReportCategory{
                .name = std::nullopt, .count = std::nullopt, .comPrice = std::nullopt},
            DashboardCountReportCategory{.name = u"Bike"_qs, .count = 1, .comPrice = 0.1},
            DashboardCountReportCategory{.name = u"Truck"_qs, .count = 9, .comPrice = 9},
            DashboardCountReportCategory{.name = u"Bus"_qs, .count = 9, .comPrice = 9},
        });
        // Five categories give three rows. The second has no name and takes its place counted from
        // 1, "Category 2", with count and amount as 0. Amounts are not padded: 1250.5 stays
        // "₹1250.5".
        QCOMPARE(card.rowTexts(),
                 (QStringList{u"Car|4|₹1250.5"_qs, u"Category 2|0|₹0"_qs, u"Bike|1|₹0.1"_qs}));
    }

    void planCard() {
        salesmentest::Environment env;
        auto home = std::make_shared<corvane::GenericSalesmenHomeController>();
        corvane::PlanCard card(home);
        QCOMPARE(card.title(), u"Plan"_qs);
        home->dashboardPlans.assignAll({
            DashboardCountReportPlanes{.name = std::nullopt, .count = 2, .amountTotal = 999.99},
        });
        // A nameless plan is also called "Category 1", not "Plan 1".
        QCOMPARE(card.rowTexts(), QStringList{u"Category 1|2|₹999.99"_qs});
    }

    void callStatusCard() {
        salesmentest::Environment env;
        auto home = std::make_shared<corvane::GenericSalesmenHomeController>();
        corvane::CallStatusCard card(home);
        QCOMPARE(card.rowTexts(), QStringList{u"No call status data available"_qs});
        home->dashboardCallStatuses.assignAll({
            DashboardCountReportCallStatus{.name = u"Interested"_qs, .count = 3},
            DashboardCountReportCallStatus{.name = std::nullopt, .count = std::nullopt},
        });
        // A nameless status becomes "Unknown" with no place number, and the placeholder text goes
        // once there are rows.
        QCOMPARE(card.rowTexts(), (QStringList{u"Interested=3"_qs, u"Unknown=0"_qs}));
    }
};

VELKORA_TEST(SalesmenCardsTest)
#include "tst_salesmen_cards.moc"
