/*
 * Runs the screen's two server requests as coroutines and publishes their outcome through
 * observable values. Each request raises isLoading, waits, leaves at once if the controller has
 * gone meanwhile, and lowers the flag on the remaining paths. A confirmed logout runs the list
 * load inside itself, so the devices shown come from the server and are not edited here.
 */
#include "corvane/screens/multiple_logout/multiple_logout_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/api/device_info_helper.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/login_device_list_response.h"
#include "corvane/models/response/logout_response.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"

#include <exception>

namespace corvane {

MultipleLogoutController::MultipleLogoutController(QObject* parent)
    : platform::state::Controller(parent) {}

MultipleLogoutController::~MultipleLogoutController() = default;

void MultipleLogoutController::onInit() {
    platform::async::fireAndForget(fetchDeviceList(), this);
    platform::async::fireAndForget(getCurrentDeviceInfo(), this);
}

QCoro::Task<> MultipleLogoutController::getCurrentDeviceInfo() {
    // A failure is logged and leaves the name as it was; while that is empty, isCurrentDevice()
    // answers false for each row.
    try {
        currentDeviceName.set(DeviceInfoHelper::getDeviceDetails().model);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error getting device info: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    co_return;
}

QCoro::Task<> MultipleLogoutController::fetchDeviceList() {
    isLoading.set(true);
    const QString logPrefix = QStringLiteral("Error fetching device list: ");
    auto sending = ControllerRequest::post(this, QStringLiteral("login_multiple_device_list"), {});
    const ApiResult result = co_await std::move(sending);
    // The controller may be destroyed during the wait, so this check comes before the next use of
    // a member, even before isLoading is lowered.
    if (result.ownerGone()) {
        co_return;
    }
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
    } else if (result.isHttpOk()) {
        const auto answer =
            ControllerRequest::read(result, logPrefix, &LoginDeviceListResponse::fromJson);
        // A missing status counts as 0, a refusal, and the old list stays. Status 1 without data
        // empties the list.
        if (answer && answer->status.value_or(0) == 1) {
            devices.assignAll(answer->data.value_or(QList<LoginDevice>{}));
        }
    }
    isLoading.set(false);
}

QCoro::Task<> MultipleLogoutController::logoutDevice(qint64 sessionId) {
    isLoading.set(true);
    const QString logPrefix = QStringLiteral("Error logging out device: ");
    boost::json::object body;
    body["session_id"] = sessionId;
    auto sending = ControllerRequest::post(this, QStringLiteral("logout_device"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone()) {
        co_return;
    }
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
    } else if (result.isHttpOk()) {
        const auto answer = ControllerRequest::read(result, logPrefix, &LogoutResponse::fromJson);
        if (answer) {
            ToastOptions options;
            if (answer->status.value_or(0) == 1) {
                options.title = QStringLiteral("Success");
                ModernToast::showSuccess(answer->message.value_or(QString()), nullptr, options);
                // The busy flag stays up until the list shows the device gone.
                const platform::async::Guard alive(this);
                // The check on result covers only the first wait, so the guard, taken before this
                // one, tells whether the controller outlived the reload. The reload lowers
                // isLoading itself when it finishes.
                auto reload = fetchDeviceList();
                co_await std::move(reload);
                if (!alive) {
                    co_return;
                }
            } else {
                options.title = QStringLiteral("Error");
                ModernToast::showError(answer->message.value_or(QString()), nullptr, options);
            }
        }
    }
    isLoading.set(false);
}

bool MultipleLogoutController::isCurrentDevice(const LoginDevice& device) const {
    const QString& current = currentDeviceName.get();
    // The empty test keeps an unknown model from matching a device without a name, since both
    // would read as an empty string. The comparison is exact and case-sensitive.
    return !current.isEmpty() && device.deviceName.value_or(QString()) == current;
}

} // namespace corvane
