/*
 * Captures what AppLogger writes and compares the lines' text, message type and order. A
 * LogCapture is set up before the calls it is to record, and chunking is checked both through
 * written lines and through chunkedLines directly. The logging rules are shared by the whole
 * process: debugLinesNeedTheRule sets its own and puts the usual ones back, while the other tests
 * that write debug lines count on those being switched on.
 */
#include "corvane/core/app_logger.h"
#include "support/log_capture.h"
#include "support/log_rules.h"
#include "support/test_registry.h"

#include <QLoggingCategory>
#include <QTest>

using corvane::AppLogger;

class AppLoggerTest : public QObject {
    Q_OBJECT
private slots:
    void levelsWriteThePrefixedLine_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("type");
        QTest::newRow("debug") << 0 << int(QtDebugMsg);
        QTest::newRow("info") << 1 << int(QtInfoMsg);
        QTest::newRow("warning") << 2 << int(QtWarningMsg);
        QTest::newRow("error") << 3 << int(QtCriticalMsg);
        // f() writes a critical message, not a fatal one: Qt ends the process on QtFatalMsg, so
        // nothing after the call would run.
        QTest::newRow("fatal") << 4 << int(QtCriticalMsg);
    }
    void levelsWriteThePrefixedLine() {
        QFETCH(int, level);
        QFETCH(int, type);
        // Checked first, so that a logger that writes no lines fails here and not at the size
        // check.
        QVERIFY(AppLogger::writesLines());
        testsupport::LogCapture capture;
        const QString message = QStringLiteral("Error fetching device list: boom");
        switch (level) {
        case 0:
            AppLogger::d(message);
            break;
        case 1:
            AppLogger::i(message);
            break;
        case 2:
            AppLogger::w(message);
            break;
        case 3:
            AppLogger::e(message);
            break;
        default:
            AppLogger::f(message);
            break;
        }
        QCOMPARE(capture.lines().size(), 1);
        QCOMPARE(capture.lines().at(0).text, QStringLiteral("[VELKORA] ") + message);
        QCOMPARE(int(capture.lines().at(0).type), type);
    }

    // Out of the box the console gets info and above; the debug lines (every request and
    // answer) need the rule "velkora.debug=true", as given in QT_LOGGING_RULES.
    void debugLinesNeedTheRule_data() {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QStringList>("written");
        const QStringList aboveDebug{"[VELKORA] info", "[VELKORA] warning", "[VELKORA] error"};
        QTest::newRow("no rules") << QString() << aboveDebug;
        // The rule lets both d() and dFull() through. They lead the list because the test calls
        // them first.
        QTest::newRow("debug switched on")
            << QStringLiteral("velkora.debug=true")
            << (QStringList{"[VELKORA] debug", "[VELKORA] chunked"} + aboveDebug);
        QTest::newRow("another category's debug")
            << QStringLiteral("qt.network.debug=true") << aboveDebug;
        QTest::newRow("info switched off") << QStringLiteral("velkora.info=false")
                                           << QStringList{"[VELKORA] warning", "[VELKORA] error"};
    }
    void debugLinesNeedTheRule() {
        QFETCH(QString, rules);
        QFETCH(QStringList, written);
        // Qt gives rules from these variables precedence over setFilterRules, so the rows'
        // expectations might not hold.
        if (qEnvironmentVariableIsSet("QT_LOGGING_RULES") ||
            qEnvironmentVariableIsSet("QT_LOGGING_CONF"))
            QSKIP("Logging rules given from outside decide the levels");
        // The rules of every other test come back however this one ends.
        struct RestoreRules {
            // A failing QCOMPARE returns from the function, so the restoring sits in a destructor
            // and not after the last check.
            ~RestoreRules() { testsupport::setLogRules(); }
        } restore;
        QLoggingCategory::setFilterRules(rules);
        testsupport::LogCapture capture;
        AppLogger::d(QStringLiteral("debug"));
        AppLogger::dFull(QStringLiteral("chunked"));
        AppLogger::i(QStringLiteral("info"));
        AppLogger::w(QStringLiteral("warning"));
        AppLogger::e(QStringLiteral("error"));
        QCOMPARE(capture.texts(), written);
    }

    void errorCarriesTheFailure() {
        testsupport::LogCapture capture;
        AppLogger::e(QStringLiteral("Error clearing session data: "), QStringLiteral("disk full"));
        QCOMPARE(capture.lines().size(), 1);
        const QString line = capture.lines().at(0).text;
        QVERIFY(line.startsWith(QStringLiteral("[VELKORA] Error clearing session data: ")));
        // The failure text is only looked for inside the line, so how it is joined on is left
        // open.
        QVERIFY(line.contains(QStringLiteral("disk full")));
    }

    void emptyMessageGivesBarePrefix() {
        testsupport::LogCapture capture;
        AppLogger::d(QString());
        AppLogger::dFull(QString());
        // An empty message still gives one line from each call; dFull() doesn't end up with zero
        // pieces.
        QCOMPARE(capture.texts(), QStringList({"[VELKORA] ", "[VELKORA] "}));
    }

    void chunking_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("pieces");
        QTest::newRow("short") << 5 << QList<int>{5};
        QTest::newRow("exactly 800") << 800 << QList<int>{800};
        QTest::newRow("801") << 801 << QList<int>{800, 1};
        // An exact multiple of 800 leaves no empty last piece: 1600 gives two lines, not three.
        QTest::newRow("1600") << 1600 << QList<int>{800, 800};
        QTest::newRow("2000") << 2000 << QList<int>{800, 800, 400};
    }
    void chunking() {
        QFETCH(int, length);
        QFETCH(QList<int>, pieces);
        // Distinct characters per position so a lost or repeated character shows.
        QString message;
        // The letters repeat every 26 positions, and 800 % 26 is 20, so the second piece starts
        // with 'u' and not with 'a' again.
        for (int i = 0; i < length; ++i)
            message.append(QChar(u'a' + i % 26));

        testsupport::LogCapture capture;
        AppLogger::dFull(message);
        const QStringList lines = capture.texts();
        // Must come before the loop: on a mismatch it returns, so pieces[i] can't run past the
        // list.
        QCOMPARE(lines.size(), pieces.size());
        QString joined;
        for (int i = 0; i < lines.size(); ++i) {
            const QString prefix =
                i == 0 ? QStringLiteral("[VELKORA] ") : QStringLiteral("[VELKORA] [CONTINUED] ");
            QVERIFY2(lines[i].startsWith(prefix), qPrintable(lines[i].left(30)));
            // The 800 counts the message alone, so the prefix is cut off before measuring. A first
            // line wrongly marked as continued would pass the check above, but its piece would
            // come out 12 characters too long.
            const QString piece = lines[i].mid(prefix.size());
            QCOMPARE(piece.size(), pieces[i]);
            joined += piece;
        }
        QCOMPARE(joined, message);
        for (const auto& line : capture.lines())
            QCOMPARE(line.type, QtDebugMsg);
    }

    void chunksCountUtf16Units() {
        // 400 characters outside the basic plane are 800 UTF-16 units: one piece.
        QString message;
        for (int i = 0; i < 400; ++i)
            message += QString::fromUcs4(U"\U0001F600", 1);
        QCOMPARE(AppLogger::chunkedLines(message).size(), 1);
        // Unit 801 opens a second piece that holds just this character.
        message += QLatin1Char('x');
        const QStringList lines = AppLogger::chunkedLines(message);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(1), QStringLiteral("[VELKORA] [CONTINUED] x"));
    }
};

VELKORA_TEST(AppLoggerTest)
#include "tst_app_logger.moc"
