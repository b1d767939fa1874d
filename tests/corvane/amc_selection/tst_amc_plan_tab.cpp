// The "AMC Plans" tab on the real selection page, driven by mouse and keys: the empty text,
// choosing and unchoosing a plan (and the subscription it replaces), held plans, and the "+"
// that opens the AMC plan form.
#include "amc_fixtures.h"

#include "corvane/selection_screen/selection_tab_fixture.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/widget/bottomsheets/services/generic/amc_plan_list_tab.h"
#include "corvane/widget/cards/amc/amc_card.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/amc/controllers/amc_controller.h"
#include "corvane/widget/speech_text_field.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/test_registry.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>

using corvane::AmcCard;
using corvane::AmcController;
using corvane::AmcPlanListTab;
using corvane::GenericServiceSelectionController;
using corvane::GenericServiceSelectionScreen;
using selectiontest::Env;
using namespace amctest;

class AmcPlanTabTest : public QObject {
    Q_OBJECT
private:
    selectiontest::TabFixture f;
    int formsOpened = 0;
    QString formName;

    GenericServiceSelectionController& selection() { return *f.env.selection; }

    AmcPlanListTab* openTab() {
        // The route's closure takes its own shared pointer, so the page works on the very
        // controller that the tests fill and inspect.
        auto shared = f.env.selection;
        f.window->navigator.push(
            [shared](const platform::nav::RouteSettings&) -> QWidget* {
                return new GenericServiceSelectionScreen(false, true, false, true, false,
                                                         corvane::SelectionFlow::simple, shared);
            },
            GenericServiceSelectionScreen::kRouteName);
        settle();
        GenericServiceSelectionScreen* screen = f.current();
        if (!screen)
            return nullptr;
        screen->redirectToTab(GenericServiceSelectionScreen::kAmcPlans);
        settle();
        return qobject_cast<AmcPlanListTab*>(
            screen->tabBody(GenericServiceSelectionScreen::kAmcPlans));
    }
    // Looks the card up afresh on each call, after pending rebuilds and deletions have run, so
    // callers should not keep the pointer across a change. Cards hidden within the tab are
    // skipped, and null means that the plan has no visible card.
    static AmcCard* card(AmcPlanListTab* tab, qint64 planId) {
        settle();
        for (AmcCard* found : tab->findChildren<AmcCard*>())
            if (found->plan().id == planId && found->isVisibleTo(tab))
                return found;
        return nullptr;
    }
    static void click(QWidget* widget) {
        // The click lands 8 pixels below the top edge, at half the width, so it hits the same
        // height on a card however tall the card is.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, 8));
        settle();
    }
    static QString emptyText(AmcPlanListTab* tab) {
        settle();
        auto* label = tab->findChild<QLabel*>(QStringLiteral("amcPlanEmpty"));
        // A missing label and a hidden one both give an empty text, so the tests need not know
        // which way the tab removes it.
        return label && label->isVisibleTo(tab) ? label->text() : QString();
    }

private slots:
    void init() {
        QVERIFY(f.setUp());
        formsOpened = 0;
        formName.clear();
        GenericServiceSelectionController::setAmcFormPageBuilder(
            [this](std::shared_ptr<AmcController> controller) -> QWidget* {
                ++formsOpened;
                formName = controller->planNameController.text();
                auto* page = new QLabel(QStringLiteral("AMC form"));
                // Closing with true stands for a saved plan, which is what triggers the reload.
                // The zero timer lets the builder return and the page be shown before it is
                // closed.
                QTimer::singleShot(0, page, [] { corvane::AppNavigation::back(QVariant(true)); });
                return page;
            });
    }
    void cleanup() {
        GenericServiceSelectionController::setAmcFormPageBuilder({});
        f.tearDown();
    }

    void emptyText_data() {
        QTest::addColumn<bool>("withSubscription");
        QTest::addColumn<bool>("withPlan");
        QTest::addColumn<QString>("want");
        QTest::newRow("nothing") << false << false << "No AMC Plans available";
        // A subscription alone is enough to suppress the text, even though there is no plan card
        // to show.
        QTest::newRow("a subscription only") << true << false << "";
        QTest::newRow("a plan") << false << true << "";
    }
    void emptyText() {
        QFETCH(bool, withSubscription);
        QFETCH(bool, withPlan);
        AmcPlanListTab* tab = openTab();
        QVERIFY(tab);
        // The lists are filled after the tab has opened, so the text and the cards have to follow
        // the change rather than be right only at the start.
        if (withSubscription)
            selection().availableAmcSubscriptions.assignAll({subscription(7)});
        if (withPlan)
            selection().availableAmcPlans.assignAll({plan(1)});
        // QTEST compares with the "want" column of the current row.
        QTEST(emptyText(tab), "want");
        QCOMPARE(bool(card(tab, 1)), withPlan);
    }

    void clickingChoosesAndUnchoosesAPlan() {
        selection().availableAmcSubscriptions.assignAll({subscription(7)});
        selection().selectedAmcSubscription.set(subscription(7));
        selection().availableAmcPlans.assignAll({plan(1), plan(2, QStringLiteral("Silver"))});
        AmcPlanListTab* tab = openTab();
        QVERIFY(tab);
        QVERIFY(!card(tab, 1)->isSelected());
        // A QPointer becomes null when its card is deleted, so the comparison after the click
        // fails if the tab swaps the card for a new one.
        const QPointer<AmcCard> first = card(tab, 1);
        click(card(tab, 1));
        QCOMPARE(selection().selectedAmcPlan.get()->id, std::optional<qint64>(1));
        // The card changes in place, its look over its animation.
        QCOMPARE(card(tab, 1), first.data());
        QVERIFY(first->lookAnimation() != nullptr);
        // The chosen subscription gave way to the plan's pending one.
        QCOMPARE(selection().selectedAmcSubscription.get()->id, std::optional<qint64>(-1));
        QVERIFY(card(tab, 1)->isSelected());
        QVERIFY(!card(tab, 2)->isSelected());
        // Another plan replaces it.
        click(card(tab, 2));
        // Plan 2 takes the place of plan 1 without plan 1 being unchosen first.
        QCOMPARE(selection().selectedAmcPlan.get()->id, std::optional<qint64>(2));
        // The pending subscription has the plan's id negated: -1 for plan 1 and -2 for plan 2.
        // That keeps it apart from a bought one such as 7.
        QCOMPARE(selection().selectedAmcSubscription.get()->id, std::optional<qint64>(-2));
        // The chosen plan again: plan and its pending subscription go.
        click(card(tab, 2));
        QVERIFY(!selection().selectedAmcPlan.get());
        // Subscription 7, which was chosen before the first click, does not come back.
        QVERIFY(!selection().selectedAmcSubscription.get());
        // The pending subscriptions never joined the list: it still has the single entry it was
        // seeded with.
        QCOMPARE(selection().availableAmcSubscriptions.get().size(), 1);
        QVERIFY(!card(tab, 2)->isSelected());
    }

    void keysChooseAPlan() {
        selection().availableAmcPlans.assignAll({plan(1)});
        AmcPlanListTab* tab = openTab();
        AmcCard* target = card(tab, 1);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Space);
        settle();
        QCOMPARE(selection().selectedAmcPlan.get()->id, std::optional<qint64>(1));
        // The card is looked up again because choosing the plan may have changed the tab. Return
        // now acts on a chosen plan and therefore unchooses it.
        target = card(tab, 1);
        QTest::keyClick(target, Qt::Key_Return);
        settle();
        QVERIFY(!selection().selectedAmcPlan.get());
    }

    void heldPlanIsDrawnChosenAndTakesNoClicks_data() {
        QTest::addColumn<QString>("customerState"); // "-" for none
        QTest::addColumn<qint64>("isActive");
        QTest::addColumn<bool>("wantDrawnChosen");
        // The customer's state is matched without regard to case, and it alone gives the chosen
        // look, although no plan is selected in the controller.
        QTest::newRow("customer holds it, upper case") << "ACTIVE" << qint64(0) << true;
        // The active flag gives the badge and blocks the plan too, but the card is not drawn as
        // chosen.
        QTest::newRow("active flag") << "-" << qint64(1) << false;
    }
    void heldPlanIsDrawnChosenAndTakesNoClicks() {
        QFETCH(QString, customerState);
        QFETCH(qint64, isActive);
        QFETCH(bool, wantDrawnChosen);
        corvane::AmcListPlans held = plan(3);
        if (customerState != QStringLiteral("-"))
            held.customerActivePlan = customerState;
        held.isActive = isActive;
        selection().availableAmcPlans.assignAll({held});
        AmcPlanListTab* tab = openTab();
        AmcCard* target = card(tab, 3);
        QCOMPARE(target->isSelected(), wantDrawnChosen);
        QVERIFY(target->findChild<QLabel*>(QStringLiteral("amcPlanPurchasedBadge")));
        click(target);
        target = card(tab, 3);
        // Tries the keyboard as well: a block on mouse clicks alone would still let Return choose
        // the plan.
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        settle();
        QVERIFY(!selection().selectedAmcPlan.get());
    }

    void plusWithABlankNameShakesAndOpensNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    void plusWithABlankNameShakesAndOpensNothing() {
        QFETCH(QString, typed);
        AmcPlanListTab* tab = openTab();
        // The tab's own reload as it opens.
        QTRY_COMPARE(f.env.count(kPlans), 1);
        // The tab's first request has been counted by now, so a count that is still 1 at the end
        // means that "+" caused no reload. Setting the text on the controller allows blanks as
        // well as an empty name.
        tab->nameField()->controller()->setText(typed);
        QTest::mouseClick(tab->addButton(), Qt::LeftButton);
        settle();
        QCOMPARE(formsOpened, 0);
        QVERIFY(f.current()->amcPlanFieldError().get());
        // Checked straight after the click has settled, while the shake is still under way.
        QCOMPARE(tab->nameShake()->animation()->state(), QAbstractAnimation::Running);
        // Gives a reload sent by mistake time to reach the server before the count is compared.
        QVERIFY(f.env.roundTrip());
        QCOMPARE(f.env.count(kPlans), 1);
        // Typing clears the error look.
        QTest::keyClicks(tab->nameField()->editor(), QStringLiteral("G"));
        settle();
        QVERIFY(!f.current()->amcPlanFieldError().get());
    }

    void plusWithANameOpensTheFormAndReloads() {
        // Set before the tab opens, so the same answer serves the load on opening and the reload
        // after the form.
        f.env.answer(kPlans, plansAnswer({planRow(8, "Gold")}));
        AmcPlanListTab* tab = openTab();
        QTRY_COMPARE(f.env.count(kPlans), 1);
        // The blanks around the name are there to be trimmed: the form must receive "Gold".
        tab->nameField()->controller()->setText(QStringLiteral("  Gold "));
        QTest::mouseClick(tab->addButton(), Qt::LeftButton);
        // The second request is the reload after the form closed with true. It is awaited because
        // closing and reloading both run through the event loop.
        QTRY_COMPARE(f.env.count(kPlans), 2);
        // The typed name is cleared after a save, so the next plan starts from an empty field.
        QTRY_COMPARE(tab->nameField()->controller()->text(), QString());
        QCOMPARE(formsOpened, 1);
        QCOMPARE(formName, QStringLiteral("Gold"));
        QTRY_VERIFY(card(tab, 8));
        QVERIFY(!platform::state::Registry::instance().isRegistered<AmcController>());
    }

    // The job card form stays open in its tab while plans are added on the Dashboard: the tab
    // asks for the plans again as it opens, for the job card's customer when there is one, and
    // lists a plan the earlier list did not have.
    void openingTheTabAsksForThePlansAgain_data() {
        QTest::addColumn<std::optional<qint64>>("customer");
        QTest::addColumn<QString>("sent");
        QTest::newRow("for the customer") << std::optional<qint64>(42) << "42";
        QTest::newRow("without a customer") << std::optional<qint64>() << "<absent>";
    }
    void openingTheTabAsksForThePlansAgain() {
        QFETCH(std::optional<qint64>, customer);
        QFETCH(QString, sent);
        // Has to be set before the tab opens, because the request goes out on opening and takes
        // the customer from here.
        selection().customerId = customer;
        // Plan 1 is already listed and plan 5 is not, so a card for 5 can come only from the new
        // answer.
        selection().availableAmcPlans.assignAll({plan(1)});
        f.env.answer(kPlans, plansAnswer({planRow(1, "Basic"), planRow(5, "Silver")}));
        AmcPlanListTab* tab = openTab();
        QVERIFY(tab);
        QTRY_VERIFY(card(tab, 5));
        QVERIFY(card(tab, 1));
        // Opening must ask exactly once. Card 5 has been awaited above, so that request has been
        // sent and answered by now.
        QCOMPARE(f.env.count(kPlans), 1);
        QCOMPARE(Env::textAt(f.env.body(kPlans), "customer_id"), sent);
    }
};

VELKORA_TEST(AmcPlanTabTest)
#include "tst_amc_plan_tab.moc"
