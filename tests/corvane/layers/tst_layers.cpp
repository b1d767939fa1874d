// The folders of the source tree form layers, read bottom-up: the platform; the app's logger and
// stored settings; the REST client and the models; the shared helpers; the wide-layout helpers;
// the shared widgets and controllers; the screens; the route table; the app. A file includes
// only files of its own layer or of layers below it, and no two folders of the app include each
// other (the platform is one layer of its own, built and tested as a whole).
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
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
    {"^corvane/utils/core/", 1, "logger and stored settings"},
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

QString folderOf(const QString& path) {
    return path.section(QLatin1Char('/'), 0, -2);
}

} // namespace

class LayersTest : public QObject {
    Q_OBJECT
private slots:
    void includesPointDownOnly() {
        const QString src = testsupport::sourceRoot() + QStringLiteral("/src");
        QVERIFY(QDir(src).exists(QStringLiteral("corvane")));
        const QRegularExpression include(
            QStringLiteral("^\\s*#\\s*include\\s+\"((platform|corvane|host)/[^\"]+)\""));
        QStringList backArrows;
        QStringList unknown;
        // folder -> folders it includes
        QHash<QString, QSet<QString>> edges;
        QDirIterator files(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        int fileCount = 0;
        while (files.hasNext()) {
            const QString path = QDir(src).relativeFilePath(files.next());
            ++fileCount;
            const Layer* from = layerOf(path);
            if (!from) {
                unknown << path;
                continue;
            }
            QFile file(QDir(src).filePath(path));
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            while (!file.atEnd()) {
                const QString line = QString::fromUtf8(file.readLine());
                const auto match = include.match(line);
                if (!match.hasMatch())
                    continue;
                const QString target = match.captured(1);
                const Layer* to = layerOf(target);
                if (!to) {
                    unknown << target;
                    continue;
                }
                if (to->rank > from->rank)
                    backArrows << QStringLiteral("%1 (%2) includes %3 (%4)")
                                      .arg(path, QString::fromLatin1(from->name), target,
                                           QString::fromLatin1(to->name));
                if (folderOf(path) != folderOf(target) &&
                    path.startsWith(QLatin1String("corvane/")))
                    edges[folderOf(path)].insert(folderOf(target));
            }
        }
        QVERIFY(fileCount > 100);
        QStringList mutual;
        for (auto it = edges.cbegin(); it != edges.cend(); ++it)
            for (const QString& to : it.value())
                if (it.key() < to && edges.value(to).contains(it.key()))
                    mutual << it.key() + QStringLiteral(" <-> ") + to;
        unknown.removeDuplicates();
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
        QVERIFY2(backArrows.isEmpty(), qPrintable(backArrows.join(QLatin1Char('\n'))));
        QVERIFY2(mutual.isEmpty(), qPrintable(mutual.join(QLatin1Char('\n'))));
    }
};

VELKORA_TEST(LayersTest)
#include "tst_layers.moc"
