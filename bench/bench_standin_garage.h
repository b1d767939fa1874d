// A signed-in garage for the benchmarks that start the app signed in: the stand-in of the
// service, in the benchmark's process, on the build's API address, with job cards of the
// garage and a session token the stand-in accepts.
#pragma once

#include "platform/config/app_config.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <memory>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace benchsupport {

struct StandinGarage {
    std::unique_ptr<standin::StandinServer> standin;
    qint64 owner = 0; // the garage's user id
    QString token;    // its session token
};

// Starts the stand-in and seeds `cards` job cards of its first garage; throws
// std::runtime_error with the reason when the address is no local port or the stand-in fails.
inline StandinGarage startStandinGarage(int cards) {
    const auto fail = [](const QString& why) { throw std::runtime_error(why.toStdString()); };
    const QUrl api(platform::config::AppConfig::apiBaseUrl());
    if (api.host() != QLatin1String("127.0.0.1") || api.port() <= 0)
        fail(QStringLiteral("the build's API address is not a local port: ") + api.toString());
    StandinGarage garage;
    garage.standin = std::make_unique<standin::StandinServer>(standin::StandinOptions{
        .databasePath = QStringLiteral(":memory:"), .filesFolder = {}, .printConsole = false});
    QString why;
    if (!garage.standin->start(quint16(api.port()), &why))
        fail(QStringLiteral("the stand-in did not start: ") + why);
    if (!garage.standin->seedJobCards(cards, &why))
        fail(QStringLiteral("seeding failed: ") + why);
    standin::StandinStore& store = garage.standin->store();
    garage.owner = store.number(
        QStringLiteral("SELECT id FROM users WHERE login_type = 'garage' ORDER BY id LIMIT 1"));
    garage.token = QStringLiteral("bench-session-token");
    store.insert(QStringLiteral("INSERT INTO sessions (user_id, token, device_name,"
                                " last_active) VALUES (?, ?, 'bench', '2026-01-01 00:00:00')"),
                 {garage.owner, garage.token});
    return garage;
}

// Runs a task of the app (a request to the stand-in among them) to its end on the event loop.
inline void finish(QCoro::Task<> task) {
    bool done = false;
    QEventLoop loop;
    auto drive = [&]() -> QCoro::Task<> {
        co_await std::move(task);
        done = true;
        loop.quit();
    };
    auto running = drive();
    if (!done)
        loop.exec();
}

// Whether the port of the build's API address is free for the stand-in (a stand-in started by
// scripts/run may hold it).
inline bool apiPortFree() {
    const QUrl api(platform::config::AppConfig::apiBaseUrl());
    QTcpServer probe;
    return api.port() > 0 && probe.listen(QHostAddress::LocalHost, quint16(api.port()));
}

} // namespace benchsupport
