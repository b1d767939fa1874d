// The entry tables of the four business "Dashboard" menus. The garage owner's is written out;
// the shop owner's is derived from it by its differences (no Marketplace group, another
// top-level order, its own Report and Settings groups); both employee menus share one short
// table.
#pragma once

#include "corvane/screens/home/dashboard_entry.h"

#include <QStringList>

namespace corvane {

class DashboardMenuTables final {
public:
    DashboardMenuTables() = delete;

    [[nodiscard]] static const QList<DashboardEntry>& garageOwner();
    [[nodiscard]] static const QList<DashboardEntry>& shopOwner();
    [[nodiscard]] static const QList<DashboardEntry>& employee();

    // The entries of `pool` titled as in `titles`, in that order (the first of a title wins);
    // a title not in the pool is left out.
    [[nodiscard]] static QList<DashboardEntry> pick(const QList<DashboardEntry>& pool,
                                                    const QStringList& titles);
    // The entry titled `title` at the top of `entries` (an empty entry when none).
    [[nodiscard]] static DashboardEntry find(const QList<DashboardEntry>& entries,
                                             const QString& title);
};

} // namespace corvane
