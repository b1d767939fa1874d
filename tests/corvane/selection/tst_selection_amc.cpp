// AMC in the shared selection: the pending subscription of a plan chosen for sale, the coverage
// test, and the AMC marks of the picked services following the chosen plan and subscription.
#include "selection_test_env.h"

#include "support/test_registry.h"

#include <QDateTime>
#include <QTest>

using corvane::AmcListPlans;
using corvane::AmcListPlansServices;
using corvane::GenericServiceSelectionController;
using corvane::ServiceListVehicleService;
using corvane::VehicleAmcSubscription;
using corvane::VehicleAmcSubscriptionService;
using selectiontest::Env;

namespace {

// The service list is set even when serviceIds is empty, so a plan without services carries an
// empty list rather than an absent one. Each service gets quantity 3, the number the pending
// subscription is later checked against.
AmcListPlans plan(std::optional<qint64> id, QList<qint64> serviceIds = {},
                  std::optional<QString> customerState = std::nullopt) {
    AmcListPlans made;
    made.id = id;
    made.name = QStringLiteral("Gold");
    made.customerActivePlan = customerState;
    QList<AmcListPlansServices> services;
    for (const qint64 serviceId : serviceIds)
        services.append({.serviceId = serviceId,
                         .serviceName = QStringLiteral("Wash"),
                         .quantity = 3,
                         .price = std::nullopt});
    made.services = services;
    return made;
}

// Each pair is a service id and the uses left out of a fixed total of 5, so {1, 2} gives service 1
// with 3 used and 2 remaining.
VehicleAmcSubscription subscription(qint64 id, QList<std::pair<qint64, qint64>> remaining) {
    VehicleAmcSubscription made;
    made.id = id;
    made.invoiceNumber = QStringLiteral("INV-") + QString::number(id);
    QList<VehicleAmcSubscriptionService> services;
    for (const auto& [serviceId, left] : remaining)
        services.append({.serviceId = serviceId,
                         .serviceName = QStringLiteral("Wash"),
                         .totalQuantity = 5,
                         .usedQuantity = 5 - left,
                         .remainingQuantity = left});
    made.services = services;
    return made;
}

// The price is non-zero so that a test can tell whether marking a service as covered leaves it
// alone.
ServiceListVehicleService service(qint64 id, std::optional<QString> mark = std::nullopt) {
    ServiceListVehicleService made;
    made.id = id;
    made.price = 250.5;
    made.isAmcService = mark;
    return made;
}

// A subscription without an id shows up as 0, which differs from the ids expected here: real ones
// are positive and pending ones negative.
QList<qint64> subscriptionIds(const QList<VehicleAmcSubscription>& subscriptions) {
    QList<qint64> out;
    for (const auto& s : subscriptions)
        out.append(s.id.value_or(0));
    return out;
}

} // namespace

// The tests write to the controller's observable fields and then read what its own watches did in
// response. No request is answered or awaited, because the effects checked here are in place as
// soon as set() returns.
class SelectionAmcTest : public QObject {
    Q_OBJECT
private:
    Env env;
    // Looked up through env on each call, so it still reaches the right controller after a test
    // has replaced env.selection.
    GenericServiceSelectionController& selection() { return *env.selection; }

private slots:
    // When setUp reports that the server is not listening, the failed check in init makes Qt Test
    // skip the test function.
    void init() { QVERIFY(env.setUp()); }
    void cleanup() { env.tearDown(); }

    void pendingSubscription() {
        // The 42 milliseconds and the single-digit hour, month and second make the zero padding in
        // the expected date texts visible.
        const QDateTime now(QDate(2026, 3, 1), QTime(9, 30, 5, 42));
        env.clock->setDateTime(now);
        // Subscription 55 is a real one and has to survive each change of plan below; only the
        // pending entry may come and go.
        selection().availableAmcSubscriptions.add(subscription(55, {{1, 2}}));

        // Choosing a plan the customer does not hold appends a subscription whose id is the
        // negated plan id, here -7, and selects it.
        selection().selectedAmcPlan.set(plan(7, {1, 2}));
        QCOMPARE(subscriptionIds(selection().availableAmcSubscriptions.get()),
                 QList<qint64>({55, -7}));
        const auto pending = selection().selectedAmcSubscription.get();
        QVERIFY(pending);
        QCOMPARE(pending->id, qint64(-7));
        QCOMPARE(pending->invoiceNumber, QStringLiteral("Pending Selection"));
        QCOMPARE(pending->planName, QStringLiteral("Gold"));
        QCOMPARE(pending->startDate, QStringLiteral("2026-03-01 09:30:05.042"));
        // The end lies one calendar year after the start, with the time of day unchanged.
        QCOMPARE(pending->endDate, QStringLiteral("2027-03-01 09:30:05.042"));
        QCOMPARE(pending->services->size(), qsizetype(2));
        // The plan's quantity of 3 becomes both the total and the remaining count, as nothing has
        // been used yet.
        QCOMPARE(pending->services->at(0).remainingQuantity, qint64(3));
        QCOMPARE(pending->services->at(0).totalQuantity, qint64(3));
        QCOMPARE(pending->services->at(0).usedQuantity, qint64(0));

        // Changing plans replaces the pending entry: -7 goes when -9 comes, so pending entries do
        // not pile up.
        selection().selectedAmcPlan.set(plan(9));
        QCOMPARE(subscriptionIds(selection().availableAmcSubscriptions.get()),
                 QList<qint64>({55, -9}));
        QCOMPARE(selection().selectedAmcSubscription.get()->id, qint64(-9));
        QVERIFY(selection().selectedAmcSubscription.get()->services->isEmpty());

        // Without a plan the pending entry leaves the list and is also deselected, so the
        // selection does not point at something no longer offered.
        selection().selectedAmcPlan.set(std::nullopt);
        QCOMPARE(subscriptionIds(selection().availableAmcSubscriptions.get()), QList<qint64>({55}));
        QVERIFY(!selection().selectedAmcSubscription.get());
    }

    void pendingSubscriptionOfOtherPlans_data() {
        QTest::addColumn<bool>("hasId");
        QTest::addColumn<QString>("customerState");
        QTest::addColumn<QList<qint64>>("expected");
        // With no plan id to negate, the pending subscription falls back to -1.
        QTest::newRow("plan without id") << false << QString() << QList<qint64>({-1});
        // The state is compared without regard to case: ACTIVE here, active and Active in other
        // tests all count as held. A held plan creates no pending subscription.
        QTest::newRow("plan the customer holds") << true << "ACTIVE" << QList<qint64>();
        // Any other state does not count as held, so plan 4 is treated as a new sale and gives -4.
        QTest::newRow("plan the customer held once") << true << "expired" << QList<qint64>({-4});
    }
    void pendingSubscriptionOfOtherPlans() {
        QFETCH(bool, hasId);
        QFETCH(QString, customerState);
        QFETCH(QList<qint64>, expected);
        selection().selectedAmcPlan.set(
            plan(hasId ? std::optional<qint64>(4) : std::nullopt, {},
                 customerState.isEmpty() ? std::nullopt : std::optional<QString>(customerState)));
        QCOMPARE(subscriptionIds(selection().availableAmcSubscriptions.get()), expected);
        // A subscription is selected exactly when a pending one was created.
        QCOMPARE(bool(selection().selectedAmcSubscription.get()), !expected.isEmpty());
    }

    // A held plan does not touch a real subscription the user chose.
    void heldPlanKeepsTheChosenSubscription() {
        // The real subscription must be chosen first, since the point is what the later change of
        // plan does to it.
        selection().selectedAmcSubscription.set(subscription(55, {{1, 2}}));
        selection().selectedAmcPlan.set(plan(4, {}, QStringLiteral("active")));
        QCOMPARE(selection().selectedAmcSubscription.get()->id, qint64(55));
    }

    void isServiceInAMC_data() {
        QTest::addColumn<int>("remaining");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<bool>("withSubscription");
        QTest::addColumn<bool>("withPlan");
        QTest::addColumn<QString>("ownMark");
        QTest::addColumn<bool>("covered");
        QTest::newRow("uses left") << 2 << false << true << false << "" << true;
        QTest::newRow("none left, not picked") << 0 << false << true << false << "" << false;
        // Running out of uses does not take cover away from a service already picked, while the
        // row above shows that one not yet picked is no longer covered.
        QTest::newRow("none left, picked") << 0 << true << true << false << "" << true;
        QTest::newRow("plan only") << 0 << false << false << true << "" << true;
        QTest::newRow("neither") << 0 << false << false << false << "" << false;
        // With neither plan nor subscription, the mark on the picked service decides, and by its
        // value: 1 covers, whereas 0 does not, although a mark is present.
        QTest::newRow("neither, own mark") << 0 << true << false << false << "1" << true;
        QTest::newRow("neither, own mark 0") << 0 << true << false << false << "0" << false;
    }
    void isServiceInAMC() {
        QFETCH(int, remaining);
        QFETCH(bool, picked);
        QFETCH(bool, withSubscription);
        QFETCH(bool, withPlan);
        QFETCH(QString, ownMark);
        QFETCH(bool, covered);
        if (picked)
            selection().selectedServices.add(
                service(3, ownMark.isEmpty() ? std::nullopt : std::optional<QString>(ownMark)));
        // Set the picked service's own mark again after the watches ran.
        if (withSubscription)
            selection().selectedAmcSubscription.set(subscription(20, {{3, remaining}}));
        if (withPlan) {
            // The active state keeps the plan from creating a pending subscription, so this case
            // really tests cover by the plan alone.
            selection().selectedAmcPlan.set(plan(8, {3}, QStringLiteral("active")));
        }
        QCOMPARE(selection().isServiceInAMC(3), covered);
        // Service 4 is in no plan, subscription or pick, so it must stay uncovered in each row.
        // This catches a test of cover that ignores the id.
        QVERIFY(!selection().isServiceInAMC(4));
    }

    // The marks follow the chosen plan and subscription both ways, and every change of either
    // redraws once and recomputes the owner's totals.
    void marksFollowPlanAndSubscription() {
        int recomputed = 0;
        // The callback goes in through the options given at construction, so the controller from
        // setUp is replaced by one that counts.
        env.selection = Env::make({.onSelectionChanged = [&recomputed] { ++recomputed; }});
        selection().selectedServices.assignAll({service(1), service(2), service(3)});

        // The baseline is taken after the picks are assigned, so redraws caused by picking do not
        // enter the counts below.
        const int start = selection().refreshUI.get();
        // Subscription 20 covers only service 1, with 2 uses left. Service 2 remains the unmarked
        // counterpart.
        selection().selectedAmcSubscription.set(subscription(20, {{1, 2}}));
        QCOMPARE(selection().refreshUI.get(), start + 1);
        QCOMPARE(recomputed, 1);
        auto picks = selection().selectedServices.get();
        QCOMPARE(picks.at(0).isAmcService, QStringLiteral("1"));
        QCOMPARE(picks.at(0).amcSubscriptionId, QStringLiteral("20"));
        QVERIFY(!picks.at(1).isAmcService);
        QCOMPARE(picks.at(0).price, 250.5); // the price is kept; the bill skips a marked service

        // Choosing plan 9 (services 2, 3) selects its pending subscription (id -9): service 1
        // loses the mark of subscription 20, services 2 and 3 carry -9.
        selection().selectedAmcPlan.set(plan(9, {2, 3}));
        // One redraw came from subscription 20. Choosing plan 9 adds two, because it also sets the
        // pending subscription, and that change is watched as well: 1 + 2 = 3.
        QCOMPARE(selection().refreshUI.get(), start + 3); // the subscription, then the plan
        picks = selection().selectedServices.get();
        QVERIFY(!picks.at(0).isAmcService);
        // The subscription id has to go together with the mark, or service 1 would still refer to
        // subscription 20 without being covered by it.
        QVERIFY(!picks.at(0).amcSubscriptionId);
        QCOMPARE(picks.at(1).isAmcService, QStringLiteral("1"));
        QCOMPARE(picks.at(1).amcSubscriptionId, QStringLiteral("-9"));
        QCOMPARE(picks.at(2).amcSubscriptionId, QStringLiteral("-9"));

        // Clearing the plan that marked them unmarks them: the bill charges them again.
        selection().selectedAmcPlan.set(std::nullopt);
        picks = selection().selectedServices.get();
        for (const auto& pick : picks) {
            QVERIFY(!pick.isAmcService);
            QVERIFY(!pick.amcSubscriptionId);
        }
        QVERIFY(!selection().selectedAmcSubscription.get());

        // A change that marks nothing still redraws once.
        const int before = selection().refreshUI.get();
        // Service 99 is not among the picks, so no mark changes, yet the redraw still has to
        // happen.
        selection().selectedAmcSubscription.set(subscription(30, {{99, 1}}));
        QCOMPARE(selection().refreshUI.get(), before + 1);
    }

    // A held plan covers its services without a subscription id.
    void heldPlanMarksWithoutSubscription() {
        selection().selectedServices.assignAll({service(5)});
        // Unlike plan 9 above, which marked its services with -9, a held plan has no pending
        // subscription whose id could be written. The mark is therefore set alone.
        selection().selectedAmcPlan.set(plan(4, {5}, QStringLiteral("Active")));
        const auto pick = selection().selectedServices.at(0);
        QCOMPARE(pick.isAmcService, QStringLiteral("1"));
        QVERIFY(!pick.amcSubscriptionId);
    }
};

VELKORA_TEST(SelectionAmcTest)
#include "tst_selection_amc.moc"
