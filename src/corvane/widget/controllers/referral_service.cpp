/*
 * Stores referral codes and links in the preferences, and turns host events and link texts into
 * codes. An event passes through handleEvent, which writes the store first and then tells the
 * callback. The user's own code is worked out on each read, from the saved link first and the
 * separately saved code second. The store helpers swallow standard exceptions, so callers see a
 * missing value or a skipped write instead of an error.
 */
#include "corvane/widget/controllers/referral_service.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "platform/json/json.h"
#include "platform/services/host_channels.h"
#include "platform/services/preferences.h"
#include "platform/services/service_errors.h"
#include "platform/services/services.h"

#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <exception>

namespace corvane {

namespace {

// The preferences store, or null while none is open.
platform::services::Preferences* openPreferences() {
    // The store is asked for only after the installed test, and on each access, so one installed
    // later is picked up without any setup here.
    auto& services = platform::services::Services::instance();
    if (!services.isInstalled(platform::services::ServiceId::Preferences))
        return nullptr;
    return &services.preferences();
}

// No store, an unreadable value and an absent key all look the same to the caller: nullopt.
std::optional<QString> readText(QLatin1String key) {
    try {
        if (auto* prefs = openPreferences())
            return prefs->getString(key);
    } catch (const std::exception&) {
        // A value of another kind, or an unreadable store, counts as none.
    }
    return std::nullopt;
}

void writeText(QLatin1String key, const QString& value) {
    try {
        if (auto* prefs = openPreferences())
            prefs->setString(key, value);
    } catch (const std::exception&) {
        // Skipped: the codes are a convenience, never worth failing the caller for.
    }
}

QString decoded(const QString& encoded) {
    return QUrl::fromPercentEncoding(encoded.toUtf8());
}

// The decoded segments of a path, a leading "/" dropped: "" and "/" have none, "a/b/" has
// "a", "b" and "".
QStringList pathSegments(const QUrl& url) {
    // Taken fully encoded and decoded only after the split, so an escaped slash stays inside its
    // segment: "/a%2Fb/c" gives "a/b" and "c", not three segments.
    QString path = url.path(QUrl::FullyEncoded);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    if (path.isEmpty())
        return {};
    QStringList segments = path.split(QLatin1Char('/'));
    for (QString& segment : segments)
        segment = decoded(segment);
    return segments;
}

// The value of a query parameter ("+" read as a blank, %XX decoded; the last one wins when the
// key comes more than once); nothing when absent.
std::optional<QString> queryParameter(const QUrl& url, const QString& key) {
    std::optional<QString> value;
    const QString query = url.query(QUrl::FullyEncoded);
    if (query.isEmpty())
        return value;
    for (const QString& item : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        // Only the first "=" separates, so "ref=a=b" has the value "a=b"; an item without "=" has
        // an empty value.
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        QString name = equals < 0 ? item : item.left(equals);
        QString text = equals < 0 ? QString() : item.mid(equals + 1);
        // Plus signs are replaced before the percent decoding. The other way round, an escaped
        // plus ("%2B") would be decoded first and then turned into a blank.
        name.replace(QLatin1Char('+'), QLatin1Char(' '));
        text.replace(QLatin1Char('+'), QLatin1Char(' '));
        // No early exit on a match, which is what lets the last one win: "ref=A&ref=B" gives "B".
        if (decoded(name) == key)
            value = decoded(text);
    }
    return value;
}

} // namespace

void ReferralService::startListeningForReferralCodes() {
    // Dropping the earlier subscription first keeps a repeated start from delivering each event
    // twice. The new handler captures this, so the service must stay where it is while subscribed;
    // copying is deleted in the class.
    subscription_.cancel();
    try {
        subscription_ = platform::services::Services::instance().hostChannels().listen(
            QString(platform::services::host_channel::referralDeeplink),
            [this](const QVariant& event) { handleEvent(event); },
            [](const platform::services::ServiceError&) {
                // The desktop host has no such channel: no code ever arrives, the stored
                // codes still work.
            });
    } catch (const std::exception&) {
        // No host channels installed: the same as a host without the channel.
    }
}

void ReferralService::stopListeningForReferralCodes() {
    subscription_.cancel();
}

void ReferralService::handleEvent(const QVariant& event) {
    // Tested by exact type, because toString would also convert numbers and other kinds into a
    // text that looks like a code.
    if (event.typeId() != QMetaType::QString)
        return;
    const QString code = event.toString();
    // The clearing overwrites the stored code with an empty text rather than removing the key, so
    // getReferrerCode may return an empty value and readers must test for it. The callback is not
    // called here.
    if (code.isEmpty()) {
        saveReferrerCode(QString());
        AppLogger::d(
            QStringLiteral("[Referral] Referrer code cleared (non-referral URL detected)"));
        return;
    }
    // Stored before the callback runs, so a listener that reads the store finds the new code. A
    // skipped write does not hold back the callback.
    saveReferrerCode(code);
    if (onReferralCodeReceived)
        onReferralCodeReceived(code);
}

void ReferralService::saveReferrerCode(const QString& code) {
    writeText(Constants::kReferrerCode, code);
}

std::optional<QString> ReferralService::getReferrerCode() const {
    return readText(Constants::kReferrerCode);
}

// The link is stored even when no code can be cut out of it; the saved code then keeps its earlier
// value and serves as the fallback of getReferralCode.
void ReferralService::saveReferralLink(const QString& link) {
    writeText(Constants::kReferralLink, link);
    if (const std::optional<QString> code = extractCodeFromLink(link))
        saveReferralCode(*code);
}

void ReferralService::saveReferralCode(const QString& code) {
    writeText(Constants::kSavedReferralCode, code);
}

std::optional<QString> ReferralService::getSavedReferralLink() const {
    return readText(Constants::kReferralLink);
}

std::optional<QString> ReferralService::getSavedReferralCode() const {
    return readText(Constants::kSavedReferralCode);
}

QString ReferralService::getReferralCode() const {
    const std::optional<QString> link = getSavedReferralLink();
    if (link && !link->isEmpty()) {
        // Tests only whether the link yields a code, not whether it is empty: a saved link ending
        // in "download-app/ref/" returns "" and the saved code is not consulted.
        if (const std::optional<QString> code = extractCodeFromLink(*link))
            return *code;
    }
    const std::optional<QString> saved = getSavedReferralCode();
    if (saved && !saved->isEmpty())
        return *saved;
    return {};
}

std::optional<QString> ReferralService::extractCodeFromLink(const QString& link) {
    // Strict parsing rejects malformed links instead of repairing them, so they give nothing.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QStringList segments = pathSegments(url);
    // The path "/download-app/ref/AB12" splits into "download-app", "ref" and "AB12", giving
    // "AB12". Further segments are ignored, but a prefix before "download-app" shifts the
    // positions and the match fails. The size test must come first, as at() needs a valid index.
    if (segments.size() >= 3 && segments.at(0) == QLatin1String("download-app") &&
        segments.at(1) == QLatin1String("ref"))
        return segments.at(2);
    // Reached only when the path does not match, so a code in the path wins over "ref=CD34" in the
    // query. An empty parameter counts as no code.
    const std::optional<QString> ref = queryParameter(url, QStringLiteral("ref"));
    if (ref && !ref->isEmpty())
        return ref;
    return std::nullopt;
}

// Uses no member after the wait, so the rest can run even if the service has been destroyed
// meanwhile.
QCoro::Task<std::optional<ReffralPointListEntity>> ReferralService::fetchReferralPointList() {
    auto sending = ControllerRequest::post(nullptr, QStringLiteral("referral_point_list"), {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return std::nullopt;
    const QString logText = QStringLiteral("[ReferralService] fetchReferralPointList error");
    // A failed request is sorted out before the HTTP status is looked at, so the two cases are
    // logged differently.
    if (result.failed()) {
        AppLogger::e(logText, result.failure());
        co_return std::nullopt;
    }
    if (!result.isHttpOk()) {
        AppLogger::w(QStringLiteral("[ReferralService] non-200 status: ") +
                     QString::number(result.httpStatus()));
        co_return std::nullopt;
    }
    // The answer's status is not looked at.
    try {
        // Parsing stays inside the try, so an answer of an unexpected shape is logged and becomes
        // nullopt rather than an exception in the caller.
        co_return ReffralPointListEntity::fromJson(result.object());
    } catch (const std::exception& error) {
        AppLogger::e(logText, QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

} // namespace corvane
