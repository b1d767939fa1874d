// What every test of the shared selection controller stands on: fake platform services, a fake
// clock, the loopback API double as the API base URL, and a fresh, initialised selection.
#pragma once

#include "corvane/api/api_helper.h"
#include "corvane/core/session.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/json/text_forms.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/state/registry.h"
#include "support/fake_api_server.h"
#include "support/run_task.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <boost/json/object.hpp>

#include <memory>

namespace selectiontest {

using corvane::GenericServiceSelectionController;
using testsupport::FakeAnswer;

inline const QString kServices = QStringLiteral("service_list");
inline const QString kParts = QStringLiteral("product_list");
inline const QString kComplaints = QStringLiteral("complaint_list");
// Where a changed price, commission, GST % or HSN code of a picked item is written back.
inline const QString kServiceWrite = QStringLiteral("service_price_add_update");
inline const QString kPartWrite = QStringLiteral("part_price_add_update");

struct Env {
    platform::services::FakeServices fakes;
    std::unique_ptr<platform::async::FakeClock> clock;
    std::unique_ptr<platform::async::ScopedClock> clockScope;
    std::unique_ptr<testsupport::FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;
    std::shared_ptr<GenericServiceSelectionController> selection;

    bool setUp() {
        fakes = platform::services::Services::installFakes();
        corvane::Session::reset();
        clock = std::make_unique<platform::async::FakeClock>();
        clockScope = std::make_unique<platform::async::ScopedClock>(*clock);
        server = std::make_unique<testsupport::FakeApiServer>();
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl());
        corvane::ApiHelper::resetSessionExpiryState();
        selection = make();
        return server->isListening();
    }
    void tearDown() {
        if (selection)
            selection->close();
        selection.reset();
        platform::state::Registry::instance().removeAll();
        settle();
        config.reset();
        server.reset();
        clockScope.reset();
        clock.reset();
        corvane::Session::reset();
    }

    static std::shared_ptr<GenericServiceSelectionController>
    make(GenericServiceSelectionController::Options options = {}) {
        auto made = std::make_shared<GenericServiceSelectionController>(
            GenericServiceSelectionController::complaintIdBody(),
            GenericServiceSelectionController::serviceIdBody(),
            GenericServiceSelectionController::productIdBody(), std::move(options));
        made->initialize();
        return made;
    }

    // Runs what was deferred to after the current frame.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    static QString path(const QString& endpoint) { return QStringLiteral("/api/") + endpoint; }
    void answer(const QString& endpoint, const QByteArray& json, int status = 200) {
        server->setAnswer(path(endpoint), FakeAnswer::json(json, status));
    }
    void queue(const QString& endpoint, const QByteArray& json) {
        server->queueAnswer(path(endpoint), FakeAnswer::json(json));
    }
    void queueHeld(const QString& endpoint, const QByteArray& json) {
        server->queueAnswer(path(endpoint), FakeAnswer::json(json).heldBack());
    }
    bool waitForHeld(const QString& endpoint, int count = 1) {
        return server->waitForHeld(path(endpoint), count);
    }
    [[nodiscard]] int count(const QString& endpoint) const {
        return int(server->requestsTo(path(endpoint)).size());
    }
    [[nodiscard]] boost::json::object body(const QString& endpoint, int index = -1) const {
        const auto requests = server->requestsTo(path(endpoint));
        if (requests.isEmpty())
            return {};
        const auto& request = requests.at(index < 0 ? requests.size() - 1 : index);
        return request.json().is_object() ? request.json().as_object() : boost::json::object();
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

    // Sends one probe request and waits for its answer, so that every request sent before has
    // reached the server.
    bool roundTrip() {
        server->setAnswer(path(QStringLiteral("ping_probe")), FakeAnswer::json("{}"));
        corvane::ApiRequestOptions options;
        options.body = boost::json::object();
        const auto response = testsupport::runTask(corvane::ApiHelper::request(
            QStringLiteral("POST"), server->baseUrl() + path(QStringLiteral("ping_probe")),
            std::move(options)));
        return response.statusCode == 200;
    }

    // Runs the event loop until done() holds, checked whenever the observable changes; false
    // when 5 seconds pass first.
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
    void run(QCoro::Task<> task) { testsupport::runTask(std::move(task)); }
};

// A row {"id": id, "name": name} with the extra members given (JSON text without braces).
inline QByteArray row(int id, const QByteArray& name, const QByteArray& extra = {}) {
    QByteArray json = "{\"id\":" + QByteArray::number(id) + ",\"name\":\"" + name + "\"";
    if (!extra.isEmpty())
        json += "," + extra;
    return json + "}";
}

// A list answer with the given rows under key.
inline QByteArray page(const char* key, const QList<QByteArray>& rows) {
    QByteArray json = "{\"status\":1,\"" + QByteArray(key) + "\":[";
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            json += ",";
        json += rows.at(i);
    }
    return json + "]}";
}

// A service list answer with the given rows.
inline QByteArray services(const QList<QByteArray>& rows) {
    return page("services", rows);
}

// The text of the input kept for id, or "<none>" when there is no input for it.
inline QString textOf(const GenericServiceSelectionController::TextFields& fields, qint64 id) {
    const auto field = fields.value(id);
    return field ? field->text() : QStringLiteral("<none>");
}

template <class T>
QList<qint64> ids(const QList<T>& items) {
    QList<qint64> out;
    for (const auto& item : items)
        out.append(item.id.value_or(-1));
    return out;
}

} // namespace selectiontest
