#include "corvane/screens/multiple_logout/multiple_logout_controller.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/device_info_helper.h"
#include "corvane/models/login_device_list_response.h"
#include "corvane/models/response/logout_response.h"
#include "corvane/utils/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/fire_and_forget.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"

#include <QPointer>

#include <exception>

namespace corvane {

namespace {

QString endpoint(const char* name) {
    return platform::config::AppConfig::apiBaseUrl() + QStringLiteral("/api/") +
           QString::fromLatin1(name);
}

QCoro::Task<ApiResponse> post(QString url, boost::json::object body) {
    ApiRequestOptions options;
    options.body = std::move(body);
    co_return co_await ApiHelper::request(QStringLiteral("POST"), std::move(url),
                                          std::move(options));
}

QString failureText(const std::exception& error) {
    if (const auto* api = dynamic_cast<const ApiException*>(&error)) {
        return api->toString();
    }
    return QString::fromUtf8(error.what());
}

} // namespace

MultipleLogoutController::MultipleLogoutController(QObject* parent)
    : platform::state::Controller(parent) {}

MultipleLogoutController::~MultipleLogoutController() = default;

void MultipleLogoutController::onInit() {
    platform::async::fireAndForget(fetchDeviceList(), this);
    platform::async::fireAndForget(getCurrentDeviceInfo(), this);
}

QCoro::Task<> MultipleLogoutController::getCurrentDeviceInfo() {
    try {
        currentDeviceName.set(DeviceInfoHelper::getDeviceDetails().model);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error getting device info: ") + failureText(error));
    }
    co_return;
}

QCoro::Task<> MultipleLogoutController::fetchDeviceList() {
    const QPointer<MultipleLogoutController> self(this);
    isLoading.set(true);
    try {
        const ApiResponse response =
            co_await post(endpoint("login_multiple_device_list"), boost::json::object{});
        if (!self) {
            co_return;
        }
        if (response.statusCode == 200) {
            const LoginDeviceListResponse answer = LoginDeviceListResponse::fromJson(
                platform::json::parseJsonObject(response.body.toUtf8()));
            if (answer.status.value_or(0) == 1) {
                devices.assignAll(answer.data.value_or(QList<LoginDevice>{}));
            }
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error fetching device list: ") + failureText(error));
    }
    if (self) {
        isLoading.set(false);
    }
}

QCoro::Task<> MultipleLogoutController::logoutDevice(qint64 sessionId) {
    const QPointer<MultipleLogoutController> self(this);
    isLoading.set(true);
    try {
        boost::json::object body;
        body["session_id"] = sessionId;
        const ApiResponse response = co_await post(endpoint("logout_device"), std::move(body));
        if (!self) {
            co_return;
        }
        if (response.statusCode == 200) {
            const LogoutResponse answer =
                LogoutResponse::fromJson(platform::json::parseJsonObject(response.body.toUtf8()));
            ToastOptions options;
            if (answer.status.value_or(0) == 1) {
                platform::async::fireAndForget(fetchDeviceList(), this);
                options.title = QStringLiteral("Success");
                ModernToast::showSuccess(answer.message.value_or(QString()), nullptr, options);
            } else {
                options.title = QStringLiteral("Error");
                ModernToast::showError(answer.message.value_or(QString()), nullptr, options);
            }
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error logging out device: ") + failureText(error));
    }
    if (self) {
        isLoading.set(false);
    }
}

bool MultipleLogoutController::isCurrentDevice(const LoginDevice& device) const {
    const QString& current = currentDeviceName.get();
    return !current.isEmpty() && device.deviceName.value_or(QString()) == current;
}

} // namespace corvane
