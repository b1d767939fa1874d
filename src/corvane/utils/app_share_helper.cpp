/*
 * Builds a recommendation text around a download link and offers it to the host's share channel,
 * falling back to the clipboard when that channel has no handler. shareApp drives the sequence:
 * link first, then the message containing it, then the host call. The text builders keep no state,
 * and an empty business name or referral code drops its part of the message.
 */
#include "corvane/utils/app_share_helper.h"

#include "corvane/utils/modern_toast.h"
#include "platform/config/app_config.h"
#include "platform/services/host_channels.h"
#include "platform/services/service_errors.h"
#include "platform/services/services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

namespace corvane {

namespace {

QVariantMap shareArguments(const QString& message) {
    QVariantMap arguments;
    arguments.insert(QStringLiteral("text"), message);
    arguments.insert(QStringLiteral("subject"), QString(AppShareHelper::kShareSubject));
    return arguments;
}

void copyToClipboard(const QString& message) {
    if (auto* clipboard = QGuiApplication::clipboard())
        clipboard->setText(message);
    ModernToast::showSuccess(QString(AppShareHelper::kCopiedMessage));
}

} // namespace

QString AppShareHelper::downloadPageUrl() {
    const QUrl api(platform::config::AppConfig::apiBaseUrl());
    // Scheme, host and port survive: a base ending in ":8443/v1?x=1" becomes one ending in
    // ":8443/download-app".
    return api.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                        QUrl::RemoveUserInfo)
               .toString(QUrl::FullyEncoded) +
           QStringLiteral("/download-app");
}

QString AppShareHelper::generateUnifiedLink(const QString& referralCode) {
    if (referralCode.isEmpty())
        return downloadPageUrl();
    return downloadPageUrl() + QStringLiteral("/ref/") + referralCode;
}

QString AppShareHelper::buildUnifiedShareMessage(const QString& businessName,
                                                 const QString& referralCode, const QString& link) {
    const bool hasBusiness = !businessName.isEmpty();
    QStringList lines;
    if (hasBusiness) {
        // Each empty QString in the list becomes a blank line once joined.
        lines << QStringLiteral("Hello!") << QString()
              << QStringLiteral("I'm using Velkora to manage my business.")
              << QStringLiteral("Check it out!");
    } else {
        lines << QStringLiteral(
            "Check out Velkora - the best app for managing your repair business!");
    }
    lines << QString() << QStringLiteral("📱 Download Velkora App:") << QString()
          << QStringLiteral("🔗 ") + link;
    if (!referralCode.isEmpty())
        lines << QString() << QStringLiteral("Use my referral code: ") + referralCode;
    lines << QString()
          << QStringLiteral(
                 "Join me on Velkora and experience the best way to manage your repair business!");
    if (hasBusiness)
        lines << QString() << QStringLiteral("Recommended by: ") + businessName;
    // join() puts breaks only between entries. With neither name nor code there are 7 entries and
    // 6 breaks; with both, 14 entries and 13 breaks.
    return lines.join(QLatin1Char('\n'));
}

QCoro::Task<> AppShareHelper::shareApp(QString businessName, QString referralCode) {
    const QString link = generateUnifiedLink(referralCode);
    const QString message = buildUnifiedShareMessage(businessName, referralCode, link);
    // The flag carries the outcome out of the handler, so the clipboard fallback runs after the
    // exception has been dealt with.
    bool hostHasNoShareSheet = false;
    try {
        auto& channels = platform::services::Services::instance().hostChannels();
        auto share = channels.invokeMethod(QString(platform::services::host_channel::nativeShare),
                                           QStringLiteral("share"), shareArguments(message));
        // Awaited inside the try block so that a MissingPluginError raised while the call is
        // pending is caught too. Other exceptions pass through the task and are rethrown where the
        // caller awaits it.
        co_await std::move(share);
    } catch (const platform::services::MissingPluginError&) {
        hostHasNoShareSheet = true;
    }
    if (hostHasNoShareSheet)
        copyToClipboard(message);
}

} // namespace corvane
