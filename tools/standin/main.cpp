// velkora-standin: the service's REST API on 127.0.0.1 for trying the app on this machine.
//
//     velkora-standin [--port 8787] [--db FILE|:memory:] [--seed-jobcards N]
//                     [--faults SEED:RATE] [--today YYYY-MM-DD[THH:MM]]
//
// One-time sign-in codes are printed on this console.
#include "standin/staff_endpoints.h"
#include "standin/standin_clock.h"
#include "standin/standin_server.h"

#include "platform/async/clock.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

// Checks the options before it builds the server, so a bad port, seed count, fault plan or day
// ends the run with exit code 2 before the data folder is made or a port is opened. A failed start
// or failed seeding ends it with 1. After that, control stays in the event loop, while the server
// lives on this function's stack.
int main(int argc, char* argv[]) {
    // The PDFs the stand-in writes need fonts, which need a GUI application; it shows no window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform plugin in this constructor, so the variable has to be set before it.
    // A value already present in the environment is kept.
    QGuiApplication app(argc, argv);
    // The name becomes part of the default data folder below, so changing it makes a run without
    // --db look for its database elsewhere.
    QCoreApplication::setApplicationName(QStringLiteral("velkora-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A local stand-in of the Velkora service (127.0.0.1 only)."));
    parser.addHelpOption();
    const QCommandLineOption port(
        QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free port)."),
        QStringLiteral("port"), QString::number(standin::StandinServer::kDefaultPort));
    const QCommandLineOption database(
        QStringLiteral("db"),
        QStringLiteral("SQLite database file, or :memory: (default: in the user's data folder)."),
        QStringLiteral("file"));
    const QCommandLineOption seed(
        QStringLiteral("seed-jobcards"),
        QStringLiteral("Fill the first garage with N job cards and what they need, and N sales"
                       " invoices, purchases and cash entries."),
        QStringLiteral("N"));
    const QCommandLineOption faults(
        QStringLiteral("faults"),
        QStringLiteral("Fail this share of the requests on purpose (late, HTTP 500, cut short,"
                       " refused, answered twice, dropped), repeatably for a seed; each fault is"
                       " named on the console. Off by default."),
        QStringLiteral("SEED:RATE"));
    const QCommandLineOption today(
        QStringLiteral("today"),
        QStringLiteral("Run as if it were this local day (and time); the clock runs on from there."
                       " Every date the stand-in answers or seeds follows it. Default: the wall"
                       " clock."),
        QStringLiteral("YYYY-MM-DD[THH:MM]"));
    parser.addOptions({port, database, seed, faults, today});
    // Prints the help or reports an unknown option and then exits by itself, so the code below
    // sees only options that parsed.
    parser.process(app);

    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    // The upper bound matters because the number is later narrowed to 16 bits: 65536 would turn
    // into 0, which asks for any free port. Text and negative numbers already fail in toUInt.
    if (!portOk || portNumber > 65535) {
        std::fprintf(stderr, "velkora-standin: --port needs a number from 0 to 65535\n");
        return 2;
    }
    int seedCount = 0;
    // Without the option the count stays 0, which skips seeding just as an explicit 0 does.
    if (parser.isSet(seed)) {
        bool ok = false;
        seedCount = parser.value(seed).toInt(&ok);
        if (!ok || seedCount < 0 || seedCount > 1'000'000) {
            std::fprintf(stderr,
                         "velkora-standin: --seed-jobcards needs a number from 0 to 1000000\n");
            return 2;
        }
    }
    standin::FaultPlan faultPlan;
    if (parser.isSet(faults)) {
        QString reason;
        const auto plan = standin::FaultPlan::parse(parser.value(faults), &reason);
        if (!plan) {
            std::fprintf(stderr, "velkora-standin: %s\n", qPrintable(reason));
            return 2;
        }
        faultPlan = *plan;
    }
    // Declared before the server, which gets only a raw pointer to it, so that it is destroyed
    // after the server. It stays null without --today, and the server then runs on the wall clock.
    std::unique_ptr<standin::StartedClock> startedClock;
    if (parser.isSet(today)) {
        QString reason;
        const auto option = standin::TodayOption::parse(parser.value(today), &reason);
        if (!option) {
            std::fprintf(stderr, "velkora-standin: %s\n", qPrintable(reason));
            return 2;
        }
        startedClock = std::make_unique<standin::StartedClock>(
            option->startAt(platform::async::Clock::system().now()));
    }
    QString path = parser.value(database);
    // Only a missing or empty --db leads to the default file; any other value, :memory: included,
    // is passed on as given.
    if (path.isEmpty()) {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // SQLite creates a missing database file but not its folder, so the folder has to exist
        // first.
        QDir().mkpath(folder);
        path = QDir(folder).filePath(QStringLiteral("standin.sqlite"));
    }

    standin::StandinServer server({.databasePath = path,
                                   .filesFolder = {},
                                   .printConsole = true,
                                   .faults = faultPlan,
                                   .clock = startedClock.get()});
    QString error;
    if (!server.start(quint16(portNumber), &error)) {
        std::fprintf(stderr, "velkora-standin: %s\n", qPrintable(error));
        return 1;
    }
    // Runs only once the server has started, and before the event loop, so no request is handled
    // by that loop until the seeding is done.
    if (seedCount > 0 && !server.seedJobCards(seedCount, &error)) {
        std::fprintf(stderr, "velkora-standin: seeding failed: %s\n", qPrintable(error));
        return 1;
    }
    // Printed after the start because with port 0 the real port is known only then.
    server.console(
        QStringLiteral("Velkora stand-in listening on %1 (data: %2)").arg(server.baseUrl(), path));
    server.console(
        QStringLiteral("Today is %1 (%2)")
            .arg(QLocale::c().toString(server.now(), QStringLiteral("dddd d MMMM yyyy, HH:mm")),
                 startedClock ? QStringLiteral("from --today; the clock runs on from there")
                              : QStringLiteral("the wall clock")));
    server.console(QStringLiteral("Sign-in codes appear on this console as lines starting ==>"));
    server.console(standin::StaffEndpoints::consoleLine());
    return app.exec();
}
