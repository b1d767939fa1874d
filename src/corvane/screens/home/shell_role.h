// What makes one business shell differ from another: its bar, its nine tab screens, how a tab
// is prepared when entered, what scroll-to-top, refresh and back do per tab, the profile gate
// and the initial-tab rule. BusinessShell runs the one shell behaviour over such a description.
#pragma once

#include "platform/state/rx.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

struct ShellRole {
    QString loginType;
    QStringList barTexts;
    QStringList barIcons;

    // The shell controller's visible index, and the controller keeping it alive.
    std::shared_ptr<void> tabControllerKeeper;
    platform::state::Rx<int>* currentIndex = nullptr;
    // The controller's changeIndex (the employee controllers also empty a pending tab equal to
    // the index); without one the index is set directly.
    std::function<void(int index)> changeIndex;

    // Screen i of the nine (0..8); null shows an empty page.
    std::function<QWidget*(int index)> makeScreen;
    // Runs before a tab entered through the bar is shown. Failures are ignored.
    std::function<QCoro::Task<>(int index)> prepareTab;
    // Runs each time screen `index` becomes the current one (bar, changeIndex or initial tab).
    std::function<void(int index, QWidget* screen)> onShown;
    // Index 0/1/4 scroll and refresh; other indices do nothing.
    std::function<void(int index)> scrollToTop;
    std::function<QCoro::Task<>(int index)> refresh;
    // Tab 0's back: the home decides (true closes the app).
    std::function<QCoro::Task<bool>()> homeBack;
    // The garage owner saves the job card draft when leaving tab 2 (bar or back).
    std::function<void()> leaveJobCard;
    // The registration step of the home controller (nullopt: not loaded) and its prompt.
    std::function<std::optional<qint64>()> profileStep;
    std::function<void()> showProfileDialog;
    // Items 0 up to this index wait for the registration step (the salesman's work tabs run to
    // 3, the business roles' to the job card tab 2).
    int profileGatedUpTo = 2;
    // The item that shares the app instead of opening a tab ("App Share" of the business
    // roles); none where that item is a tab of its own (the salesman's report).
    std::optional<int> shareIndex = 3;
    // The shop and employee shells remember an item's index before the checks.
    bool visitBeforeChecks = false;
    // The back handler's first-tab action goes through the bar tap (garage owner) instead of
    // a plain index change.
    bool firstTabThroughTap = true;
    // The initial tab, read once the first frame is drawn: the route's "initialTab", else the
    // controller's pending tab (employees), else tab 0 when firstTabByDefault (garage owner).
    std::function<std::optional<int>()> pendingTab;
    bool firstTabByDefault = true;
    // The initial tab joins visitedTabs (garage owner only).
    bool initialTabVisited = true;
    // Without an initial tab the current index stays; then either the step is over, or it is
    // taken as handled kLateInitialTabMs later, or the route's argument is read again then and
    // applied when it is an integer by that time.
    enum class LateInitialTab { None, HandledLater, RereadArgument };
    LateInitialTab lateInitialTab = LateInitialTab::None;
    static constexpr int kLateInitialTabMs = 100;
    // The initial tab's own preparation (tab 2 reset and validation, ...). Failures are
    // ignored.
    std::function<void(int tab)> prepareInitialTab;
    // The business name shared by "App Share" ("Velkora" when none).
    std::function<QString()> businessName;
    std::function<QString()> referralCode;
};

} // namespace corvane
