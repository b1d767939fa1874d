// The app's named routes: for each name the page that is built, the guard, the transition and
// how the route's arguments are read.
#pragma once

#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"
#include "platform/nav/route_entry.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class GenericEntryController;

class AppPages final {
public:
    // The table, in order (93 routes). Built once, on the first call.
    [[nodiscard]] static const QList<platform::nav::RouteEntry>& routes();

    // The transition of the sliding routes.
    static constexpr int slideDurationMs = 300;

    // The voucher form screen for `entry` (null for a new voucher) on the kind's controller,
    // with an optional title.
    [[nodiscard]] static QWidget* entryFormPage(const QVariant& entry,
                                                std::shared_ptr<GenericEntryController> controller,
                                                const std::optional<QString>& title);

    // Opens the voucher form for an entry of a voucher list and waits for its result; a true
    // result reloads the controller's list.
    template <typename C>
    static QCoro::Task<> handleGenericEntryNav(QVariant entry, std::shared_ptr<C> controller,
                                               std::optional<QString> title = std::nullopt) {
        platform::nav::Navigator* navigator = platform::nav::Navigator::current();
        if (navigator == nullptr || controller == nullptr) {
            co_return;
        }
        auto pending = navigator->push(
            [entry, controller, title](const platform::nav::RouteSettings&) {
                return entryFormPage(entry, controller, title);
            },
            QStringLiteral("GenericEntryFormScreen"));
        // A return applies to the one opening it was started for.
        const bool returnOpening = !entry.isValid() && controller->isReturnFlow.get();
        const QVariant result = co_await platform::async::PendingResult::wait(pending);
        if (returnOpening && !controller->isClosed()) {
            controller->clearReturnFlow();
        }
        if (result.typeId() == QMetaType::Bool && result.toBool() && !controller->isClosed()) {
            co_await controller->fetchEntryList(true);
        }
    }
};

} // namespace corvane
