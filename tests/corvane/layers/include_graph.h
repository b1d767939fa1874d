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

struct FolderCycle {
    QStringList folders;  // first to last, the first repeated at the end: a -> b -> c -> a
    QStringList includes; // one include per arrow: "a/x.h includes b/y.h"
    [[nodiscard]] QString text() const;
};

// For each group of folders that reach one another, the shortest cycle through the group's
// first folder by name. Includes within one folder make no arrow.
QList<FolderCycle> folderCycles(const QList<Include>& includes, FolderLevel level);

} // namespace velkora::test
