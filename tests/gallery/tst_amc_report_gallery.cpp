// Renders the AMC sale screens to PNG files under gallery/ beside this test program: "Purchase
// Package" empty, with a plan and cash chosen, with the business's UPI QR code and with the
// errors of an empty submit; "Offer & Package Reports" with its tiles and three subscriptions
// (one expanded), without any report and without subscriptions. Every focus stop has a name for
// assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/amc/amc_revenue_fixture.h"

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/amc/controllers/amc_controller.h"
#include "corvane/widget/screen/amc/controllers/purchase_amc_controller.h"
#include "corvane/widget/screen/amc/ui/amc_revenue_report.h"
#include "corvane/widget/screen/amc/ui/purchase_amc_form.h"
#include "corvane/widget/screen/amc/widgets/amc_subscription_card.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::checkFocusStopsHaveNames;
using gallerytest::galleryDir;

namespace {

// Lets queued work run for eight rounds before the grab, with deleteLater() calls delivered by
// hand because processEvents() leaves them pending outside an event loop. It waits for no answer,
// so the callers first spin until their data has arrived.
void saveAmcReport(QWidget* widget, const QString& name) {
    for (int i = 0; i < 8; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Three subscriptions, each in a different state. The first has a service with uses left, 4 - 1 =
// 3, and one used up, 1 - 1 = 0. The second has no services and no invoice link. The third has a
// negative number of days, a shop name in place of a customer name, an empty link and no used
// quantity. Their amounts add up to 1499 + 999 + 499 = 2997, the figure report() puts in its
// report answer.
QByteArray subscriptions() {
    return "{\"status\":1,\"total_page\":1,\"amc_list\":["
           "{\"id\":3,\"plan_name\":\"Gold Care\",\"amount\":1499,\"status\":\"active\","
           "\"days_remaining\":300,\"customer_name\":\"Ravi Kumar\",\"invoice_number\":\"AMC-3\","
           "\"invoice_url\":\"https://example.invalid/a.pdf\",\"services\":[{\"service_name\":"
           "\"Water Wash\",\"total_quantity\":4,\"used_quantity\":1,\"remaining_quantity\":3},"
           "{\"service_name\":\"Oil Change\",\"total_quantity\":1,\"used_quantity\":1,"
           "\"remaining_quantity\":0}]},"
           "{\"id\":2,\"plan_name\":\"Silver Care\",\"amount\":999,\"status\":\"pending\","
           "\"days_remaining\":0,\"customer_name\":\"Asha\",\"services\":[]},"
           "{\"id\":1,\"plan_name\":\"Bike Care\",\"amount\":499,\"status\":\"expired\","
           "\"days_remaining\":-12,\"shop_name\":\"Auto Hub\",\"invoice_url\":\"\","
           "\"services\":[{\"service_name\":\"Chain Lube\",\"total_quantity\":2,"
           "\"remaining_quantity\":2}]}]}";
}

} // namespace

// Each test builds a fixture and then a window, so the window is destroyed first. Answers are set
// before a screen is pushed, because the screens start loading on their own.
class AmcReportGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void purchaseForm_data() {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("picture");
        QTest::newRow("empty") << false << "amc_purchase_form_empty";
        QTest::newRow("cash chosen") << true << "amc_purchase_form_cash";
    }
    // Pictures the form either untouched or with a plan and cash chosen. The choices are made on
    // the form's controller and not by clicks, so the test does not depend on where the fields
    // are.
    void purchaseForm() {
        QFETCH(bool, filled);
        QFETCH(QString, picture);
        corvane::AppDialogHelper::resetLock();
        amcrevenue::Fixture f;
        hometest::AppWindow window;
        f.env.answer(QStringLiteral("amc_plan_list"),
                     "{\"status\":1,\"plans\":[{\"id\":12,\"name\":\"Gold Care\","
                     "\"effective_price\":\"1499\"}]}");
        // An empty customer list is a valid answer here; the test waits for the plans alone.
        f.env.answer(QStringLiteral("customer_list"), "{\"status\":1,\"data\":[]}");
        window.window.resize(900, 1500);
        window.window.show();
        window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new corvane::PurchaseAmcForm(); },
            corvane::PurchaseAmcForm::kRouteName);
        auto* form = qobject_cast<corvane::PurchaseAmcForm*>(window.navigator.currentPage());
        // The plans arrive after the push. The wait also guards the first() below, which needs a
        // non-empty list.
        QVERIFY(hometest::spinUntil(
            [&] { return !form->packageController()->packageList.get().isEmpty(); }));
        if (filled) {
            form->controller()->choosePlan(form->packageController()->packageList.get().first());
            form->controller()->paymentMethod.set(corvane::PurchaseAmcController::kCash);
        }
        saveAmcReport(form, picture);
        checkFocusStopsHaveNames(form);
        // Detaches the central widget, so the window does not delete it when both go out of scope
        // at the end of the test.
        window.window.takeCentralWidget();
    }

    // Shows the report with data. The report and the list of subscriptions come from two
    // endpoints, and both need an answer before the screen is pushed.
    void report() {
        corvane::AppDialogHelper::resetLock();
        amcrevenue::Fixture f;
        hometest::AppWindow window;
        f.env.answer(amcrevenue::kReport, amcrevenue::reportAnswer(2997, 2));
        f.env.answer(amcrevenue::kList, subscriptions());
        window.window.resize(520, 1100);
        window.window.show();
        window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new corvane::AmcRevenueReport(); },
            corvane::AmcRevenueReport::kRouteName);
        auto* screen = qobject_cast<corvane::AmcRevenueReport*>(window.navigator.currentPage());
        // The size of 3 matches the entries in subscriptions().
        QVERIFY(hometest::spinUntil([&] { return f.amc->subscriptions.get().size() == 3; }));
        // The data reaches the controller before the cards need exist, so the widgets are awaited
        // separately; without this the first() below could meet an empty list.
        QVERIFY(hometest::spinUntil(
            [&] { return !screen->findChildren<corvane::amc::AmcSubscriptionCard*>().isEmpty(); }));
        // One card is unfolded, so the picture has both the folded and the expanded form.
        screen->findChildren<corvane::amc::AmcSubscriptionCard*>().first()->setExpanded(true);
        saveAmcReport(screen, QStringLiteral("amc_revenue_report"));
        checkFocusStopsHaveNames(screen);
        window.window.takeCentralWidget();
    }

    void purchaseFormQrAndErrors_data() {
        QTest::addColumn<bool>("errors");
        QTest::addColumn<QString>("picture");
        QTest::newRow("with the QR") << false << "amc_purchase_form_qr";
        QTest::newRow("with errors") << true << "amc_purchase_form_errors";
    }
    // Runs one of two exclusive paths after the plans have loaded: an empty submit for the errors,
    // or a chosen plan with a QR code. The error case must leave the form untouched, since a
    // chosen plan would remove one of the reasons for an error.
    void purchaseFormQrAndErrors() {
        QFETCH(bool, errors);
        QFETCH(QString, picture);
        corvane::AppDialogHelper::resetLock();
        amcrevenue::Fixture f;
        hometest::AppWindow window;
        f.env.answer(QStringLiteral("amc_plan_list"),
                     "{\"status\":1,\"plans\":[{\"id\":12,\"name\":\"Gold Care\","
                     "\"effective_price\":\"1499\"}]}");
        f.env.answer(QStringLiteral("customer_list"), "{\"status\":1,\"data\":[]}");
        window.window.resize(900, 1500);
        window.window.show();
        window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new corvane::PurchaseAmcForm(); },
            corvane::PurchaseAmcForm::kRouteName);
        auto* form = qobject_cast<corvane::PurchaseAmcForm*>(window.navigator.currentPage());
        QVERIFY(hometest::spinUntil(
            [&] { return !form->packageController()->packageList.get().isEmpty(); }));
        if (errors) {
            form->pressSubmit();
            // Waits until the button can be pressed again, so the picture shows the form after the
            // submit has ended and not in the middle of it.
            QVERIFY(hometest::spinUntil([&] { return form->submitButton()->isPressable(); }));
        } else {
            form->controller()->choosePlan(form->packageController()->packageList.get().first());
            // The payment link is set directly on the controller, so no answer for the business's
            // QR code is needed. It names a payee and a currency but no amount.
            form->controller()->qrUrl.set(QStringLiteral("upi://pay?pa=shop@upi&cu=INR"));
        }
        saveAmcReport(form, picture);
        checkFocusStopsHaveNames(form);
        window.window.takeCentralWidget();
    }

    void reportEmptyStates_data() {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("picture");
        QTest::newRow("no report") << true << "amc_revenue_report_no_data";
        QTest::newRow("no subscriptions") << false << "amc_revenue_report_no_subscriptions";
    }
    // Tells apart two kinds of empty: a refused report, with status 0 and a message, and an
    // accepted report with zero figures and no subscriptions. The list answer is empty in both
    // cases, so the report answer alone decides which placeholder is expected.
    void reportEmptyStates() {
        QFETCH(bool, refused);
        QFETCH(QString, picture);
        corvane::AppDialogHelper::resetLock();
        amcrevenue::Fixture f;
        hometest::AppWindow window;
        if (refused)
            f.env.answer(amcrevenue::kReport, "{\"status\":0,\"message\":\"No data\"}");
        else
            f.env.answer(amcrevenue::kReport, amcrevenue::reportAnswer(0, 0));
        f.env.answer(amcrevenue::kList, "{\"status\":1,\"amc_list\":[]}");
        window.window.resize(520, 900);
        window.window.show();
        window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new corvane::AmcRevenueReport(); },
            corvane::AmcRevenueReport::kRouteName);
        auto* screen = qobject_cast<corvane::AmcRevenueReport*>(window.navigator.currentPage());
        // The object name of the placeholder that belongs to the case.
        const char* shown = refused ? "amcReportEmpty" : "amcSubscriptionsEmpty";
        // Both conditions are needed: findChild() goes by object name and also finds hidden
        // widgets, so the placeholder's presence does not show that loading is over.
        QVERIFY(hometest::spinUntil([&] {
            return !f.amc->isLoading.get() &&
                   screen->findChild<QWidget*>(QString::fromLatin1(shown)) != nullptr;
        }));
        saveAmcReport(screen, picture);
        checkFocusStopsHaveNames(screen);
        window.window.takeCentralWidget();
    }
};

VELKORA_TEST(AmcReportGalleryTest)
#include "tst_amc_report_gallery.moc"
