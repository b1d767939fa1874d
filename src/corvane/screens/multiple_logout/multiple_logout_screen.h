// The "Login Devices" screen: one card per session of the account, this device's marked
// "Current", every other one with a button that ends its session after a confirmation. The
// refresh button of the app bar and F5 load the list again.
#pragma once

#include "platform/state/subscription.h"

#include <QWidget>

#include <memory>
#include <vector>

class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace corvane {

class MultipleLogoutController;
struct LoginDevice;

class MultipleLogoutScreen final : public QWidget {
    Q_OBJECT
public:
    // The empty state's area is the window's height less this, so that it can still scroll.
    static constexpr int emptyStateHeightReserve = 150;

    explicit MultipleLogoutScreen(std::shared_ptr<MultipleLogoutController> controller,
                                  QWidget* parent = nullptr);
    ~MultipleLogoutScreen() override;

    [[nodiscard]] MultipleLogoutController* controller() const { return controller_.get(); }
    // The page shown now: "loading", "list" or "empty".
    [[nodiscard]] QString shownState() const;

    // Loads the list again (the refresh button and F5).
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The spinner, the list or the empty state, by the controller's values.
    void showPage();
    // One card per device, then the page.
    void rebuildCards();
    QWidget* buildCard(const LoginDevice& device, bool isCurrent);
    void showLogoutDialog(const LoginDevice& device);

    std::shared_ptr<MultipleLogoutController> controller_;
    QStackedWidget* pages_ = nullptr;
    QWidget* loadingPage_ = nullptr;
    QWidget* listPage_ = nullptr;
    QWidget* emptyPage_ = nullptr;
    QWidget* emptyContent_ = nullptr;
    QVBoxLayout* cards_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
