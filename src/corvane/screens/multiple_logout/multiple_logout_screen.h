// The "Login Devices" screen: one card per session of the account, this device's marked
// "Current", every other one with a button that ends its session after a confirmation. The
// refresh button of the app bar and F5 load the list again. The cards are rows of a list view
// over the controller's device list (ListScreen), painted by LoginDeviceDelegate.
#pragma once

#include "corvane/widget/list_screen.h"

#include <QRect>

#include <memory>

namespace platform::ui {
template <typename T>
class RxListModel;
}

namespace corvane {

class MultipleLogoutController;
struct LoginDevice;

class MultipleLogoutScreen final : public ListScreen {
    Q_OBJECT
public:
    explicit MultipleLogoutScreen(std::shared_ptr<MultipleLogoutController> controller,
                                  QWidget* parent = nullptr);
    ~MultipleLogoutScreen() override;

    [[nodiscard]] MultipleLogoutController* controller() const { return controller_.get(); }
    // The logout button of a row, in the list's viewport; empty for this device's sessions
    // and for a row that does not exist.
    [[nodiscard]] QRect logoutButtonRect(int row) const;

    // Loads the list again (the refresh button and F5).
    void refresh() override;

private:
    void showLogoutDialog(const LoginDevice& device);

    std::shared_ptr<MultipleLogoutController> controller_;
    platform::ui::RxListModel<LoginDevice>* rows_ = nullptr;
};

} // namespace corvane
