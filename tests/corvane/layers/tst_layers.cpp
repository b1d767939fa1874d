// The folders of the source tree form layers, read bottom-up: the platform (a library of its own
// that includes nothing of the app); the app's logger and stored settings (core); the REST client
// and the models; the helpers that hold no widget (utils); the state and rules several features
// share (business, no widget); the shared widgets (ui); the features, each in a folder of its own;
// the route table and start-up (app); the host. A file includes only files of its own layer or of
// layers below it, and a feature includes no other feature: what two features need lives a layer
// down, and a screen of another feature is opened by its route name. No folders include one
// another in a cycle at any depth of the tree.
//
// The tree is moving into that shape: each of today's folders is ranked by the home it moves to,
// and kIncludesToMove names each include that still stands against the rule.
#include "include_graph.h"
#include "includes_to_move.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

struct Home {
    const char* pattern; // a regular expression over the path below src/
    int rank;
    const char* layer;
    const char* feature; // for the features' rank: the feature's name, "" to take the folder's
};

constexpr int kFeatures = 6;

// First match wins. The tree's own folders come first; below them each folder still to move,
// ranked by its home.
const Home kHomes[] = {
    {"^platform/", 0, "platform", ""},
    {"^corvane/core/", 1, "core", ""},
    {"^corvane/(api|models)/", 2, "api and models", ""},
    // Helpers that draw or hold widgets move from utils/ to ui/ (the theme to ui/theme/).
    {"^corvane/utils/(app_navigation|app_text_style|back_button_handler|expandable_section_meta|"
     "form_validation_ux|keyboard_focus_helper|modern_toast|overlay_focus_helper|"
     "selection_error_widget|shake_widget|small_utils|theme_colors|app_colors|app_theme|"
     "theme_metrics|whatsapp_shades|helper/(app_dialog_helper|card_action_helper|"
     "keyboard_dismiss_helper|order_helper|whatsapp_business_dialog)|"
     "imageshandler/(image_pipeline|square_crop_dialog))\\.(h|cpp)$",
     5, "ui", ""},
    {"^corvane/utils/", 3, "utils", ""},
    {"^corvane/business/", 4, "business", ""},
    {"^corvane/ui/", 5, "ui", ""},
    {"^corvane/features/[^/]+/", kFeatures, "features", ""},
    {"^corvane/app/", 7, "app", ""},
    {"^host/", 8, "host", ""},

    // Still to move.
    {"^corvane/[^/]+$", 7, "app", ""},
    {"^corvane/(pages|middleware)/", 7, "app", ""},
    {"^corvane/web/", 5, "ui", ""},
    {"^corvane/widget/(controllers|bottomsheets/services/generic/controllers|"
     "screen/settings/invoice_setting/controller)/",
     4, "business", ""},
    {"^corvane/widget/screen/(profile/controllers/profile_detail_controller|"
     "account/controllers/account_setting_controller)",
     4, "business", ""},
    {"^corvane/(whatsapp_chat|whatsapp_integration|whatsapp_connect|screens/whatsapp)/", kFeatures,
     "features", "whatsapp"},
    {"^corvane/widget/screen/settings/(controllers|ui)/whatsapp_setting_", kFeatures, "features",
     "whatsapp"},
    {"^corvane/widget/(screen/(jobsheet|garment|payment)|bottomsheets/(services|garments)|"
     "cards/(jobsheet|payment))/",
     kFeatures, "features", "jobcard"},
    {"^corvane/widget/(screen/(account/report|report|commission_report)|cards/report)/", kFeatures,
     "features", "reports"},
    {"^corvane/widget/screen/account/", kFeatures, "features", "accounting"},
    {"^corvane/widget/(screen/(customer|bank)|cards/customer)/", kFeatures, "features",
     "customers"},
    {"^corvane/widget/screen/vehicle/", kFeatures, "features", "vehicles"},
    {"^corvane/widget/(screen/(productservice|shop)|cards/productservice)/", kFeatures, "features",
     "catalogue"},
    {"^corvane/widget/(screen/(employee|attendance|manage_commission)|cards/"
     "(employee|commission))/",
     kFeatures, "features", "staff"},
    {"^corvane/widget/(screen|cards)/amc/", kFeatures, "features", "amc"},
    {"^corvane/widget/screen/due_payment/", kFeatures, "features", "dues"},
    {"^corvane/widget/(screen/(profile|generic_profile_and_business_new|mobileemailaddupdate|"
     "garage_shop_detail)|imagesection|cards/branch)/",
     kFeatures, "features", "profile"},
    {"^corvane/widget/screen/(settings|more|contact_us|privacy|referearn)/", kFeatures, "features",
     "settings"},
    {"^corvane/screens/user/", kFeatures, "features", "customer_app"},
    {"^corvane/(screens/salesmen|widget/screen/sales|widget/cards/(sales|salesmen))/", kFeatures,
     "features", "field_sales"},
    {"^corvane/screens/(register|splash|multiple_logout)/", kFeatures, "features", "signin"},
    {"^corvane/(screens/(shells|home|garage|shop|shop_employee|garage_employee)|"
     "widget/screen/(generic_home|history|remark|generic))/",
     kFeatures, "features", "shells"},
    // The shared widgets, the card bases and the cards several features show.
    {"^corvane/widget/", 5, "ui", ""},
};

struct Placed {
    const Home* home = nullptr;
    QString feature; // for a feature's file
};

Placed placeOf(const QString& path) {
    static const QRegularExpression featureFolder(QStringLiteral("^corvane/features/([^/]+)/"));
    static const QList<QRegularExpression> patterns = [] {
        QList<QRegularExpression> compiled;
        for (const Home& home : kHomes)
            compiled << QRegularExpression(QString::fromLatin1(home.pattern));
        return compiled;
    }();
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        const Home& home = kHomes[i];
        if (!patterns[i].match(path).hasMatch())
            continue;
        Placed placed{&home, QString::fromLatin1(home.feature)};
        if (home.rank == kFeatures && placed.feature.isEmpty())
            placed.feature = featureFolder.match(path).captured(1);
        return placed;
    }
    return {};
}

using velkora::test::FolderCycle;
using velkora::test::folderCycles;
using velkora::test::FolderLevel;
using velkora::test::Include;

QString entryOf(const Include& include) {
    return include.from + QStringLiteral(" -> ") + include.to;
}

// Why an include stands against the rule; empty when it does not.
QString refusal(const Include& include) {
    const Placed from = placeOf(include.from);
    const Placed to = placeOf(include.to);
    if (!from.home || !to.home)
        return {};
    if (to.home->rank > from.home->rank)
        return QStringLiteral("%1 (%2) includes %3 (%4): a back arrow")
            .arg(include.from, QString::fromLatin1(from.home->layer), include.to,
                 QString::fromLatin1(to.home->layer));
    if (from.home->rank == kFeatures && to.home->rank == kFeatures && from.feature != to.feature)
        return QStringLiteral("%1 includes %2: move what both need to business/ or ui/, or open it "
                              "by route")
            .arg(include.from, include.to);
    return {};
}

// The cycles at every depth of the folder tree, one line each, with the includes that close it.
QStringList cycleReport(const QList<Include>& includes) {
    QStringList report;
    for (int depth = 1; depth <= velkora::test::deepestFolder(includes); ++depth)
        for (const FolderCycle& cycle : folderCycles(includes, depth))
            report << QStringLiteral("depth %1: ").arg(depth) + cycle.text();
    report.removeDuplicates();
    return report;
}

// The includes of the tree less those the list names.
QList<Include> unlisted(const QList<Include>& includes, const QSet<QString>& listed) {
    QList<Include> left;
    for (const Include& include : includes)
        if (!listed.contains(entryOf(include)))
            left << include;
    return left;
}

QSet<QString> listedIncludes() {
    QSet<QString> listed;
    for (const char* entry : velkora::test::kIncludesToMove)
        if (*entry != '\0')
            listed.insert(QString::fromUtf8(entry));
    return listed;
}

QString sourceTree() {
    return testsupport::sourceRoot() + QStringLiteral("/src");
}

QList<Include> graphOf(const QStringList& lines) {
    QList<Include> graph;
    for (const QString& line : lines) {
        const QStringList ends = line.split(QStringLiteral(" > "));
        graph.append({ends.at(0), ends.at(1)});
    }
    return graph;
}

} // namespace

class LayersTest : public QObject {
    Q_OBJECT
private slots:
    void everyFileHasAHome() {
        QVERIFY(QDir(sourceTree()).exists(QStringLiteral("corvane")));
        QStringList files;
        const QList<Include> includes = velkora::test::scanIncludes(sourceTree(), &files);
        QVERIFY(files.size() > 100);
        QStringList unknown;
        for (const QString& file : files)
            if (!placeOf(file).home)
                unknown << file;
        for (const Include& include : includes)
            if (!placeOf(include.to).home)
                unknown << include.to;
        unknown.removeDuplicates();
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
    }

    // Each include points down the layers and stays inside its feature, but those the list
    // names; each listed one still stands against the rule or closes a cycle.
    void includesFollowTheLayers() {
        const QList<Include> includes = velkora::test::scanIncludes(sourceTree());
        const QSet<QString> listed = listedIncludes();
        QStringList refused;
        QSet<QString> standing;
        for (const Include& include : includes) {
            const QString entry = entryOf(include);
            const QString why = refusal(include);
            if (why.isEmpty())
                continue;
            standing.insert(entry);
            if (!listed.contains(entry))
                refused << why;
        }
        // One line each: a failure's message is cut short, the log keeps them all.
        for (const QString& why : refused)
            qWarning("%s", qPrintable(why));
        QVERIFY2(refused.isEmpty(), qPrintable(QString::number(refused.size()) +
                                               QStringLiteral(" includes against the rule; ") +
                                               refused.join(QLatin1Char('\n'))));

        const QList<Include> left = unlisted(includes, listed);
        const int deepest = velkora::test::deepestFolder(includes);
        QHash<QString, Include> byEntry;
        for (const Include& include : includes)
            byEntry.insert(entryOf(include), include);
        QStringList stale;
        QList<Include> unproven; // listed and against no rule: each must close a cycle
        for (const QString& entry : listed) {
            if (!byEntry.contains(entry))
                stale << entry + QStringLiteral(" (no such include)");
            else if (!standing.contains(entry))
                unproven << byEntry.value(entry);
        }
        QList<bool> closes(unproven.size(), false);
        for (int depth = 1; depth <= deepest; ++depth) {
            const QList<bool> atDepth = velkora::test::closeCycles(left, unproven, depth);
            for (qsizetype i = 0; i < closes.size(); ++i)
                closes[i] = closes[i] || atDepth[i];
        }
        for (qsizetype i = 0; i < unproven.size(); ++i)
            if (!closes[i])
                stale << entryOf(unproven[i]) + QStringLiteral(" (follows the rule now)");
        stale.sort();
        for (const QString& entry : stale)
            qWarning("stale: %s", qPrintable(entry));
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("take these off kIncludesToMove:\n") +
                                             stale.join(QLatin1Char('\n'))));
    }

    void foldersFormNoCycleAtAnyDepth() {
        const QStringList report =
            cycleReport(unlisted(velkora::test::scanIncludes(sourceTree()), listedIncludes()));
        for (const QString& cycle : report)
            qWarning("%s", qPrintable(cycle));
        QVERIFY2(report.isEmpty(), qPrintable(report.join(QLatin1Char('\n'))));
    }

    // The rule itself, on made-up paths: which includes it refuses, and how it says so.
    void theRule_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("refusal"); // empty: the include follows the rule
        const QString byRoute =
            QStringLiteral(": move what both need to business/ or ui/, or open it by route");
        QTest::newRow("a feature into another")
            << "corvane/features/accounting/ui/x.cpp"
            << "corvane/features/customers/controllers/y.h"
            << QStringLiteral("corvane/features/accounting/ui/x.cpp includes "
                              "corvane/features/customers/controllers/y.h") +
                   byRoute;
        QTest::newRow("inside one feature") << "corvane/features/amc/ui/a.cpp"
                                            << "corvane/features/amc/controllers/b.h"
                                            << "";
        for (const char* below :
             {"corvane/business/b.h", "corvane/ui/u.h", "corvane/models/m.h", "corvane/api/a.h",
              "corvane/core/c.h", "corvane/utils/t.h", "platform/nav/navigator.h"})
            QTest::newRow(below) << "corvane/features/dues/ui/d.cpp" << below << "";
        QTest::newRow("business into a feature")
            << "corvane/business/b.cpp"
            << "corvane/features/amc/models/plan.h"
            << "corvane/business/b.cpp (business) includes corvane/features/amc/models/plan.h "
               "(features): a back arrow";
        QTest::newRow("ui into a feature")
            << "corvane/ui/card.cpp"
            << "corvane/features/jobcard/ui/form.h"
            << "corvane/ui/card.cpp (ui) includes corvane/features/jobcard/ui/form.h (features): "
               "a back arrow";
        QTest::newRow("business into ui")
            << "corvane/business/b.cpp"
            << "corvane/ui/toast.h"
            << "corvane/business/b.cpp (business) includes corvane/ui/toast.h (ui): a back arrow";
        QTest::newRow("a folder still to move, by its home")
            << "corvane/widget/screen/account/ui/v.cpp"
            << "corvane/widget/screen/customer/controllers/c.h"
            << QStringLiteral("corvane/widget/screen/account/ui/v.cpp includes "
                              "corvane/widget/screen/customer/controllers/c.h") +
                   byRoute;
        QTest::newRow("the app over every feature") << "corvane/app/routes.cpp"
                                                    << "corvane/features/signin/ui/login.h"
                                                    << "";
    }
    void theRule() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, refusal);
        QCOMPARE(::refusal({from, to}), refusal);
    }

    // A listed include is left out of the cycle check; the one it closes shows without it.
    void aListedIncludeLeavesTheCycleCheck() {
        const QList<Include> graph =
            graphOf({"corvane/ui/a/1.h > corvane/ui/b/2.h", "corvane/ui/b/2.h > corvane/ui/a/3.h"});
        QCOMPARE(cycleReport(graph).size(), 1);
        const QSet<QString> listed{QStringLiteral("corvane/ui/b/2.h -> corvane/ui/a/3.h")};
        QVERIFY(cycleReport(unlisted(graph, listed)).isEmpty());
        const QList<Include> left = unlisted(graph, listed);
        QCOMPARE(velkora::test::closeCycles(left, {graph.at(1)}, 3), QList<bool>{true});
        QCOMPARE(velkora::test::closeCycles(left, {graph.at(1)}, 2), QList<bool>{false});
    }

    // A cycle that only the third level shows: each leaf folder includes the other feature's
    // controllers, never its ui, and both sit in one second-level folder.
    void aCycleAtTheThirdLevelFailsWithItsPath() {
        const QList<Include> graph =
            graphOf({"corvane/features/a/ui/1.h > corvane/features/b/controllers/2.h",
                     "corvane/features/b/ui/3.h > corvane/features/a/controllers/4.h"});
        QVERIFY(folderCycles(graph, FolderLevel::Leaf).isEmpty());
        QVERIFY(folderCycles(graph, FolderLevel::Top).isEmpty());
        QCOMPARE(cycleReport(graph),
                 QStringList{QStringLiteral(
                     "depth 3: corvane/features/a -> corvane/features/b -> corvane/features/a "
                     "(corvane/features/a/ui/1.h includes corvane/features/b/controllers/2.h; "
                     "corvane/features/b/ui/3.h includes corvane/features/a/controllers/4.h)")});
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
        const QList<Include> includes = velkora::test::scanIncludes(fixture);
        QStringList found;
        for (const FolderCycle& cycle : folderCycles(includes, FolderLevel::Leaf))
            found << QStringLiteral("folders: ") + cycle.text();
        for (const FolderCycle& cycle : folderCycles(includes, FolderLevel::Top))
            found << QStringLiteral("top-level folders: ") + cycle.text();
        QCOMPARE(found, expected);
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
        const QList<Include> graph = graphOf(includes);
        QStringList found;
        for (const FolderCycle& cycle :
             folderCycles(graph, topLevel ? FolderLevel::Top : FolderLevel::Leaf))
            found << cycle.folders.join(QStringLiteral(" -> "));
        QCOMPARE(found, cycles);
    }
};

VELKORA_TEST(LayersTest)
#include "tst_layers.moc"
