// The fixture of the shop home tests: the API double answering the homes' endpoints for a shop
// login and a window whose navigator starts on the role's shell route, which shows the role's
// home. The job card form opener records its requests.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/screens/shop/shop_home.h"
#include "corvane/screens/shop_employee/shop_employee_home.h"
#include "corvane/utils/core/constants.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"

#include <QLabel>
#include <QMainWindow>

namespace shophometest {

using corvane::ShopHomeFrame;
using hometest::answerOf;

inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    return hometest::spinUntil(done, timeoutMs);
}

inline const QByteArray kOverview =
    R"({"status": 1, "total_vehicle": 12, "total_customer": 9, "total_jobsheet": 31, "total_due": 4500,
 "total_due_payment_jobsheet_count": 3,
 "jobsheet_status_counts": {"New Lead": 2, "Job Created": 4, "Delivered": 7}})";
inline const QByteArray kJobList = R"({"status": 1, "data": [
 {"id": 51, "status": "New Lead", "job_card_number": "JC-51", "bill_amount": 450.0,
  "shopproduct": {"name": "Redmi Note 12", "brand_manufacturer": "Xiaomi"},
  "shopcustomer": {"username": "Ravi Kumar", "countryCode": "91", "phoneno": "9820012345"}},
 {"id": 52, "status": "Delivered", "job_card_number": "JC-52", "bill_amount": 1200.5,
  "shopcustomer": {"username": "Meera Nair", "countryCode": "91", "phoneno": "9820099999"}}
]})";

struct ShopFixture {
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;
    QList<corvane::JobCardFormRequest> forms;

    explicit ShopFixture(bool employee, const QString& coreBusiness = {},
                         const QByteArray& overview = kOverview) {
        const QString login = employee ? QStringLiteral("shop_employee") : QStringLiteral("shop");
        env.fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType), login);
        env.answer(
            "user_login_type",
            answerOf({{"status", 1}, {"login_type", hometest::str(login.toLatin1().constData())}}));
        env.answer("user_registration_step", answerOf({{"status", 1}, {"registration_step", "4"}}));
        env.answer("garage_shop_dashboard_overview", overview);
        env.answer("garage_shop_jobcard_list", kJobList);
        env.answer("garage_shop_employee_list", answerOf({{"status", 1}}));
        if (!coreBusiness.isEmpty()) {
            auto profile =
                platform::state::Registry::instance().put<corvane::ProfileDetailController>(
                    [] { return std::make_shared<corvane::ProfileDetailController>(); }, {}, true);
            profile->coreBusinessController.setText(coreBusiness);
        }
        corvane::GarageHomeFrame::setJobCardFormOpener(
            [this](corvane::JobCardFormRequest request) -> QCoro::Task<QVariant> {
                forms.append(request);
                co_return QVariant();
            });
        QList<platform::nav::RouteEntry> routes;
        for (const char* name : {"/customerlist", "/duepaymentlist", "/vehiclelist",
                                 "/jobsheet-form", "/notification", "/other"}) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = [](const platform::nav::RouteSettings& s) { return new QLabel(s.name); };
            routes.append(route);
        }
        for (const bool isEmployee : {false, true}) {
            platform::nav::RouteEntry shell;
            shell.name = isEmployee ? QStringLiteral("/shopEmployee") : QStringLiteral("/shop");
            shell.page = [isEmployee](const platform::nav::RouteSettings&) -> QWidget* {
                if (isEmployee)
                    return new corvane::ShopEmployeeHome();
                return new corvane::ShopHome();
            };
            routes.append(shell);
        }
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(900, 900);
        window.show();
        navigator.replaceAllNamed(employee ? QStringLiteral("/shopEmployee")
                                           : QStringLiteral("/shop"));
    }
    ~ShopFixture() {
        corvane::GarageHomeFrame::setJobCardFormOpener({});
        ShopHomeFrame::setReportTabSelector({});
        window.takeCentralWidget();
    }

    [[nodiscard]] ShopHomeFrame* home() const {
        return qobject_cast<ShopHomeFrame*>(navigator.currentPage());
    }
    [[nodiscard]] corvane::GarageEmpHomeController& controller() const {
        return *home()->homeController();
    }
    bool loaded() {
        return spinUntil([this] {
            return home() && !controller().isInitialLoading.get() &&
                   controller().dashboardOverview.get().has_value() &&
                   controller().jobList.size() == 2;
        });
    }
    template <class T>
    [[nodiscard]] QList<T*> shown() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<T*> out;
        for (T* widget : home()->template findChildren<T*>())
            if (widget->isVisibleTo(home()))
                out.append(widget);
        return out;
    }
};

} // namespace shophometest
