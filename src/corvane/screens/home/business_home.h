// The frame every business home (garage owner, garage employee, shop owner, shop employee)
// shares: one live home per role class reached through the shells' static entry points, the
// back-button policy on the two sub-tab notifiers, a scroll position per tab and the tabbed
// home (GenericHome) built from the subclass's configuration.
//
// The shells call the statics of the role's class (GarageHome::refresh(), ...), which come here
// with the role's name; each does nothing (answers false) while that role has no live home.
#pragma once

#include "corvane/widget/screen/generic_home/generic_home_config.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <array>
#include <memory>

namespace corvane {

class BackButtonHandler;
class GenericHome;
class HomeScrollPosition;

class BusinessHome : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTabCount = 6;

    ~BusinessHome() override;

    // The live home of `role`, or null.
    [[nodiscard]] static BusinessHome* currentOf(const QString& role);
    // The entry points of the shells, by role.
    static void scrollToTopOf(const QString& role);
    static QCoro::Task<> refreshOf(QString role);
    static QCoro::Task<bool> handleBackButtonOf(QString role);

    // The tabbed home, once built (start()).
    [[nodiscard]] GenericHome* genericHome() const;
    [[nodiscard]] BackButtonHandler* backButtonHandler() const { return backHandler_; }
    // Written by the tabbed home whenever its tab changes.
    [[nodiscard]] const std::shared_ptr<platform::state::Rx<int>>& currentSubTab() const {
        return currentSubTab_;
    }
    // Written by the back handler; the tabbed home switches to it.
    [[nodiscard]] const std::shared_ptr<platform::state::Rx<int>>& requestedSubTab() const {
        return requestedSubTab_;
    }
    [[nodiscard]] const std::shared_ptr<HomeScrollPosition>& scrollPosition(int tab) const {
        return scrollPositions_.at(static_cast<std::size_t>(tab));
    }

    void scrollToTop();
    QCoro::Task<> refresh();
    QCoro::Task<bool> handleBackButton();
    // Builds the configuration again and hands it to the tabbed home.
    void rebuild();

protected:
    BusinessHome(QString role, QWidget* parent);

    // Becomes the role's current home, makes the back handler and the tabbed home. Called by
    // the subclass once its own members exist.
    void start();
    [[nodiscard]] virtual GenericHomeConfig buildHomeConfig() = 0;

private:
    QString role_;
    BackButtonHandler* backHandler_ = nullptr;
    std::shared_ptr<platform::state::Rx<int>> currentSubTab_;
    std::shared_ptr<platform::state::Rx<int>> requestedSubTab_;
    std::array<std::shared_ptr<HomeScrollPosition>, kTabCount> scrollPositions_;
    QPointer<GenericHome> home_;
    platform::state::Subscription subTabWatch_;
};

} // namespace corvane
