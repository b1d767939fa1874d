/*
 * Turns the quoted includes of a source tree into a directed graph between folders and looks for
 * ways round it. scanIncludes gives the file pairs; graphOf cuts both paths to folders and keeps
 * one include per arrow as evidence. groupsOf then finds the folders that reach one another, and
 * shortestCycle picks one short cycle from each group. closeCycles builds the same kind of graph
 * but only asks, for given includes, whether the included folder leads back to the including one.
 */
#include "include_graph.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QQueue>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>

namespace velkora::test {

QList<Include> scanIncludes(const QString& root, QStringList* files) {
    static const QRegularExpression include(
        QStringLiteral("^\\s*#\\s*include\\s+\"((platform|corvane|host)/[^\"]+)\""));
    QStringList paths;
    QDirIterator found(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        paths << QDir(root).relativeFilePath(found.next());
    // QDirIterator promises no order, and the order here decides which include stands for an arrow
    // in graphOf.
    paths.sort();
    QList<Include> includes;
    for (const QString& path : paths) {
        QFile file(QDir(root).filePath(path));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const auto match = include.match(QString::fromUtf8(file.readLine()));
            if (match.hasMatch())
                includes.append({path, match.captured(1)});
        }
    }
    if (files)
        *files = paths;
    return includes;
}

QString folderAt(const QString& path, FolderLevel level) {
    // The number of slashes is the number of folder levels, so Leaf cuts nothing:
    // corvane/widget/list/a.h has 3 and keeps corvane/widget/list, while Top gives corvane/widget.
    return folderAt(path, level == FolderLevel::Top ? 2 : int(path.count(QLatin1Char('/'))));
}

QString folderAt(const QString& path, int depth) {
    const QStringList parts = path.split(QLatin1Char('/'));
    // The last part is the file name and does not count as a folder: corvane/main.cpp has two
    // parts, so it gives corvane even when 2 levels are asked for.
    const qsizetype folderDepth = parts.size() - 1;
    return parts.mid(0, std::min<qsizetype>(depth, folderDepth)).join(QLatin1Char('/'));
}

int deepestFolder(const QList<Include>& includes) {
    // Stays 0 for an empty list.
    qsizetype deepest = 0;
    for (const Include& include : includes)
        deepest = std::max(
            {deepest, include.from.count(QLatin1Char('/')), include.to.count(QLatin1Char('/'))});
    return int(deepest);
}

QString FolderCycle::text() const {
    return folders.join(QStringLiteral(" -> ")) + QStringLiteral(" (") +
           includes.join(QStringLiteral("; ")) + QLatin1Char(')');
}

namespace {

// Folder -> folder it includes -> the first include that makes the arrow. Ordered maps keep
// the cycles found, and the includes named, the same from run to run.
using Graph = QMap<QString, QMap<QString, Include>>;

// The groups of folders that reach one another (Tarjan's strongly connected components), those
// of two folders or more only.
QList<QStringList> groupsOf(const Graph& graph) {
    // `index` is the order of first visit, `low` the smallest index found reachable among folders
    // still on the stack. With a -> b -> c -> a and c -> d, c meets a on the stack and takes low
    // 0, which passes up to b and a; d keeps low 3, equal to its index, and comes off as a group
    // of its own.
    QHash<QString, int> index;
    QHash<QString, int> low;
    QStringList stack;
    QSet<QString> onStack;
    QList<QStringList> groups;
    int next = 0;
    std::function<void(const QString&)> visit = [&](const QString& folder) {
        index[folder] = low[folder] = next++;
        stack << folder;
        onStack.insert(folder);
        const auto arrows = graph.value(folder);
        for (auto it = arrows.cbegin(); it != arrows.cend(); ++it) {
            const QString& to = it.key();
            if (!index.contains(to)) {
                visit(to);
                low[folder] = std::min(low[folder], low[to]);
            } else if (onStack.contains(to)) {
                // A visited folder that has left the stack belongs to a finished group; letting it
                // lower the value would keep this folder's own group from being closed.
                low[folder] = std::min(low[folder], index[to]);
            }
        }
        if (low[folder] != index[folder])
            return;
        QStringList group;
        QString member;
        do {
            member = stack.takeLast();
            onStack.remove(member);
            group << member;
        } while (member != folder);
        // A single folder is no cycle, since graphOf makes no arrow from a folder to itself.
        if (group.size() > 1) {
            group.sort();
            groups << group;
        }
    };
    for (auto it = graph.cbegin(); it != graph.cend(); ++it)
        if (!index.contains(it.key()))
            visit(it.key());
    // Groups are collected in the order the search finishes them, not by name.
    std::sort(groups.begin(), groups.end());
    return groups;
}

// The shortest way from the group's first folder back to itself, inside the group.
FolderCycle shortestCycle(const Graph& graph, const QStringList& group) {
    const QString start = group.first();
    const QSet<QString> members(group.cbegin(), group.cend());
    QHash<QString, QString> cameFrom;
    QQueue<QString> queue;
    queue.enqueue(start);
    QString last;
    // Breadth first, so the first arrow found back to `start` closes a shortest cycle. The group
    // must come from groupsOf: its folders reach one another, which guarantees that `last` is set
    // before the walk back below.
    while (!queue.isEmpty() && last.isEmpty()) {
        const QString folder = queue.dequeue();
        const auto arrows = graph.value(folder);
        for (auto it = arrows.cbegin(); it != arrows.cend(); ++it) {
            const QString& to = it.key();
            if (to == start) {
                last = folder;
                break;
            }
            if (members.contains(to) && !cameFrom.contains(to)) {
                cameFrom.insert(to, folder);
                queue.enqueue(to);
            }
        }
    }
    QStringList path;
    for (QString folder = last; folder != start; folder = cameFrom.value(folder))
        path.prepend(folder);
    path.prepend(start);
    path.append(start);
    FolderCycle cycle;
    cycle.folders = path;
    for (qsizetype i = 0; i + 1 < path.size(); ++i) {
        const Include include = graph.value(path[i]).value(path[i + 1]);
        cycle.includes << include.from + QStringLiteral(" includes ") + include.to;
    }
    return cycle;
}

// The arrows between the folders of `includes`, `folderOf` cutting a file's path to its folder.
template <typename FolderOf>
Graph graphOf(const QList<Include>& includes, FolderOf folderOf) {
    Graph graph;
    for (const Include& include : includes) {
        const QString from = folderOf(include.from);
        const QString to = folderOf(include.to);
        if (from == to)
            continue;
        if (!graph[from].contains(to))
            graph[from].insert(to, include);
        // Inserting without the check would replace the arrows `to` already has with an empty map.
        if (!graph.contains(to))
            graph.insert(to, {}); // every folder is a node, also one that includes nothing
    }
    return graph;
}

QList<FolderCycle> cyclesOf(const Graph& graph) {
    QList<FolderCycle> cycles;
    for (const QStringList& group : groupsOf(graph))
        cycles << shortestCycle(graph, group);
    return cycles;
}

} // namespace

QList<FolderCycle> folderCycles(const QList<Include>& includes, int depth) {
    return cyclesOf(
        graphOf(includes, [depth](const QString& path) { return folderAt(path, depth); }));
}

QList<bool> closeCycles(const QList<Include>& includes, const QList<Include>& candidates,
                        int depth) {
    const auto folderOf = [depth](const QString& path) { return folderAt(path, depth); };
    const Graph graph = graphOf(includes, folderOf);
    QList<bool> closes;
    for (const Include& include : candidates) {
        // The search runs from the included folder towards the including one. If b already
        // includes a, a candidate from a to b starts at b, finds a and gives true. With both files
        // in one folder the loop does not run and the answer is false.
        const QString from = folderOf(include.from);
        const QString start = folderOf(include.to);
        bool back = false;
        QSet<QString> seen{start};
        QQueue<QString> queue;
        queue.enqueue(start);
        while (from != start && !back && !queue.isEmpty()) {
            const auto arrows = graph.value(queue.dequeue());
            for (auto it = arrows.cbegin(); it != arrows.cend() && !back; ++it) {
                back = it.key() == from;
                // Queuing a folder only once ends the search even when the graph already has
                // cycles.
                if (!seen.contains(it.key())) {
                    seen.insert(it.key());
                    queue.enqueue(it.key());
                }
            }
        }
        closes << back;
    }
    return closes;
}

QList<FolderCycle> folderCycles(const QList<Include>& includes, FolderLevel level) {
    return cyclesOf(
        graphOf(includes, [level](const QString& path) { return folderAt(path, level); }));
}

} // namespace velkora::test
