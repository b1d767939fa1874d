// What the salesman controller tests share: the customer-side environment (fake services, fake
// clock, the loopback API double, a window with a navigator), answers of the salesman's
// endpoints, and a position source that never answers.
#pragma once

#include "corvane/controllers_customer/customer_fixture.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/utils/helper/location_helper.h"
#include "platform/async/completion.h"
#include "platform/services/location.h"

#include <boost/json/serialize.hpp>

#include <memory>

namespace salesmentest {

using customertest::Environment;
using Home = corvane::GenericSalesmenHomeController;

const QString kAdd = QStringLiteral("garage_shop_add_list");
const QString kNearMe = QStringLiteral("garage_shop_nearby_list");
const QString kLead = QStringLiteral("garage_shop_with_out_otp_list");
const QString kFollowUp = QStringLiteral("garage_shop_follow_up_list");
const QString kCounts = QStringLiteral("salesman_register_report");
const QString kStep = QStringLiteral("user_registration_step");
const QString kCategories = QStringLiteral("categorylist");
const QString kLoginType = QStringLiteral("user_login_type");

// A page of businesses {"id": first..first+n-1}; the list answers carry "status" 1.
inline QByteArray garages(int n, int first = 1) {
    return customertest::pageOf("garage", n, first);
}

inline const QByteArray kEmptyPage = R"({"status":1,"garage":[]})";

// A counts answer whose category rows carry `tag` as their name.
inline QByteArray counts(const QByteArray& tag) {
    return R"({"status":1,"category":[{"name":")" + tag +
           R"(","count":2,"com_price":150.5}],"referral_category":[{"name":"r","count":1,"com_price":10}],"planes":[{"name":"p","count":1,"amount_total":99}],"referral_planes":[{"name":"rp","count":1,"amount_total":5}],"call_status":[{"name":"Interested","count":3}]})";
}

inline const QByteArray kCountsWithoutPlans =
    R"({"status":1,"category":[{"name":"c","count":1}],"referral_category":[],"referral_planes":[{"name":"rp","count":1}],"call_status":[{"name":"x","count":1}]})";

inline const QByteArray kStepFour = R"({"status":1,"registration_step":"4"})";
inline const QByteArray kStepThree = R"({"status":1,"registration_step":"3"})";
inline const QByteArray kCategoryList = R"({"status":1,"data":[{"id":1,"name":"Garage"}]})";
inline const QByteArray kUnreadable = "this is no json";

// The request's JSON body exactly as sent (keys in order).
inline QString bodyText(const testsupport::RecordedRequest& request) {
    return QString::fromStdString(boost::json::serialize(request.json()));
}

// The ids of a list's rows, in order.
inline QList<qint64> idsOf(const platform::state::RxList<corvane::SalesGarageAddListGarage>& list) {
    QList<qint64> ids;
    for (const auto& garage : list.get())
        ids.append(garage.id.value_or(-1));
    return ids;
}

// A position source that never answers.
class SilentLocation final : public platform::services::Location {
public:
    QCoro::Task<bool> isServiceEnabled() override { co_return true; }
    QCoro::Task<platform::services::LocationPermission> checkPermission() override {
        co_return platform::services::LocationPermission::WhileInUse;
    }
    QCoro::Task<platform::services::LocationPermission> requestPermission() override {
        co_return platform::services::LocationPermission::WhileInUse;
    }
    QCoro::Task<platform::services::GeoPosition>
    currentPosition(platform::services::LocationAccuracy,
                    std::optional<std::chrono::milliseconds>) override {
        co_await platform::async::detail::Completion::wait(never_);
        co_return platform::services::GeoPosition{};
    }
    bool openAppSettings() override { return false; }
    bool openLocationSettings() override { return false; }

private:
    std::shared_ptr<platform::async::detail::Completion> never_ =
        std::make_shared<platform::async::detail::Completion>();
};

// Accepts the location disclosure; the refusal dialogs show nothing.
inline void quietPrompts() {
    corvane::LocationHelper::setPrompts({
        []() -> QCoro::Task<bool> { co_return true; },
        []() -> QCoro::Task<> { co_return; },
        []() -> QCoro::Task<> { co_return; },
    });
}

// The controller as its screens find it, without its start-up; the salesman stands at a known
// position.
inline std::unique_ptr<Home> placedController(const QString& lat = QStringLiteral("23.02"),
                                              const QString& lng = QStringLiteral("72.57")) {
    auto home = std::make_unique<Home>();
    home->latitude.set(lat);
    home->longitude.set(lng);
    return home;
}

} // namespace salesmentest
