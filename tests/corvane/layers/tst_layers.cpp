// The folders of the source tree form layers, read bottom-up: the platform; the app's logger and
// stored settings; the REST client and the models; the shared helpers; the wide-layout helpers;
// the shared widgets and controllers; the screens; the route table; the app. A file includes
// only files of its own layer or of layers below it. No folders include one another in a cycle
// of any length: neither the files' own folders nor the top-level folders (corvane/api,
// corvane/widget, platform/async, ...). The platform is a library of its own that includes
// nothing of the app.
#include "include_graph.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Layer {
    const char* pattern; // a regular expression over the path below src/
    int rank;
    const char* name;
};

// First match wins.
const Layer kLayers[] = {
    {"^platform/", 0, "platform"},
    {"^corvane/core/", 1, "logger, stored settings and date texts"},
    {"^corvane/(.*/)?models/", 2, "models"},
    {"^corvane/api/", 2, "REST client and request path"},
    {"^corvane/utils/", 3, "shared helpers"},
    {"^corvane/web/", 4, "wide-layout helpers"},
    {"^corvane/widget/screen/[^/]+/controllers/", 5, "feature controllers"},
    {"^corvane/widget/screen/", 6, "feature screens"},
    {"^corvane/widget/", 5, "shared widgets and controllers"},
    {"^corvane/(screens|whatsapp_integration|whatsapp_chat|whatsapp_connect)/", 6, "screens"},
    {"^corvane/(pages|middleware)/", 7, "route table"},
    {"^corvane/[^/]+$", 8, "app"},
    {"^host/", 9, "host"},
};

const Layer* layerOf(const QString& path) {
    for (const Layer& layer : kLayers)
        if (QRegularExpression(QString::fromLatin1(layer.pattern)).match(path).hasMatch())
            return &layer;
    return nullptr;
}

using velkora::test::FolderCycle;
using velkora::test::folderCycles;
using velkora::test::FolderLevel;
using velkora::test::Include;

// One line per cycle, at both levels, each with the includes that make its arrows.
QStringList cycleReport(const QList<Include>& includes) {
    QStringList report;
    for (const FolderCycle& cycle : folderCycles(includes, FolderLevel::Leaf))
        report << QStringLiteral("folders: ") + cycle.text();
    for (const FolderCycle& cycle : folderCycles(includes, FolderLevel::Top))
        report << QStringLiteral("top-level folders: ") + cycle.text();
    return report;
}

QString sourceTree() {
    return testsupport::sourceRoot() + QStringLiteral("/src");
}

} // namespace

class LayersTest : public QObject {
    Q_OBJECT
private slots:
    void includesPointDownOnly() {
        QVERIFY(QDir(sourceTree()).exists(QStringLiteral("corvane")));
        QStringList files;
        const QList<Include> includes = velkora::test::scanIncludes(sourceTree(), &files);
        QVERIFY(files.size() > 100);
        QStringList unknown;
        for (const QString& file : files)
            if (!layerOf(file))
                unknown << file;
        QStringList backArrows;
        for (const Include& include : includes) {
            const Layer* from = layerOf(include.from);
            const Layer* to = layerOf(include.to);
            if (!to)
                unknown << include.to;
            if (from && to && to->rank > from->rank)
                backArrows << QStringLiteral("%1 (%2) includes %3 (%4)")
                                  .arg(include.from, QString::fromLatin1(from->name), include.to,
                                       QString::fromLatin1(to->name));
        }
        unknown.removeDuplicates();
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
        QVERIFY2(backArrows.isEmpty(), qPrintable(backArrows.join(QLatin1Char('\n'))));
    }

    void foldersFormNoCycle() {
        const QStringList report = cycleReport(velkora::test::scanIncludes(sourceTree()));
        QVERIFY2(report.isEmpty(), qPrintable(report.join(QLatin1Char('\n'))));
    }

    // The check itself, on a tree of its own: a three-folder cycle fails with its path.
    void aThreeFolderCycleFailsWithItsPath() {
        const QString fixture =
            testsupport::testDataDir() + QStringLiteral("/fixtures/three_folder_cycle");
        QVERIFY(QDir(fixture).exists());
        const QString closing = QStringLiteral(
            " (corvane/a/alpha.h includes corvane/b/inner/beta.h; corvane/b/inner/beta.h "
            "includes corvane/c/gamma.h; corvane/c/gamma.h includes corvane/a/alpha.h)");
        const QStringList expected{
            QStringLiteral("folders: corvane/a -> corvane/b/inner -> corvane/c -> corvane/a") +
                closing,
            QStringLiteral("top-level folders: corvane/a -> corvane/b -> corvane/c -> corvane/a") +
                closing,
        };
        QCOMPARE(cycleReport(velkora::test::scanIncludes(fixture)), expected);
    }

    void cyclesOfAnyLength_data() {
        QTest::addColumn<QStringList>("includes"); // "from.h > to.h"
        QTest::addColumn<bool>("topLevel");
        QTest::addColumn<QStringList>("cycles"); // the folders of each cycle
        QTest::newRow("two folders") << QStringList{"x/a/1.h > x/b/2.h", "x/b/2.h > x/a/1.h"}
                                     << false << QStringList{"x/a -> x/b -> x/a"};
        QTest::newRow("four folders") << QStringList{"x/a/1.h > x/b/2.h", "x/b/2.h > x/c/3.h",
                                                     "x/c/3.h > x/d/4.h", "x/d/4.h > x/a/1.h"}
                                      << false << QStringList{"x/a -> x/b -> x/c -> x/d -> x/a"};
        QTest::newRow("the shortest way back is named")
            << QStringList{"x/a/1.h > x/b/2.h", "x/b/2.h > x/c/3.h", "x/c/3.h > x/a/1.h",
                           "x/b/2.h > x/a/1.h"}
            << false << QStringList{"x/a -> x/b -> x/a"};
        QTest::newRow("a chain is no cycle")
            << QStringList{"x/a/1.h > x/b/2.h", "x/b/2.h > x/c/3.h", "x/a/1.h > x/c/3.h"} << false
            << QStringList{};
        QTest::newRow("includes inside one folder make no arrow")
            << QStringList{"x/a/1.h > x/a/2.h", "x/a/2.h > x/a/1.h"} << false << QStringList{};
        QTest::newRow("two cycles apart")
            << QStringList{"x/a/1.h > x/b/2.h", "x/b/2.h > x/a/1.h", "x/c/3.h > x/d/4.h",
                           "x/d/4.h > x/c/3.h", "x/b/2.h > x/c/3.h"}
            << false << QStringList{"x/a -> x/b -> x/a", "x/c -> x/d -> x/c"};
        QTest::newRow("subfolders of two top-level folders: no cycle between the leaves")
            << QStringList{"x/a/p/1.h > x/b/2.h", "x/b/2.h > x/a/q/3.h"} << false << QStringList{};
        QTest::newRow("subfolders of two top-level folders: a cycle between the tops")
            << QStringList{"x/a/p/1.h > x/b/2.h", "x/b/2.h > x/a/q/3.h"} << true
            << QStringList{"x/a -> x/b -> x/a"};
        QTest::newRow("a top-level folder and its own subfolder are one")
            << QStringList{"x/a/1.h > x/a/p/2.h", "x/a/p/2.h > x/a/1.h"} << true << QStringList{};
    }
    void cyclesOfAnyLength() {
        QFETCH(QStringList, includes);
        QFETCH(bool, topLevel);
        QFETCH(QStringList, cycles);
        QList<Include> graph;
        for (const QString& line : includes) {
            const QStringList ends = line.split(QStringLiteral(" > "));
            graph.append({ends.at(0), ends.at(1)});
        }
        QStringList found;
        for (const FolderCycle& cycle :
             folderCycles(graph, topLevel ? FolderLevel::Top : FolderLevel::Leaf))
            found << cycle.folders.join(QStringLiteral(" -> "));
        QCOMPARE(found, cycles);
    }
};

VELKORA_TEST(LayersTest)
#include "tst_layers.moc"
