// What the customer-side tests share: fake services, a fake clock, the loopback API double, a
// window with a navigator over the role routes and an overlay host (so toasts can be read),
// and small helpers to script answers and read request bodies.
#pragma once

#include "corvane/api/api_helper.h"
#include "corvane/api/device_info_helper.h"
#include "corvane/core/constants.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/location_helper.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"
#include "support/app_network.h"
#include "support/fake_api_server.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace customertest {

// Runs the event loop until `done` is true; false when `timeoutMs` ran out first.
inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    return QTest::qWaitFor(done, timeoutMs);
}

// `turns` turns of the event loop, each with the deferred deletes: posted work (a relayout, a
// queued call, a widget rebuilt on a later turn) has run. Answers from the API double are not
// waited for: a case waits for what it checks (QTRY_*), or proves with a round trip that
// nothing was sent.
inline void settle(int turns = 6) {
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A window set up as the host program does, with the app's role routes.
struct AppWindow {
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    AppWindow() {
        QList<platform::nav::RouteEntry> routes;
        for (const char* name : {"/", "/login", "/garage", "/shop", "/employee", "/shopEmployee",
                                 "/customer", "/salesmen", "/customerjoblist"}) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = [](const platform::nav::RouteSettings& settings) {
                return new QLabel(settings.name);
            };
            routes.append(route);
        }
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(800, 600);
        window.show();
    }
    ~AppWindow() { window.takeCentralWidget(); }

    // The toast shown now: its text, and whether it is an error ("error") or a success
    // ("success") toast; empty when none is shown.
    [[nodiscard]] QString toastText() const {
        platform::ui::ToastBar* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
    [[nodiscard]] QString toastKind() const {
        platform::ui::ToastBar* bar = overlays->toast();
        if (!bar)
            return {};
        return bar->spec().icon == QLatin1String("error") ? QStringLiteral("error")
                                                          : QStringLiteral("success");
    }
};

// Fake services, fake clock, API double and window, for one test function.
struct Environment {
    platform::services::FakeServices fakes;
    std::unique_ptr<platform::async::FakeClock> clock;
    std::unique_ptr<platform::async::ScopedClock> clockScope;
    std::unique_ptr<testsupport::FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;
    std::unique_ptr<AppWindow> app;

    explicit Environment(const QDateTime& now = QDateTime(QDate(2025, 3, 15), QTime(10, 0))) {
        fakes = platform::services::Services::installFakes();
        clock = std::make_unique<platform::async::FakeClock>(now);
        clockScope = std::make_unique<platform::async::ScopedClock>(*clock);
        server = std::make_unique<testsupport::FakeApiServer>();
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl());
        corvane::ApiHelper::resetSessionExpiryState();
        corvane::DeviceInfoHelper::clearCache();
        corvane::AppDialogHelper::resetLock();
        fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("tok-1"));
        fakes.preferences->setBool(corvane::Constants::kIsLoggedIn, true);
        app = std::make_unique<AppWindow>();
    }
    ~Environment() {
        platform::state::Registry::instance().removeAll();
        corvane::LocationHelper::setPrompts({});
        corvane::LocationHelper::setGeocodeServiceOverride(std::nullopt);
        app.reset();
        settle();
        config.reset();
        server.reset();
        clockScope.reset();
        clock.reset();
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    void answer(const QString& endpoint, const QByteArray& json, int status = 200) {
        server->setAnswer(QStringLiteral("/api/") + endpoint,
                          testsupport::FakeAnswer::json(json, status));
    }
    void queue(const QString& endpoint, const QByteArray& json, int status = 200) {
        server->queueAnswer(QStringLiteral("/api/") + endpoint,
                            testsupport::FakeAnswer::json(json, status));
    }
    // An answer kept back until the test lets it go (release).
    void queueHeld(const QString& endpoint, const QByteArray& json) {
        server->queueAnswer(QStringLiteral("/api/") + endpoint,
                            testsupport::FakeAnswer::json(json).heldBack());
    }
    bool waitForHeld(const QString& endpoint, int count = 1) {
        return server->waitForHeld(QStringLiteral("/api/") + endpoint, count);
    }
    bool release(const QString& endpoint) {
        return server->releaseHeld(QStringLiteral("/api/") + endpoint);
    }
    [[nodiscard]] QList<testsupport::RecordedRequest> requestsTo(const QString& endpoint) const {
        return server->requestsTo(QStringLiteral("/api/") + endpoint);
    }
    [[nodiscard]] int countOf(const QString& endpoint) const {
        return static_cast<int>(requestsTo(endpoint).size());
    }
    bool waitFor(const QString& endpoint, int count) {
        return server->waitForRequestsTo(QStringLiteral("/api/") + endpoint, count);
    }
    // What the app has sent so far is in, and it has read every answer the double sent: only
    // the held ones still wait.
    bool waitUntilAnswered() {
        const QString base = server->baseUrl();
        if (server->roundTrip() && spinUntil([&] {
                return testsupport::appRepliesRunning(base).size() <= server->heldCount();
            }))
            return true;
        qWarning() << "Still waiting for" << testsupport::appRepliesRunningUrls() << "with"
                   << server->heldCount() << "held";
        return false;
    }
    // Lets every held answer of `endpoint` go, also those of requests still to come, until
    // the app has read all its answers.
    bool releaseAll(const QString& endpoint) {
        return server->roundTrip() && spinUntil([&] {
                   while (release(endpoint)) {
                   }
                   return testsupport::appAwaitsNoAnswer(server->baseUrl());
               });
    }
};

// The JSON body of a request as an object (empty when it has none).
inline boost::json::object bodyOf(const testsupport::RecordedRequest& request) {
    if (!request.isJson() || !request.json().is_object())
        return {};
    return request.json().as_object();
}

// The keys of a request body, in order.
inline QStringList keysOf(const testsupport::RecordedRequest& request) {
    QStringList keys;
    for (const auto& entry : bodyOf(request))
        keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
    return keys;
}

// A body value as text: strings as they are, numbers in their JSON form; empty when absent.
inline QString valueOf(const testsupport::RecordedRequest& request, const char* key) {
    const boost::json::object body = bodyOf(request);
    const auto* value = body.if_contains(key);
    if (value == nullptr)
        return {};
    if (value->is_string())
        return QString::fromUtf8(value->as_string().data(), qsizetype(value->as_string().size()));
    return QString::fromStdString(boost::json::serialize(*value));
}

// A page of n records {"id": first..first+n-1} under `key`, with extra top-level members.
inline QByteArray pageOf(const char* key, int n, int first = 1, const QByteArray& extra = {}) {
    QByteArray items;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            items += ',';
        items += "{\"id\":" + QByteArray::number(first + i) + "}";
    }
    QByteArray json = "{\"status\":1,\"" + QByteArray(key) + "\":[" + items + "]";
    if (!extra.isEmpty())
        json += "," + extra;
    return json + "}";
}

} // namespace customertest
