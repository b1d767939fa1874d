// The fixture of the garage home tests and gallery: the API double answering the homes'
// endpoints and a window whose navigator starts on the role's shell route, which shows the
// role's home. The job card form opener is replaced by one that records its requests.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/screens/garage/employee_home.h"
#include "corvane/screens/garage/garage_home.h"
#include "corvane/utils/core/constants.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"

#include <QLabel>
#include <QMainWindow>

namespace garagehometest {

using corvane::GarageHomeFrame;
using hometest::answerOf;
using hometest::ApiEnvironment;
// Waits long enough for a loaded machine running many test programs at once.
inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    return hometest::spinUntil(done, timeoutMs);
}

// The dashboard overview and two job cards the homes load.
inline const QByteArray kOverview =
    R"({"status": 1, "total_vehicle": 12, "total_customer": 9, "total_jobsheet": 31, "total_due": 4500,
 "total_due_payment_jobsheet_count": 3,
 "jobsheet_status_counts": {"Pending": 2, "In Process": 4, "Ready": 5, "Delivered": 7}})";
inline const QByteArray kJobList = R"({"status": 1, "data": [
 {"id": 41, "status": "Created", "job_card_number": "JC-41", "vehicle_id": 8, "bill_amount": 450.0,
  "vehicle_info": {"vehicle_number": "MH12AB4410", "vehicle_name": "City", "company_brand": "Honda"},
  "shopcustomer": {"username": "Ravi Kumar", "countryCode": "91", "phoneno": "9820012345"},
  "assigneemployee": [{"employee_id": 7, "employee_name": "Asha"}]},
 {"id": 42, "status": "Ready", "invoice_number": "INV-9", "job_card_number": "JC-42", "bill_amount": 1200.5,
  "vehicle_info": {"vehicle_number": "MH14CD1200", "vehicle_name": "Swift", "company_brand": "Maruti"},
  "shopcustomer": {"username": "Meera Nair", "countryCode": "91", "phoneno": "9820099999"}}
]})";

// A window whose navigator starts on the role's shell route, which shows the role's home.
struct HomeFixture {
    ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;
    QList<corvane::JobCardFormRequest> forms;
    QVariant formResult;

    explicit HomeFixture(bool employee, const QString& coreBusiness = {}) {
        const QString login =
            employee ? QStringLiteral("garage_employee") : QStringLiteral("garage");
        env.fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType), login);
        env.answer(
            "user_login_type",
            answerOf({{"status", 1}, {"login_type", hometest::str(login.toLatin1().constData())}}));
        env.answer("user_registration_step", answerOf({{"status", 1}, {"registration_step", "4"}}));
        env.answer("garage_shop_dashboard_overview", kOverview);
        env.answer("garage_shop_jobcard_list", kJobList);
        env.answer("garage_shop_employee_list", answerOf({{"status", 1}}));
        if (!coreBusiness.isEmpty()) {
            auto profile =
                platform::state::Registry::instance().put<corvane::ProfileDetailController>(
                    [] { return std::make_shared<corvane::ProfileDetailController>(); }, {}, true);
            profile->coreBusinessController.setText(coreBusiness);
        }
        GarageHomeFrame::setJobCardFormOpener(
            [this](corvane::JobCardFormRequest request) -> QCoro::Task<QVariant> {
                forms.append(request);
                QVariant result = formResult;
                co_return result;
            });
        QList<platform::nav::RouteEntry> routes;
        for (const char* name : {"/customerlist", "/duepaymentlist", "/vehiclelist", "/workReport",
                                 "/jobsheet-form", "/notification"}) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = [](const platform::nav::RouteSettings& s) { return new QLabel(s.name); };
            routes.append(route);
        }
        for (const bool isEmployee : {false, true}) {
            platform::nav::RouteEntry shell;
            shell.name = isEmployee ? QStringLiteral("/employee") : QStringLiteral("/garage");
            shell.page = [isEmployee](const platform::nav::RouteSettings&) -> QWidget* {
                if (isEmployee)
                    return new corvane::EmployeeHome();
                return new corvane::GarageHome();
            };
            routes.append(shell);
        }
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(900, 900);
        window.show();
        navigator.replaceAllNamed(employee ? QStringLiteral("/employee")
                                           : QStringLiteral("/garage"));
    }
    ~HomeFixture() {
        GarageHomeFrame::setJobCardFormOpener({});
        window.takeCentralWidget();
    }

    [[nodiscard]] GarageHomeFrame* home() const {
        return qobject_cast<GarageHomeFrame*>(navigator.currentPage());
    }
    [[nodiscard]] corvane::GarageEmpHomeController& controller() const {
        return *home()->homeController();
    }
    // Waits for the first load: the overview and both job cards.
    bool loaded() {
        return spinUntil([this] {
            return home() && !controller().isInitialLoading.get() &&
                   controller().dashboardOverview.get().has_value() &&
                   controller().jobList.size() == 2;
        });
    }
    // The home's widgets of type T on screen now (views replaced by a rebuild go first).
    template <class T>
    [[nodiscard]] QList<T*> shown() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<T*> out;
        for (T* widget : home()->template findChildren<T*>())
            if (widget->isVisibleTo(home()))
                out.append(widget);
        return out;
    }
    [[nodiscard]] int requests(const char* endpoint) const {
        return int(env.requestsTo(QString::fromLatin1(endpoint)).size());
    }
};

} // namespace garagehometest
