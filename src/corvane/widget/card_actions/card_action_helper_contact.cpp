// The contact actions of CardActionHelper: call, e-mail, the server's WhatsApp message (the
// gateway first, then the WhatsApp app choice and the click-to-chat link), the phone rule of
// the WhatsApp shares and the external browser.
#include "corvane/utils/helper/card_action_helper.h"

#include "corvane/api/api_log_text.h"
#include "corvane/api/api_result.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/utils/helper/direct_whatsapp_web_send_helper.h"
#include "corvane/utils/helper/phone_link_text.h"
#include "corvane/utils/helper/whatsapp_business_dialog.h"
#include "corvane/utils/helper/whatsapp_url_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/send_email_controller.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/host_channels.h"
#include "platform/services/link_rule.h"
#include "platform/services/preferences.h"
#include "platform/services/services.h"
#include "platform/services/url_launcher.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QScopeGuard>
#include <QSet>
#include <QUrl>

#include <boost/json/object.hpp>

#include <exception>
#include <stdexcept>
#include <variant>

namespace corvane {

namespace {

using platform::services::Services;

// A getter that is not set reads as absent, so the handlers below treat it like a record whose
// value is missing.
std::optional<QString> read(const CardRecord::Text& get) {
    return get ? get() : std::nullopt;
}

// The WhatsApp sends running now, by record id and message type.
QSet<QString>& runningWhatsAppSends() {
    // One set for all cards, created on first use. It has no lock, so it must be touched from one
    // thread only.
    static QSet<QString> running;
    return running;
}

// JSON holds a number as signed, unsigned or floating, so 1 and 1.0 both count. The text "1" and
// the value true do not.
bool isNumberOne(const platform::json::Json& value) {
    if (value.is_int64())
        return value.get_int64() == 1;
    if (value.is_uint64())
        return value.get_uint64() == 1;
    if (value.is_double())
        return value.get_double() == 1.0;
    return false;
}

// Any stored preference value as text; nothing when absent.
std::optional<QString> preferenceText(const QString& key) {
    const auto value = Constants::prefs().value(key);
    if (!value)
        return std::nullopt;
    // The last branch takes what is left, a list of texts. A new alternative in the variant that
    // has no join() stops the build here until it gets a branch of its own.
    return std::visit(
        [](const auto& v) -> QString {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>)
                return v ? QStringLiteral("true") : QStringLiteral("false");
            else if constexpr (std::is_same_v<V, qint64>)
                return QString::number(v);
            else if constexpr (std::is_same_v<V, double>)
                return QString::number(v);
            else if constexpr (std::is_same_v<V, QString>)
                return v;
            else
                return v.join(QStringLiteral(", "));
        },
        *value);
}

} // namespace

// Tells whether a dialog has somewhere to appear. chooseWhatsAppApp asks this before it lets the
// user pick between two apps.
bool CardActionHelper::hasScreenContext() {
    auto* navigator = platform::nav::Navigator::current();
    return navigator != nullptr && platform::ui::OverlayHost::of(navigator->host()) != nullptr;
}

// Any id other than "whatsapp" gives the business package, an unknown one included.
QString CardActionHelper::packageNameFor(const QString& appId) {
    return appId == QLatin1String("whatsapp") ? QStringLiteral("com.whatsapp")
                                              : QStringLiteral("com.whatsapp.w4b");
}

// Keeps just the digits of the country code, then drops the leading zeros and every "+" of the
// number: "+44" with "0123" gives "44123". Without a country code the number stands alone.
QString
CardActionHelper::_normalizePhoneNumberForWhatsApp(const std::optional<QString>& countryCode,
                                                   const QString& phoneNumber) {
    QString prefix;
    for (const QChar c : countryCode.value_or(QString()))
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            prefix.append(c);
    // Zeros are counted before "+" is removed, so zeros that follow a leading "+" stay: "+0123"
    // becomes "0123".
    qsizetype zeros = 0;
    while (zeros < phoneNumber.size() && phoneNumber.at(zeros) == QLatin1Char('0'))
        ++zeros;
    QString number = phoneNumber.mid(zeros);
    number.remove(QLatin1Char('+'));
    return prefix + number;
}

QCoro::Task<> CardActionHelper::handleCall(CardRecord record) {
    const std::optional<QString> phone = read(record.getPhoneNumber);
    if (!phone || phone->isEmpty())
        co_return;
    // An unset getter leaves the code absent and a getter without a value makes it empty;
    // makePhoneCall dials the bare number in both cases.
    std::optional<QString> countryCode;
    if (record.getCountryCode)
        countryCode = record.getCountryCode().value_or(QString());
    QCoro::Task<> calling = makePhoneCall(*phone, countryCode);
    co_await std::move(calling);
}

// Reports failure by exception, without a toast: when nothing can open the tel link, the error
// passes through handleCall to whoever awaits it.
QCoro::Task<> CardActionHelper::makePhoneCall(QString phoneNumber,
                                              std::optional<QString> countryCode) {
    // Nothing but the number reaches the link: no further path, query or second number.
    const QString number =
        PhoneLinkText::dialNumber(countryCode ? *countryCode + phoneNumber : phoneNumber);
    QUrl link;
    link.setScheme(QStringLiteral("tel"));
    link.setPath(number);
    auto& launcher = Services::instance().urlLauncher();
    if (!launcher.canLaunch(link))
        throw std::runtime_error((QStringLiteral("Could not launch ") + number).toStdString());
    launcher.launch(link);
    co_return;
}

// A missing or empty address ends the action without a message to the user.
QCoro::Task<> CardActionHelper::handleEmail(CardRecord record) {
    const std::optional<QString> email = read(record.getEmail);
    if (!email || email->isEmpty())
        co_return;
    auto controller = platform::state::Registry::instance().put<SendEmailController>(
        [] { return std::make_shared<SendEmailController>(); });
    QCoro::Task<> sending = controller->sendEmail(*email);
    co_await std::move(sending);
}

// Asks the server to compose the message and returns its text. Nothing means that handleWhatsApp
// has to stop. A failed request, a bad HTTP status and a refusal have shown their toast by then; a
// vanished owner or a success without the text ends silently.
QCoro::Task<std::optional<QString>>
CardActionHelper::sendDirectWhatsAppMessage(QString id, QString status, QString type) {
    boost::json::object body;
    body["id"] = platform::json::toJsonString(id);
    body["type"] = platform::json::toJsonString(type);
    // Other message types are posted without a status, so the "Unknown" that handleWhatsApp fills
    // in matters for job cards alone.
    if (type == QLatin1String("jobcard"))
        body["status"] = platform::json::toJsonString(status);
    QCoro::Task<ApiResult> sending =
        ControllerRequest::post(nullptr, QStringLiteral("direct_whatsapp_send_message"), body);
    const ApiResult result = co_await std::move(sending);
    // The order of these checks counts: object() is read only after a vanished owner, a failed
    // request and a bad HTTP status have all left the function.
    if (result.ownerGone())
        co_return std::nullopt;
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error sending direct whatsapp message: ") +
                         result.failureLog(),
                     result.failureLog());
        ModernToast::showError(QStringLiteral("Error sending message: ") + result.failureLog());
        co_return std::nullopt;
    }
    if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Error sending message. Status code: ") +
                               QString::number(result.httpStatus()));
        co_return std::nullopt;
    }
    const platform::json::JsonObject& answer = result.object();
    const auto* success = answer.if_contains("success");
    if (success != nullptr && isNumberOne(*success)) {
        const auto* text = answer.if_contains("send_wp_messge");
        if (text == nullptr)
            co_return std::nullopt;
        std::optional<QString> message = platform::json::anyAsText(*text);
        co_return message;
    }
    // An HTTP success can still be a refusal. The server's own words are shown when it sent some,
    // else a general text.
    const auto* message = answer.if_contains("message");
    ModernToast::showError(message != nullptr && !message->is_null()
                               ? platform::json::anyAsText(*message)
                               : QStringLiteral("Failed to send message"));
    co_return std::nullopt;
}

// Decides which app opens the link, with three outcomes: a package name, no package (the link
// opens without one), or abandoned, which tells the caller to stop. An absent query result means
// the apps could not be asked for, while an empty list means none is installed. With
// goOnWithoutChannel false, both end in the toast and an abandoned choice.
QCoro::Task<WhatsAppAppChoice> CardActionHelper::chooseWhatsAppApp(bool goOnWithoutChannel) {
    QCoro::Task<std::optional<QStringList>> querying =
        WhatsAppUrlHelper::queryInstalledWhatsAppApps();
    const std::optional<QStringList> found = co_await std::move(querying);
    if (!found && goOnWithoutChannel) {
        // No WhatsApp channel on this host: the link goes to the browser instead.
        WhatsAppAppChoice noPackage;
        co_return noPackage;
    }
    const QStringList apps = found.value_or(QStringList());
    WhatsAppAppChoice choice;
    if (apps.isEmpty()) {
        ModernToast::showError(
            QStringLiteral("WhatsApp or WhatsApp Business is not installed on this device"));
        choice.abandoned = true;
        co_return choice;
    }
    // The empty list has left above, so first() is valid. With two apps but no screen for the
    // dialog, the first one listed is taken without asking.
    if (apps.size() == 1 || !hasScreenContext()) {
        choice.packageName = packageNameFor(apps.first());
        co_return choice;
    }
    QCoro::Task<std::optional<QString>> asking =
        WhatsAppBusinessDialog::showWhatsAppSelectionDialog(nullptr, apps);
    const std::optional<QString> chosen = co_await std::move(asking);
    // Closing the dialog without a choice is the user's own decision, so it ends the action
    // without a toast.
    if (!chosen) {
        choice.abandoned = true;
        co_return choice;
    }
    choice.packageName = packageNameFor(*chosen);
    co_return choice;
}

// Runs in stages: the server composes the text, the gateway tries to send it, and if that does not
// succeed the user picks an app and the link opens with the text filled in. Trouble in the gateway
// or in the app choice is logged and the next stage goes on; a missing text or an abandoned choice
// ends the action.
QCoro::Task<> CardActionHelper::handleWhatsApp(CardRecord record, QString messageType) {
    const std::optional<QString> phone = read(record.getPhoneNumber);
    if (!phone || phone->isEmpty())
        co_return;
    const std::optional<QString> id = read(record.getId);
    // Unlike a missing phone number, which ends silently, a missing id is told to the user.
    if (!id || id->isEmpty()) {
        ModernToast::showError(QStringLiteral("ID not found for WhatsApp template."));
        co_return;
    }
    // Marked at the press, before the first wait: a double click sends one message.
    const QString sendKey = *id + QChar(0x1F) + messageType;
    // The separator character in the key keeps pairs apart: id "1" with type "2x" and id "12" with
    // type "x" would otherwise look the same. A repeated press returns without a message.
    if (runningWhatsAppSends().contains(sendKey))
        co_return;
    runningWhatsAppSends().insert(sendKey);
    // The guard lives in the coroutine's frame, so the mark goes on every way out, exceptions
    // included. Without it one failed send would block this record and type until the app
    // restarts.
    const auto release = qScopeGuard([sendKey] { runningWhatsAppSends().remove(sendKey); });

    const QString status = read(record.getStatus).value_or(QStringLiteral("Unknown"));
    QCoro::Task<std::optional<QString>> composing =
        sendDirectWhatsAppMessage(*id, status, messageType);
    const std::optional<QString> message = co_await std::move(composing);
    if (!message || message->isEmpty())
        co_return;
    const QString countryCode = read(record.getCountryCode).value_or(QString());

    try {
        const QString profileId =
            preferenceText(Constants::kBussinessProfileId).value_or(QString());
        // Without a stored profile id the gateway is skipped and the app choice follows directly.
        if (!profileId.isEmpty()) {
            QCoro::Task<bool> sending = DirectWhatsappWebSendHelper::sendViaWhatsappWeb(
                *message, profileId, countryCode + *phone);
            const bool sent = co_await std::move(sending);
            // Returning here is what prevents a second message: once the gateway has sent the
            // text, the link must not open as well.
            if (sent)
                co_return;
            AppLogger::d(QStringLiteral("DirectWhatsappWebSendHelper returned false. Falling "
                                        "back to traditional intent."));
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error during DirectWhatsappWebSendHelper flow: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }

    // Stays absent when the host has no channel or the choice throws, and the link then opens
    // without naming an app.
    std::optional<QString> packageName;
    try {
        QCoro::Task<WhatsAppAppChoice> choosing = chooseWhatsAppApp(true);
        const WhatsAppAppChoice choice = co_await std::move(choosing);
        if (choice.abandoned)
            co_return;
        packageName = choice.packageName;
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error selecting WhatsApp app: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }

    // No handler surrounds this last stage, so its exceptions reach whoever awaits handleWhatsApp.
    QCoro::Task<> opening = WhatsAppUrlHelper::openWhatsAppWithCustomMessage(countryCode, *message,
                                                                             packageName, *phone);
    co_await std::move(opening);
}

// Tries the host's native browser channel first and the general URL launcher second. A native
// failure is logged and leads to the second way; a failure there is logged and passed on to the
// caller.
QCoro::Task<> CardActionHelper::openUrlInChrome(QString url) {
    // A link from the service opens only with the schemes of the one link rule: a file, data
    // or script link, or a desktop's own handler, never opens from a tap.
    if (!platform::services::LinkRule::mayOpen(QUrl(url))) {
        AppLogger::d(QStringLiteral("Link refused: ") + ApiLogText::urlText(url));
        ModernToast::showError(platform::services::LinkRule::refusedText());
        co_return;
    }
    try {
        QCoro::Task<QVariant> calling = Services::instance().hostChannels().invokeMethod(
            QString(platform::services::host_channel::externalBrowser), QStringLiteral("openUrl"),
            {{QStringLiteral("url"), url}});
        const QVariant answer = co_await std::move(calling);
        // The type is checked because QVariant also converts numbers and texts to true. Any answer
        // other than a real true, an empty one included, goes on to the launcher.
        if (answer.typeId() == QMetaType::Bool && answer.toBool())
            co_return;
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("openUrlInChrome (native) error: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    try {
        auto& launcher = Services::instance().urlLauncher();
        const QUrl link(url);
        if (!launcher.canLaunch(link))
            throw std::runtime_error(
                (QStringLiteral("Could not launch URL: ") + url).toStdString());
        launcher.launch(link);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error opening URL in Chrome (fallback): ") +
                     ControllerRequest::errorText(std::current_exception()));
        // Rethrows the same exception, since no further way to open the link is left.
        throw;
    }
}

} // namespace corvane
