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

    // Screen i of the nine (0..8); null shows an empty page.
    std::function<QWidget*(int index)> makeScreen;
    // Runs before a tab entered through the bar is shown. Failures are ignored.
    std::function<QCoro::Task<>(int index)> prepareTab;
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
    // The shop and employee shells remember an item's index before the checks.
    bool visitBeforeChecks = false;
    // The back handler's first-tab action goes through the bar tap (garage owner) instead of
    // a plain index change.
    bool firstTabThroughTap = true;
    // The initial tab from the route argument (nullopt: none).
    std::function<std::optional<int>()> initialTab;
    // The initial tab's own preparation (tab 2 reset and validation, ...).
    std::function<void(int tab)> prepareInitialTab;
    // The business name shared by "App Share" ("Velkora" when none).
    std::function<QString()> businessName;
    std::function<QString()> referralCode;
};

} // namespace corvane
