#include "corvane/screens/register/sign_in_support.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/build_headers.h"
#include "corvane/utils/app_logger.h"
#include "corvane/utils/constants.h"
#include "platform/async/delay.h"
#include "platform/async/guard.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/services/preferences.h"
#include "platform/services/push_messaging.h"
#include "platform/services/services.h"
#include "platform/state/rx.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

namespace corvane {

namespace {

std::function<QString()>& referrerSource() {
    static std::function<QString()> source;
    return source;
}

QString storedReferrerCode() {
    try {
        return Constants::prefs().getString(Constants::kReferrerCode).value_or(QString());
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("Referrer code unreadable: ") +
                     QString::fromUtf8(error.what()));
        return {};
    }
}

// "registration_step" as a whole number: surrounding blanks and a sign allowed; 0 otherwise.
qint64 stepNumber(const std::optional<QString>& text) {
    if (!text)
        return 0;
    bool ok = false;
    const qint64 value = text->trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

QString SignInSupport::apiUrl(const QString& endpoint) {
    return platform::config::AppConfig::apiBaseUrl() + QStringLiteral("/api/") + endpoint;
}

QString SignInSupport::errorText(const std::exception_ptr& error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const ApiException& failure) {
        return failure.toString();
    } catch (const platform::json::ModelTypeError& failure) {
        return QString::fromUtf8(failure.what());
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    } catch (...) {
    }
    return QStringLiteral("Unknown error");
}

QString SignInSupport::trimmedOr(const std::optional<QString>& text, const QString& fallback) {
    const QString trimmed = text.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

QString SignInSupport::normalizedLoginType(const QString& loginType) {
    return loginType.trimmed().toLower();
}

QString SignInSupport::firstRouteForLoginType(const QString& loginType) {
    static const QHash<QString, QString> routes{
        {QStringLiteral("garage_employee"), QStringLiteral("/employee")},
        {QStringLiteral("salesman"), QStringLiteral("/salesmen")},
        {QStringLiteral("customer"), QStringLiteral("/customer")},
        {QStringLiteral("garage"), QStringLiteral("/garage")},
        {QStringLiteral("shop"), QStringLiteral("/shop")},
        {QStringLiteral("shop_employee"), QStringLiteral("/shopEmployee")},
    };
    return routes.value(normalizedLoginType(loginType));
}

void SignInSupport::dismissKeyboard() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

QCoro::Task<std::optional<QString>> SignInSupport::ensureFcmToken(int maxAttempts) {
    try {
        Constants::loadFcmToken();
    } catch (const std::exception& error) {
        AppLogger::d(QStringLiteral("FCM: cached token unreadable: ") +
                     QString::fromUtf8(error.what()));
    }
    if (!Constants::fcmToken.isEmpty())
        co_return Constants::fcmToken;

    platform::services::PushMessaging& push =
        platform::services::Services::instance().pushMessaging();
    // A desktop without a push service gives no token however often it is asked: no waiting.
    if (!push.isAvailable())
        co_return std::nullopt;

    try {
        co_await push.setAutoInitEnabled(true);
    } catch (const std::exception& error) {
        AppLogger::d(QStringLiteral("FCM: setAutoInitEnabled failed: ") +
                     QString::fromUtf8(error.what()));
    }
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        bool failed = false;
        try {
            const QString token = co_await push.getToken();
            if (!token.isEmpty()) {
                Constants::saveFcmToken(token);
                co_return token;
            }
        } catch (const std::exception& error) {
            failed = true;
            AppLogger::d(QStringLiteral("FCM: getToken failed (attempt %1): ").arg(attempt) +
                         QString::fromUtf8(error.what()));
        }
        if (failed && attempt < maxAttempts)
            co_await platform::async::delay(qint64(attempt) * 2000);
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<StepCounterEntity>>
SignInSupport::fetchRegistrationStep(const QObject* owner, platform::state::Rx<bool>& loading) {
    const platform::async::Guard alive(owner);
    platform::state::Rx<bool>* flag = &loading;
    flag->set(true);
    std::optional<StepCounterEntity> result;
    try {
        const HeaderMap headers = co_await buildHeaders();
        ApiHelper::RequestOptions options;
        options.body = boost::json::object();
        options.headers = headers;
        const ApiResponse answer = co_await ApiHelper::request(
            QStringLiteral("POST"), apiUrl(QStringLiteral("user_registration_step")), options);
        if (answer.statusCode == 200) {
            const StepCounterEntity entity =
                StepCounterEntity::fromJson(platform::json::parseJsonObject(answer.bodyBytes));
            Constants::prefs().setInt(Constants::kRegistrationStep,
                                      stepNumber(entity.registrationStep));
            result = entity;
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching Step Counter: ") +
                     errorText(std::current_exception()));
    }
    if (alive)
        flag->set(false);
    co_return result;
}

QCoro::Task<> SignInSupport::refreshSiteSettings() {
    try {
        const HeaderMap headers = co_await buildHeaders();
        ApiHelper::RequestOptions options;
        options.body = boost::json::object();
        options.headers = headers;
        const ApiResponse answer = co_await ApiHelper::request(
            QStringLiteral("POST"), apiUrl(QStringLiteral("site_settings")), options);
        if (answer.statusCode == 200) {
            const platform::json::JsonObject root =
                platform::json::parseJsonObject(answer.bodyBytes);
            const platform::json::Json* settings = platform::json::find(root, "site_settings");
            if (settings != nullptr && settings->is_object()) {
                const platform::json::Json* max =
                    platform::json::find(settings->get_object(), "max_employee_job_sheet_create");
                if (max != nullptr && max->is_int64())
                    Constants::saveMaxEmployeeJobSheetCreate(max->get_int64());
                else if (max != nullptr && max->is_uint64())
                    Constants::saveMaxEmployeeJobSheetCreate(qint64(max->get_uint64()));
            }
        } else {
            AppLogger::w(
                QStringLiteral("Site settings failed with status: %1").arg(answer.statusCode));
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching site settings: ") +
                     errorText(std::current_exception()));
    }
    try {
        Constants::loadAllSiteSettings();
    } catch (...) {
        AppLogger::e(QStringLiteral("Error loading site settings: ") +
                     errorText(std::current_exception()));
    }
}

QString SignInSupport::referrerCode() {
    if (referrerSource())
        return referrerSource()();
    return storedReferrerCode();
}

void SignInSupport::setReferrerCodeSource(std::function<QString()> source) {
    referrerSource() = std::move(source);
}

} // namespace corvane
