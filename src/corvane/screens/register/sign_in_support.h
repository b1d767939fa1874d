// What the sign-in screens share: the API address of an endpoint, the text of a caught failure,
// the role's first route, the device's push token, the registration step, the site settings
// refresh and the referrer code sent with the first step.
#pragma once

#include "corvane/models/entity/step_counter_entity.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

class SignInSupport final {
public:
    SignInSupport() = delete;

    // The API base URL + "/api/" + endpoint.
    [[nodiscard]] static QString apiUrl(const QString& endpoint);

    // The text of a caught failure for a log line: "Exception: <message>" for a failed
    // request, the reason of an unreadable answer, "Unknown error" for anything else.
    [[nodiscard]] static QString errorText(const std::exception_ptr& error);

    // The trimmed text, or `fallback` when it is absent or blank.
    [[nodiscard]] static QString trimmedOr(const std::optional<QString>& text,
                                           const QString& fallback);

    // The first screen of a role: the login type trimmed and lower-cased, then "garage" ->
    // "/garage", "shop" -> "/shop", "garage_employee" -> "/employee", "shop_employee" ->
    // "/shopEmployee", "customer" -> "/customer", "salesman" -> "/salesmen"; empty otherwise.
    [[nodiscard]] static QString firstRouteForLoginType(const QString& loginType);
    // The login type as it is stored: trimmed and lower-cased.
    [[nodiscard]] static QString normalizedLoginType(const QString& loginType);

    // Takes the keyboard focus from whatever field has it.
    static void dismissKeyboard();

    // The device's push token, asked for at most `maxAttempts` times: the stored one when
    // known; otherwise automatic creation is switched on and the service asked again after a
    // failed attempt (waiting attempt x 2 s between attempts). A token found is stored. Where
    // the platform has no push service at all, nothing is waited for. Never throws.
    static QCoro::Task<std::optional<QString>> ensureFcmToken(int maxAttempts);

    // The registration step fetch: posts an empty object to "user_registration_step" while
    // `loading` is true (it is written only while `owner` is alive), stores the reported step
    // (0 when absent or not a number) under "registrationStep" and gives the answer; nothing
    // after a failure, which is logged.
    static QCoro::Task<std::optional<StepCounterEntity>>
    fetchRegistrationStep(const QObject* owner, platform::state::Rx<bool>& loading);

    // Fetches the site settings and loads them: the "site_settings" answer's
    // "max_employee_job_sheet_create" is stored, then Constants::loadAllSiteSettings() runs.
    // Failures are only logged.
    static QCoro::Task<> refreshSiteSettings();

    // The referrer's code (from a referral link) that the phone number step sends; empty when
    // there is none.
    [[nodiscard]] static QString referrerCode();
    // Replaces where the referrer code comes from; an empty source restores the stored one.
    static void setReferrerCodeSource(std::function<QString()> source);
};

} // namespace corvane
