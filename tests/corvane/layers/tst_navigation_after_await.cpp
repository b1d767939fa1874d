// No flow of the app goes "back" after it has awaited: by the time an answer comes, the page on
// top may be another one (a form opened again, a picker), and a plain back would close it. Such
// a flow closes its own page by identity (AppNavigation::close) instead. The scan looks at every
// function body that awaits and reports an AppNavigation::back( written after its first
// co_await.
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

// The source with comments and string and character literals blanked (newlines kept).
QString strippedCode(const QString& source) {
    QString code = source;
    enum class In { Code, LineComment, BlockComment, String, Char };
    In in = In::Code;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        const QChar next = i + 1 < code.size() ? code.at(i + 1) : QChar();
        switch (in) {
        case In::Code:
            if (c == u'/' && next == u'/')
                in = In::LineComment;
            else if (c == u'/' && next == u'*')
                in = In::BlockComment;
            else if (c == u'"')
                in = In::String;
            else if (c == u'\'')
                in = In::Char;
            else
                continue;
            code[i] = u' ';
            break;
        case In::LineComment:
            if (c == u'\n')
                in = In::Code;
            else
                code[i] = u' ';
            break;
        case In::BlockComment:
            if (c == u'*' && next == u'/') {
                code[i] = code[i + 1] = u' ';
                ++i;
                in = In::Code;
            } else if (c != u'\n') {
                code[i] = u' ';
            }
            break;
        case In::String:
        case In::Char:
            if (c == u'\\' && i + 1 < code.size()) {
                code[i] = code[i + 1] = u' ';
                ++i;
            } else {
                if (c == (in == In::String ? u'"' : u'\''))
                    in = In::Code;
                if (c != u'\n')
                    code[i] = u' ';
            }
            break;
        }
    }
    return code;
}

// The 1-based lines of every "AppNavigation::back(" that follows a co_await in the same
// outermost block (a function body, or a class or namespace block's function body).
QList<int> backAfterAwait(const QString& source) {
    static const QString kBack = QStringLiteral("AppNavigation::back(");
    static const QString kAwait = QStringLiteral("co_await");
    const QString code = strippedCode(source);
    QList<int> lines;
    // Function bodies: blocks opened at depth 0, or at depth 1 inside a namespace or class.
    int depth = 0;
    qsizetype bodyStart = -1;
    int bodyDepth = 0;
    QList<bool> scopeBlock; // per open brace: whether it opens a namespace, class or struct
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == u'{') {
            const QString before = code.mid(qMax<qsizetype>(0, i - 200), qMin<qsizetype>(i, 200));
            const qsizetype end = before.lastIndexOf(QRegularExpression(QStringLiteral("[;{}]")));
            const QString head = before.mid(end + 1);
            const bool scope = head.contains(
                QRegularExpression(QStringLiteral("\\b(namespace|class|struct|union|enum)\\b")));
            const bool enclosedByScopes =
                std::all_of(scopeBlock.cbegin(), scopeBlock.cend(), [](bool s) { return s; });
            if (bodyStart < 0 && !scope && enclosedByScopes) {
                bodyStart = i;
                bodyDepth = depth;
            }
            scopeBlock.append(scope);
            ++depth;
        } else if (c == u'}') {
            --depth;
            if (!scopeBlock.isEmpty())
                scopeBlock.removeLast();
            if (bodyStart >= 0 && depth == bodyDepth) {
                const QString body = code.mid(bodyStart, i - bodyStart);
                const qsizetype await = body.indexOf(kAwait);
                for (qsizetype at = await < 0 ? -1 : body.indexOf(kBack, await); at >= 0;
                     at = body.indexOf(kBack, at + 1))
                    lines.append(int(code.left(bodyStart + at).count(u'\n')) + 1);
                bodyStart = -1;
            }
        }
    }
    return lines;
}

} // namespace

class NavigationAfterAwaitTest : public QObject {
    Q_OBJECT
private slots:
    void scanFindsABackAfterAnAwait_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("back after the answer")
            << QStringLiteral("QCoro::Task<> Form::save() {\n"
                              "    co_await std::move(sending);\n"
                              "    AppNavigation::back(true);\n}\n")
            << QList<int>{3};
        QTest::newRow("back before the first await")
            << QStringLiteral("QCoro::Task<> confirm() {\n    AppNavigation::back();\n"
                              "    co_await delay(5);\n}\n")
            << QList<int>{};
        QTest::newRow("a click handler of a plain function")
            << QStringLiteral("namespace corvane {\nvoid Page::build() {\n"
                              "    connect(b, &B::clicked, this, [] { AppNavigation::back(); });\n"
                              "}\n}\n")
            << QList<int>{};
        QTest::newRow("closing by identity")
            << QStringLiteral("namespace corvane {\nQCoro::Task<> Form::save() {\n"
                              "    co_await std::move(sending);\n"
                              "    AppNavigation::close(screen, true);\n}\n}\n")
            << QList<int>{};
        QTest::newRow("inside a namespace, in a branch")
            << QStringLiteral("namespace corvane {\nQCoro::Task<> Form::save() {\n"
                              "    co_await std::move(sending);\n    if (ok) {\n"
                              "        AppNavigation::back(true);\n    }\n}\n}\n")
            << QList<int>{5};
        QTest::newRow("words in comments and strings do not count")
            << QStringLiteral("QCoro::Task<> Form::save() {\n    // co_await\n"
                              "    log(\"AppNavigation::back(\");\n}\n")
            << QList<int>{};
    }
    void scanFindsABackAfterAnAwait() {
        QFETCH(QString, source);
        QFETCH(QList<int>, lines);
        QCOMPARE(backAfterAwait(source), lines);
    }

    void noFlowGoesBackAfterAnAwait() {
        const QDir root(testsupport::sourceRoot());
        QStringList offenders;
        int scanned = 0;
        QDirIterator files(root.filePath(QStringLiteral("src")), {QStringLiteral("*.cpp")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            const QString source = QString::fromUtf8(file.readAll());
            ++scanned;
            for (const int line : backAfterAwait(source))
                offenders << QStringLiteral("%1:%2").arg(root.relativeFilePath(path)).arg(line);
        }
        QVERIFY(scanned > 0);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(u'\n')));
    }
};

VELKORA_TEST(NavigationAfterAwaitTest)
#include "tst_navigation_after_await.moc"
