// Start-up of the whole program as a user meets it: the time from starting the process to its
// first painted frame of a screen, and the process's peak resident memory at that moment (the
// kernel's VmHWM), beside the same figures of the toolkit's floor (floor/: a bare window with
// one label). Each start is a new process in a fresh home folder; the program reports and
// quits at the frame through its start-up hook (host::FirstFrameProbe).
//
//   startup/floor/P    the bare toolkit program
//   startup/splash/P   the app's first frame (the splash screen)
//   startup/signin/P   signed out: the first frame of the sign-in screen; the splash holds
//                      the app for its fixed half second before it
//   startup/home/P     signed in as a garage with a stored session (token in the system
//                      keyring, the stand-in of the service in this process answering at
//                      once): the first frame of the role's first screen
//
// P is "offscreen", and "xcb" when a display is set; a full run with no display runs itself
// under Xvfb when xvfb-run is installed.
// The program runs itself again on a private D-Bus session with a keyring of its own, so the
// session token never touches the user's keyring.
#include "bench_figures.h"
#include "bench_options.h"
#include "bench_standin_garage.h"

#include "corvane/core/constants.h"
#include "platform/services/json_file_preferences.h"
#include "platform/services/keychain_secure_store.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kStartLimitMs = 60000;
constexpr int kRuns = 5;
// Job cards of the signed-in garage (what its home lists once that list is built).
constexpr int kHomeJobCards = 1000;
constexpr int kShortHomeJobCards = 20;
constexpr const char* kPrivateBusVariable = "VELKORA_BENCH_PRIVATE_BUS";

qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

QString besideMe(const QString& relative) {
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(relative));
}

// A home folder of its own for the started programs: preferences, window frame, caches and
// keyrings stay apart from the user's and from other runs.
class Home final {
public:
    Home() {
        for (const char* sub : {"config", "data", "cache", "runtime"})
            QDir(dir_.path()).mkpath(QLatin1String(sub));
        QFile::setPermissions(path("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    [[nodiscard]] QString path(const QString& sub = {}) const {
        return sub.isEmpty() ? dir_.path() : QDir(dir_.path()).filePath(sub);
    }
    [[nodiscard]] QProcessEnvironment environment(const QString& platform) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        return env;
    }

private:
    QTemporaryDir dir_;
};

struct Frame {
    double ms = 0;
    double peakRssMb = 0;
    double rssMb = 0;
};

qint64 fieldOf(const QByteArray& line, const QByteArray& name) {
    for (const QByteArray& part : line.split(' ')) {
        if (part.startsWith(name + '='))
            return part.mid(name.size() + 1).toLongLong();
    }
    return -1;
}

// Starts `program` once and waits for its first frame of `target`; nothing, with the reason in
// `error`, when it ended or stalled before.
std::optional<Frame> startOnce(const QString& program, QProcessEnvironment env,
                               const QString& target, QString* error) {
    env.insert(QStringLiteral("VELKORA_QUIT_AFTER_FIRST_FRAME"), target);
    QProcess process;
    process.setProgram(program);
    process.setProcessEnvironment(env);
    QByteArray out;
    QByteArray line;
    QByteArray errors; // the end of the program's log, for the reason of a failed start
    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyReadStandardError, &loop,
                     [&] { errors = (errors + process.readAllStandardError()).right(2000); });
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
        out += process.readAllStandardOutput();
        const qsizetype at = out.indexOf("first-frame ");
        if (at >= 0 && out.indexOf('\n', at) > at) {
            line = out.mid(at, out.indexOf('\n', at) - at);
            loop.quit();
        }
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(kStartLimitMs, &loop, &QEventLoop::quit);
    const qint64 started = monotonicNs();
    process.start();
    loop.exec();
    if (line.isEmpty()) {
        *error = QStringLiteral("%1 showed no frame of %2: %3")
                     .arg(QFileInfo(program).fileName(), target,
                          QString::fromLocal8Bit(errors.right(400)));
        process.kill();
        process.waitForFinished(5000);
        return std::nullopt;
    }
    if (process.state() != QProcess::NotRunning) {
        QEventLoop ending;
        QObject::connect(&process, &QProcess::readyReadStandardError, &ending,
                         [&] { process.readAllStandardError(); });
        QObject::connect(&process, &QProcess::finished, &ending, &QEventLoop::quit);
        QTimer::singleShot(10000, &ending, &QEventLoop::quit);
        ending.exec();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    Frame frame;
    frame.ms = double(fieldOf(line, "monotonic_ns") - started) / 1e6;
    frame.peakRssMb = double(fieldOf(line, "peak_rss_kb")) / 1024.0;
    frame.rssMb = double(fieldOf(line, "rss_kb")) / 1024.0;
    return frame;
}

// ---- The keyring: a daemon on the private session bus, started once before any program, whose
// login keyring has no password (a plain file in this run's home) and is unlocked without a
// prompt. Signed out, the app finds no token in it; signed in, the garage's token.

QString& keyringError() {
    static QString error;
    return error;
}

void startKeyring() {
    const auto fail = [](const QString& why) { keyringError() = why; };
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return fail(QStringLiteral("no D-Bus session (dbus-run-session is missing)"));
    const QString keyrings =
        QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("keyrings"));
    QDir().mkpath(keyrings);
    QFile login(QDir(keyrings).filePath(QStringLiteral("login.keyring")));
    QFile alias(QDir(keyrings).filePath(QStringLiteral("default")));
    if (!login.open(QIODevice::WriteOnly) || !alias.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write the keyring"));
    login.write("[keyring]\ndisplay-name=login\nctime=0\nmtime=0\nlock-on-idle=false\n"
                "lock-after=false\n");
    alias.write("login");
    login.close();
    alias.close();

    QProcess daemon;
    daemon.start(QStringLiteral("gnome-keyring-daemon"),
                 {QStringLiteral("--start"), QStringLiteral("--components=secrets")});
    if (!daemon.waitForFinished(20000) || daemon.exitCode() != 0)
        return fail(QStringLiteral("gnome-keyring-daemon did not start: ") +
                    QString::fromLocal8Bit(daemon.readAllStandardError()));

    QDBusMessage unlock = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Unlock"));
    unlock << QVariant::fromValue(QList<QDBusObjectPath>{
        QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/collection/login"))});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(unlock, QDBus::Block, 20000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return fail(QStringLiteral("the keyring did not unlock: ") + reply.errorMessage());
}

// ---- The signed-in garage: the stand-in and the stored session, made once.

class SignedInGarage final {
public:
    static SignedInGarage& instance() {
        static SignedInGarage garage;
        return garage;
    }

    [[nodiscard]] const QString& error() const { return error_; }
    [[nodiscard]] const Home& home() const { return home_; }

private:
    SignedInGarage() {
        try {
            prepare();
        } catch (const std::exception& failure) {
            error_ = QString::fromUtf8(failure.what());
        }
    }

    void fail(const QString& why) { throw std::runtime_error(why.toStdString()); }

    void prepare() {
        // The app runs as a program of its own: it reads the build's API address.
        standin_ = benchsupport::startStandinGarage(benchsupport::shortRun() ? kShortHomeJobCards
                                                                             : kHomeJobCards,
                                                    benchsupport::StandinAddress::BuildAddress);

        // The preferences the app keeps after a garage signed in.
        namespace ps = platform::services;
        using corvane::Constants;
        ps::JsonFilePreferences prefs(home_.path(QStringLiteral("data/Velkora/preferences.json")));
        prefs.setValue(Constants::kIsLoggedIn, ps::PreferenceValue(true));
        prefs.setValue(Constants::kSelectedLoginType,
                       ps::PreferenceValue(QStringLiteral("garage")));
        prefs.setValue(Constants::kVerifySms, ps::PreferenceValue(qint64(1)));
        prefs.setValue(Constants::kVerifyEmail, ps::PreferenceValue(qint64(1)));
        prefs.setValue(Constants::kUserId, ps::PreferenceValue(standin_.owner));

        if (!keyringError().isEmpty())
            fail(keyringError());
        ps::KeychainSecureStore secure;
        QCoro::waitFor(secure.write(QString(Constants::kAccessToken), standin_.token));
    }

    Home home_;
    benchsupport::StandinGarage standin_;
    QString error_;
};

// ---- The benchmarks.

struct Scenario {
    const char* name;
    const char* program; // beside this program
    const char* target;  // object name of the screen whose first frame counts
    bool signedIn;
    bool afterHold; // shown after the splash's fixed hold
};

const Scenario kScenarios[] = {
    {"floor", "floor/velkora-floor", "floorLabel", false, false},
    {"splash", "../src/host/Velkora", "splashScreen", false, false},
    {"signin", "../src/host/Velkora", "loginScreen", false, true},
    {"home", "../src/host/Velkora", "firstScreenGarage", true, true},
};

// The splash screen's fixed hold before it leaves for the next screen.
constexpr double kSplashHoldMs = 500;

// The figures of a scenario on a platform, against the floor's start on the same platform.
std::vector<benchsupport::Figure> figuresOf(const Scenario& scenario, const std::string& platform) {
    using benchsupport::Figure;
    const std::string floor = "startup/floor/" + platform;
    const std::string name = scenario.name;
    if (name == "splash")
        return {{"Start-up to the first frame (splash), " + platform, benchsupport::realTime(),
                 benchsupport::floorOf(floor), benchsupport::within(1.3)}};
    const bool signin = name == "signin";
    const std::string screen = signin ? "the sign-in screen" : "the garage home, signed in";
    if (name == "signin" || name == "home")
        return {{"Start-up to " + screen + ", " + platform, benchsupport::realTime(),
                 benchsupport::floorOf(floor), benchsupport::reported()},
                {"Start-up to " + screen + ", less the splash's 500 ms hold, " + platform,
                 benchsupport::counter("less_hold_ms", "ms"),
                 benchsupport::floorOf(floor, benchsupport::realTime()),
                 signin ? benchsupport::reported() : benchsupport::within(1.8)},
                {"Peak memory at " +
                     (signin ? std::string("the sign-in screen") : std::string("the garage home")) +
                     ", " + platform,
                 benchsupport::counter("peak_rss_mb", "MB"), benchsupport::floorOf(floor),
                 signin ? benchsupport::within(1.6) : benchsupport::reported()}};
    return {};
}

void runScenario(benchmark::State& state, const Scenario& scenario, const QString& platform) {
    std::unique_ptr<Home> ownHome;
    const Home* home = nullptr;
    if (scenario.signedIn) {
        const SignedInGarage& garage = SignedInGarage::instance();
        if (!garage.error().isEmpty()) {
            state.SkipWithError(qPrintable(QStringLiteral("signed-in set-up: ") + garage.error()));
            return;
        }
        home = &garage.home();
    } else {
        ownHome = std::make_unique<Home>();
        home = ownHome.get();
    }
    const QString program = besideMe(QString::fromLatin1(scenario.program));
    double peak = 0;
    double rss = 0;
    double lessHold = 0;
    for (auto _ : state) {
        QString error;
        const std::optional<Frame> frame = startOnce(program, home->environment(platform),
                                                     QString::fromLatin1(scenario.target), &error);
        if (!frame) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        state.SetIterationTime(frame->ms / 1000.0);
        peak += frame->peakRssMb;
        rss += frame->rssMb;
        lessHold += frame->ms - kSplashHoldMs;
    }
    state.counters["peak_rss_mb"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
    state.counters["rss_mb"] = benchmark::Counter(rss, benchmark::Counter::kAvgIterations);
    if (scenario.afterHold)
        state.counters["less_hold_ms"] =
            benchmark::Counter(lessHold, benchmark::Counter::kAvgIterations);
    benchsupport::declare(state, figuresOf(scenario, platform.toStdString()));
}

// Runs this program again on a private D-Bus session, in a home folder of its own, so that
// the keyring and whatever the bus starts never touch the user's.
void runOnPrivateBus(char** argv) {
    if (!qEnvironmentVariableIsEmpty(kPrivateBusVariable))
        return;
    char self[4096] = {};
    char home[] = "/tmp/velkora-bench-XXXXXX";
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0 || mkdtemp(home) == nullptr)
        return;
    const QByteArray root(home);
    for (const char* sub : {"/config", "/data", "/cache", "/runtime"})
        QDir().mkpath(QString::fromLocal8Bit(root + sub));
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    QFile::setPermissions(QString::fromLocal8Bit(root + "/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv(kPrivateBusVariable, root);
    std::vector<char*> args;
    // A full run measures under a display too: under Xvfb when none is set and it is installed.
    bool shortRun = false;
    for (char** arg = argv + 1; *arg != nullptr; ++arg)
        shortRun = shortRun || std::strcmp(*arg, "--short") == 0;
    if (!shortRun && qEnvironmentVariableIsEmpty("DISPLAY") &&
        !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) {
        static char screen[] = "-screen 0 1920x1080x24";
        for (const char* part : {"xvfb-run", "-a", "-s"})
            args.push_back(const_cast<char*>(part));
        args.push_back(screen);
    }
    for (const char* part : {"dbus-run-session", "--"})
        args.push_back(const_cast<char*>(part));
    args.push_back(self);
    for (char** arg = argv + 1; *arg != nullptr; ++arg)
        args.push_back(*arg);
    args.push_back(nullptr);
    execvp(args[0], args.data());
    std::fprintf(stderr, "bench_startup: no dbus-run-session; signed-in start-up will fail\n");
}

} // namespace

int main(int argc, char** argv) {
    runOnPrivateBus(argv);
    // The stand-in this program runs in its own process draws PDFs and pictures, which needs a
    // GUI application: on the offscreen platform, given by argument so that the programs it
    // measures do not inherit it.
    std::vector<char*> guiArgs(argv, argv + argc);
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    guiArgs.insert(guiArgs.begin() + 1, {platformOption, offscreen});
    int guiArgc = int(guiArgs.size());
    guiArgs.push_back(nullptr);
    QGuiApplication app(guiArgc, guiArgs.data());
    benchsupport::takeShortOption(argc, argv);
    startKeyring();
    const int runs = benchsupport::shortRun() ? 1 : kRuns;
    // A short run (the build's check) leaves the signed-in start out when something else, such
    // as a stand-in started by scripts/run, holds the API port; a full run reports it as failed.
    const bool runHome = !benchsupport::shortRun() || benchsupport::apiPortFree();
    if (!runHome)
        std::fprintf(stderr, "bench_startup: the API port is taken; signed-in start not run\n");
    QStringList platforms{QStringLiteral("offscreen")};
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms << QStringLiteral("xcb");
    for (const QString& platform : platforms) {
        for (const Scenario& scenario : kScenarios) {
            const std::string name =
                std::string("startup/") + scenario.name + '/' + platform.toStdString();
            if (scenario.signedIn && !runHome) {
                benchmark::RegisterBenchmark(name.c_str(), [&scenario,
                                                            platform](benchmark::State& state) {
                    benchsupport::declareNotRun(state, figuresOf(scenario, platform.toStdString()),
                                                "the API port is taken");
                });
                continue;
            }
            benchmark::RegisterBenchmark(name.c_str(),
                                         [&scenario, platform](benchmark::State& state) {
                                             runScenario(state, scenario, platform);
                                         })
                ->UseManualTime()
                ->Iterations(runs)
                ->Unit(benchmark::kMillisecond);
        }
    }
    const int result = benchsupport::runBenchmarks(argc, argv);
    // The home folder made for the private bus (the bus and its keyring end with this run).
    const QString privateHome = qEnvironmentVariable(kPrivateBusVariable);
    if (privateHome.startsWith(QLatin1String("/tmp/velkora-bench-")))
        QDir(privateHome).removeRecursively();
    return result;
}
