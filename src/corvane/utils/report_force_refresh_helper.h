// Reloads, from page 1, the controller that serves a report or voucher route when it is
// registered already (a screen opened again from the "Dashboard" menu would otherwise show
// the data of its first visit). A controller not registered yet is left alone.
#pragma once

#include "platform/state/registry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

class ReportForceRefreshHelper final {
public:
    // Starts the reload of the registered controller (none when nothing is registered).
    using Refresher = std::function<std::optional<QCoro::Task<>>()>;

    struct Row {
        QStringList routes;
        QString controller; // the class that serves the routes
        QString tag;        // its registry tag; empty for none
        // Refreshes the registered controller; empty while the class does not exist yet.
        Refresher refresh;
    };

    // Finds the row of `route` (in table order) and reloads its controller when registered;
    // returns when the reload has finished. Routes not in the table do nothing.
    static QCoro::Task<> refreshByRoute(QString route);

    // The table, in order.
    [[nodiscard]] static const QList<Row>& rows();

    // Sets the refresher of the row of `route` (the file of a controller class that this helper
    // cannot know sets its own). A route not in the table changes nothing.
    static void setRefresher(const QString& route, Refresher refresh);

    // The refresher of a class C registered under `tag`; with `untaggedFallback`, the one
    // registered without a tag when none is registered under `tag`.
    template <typename C>
    [[nodiscard]] static Refresher refresherOf(QString tag, bool untaggedFallback = false) {
        return [tag, untaggedFallback]() -> std::optional<QCoro::Task<>> {
            auto& registry = platform::state::Registry::instance();
            if (registry.isRegistered<C>(tag)) {
                return registry.find<C>(tag)->forceRefreshOnOpen();
            }
            if (untaggedFallback && !tag.isEmpty() && registry.isRegistered<C>()) {
                return registry.find<C>()->forceRefreshOnOpen();
            }
            return std::nullopt;
        };
    }
};

} // namespace corvane
