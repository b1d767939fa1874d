#include "corvane/widget/controllers/switch_customer_helper.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/login_type_entity.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"

#include <QVariantMap>

#include <boost/json/object.hpp>

#include <exception>

namespace corvane {

namespace {

// The login type the server holds now (lower-cased; stored like every login-type answer), or
// the empty text when the request fails or gives none. Never navigates.
QCoro::Task<QString> refetchLoginType() {
    auto fetching = LoginTypeHelper::fetchLoginType(false);
    const std::optional<LoginTypeEntity> entity = co_await std::move(fetching);
    if (!entity || !entity->loginType)
        co_return QString();
    co_return entity->loginType->toLower();
}

} // namespace

bool SwitchCustomerHelper::isBusinessType(const QString& loginType) {
    return Session::isBusinessLoginType(loginType) || loginType == QLatin1String("salesman");
}

QString SwitchCustomerHelper::routeFor(const QString& destination) {
    const QString route = Session::firstRouteFor(destination);
    return route.isEmpty() ? QStringLiteral("/customer") : route;
}

QCoro::Task<bool>
SwitchCustomerHelper::switchToCustomer(std::optional<QString> targetBusinessType) {
    const QString logPrefix = QStringLiteral("Error switching: ");
    try {
        const std::optional<QString> stored = Session::loginTypeAsStored();
        const QString token = co_await Session::accessToken();
        if (token.isEmpty()) {
            ModernToast::showError(QStringLiteral("Authentication required"));
            co_return false;
        }

        const QString current = stored.value_or(QString()).toLower();
        const QString target = targetBusinessType.value_or(QString()).toLower();
        QString requested;
        if (!target.isEmpty())
            requested = target;
        else if (isBusinessType(current) || current == QLatin1String("customer"))
            requested = QStringLiteral("customer");
        else
            requested = stored.value_or(QString());

        boost::json::object body;
        body["login_type"] = platform::json::toJsonString(requested);
        auto sending =
            ControllerRequest::post(nullptr, QStringLiteral("switch_to_customer"), std::move(body));
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone())
            co_return false;
        if (result.failed()) {
            ControllerRequest::logFailure(result, logPrefix);
            co_return false;
        }
        if (!result.isHttpOk()) {
            ModernToast::showError(
                QStringLiteral("Failed to switch (%1)").arg(result.httpStatus()));
            co_return false;
        }
        const LoginTypeEntity answer = LoginTypeEntity::fromJson(result.object());
        if (answer.status.value_or(0) != 1) {
            const QString message = answer.message.value_or(QString());
            ModernToast::showError(message.isEmpty() ? QStringLiteral("Failed to switch")
                                                     : message);
            co_return false;
        }
        // A login type asked for before the switch (by a screen of the mode being left) would
        // give the type the server held then.
        LoginTypeHelper::loginTypeChanged();

        QString newType = answer.loginType.value_or(QString()).toLower();
        if (newType.isEmpty()) {
            auto refetch = refetchLoginType();
            newType = co_await std::move(refetch);
        }
        const QString previous = answer.previousType.value_or(QString()).toLower();

        QString destination;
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
        if (!destinationType.isEmpty())
            Session::setLoginType(destinationType);
        else if (!newTypeTrimmed.isEmpty())
            Session::setLoginType(newTypeTrimmed);

        const QString route = routeFor(destination);
        QVariant arguments;
        if (route != QLatin1String("/customer") && firstTab)
            arguments = QVariantMap{{QStringLiteral("initialTab"), 0}};
        if (auto* navigator = platform::nav::Navigator::current(); navigator != nullptr)
            navigator->replaceAllNamed(route, arguments);
        co_return true;
    } catch (...) {
        ControllerRequest::logCaught(logPrefix);
    }
    co_return false;
}

} // namespace corvane
