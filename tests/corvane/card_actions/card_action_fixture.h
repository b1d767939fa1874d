// Shared pieces of the card action tests: records built from plain values, the fakes and
// loopback servers every test installs, and the window with a navigator and overlays.
#pragma once

#include "corvane/logout/app_window_fixture.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/document_request.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/direct_whatsapp_web_send_helper.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/host_channels.h"
#include "platform/services/services.h"
#include "support/fake_api_server.h"

#include <memory>
#include <optional>

namespace cardtest {

using corvane::CardRecord;

inline const QString kToken = QStringLiteral("tok-secret-123");
inline const QString kComposePath = QStringLiteral("/api/direct_whatsapp_send_message");
inline const QString kWhatsApp(platform::services::host_channel::whatsappShare);
inline const QString kNotInstalled =
    QStringLiteral("WhatsApp or WhatsApp Business is not installed on this device");

// A record field's value, and the one that is absent.
using Opt = std::optional<QString>;
inline const Opt none;

inline CardRecord::Text text(const std::optional<QString>& value) {
    return [value] { return value; };
}

// The fakes, a clock, the API server and a second server (the gateway, or another host).
struct Environment {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    platform::async::FakeClock clock;
    platform::async::ScopedClock clockScope{clock};
    testsupport::FakeApiServer api;
    testsupport::FakeApiServer other;
    platform::config::AppConfig::ScopedOverride config{api.baseUrl(), other.baseUrl()};

    Environment() {
        fakes.secureStore->setEntry(corvane::Constants::kAccessToken, kToken);
        corvane::Session::forgetAccessToken();
        corvane::ApiHelper::resetSessionExpiryState();
        corvane::AppDialogHelper::resetLock();
        corvane::DirectWhatsappWebSendHelper::forgetConnections();
    }
    ~Environment() {
        corvane::DocumentRequest::setTransferTimeLimit(
            corvane::DocumentRequest::kTransferTimeLimit);
        corvane::DocumentRequest::setMaxBodyBytes(corvane::DocumentRequest::kMaxBodyBytes);
        corvane::AppDialogHelper::resetLock();
        corvane::DirectWhatsappWebSendHelper::forgetConnections();
        corvane::Session::forgetAccessToken();
        logouttest::drainEvents();
    }
};

} // namespace cardtest
