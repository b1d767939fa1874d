// The AMC lists of the selection: the plan list (its body, how each answer lands, and only the
// newest request's answer landing), the subscriptions of this shop, and the AMC plan form
// opened for a new plan.
#include "amc_fixtures.h"

#include "corvane/selection/selection_test_env.h"
#include "corvane/selection/selection_toast_window.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/widget/screen/amc/controllers/amc_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

using corvane::AmcController;
using corvane::GenericServiceSelectionController;
using selectiontest::Env;
using namespace amctest;

namespace {

// Checks how the selection controller loads its plan and subscription lists and how it opens the
// form for a new plan. Most tests seed a list, set or hold a server answer, run the fetch to its
// end and compare the ids left in the list, in order. Seeding with ids that the answer lacks tells
// a list that was kept from one that was replaced or emptied. The form tests put a recorder in
// place of the real page, which notes the controller's state and closes at once with a chosen
// result.
QList<qint64> planIds(const QList<corvane::AmcListPlans>& plans) {
    QList<qint64> out;
    for (const auto& p : plans)
        out.append(p.id.value_or(-1));
    return out;
}

// An entry without an id becomes -1, so it shows up in a comparison instead of being dropped.
QList<qint64> subscriptionIds(const QList<corvane::VehicleAmcSubscription>& subscriptions) {
    QList<qint64> out;
    for (const auto& s : subscriptions)
        out.append(s.id.value_or(-1));
    return out;
}

// A page builder for the AMC plan form that records what it was given and closes itself with
// `result` once shown.
struct FormRecorder {
    int opened = 0;
    QString name;
    bool prefilled = false;
    bool registeredWhileOpen = false;
    QVariant result;

    // The builder keeps a raw pointer to this recorder, so it must not run after the recorder has
    // gone out of scope. cleanup() puts an empty builder in its place after each test.
    void install() {
        GenericServiceSelectionController::setAmcFormPageBuilder(
            [this](std::shared_ptr<AmcController> controller) -> QWidget* {
                ++opened;
                name = controller->planNameController.text();
                prefilled = controller->isNamePrefilled;
                // Has to be noted while the page is being built: the controller is expected to be
                // unregistered again once the form has closed, so a later look could not show that
                // it was there.
                registeredWhileOpen =
                    platform::state::Registry::instance().isRegistered<AmcController>();
                auto* page = new QLabel(QStringLiteral("AMC form"));
                // The result is copied into the timer's closure, so closing the page does not
                // depend on the recorder.
                const QVariant answer = result;
                // The page is not on the navigator until the builder has returned, so going back
                // waits for the next turn of the event loop. With the page as context, the timer
                // is dropped if the page is deleted first.
                QTimer::singleShot(0, page, [answer] { corvane::AppNavigation::back(answer); });
                return page;
            });
    }
};

} // namespace

class AmcListsTest : public QObject {
    Q_OBJECT
private:
    Env env;
    GenericServiceSelectionController& selection() { return *env.selection; }

private slots:
    // Qt Test runs init() and cleanup() around each data row as well, so no row sees the lists or
    // requests of the one before.
    void init() { QVERIFY(env.setUp()); }
    void cleanup() {
        // The builder is static and would otherwise carry over into the next test.
        GenericServiceSelectionController::setAmcFormPageBuilder({});
        env.tearDown();
    }

    void planListBody_data() {
        QTest::addColumn<bool>("profileRegistered");
        QTest::addColumn<qint64>("profileId");
        // No customer needs a marker of its own because the empty text is a separate case: it is
        // passed to the fetch and must still be left out of the body.
        QTest::addColumn<QString>("customerId"); // "-" for none
        QTest::addColumn<QString>("wantCustomer");
        QTest::addColumn<QString>("wantProfile");
        QTest::newRow("no profile controller") << false << qint64(0) << "-"
                                               << "<absent>"
                                               << "<absent>";
        // A registered profile with id 0 must give the same body as no profile controller at all.
        QTest::newRow("profile id 0 not sent") << true << qint64(0) << "-"
                                               << "<absent>"
                                               << "<absent>";
        QTest::newRow("profile id sent as text") << true << qint64(12) << "-"
                                                 << "<absent>"
                                                 << "12";
        QTest::newRow("customer and profile") << true << qint64(12) << "77"
                                              << "77"
                                              << "12";
        QTest::newRow("empty customer left out") << true << qint64(12) << ""
                                                 << "<absent>"
                                                 << "12";
    }
    void planListBody() {
        QFETCH(bool, profileRegistered);
        QFETCH(qint64, profileId);
        QFETCH(QString, customerId);
        QFETCH(QString, wantCustomer);
        QFETCH(QString, wantProfile);
        if (profileRegistered)
            registerProfile(profileId);
        env.answer(kPlans, plansAnswer({}));
        // "-" turns into nullopt, while the empty text is passed on as a value.
        env.run(selection().fetchAmcPlanList(
            customerId == QStringLiteral("-") ? std::nullopt : std::optional<QString>(customerId)));
        QCOMPARE(env.count(kPlans), 1);
        const auto body = env.body(kPlans);
        // textAt() gives "<absent>" for a key that is not in the body, which keeps a key left out
        // apart from one sent empty.
        QCOMPARE(Env::textAt(body, "customer_id"), wantCustomer);
        QCOMPARE(Env::textAt(body, "profile_id"), wantProfile);
    }

    void planListAnswers_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("wantIds");
        QTest::newRow("plans replace the list")
            << 200 << plansAnswer({planRow(3, "Gold"), planRow(4, "Silver")})
            << QList<qint64>{3, 4};
        // An answer that arrives with HTTP 200 replaces the list even when it reports status 0 or
        // has no plans. Only the HTTP errors below leave the old entries 1 and 2 in place.
        QTest::newRow("status 0 empties")
            << 200 << QByteArray("{\"status\":0,\"plans\":[]}") << QList<qint64>{};
        QTest::newRow("no plans empties") << 200 << QByteArray("{\"status\":1}") << QList<qint64>{};
        // The body is a valid plan 9 on purpose: keeping 1 and 2 shows that the HTTP status
        // decides and the body is not used.
        QTest::newRow("HTTP 500 keeps")
            << 500 << plansAnswer({planRow(9, "X")}) << QList<qint64>{1, 2};
        QTest::newRow("HTTP 404 keeps") << 404 << QByteArray("{}") << QList<qint64>{1, 2};
    }
    void planListAnswers() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, wantIds);
        // Ids 1 and 2 occur in none of the answers, so finding them afterwards means the list was
        // left alone.
        selection().availableAmcPlans.assignAll({plan(1), plan(2)});
        env.answer(kPlans, answer, httpStatus);
        env.run(selection().fetchAmcPlanList());
        QCOMPARE(planIds(selection().availableAmcPlans.get()), wantIds);
    }

    // Plans asked for a customer, then again without one: the answer of the first arriving
    // last must not replace the newer list.
    void olderPlanAnswerArrivingLateChangesNothing_data() {
        QTest::addColumn<bool>("newestFirst");
        QTest::newRow("older answer last") << true;
        QTest::newRow("answers in order") << false;
    }
    void olderPlanAnswerArrivingLateChangesNothing() {
        QFETCH(bool, newestFirst);
        // Both requests go to the same path, so the answers are told apart by their order in the
        // queue: "Old" with id 1 for the first request, "New" with id 2 for the second.
        env.queueHeld(kPlans, plansAnswer({planRow(1, "Old")}));
        env.queueHeld(kPlans, plansAnswer({planRow(2, "New")}));
        auto older = selection().fetchAmcPlanList(QStringLiteral("5"));
        // The second fetch starts only once the first request is held at the server. Otherwise the
        // two could arrive in either order and take each other's answer.
        QVERIFY(env.waitForHeld(kPlans, 1));
        auto newer = selection().fetchAmcPlanList();
        QVERIFY(env.waitForHeld(kPlans, 2));
        if (newestFirst) {
            // The newer answer lands first and makes the list {2}. The older one, released
            // afterwards, carries plan 1 and must be ignored although its request succeeded.
            QVERIFY(env.server->releaseNewestHeld(Env::path(kPlans)));
            env.run(std::move(newer));
            QCOMPARE(planIds(selection().availableAmcPlans.get()), QList<qint64>{2});
            QVERIFY(env.server->releaseHeld(Env::path(kPlans)));
            env.run(std::move(older));
        } else {
            // Here the older answer lands first. What the list holds in between is not checked,
            // only that it ends as {2}.
            QVERIFY(env.server->releaseHeld(Env::path(kPlans)));
            env.run(std::move(older));
            QVERIFY(env.server->releaseHeld(Env::path(kPlans)));
            env.run(std::move(newer));
        }
        QCOMPARE(planIds(selection().availableAmcPlans.get()), QList<qint64>{2});
    }

    void subscriptionsOfThisShop_data() {
        QTest::addColumn<QString>("shop");     // currentShopName; "-" for none
        QTest::addColumn<QString>("business"); // the profile's business name; "-" for none
        QTest::addColumn<QList<qint64>>("wantIds");
        QTest::addColumn<qint64>("wantSelected"); // -1: the previous one stays
        // Row 1 says " AUTO HUB " and still matches "Auto Hub", row 2 belongs to "Other" and goes,
        // and row 3 has no shop name and stays. That leaves {1, 3}, with 1 chosen as the first of
        // them.
        QTest::newRow("same shop, other case and blanks; no shop stays")
            << "Auto Hub"
            << "-" << QList<qint64>{1, 3} << qint64(1);
        // Lower-case "other" matches row 2, so the chosen subscription is 2 and not simply the
        // first row of the answer.
        QTest::newRow("first kept is chosen") << "other"
                                              << "-" << QList<qint64>{2, 3} << qint64(2);
        // With no current shop name set, the profile's business name is used, and the blanks
        // around it do not count.
        QTest::newRow("shop from the profile") << "-"
                                               << "  Auto Hub " << QList<qint64>{1, 3} << qint64(1);
        // Without a shop name from either source there is nothing to filter by, so all three rows
        // stay.
        QTest::newRow("no shop keeps all") << "-"
                                           << "-" << QList<qint64>{1, 2, 3} << qint64(1);
        QTest::newRow("only the one without shop stays") << "Elsewhere"
                                                         << "-" << QList<qint64>{3} << qint64(3);
    }
    void subscriptionsOfThisShop() {
        QFETCH(QString, shop);
        QFETCH(QString, business);
        QFETCH(QList<qint64>, wantIds);
        QFETCH(qint64, wantSelected);
        if (shop != QStringLiteral("-"))
            selection().currentShopName = shop;
        if (business != QStringLiteral("-"))
            registerProfile(5, business);
        // 99 is not in the answer, so the check on the selected id shows that the choice really
        // moved to the first kept row.
        selection().selectedAmcSubscription.set(subscription(99));
        env.answer(kSubscriptions,
                   packagesAnswer({packageRow(1, " AUTO HUB "), packageRow(2, "Other"),
                                   packageRow(3, nullptr)}));
        env.run(selection().fetchAmcSubscriptions());
        QCOMPARE(subscriptionIds(selection().availableAmcSubscriptions.get()), wantIds);
        QCOMPARE(selection().selectedAmcSubscription.get()->id.value_or(-1), wantSelected);
        // The shop name is not sent; the rows of other shops are filtered out after the answer has
        // arrived.
        QCOMPARE(Env::textAt(env.body(kSubscriptions), "shop_name"), QStringLiteral("<absent>"));
    }

    void allOfOtherShopsEmptiesAndKeepsTheSelection() {
        selection().currentShopName = QStringLiteral("Auto Hub");
        selection().availableAmcSubscriptions.assignAll({subscription(99)});
        selection().selectedAmcSubscription.set(subscription(99));
        env.answer(kSubscriptions, packagesAnswer({packageRow(1, "Other"), packageRow(2, "X")}));
        env.run(selection().fetchAmcSubscriptions());
        QVERIFY(selection().availableAmcSubscriptions.get().isEmpty());
        // The list is emptied but the choice is not: with no kept row to move to, the selection
        // stays at 99 even though the list no longer contains it.
        QCOMPARE(selection().selectedAmcSubscription.get()->id, std::optional<qint64>(99));
    }

    void subscriptionCarriesTheListedFields() {
        env.answer(kSubscriptions, packagesAnswer({packageRow(7, "Auto Hub")}));
        env.run(selection().fetchAmcSubscriptions());
        QCOMPARE(selection().availableAmcSubscriptions.get().size(), 1);
        const corvane::VehicleAmcSubscription s =
            selection().availableAmcSubscriptions.get().first();
        QCOMPARE(s.planName, std::optional<QString>(QStringLiteral("Plan 7")));
        QCOMPARE(s.invoiceNumber, std::optional<QString>(QStringLiteral("INV-7")));
        QCOMPARE(s.startDate, std::optional<QString>(QStringLiteral("2026-01-01")));
        QCOMPARE(s.endDate, std::optional<QString>(QStringLiteral("2026-12-31")));
        QCOMPARE(s.shopName, std::optional<QString>(QStringLiteral("Auto Hub")));
        // The row carries "amount":999, yet paidAmount stays unset: the amount is not carried over
        // into the subscription.
        QVERIFY(!s.paidAmount && !s.amcType && !s.paymentStatus);
        QCOMPARE(s.services->size(), 1);
        const auto& line = s.services->first();
        QCOMPARE(line.serviceId, std::optional<qint64>(10));
        QCOMPARE(line.totalQuantity, std::optional<qint64>(4));
        QCOMPARE(line.usedQuantity, std::optional<qint64>(1));
        QCOMPARE(line.remainingQuantity, std::optional<qint64>(3));
    }

    void subscriptionAnswers_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("wantIds");
        QTest::newRow("no amc_list empties")
            << 200 << QByteArray("{\"status\":1}") << QList<qint64>{};
        // The body holds a usable row 4, so keeping 99 shows that an HTTP error leaves the list
        // alone whatever the body says.
        QTest::newRow("HTTP 500 keeps")
            << 500 << packagesAnswer({packageRow(4, nullptr)}) << QList<qint64>{99};
    }
    void subscriptionAnswers() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, wantIds);
        selection().availableAmcSubscriptions.assignAll({subscription(99)});
        env.answer(kSubscriptions, answer, httpStatus);
        env.run(selection().fetchAmcSubscriptions());
        QCOMPARE(subscriptionIds(selection().availableAmcSubscriptions.get()), wantIds);
    }

    void addPlanFormReloadsOnlyAfterASave_data() {
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<int>("wantReloads");
        // Only a result of true counts as a save. False and an invalid QVariant, as from a page
        // closed without a result, must not cause a request.
        QTest::newRow("saved") << QVariant(true) << 1;
        QTest::newRow("left") << QVariant(false) << 0;
        QTest::newRow("no result") << QVariant() << 0;
    }
    void addPlanFormReloadsOnlyAfterASave() {
        QFETCH(QVariant, result);
        QFETCH(int, wantReloads);
        selectiontest::ToastWindow window;
        // Puts a page beneath the form, so that the form has something to go back to when it
        // closes itself.
        window.navigator.pushNamed(QStringLiteral("/"));
        FormRecorder form;
        form.result = result;
        form.install();
        // The answer is in place for all rows, so the number of requests depends on the form's
        // result alone.
        env.answer(kPlans, plansAnswer({planRow(5, "Gold")}));
        // Runs until the form has closed and a possible reload has ended, so the counts below are
        // final.
        env.run(selection().openAddAmcPlan(nullptr, QStringLiteral("Gold")));
        QCOMPARE(form.opened, 1);
        QCOMPARE(form.name, QStringLiteral("Gold"));
        QVERIFY(form.prefilled);
        QVERIFY(form.registeredWhileOpen);
        QVERIFY(!platform::state::Registry::instance().isRegistered<AmcController>());
        QCOMPARE(env.count(kPlans), wantReloads);
        QCOMPARE(Env::textAt(env.body(kPlans), "customer_id"), QStringLiteral("<absent>"));
    }

    void addPlanFormStartsClear() {
        selectiontest::ToastWindow window;
        window.navigator.pushNamed(QStringLiteral("/"));
        // A controller left with a name from before is cleared first.
        auto stale = platform::state::Registry::instance().put<AmcController>(
            [] { return std::make_shared<AmcController>(); });
        // Leaves both the old name and the prefilled mark on the registered controller; both must
        // be gone when the form is built.
        stale->prefillName(QStringLiteral("Old"));
        FormRecorder form;
        form.result = false;
        form.install();
        // With an empty name nothing is prefilled, so isNamePrefilled has to be false and not
        // merely paired with an empty text.
        env.run(selection().openAddAmcPlan(nullptr, QString()));
        QCOMPARE(form.name, QString());
        QVERIFY(!form.prefilled);
        // `stale` still holds a reference, so this checks that the registration was removed, not
        // that the object was destroyed.
        QVERIFY(!platform::state::Registry::instance().isRegistered<AmcController>());
    }
};

VELKORA_TEST(AmcListsTest)
#include "tst_amc_lists.moc"
