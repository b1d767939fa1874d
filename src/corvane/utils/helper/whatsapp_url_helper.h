// Talks to the host about WhatsApp ("com.vk.velkora/whatsapp_share"): which WhatsApp apps are
// installed, and opening a click-to-chat link in one of them. The desktop host has no such
// channel: the app list is empty, a link cannot be launched through it, and
// launchWhatsAppUrlWithCheck hands the link to the URL launcher (the browser) instead.
#pragma once

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class WhatsAppUrlHelper final {
public:
    WhatsAppUrlHelper() = delete;

    // The identifiers of the installed WhatsApp apps; empty on any failure. Never throws.
    static QCoro::Task<QStringList> getInstalledWhatsAppApps();
    // The same, but nothing (instead of an empty list) when the host has no WhatsApp channel
    // at all, so that a caller can tell "no app installed" from "no way to ask".
    static QCoro::Task<std::optional<QStringList>> queryInstalledWhatsAppApps();

    // Opens the click-to-chat link of the number with the message. Throws
    // std::runtime_error "Could not open WhatsApp: " + the cause.
    static QCoro::Task<> openWhatsAppWithCustomMessage(std::optional<QString> countryCode,
                                                       QString message,
                                                       std::optional<QString> packageName,
                                                       QString phoneNumber);
    // Through the host when it can launch the link, else through the URL launcher. Throws
    // when neither opened it.
    static QCoro::Task<> launchWhatsAppUrlWithCheck(QString url,
                                                    std::optional<QString> packageName);
    // Asks the host to open the link (in the given package). Throws on any failure.
    static QCoro::Task<> launchWhatsAppUrl(QString url, std::optional<QString> packageName);
    // Whether the host can open the link; false on any failure. Never throws.
    static QCoro::Task<bool> canLaunchWhatsAppUrl(QString url);

    // The click-to-chat link: the build's base address, "/", the calling-code digits, the
    // number without leading zeros and "+", "?text=" and the message encoded as a URI
    // component (a space is %20).
    [[nodiscard]] static QString clickToChatLink(const std::optional<QString>& countryCode,
                                                 const QString& phoneNumber,
                                                 const QString& message);
};

} // namespace corvane
