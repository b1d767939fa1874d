// The back-key behaviour shared by the role shells and their home screens: leave a secondary
// tab for the first tab first; on the first tab ask for a second press within 2,000 ms
// before the app may close.
#pragma once

#include "platform/state/rx.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace corvane {

class BackButtonHandler final : public QObject {
    Q_OBJECT
public:
    static constexpr int exitWindowMs = 2000;
    static constexpr int firstTabIndex = 0;
    // The pause after asking the owner for its first tab.
    static constexpr int tabRequestSettleMs = 50;

    struct Options {
        // Called on the first back press on the first tab (the owners show exitWarning()).
        std::function<void(QWidget* context)> exitWarning;
        // Switches the owner to a tab; used when there is no tab request notifier (shells).
        std::function<void(int index)> onTabChange;
        // Through this the handler asks the owner to show its first tab (home screens). Must
        // outlive the handler.
        platform::state::Rx<int>* tabRequest = nullptr;
    };

    explicit BackButtonHandler(Options options, QObject* parent = nullptr);

    // True lets the back action close the app; false means the press was consumed.
    QCoro::Task<bool> handleBackButton(QWidget* context);
    void updateCurrentTabIndex(int index) { m_currentTabIndex.set(index); }
    // Forgets the last back press.
    void reset() { m_lastPressMs.reset(); }

    [[nodiscard]] platform::state::Rx<int>& currentTabIndex() { return m_currentTabIndex; }
    [[nodiscard]] std::optional<qint64> lastBackPressMs() const { return m_lastPressMs; }

    // The owners' exit warning: the success toast "Press back again to exit".
    static void showExitWarning(QWidget* context);

private:
    Options m_options;
    platform::state::Rx<int> m_currentTabIndex{firstTabIndex};
    std::optional<qint64> m_lastPressMs;
};

} // namespace corvane
