/*
 * Runs the choice of category, sub-category and services during sign-up and sends it to the
 * server. Init starts two requests; picking a card then loads its sub-categories, picking one of
 * those loads its services, and both steps first drop what was chosen below them. The lists live
 * in a list controller taken from the registry, while the choices, error flags and busy flags live
 * here. validateSelection() checks the choices; verifyCategory() posts them, stores an accepted
 * answer and opens the next screen. The controller can go away while a request runs, so its state
 * is touched again only after a check.
 */
#include "corvane/screens/register/selection_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/category_save_entity.h"
#include "corvane/models/entity/sub_category_service_list_entity.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"
#include "platform/state/registry.h"

#include <QStringList>

namespace corvane {

namespace {

using platform::json::toJsonString;

// Posts the body; the keys in `keepEmpty` are sent even when empty. A request that got no
// answer throws its failure, as the steps here handle it with an unreadable answer.
QCoro::Task<ApiResult> post(const QObject* owner, QString endpoint, boost::json::object body,
                            QSet<QString> keepEmpty = {}) {
    ApiCall call = ApiCall::post(std::move(endpoint), std::move(body));
    call.keepEmpty = std::move(keepEmpty);
    auto sending = ControllerRequest::send(owner, std::move(call));
    ApiResult result = co_await std::move(sending);
    // A result whose owner has gone is returned, not thrown, so callers can test ownerGone() and
    // leave without touching their members.
    if (!result.ownerGone())
        result.throwIfFailed();
    co_return result;
}

} // namespace

SelectionController::SelectionController()
    : customListController_(platform::state::Registry::instance().put<CustomListController>(
          [] { return std::make_shared<CustomListController>(); }, {}, true)) {}

SelectionController::~SelectionController() = default;

void SelectionController::onInit() {
    platform::async::fireAndForget(fetchCategories(), this);
    platform::async::fireAndForget(fetchStep(), this);
}

QCoro::Task<> SelectionController::fetchCategories() {
    const platform::async::Guard alive(this);
    isLoading.set(true);
    // This local copy keeps the list controller alive across the wait, even if this controller is
    // destroyed before the answer comes.
    const std::shared_ptr<CustomListController> lists = customListController_;
    QCoro::Task<bool> fetch = lists->fetchBusinessCategories();
    co_await std::move(fetch);
    if (alive)
        isLoading.set(false);
}

QCoro::Task<> SelectionController::fetchStep() {
    const platform::async::Guard alive(this);
    isLoading.set(true);
    try {
        QCoro::Task<ApiResult> request =
            post(this, QStringLiteral("user_registration_step"), boost::json::object());
        const ApiResult answer = co_await std::move(request);
        // Leaves at once, because isLoading belongs to the object that no longer exists.
        if (answer.ownerGone())
            co_return;
        if (!answer.isHttpOk())
            AppLogger::w(QStringLiteral("Failed with status: %1").arg(answer.httpStatus()));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching StepCounter: ") +
                     SignInSupport::errorText(std::current_exception()));
    }
    if (alive)
        isLoading.set(false);
}

void SelectionController::onRoleSelected(const QString& roleKey) {
    chosenRole.set(roleKey);
    chosenServiceIds.clear();
    // Makes a service answer still under way for the previous card out of date, so it cannot
    // refill the list cleared on the next line.
    ++serviceGeneration_;
    customListController_->businessServiceList.clear();
    chosenSubCategoryId.set(std::nullopt);
    subCategoryError.set(false);
    serviceError.set(false);
    for (const CategoryData& category : customListController_->businessCategoryList.get()) {
        // Ids are compared as text: a category with id 7 matches the key "7", and one without an
        // id is skipped.
        if (category.id && QString::number(*category.id) == roleKey) {
            chosenCategoryId = category.id;
            platform::async::fireAndForget(fetchSubCategories(*category.id), this);
            break;
        }
    }
    emit roleSelected();
}

QCoro::Task<> SelectionController::fetchSubCategories(qint64 categoryId) {
    const platform::async::Guard alive(this);
    isLoading.set(true);
    const std::shared_ptr<CustomListController> lists = customListController_;
    QCoro::Task<bool> fetch = lists->fetchBusinessSubCategories(categoryId);
    co_await std::move(fetch);
    if (alive)
        isLoading.set(false);
}

void SelectionController::selectSubCategory(qint64 subCategoryId) {
    // Tapping the chosen sub-category again keeps the ticked services and sends no second request.
    if (chosenSubCategoryId.get() == subCategoryId)
        return;
    chosenServiceIds.clear();
    ++serviceGeneration_;
    customListController_->businessServiceList.clear();
    chosenSubCategoryId.set(subCategoryId);
    subCategoryError.set(false);
    serviceError.set(false);
    platform::async::fireAndForget(fetchServices(subCategoryId), this);
}

QCoro::Task<> SelectionController::fetchServices(qint64 subCategoryId) {
    const platform::async::Guard alive(this);
    const quint64 generation = ++serviceGeneration_;
    const std::shared_ptr<CustomListController> lists = customListController_;
    isLoading.set(true);
    try {
        boost::json::object body;
        body["sub_category_id"] = subCategoryId;
        QCoro::Task<ApiResult> request =
            post(this, QStringLiteral("register_servicelist"), std::move(body));
        const ApiResult answer = co_await std::move(request);
        if (answer.ownerGone())
            co_return;
        if (answer.isHttpOk()) {
            const SubCategoryServiceListEntity entity =
                SubCategoryServiceListEntity::fromJson(answer.object());
            // A newer choice (another sub-category or card) has taken over meanwhile.
            if (generation == serviceGeneration_)
                lists->businessServiceList.assignAll(
                    entity.data.value_or(QList<SubCategoryServiceListData>{}));
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching services: ") +
                     SignInSupport::errorText(std::current_exception()));
    }
    if (alive)
        isLoading.set(false);
}

void SelectionController::toggleService(qint64 serviceId) {
    // removeOne() tells whether the id was ticked, so one call both tests and unticks. A service
    // ticked again goes to the end: taps on 5, 8, 5, 5 leave 8, 5.
    if (!chosenServiceIds.removeOne(serviceId))
        chosenServiceIds.add(serviceId);
    // Unticking the last service does not raise the error; that waits for validateSelection().
    if (!chosenServiceIds.isEmpty())
        serviceError.set(false);
}

bool SelectionController::validateSelection() {
    // A missing category makes the result false but has no error flag of its own. The checks below
    // still run, so both block errors are brought up to date in one pass.
    bool valid = chosenCategoryId.has_value();
    if (!customListController_->businessSubCategoryList.isEmpty() &&
        !chosenSubCategoryId.get().has_value()) {
        subCategoryError.set(true);
        valid = false;
    } else {
        subCategoryError.set(false);
    }
    // Services are required only when some are offered. With three offered and none ticked,
    // serviceError is set and the result is false; with an empty list, the result of the checks
    // above stands.
    if (customListController_->businessServiceList.isEmpty() || !chosenServiceIds.isEmpty()) {
        serviceError.set(false);
        return valid;
    }
    serviceError.set(true);
    return false;
}

// Sends the two ids it is given together with chosenServiceIds and does not call
// validateSelection() itself.
QCoro::Task<> SelectionController::verifyCategory(QString categoryId, QString subCategoryId) {
    const platform::async::Guard alive(this);
    isSubmitting.set(true);
    // Stays empty after a refusal, a failed request or an unknown login type, and an empty route
    // means that the screen stays open.
    QString route;
    try {
        boost::json::object body;
        body["category_id"] = toJsonString(categoryId);
        // Sent even when empty: the account has no sub-category.
        body["sub_category_id"] = toJsonString(subCategoryId);
        QStringList services;
        for (const qint64 id : chosenServiceIds.get())
            services.append(QString::number(id));
        // Services ticked as 8 and then 5 are sent as "8,5"; with none ticked the key is left out.
        if (!services.isEmpty())
            body["service_id"] = toJsonString(services.join(QLatin1Char(',')));
        QCoro::Task<ApiResult> request = post(this, QStringLiteral("step3"), std::move(body),
                                              {QStringLiteral("sub_category_id")});
        const ApiResult answer = co_await std::move(request);
        if (answer.ownerGone())
            co_return;
        AppLogger::d(QStringLiteral("Raw Response: ") + answer.response().body);
        if (answer.isHttpOk()) {
            const CategorySaveEntity entity = CategorySaveEntity::fromJson(answer.object());
            if (entity.status != 1) {
                // A refused choice is not stored and leads nowhere.
                ModernToast::showError(
                    SignInSupport::trimmedOr(entity.message, QStringLiteral("Failed")));
            } else {
                auto& prefs = Constants::prefs();
                prefs.setInt(Constants::kSelectedCategoryId, categoryId.toLongLong());
                bool subOk = false;
                const qint64 subId = subCategoryId.toLongLong(&subOk);
                // An empty or non-numeric sub-category removes the stored value, so one saved by
                // an earlier choice cannot remain beside the new category.
                if (!subCategoryId.isEmpty() && subOk)
                    prefs.setInt(Constants::kSelectedSubCategoryId, subId);
                else
                    prefs.remove(Constants::kSelectedSubCategoryId);
                const QString loginType = entity.loginType.value_or(QString());
                if (!loginType.isEmpty())
                    Session::setLoginType(SignInSupport::normalizedLoginType(loginType));
                else
                    Session::clearLoginType();
                route = SignInSupport::firstRouteForLoginType(loginType);
                // The choice and login type are already stored at this point; without a route, the
                // only further effect is a log entry.
                if (route.isEmpty()) {
                    if (!loginType.trimmed().isEmpty())
                        AppLogger::e(QStringLiteral("No navigation defined for loginType '%1'")
                                         .arg(loginType));
                    else
                        AppLogger::e(QStringLiteral("Invalid categoryId or loginType."));
                }
            }
        } else {
            AppLogger::w(QStringLiteral("Failed: Status Code %1").arg(answer.httpStatus()));
        }
    } catch (...) {
        // An exception can also arrive after the controller is gone, and then isSubmitting below
        // must not be touched.
        if (!alive)
            co_return;
        AppLogger::e(QStringLiteral("Error during verifyCategory: ") +
                     SignInSupport::errorText(std::current_exception()));
    }
    // Cleared before navigating, so no member is used once the screens have been replaced.
    isSubmitting.set(false);
    if (!route.isEmpty()) {
        if (platform::nav::Navigator* navigator = platform::nav::Navigator::current())
            navigator->replaceAllNamed(route);
    }
}

} // namespace corvane
