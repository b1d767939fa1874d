// The state of the "Login Devices" screen: the devices on which the account holds a session,
// this device's model name (to mark its own session), and the end of another device's session.
#pragma once

#include "corvane/models/login_device.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvane {

class MultipleLogoutController final : public platform::state::Controller {
    Q_OBJECT
public:
    explicit MultipleLogoutController(QObject* parent = nullptr);
    ~MultipleLogoutController() override;

    // A list or device-logout request is running.
    platform::state::Rx<bool> isLoading{false};
    // The account's sessions, in the server's order.
    platform::state::RxList<LoginDevice> devices;
    // This device's model name; empty when unknown.
    platform::state::Rx<QString> currentDeviceName;

    // Sets currentDeviceName from the device details.
    QCoro::Task<> getCurrentDeviceInfo();
    // Loads the list ("login_multiple_device_list"); only a successful answer replaces it.
    QCoro::Task<> fetchDeviceList();
    // Ends the session `sessionId` ("logout_device"); on success the list loads again, and
    // isLoading stays up until it has.
    QCoro::Task<> logoutDevice(qint64 sessionId);

    // Whether `device` is this device's session: its name equals the known model name. With no
    // model name known no row is this device's.
    [[nodiscard]] bool isCurrentDevice(const LoginDevice& device) const;

protected:
    // Starts the list load and the device details, neither awaited.
    void onInit() override;
};

} // namespace corvane
