// What a role's home hands GenericHome on each of its builds: the top bar's title, the tabs'
// descriptions, the fallback reload and the shell's tab observables and back-press policy.
#pragma once

#include "corvane/widget/screen/generic_home/home_tab.h"
#include "platform/state/rx.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class BackButtonHandler;

struct GenericHomeConfig {
    // The top bar's title when no branch block shows.
    QString title;
    // A second title line after a location pin.
    std::optional<QString> subtitle;
    // In chip order; their number is fixed when the home is created.
    QList<HomeTab> tabs;
    // The reload used when no home controller is registered (or its reload throws).
    std::function<QCoro::Task<>()> onRefresh;
    // The bell button's action.
    std::function<void()> onNotificationTap;
    // Replaces the whole built-in top bar when given (built once, with the home as parent).
    std::function<QWidget*(QWidget* parent)> topBar;
    // The home writes its tab here at start and after every change (made when absent).
    std::shared_ptr<platform::state::Rx<int>> currentTabIndex;
    // The shell writes a tab here to switch the home's tab; -1: no request.
    std::shared_ptr<platform::state::Rx<int>> requestedTabIndex;
    QPointer<BackButtonHandler> backButtonHandler;
    // Owner homes: the branch block replaces the title and there is no leading icon.
    bool showBranchSelector = false;
};

} // namespace corvane
