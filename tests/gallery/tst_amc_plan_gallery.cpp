// Renders the AMC plan screens to PNG files under gallery/ beside this test program: a new plan
// with its errors shown at once, an existing plan filled from the list (services, offer and
// dates), the "Offer & Packages" list with its cards, and plan cards plain, on offer,
// purchased and chosen while choosing, and folded out. Every focus stop has a name and a
// role for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/amc/amc_plan_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/amc/amc_card.h"
#include "corvane/widget/screen/amc/controllers/amc_controller.h"
#include "corvane/widget/screen/amc/ui/amc_form.h"
#include "corvane/widget/screen/amc/ui/amc_plan_list_screen.h"
#include "platform/json/json.h"
#include "support/run_task.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>

using gallerytest::checkFocusStopsHaveNames;
using gallerytest::galleryDir;

namespace {

// The rule selects by object name, so the panel colour applies to the frame and not to the cards
// inside it. It takes effect only on a widget named amcCardFrame, the name that cards() sets.
QString themedFrame() {
    return corvane::themed(QStringLiteral("QWidget#amcCardFrame { background: @panel; }"));
}

// Runs several rounds because handling one event can post others, or a deleteLater() that
// processEvents() does not deliver outside a running event loop. The fixed count of eight also
// ends the loop when something keeps posting events. It does not wait for timers or answers, so
// tests that load data wait for it themselves.
void settleAmcPlan() {
    for (int i = 0; i < 8; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Settles first, so the picture shows the widget after queued layout and deletions. If the save
// fails, the test is marked failed but the caller still carries on after this call.
void saveAmcPlan(QWidget* widget, const QString& name) {
    settleAmcPlan();
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// The body of an answer; amcplan::kTypes, used beside it in form(), names the endpoint that gets
// it.
const QByteArray kTypes = "{\"status\":1,\"package_types\":[{\"id\":1,\"name\":\"Car\"},"
                          "{\"id\":2,\"name\":\"Bike\"},{\"id\":8,\"name\":\"Men\"}]}";
// A plan with all parts of the form filled. The effective price equals the offer price, 1499, and
// the service prices add up to the list price without their quantities: 600 + 1200 = 1800.
const QByteArray kGold = "{\"id\":7,\"name\":\"Gold Care\",\"price_inr\":\"1800\","
                         "\"offer_price_inr\":\"1499\",\"effective_price\":\"1499\","
                         "\"is_on_offer\":true,\"offer_start_date\":\"2026-05-10\","
                         "\"offer_end_date\":\"2027-05-10\",\"amc_types\":\"Car\","
                         "\"included_services\":\"Free pickup and drop\","
                         "\"excluded_services\":\"Spare parts\","
                         "\"services\":[{\"service_id\":10,\"service_name\":\"Water Wash\","
                         "\"quantity\":4,\"price\":\"600\"},{\"service_id\":11,"
                         "\"service_name\":\"Oil Change\",\"quantity\":2,\"price\":\"1200\"}]}";
// The counterpart without an offer: it has no offer price or dates, and the effective price is the
// list price, 999.
const QByteArray kSilver = "{\"id\":8,\"name\":\"Silver Care\",\"price_inr\":\"999\","
                           "\"effective_price\":\"999\",\"is_on_offer\":false,"
                           "\"services\":[{\"service_id\":10,\"service_name\":\"Water Wash\","
                           "\"quantity\":2,\"price\":\"999\"}]}";

} // namespace

// Keeps no members: each test builds its own fixture or frame, so the tests share only the
// application theme and the dialog lock, which the screen tests reset at their start.
class AmcPlanGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    // The values of a row must follow the order of the columns. QtTest stores a plain string
    // literal as a QString, which is why the picture names need no conversion.
    void form_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("picture");
        QTest::newRow("new plan with errors") << false << "amc_plan_form_new_errors";
        QTest::newRow("existing plan") << true << "amc_plan_form_existing";
    }
    void form() {
        QFETCH(bool, existing);
        QFETCH(QString, picture);
        corvane::AppDialogHelper::resetLock();
        amcplan::Fixture f;
        f.env.answer(amcplan::kTypes, kTypes);
        f.env.answer(amcplan::kPlans, amcplan::plansAnswer({kGold, kSilver}));
        f.window.window.resize(900, 1400);
        f.window.window.show();
        // Both fetches run before the form is built. The form is given just the controller and an
        // id, so plan 7 must already be in the controller's list for the existing case to be
        // filled in.
        testsupport::runTask(f.amc->fetchPackageList());
        testsupport::runTask(f.amc->fetchPackageTypeList());
        if (!existing)
            f.amc->clearForm();
        const auto controller = f.amc;
        // "7" is the id of kGold written as text; no id at all means a new plan.
        const std::optional<QString> id =
            existing ? std::optional<QString>(QStringLiteral("7")) : std::nullopt;
        f.window.navigator.push(
            [controller, id](const platform::nav::RouteSettings&) {
                return new corvane::AmcForm(controller, id);
            },
            corvane::AmcForm::kRouteName);
        QWidget* page = f.window.navigator.currentPage();
        saveAmcPlan(page, picture);
        checkFocusStopsHaveNames(page);
        // Takes the central widget out of the window, which then no longer owns it and does not
        // delete it when the fixture goes out of scope.
        f.window.window.takeCentralWidget();
        corvane::AppDialogHelper::resetLock();
    }

    // Unlike form(), this fetches nothing itself: the screen loads the plans through its own
    // controller, so the answer must be in place before the push.
    void list() {
        corvane::AppDialogHelper::resetLock();
        amcplan::Fixture f;
        f.env.answer(amcplan::kPlans, amcplan::plansAnswer({kGold, kSilver}));
        f.window.window.resize(600, 900);
        f.window.window.show();
        f.window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new corvane::AmcPlanListScreen(); },
            corvane::AmcPlanListScreen::kRouteName);
        QWidget* page = f.window.navigator.currentPage();
        // Waits for both plans of the answer, kGold and kSilver, because a picture taken earlier
        // could show a list still loading. The static_cast relies on the push above having made
        // this screen the current page.
        QVERIFY(hometest::spinUntil([&] {
            return static_cast<corvane::AmcPlanListScreen*>(page)
                       ->controller()
                       ->packageList.get()
                       .size() == 2;
        }));
        saveAmcPlan(page, QStringLiteral("amc_plan_list"));
        checkFocusStopsHaveNames(page);
        f.window.window.takeCentralWidget();
    }

    void cards_data() {
        QTest::addColumn<QByteArray>("plan");
        QTest::addColumn<bool>("choosing");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("picture");
        // The JSON is wrapped in QByteArray because a bare literal would be stored as a QString
        // and not match the column type. The price has a thousands separator, "1,200", which
        // equals 2 x 600 from the service.
        QTest::newRow("plain") << QByteArray(
                                      R"json({"id":3,"name":"Silver Care","price_inr":"1,200",)json"
                                      R"json("services":[{"service_name":"Oil Change",)json"
                                      R"json("quantity":2,"price":"600"}]})json")
                               << false << false << false << "amc_card_plain";
        // Here the list price is 3 x 433 = 1299, while the effective price of 999 is what the
        // offer leaves to pay.
        QTest::newRow("on offer")
            << QByteArray(
                   R"json({"id":7,"name":"Gold Care","price_inr":"1299","effective_price":"999",)json"
                   R"json("is_on_offer":true,"status":"draft","services":[{"service_name":)json"
                   R"json("Wash","quantity":3,"price":"433"}]})json")
            << false << false << false << "amc_card_on_offer";
        // The services carry a name alone, so this row also covers a card without quantities and
        // prices.
        QTest::newRow("purchased, chosen")
            << QByteArray(
                   R"json({"id":8,"name":"Platinum Care","price_inr":"2499","is_active":1,)json"
                   R"json("services":[{"service_name":"Wash"},{"service_name":"Polish"}]})json")
            << true << true << false << "amc_card_purchased_chosen";
        // The one row that folds the card out, which is why it has included and excluded services
        // and a description. The second service has no quantity: 3 x 300 + 399 = 1299.
        QTest::newRow("expanded")
            << QByteArray(
                   R"json({"id":9,"name":"Gold Care","price_inr":"1299","effective_price":)json"
                   R"json("999","is_on_offer":true,"included_services":"Free pickup",)json"
                   R"json("excluded_services":"Body work","description":"Twelve months",)json"
                   R"json("services":[{"service_name":"Wash","quantity":3,"price":"300"},)json"
                   R"json({"service_name":"Oil Change","price":"399"}]})json")
            << true << false << true << "amc_card_expanded";
    }
    void cards() {
        QFETCH(QByteArray, plan);
        QFETCH(bool, choosing);
        QFETCH(bool, chosen);
        QFETCH(bool, expanded);
        QFETCH(QString, picture);
        QWidget frame;
        frame.setObjectName(QStringLiteral("amcCardFrame"));
        frame.setStyleSheet(themedFrame());
        auto* column = new QVBoxLayout(&frame);
        column->setContentsMargins(12, 12, 12, 12);
        // Created without a parent; adding it to the column hands it to the frame, which deletes
        // it. While choosing, the card gets an empty price format, otherwise the controller's
        // currency format.
        auto* card = new corvane::AmcCard(
            corvane::AmcListPlans::fromJson(platform::json::parseJsonObject(plan)), chosen,
            choosing, [] {},
            choosing ? corvane::AmcCard::PriceFormat() : &corvane::AmcController::formatCurrency);
        // Must come before the frame is measured, or the height would be that of the folded card.
        card->setExpanded(expanded);
        column->addWidget(card);
        // The height of 10 is a placeholder. The width is fixed first and the frame shown, and
        // then the size hint gives the height that the laid-out card needs at the end.
        frame.resize(420, 10);
        frame.show();
        frame.resize(420, frame.sizeHint().height());
        saveAmcPlan(&frame, picture);
        checkFocusStopsHaveNames(&frame);
    }
};

VELKORA_TEST(AmcPlanGalleryTest)
#include "tst_amc_plan_gallery.moc"
