// The pieces of the gateway tests: the fakes, a FakeClock, the API double and a second double
// standing in for the WhatsApp Web gateway (plain http on the loopback address), with the
// business profile 42 stored.
#pragma once

#include "corvane/logout/app_window_fixture.h"

#include "corvane/api/api_helper.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/utils/helper/direct_whatsapp_web_send_helper.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "support/fake_api_server.h"

namespace gatewaytest {

inline const QString kToken = QStringLiteral("tok-secret-123");

// The gateway's path of a call ("status/profile_42" -> "/api/whatsapp/status/profile_42").
inline QString gw(const QString& call) {
    return QStringLiteral("/api/whatsapp/") + call;
}

// The gateway calls of business profile 42 that the tests answer and count.
inline const QString kStatus = gw(QStringLiteral("status/profile_42"));
inline const QString kQr = gw(QStringLiteral("qr/profile_42"));
inline const QString kPairing = gw(QStringLiteral("pairing-code"));
inline const QString kChats = gw(QStringLiteral("chats/profile_42"));
inline const QString kSend = gw(QStringLiteral("send"));

struct Environment {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    platform::async::FakeClock clock;
    platform::async::ScopedClock clockScope{clock};
    testsupport::FakeApiServer api;
    testsupport::FakeApiServer gateway;
    platform::config::AppConfig::ScopedOverride config{
        api.baseUrl(), gateway.baseUrl() + QStringLiteral("/api/whatsapp")};

    Environment() {
        fakes.secureStore->setEntry(corvane::Constants::kAccessToken, kToken);
        corvane::Session::forgetAccessToken();
        corvane::ApiHelper::resetSessionExpiryState();
        corvane::DirectWhatsappWebSendHelper::forgetConnections();
        fakes.preferences->setValue(corvane::Constants::kBussinessProfileId, qint64(42));
    }
    ~Environment() {
        corvane::DirectWhatsappWebSendHelper::forgetConnections();
        corvane::Session::forgetAccessToken();
        logouttest::drainEvents();
    }
};

} // namespace gatewaytest
