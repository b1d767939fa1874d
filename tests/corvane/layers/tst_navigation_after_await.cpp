// No flow of the app goes "back" after it has awaited: by the time an answer comes, the page on
// top may be another one (a form opened again, a picker), and a plain back would close it. Such
// a flow closes its own page by identity (AppNavigation::close, Navigator::close) instead. The
// scan looks at every function and lambda body that awaits and reports a navigation back
// (AppNavigation::back, or back() on a navigator) written after an await of that same body.
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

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

// A brace-delimited block of the stripped source.
struct Block {
    qsizetype open = 0;    // the '{'
    qsizetype close = 0;   // the matching '}'
    bool function = false; // a function's or a lambda's body
};

// Whether the text before a '{' (back to the last ';', '{' or '}') opens a function's or a
// lambda's body: it ends with a parameter list (and perhaps qualifiers or a return type) that no
// if, for, while, switch or catch leads, or with a lambda's capture list.
bool opensFunction(const QString& head) {
    static const QRegularExpression scope(
        QStringLiteral("\\b(namespace|class|struct|union|enum)\\b"));
    if (head.contains(scope))
        return false;
    static const QRegularExpression tail(QStringLiteral(
        "(\\)|\\])\\s*(mutable|const|noexcept|override|final|->\\s*[\\w:<>,\\s*&]+)*\\s*$"));
    const QRegularExpressionMatch match = tail.match(head);
    if (!match.hasMatch())
        return false;
    if (match.captured(1) == QLatin1String("]"))
        return true;
    // The word before the parameter list's '('.
    int depth = 0;
    for (qsizetype i = match.capturedStart(1); i >= 0; --i) {
        if (head.at(i) == u')')
            ++depth;
        else if (head.at(i) == u'(' && --depth == 0) {
            static const QRegularExpression control(
                QStringLiteral("\\b(if|for|while|switch|catch)\\s*$"));
            return !head.left(i).contains(control);
        }
    }
    return false;
}

// The 1-based lines of every navigation back ("AppNavigation::back(", or back() called on a
// navigator) that follows a co_await in the same function or lambda body (an await inside a
// lambda counts only for that lambda).
QList<int> backAfterAwait(const QString& source) {
    static const QRegularExpression kBack(QStringLiteral(
        "AppNavigation::back\\(|(\\b\\w*[Nn]avigator\\w*|\\bnav|Navigator::current\\(\\))\\s*->"
        "\\s*back\\("));
    static const QString kAwait = QStringLiteral("co_await");
    const QString code = strippedCode(source);
    QList<Block> blocks;
    QList<qsizetype> open;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code.at(i) == u'{') {
            const QString before = code.mid(qMax<qsizetype>(0, i - 300), qMin<qsizetype>(i, 300));
            const qsizetype end = before.lastIndexOf(QRegularExpression(QStringLiteral("[;{}]")));
            Block block;
            block.open = i;
            block.function = opensFunction(before.mid(end + 1));
            open.append(blocks.size());
            blocks.append(block);
        } else if (code.at(i) == u'}' && !open.isEmpty()) {
            blocks[open.takeLast()].close = i;
        }
    }
    // The innermost function or lambda body holding `at`; -1 when none.
    const auto functionOf = [&blocks](qsizetype at) {
        qsizetype best = -1;
        for (qsizetype b = 0; b < blocks.size(); ++b)
            if (blocks[b].function && blocks[b].open < at && at < blocks[b].close &&
                (best < 0 || blocks[b].open > blocks[best].open))
                best = b;
        return best;
    };
    QList<int> lines;
    for (QRegularExpressionMatchIterator backs = kBack.globalMatch(code); backs.hasNext();) {
        const qsizetype at = backs.next().capturedStart();
        const qsizetype function = functionOf(at);
        if (function < 0)
            continue;
        for (qsizetype await = code.indexOf(kAwait, blocks[function].open);
             await >= 0 && await < at; await = code.indexOf(kAwait, await + 1)) {
            if (functionOf(await) == function) {
                lines.append(int(code.left(at).count(u'\n')) + 1);
                break;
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
        QTest::newRow("a navigator's back after the answer")
            << QStringLiteral("QCoro::Task<> Form::save() {\n"
                              "    co_await std::move(sending);\n"
                              "    if (auto* navigator = Navigator::current())\n"
                              "        navigator->back();\n"
                              "    Navigator::current()->back();\n}\n")
            << QList<int>{4, 5};
        QTest::newRow("a lambda that awaits, then goes back")
            << QStringLiteral("void Page::build() {\n"
                              "    run([]() -> QCoro::Task<> {\n"
                              "        co_await delay(5);\n"
                              "        nav->back();\n    });\n}\n")
            << QList<int>{4};
        QTest::newRow("a click handler beside a lambda that awaits")
            << QStringLiteral("Widget* Page::build() {\n"
                              "    params.onSave = [this]() -> QCoro::Task<> {\n"
                              "        co_await save();\n    };\n"
                              "    params.onBack = [] { AppNavigation::back(); };\n}\n")
            << QList<int>{};
        QTest::newRow("an await in a branch of the same function")
            << QStringLiteral("QCoro::Task<> Form::save() {\n    if (ok) {\n"
                              "        co_await delay(5);\n    }\n"
                              "    for (int i = 0; i < 2; ++i) {\n"
                              "        navigator->back();\n    }\n}\n")
            << QList<int>{6};
        QTest::newRow("a container's back is no navigation")
            << QStringLiteral("QCoro::Task<> f() {\n    co_await delay(5);\n"
                              "    use(stack.back());\n    use(m_stack->back());\n}\n")
            << QList<int>{};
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
