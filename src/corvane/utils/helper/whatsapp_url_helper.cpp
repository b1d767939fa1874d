/*
 * Builds click-to-chat links and gets them opened, by the host's WhatsApp channel where it can and
 * by the URL launcher otherwise. openWhatsAppWithCustomMessage makes the link and passes it to
 * launchWhatsAppUrlWithCheck, which asks canLaunchWhatsAppUrl and then takes one of the two
 * routes. The questions to the host turn failures into a plain answer, while the launching methods
 * log and throw. No state is kept between calls, so each call asks the host afresh.
 */
#include "corvane/utils/helper/whatsapp_url_helper.h"

#include "corvane/api/api_log_text.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/phone_link_text.h"
#include "platform/config/app_config.h"
#include "platform/services/host_channels.h"
#include "platform/services/service_errors.h"
#include "platform/services/services.h"
#include "platform/services/url_launcher.h"

#include <QUrl>
#include <QVariantList>

#include <exception>
#include <stdexcept>

namespace corvane {

namespace {

using platform::services::HostCallError;
using platform::services::Services;

QString channel() {
    return QString(platform::services::host_channel::whatsappShare);
}

// The host's own message of a refusal, or nothing.
std::optional<QString> hostMessage(const HostCallError& error) {
    // An empty message is treated like a missing one, so that callers can put their own fallback
    // text in with value_or.
    if (error.hostMessage() && !error.hostMessage()->isEmpty())
        return error.hostMessage();
    return std::nullopt;
}

} // namespace

// Three outcomes: the host's list, an empty list after a failed call, and nothing when the plugin
// is missing.
QCoro::Task<std::optional<QStringList>> WhatsAppUrlHelper::queryInstalledWhatsAppApps() {
    try {
        QCoro::Task<QVariant> calling = Services::instance().hostChannels().invokeMethod(
            channel(), QStringLiteral("getInstalledWhatsAppApps"), {});
        const QVariant answer = co_await std::move(calling);
        QStringList apps;
        // An answer that cannot be read as a list yields no entries, and so an empty list instead
        // of an error.
        for (const QVariant& app : answer.toList())
            apps.append(app.toString());
        co_return apps;
    } catch (const platform::services::MissingPluginError& error) {
        // This handler comes first and returns by itself; the two below only log and fall through
        // to the empty list at the end. Moving it below the general handler would lose that
        // difference.
        AppLogger::e(QStringLiteral("Unexpected error getting WhatsApp apps: ") +
                     ControllerRequest::errorText(std::current_exception()));
        co_return std::nullopt;
    } catch (const HostCallError& error) {
        AppLogger::e(QStringLiteral("Error getting installed WhatsApp apps: ") +
                     hostMessage(error).value_or(QString()));
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Unexpected error getting WhatsApp apps: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    co_return QStringList();
}

// Folds "no way to ask" into "no app installed", for callers to whom the two are the same.
QCoro::Task<QStringList> WhatsAppUrlHelper::getInstalledWhatsAppApps() {
    QCoro::Task<std::optional<QStringList>> querying = queryInstalledWhatsAppApps();
    const std::optional<QStringList> apps = co_await std::move(querying);
    QStringList list = apps.value_or(QStringList());
    co_return list;
}

QString WhatsAppUrlHelper::clickToChatLink(const std::optional<QString>& countryCode,
                                           const QString& phoneNumber, const QString& message) {
    // The address holds the number's digits alone: nothing else in it can reach the link.
    const QString target = PhoneLinkText::chatNumber(
        CardActionHelper::_normalizePhoneNumberForWhatsApp(countryCode, phoneNumber));
    // Letters, digits and - . _ ~ stay as they are by default, and the second argument adds ! ' (
    // ) * to them. "Hi (1)!" becomes "Hi%20(1)!", and an ampersand becomes %26, so the message
    // cannot start another query parameter. The result is pure ASCII, which makes fromLatin1
    // lossless.
    const QByteArray text = QUrl::toPercentEncoding(message, "!'()*");
    return platform::config::AppConfig::whatsAppChatBaseUrl() + QLatin1Char('/') + target +
           QStringLiteral("?text=") + QString::fromLatin1(text);
}

QCoro::Task<> WhatsAppUrlHelper::openWhatsAppWithCustomMessage(std::optional<QString> countryCode,
                                                               QString message,
                                                               std::optional<QString> packageName,
                                                               QString phoneNumber) {
    try {
        // The customer's number stays out of the log.
        AppLogger::d(QStringLiteral("Preparing custom WhatsApp message for: ") +
                     countryCode.value_or(QString()) + QLatin1Char(' ') + ApiLogText::kMask);
        // Building the link stands inside the try as well, so an error there reaches the caller in
        // the same wrapped form as a failed launch.
        const QString link = clickToChatLink(countryCode, phoneNumber, message);
        QCoro::Task<> launching = launchWhatsAppUrlWithCheck(link, packageName);
        co_await std::move(launching);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error launching WhatsApp with custom message: ") +
                     ControllerRequest::errorText(std::current_exception()));
        // The original exception type ends here: callers get a runtime_error whose text carries
        // the cause after the prefix.
        throw std::runtime_error((QStringLiteral("Could not open WhatsApp: ") +
                                  ControllerRequest::errorText(std::current_exception()))
                                     .toStdString());
    }
}

// The check decides the route once. When the host says yes but its launch then fails, the
// exception goes to the caller and the URL launcher is not tried.
QCoro::Task<> WhatsAppUrlHelper::launchWhatsAppUrlWithCheck(QString url,
                                                            std::optional<QString> packageName) {
    try {
        QCoro::Task<bool> checking = canLaunchWhatsAppUrl(url);
        const bool viaHost = co_await std::move(checking);
        if (viaHost) {
            QCoro::Task<> launching = launchWhatsAppUrl(url, packageName);
            co_await std::move(launching);
            co_return;
        }
        // The launcher gets the link alone; the wanted package has no effect on this route.
        if (Services::instance().urlLauncher().launch(QUrl(url)))
            co_return;
        // Thrown inside the try on purpose of the flow: the handler below logs it like any other
        // failure before it leaves.
        throw std::runtime_error("Could not launch WhatsApp URL. WhatsApp may not be installed.");
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error launching WhatsApp URL: ") +
                     ControllerRequest::errorText(std::current_exception()));
        // A bare throw passes on the same exception, with its type and text unchanged.
        throw;
    }
}

QCoro::Task<> WhatsAppUrlHelper::launchWhatsAppUrl(QString url,
                                                   std::optional<QString> packageName) {
    QVariantMap arguments{{QStringLiteral("url"), url}};
    // Without a package the key is left out of the arguments altogether, not sent as an empty
    // value.
    if (packageName)
        arguments.insert(QStringLiteral("packageName"), *packageName);
    try {
        QCoro::Task<QVariant> calling = Services::instance().hostChannels().invokeMethod(
            channel(), QStringLiteral("launchWhatsAppUrl"), arguments);
        // The answer's value is ignored; a call that returns without throwing counts as launched.
        co_await std::move(calling);
    } catch (const HostCallError& error) {
        const std::optional<QString> message = hostMessage(error);
        AppLogger::e(QStringLiteral("Error launching WhatsApp URL: ") +
                     message.value_or(QString()));
        // The host's own words win as the error text; the fixed sentence is used when it gave
        // none.
        throw std::runtime_error(
            message.value_or(QStringLiteral("Could not launch WhatsApp URL")).toStdString());
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Unexpected error launching WhatsApp URL: ") +
                     ControllerRequest::errorText(std::current_exception()));
        throw;
    }
}

QCoro::Task<bool> WhatsAppUrlHelper::canLaunchWhatsAppUrl(QString url) {
    try {
        QCoro::Task<QVariant> calling = Services::instance().hostChannels().invokeMethod(
            channel(), QStringLiteral("canLaunchWhatsAppUrl"), {{QStringLiteral("url"), url}});
        const QVariant answer = co_await std::move(calling);
        // Only a real boolean true counts. The type test is needed because toBool would also turn
        // the number 1 or the text "true" into true.
        co_return answer.typeId() == QMetaType::Bool&& answer.toBool();
    } catch (const HostCallError& error) {
        AppLogger::e(QStringLiteral("Error checking if WhatsApp URL can be launched: ") +
                     hostMessage(error).value_or(QString()));
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Unexpected error checking WhatsApp URL: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    // Reached after either logged failure. For launchWhatsAppUrlWithCheck this false means going
    // on to the URL launcher, so a broken check does not stop the link from being opened.
    co_return false;
}

} // namespace corvane
