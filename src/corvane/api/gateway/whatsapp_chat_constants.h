// The app's side of the WhatsApp Web gateway: where it lives, under which user id the business
// is known there, and the address of every call. Every gateway caller (the connection screen,
// the gateway chats and messages, the direct send of the card action) builds its addresses
// here, so no caller forms a user id or a path of its own.
//
//     const std::optional<QString> uid = WhatsAppChatConstants::gatewayUserId();
//     if (!uid || !WhatsAppChatConstants::hasGateway())
//         return; // no request: the caller's failure path
//     ApiHelper::request("GET", WhatsAppChatConstants::statusUrl(*uid), {.gateway = true});
#pragma once

#include <QString>

#include <optional>

namespace corvane {

class WhatsAppChatConstants final {
public:
    WhatsAppChatConstants() = delete;

    // The gateway base URL of the build with exactly one "/" at its end; empty when the build
    // names no gateway (then nothing is asked of it).
    [[nodiscard]] static QString nodeApiBaseUrl();
    [[nodiscard]] static bool hasGateway() { return !nodeApiBaseUrl().isEmpty(); }

    // Whether `url` lies under the configured gateway base URL: an address of the app's own
    // gateway, taken as configured (a plain http gateway is not turned into https, which it
    // does not serve).
    [[nodiscard]] static bool isGatewayAddress(const QString& url);
    // "http://" turned into "https://", except for the gateway's own addresses.
    [[nodiscard]] static QString upgradedPictureAddress(const QString& url);

    // Whether `text` reads as a phone number: an optional "+" and then one or more digits,
    // blanks and "-" only.
    [[nodiscard]] static bool isPhoneLike(const QString& text);

    // The messaging service's chat-id domains and media host (settings of the build).
    [[nodiscard]] static QString userChatDomain();
    [[nodiscard]] static QString groupChatDomain();
    [[nodiscard]] static QString mediaHost();

    // The business's gateway user id: the stored business profile id, read as text whatever
    // kind it is stored as, trimmed, with "profile_" in front unless it already starts so.
    // None when no business profile id is stored or it is empty: a user id is never made of
    // anything else (another business's linked account could answer to it).
    [[nodiscard]] static std::optional<QString> gatewayUserId();
    // The same rule for a given profile id.
    [[nodiscard]] static std::optional<QString> formatGatewayUserId(const QString& profileId);
    // The stored business profile id as text, trimmed; empty when none is stored.
    [[nodiscard]] static QString businessProfileId();

    // One path segment or query value, encoded as a URI component (letters, digits and
    // "-_.!~*'()" stay; everything else, "@", "+" and blanks included, is percent-encoded).
    [[nodiscard]] static QString encodeUriComponent(const QString& text);

    // Full addresses of the gateway's calls for the user id `uid` (as gatewayUserId gives it).
    [[nodiscard]] static QString statusUrl(const QString& uid);
    [[nodiscard]] static QString qrUrl(const QString& uid);
    [[nodiscard]] static QString pairingCodeUrl();
    [[nodiscard]] static QString logoutUrl();
    [[nodiscard]] static QString logoutByPathUrl(const QString& uid);
    // Page `page` of 20 chats; "&search=" only for a search that is not empty once trimmed.
    [[nodiscard]] static QString chatsUrl(const QString& uid, int page, const QString& search = {});
    [[nodiscard]] static QString messagesUrl(const QString& uid, const QString& chatId, int page);
    [[nodiscard]] static QString sendUrl();
    // The media of one message: the chat id encoded, the message id as it is.
    [[nodiscard]] static QString mediaUrl(const QString& uid, const QString& chatId,
                                          const QString& messageId);

    // Chats and messages come 20 to a page.
    static constexpr int kPageLimit = 20;
};

} // namespace corvane
