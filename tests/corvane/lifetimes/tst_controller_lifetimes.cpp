// A controller removed while its request is on its way touches nothing when the answer comes:
// for each controller that sends requests, one of its operations is started, its answer is held
// by the API double, the controller is removed (as closing its screen does), then the answer is
// let go. The task must end without touching the removed controller (the sanitizer build shows
// any read of freed memory).
#include "corvane/controllers_home/home_test_support.h"

#include "corvane/screens/garage/garage_review_controller.h"
#include "corvane/screens/multiple_logout/multiple_logout_controller.h"
#include "corvane/screens/register/selection_controller.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/generic_remark_controller.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/controllers/logout_controller.h"
#include "corvane/widget/controllers/send_email_controller.h"
#include "corvane/widget/notifications/controller/notification_controller.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/productservice/controllers/generic_product_service_controller.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/state/registry.h"
#include "support/fake_answer.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace {

using namespace corvane;

// Starts one operation of a newly registered controller; `watched` is set to the controller.
using Start = std::function<QCoro::Task<>(QPointer<QObject>& watched)>;

struct Case {
    const char* name;
    Start start;
};

template <typename T>
QCoro::Task<> finish(QCoro::Task<T> task) {
    co_await std::move(task);
}

template <typename C, typename Op>
Case row(const char* name, Op op) {
    return {name, [op](QPointer<QObject>& watched) {
                auto controller =
                    platform::state::Registry::instance().put<C>(std::make_shared<C>());
                watched = controller.get();
                return finish(op(*controller));
            }};
}

const QList<Case>& cases() {
    static const QList<Case> list = {
        row<GenericRemarkController>(
            "remark list", [](auto& c) { return c.fetchRemarkList(QStringLiteral("7")); }),
        row<GenericRemarkController>(
            "remark delete", [](auto& c) { return c.deleteRemark(QStringLiteral("7"), 3); }),
        row<CustomListController>("fuel types", [](auto& c) { return c.fetchFuelTypes(); }),
        row<CustomListController>(
            "vehicle companies",
            [](auto& c) { return c.fetchVehicleCompanies(QStringLiteral("ma")); }),
        row<LogoutController>("logout", [](auto& c) { return c.logoutUser(); }),
        row<NotificationController>("notifications",
                                    [](auto& c) { return c.fetchUserNotificationList(); }),
        row<NotificationController>("notification read",
                                    [](auto& c) { return c.markAsRead(1, false); }),
        row<CustomAddUpdateController>(
            "job sheet delete", [](auto& c) { return c.deleteJobsheet(QStringLiteral("5")); }),
        row<CustomAddUpdateController>("order status",
                                       [](auto& c) {
                                           return c.updateOrderStatus(QStringLiteral("9"),
                                                                      QStringLiteral("Completed"));
                                       }),
        row<GenericCustomerController>("customer groups",
                                       [](auto& c) { return c.fetchGroupNameList(); }),
        row<GenericCustomerController>(
            "bank names", [](auto& c) { return c.fetchBankName(QStringLiteral("sb")); }),
        row<ProfileDetailController>("profile", [](auto& c) { return c.fetchUserProfile(); }),
        row<BranchProfileController>("branches", [](auto& c) { return c.refreshBranchList(); }),
        row<AccountSettingController>("account settings",
                                      [](auto& c) { return c.fetchAccountSettingList(true); }),
        row<GenericVehicleController>("registration types",
                                      [](auto& c) { return c.fetchRegistrationTypeList(); }),
        row<GenericVehicleController>(
            "vehicle customer search",
            [](auto& c) { return c.searchCustomerList(QStringLiteral("ra")); }),
        row<GarageReviewController>("reviews", [](auto& c) { return c.fetchUserReviewList(); }),
        row<GarageReviewController>("review delete",
                                    [](auto& c) { return c.deleteReview(QStringLiteral("3")); }),
        row<SelectionController>("registration step", [](auto& c) { return c.fetchStep(); }),
        row<MultipleLogoutController>("login devices", [](auto& c) { return c.fetchDeviceList(); }),
        row<MultipleLogoutController>("device logout", [](auto& c) { return c.logoutDevice(4); }),
        row<SendEmailController>(
            "send e-mail", [](auto& c) { return c.sendEmail(QStringLiteral("a@example.com")); }),
        row<GenericProductServiceController>("catalogue",
                                             [](auto& c) { return c.refreshProductServiceData(); }),
        row<GenericUserHomeController>("user home jobs",
                                       [](auto& c) { return c.fetchJobList(1, true, false); }),
    };
    return list;
}

// What every held answer says: a success with an empty list, so that a continuation which
// wrongly goes on reads and writes as much as it can.
const QByteArray kAnswer = "{\"status\":1,\"message\":\"Done\",\"data\":[],\"total\":0}";

void removeControllers() {
    platform::state::Registry::instance().removeAll();
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

class ControllerLifetimesTest final : public QObject {
    Q_OBJECT

private slots:
    void removedWhileAnswerHeld_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < cases().size(); ++i)
            QTest::newRow(cases().at(i).name) << i;
    }
    void removedWhileAnswerHeld() {
        QFETCH(int, index);
        const Case& c = cases().at(index);
        hometest::ApiEnvironment env;
        hometest::AppWindow window;

        // The first request the operation sends names the path whose answer is held.
        {
            QPointer<QObject> first;
            testsupport::runTask(c.start(first));
        }
        QVERIFY(!env.server.requests().isEmpty());
        const QString path = env.server.requests().constFirst().path;
        removeControllers();
        env.server.reset();
        env.server.setAnswer(path, testsupport::FakeAnswer::json(kAnswer).heldBack());

        QPointer<QObject> watched;
        QCoro::Task<> task = c.start(watched);
        QVERIFY(env.server.waitForHeld(path, 1));
        removeControllers();
        QVERIFY2(watched.isNull(), "the controller outlived its removal");

        // Every answer held on the path: a controller may also have asked on its own when made.
        // What is asked after the release (a further page, a retry) is answered at once, so the
        // task cannot end up waiting on an answer held after the release loop.
        env.server.setAnswer(path, testsupport::FakeAnswer::json(kAnswer));
        QVERIFY(env.server.releaseHeld(path));
        while (env.server.releaseHeld()) {
        }
        testsupport::runTask(std::move(task));
        QCoreApplication::processEvents();
    }
};

} // namespace

VELKORA_TEST(ControllerLifetimesTest)

#include "tst_controller_lifetimes.moc"
