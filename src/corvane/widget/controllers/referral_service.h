// Keeps the two referral codes in the preferences store (the referrer's code, and the user's
// own referral link and code), listens to the host's referral deep-link channel, and loads the
// referral points the user earned. Store access and link parsing never fail: while no
// preferences store is open, reads give nothing and writes are skipped.
#pragma once

#include "corvane/models/entity/reffral_point_list_entity.h"
#include "platform/services/event_subscription.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QVariant;

namespace corvane {

class ReferralService final {
public:
    ReferralService() = default;
    ~ReferralService() = default;
    ReferralService(const ReferralService&) = delete;
    ReferralService& operator=(const ReferralService&) = delete;

    // Called with each non-empty referrer code that arrives from the host.
    std::function<void(const QString& code)> onReferralCodeReceived;

    // (Re)subscribes to the deep-link channel. A non-empty text event is a referrer code: it is
    // stored and handed to onReferralCodeReceived. An empty text (a link that is no referral
    // link) clears the stored referrer code. Other events and channel errors are ignored.
    void startListeningForReferralCodes();
    void stopListeningForReferralCodes();
    [[nodiscard]] bool isListening() const { return subscription_.isActive(); }

    void saveReferrerCode(const QString& code);
    [[nodiscard]] std::optional<QString> getReferrerCode() const;
    // Stores the user's own referral link and, when a code can be cut out of it, that code.
    void saveReferralLink(const QString& link);
    void saveReferralCode(const QString& code);
    [[nodiscard]] std::optional<QString> getSavedReferralLink() const;
    [[nodiscard]] std::optional<QString> getSavedReferralCode() const;
    // The user's own code: the code of the saved link when it carries one (even an empty
    // one), else the saved code, else the empty text.
    [[nodiscard]] QString getReferralCode() const;

    // The code a referral link carries: the third path segment of "download-app/ref/CODE"
    // (as it stands, even empty), else a non-empty "ref" query parameter; nothing when the
    // link holds neither or is no valid link.
    [[nodiscard]] static std::optional<QString> extractCodeFromLink(const QString& link);

    // POST "referral_point_list". The answer of an HTTP 200; nothing for another status or
    // any failure (both logged).
    QCoro::Task<std::optional<ReffralPointListEntity>> fetchReferralPointList();

private:
    void handleEvent(const QVariant& event);

    platform::services::EventSubscription subscription_;
};

} // namespace corvane
