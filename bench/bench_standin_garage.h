// A signed-in garage for the benchmarks that start the app signed in: the stand-in of the
// service, in the benchmark's process, with job cards of the garage and a session token the
// stand-in accepts. It listens on a free port of its own, which the app in this process is
// pointed at, so a stand-in started by scripts/run or another benchmark running beside it is
// no obstacle; only a benchmark that starts the app as a program of its own needs the build's
// address.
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
    // The app's API address while the garage lives: the stand-in's own port.
    std::shared_ptr<platform::config::AppConfig::ScopedOverride> address;
};

// Where the stand-in listens: a free port the app in this process is pointed at, or the build's
// API address, for an app started as a program of its own (it reads only the build's).
enum class StandinAddress { OwnPort, BuildAddress };

// Starts the stand-in and seeds `cards` job cards of its first garage; throws
// std::runtime_error with the reason when the build's address is wanted and is no local port,
// or the stand-in fails.
inline StandinGarage startStandinGarage(int cards, StandinAddress where = StandinAddress::OwnPort) {
    const auto fail = [](const QString& why) { throw std::runtime_error(why.toStdString()); };
    quint16 port = 0;
    if (where == StandinAddress::BuildAddress) {
        const QUrl api(platform::config::AppConfig::apiBaseUrl());
        if (api.host() != QLatin1String("127.0.0.1") || api.port() <= 0)
            fail(QStringLiteral("the build's API address is not a local port: ") + api.toString());
        port = quint16(api.port());
    }
    StandinGarage garage;
    garage.standin = std::make_unique<standin::StandinServer>(standin::StandinOptions{
        .databasePath = QStringLiteral(":memory:"), .filesFolder = {}, .printConsole = false});
    QString why;
    if (!garage.standin->start(port, &why))
        fail(QStringLiteral("the stand-in did not start: ") + why);
    if (where == StandinAddress::OwnPort)
        garage.address = std::make_shared<platform::config::AppConfig::ScopedOverride>(
            garage.standin->baseUrl());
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

// Whether the port of the build's API address is free for a stand-in on it (a stand-in
// started by scripts/run may hold it).
inline bool apiPortFree() {
    const QUrl api(platform::config::AppConfig::apiBaseUrl());
    QTcpServer probe;
    return api.port() > 0 && probe.listen(QHostAddress::LocalHost, quint16(api.port()));
}

} // namespace benchsupport
