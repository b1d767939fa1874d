// What every test of the shared list controller stands on: fake platform services, a fake
// clock, the loopback API double as the API base URL, and a fresh controller.
#pragma once

#include "corvane/api/api_helper.h"
#include "corvane/api/device_info_helper.h"
#include "corvane/core/constants.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/profile_settings_controller.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "support/fake_api_server.h"
#include "support/run_task.h"

#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include "platform/json/text_forms.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <memory>

namespace listtest {

using testsupport::FakeAnswer;

struct Env {
    platform::services::FakeServices fakes;
    std::unique_ptr<platform::async::FakeClock> clock;
    std::unique_ptr<platform::async::ScopedClock> clockScope;
    std::unique_ptr<testsupport::FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;
    std::shared_ptr<corvane::CustomListController> lists;

    bool setUp() {
        fakes = platform::services::Services::installFakes();
        clock = std::make_unique<platform::async::FakeClock>();
        clockScope = std::make_unique<platform::async::ScopedClock>(*clock);
        server = std::make_unique<testsupport::FakeApiServer>();
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl());
        corvane::ApiHelper::resetSessionExpiryState();
        corvane::DeviceInfoHelper::clearCache();
        corvane::ProfileSettingsController::instance()->reset();
        lists = std::make_shared<corvane::CustomListController>();
        return server->isListening();
    }
    void tearDown() {
        lists.reset();
        config.reset();
        server.reset();
        clockScope.reset();
        clock.reset();
        corvane::ProfileSettingsController::instance()->reset();
    }

    static QString path(const QString& endpoint) { return QStringLiteral("/api/") + endpoint; }
    void answer(const QString& endpoint, const QByteArray& json, int status = 200) {
        server->setAnswer(path(endpoint), FakeAnswer::json(json, status));
    }
    void queue(const QString& endpoint, const QByteArray& json) {
        server->queueAnswer(path(endpoint), FakeAnswer::json(json));
    }
    // An answer kept back until the test lets it go (release).
    void queueHeld(const QString& endpoint, const QByteArray& json) {
        server->queueAnswer(path(endpoint), FakeAnswer::json(json).heldBack());
    }
    // Waits until `count` answers of the endpoint are held back.
    bool waitForHeld(const QString& endpoint, int count = 1) {
        return server->waitForHeld(path(endpoint), count);
    }
    bool release(const QString& endpoint) { return server->releaseHeld(path(endpoint)); }
    [[nodiscard]] int count(const QString& endpoint) const {
        return int(server->requestsTo(path(endpoint)).size());
    }
    // The JSON body of the n-th request to the endpoint (an empty object when none).
    [[nodiscard]] boost::json::object body(const QString& endpoint, int index = -1) const {
        const auto requests = server->requestsTo(path(endpoint));
        if (requests.isEmpty())
            return {};
        const auto& request = requests.at(index < 0 ? requests.size() - 1 : index);
        return request.json().is_object() ? request.json().as_object() : boost::json::object();
    }
    [[nodiscard]] static QStringList keys(const boost::json::object& object) {
        QStringList out;
        for (const auto& entry : object)
            out.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
        return out;
    }
    [[nodiscard]] static QString textAt(const boost::json::object& object, const char* key) {
        const auto* value = object.if_contains(key);
        if (!value)
            return QStringLiteral("<absent>");
        if (value->is_string())
            return QString::fromUtf8(value->as_string().data(),
                                     qsizetype(value->as_string().size()));
        return platform::json::compactJson(*value);
    }

    // Sends one probe request and waits for its answer, so that every request the code under
    // test sent before has reached the server.
    bool roundTrip() {
        server->setAnswer(path(QStringLiteral("ping_probe")), FakeAnswer::json("{}"));
        corvane::ApiRequestOptions options;
        options.body = boost::json::object();
        const auto response = testsupport::runTask(corvane::ApiHelper::request(
            QStringLiteral("POST"), server->baseUrl() + path(QStringLiteral("ping_probe")),
            std::move(options)));
        return response.statusCode == 200;
    }
    // True when the server received nothing since the test began (checked after a round trip).
    bool sentNothingElse() {
        const auto before = server->requests().size();
        return before == 0 && roundTrip() && server->requests().size() == 1;
    }

    // Runs the event loop until done() holds, checked whenever the observable changes (answers
    // arrive over loopback I/O); false when 5 seconds pass first.
    template <typename Observable, typename Done>
    static bool waitFor(Observable& observable, Done done) {
        if (done())
            return true;
        QEventLoop loop;
        auto subscription = observable.listen([&loop, &done](const auto&) {
            if (done())
                loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        return done();
    }

    template <typename T>
    T run(QCoro::Task<T> task) {
        return testsupport::runTask(std::move(task));
    }
};

// A list answer with `count` rows under `key`, each {"id": first + i, "name": "row <id>"}.
inline QByteArray rows(const char* key, int count, int first = 1, const QByteArray& extra = {}) {
    QByteArray json = "{\"status\":1";
    if (!extra.isEmpty())
        json += "," + extra;
    json += ",\"" + QByteArray(key) + "\":[";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            json += ",";
        json += "{\"id\":" + QByteArray::number(first + i) + ",\"name\":\"row " +
                QByteArray::number(first + i) + "\"}";
    }
    return json + "]}";
}

// A request body as compact JSON text.
inline QString bodyText(const boost::json::object& body) {
    return platform::json::compactJson(platform::json::Json(body));
}

} // namespace listtest

Q_DECLARE_METATYPE(testsupport::FakeAnswer)
