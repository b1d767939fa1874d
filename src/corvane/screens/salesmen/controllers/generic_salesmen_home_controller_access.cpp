// The requests of the access flow: a code sent to a partner of a business already on the
// platform and checked, or a request the partner accepts later.
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/controllers/lead_loading_hold.h"
#include "corvane/screens/salesmen/helpers/salesmen_dialog_helper.h"
#include "corvane/utils/modern_toast.h"
#include "platform/json/json.h"

#include <QPointer>

namespace corvane {

const QString GenericSalesmenHomeController::kAccessOtpSendEndpoint =
    QStringLiteral("acccess_otp_send");
const QString GenericSalesmenHomeController::kAccessOtpVerifyEndpoint =
    QStringLiteral("acccess_otp_verify");
const QString GenericSalesmenHomeController::kAccessRequestEndpoint =
    QStringLiteral("send_request_garage");

namespace {

// "status" as a number or a numeric text; 0 when it is neither.
qint64 statusOf(const platform::json::JsonObject& answer) {
    const auto* value = answer.if_contains("status");
    if (value == nullptr)
        return 0;
    if (value->is_int64())
        return value->as_int64();
    if (value->is_uint64())
        return qint64(value->as_uint64());
    if (value->is_double())
        return qint64(value->as_double());
    if (value->is_string()) {
        bool ok = false;
        const qint64 number =
            QString::fromUtf8(value->as_string().data(), qsizetype(value->as_string().size()))
                .trimmed()
                .toLongLong(&ok);
        return ok ? number : 0;
    }
    return 0;
}

QCoro::Task<bool> refused() {
    co_return false;
}

boost::json::object userBody(const QString& partnerId) {
    boost::json::object body;
    body["user_id"] = platform::json::toJsonString(partnerId);
    return body;
}

} // namespace

QString GenericSalesmenHomeController::_getGarageName(const QString& garageId) const {
    for (const auto* list : {&addGarageList, &nearMeGarageList, &leadGarageList})
        for (const Garage& garage : list->get())
            if (garage.id && QString::number(*garage.id) == garageId) {
                const QString name = garage.businessName.value_or(QString());
                return name.isEmpty() ? QStringLiteral("Garage") : name;
            }
    return QStringLiteral("Garage");
}

QCoro::Task<> GenericSalesmenHomeController::showAccessChoiceDialog(
    QString garageId, std::function<void(QString)> onAccessGranted, std::function<void()>,
    QList<SalesGarageAddListGaragePartner> partners) {
    if (!dialogHelper)
        createAccessDialogs();
    const std::shared_ptr<SalesmenDialogHelper> helper = dialogHelper;
    const QPointer<GenericSalesmenHomeController> self(this);
    auto flowing = helper->showAccessChoiceDialog(
        std::move(garageId), std::move(onAccessGranted),
        [self](QString id) { return self ? self->_getGarageName(id) : QStringLiteral("Garage"); },
        std::move(partners));
    co_await std::move(flowing);
}

void GenericSalesmenHomeController::createAccessDialogs() {
    auto helper = std::make_shared<SalesmenDialogHelper>();
    const QPointer<GenericSalesmenHomeController> self(this);
    helper->onSendOtp = [self](QString partnerId) -> QCoro::Task<bool> {
        return self ? self->sendAccessOtp(std::move(partnerId)) : refused();
    };
    helper->onVerifyOtp = [self](QString partnerId, QString otp,
                                 std::function<void()> onSuccess) -> QCoro::Task<bool> {
        return self ? self->verifyAccessOtp(std::move(onSuccess), std::move(otp),
                                            std::move(partnerId))
                    : refused();
    };
    helper->onSendRequest = [self](QString name, QString partnerId) -> QCoro::Task<bool> {
        return self ? self->sendRequestGarage(std::move(name), std::move(partnerId)) : refused();
    };
    dialogHelper = std::move(helper);
}

QCoro::Task<bool> GenericSalesmenHomeController::sendAccessOtp(QString partnerId) {
    const LeadLoadingHold busy(this);
    auto sending = ControllerRequest::post(this, kAccessOtpSendEndpoint, userBody(partnerId));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error sending access OTP: "));
        ModernToast::showError(QStringLiteral("Error sending OTP"));
        co_return false;
    }
    // A refusal is not reported as sent.
    if (result.isHttpOk() && statusOf(result.object()) == 1) {
        ModernToast::showSuccess(QStringLiteral("OTP sent successfully"));
        co_return true;
    }
    ModernToast::showError(result.messageOr(QStringLiteral("Failed to send OTP")));
    co_return false;
}

QCoro::Task<bool> GenericSalesmenHomeController::verifyAccessOtp(std::function<void()> onSuccess,
                                                                 QString otp, QString partnerId) {
    if (verifyingAccess_)
        co_return false;
    verifyingAccess_ = true;
    const LeadLoadingHold busy(this);
    boost::json::object body = userBody(partnerId);
    body["otp"] = platform::json::toJsonString(otp);
    auto sending = ControllerRequest::post(this, kAccessOtpVerifyEndpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    verifyingAccess_ = false;
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error verifying access OTP: "));
        ModernToast::showError(QStringLiteral("Error verifying OTP"));
        co_return false;
    }
    if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("OTP verification failed"));
        co_return false;
    }
    if (statusOf(result.object()) != 1) {
        ModernToast::showError(result.messageOr(QStringLiteral("Invalid OTP")));
        co_return false;
    }
    ModernToast::showSuccess(QStringLiteral("OTP verified"));
    if (onSuccess)
        onSuccess();
    co_return true;
}

QCoro::Task<bool> GenericSalesmenHomeController::sendRequestGarage(QString garageName,
                                                                   QString partnerId) {
    const LeadLoadingHold busy(this);
    auto sending = ControllerRequest::post(this, kAccessRequestEndpoint, userBody(partnerId));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error sending access request: "));
        ModernToast::showError(QStringLiteral("Error sending request"));
        co_return false;
    }
    if (result.isHttpOk() && statusOf(result.object()) == 1) {
        ModernToast::showSuccess(QStringLiteral("Request sent for ") + garageName);
        co_return true;
    }
    ModernToast::showError(result.messageOr(QStringLiteral("Failed to send request")));
    co_return false;
}

} // namespace corvane
