// Fixtures of the home and write controller tests: the loopback API double with fake services
// and a fake clock, a window with a navigator whose toasts can be read, and helpers that build
// answers and read request bodies.
#pragma once

#include "corvane/models/entity/login_type_entity.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"
#include "support/fake_api_server.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QStringList>

#include <boost/json.hpp>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace hometest {

using platform::json::JsonArray;
using platform::json::JsonObject;

// 1 March 2024 (a leap year), 10:00 local time.
inline QDateTime fixedNow() {
    return QDateTime(QDate(2024, 3, 1), QTime(10, 0));
}

// Fake services, a fake clock and the API double, for one test.
struct ApiEnvironment {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    platform::async::FakeClock clock{fixedNow()};
    platform::async::ScopedClock clockScope{clock};
    testsupport::FakeApiServer server;
    platform::config::AppConfig::ScopedOverride config{server.baseUrl(), server.baseUrl()};

    ~ApiEnvironment() {
        platform::state::Registry::instance().removeAll();
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        platform::services::Services::instance().reset();
    }

    void answer(const QString& endpoint, const QByteArray& json, int status = 200) {
        server.setAnswer(QStringLiteral("/api/") + endpoint,
                         testsupport::FakeAnswer::json(json, status));
    }
    [[nodiscard]] QList<testsupport::RecordedRequest> requestsTo(const QString& endpoint) const {
        return server.requestsTo(QStringLiteral("/api/") + endpoint);
    }
    [[nodiscard]] QStringList endpointsCalled() const {
        QStringList out;
        for (const auto& request : server.requests())
            out.append(request.path.mid(5));
        return out;
    }
};

// A main window with a navigator on "/garage" and an overlay host, so toasts can be read.
struct AppWindow {
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    AppWindow() {
        QList<platform::nav::RouteEntry> routes;
        for (const char* name : {"/garage", "/shop", "/shopEmployee", "/login"}) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = [](const platform::nav::RouteSettings&) { return new QLabel("page"); };
            routes.append(route);
        }
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        navigator.replaceAllNamed(QStringLiteral("/garage"));
    }
    ~AppWindow() { window.takeCentralWidget(); }

    // The text of the toast shown now; empty when none is shown.
    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
};

inline QByteArray jsonText(const boost::json::value& value) {
    return platform::json::compactJson(value).toUtf8();
}

inline boost::json::value str(const char* text) {
    return boost::json::string(text);
}

// An answer object from key and value pairs, in order.
inline QByteArray
answerOf(std::initializer_list<std::pair<std::string, boost::json::value>> pairs) {
    JsonObject object;
    for (const auto& [key, value] : pairs)
        object[key] = value;
    return jsonText(object);
}

// `count` rows {"id": first.., "status": status}.
inline JsonArray rows(int count, int firstId = 1, const char* status = "Created") {
    JsonArray out;
    for (int i = 0; i < count; ++i) {
        JsonObject row;
        row["id"] = firstId + i;
        row["status"] = status;
        out.push_back(row);
    }
    return out;
}

// The JSON body of a request as an object (empty when it has none).
inline JsonObject bodyOf(const testsupport::RecordedRequest& request) {
    if (!request.isJson() || !request.json().is_object())
        return {};
    return request.json().as_object();
}

inline QStringList keysOf(const testsupport::RecordedRequest& request) {
    QStringList out;
    for (const auto& entry : bodyOf(request))
        out.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
    return out;
}

// The compact JSON text of a body value ("\"2024-02-24\"", "1"); empty when the key is absent.
inline QString valueOf(const testsupport::RecordedRequest& request, const char* key) {
    const JsonObject body = bodyOf(request);
    const auto* value = platform::json::find(body, key);
    return value ? platform::json::compactJson(*value) : QString();
}

// The text of a body value (a text as it is, anything else in compact JSON); empty when absent.
inline QString textOf(const testsupport::RecordedRequest& request, const char* key) {
    const JsonObject body = bodyOf(request);
    const auto* value = platform::json::find(body, key);
    if (!value)
        return {};
    if (value->is_string())
        return platform::json::toQString(value->as_string());
    return platform::json::compactJson(*value);
}

inline corvane::LoginTypeEntity loginAs(const char* type) {
    return corvane::LoginTypeEntity{.loginType = QString::fromLatin1(type)};
}

// Runs the event loop until `done` holds or the time runs out.
inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    return done();
}

} // namespace hometest
