/*
 * Connects the controller's session list to a list view and lets the user end a session after a
 * confirmation. The model reads the controller's devices and answers the delegate's roles; a click
 * in the delegate and Return on a row both lead to showLogoutDialog(). On confirmation the dialog
 * closes and the controller sends the request; the list it reloads on success reaches the view
 * through the model.
 */
#include "corvane/screens/multiple_logout/multiple_logout_screen.h"

#include "corvane/models/login_device.h"
#include "corvane/screens/multiple_logout/login_device_delegate.h"
#include "corvane/screens/multiple_logout/multiple_logout_controller.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/rx_list.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/rx_list_model.h"

#include <QListView>
#include <QPointer>
#include <QShortcut>

namespace corvane {

namespace {

constexpr QColor kRed = detail::argb(Shades::materialRed);

} // namespace

MultipleLogoutScreen::MultipleLogoutScreen(std::shared_ptr<MultipleLogoutController> controller,
                                           QWidget* parent)
    : ListScreen(QStringLiteral("Login Devices"), parent)
    , controller_(std::move(controller)) {
    setObjectName(QStringLiteral("multipleLogoutScreen"));
    listView()->setObjectName(QStringLiteral("deviceList"));

    // The rows hold the controller (through its list), so they never outlive it.
    const std::shared_ptr<MultipleLogoutController> c = controller_;
    // This shared pointer points at the list but shares ownership of the whole controller, so the
    // list cannot be destroyed while the model holds it.
    rows_ = new platform::ui::RxListModel<LoginDevice>(
        std::shared_ptr<platform::state::RxList<LoginDevice>>(c, &c->devices),
        [c](const LoginDevice& device, int role) -> QVariant {
            switch (role) {
            case Qt::DisplayRole:
                return device.deviceName.value_or(QString());
            case LoginDeviceDelegate::LastActiveRole:
                return device.lastActive.value_or(QString());
            case LoginDeviceDelegate::CurrentRole:
                // Worked out at each read rather than stored in the device, which is why a model
                // name that arrives later needs the rowsChanged() call below.
                return c->isCurrentDevice(device);
            case LoginDeviceDelegate::SessionIdRole:
                return device.id.value_or(0);
            default:
                return {};
            }
        });
    auto* delegate = new LoginDeviceDelegate(listView());
    setList(rows_, delegate);
    connect(delegate, &LoginDeviceDelegate::logoutRequested, this,
            [this](const QModelIndex& index) { showLogoutDialog(rows_->itemAt(index.row())); });
    // Return on a row asks for its logout too, as a click on its button does.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), listView());
        // Limits the keys to the times when the list view itself has the focus, so Return
        // elsewhere in the window is not taken.
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // With no current row the index is invalid and nothing happens; this device's own rows
            // are passed over, as they show no button either.
            const QModelIndex index = listView()->currentIndex();
            if (index.isValid() && !index.data(LoginDeviceDelegate::CurrentRole).toBool())
                showLogoutDialog(rows_->itemAt(index.row()));
        });
    }

    followLoading(c->isLoading);
    // Which row is this device's follows the device's model name.
    keep(c->currentDeviceName.listen([this](const QString&) { rows_->rowsChanged(); }));
    setEmptyState(QStringLiteral("devices"), QStringLiteral("No login devices found."),
                  QStringLiteral("You are currently not logged in on other devices."));
}

MultipleLogoutScreen::~MultipleLogoutScreen() = default;

QRect MultipleLogoutScreen::logoutButtonRect(int row) const {
    const QModelIndex index = rows_->index(row);
    if (!index.isValid())
        return {};
    // visualRect() gives the row in viewport coordinates, as the delegate gets it for painting, so
    // the result matches the button on screen.
    return LoginDeviceDelegate::logoutButtonRect(listView()->visualRect(index), index);
}

void MultipleLogoutScreen::refresh() {
    platform::async::fireAndForget(controller_->fetchDeviceList(), controller_.get());
}

void MultipleLogoutScreen::showLogoutDialog(const LoginDevice& device) {
    // Name and id are copied now, so a list reload while the dialog is open cannot change which
    // session is ended. The weak pointer lets the dialog outlast the controller.
    const QString name = device.deviceName.value_or(QString());
    const qint64 id = device.id.value_or(0);
    const QPointer<MultipleLogoutController> controller(controller_.get());
    const AppDialogHelper::ContentBuilder builder = [name, id, controller]() -> QWidget* {
        // The confirm action closes its own dialog first; it learns the dialog once built.
        const auto shown = std::make_shared<QPointer<CustomLogoutDialog>>();
        CustomLogoutDialog::Params params;
        params.title = QStringLiteral("Logout Device");
        params.message =
            QStringLiteral("Are you sure you want to logout from ") + name + QStringLiteral("?");
        params.icon = QStringLiteral("devices");
        params.color = kRed;
        params.confirmText = QStringLiteral("Logout");
        params.cancelText = QStringLiteral("Cancel");
        params.showCancel = true;
        // The callback goes into params before the dialog exists, so it takes the still empty
        // holder, which is filled after construction. The holder does not own the dialog, so no
        // ownership cycle arises.
        params.onConfirm = [shown, id, controller] {
            if (*shown) {
                platform::ui::OverlayHost::closeEnclosing(*shown);
            }
            // With the controller gone by now, the click just closes the dialog.
            if (controller) {
                platform::async::fireAndForget(controller->logoutDevice(id), controller.data());
            }
        };
        auto* dialog = new CustomLogoutDialog(std::move(params));
        *shown = dialog;
        return dialog;
    };
    platform::async::fireAndForget(AppDialogHelper::showDialog(this, builder, true), this);
}

} // namespace corvane
