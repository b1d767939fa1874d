// The include graph of the source tree, read as arrows between folders, and the cycles in it.
// A cycle of any length means the folders on it cannot be built, read or moved one without the
// others; the layer test lists each with the includes that close it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velkora::test {

// One include of the tree: the including file and the included one, both relative to the root.
struct Include {
    QString from;
    QString to;
};

// Every `#include "platform/..."`, `"corvane/..."` or `"host/..."` of the .h and .cpp files
// below `root`, in file order. `files` (when given) receives every file read, relative to `root`.
QList<Include> scanIncludes(const QString& root, QStringList* files = nullptr);

// The folder an arrow starts or ends at: the file's own folder, or the folder of the first two
// levels ("corvane/widget", "platform/async"; "corvane" for the app's files at its top).
enum class FolderLevel { Leaf, Top };
QString folderAt(const QString& path, FolderLevel level);
// The file's folder cut to its first `depth` levels (a file less deep: its own folder).
QString folderAt(const QString& path, int depth);
// The deepest folder level of any file of `includes`.
int deepestFolder(const QList<Include>& includes);

struct FolderCycle {
    QStringList folders;  // first to last, the first repeated at the end: a -> b -> c -> a
    QStringList includes; // one include per arrow: "a/x.h includes b/y.h"
    [[nodiscard]] QString text() const;
};

// For each group of folders that reach one another, the shortest cycle through the group's
// first folder by name. Includes within one folder make no arrow.
QList<FolderCycle> folderCycles(const QList<Include>& includes, FolderLevel level);
QList<FolderCycle> folderCycles(const QList<Include>& includes, int depth);
// For each of `candidates`: whether its folders at `depth` are two, and the folder it includes
// reaches back to the one that includes it through `includes`, so that it closes a cycle there.
QList<bool> closeCycles(const QList<Include>& includes, const QList<Include>& candidates,
                        int depth);

} // namespace velkora::test
