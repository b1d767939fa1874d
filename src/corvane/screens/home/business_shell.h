// The first screen of a signed-in business user: nine tab screens in a lazy stack and five
// items in a bottom bar (narrow windows) or a left rail (from 1024 px), driven by a ShellRole.
//
// A tab screen is made when it first becomes current; it stays alive while hidden once its
// index is in visitedTabs (tabs opened through the bar), and one shown only through the shell
// controller's changeIndex is dropped again when another tab shows. A click on the current
// item scrolls it to the top, a second one within 300 ms refreshes it; a click on "App Share"
// shares the app and changes nothing else.
#pragma once

#include "corvane/screens/home/shell_role.h"
#include "platform/state/subscription.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QVariantMap>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QBoxLayout;
class QStackedLayout;

namespace corvane {

class ShellNavBar;

class BusinessShell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScreenCount = 9;
    static constexpr int kDoubleTapMs = 300;
    static constexpr int kHomeIndex = 0;
    static constexpr int kJobCardIndex = 2;
    static constexpr int kDashboardIndex = 4;

    ~BusinessShell() override;

    // The action of every bar item.
    QCoro::Task<> onNavTap(int index);
    // The back policy: true lets the app close.
    QCoro::Task<bool> handleBack();

    [[nodiscard]] ShellNavBar* navBar() const { return bar_; }
    // The live screen of index i, or null while it is not built.
    [[nodiscard]] QWidget* screenAt(int index) const;
    [[nodiscard]] const QSet<int>& visitedTabs() const { return visited_; }
    [[nodiscard]] int currentIndex() const;
    [[nodiscard]] bool initialTabHandled() const { return initialTabHandled_; }
    [[nodiscard]] std::optional<qint64> lastTapTime() const { return lastTapMs_; }
    [[nodiscard]] const ShellRole& role() const { return role_; }

    // The business name for "App Share": the trimmed name, else "Velkora".
    [[nodiscard]] QString businessNameForShare() const;

    // The route's argument map as the initial-tab step reads it. The shop roles read it again
    // 100 ms after the first frame when it named no tab then.
    [[nodiscard]] const QVariantMap& routeArguments() const { return arguments_; }
    void setRouteArguments(QVariantMap arguments) { arguments_ = std::move(arguments); }
    // The "initialTab" of an argument map when it holds an integer.
    [[nodiscard]] static std::optional<int> initialTabOf(const QVariantMap& arguments);

protected:
    BusinessShell(QVariantMap arguments, QWidget* parent);
    // Called by the subclass once its role is ready: builds the bar and the stack, schedules
    // the initial tab.
    void start(ShellRole role);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showIndex(int index);
    void updateLayoutMode();
    void checkAndSetInitialTab();
    void applyInitialTab(int tab);
    void setIndex(int index);
    QCoro::Task<> shareApp();

    QVariantMap arguments_;
    ShellRole role_;
    ShellNavBar* bar_ = nullptr;
    QBoxLayout* root_ = nullptr;
    QStackedLayout* stack_ = nullptr;
    QList<QWidget*> slots_;
    QList<QPointer<QWidget>> screens_;
    QSet<int> visited_{0};
    int shownIndex_ = -1;
    std::optional<qint64> lastTapMs_;
    std::optional<int> lastTappedIndex_;
    bool initialTabHandled_ = false;
    bool backHandlerSet_ = false;
    // Each bar click takes a number; only the newest click may switch the tab.
    quint64 tapGeneration_ = 0;
    platform::state::Subscription indexWatch_;
};

} // namespace corvane
