#include "corvane/widget/controllers/site_settings_helper.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "platform/json/json.h"

#include <exception>
#include <limits>
#include <optional>

namespace corvane {

namespace {

// The whole number of a JSON integer or of a text holding one.
std::optional<qint64> wholeNumber(const platform::json::Json* value) {
    if (value == nullptr)
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    if (value->is_uint64() && value->get_uint64() <= quint64(std::numeric_limits<qint64>::max()))
        return static_cast<qint64>(value->get_uint64());
    if (value->is_string()) {
        bool ok = false;
        const qint64 number =
            platform::json::toQString(value->get_string()).trimmed().toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

void storeSettings(const ApiResult& result) {
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error refreshing site settings"), result.failure());
        return;
    }
    if (!result.isHttpOk()) {
        AppLogger::w(QStringLiteral("Site settings not loaded, HTTP status ") +
                     QString::number(result.httpStatus()));
        return;
    }
    const platform::json::Json* settings = platform::json::find(result.object(), "site_settings");
    if (settings == nullptr || !settings->is_object())
        return;
    if (const std::optional<qint64> max = wholeNumber(
            platform::json::find(settings->get_object(), "max_employee_job_sheet_create")))
        Constants::saveMaxEmployeeJobSheetCreate(*max);
}

} // namespace

QCoro::Task<> SiteSettingsHelper::refresh() {
    auto sending = ControllerRequest::post(nullptr, QStringLiteral("site_settings"), {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    try {
        storeSettings(result);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error refreshing site settings"),
                     QString::fromUtf8(error.what()));
    }
    try {
        Constants::loadAllSiteSettings();
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error loading site settings"),
                     QString::fromUtf8(error.what()));
    }
}

} // namespace corvane
