// Renders the AMC parts of the selection and the job card to PNG files under gallery/ beside
// this test program, for people to look at: the "AMC Plans" tab with plans (one chosen, one held
// by the customer, one on offer), and a pending and a bought subscription card with ticked and
// exhausted services.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/amc_selection/amc_fixtures.h"
#include "corvane/selection/selection_test_env.h"
#include "corvane/selection/selection_toast_window.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/bottomsheets/services/generic/generic_service_selection_screen.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/amc_subscription_card.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>

using corvane::GenericServiceSelectionScreen;
using gallerytest::galleryDir;

namespace {

// Delivers pending deleteLater() calls by hand, because Qt leaves them queued while no event loop
// is running and a widget already replaced could still be in the picture. The second settle
// handles what those deletions set off.
void saveAmc(QWidget* widget, const QString& name) {
    selectiontest::Env::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    selectiontest::Env::settle();
    // The name is a bare file name: "amc_plans_tab" becomes amc_plans_tab.png in galleryDir(). A
    // failed save fails the test, but QVERIFY returns from this helper alone, so the calling test
    // goes on to its next step.
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

class AmcGalleryTest : public QObject {
    Q_OBJECT
private:
    selectiontest::Env env;
    // Declared after env and therefore destroyed before it; cleanup() keeps the same order between
    // tests.
    std::unique_ptr<selectiontest::ToastWindow> window;

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() {
        QVERIFY(env.setUp());
        // The lock belongs to the class and not to an object, so its state would otherwise carry
        // over from an earlier test.
        corvane::AppDialogHelper::resetLock();
        window = std::make_unique<selectiontest::ToastWindow>();
        window->window.resize(420, 760);
        window->navigator.pushNamed(QStringLiteral("/"));
        for (const QString& endpoint :
             {selectiontest::kServices, selectiontest::kParts, selectiontest::kComplaints})
            env.answer(endpoint, "{\"status\":1}");
    }
    void cleanup() {
        // The window goes first because its pages hold env.selection.
        window.reset();
        env.tearDown();
    }

    void amcTabWithPlans() {
        // Changed before it is put in the list, so that the list receives the plan with its offer
        // already set.
        corvane::AmcListPlans offer = amctest::plan(2, QStringLiteral("Silver Care"));
        offer.isOnOffer = true;
        offer.offerPriceInr = QStringLiteral("1499");
        env.selection->availableAmcPlans.assignAll(
            {amctest::plan(1, QStringLiteral("Gold Care")), offer,
             amctest::plan(3, QStringLiteral("Platinum"), QStringLiteral("ACTIVE"))});
        // Has to follow assignAll(), since first() needs a non-empty list; it picks plan 1, the
        // "Gold Care" entry.
        env.selection->selectedAmcPlan.set(env.selection->availableAmcPlans.get().first());
        auto selection = env.selection;
        window->navigator.push(
            [selection](const platform::nav::RouteSettings&) -> QWidget* {
                return new GenericServiceSelectionScreen(false, true, true, true, false,
                                                         corvane::SelectionFlow::simple, selection);
            },
            GenericServiceSelectionScreen::kRouteName);
        selectiontest::Env::settle();
        auto* screen =
            qobject_cast<GenericServiceSelectionScreen*>(window->navigator.currentPage());
        QVERIFY(screen);
        screen->redirectToTab(GenericServiceSelectionScreen::kAmcPlans);
        saveAmc(&window->window, QStringLiteral("amc_plans_tab"));
    }

    // Puts a card for a plan that is only chosen beside one for a subscription already bought.
    // Both cards share env.selection, so a tick on one can change how the other is drawn.
    void subscriptionCards() {
        env.selection->selectedAmcPlan.set(amctest::plan(5, QStringLiteral("Gold Care")));
        selectiontest::Env::settle();
        corvane::VehicleAmcSubscription pending;
        // The entry for the chosen plan is recognised by its negative id. An entry without an id
        // counts as 0 and is passed over, and the last negative one wins. One has to be there,
        // because its services are dereferenced below.
        for (const auto& s : env.selection->availableAmcSubscriptions.get())
            if (s.id.value_or(0) < 0)
                pending = s;
        corvane::VehicleAmcSubscription bought = amctest::subscription(7, {{11, 3}, {12, 0}});
        (*bought.services)[0].serviceName = QStringLiteral("Oil change");
        (*bought.services)[1].serviceName = QStringLiteral("Wheel alignment");
        QWidget page;
        page.setStyleSheet(QStringLiteral("background: white;"));
        page.resize(400, 520);
        auto* column = new QVBoxLayout(&page);
        auto* pendingCard = new corvane::AmcSubscriptionCard(pending, env.selection, &page);
        auto* boughtCard = new corvane::AmcSubscriptionCard(bought, env.selection, &page);
        column->addWidget(pendingCard);
        column->addWidget(boughtCard);
        column->addStretch(1);
        page.show();
        // The pending card is the chosen one while its plan is chosen; then a service ticked
        // on the bought card makes that one chosen.
        pendingCard->toggleService(pending.services->first());
        // Taken before the bought card is touched, as that next tick moves the choice away from
        // this card. The picture of the whole page comes last and shows both cards after the move.
        saveAmc(pendingCard, QStringLiteral("amc_subscription_card_pending"));
        boughtCard->toggleService(bought.services->first());
        saveAmc(boughtCard, QStringLiteral("amc_subscription_card_active"));
        saveAmc(&page, QStringLiteral("amc_subscription_cards"));
    }
};

VELKORA_TEST(AmcGalleryTest)
#include "tst_amc_gallery.moc"
