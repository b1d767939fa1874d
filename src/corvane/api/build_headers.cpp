/*
 * Builds the header set a request starts with from the device details, and reads the saved
 * registration step, falling back to 0 when that read yields nothing or throws.
 */
#include "corvane/api/build_headers.h"

#include "corvane/api/device_info_helper.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "platform/services/preferences.h"

#include <exception>

namespace corvane {

QCoro::Task<HeaderMap> buildHeaders(bool isMultipart) {
    const DeviceInfoHelper::Details details = DeviceInfoHelper::getDeviceDetails();
    HeaderMap headers{
        {QStringLiteral("Accept"), QStringLiteral("application/json")},
        {QStringLiteral("x-device"), details.device},
        {QStringLiteral("x-devicename"), details.model},
        {QStringLiteral("x-version"), details.version},
        {QStringLiteral("x-androidversion"), details.osVersion},
        {QStringLiteral("x-device-id"), details.deviceId},
        {QStringLiteral("x-serial-number"), details.serialNumber},
    };
    // A multipart body needs a Content-Type that names its boundary, which isn't known here, so
    // the header is left for whoever encodes the body.
    if (!isMultipart)
        headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    co_return headers;
}

qint64 getSavedStep() {
    try {
        // An absent value gives 0 without a log line; only a read that throws is logged.
        return Constants::prefs().getInt(Constants::kRegistrationStep).value_or(0);
    } catch (const std::exception& error) {
        AppLogger::d(QStringLiteral("Registration step not readable: ") +
                     QString::fromUtf8(error.what()));
        return 0;
    }
}

} // namespace corvane
