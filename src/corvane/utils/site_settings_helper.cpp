/*
 * Asks the server for the site settings, stores the job sheet limit when the answer holds a usable
 * one, then has Constants load its settings. The request and the load have separate try blocks, so
 * a failed request still leads to the load. Standard exceptions are logged and not passed on to
 * the awaiting caller.
 */
#include "corvane/utils/site_settings_helper.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/build_headers.h"
#include "corvane/utils/app_logger.h"
#include "corvane/utils/constants.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"

#include <exception>
#include <limits>
#include <optional>

namespace corvane {

namespace {

// The whole number of a JSON integer or of a text holding one.
std::optional<qint64> wholeNumber(const platform::json::Json* value) {
    // Text is trimmed first: " 25 " gives 25, while "2.5", an empty text, a JSON fraction or a
    // missing value gives nothing.
    if (value == nullptr)
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    // A larger unsigned value would turn negative in the cast, so it counts as no number.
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

void storeSettings(const ApiResponse& response) {
    // Leaving early here or below skips the save, so a bad answer never overwrites the limit with
    // a default.
    if (response.statusCode != 200) {
        AppLogger::w(QStringLiteral("Site settings not loaded, HTTP status ") +
                     QString::number(response.statusCode));
        return;
    }
    const platform::json::JsonObject answer = platform::json::parseJsonObject(response.bodyBytes);
    const platform::json::Json* settings = platform::json::find(answer, "site_settings");
    if (settings == nullptr || !settings->is_object())
        return;
    if (const std::optional<qint64> max = wholeNumber(
            platform::json::find(settings->get_object(), "max_employee_job_sheet_create")))
        Constants::saveMaxEmployeeJobSheetCreate(*max);
}

} // namespace

QCoro::Task<> SiteSettingsHelper::refresh() {
    try {
        ApiRequestOptions options;
        options.body = boost::json::object();
        // Awaited inside the try, so a failure to build the headers is logged like a failed
        // request.
        options.headers = co_await buildHeaders();
        const QString url =
            platform::config::AppConfig::apiBaseUrl() + QStringLiteral("/api/site_settings");
        const ApiResponse response =
            co_await ApiHelper::request(QStringLiteral("POST"), url, std::move(options));
        storeSettings(response);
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
