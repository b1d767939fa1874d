#include "corvane/widget/screen/account/controllers/account_setting_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_result.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "platform/json/json.h"

#include <QPointer>

namespace corvane {

namespace {

// Logout puts the switches back to off and removes the settings of the business that signed
// out, so that a screen still holding them and the next business alike start from nothing.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::bindStep<AccountSettingController>(LogoutCleanup::Step::AccountSetting,
                                                      [](AccountSettingController& settings) {
                                                          settings.isGst.set(0);
                                                          settings.isSubGst.set(0);
                                                          settings.showChequeNumber.set(false);
                                                          settings.hasFetched = false;
                                                      });
});

// A setting's value as text: texts as they are, numbers in their plain form.
QString settingText(const platform::json::Json& value) {
    if (value.is_string())
        return QString::fromUtf8(value.get_string().data(), qsizetype(value.get_string().size()));
    if (value.is_int64())
        return QString::number(value.get_int64());
    if (value.is_uint64())
        return QString::number(value.get_uint64());
    if (value.is_double())
        return QString::number(value.get_double());
    if (value.is_bool())
        return value.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// The setting read as an integer (a text holding one counts); none otherwise.
std::optional<qint64> settingInteger(const platform::json::Json& value) {
    bool ok = false;
    const qint64 number = settingText(value).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

} // namespace

AccountSettingController::AccountSettingController(QObject* parent)
    : Controller(parent) {}

QCoro::Task<> AccountSettingController::fetchAccountSettingList(bool force) {
    if (hasFetched && !force)
        co_return;
    const QPointer<AccountSettingController> self(this);
    isLoading.set(true);
    isFetching.set(true);
    auto sending = ControllerRequest::post(this, QStringLiteral("account_setting_list"), {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error fetching account settings: "));
    } else if (!result.isHttpOk()) {
        AppLogger::e(QStringLiteral("Failed to fetch account settings: ") +
                     QString::number(result.httpStatus()));
    } else {
        const auto* setting = result.object().if_contains("account_setting");
        if (setting != nullptr && setting->is_object()) {
            const platform::json::JsonObject& values = setting->get_object();
            // A switch the answer leaves out (or sends as null) keeps its value.
            if (const auto* gst = values.if_contains("is_gst"); gst && !gst->is_null()) {
                const QString text = settingText(*gst);
                isGst.set(text == QLatin1String("on") || text == QLatin1String("1") ? 1 : 0);
            }
            if (const auto* subGst = values.if_contains("is_sub_gst"); subGst && !subGst->is_null())
                isSubGst.set(settingInteger(*subGst) == 1 ? 1 : 0);
            const auto* cheque = values.if_contains("check_dd_number");
            showChequeNumber.set(cheque != nullptr && settingInteger(*cheque) == 1);
        }
        hasFetched = true;
        AppLogger::i(QStringLiteral("Fetched account settings successfully"));
    }
    isLoading.set(false);
    isFetching.set(false);
}

QCoro::Task<bool> AccountSettingController::updateAccountSettings(QPointer<QWidget> context,
                                                                  boost::json::object changes) {
    const QPointer<AccountSettingController> self(this);
    ToastOptions errorTitle;
    errorTitle.title = QStringLiteral("Error");
    ToastOptions successTitle;
    successTitle.title = QStringLiteral("Success");
    const bool hadContext = !context.isNull();
    isUpdating.set(true);
    auto sending =
        ControllerRequest::post(this, QStringLiteral("account_setting_update"), std::move(changes));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return false;
    isUpdating.set(false);
    // No toast once the screen that asked is gone.
    const bool mounted = !hadContext || !context.isNull();
    if (result.failed()) {
        if (mounted)
            ModernToast::showError(QStringLiteral("An error occurred while updating settings"),
                                   context.data(), errorTitle);
        ControllerRequest::logFailure(result, QStringLiteral("Error updating account settings: "));
        co_return false;
    }
    // Accepted only when the service says so: an HTTP 200 whose "status" is not 1 is a refusal
    // like any other, so the caller can put its switch back.
    if (result.isHttpOk() && isStatusOne(result)) {
        const QString text = QStringLiteral("Account settings updated successfully");
        if (mounted)
            ModernToast::showSuccess(text, context.data(), successTitle);
        AppLogger::i(text);
        co_return true;
    }
    if (mounted)
        ModernToast::showError(
            result.plainMessageOr(QStringLiteral("Failed to update account settings")),
            context.data(), errorTitle);
    AppLogger::e(QStringLiteral("Failed to update account settings: ") +
                 QString::number(result.httpStatus()));
    co_return false;
}

} // namespace corvane
