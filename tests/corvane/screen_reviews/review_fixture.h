// The API double, the fakes and a window with a navigator for the reviews screen's tests, and
// the list answers they serve.
#pragma once

#include "corvane/logout/app_window_fixture.h"

#include "corvane/api/api_helper.h"
#include "corvane/core/constants.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/state/registry.h"
#include "support/fake_api_server.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

#include <memory>

namespace reviewtest {

// These paths pair each call with the answer a test sets for it on the server double; requests are
// counted per path, so a test asks for kList, say, to see how often the list was loaded.
inline const QString kList = QStringLiteral("/api/garage_shop_review_list");
inline const QString kAdd = QStringLiteral("/api/garage_shop_review_replay_add");
inline const QString kUpdate = QStringLiteral("/api/garage_shop_review_replay_update");
inline const QString kDelete = QStringLiteral("/api/garage_shop_review_replay_delete");

// A list of two reviews: 11 by Asha, not replied, no replies; 12 by an unnamed user with one
// reply (id 501) and replied.
inline QByteArray twoReviews() {
    boost::json::array reviews;
    // The ids are JSON numbers here, while the write requests carry them as strings: 11 in this
    // list goes out as "11".
    reviews.push_back(boost::json::object{{"id", 11},
                                          {"user_name", "Asha"},
                                          {"rating", 4},
                                          {"time_ago", "2 days ago"},
                                          {"message", "Quick service"},
                                          {"replay_add_by_check", "0"},
                                          {"reply_list", boost::json::array{}}});
    // Leaving out user_name and rating makes this the case for missing fields; the screen test
    // expects "Unknown User" on its card.
    reviews.push_back(boost::json::object{
        {"id", 12},
        {"time_ago", "1 week ago"},
        {"message", "Fair price"},
        {"replay_add_by_check", "1"},
        {"reply_list", boost::json::array{boost::json::object{{"id", 501},
                                                              {"garage_name", "Star Motors"},
                                                              {"message", "Thank you"},
                                                              {"time_ago", "6 days ago"}}}}});
    const boost::json::object answer{{"status", 1}, {"message", "ok"}, {"review", reviews}};
    return QByteArray::fromStdString(boost::json::serialize(answer));
}

inline QByteArray emptyList() {
    return QByteArrayLiteral(R"({"status":1,"review":[]})");
}

// Member order matters: config takes the server's address, so the server is built before it and
// destroyed after it. Tests declare the Environment before their window, so the window is already
// gone when the destructor below runs.
struct Environment {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    std::unique_ptr<testsupport::FakeApiServer> server =
        std::make_unique<testsupport::FakeApiServer>();
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;

    explicit Environment(const QString& loginType = QStringLiteral("garage")) {
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        // The expiry state and the dialog lock are reset through static calls, so what an earlier
        // test in the same process left there could otherwise reach this one.
        corvane::ApiHelper::resetSessionExpiryState();
        corvane::AppDialogHelper::resetLock();
        // Together the token, the flag and the login type make up a logged-in session; "customer"
        // instead of "garage" turns the viewer into a customer.
        fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("tok"));
        fakes.preferences->setBool(corvane::Constants::kIsLoggedIn, true);
        fakes.preferences->setString(corvane::Constants::kSelectedLoginType, loginType);
    }
    ~Environment() {
        // Pending events run first, while the registry entries, the fakes and the server still
        // exist; the members are destroyed only after this body.
        logouttest::drainEvents();
        platform::state::Registry::instance().removeAll();
        corvane::AppDialogHelper::resetLock();
    }
};

} // namespace reviewtest
