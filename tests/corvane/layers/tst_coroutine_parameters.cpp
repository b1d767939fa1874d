// No coroutine of the app, the platform or the tools takes a parameter by const reference: the
// reference would outlive a caller's temporary across the first suspension (a request once went
// to a garbled address in optimised builds that way).
#include "coroutine_scan.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

using velkora::test::findCoroutineReferences;

// The rows check the scan on small sources, so that an empty result from the real tree can be
// taken as a finding and not as a scan that matches nothing. The last test then reads the tree
// itself.
class CoroutineParametersTest : public QObject {
    Q_OBJECT
private slots:
    void scanFindsReferenceParameters_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("expected"); // "function: parameter"

        // Only the offending parameter is listed; `int n` beside it is not.
        QTest::newRow("reference in a coroutine")
            << QStringLiteral("QCoro::Task<ApiResponse> post(const QString& endpoint, int n) {\n"
                              "    co_await send(endpoint);\n}\n")
            << QStringList{QStringLiteral("post: const QString& endpoint")};
        // Covers four things at once: the return type on a line of its own, a class-qualified
        // name, a const between list and body, and a default value, which stays part of the
        // reported parameter.
        QTest::newRow("member over two lines, with a default")
            << QStringLiteral("QCoro::Task<>\nHome::pick(WorkTab which,\n"
                              "           const QList<int>& ids = {}) const {\n"
                              "    co_return;\n}\n")
            << QStringList{QStringLiteral("Home::pick: const QList<int>& ids = {}")};
        QTest::newRow("by value is fine")
            << QStringLiteral("QCoro::Task<bool> post(QString endpoint, QSet<QString> keep) {\n"
                              "    co_return true;\n}\n")
            << QStringList{};
        QTest::newRow("rvalue reference is not a const reference")
            << QStringLiteral("QCoro::Task<> take(QString&& text) {\n    co_return;\n}\n")
            << QStringList{};
        // The body has no co_ keyword, so the reference is only used during the call and handed
        // on.
        QTest::newRow("a plain function that hands on a task")
            << QStringLiteral("QCoro::Task<> Home::pickJob(const QString& label) {\n"
                              "    return pick(WorkTab::Jobs, label);\n}\n")
            << QStringList{};
        // The ';' after the list stops the search for a body.
        QTest::newRow("a declaration only")
            << QStringLiteral("QCoro::Task<> pick(const QString& label);\n") << QStringList{};
        // The const reference belongs to the callback's signature, while the parameter itself
        // starts with std::function. The inner brackets also check that the list is closed at its
        // own ')' and not at the first one.
        QTest::newRow("a callback type taking a reference")
            << QStringLiteral("QCoro::Task<> run(std::function<void(const QString&)> onError) {\n"
                              "    co_await go();\n}\n")
            << QStringList{};
        // The string also holds a lone '{', which would upset the search for the end of the body
        // if it were not blanked.
        QTest::newRow("keywords in comments and strings do not count")
            << QStringLiteral("QCoro::Task<> say(const QString& text) {\n"
                              "    /* co_await */ log(\"co_return {\");\n    return ready();\n}\n")
            << QStringList{};
    }

    void scanFindsReferenceParameters() {
        QFETCH(QString, source);
        QFETCH(QStringList, expected);
        QStringList found;
        for (const auto& reference : findCoroutineReferences(source))
            found << reference.function + QStringLiteral(": ") + reference.parameter;
        // Compares names and parameters in source order; the line numbers are not checked here.
        QCOMPARE(found, expected);
    }

    void noCoroutineTakesAConstReference() {
        const QDir root(testsupport::sourceRoot());
        QStringList offenders;
        int coroutineFiles = 0;
        // The test sources lie outside these two folders, so the offending samples above are not
        // scanned as code.
        for (const QString& folder : {QStringLiteral("src"), QStringLiteral("tools")}) {
            QDirIterator files(root.filePath(folder),
                               {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
                const QString source = QString::fromUtf8(file.readAll());
                // A plain text search, independent of the scan's own patterns, so the count below
                // still tells whether the right tree was read if those patterns stop matching.
                if (source.contains(QLatin1String("co_await")))
                    ++coroutineFiles;
                // Function and parameter go into one arg() call, which fills %3 and %4 in a single
                // pass; a percent sign and digit in the function name cannot then be taken for a
                // place marker.
                for (const auto& reference : findCoroutineReferences(source))
                    offenders << QStringLiteral("%1:%2 %3 takes %4")
                                     .arg(root.relativeFilePath(path))
                                     .arg(reference.line)
                                     .arg(reference.function, reference.parameter);
            }
        }
        // The scan saw the coroutines it is meant to guard.
        QVERIFY(coroutineFiles > 50);
        // Offenders are gathered over both folders first, so one run names them all.
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
    }
};

// The moc output is included after the class because Q_OBJECT is used in a .cpp here.
VELKORA_TEST(CoroutineParametersTest)
#include "tst_coroutine_parameters.moc"
