// The API double, the fakes and a window with a navigator for the public business page and
// its controller, and the business records they serve.
#pragma once

#include "corvane/logout/app_window_fixture.h"

#include "corvane/api/api_helper.h"
#include "corvane/core/constants.h"
#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/state/registry.h"
#include "support/fake_api_server.h"

#include <boost/json/serialize.hpp>

#include <memory>

namespace profiletest {

// Full paths with the /api/ prefix, as the server double expects them, not bare endpoint names.
inline const QString kGarageList = QStringLiteral("/api/user_garage_list");
inline const QString kReviewAdd = QStringLiteral("/api/garage_review_add");
inline const QString kReviewUpdate = QStringLiteral("/api/garage_shop_review_replay_update");
inline const QString kReviewDelete = QStringLiteral("/api/garage_shop_review_replay_delete");
inline const QString kDraftList = QStringLiteral("/api/customer_job_draft_list");

// Goes through fromJson(), so a test gets the record as the app would read it and not one filled
// in by hand.
inline corvane::SalesGarageAddListGarage garageOf(const boost::json::object& record) {
    return corvane::SalesGarageAddListGarage::fromJson(record);
}

// Business 40, "Star Motors", one partner (user 7, Ravi) and two reviews: 901 by user 5 (4
// stars) and 902 by user 9 (5 stars). Customers may review it; the viewer has not yet.
inline boost::json::object starMotors() {
    // Returned by value, so a test can change or remove a key before it passes the record on. Ids
    // and ratings are numbers, while the counts, the distance and the two review flags are texts;
    // keep these types when editing, since the reading depends on them.
    boost::json::array reviews;
    reviews.push_back(
        boost::json::object{{"id", 901}, {"userId", 5}, {"rating", 4}, {"message", "Quick work"}});
    reviews.push_back(
        boost::json::object{{"id", 902}, {"userId", 9}, {"rating", 5}, {"message", "Fair price"}});
    boost::json::array partners;
    partners.push_back(boost::json::object{
        {"id", 7}, {"username", "Ravi"}, {"countryCode", "+91"}, {"phoneno", "9876543210"}});
    return boost::json::object{
        {"id", 40},
        {"business_name", "Star Motors"},
        {"category_name", "Garage"},
        {"sub_category_name", "Car Repair"},
        {"business_city", "Pune"},
        {"business_state", "Maharashtra"},
        {"time_ago", "2 years ago"},
        {"distance_km", "3.4"},
        {"vehicle_repair_count", "12"},
        {"access_garage", "Granted"},
        {"about_business", "Engines and brakes."},
        {"customer_review_add_check", "true"},
        {"review_add_by_check", "0"},
        {"business_service", boost::json::array{boost::json::object{{"service_name", "Oil"}}}},
        {"partner", partners},
        {"garage_reviews", reviews}};
}

// The "user_garage_list" answer holding this record.
inline QByteArray listAnswer(const boost::json::object& record) {
    // The record is copied into the list, so the caller's own object stays usable for a
    // comparison.
    boost::json::array garages;
    garages.push_back(record);
    boost::json::object answer;
    answer["status"] = 1;
    answer["garage"] = std::move(garages);
    return QByteArray::fromStdString(boost::json::serialize(answer));
}

// Sets up a logged-in app against a local server; create it before the page or controller under
// test. Members are destroyed in reverse order, so the config override ends before the server it
// points to is gone.
struct Environment {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    std::unique_ptr<testsupport::FakeApiServer> server =
        std::make_unique<testsupport::FakeApiServer>();
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;

    // The default user 5 is the author of review 901 in starMotors(); with another id that review
    // belongs to someone else.
    explicit Environment(const QString& loginType = QStringLiteral("customer"), qint64 userId = 5) {
        // Needs the server's address, so the server is created first, as a member.
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        corvane::ApiHelper::resetSessionExpiryState();
        corvane::AppDialogHelper::resetLock();
        // Token, login flag, login type and user id together make up the session; they are stored
        // before any code under test reads them.
        fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("tok"));
        fakes.preferences->setBool(corvane::Constants::kIsLoggedIn, true);
        fakes.preferences->setString(corvane::Constants::kSelectedLoginType, loginType);
        fakes.preferences->setInt(QString(corvane::Constants::kUserId), userId);
    }
    ~Environment() {
        // Pending events run while the controllers, the server and the fakes still exist. The
        // registry is emptied next, because the members are destroyed only after this body.
        logouttest::drainEvents();
        platform::state::Registry::instance().removeAll();
        corvane::AppDialogHelper::resetLock();
        // Clears an override that a test may have set, so it does not reach the next one.
        platform::config::AppConfig::setMapsWebBaseUrlOverride(QString());
    }
};

} // namespace profiletest
