// The fixtures the garage and shop home tests share: a business home shown by its shell route
// against the API double (login type, registration step, overview and job card answers), with
// the job card form opener replaced by one that records its requests; and one job card row
// over a home controller of its own, for the row's chips and actions.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/screens/garage/garage_home_frame.h"
#include "corvane/screens/garage/garage_job_card_item.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"

#include <QLabel>
#include <QMainWindow>

#include <utility>

namespace hometest {

// What a home fixture shows and answers.
struct HomeSetup {
    // The login type answered and stored ("garage", "shop_employee", ...).
    QString loginType;
    // The shell routes with the home each shows; the fixture starts on `startRoute`.
    QList<std::pair<QString, std::function<QWidget*()>>> shells;
    QString startRoute;
    // The profile's core business; none: no profile controller is put up front.
    QString coreBusiness;
    QByteArray overview;
    QByteArray jobList;
    // How many job cards `jobList` holds (the first load is over when all are listed).
    int jobCount = 2;
};

// A window whose navigator starts on a shell route that shows a business home.
struct BusinessHomeFixture {
    ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;
    QList<corvane::JobCardFormRequest> forms;
    // What the recording form opener closes with.
    QVariant formResult;
    int jobCount = 2;

    explicit BusinessHomeFixture(const HomeSetup& setup)
        : jobCount(setup.jobCount) {
        env.fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                         setup.loginType);
        env.answer(
            "user_login_type",
            answerOf({{"status", 1}, {"login_type", str(setup.loginType.toLatin1().constData())}}));
        env.answer("user_registration_step", answerOf({{"status", 1}, {"registration_step", "4"}}));
        env.answer("garage_shop_dashboard_overview", setup.overview);
        env.answer("garage_shop_jobcard_list", setup.jobList);
        env.answer("garage_shop_employee_list", answerOf({{"status", 1}}));
        if (!setup.coreBusiness.isEmpty()) {
            auto profile =
                platform::state::Registry::instance().put<corvane::ProfileDetailController>(
                    [] { return std::make_shared<corvane::ProfileDetailController>(); }, {}, true);
            profile->coreBusinessController.setText(setup.coreBusiness);
        }
        corvane::GarageHomeFrame::setJobCardFormOpener(
            [this](corvane::JobCardFormRequest request) -> QCoro::Task<QVariant> {
                forms.append(request);
                QVariant result = formResult;
                co_return result;
            });
        QList<platform::nav::RouteEntry> routes;
        for (const char* name : {"/customerlist", "/duepaymentlist", "/vehiclelist", "/workReport",
                                 "/jobsheet-form", "/notification", "/pdf-viewer", "/other"}) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = [](const platform::nav::RouteSettings& s) { return new QLabel(s.name); };
            routes.append(route);
        }
        for (const auto& [name, makeHome] : setup.shells) {
            platform::nav::RouteEntry shell;
            shell.name = name;
            shell.page = [makeHome](const platform::nav::RouteSettings&) { return makeHome(); };
            routes.append(shell);
        }
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(900, 900);
        window.show();
        navigator.replaceAllNamed(setup.startRoute);
    }
    ~BusinessHomeFixture() {
        corvane::GarageHomeFrame::setJobCardFormOpener({});
        window.takeCentralWidget();
    }
    BusinessHomeFixture(const BusinessHomeFixture&) = delete;
    BusinessHomeFixture& operator=(const BusinessHomeFixture&) = delete;

    [[nodiscard]] corvane::GarageHomeFrame* frame() const {
        return qobject_cast<corvane::GarageHomeFrame*>(navigator.currentPage());
    }
    [[nodiscard]] corvane::GarageEmpHomeController& controller() const {
        return *frame()->homeController();
    }
    // Waits for the first load: the overview and every job card.
    bool loaded() {
        return spinUntil(
            [this] {
                return frame() && !controller().isInitialLoading.get() &&
                       controller().dashboardOverview.get().has_value() &&
                       controller().jobList.size() == jobCount;
            },
            30000);
    }
    // The home's widgets of type T on screen now (views replaced by a rebuild go first).
    template <class T>
    [[nodiscard]] QList<T*> shown() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<T*> out;
        for (T* widget : frame()->template findChildren<T*>())
            if (widget->isVisibleTo(frame()))
                out.append(widget);
        return out;
    }
    [[nodiscard]] int requests(const char* endpoint) const {
        return int(env.requestsTo(QString::fromLatin1(endpoint)).size());
    }
    // The text of the toast shown now; empty when none is shown.
    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
};

// One job card row (GarageJobCardItem) over a home controller listing job card 5, assigned
// to employee 2 ("Old"); the row's open action records the ids it opens.
struct JobCardItemFixture {
    using Job = corvane::GarageJobCardItem::Job;
    using Assignee = corvane::GarageShopCustomerEmployeeReminderJobCardListDataAssigneemployee;

    ApiEnvironment env;
    AppWindow window;
    std::shared_ptr<corvane::GarageEmpHomeController> home =
        std::make_shared<corvane::GarageEmpHomeController>();
    std::shared_ptr<corvane::CustomListController> lists =
        std::make_shared<corvane::CustomListController>();
    std::shared_ptr<corvane::EmployeePermissionController> permissions =
        std::make_shared<corvane::EmployeePermissionController>();
    QStringList opened;
    std::unique_ptr<corvane::GarageJobCardItem> item;

    // `route`: where the window stands ("/shop" puts an assignment in the shop's context).
    explicit JobCardItemFixture(bool employee, const QString& route = QStringLiteral("/garage")) {
        env.answer("garage_shop_jobcard_list", answerOf({{"status", 1}, {"data", rows(0)}}));
        env.answer("garage_shop_dashboard_overview", answerOf({{"status", 1}}));
        window.navigator.replaceAllNamed(route);
        home->jobList.assignAll(
            {Job{.id = 5,
                 .garageEmployeeId = 2,
                 .status = QStringLiteral("Created"),
                 .assigneemployee = QList<Assignee>{{.employeeId = 2, .employeeName = "Old"}}}});
        item = std::make_unique<corvane::GarageJobCardItem>(corvane::GarageJobCardItem::Context{
            .home = home,
            .lists = lists,
            .permissions = employee ? permissions : nullptr,
            .employee = employee,
            .openJobCard = [this](const Job& job) { opened.append(QString::number(*job.id)); },
            .widget = window.navigator.host(),
            .sendAssignment = {}});
    }

    // The employee ids on the listed row.
    [[nodiscard]] QList<qint64> rowEmployees() const {
        QList<qint64> ids;
        for (const Assignee& a : home->jobList.at(0).assigneemployee.value_or(QList<Assignee>{}))
            ids.append(a.employeeId.value_or(-1));
        return ids;
    }
};

// The refusal toast of the employee's permission check for `words`.
inline QString denial(const QString& words) {
    return QStringLiteral("Permission Denied: You do not have permission to ") + words +
           QStringLiteral(". Please contact your administrator.");
}

} // namespace hometest
