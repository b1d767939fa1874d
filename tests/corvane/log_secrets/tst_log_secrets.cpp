// No log line gives a secret away. The suites of the REST client, sign-in, logout, the list
// controllers, the home controllers, the profile controller, start-up (referrals among them),
// the salesman's lead form and the branch profile form run as they do in CI, with every line they
// log shown (lines the tests capture included); each line is searched for a bearer credential, a
// token or one-time-code value, a KYC number, a referral code, and the secret values their fixtures
// use.
#include "corvane/api/api_log_text.h"
#include "corvane/core/app_logger.h"
#include "support/log_capture.h"
#include "support/log_secret_scan.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

namespace {

using testsupport::LogSecretScan;

// The lines of a suite's output that say which of its checks failed or crashed: a failure seen
// only on a loaded machine can then be read from the log, even when a stack trace fills its end.
QStringList failureLines(const QString& output) {
    QStringList failures;
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (line.startsWith(u"FAIL!") || line.contains(u"   Loc: [") ||
            line.contains(u"ERROR: AddressSanitizer") || line.contains(u"runtime error") ||
            line.startsWith(u"Received signal") || line.contains(u" function time: "))
            failures.append(line);
    return failures;
}

// A long body is logged as its first 16,000 characters and "... (N more characters)": the
// cut may end a value anywhere. Rows of the scan's table: a body whose value under `key` (the
// JSON text `value`) the cut ends after each of its characters (from the key's colon on), as
// the app logs it (masked, then cut) or, with `masked` false, cut as it came. A value the app
// masked counts as masked by what shows of it; what shows of a secret is a finding.
void addCutRow(const char* key, const QString& value, bool masked) {
    using corvane::ApiLogText;
    const QString quotedKey = QLatin1Char('"') + QLatin1String(key) + QLatin1Char('"');
    const auto bodyWith = [&](qsizetype filler) {
        return QStringLiteral("{\"status\":1,\"data\":\"") + QString(filler, QLatin1Char('a')) +
               QStringLiteral("\",") + quotedKey + QLatin1Char(':') + value + QLatin1Char('}');
    };
    const auto asLogged = [masked](const QString& body) {
        return masked ? ApiLogText::answerText(body, false) : body;
    };
    // Where the value starts and the body ends in what is logged, for a filler of 100
    // characters: each character more moves both by one.
    const QString sample = asLogged(bodyWith(100));
    const qsizetype valueAt = sample.indexOf(quotedKey + QLatin1Char(':')) + quotedKey.size() + 1;
    const qsizetype end = sample.lastIndexOf(QLatin1Char('}'));
    for (qsizetype cut = valueAt; cut <= end; ++cut) {
        const QString body =
            ApiLogText::loggedBody(asLogged(bodyWith(100 + ApiLogText::kMaxLoggedChars - cut)));
        QString shown = sample.mid(valueAt, cut - valueAt);
        const QString name =
            QStringLiteral("%1 cut after %2%3")
                .arg(QLatin1String(key), shown.isEmpty() ? QStringLiteral("its colon") : shown,
                     masked ? QString() : QStringLiteral(", as it came"));
        shown.remove(QLatin1Char('"'));
        QTest::newRow(qPrintable(name))
            << QStringLiteral("Response Body → ") + body << (!masked && !shown.isEmpty());
    }
}

void addCutRows() {
    addCutRow("userToken", QStringLiteral("\"tok-abc123\""), true);
    addCutRow("user_token", QStringLiteral("null"), true);
    addCutRow("sms_code", QStringLiteral("4821"), true);
    // Not what the app writes: a secret the cut ends is still found by what shows of it.
    addCutRow("otp", QStringLiteral("\"5521\""), false);
}

class LogSecretsTest final : public QObject {
    Q_OBJECT

private slots:
    // The scan itself: what it must find, and what a masked line looks like.
    void scanFindsSecrets_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("secret");
        const auto row = [](const char* name, const QString& line, bool secret) {
            QTest::newRow(name) << line << secret;
        };
        row("bearer header", QStringLiteral("Headers: {Authorization: Bearer tok-abc123}"), true);
        row("masked bearer", QStringLiteral("Headers: {Authorization: Bearer ***}"), false);
        row("userToken in JSON",
            QStringLiteral("Response: {\"status\":1,\"userToken\":\"eyJ.x.y\"}"), true);
        row("masked userToken", QStringLiteral("Response: {\"userToken\":\"***\"}"), false);
        row("null user_token", QStringLiteral("Body: {\"user_token\":null}"), false);
        row("user_token as a map", QStringLiteral("Body: {user_token: abc, name: A}"), true);
        row("token in a URL", QStringLiteral("GET /api/x?userToken=abc&page=1"), true);
        row("masked URL", QStringLiteral("GET /api/x?userToken=***&page=1"), false);
        row("numeric code", QStringLiteral("Body: {\"email_code\":7312}"), true);
        row("code as text", QStringLiteral("Body: {\"sms_code\":\"4821\"}"), true);
        row("otp in any case", QStringLiteral("Body: {\"OTP\":\"1234\"}"), true);
        row("aadhaar under its key", QStringLiteral("{\"aadhar_number\":\"1111 2222 3333\"}"),
            true);
        row("fixture code alone", QStringLiteral("Code 482913 accepted"), true);
        row("fixture PAN alone", QStringLiteral("KYC saved for ABCDE1234F"), true);
        row("fixture token alone", QStringLiteral("token tok-1 refreshed"), true);
        row("longer word is no token", QStringLiteral("row tok-10 moved"), false);
        row("plain line", QStringLiteral("Error fetching Job List: No Internet Connection"), false);
        row("bearer as a word", QStringLiteral("sends the bearer token"), false);
        row("key named in prose", QStringLiteral("Verify OTP: success"), false);
        row("business PAN by its words",
            QStringLiteral("Body: {business_pan_number: QWERT9876Z, name: A}"), true);
        row("light bill number by its words",
            QStringLiteral("{\"business_light_bill_number\":\"LB77\"}"), true);
        row("a token key", QStringLiteral("Response: {\"status\":1,\"token\":\"zz-91\"}"), true);
        row("user_token in a URL", QStringLiteral("GET /api/export?user_token=abc&format=pdf"),
            true);
        row("GST number is public", QStringLiteral("Body: {gst_number: 27AAAAA0000A1Z5}"), false);
        row("account id is no number", QStringLiteral("Body: {account_id: 42, pincode: 411001}"),
            false);
        row("referral code in a body", QStringLiteral("Body: {\"referral_code\":\"XY12\"}"), true);
        row("fixture referral code", QStringLiteral("[Referral] User referral code loaded: OWN1"),
            true);
        row("masked referral code", QStringLiteral("[Referral] User referral code loaded: ***"),
            false);
        addCutRows();
    }
    void scanFindsSecrets() {
        QFETCH(QString, line);
        QFETCH(bool, secret);
        QCOMPARE(!LogSecretScan::findings(line).isEmpty(), secret);
    }

    // CTest runs each row as a test of its own (LOG_SECRET_SUITES in tests/CMakeLists.txt names
    // the same suites).
    void suitesLogNoSecret_data() {
        QTest::addColumn<QString>("program");
        for (const char* area :
             {"api", "signin", "logout", "controllers_list", "controllers_home",
              "profile_controller", "startup", "salesmen_lead", "branch_profile"})
            QTest::newRow(area) << QStringLiteral("tst_corvane_") + QLatin1String(area);
    }
    void suitesLogNoSecret() {
        QFETCH(QString, program);
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(program);
        QProcess suite;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELKORA_LOG_ALL_LINES"), QStringLiteral("1"));
        env.insert(QStringLiteral("VELKORA_TEST_MODE"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        suite.setProcessEnvironment(env);
        suite.setProcessChannelMode(QProcess::MergedChannels);
        // Every line, however many the suite writes.
        suite.start(path, {QStringLiteral("-maxwarnings"), QStringLiteral("0")});
        QVERIFY2(suite.waitForStarted(), qPrintable(path));
        // Inside the test's own time limit, so a suite that never ends is reported with the
        // last lines it wrote (which name the check it hangs in), not killed silently.
        if (!suite.waitForFinished(200 * 1000)) {
            suite.kill();
            suite.waitForFinished();
            const QString written = QString::fromUtf8(suite.readAll());
            const QStringList lines = written.split(QLatin1Char('\n'));
            const QStringList tail = lines.mid(qMax<qsizetype>(0, lines.size() - 40));
            QFAIL(qPrintable(program + QStringLiteral(" did not end; its failures:\n") +
                             failureLines(written).join(QLatin1Char('\n')) +
                             QStringLiteral("\nits last lines:\n") + tail.join(QLatin1Char('\n'))));
        }
        const QString output = QString::fromUtf8(suite.readAll());
        if (suite.exitStatus() != QProcess::NormalExit)
            QFAIL(qPrintable(program + QStringLiteral(" crashed:\n") +
                             failureLines(output).join(QLatin1Char('\n'))));
        if (suite.exitCode() != 0) {
            QFAIL(qPrintable(program + QStringLiteral(" failed (exit code ") +
                             QString::number(suite.exitCode()) + QStringLiteral("):\n") +
                             failureLines(output).join(QLatin1Char('\n'))));
        }

        // A long line is logged in pieces: each piece is read joined to the line it continues,
        // so a value cut at a piece's edge is read whole.
        const QString continued = QStringLiteral("[VELKORA] [CONTINUED] ");
        QStringList lines;
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            const qsizetype at = line.indexOf(continued);
            if (at >= 0 && !lines.isEmpty())
                lines.last() += line.mid(at + continued.size());
            else
                lines.append(line);
        }
        QVERIFY2(lines.size() > 10, "the suite wrote almost nothing");
        QStringList leaks;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QStringList found = LogSecretScan::findings(lines.at(i));
            if (!found.isEmpty())
                leaks.append(QStringLiteral("line %1 (%2): %3")
                                 .arg(i + 1)
                                 .arg(found.join(QStringLiteral(", ")), lines.at(i).left(300)));
        }
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
    }

    // Every test program reads the lines its tests let through to the log: this program run
    // on a class that logs a secret fails and names the line; the same secret in a captured
    // line passes.
    void everyProgramScansItsLog_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("fails");
        QTest::newRow("secret let through") << "uncaptured" << true;
        QTest::newRow("secret captured") << "captured" << false;
    }
    void everyProgramScansItsLog() {
        QFETCH(QString, function);
        QFETCH(bool, fails);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("LoggingSecretsTest"), function});
        QVERIFY(program.waitForFinished(60 * 1000));
        const QString output = QString::fromUtf8(program.readAll());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2((program.exitCode() != 0) == fails, qPrintable(output));
        QCOMPARE(output.contains(QStringLiteral(
                     "LoggingSecretsTest: a secret in the log: uncaptured: value of otp")),
                 fails);
    }
};

// Run only by everyProgramScansItsLog, as a program of its own (not a case of CTest): its
// checks pass, and one of its lines holds a one-time code.
class LoggingSecretsTest final : public QObject {
    Q_OBJECT

private slots:
    void uncaptured() { corvane::AppLogger::d(QStringLiteral("Body: {\"otp\":\"5521\"}")); }
    void captured() {
        testsupport::LogCapture capture;
        corvane::AppLogger::d(QStringLiteral("Body: {\"otp\":\"5521\"}"));
        QCOMPARE(capture.texts().size(), 1);
    }
};

const testsupport::TestRegistrar loggingSecretsRegistrar{
    "LoggingSecretsTest", [] { return std::unique_ptr<QObject>(new LoggingSecretsTest); }, true};

} // namespace

VELKORA_TEST(LogSecretsTest)

#include "tst_log_secrets.moc"
