// Renders the vehicle list to gallery/vehicle_list_*.png beside this test program, for people to
// check the looks: the list with rows, the "Select Reminder Type" sheet and the state after a
// failed first load.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/logout/app_window_fixture.h"
#include "corvane/vehicle_list/vehicle_rows.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/customer/customer_card.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/vehicle/generic/generic_vehicle_list.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_list.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

using corvane::PagedListView;
using corvane::VehicleList;
using testsupport::FakeAnswer;

namespace {

// Serves a canned answer to the vehicle list, opens it in an application window and grabs that
// window once the first load has ended. init() builds the environment, the controller registration
// and the window that open(), page() and save() share. A test calls open() first, since page() has
// a list to work on only after that. cleanup() then drops the window before the environment.
QString vehicleListPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("vehicle_list_") + name);
}

} // namespace

class VehicleListGalleryTest : public QObject {
    Q_OBJECT
private:
    // Declared before app, so that even the implicit destruction, which runs in reverse order,
    // ends the window first.
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;

    VehicleList* page() const { return qobject_cast<VehicleList*>(app->navigator.currentPage()); }
    // Returns false if the push fails or the spinner is still there when qWaitFor() times out. An
    // answer with status 500 also counts as opened, because leaving the spinner is enough.
    bool open(const QByteArray& answer, int status = 200) {
        // The answer is in place before the push, so a request sent while the page opens already
        // finds it.
        env->server.setAnswer(QStringLiteral("/api/garage_shop_vehicle_list"),
                              FakeAnswer::json(answer, status));
        if (!app->navigator.pushNamed(QStringLiteral("/vehiclelist")))
            return false;
        logouttest::drainEvents();
        env->clock.advance(500);
        return QTest::qWaitFor([this] {
            return page() && page()->list() &&
                   page()->list()->body()->shown() != PagedListView::Shown::Spinner;
        });
    }
    void save(const QString& name) {
        logouttest::drainEvents();
        QVERIFY(app->window.grab().save(vehicleListPath(name)));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        // Reset here and in cleanup(), so that a dialog lock left by one test cannot reach the
        // next.
        corvane::AppDialogHelper::resetLock();
        platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); }, QString(), true);
        platform::nav::RouteEntry route;
        route.name = QStringLiteral("/vehiclelist");
        route.page = [](const platform::nav::RouteSettings&) { return new VehicleList; };
        app = std::make_unique<logouttest::AppWindow>(QList<platform::nav::RouteEntry>{route});
        app->window.resize(420, 760);
        QVERIFY(app->navigator.pushNamed(QStringLiteral("/")));
    }
    void cleanup() {
        app.reset();
        env.reset();
        corvane::AppDialogHelper::resetLock();
    }

    void rows() {
        QVERIFY(open(vehlisttest::kRows));
        save(QStringLiteral("rows"));
    }

    void reminderSheet() {
        QVERIFY(open(vehlisttest::kRows));
        corvane::PagedListView* rows = page()->list()->body();
        // Lays the rows out at once, so that the first row can have its card before cardAt(0) asks
        // for it.
        rows->layoutNow();
        auto* card = qobject_cast<corvane::CustomerCard*>(rows->cardAt(0));
        QVERIFY(card);
        auto* whatsApp =
            card->card()->findChild<QAbstractButton*>(QStringLiteral("whatsAppButton"));
        QVERIFY(whatsApp);
        QTest::mouseClick(whatsApp, Qt::LeftButton);
        QTRY_VERIFY(app->overlays->modalCount() > 0);
        save(QStringLiteral("reminder_sheet"));
        // Closes the sheet before cleanup() destroys the window under it.
        app->overlays->dismissTop();
    }

    void couldNotLoad() {
        QVERIFY(open("{\"message\":\"Server down\"}", 500));
        save(QStringLiteral("could_not_load"));
    }
};

VELKORA_TEST(VehicleListGalleryTest)
#include "tst_vehicle_list_gallery.moc"
