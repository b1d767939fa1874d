// The app as the dialog-lifetime tests drive it: fake services, a fake clock, the loopback API
// double, and a main window whose navigator holds the sign-in screen, two role shells and a
// detail page, with an overlay host for the dialogs and sheets.
#pragma once

#include "corvane/api/api_helper.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/device_info_helper.h"
#include "corvane/core/constants.h"
#include "corvane/screens/register/login.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/location_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "platform/async/fake_clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "support/fake_api_server.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <memory>

namespace dialogtest {

// Lets posted events, deferred deletes and next-turn work run.
inline void drainEvents() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A role's first page or a detail page: a title and a search field to click into.
class RolePage final : public QWidget {
public:
    explicit RolePage(const QString& route) {
        setObjectName(QStringLiteral("rolePage"));
        auto* column = new QVBoxLayout(this);
        column->addWidget(new QLabel(route, this));
        field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("pageField"));
        column->addWidget(field);
        column->addStretch(1);
    }
    QLineEdit* field = nullptr;
};

// What the caller of a dialog or sheet was answered, once it was.
struct Answer {
    bool done = false;
    QVariant value;
};

inline QCoro::Task<> record(QCoro::Task<QVariant> asking, std::shared_ptr<Answer> answer) {
    answer->value = co_await std::move(asking);
    answer->done = true;
}

// Starts `asking` and gives the answer it will have.
inline std::shared_ptr<Answer> start(QCoro::Task<QVariant> asking) {
    auto answer = std::make_shared<Answer>();
    platform::async::fireAndForget(record(std::move(asking), answer));
    return answer;
}

class DialogApp final {
public:
    platform::services::FakeServices fakes;
    platform::async::FakeClock clock;
    testsupport::FakeApiServer server;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;
    // Runs inside the route's registration scope before a page of that route is built.
    std::map<QString, std::function<void()>> bindings;

    DialogApp()
        : fakes(platform::services::Services::installFakes())
        , scopedClock_(clock)
        , config_(server.baseUrl(), server.baseUrl()) {
        corvane::ApiHelper::resetSessionExpiryState();
        corvane::DeviceInfoHelper::clearCache();
        corvane::AppDialogHelper::resetLock();
        corvane::LogoutCleanup::resetToDefaults();
        corvane::LocationHelper::setPrompts({});
        fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("tok-1"));
        fakes.preferences->setBool(corvane::Constants::kIsLoggedIn, true);
        fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                     QStringLiteral("customer"));

        QList<platform::nav::RouteEntry> routes;
        platform::nav::RouteEntry login;
        login.name = QStringLiteral("/login");
        login.page = [](const platform::nav::RouteSettings&) { return new corvane::Login(); };
        routes.append(login);
        for (const char* name : {"/customer", "/garage", "/details"}) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = [](const platform::nav::RouteSettings& settings) {
                return new RolePage(settings.name);
            };
            route.binding = [this, key = route.name] {
                if (const auto found = bindings.find(key); found != bindings.end())
                    found->second();
            };
            routes.append(route);
        }
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(480, 760);
        window.show();
        QApplication::setActiveWindow(&window);
        drainEvents();
    }
    ~DialogApp() {
        platform::state::Registry::instance().removeAll();
        corvane::LocationHelper::setPrompts({});
        corvane::LogoutCleanup::resetToDefaults();
        while (overlays->closeTop()) {
        }
        window.takeCentralWidget();
        drainEvents();
        corvane::AppDialogHelper::resetLock();
        platform::services::Services::instance().reset();
    }
    DialogApp(const DialogApp&) = delete;
    DialogApp& operator=(const DialogApp&) = delete;

    // The field the user clicks into on the page shown now: the mobile number on the sign-in
    // screen, the search field on the others.
    [[nodiscard]] QLineEdit* pageField() const {
        QWidget* page = navigator.currentPage();
        if (auto* login = qobject_cast<corvane::Login*>(page))
            return login->mobileField()->editor();
        if (auto* role = dynamic_cast<RolePage*>(page))
            return role->field;
        return nullptr;
    }

    // The title of the topmost dialog or sheet when it shows one; empty when none is open.
    [[nodiscard]] QString topTitle() const {
        QWidget* content = overlays->topModalContent();
        if (content == nullptr)
            return {};
        for (const char* name : {"locationDialogTitle", "dialogTitle", "profileCompletionTitle"})
            if (auto* label = content->findChild<QLabel*>(QLatin1String(name)))
                return label->text();
        return content->objectName();
    }

    // Answers `endpoint` with the server's "not authorised" message.
    void answerExpired(const QString& endpoint) {
        server.setAnswer(QStringLiteral("/api/") + endpoint,
                         testsupport::FakeAnswer::json(
                             R"({"status":0,"message":"Not authorised, please login again"})"));
    }
    // Sends a request whose answer the test has set (its outcome is not read here).
    void send(const QString& endpoint) { platform::async::fireAndForget(sendAndForget(endpoint)); }

private:
    static QCoro::Task<> sendAndForget(QString endpoint) {
        auto sending = corvane::ControllerRequest::post(nullptr, std::move(endpoint), {});
        co_await std::move(sending);
    }

    platform::async::ScopedClock scopedClock_;
    platform::config::AppConfig::ScopedOverride config_;
};

} // namespace dialogtest
