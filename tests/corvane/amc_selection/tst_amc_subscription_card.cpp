// The AMC subscription card of the job card, driven by mouse and keys: its texts and badge,
// ticking a covered service (which subscription and plan stay chosen), exhausted services, and
// the bill leaving a covered service out only while it is covered.
#include "amc_fixtures.h"

#include "corvane/jobsheet/jobsheet_fixture.h"
#include "corvane/selection/selection_test_env.h"
#include "corvane/selection/selection_toast_window.h"

#include "corvane/widget/bottomsheets/services/generic/widgets/amc_subscription_card.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/amc_subscriptions_section.h"
#include "platform/ui/rx_rebuilder.h"
#include "support/test_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using corvane::AmcSubscriptionCard;
using corvane::GenericServiceSelectionController;
using corvane::ServiceListVehicleService;
using corvane::VehicleAmcSubscription;
using selectiontest::Env;
using namespace amctest;

namespace {

// What the card shows under `name`; empty when nothing visible has that name.
QString shown(QWidget* card, const QString& name) {
    // Settling first lets pending redraws finish before the lookup. Labels that exist but are
    // hidden are passed over: isVisibleTo(card) asks about the path from the label up to the card,
    // so the answer does not depend on the window being on screen.
    settle();
    for (QLabel* label : card->findChildren<QLabel*>(name))
        if (label->isVisibleTo(card))
            return label->text();
    // A null string compares equal to an empty one in QCOMPARE, so a missing label, a hidden one
    // and a visible one without text all look the same to the tests.
    return {};
}

// The same lookup as shown(), for tests that need the label itself, such as its style sheet. Null
// when nothing visible has the name. Use the pointer at once: a redraw of the card may replace the
// label.
QLabel* shownLabel(QWidget* card, const QString& name) {
    settle();
    for (QLabel* label : card->findChildren<QLabel*>(name))
        if (label->isVisibleTo(card))
            return label;
    return nullptr;
}

// The service id is part of the object name: service 10 is found as "amcServiceRow_10". Ask again
// after every click or key, since a change of the selection redraws the line and an older pointer
// may be stale. Null when the card has no such service.
QWidget* row(QWidget* card, qint64 serviceId) {
    settle();
    return card->findChild<QWidget*>(QStringLiteral("amcServiceRow_") + QString::number(serviceId));
}

// The check box has the same name in every line, so the search has to start at the service's own
// line; from the card it could find another service's box. Null when the line is missing.
QCheckBox* check(QWidget* card, qint64 serviceId) {
    QWidget* line = row(card, serviceId);
    return line ? line->findChild<QCheckBox*>(QStringLiteral("amcServiceCheck")) : nullptr;
}

// A card shown in a window, over the given selection.
struct Shown {
    selectiontest::ToastWindow window;
    // The card belongs to its page, not to this struct. The guarded pointer turns null if the page
    // goes and takes the card with it.
    QPointer<AmcSubscriptionCard> card;

    Shown(const VehicleAmcSubscription& subscription,
          std::shared_ptr<GenericServiceSelectionController> selection) {
        window.navigator.pushNamed(QStringLiteral("/"));
        // The page is built before the push, so that `card` is set by then; the route's builder
        // merely hands over this one widget.
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        card = new AmcSubscriptionCard(subscription, std::move(selection), page);
        column->addWidget(card);
        // The stretch takes the spare height of the page, so the card keeps its own height instead
        // of filling the window.
        column->addStretch(1);
        window.navigator.push([page](const platform::nav::RouteSettings&) { return page; },
                              QStringLiteral("/card"));
        settle();
    }
};

// Gives a copy of the chosen service, or nullopt when it is not chosen. The copy does not follow
// later changes, so tests call this again after each step.
std::optional<ServiceListVehicleService> picked(GenericServiceSelectionController& selection,
                                                qint64 id) {
    for (const ServiceListVehicleService& s : selection.selectedServices.get())
        if (s.id == id)
            return s;
    return std::nullopt;
}

// A negative id marks the pending subscription of a plan for sale. A subscription without an id
// counts as 0 and is passed over. With no pending one the result is a default subscription, so a
// test that depends on it should check the id.
VehicleAmcSubscription pendingOf(GenericServiceSelectionController& selection) {
    for (const VehicleAmcSubscription& s : selection.availableAmcSubscriptions.get())
        if (s.id.value_or(0) < 0)
            return s;
    return {};
}

} // namespace

// init and cleanup run around every data row, not once per function, so a row has its own set-up.
// The windows are locals of the test functions and are gone before cleanup tears the environment
// down.
class AmcSubscriptionCardTest : public QObject {
    Q_OBJECT
private:
    Env env;
    GenericServiceSelectionController& selection() { return *env.selection; }

private slots:
    void init() { QVERIFY(env.setUp()); }
    void cleanup() { env.tearDown(); }

    // A subscription counts as pending in two ways: by a negative id (-4), or by the invoice text
    // "Pending Selection" even with a positive id (4). A pending card ignores its end date: the
    // row with 2027-01-01 still expects the footer about saving the Job Card.
    void texts_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("planName"); // "-" for none
        QTest::addColumn<QString>("invoice");  // "-" for none
        QTest::addColumn<QString>("endDate");  // "-" for none
        QTest::addColumn<QString>("wantName");
        QTest::addColumn<QString>("wantStatus");
        QTest::addColumn<QString>("wantBadge");
        QTest::addColumn<QString>("wantBadgeColour");
        QTest::addColumn<QString>("wantFooter");
        QTest::newRow("bought") << qint64(7) << "Silver"
                                << "INV-7"
                                << "2026-12-31"
                                << "Silver"
                                << "Inv: INV-7"
                                << "ACTIVE"
                                << "#388e3c"
                                << "Valid until: 2026-12-31";
        QTest::newRow("bought without texts") << qint64(7) << "-"
                                              << "-"
                                              << "-"
                                              << "Unnamed Plan"
                                              << "Inv: N/A"
                                              << "ACTIVE"
                                              << "#388e3c"
                                              << "Valid until: N/A";
        QTest::newRow("pending by id") << qint64(-4) << "Gold"
                                       << "-"
                                       << "2027-01-01"
                                       << "Gold"
                                       << "Status: Selected (Pending Purchase)"
                                       << "PENDING"
                                       << "#ff6f00"
                                       << "Will activate upon saving Job Card";
        QTest::newRow("pending by invoice") << qint64(4) << "Gold"
                                            << "Pending Selection"
                                            << "-"
                                            << "Gold"
                                            << "Status: Selected (Pending Purchase)"
                                            << "PENDING"
                                            << "#ff6f00"
                                            << "Will activate upon saving Job Card";
    }
    void texts() {
        QFETCH(qint64, id);
        QFETCH(QString, planName);
        QFETCH(QString, invoice);
        QFETCH(QString, endDate);
        VehicleAmcSubscription s = subscription(id);
        // Turns "-" into a missing value, so that a table row can tell "not sent" from an empty
        // text.
        const auto opt = [](const QString& text) {
            return text == QStringLiteral("-") ? std::nullopt : std::optional<QString>(text);
        };
        s.planName = opt(planName);
        s.invoiceNumber = opt(invoice);
        s.endDate = opt(endDate);
        Shown shownCard(s, env.selection);
        QWidget* card = shownCard.card;
        QTEST(shown(card, QStringLiteral("amcPlanName")), "wantName");
        QTEST(shown(card, QStringLiteral("amcStatusText")), "wantStatus");
        QTEST(shown(card, QStringLiteral("amcStatusBadgeText")), "wantBadge");
        QFETCH(QString, wantBadgeColour);
        // The label cannot be null here: the badge text was compared just above, and a failed
        // comparison would have left the function.
        QVERIFY(shownLabel(card, QStringLiteral("amcStatusBadgeText"))
                    ->styleSheet()
                    .contains(wantBadgeColour));
        QTEST(shown(card, QStringLiteral("amcFooterText")), "wantFooter");
        QCOMPARE(shown(card, QStringLiteral("amcAvailableServices")),
                 QStringLiteral("Available Services"));
        QCOMPARE(shown(card, QStringLiteral("amcFreeTag")), QStringLiteral("₹0"));
        // Not chosen yet.
        QCOMPARE(shown(card, QStringLiteral("amcSelectedText")), QString());
        // Chosen from outside, without a click: the card has to follow the selection, not just its
        // own mouse handling.
        selection().selectedAmcSubscription.set(s);
        QCOMPARE(shown(card, QStringLiteral("amcSelectedText")), QStringLiteral("Selected"));
    }

    // A plan is chosen for sale (its pending subscription is chosen); a bought card is ticked.
    // A bought card drops the plan; the pending card keeps it.
    void tickingChoosesTheCard_data() {
        QTest::addColumn<bool>("onPendingCard");
        QTest::newRow("bought card drops the plan") << false;
        QTest::newRow("pending card keeps the plan") << true;
    }
    void tickingChoosesTheCard() {
        QFETCH(bool, onPendingCard);
        const VehicleAmcSubscription bought = subscription(7);
        // Just the bought subscription is put in the list. Setting the plan then adds the pending
        // one by itself, with the plan's id negated: plan 50 gives -50.
        selection().availableAmcSubscriptions.assignAll({bought});
        selection().selectedAmcPlan.set(plan(50));
        settle();
        const VehicleAmcSubscription pending = pendingOf(selection());
        QCOMPARE(pending.id, std::optional<qint64>(-50));
        if (onPendingCard)
            selection().selectedAmcSubscription.set(bought); // the pending card is not chosen
        const VehicleAmcSubscription shownOne = onPendingCard ? pending : bought;
        Shown shownCard(shownOne, env.selection);
        QWidget* line = row(shownCard.card, 10);
        QVERIFY(line);
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(line->width() / 2, line->height() / 2));
        settle();
        QCOMPARE(selection().selectedAmcSubscription.get()->id, shownOne.id);
        // The flag doubles as the expected value: the plan is still there after the pending card
        // was ticked and gone after the bought one was.
        QCOMPARE(selection().selectedAmcPlan.get().has_value(), onPendingCard);
        const auto pick = picked(selection(), 10);
        QVERIFY(pick);
        QCOMPARE(pick->isAmcService, std::optional<QString>(QStringLiteral("1")));
        // The service keeps the subscription's id as text, "7" or "-50", which ties it to the card
        // it was ticked on.
        QCOMPARE(pick->amcSubscriptionId, std::optional<QString>(QString::number(*shownOne.id)));
        QCOMPARE(pick->price, std::optional<double>(0.0));
        QVERIFY(check(shownCard.card, 10)->isChecked());
        QCOMPARE(shown(shownCard.card, QStringLiteral("amcServiceFreeTag")), QStringLiteral("₹0"));
        QCOMPARE(shown(shownCard.card, QStringLiteral("amcSelectedText")),
                 QStringLiteral("Selected"));
    }

    void tickingATickedServiceTakesItOff_data() {
        QTest::addColumn<bool>("onCheckBox");
        QTest::newRow("row") << false;
        QTest::newRow("check box") << true;
    }
    void tickingATickedServiceTakesItOff() {
        QFETCH(bool, onCheckBox);
        // The pairs are service id and remaining uses. Service 11 has a single use left, so
        // ticking it must not lock the line against being unticked.
        Shown shownCard(subscription(7, {{10, 3}, {11, 1}}), env.selection);
        // Round 0 ticks and round 1 unticks. The target is looked up inside the loop because the
        // first click redraws the line.
        for (int round = 0; round < 2; ++round) {
            QWidget* target = onCheckBox ? static_cast<QWidget*>(check(shownCard.card, 11))
                                         : row(shownCard.card, 11);
            QVERIFY(target);
            QTest::mouseClick(target, Qt::LeftButton, {},
                              QPoint(target->width() / 2, target->height() / 2));
            settle();
            QCOMPARE(picked(selection(), 11).has_value(), round == 0);
        }
        // Service 10 was never clicked and must not be touched by what happens to its neighbour.
        QVERIFY(!picked(selection(), 10));
        QVERIFY(!check(shownCard.card, 11)->isChecked());
    }

    void exhaustedServiceCannotBeTicked_data() {
        QTest::addColumn<bool>("remainingKnown");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("remaining 0, click") << true << false;
        QTest::newRow("remaining missing, click") << false << false;
        QTest::newRow("remaining 0, Enter") << true << true;
    }
    // A missing count of remaining uses is treated like 0: the box is disabled, nothing is chosen
    // and a toast says why. Mouse and Enter must end in the same answer.
    void exhaustedServiceCannotBeTicked() {
        QFETCH(bool, remainingKnown);
        QFETCH(bool, byKey);
        Shown shownCard(
            subscription(7, {{10, remainingKnown ? std::optional<qint64>(0) : std::nullopt}}),
            env.selection);
        QLabel* usage = shownLabel(shownCard.card, QStringLiteral("amcServiceUsage"));
        QVERIFY(usage->styleSheet().contains(QStringLiteral("#ef5350")));
        QVERIFY(!check(shownCard.card, 10)->isEnabled());
        QWidget* line = row(shownCard.card, 10);
        if (byKey) {
            line->setFocus();
            QTest::keyClick(line, Qt::Key_Return);
        } else {
            // On the (disabled) box itself: the line explains.
            QCheckBox* box = check(shownCard.card, 10);
            // The click is sent to the line, because a disabled widget does not handle mouse
            // events itself. geometry() is in the coordinates of the box's parent, so the point is
            // right as long as the box sits directly in the line.
            QTest::mouseClick(line, Qt::LeftButton, {}, box->geometry().center());
        }
        settle();
        QVERIFY(selection().selectedServices.get().isEmpty());
        QCOMPARE(shownCard.window.toastText(), QStringLiteral("No usage left: Wash is exhausted."));
        QCOMPARE(shownCard.window.overlays->toast()->spec().durationMs, 2000);
    }

    void keysTickAndUntickAndKeepTheFocus() {
        Shown shownCard(subscription(7, {{10, 3}, {11, 2}}), env.selection);
        // A widget has the focus only in an active window; without this the hasFocus check below
        // could not succeed.
        shownCard.window.window.activateWindow();
        QWidget* line = row(shownCard.card, 11);
        line->setFocus();
        QTest::keyClick(line, Qt::Key_Space);
        settle();
        QVERIFY(picked(selection(), 11));
        QVERIFY(!picked(selection(), 10));
        // The redrawn line has the focus again: the next key goes to it.
        line = row(shownCard.card, 11);
        // Activation and the return of the focus may take several turns of the event loop, so this
        // waits instead of checking once.
        QTRY_VERIFY(line->hasFocus());
        // Key_Enter is the key of the number pad; the exhausted case uses Key_Return, the main
        // one. Together with Space, three keys have to work on a line.
        QTest::keyClick(line, Qt::Key_Enter);
        settle();
        QVERIFY(!picked(selection(), 11));
    }

    void withoutServicesShowsHeaderAndFooter() {
        VehicleAmcSubscription s = subscription(7, {});
        // The list is missing altogether here, which is not the same as an empty list. The card
        // must cope without it and still show its heading, but no check box.
        s.services.reset();
        Shown shownCard(s, env.selection);
        QCOMPARE(shown(shownCard.card, QStringLiteral("amcPlanName")), QStringLiteral("Silver"));
        QCOMPARE(shown(shownCard.card, QStringLiteral("amcAvailableServices")),
                 QStringLiteral("Available Services"));
        QCOMPARE(shown(shownCard.card, QStringLiteral("amcFooterText")),
                 QStringLiteral("Valid until: 2026-12-31"));
        QVERIFY(!shownCard.card->findChild<QCheckBox*>());
    }

    void sectionShowsOneCardPerSubscription() {
        selectiontest::ToastWindow window;
        corvane::AmcSubscriptionsSection section(env.selection);
        settle();
        QCOMPARE(section.findChildren<AmcSubscriptionCard*>().size(), 0);
        selection().availableAmcSubscriptions.assignAll({subscription(1), subscription(2)});
        settle();
        QCOMPARE(section.findChildren<AmcSubscriptionCard*>().size(), 2);
        // The section itself is never shown, so isVisible() would be false in any case;
        // isVisibleTo tells whether its content would appear along with it.
        QVERIFY(section.findChild<QWidget*>()->isVisibleTo(&section));
    }
};

// The bill of the job sheet with a service ticked on the pending card of a plan for sale.
class AmcBillTest : public QObject {
    Q_OBJECT
private slots:
    // Follows one service through the bill: typed at 300 it adds 0 while the pending plan covers
    // it, and 300 once the plan is dropped.
    void coveredServiceLeavesTheBillUntilThePlanIsDropped() {
        jobsheettest::Fixture f;
        corvane::GenericJobsheetController& c = f.make(QStringLiteral("garage"));
        GenericServiceSelectionController& selection = f.selection();
        selection.selectedAmcPlan.set(plan(50));
        settle();
        Shown shownCard(pendingOf(selection), c.serviceSelectionController);
        QWidget* line = row(shownCard.card, 10);
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(line->width() / 2, 5));
        settle();
        QVERIFY(picked(selection, 10));
        // The service's price as typed for this job sheet.
        const auto price = selection.getPriceController(10, QStringLiteral("300"));
        // Emptying the text first makes "300" a real change, even if the field already started
        // with that text.
        price->setText(QString());
        price->setText(QStringLiteral("300"));
        settle();
        QCOMPARE(c.totalAmountWithTax.get(), platform::number::Money::fromNumberOrZero(0.0));
        selection.selectedAmcPlan.set(std::nullopt);
        settle();
        // Dropping the plan takes the cover away but leaves the service chosen, so picked() must
        // still find it. A missing mark counts as not covered.
        QCOMPARE(picked(selection, 10)->isAmcService.value_or(QString()) == QStringLiteral("1"),
                 false);
        QCOMPARE(c.totalAmountWithTax.get(), platform::number::Money::fromNumberOrZero(300.0));
    }
};

// The classes with Q_OBJECT are defined in this source file, so the generated .moc has to be
// included here, after both of them.
VELKORA_TEST(AmcSubscriptionCardTest)
VELKORA_TEST(AmcBillTest)
#include "tst_amc_subscription_card.moc"
