/*
 * Switches the session between the customer side and another login type, then replaces all pages
 * with the first page of the resulting type. switchToCustomer() asks the server, works out the
 * destination from the answer and the type held before, saves it and navigates, in that order.
 * When the answer names no type, refetchLoginType() asks for it separately. Each failure ends in
 * false: a missing token or a refusal by the server also shows a toast, while an exception is only
 * logged.
 */
#include "corvane/widget/switch_customer_helper.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/build_headers.h"
#include "corvane/models/entity/login_type_entity.h"
#include "corvane/utils/app_logger.h"
#include "corvane/utils/constants.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/session.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"

#include <QVariantMap>

#include <boost/json/object.hpp>

#include <exception>

namespace corvane {

namespace {

QString urlOf(const QString& endpoint) {
    return platform::config::AppConfig::apiBaseUrl() + QStringLiteral("/api/") + endpoint;
}

// The type inside an exception_ptr can only be found by throwing it again. The pointer must not be
// null; both callers pass std::current_exception() from within a catch block.
QString errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& e) {
        return e.toString();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

// The login type the server holds now (lower-cased; stored like every login-type answer), or
// the empty text when the request fails or gives none. Never navigates.
QCoro::Task<QString> refetchLoginType() {
    try {
        auto headers = co_await buildHeaders();
        auto sent =
            ApiHelper::request(QStringLiteral("POST"), urlOf(QStringLiteral("user_login_type")),
                               {.body = boost::json::object{}, .headers = headers});
        const ApiResponse response = co_await std::move(sent);
        if (response.statusCode != 200)
            co_return QString();
        const LoginTypeEntity entity =
            LoginTypeEntity::fromJson(platform::json::parseJsonObject(response.bodyBytes));
        if (!entity.loginType)
            co_return QString();
        // This already overwrites the stored type, before the caller has chosen a destination; the
        // caller stores its own choice afterwards.
        Constants::prefs().setString(Constants::kSelectedLoginType,
                                     entity.loginType->trimmed().toLower());
        co_return entity.loginType->toLower();
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching Login Type: ") +
                     errorText(std::current_exception()));
    }
    co_return QString();
}

} // namespace

// The salesman comparison is case-sensitive, so the calls below pass lower-cased types.
bool SwitchCustomerHelper::isBusinessType(const QString& loginType) {
    return Session::isBusinessLoginType(loginType) || loginType == QLatin1String("salesman");
}

// Falls back to the customer page when the session names no route, so the navigator never gets an
// empty name.
QString SwitchCustomerHelper::routeFor(const QString& destination) {
    const QString route = Session::firstRouteFor(destination);
    return route.isEmpty() ? QStringLiteral("/customer") : route;
}

QCoro::Task<bool>
SwitchCustomerHelper::switchToCustomer(std::optional<QString> targetBusinessType) {
    try {
        auto headers = co_await buildHeaders();
        // The type held before the switch; both the request and the later choice of destination
        // depend on it.
        const std::optional<QString> stored = Session::loginTypeAsStored();
        const QString token = co_await Session::accessToken();
        if (token.isEmpty()) {
            ModernToast::showError(QStringLiteral("Authentication required"));
            co_return false;
        }

        const QString current = stored.value_or(QString()).toLower();
        const QString target = targetBusinessType.value_or(QString()).toLower();
        QString requested;
        // An explicit target goes first. Without one, a stored "Salesman" asks for "customer", and
        // so does a stored "customer", whose way back is then read from the answer's previous
        // type. Any other stored type is sent as it was stored, in its own letter case.
        if (!target.isEmpty())
            requested = target;
        else if (isBusinessType(current) || current == QLatin1String("customer"))
            requested = QStringLiteral("customer");
        else
            requested = stored.value_or(QString());

        boost::json::object body;
        const QByteArray requestedUtf8 = requested.toUtf8();
        // The length is the UTF-8 byte count, which can exceed the number of characters in the
        // QString.
        body["login_type"] = boost::json::string(requestedUtf8.constData(),
                                                 static_cast<std::size_t>(requestedUtf8.size()));
        auto sent =
            ApiHelper::request(QStringLiteral("POST"), urlOf(QStringLiteral("switch_to_customer")),
                               {.body = body, .headers = headers});
        const ApiResponse response = co_await std::move(sent);
        if (response.statusCode != 200) {
            ModernToast::showError(
                QStringLiteral("Failed to switch (%1)").arg(response.statusCode));
            co_return false;
        }
        const LoginTypeEntity answer =
            LoginTypeEntity::fromJson(platform::json::parseJsonObject(response.bodyBytes));
        // HTTP 200 alone is not success: the answer's status must be 1, and a missing status
        // counts as 0.
        if (answer.status.value_or(0) != 1) {
            const QString message = answer.message.value_or(QString());
            ModernToast::showError(message.isEmpty() ? QStringLiteral("Failed to switch")
                                                     : message);
            co_return false;
        }

        QString newType = answer.loginType.value_or(QString()).toLower();
        if (newType.isEmpty()) {
            auto refetch = refetchLoginType();
            newType = co_await std::move(refetch);
        }
        const QString previous = answer.previousType.value_or(QString()).toLower();

        QString destination;
        // With a target, the type the server reports wins over the one asked for. Without one, a
        // customer whose previous type is "salesman" goes to "salesman" even if the answer's own
        // type says "customer", so that test must come before the general case.
        if (!target.isEmpty())
            destination = newType.isEmpty() ? target : newType;
        else if (current == QLatin1String("customer") && isBusinessType(previous))
            destination = previous;
        else
            destination = newType.isEmpty() ? previous : newType;

        const bool firstTab = answer.switchToCustomerBtnDisplay.value_or(QString()).toLower() ==
                                  QLatin1String("true") &&
                              !previous.isEmpty();

        Constants::saveSwitchCustomer(destination == QLatin1String("customer"));
        const QString destinationType = destination.trimmed().toLower();
        const QString newTypeTrimmed = newType.trimmed().toLower();
        // Saved before navigating, so the pages opened next can read the new type. Blank text is
        // never stored; the preference then keeps its value.
        if (!destinationType.isEmpty())
            Constants::prefs().setString(Constants::kSelectedLoginType, destinationType);
        else if (!newTypeTrimmed.isEmpty())
            Constants::prefs().setString(Constants::kSelectedLoginType, newTypeTrimmed);

        const QString route = routeFor(destination);
        QVariant arguments;
        // The customer page gets no tab argument, whatever the answer says about the button.
        if (route != QLatin1String("/customer") && firstTab)
            arguments = QVariantMap{{QStringLiteral("initialTab"), 0}};
        if (auto* navigator = platform::nav::Navigator::current(); navigator != nullptr)
            navigator->replaceAllNamed(route, arguments);
        co_return true;
    } catch (...) {
        AppLogger::e(QStringLiteral("Error switching: ") + errorText(std::current_exception()));
    }
    co_return false;
}

} // namespace corvane
