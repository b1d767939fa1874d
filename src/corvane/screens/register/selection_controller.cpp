#include "corvane/screens/register/selection_controller.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/build_headers.h"
#include "corvane/models/entity/category_save_entity.h"
#include "corvane/models/entity/sub_category_service_list_entity.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/utils/app_logger.h"
#include "corvane/utils/constants.h"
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

// A coroutine: every parameter is taken by value, since the callers' temporaries are gone
// once it first waits.
QCoro::Task<ApiResponse> post(QString endpoint, boost::json::object body,
                              QSet<QString> keepEmpty = {}) {
    const HeaderMap headers = co_await buildHeaders();
    ApiHelper::RequestOptions options;
    options.body = std::move(body);
    options.headers = headers;
    options.keepEmpty = std::move(keepEmpty);
    co_return co_await ApiHelper::request(QStringLiteral("POST"), SignInSupport::apiUrl(endpoint),
                                          options);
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
        QCoro::Task<ApiResponse> request =
            post(QStringLiteral("user_registration_step"), boost::json::object());
        const ApiResponse answer = co_await std::move(request);
        if (answer.statusCode != 200)
            AppLogger::w(QStringLiteral("Failed with status: %1").arg(answer.statusCode));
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
    ++serviceGeneration_;
    customListController_->businessServiceList.clear();
    chosenSubCategoryId.set(std::nullopt);
    subCategoryError.set(false);
    serviceError.set(false);
    for (const CategoryData& category : customListController_->businessCategoryList.get()) {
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
        QCoro::Task<ApiResponse> request =
            post(QStringLiteral("register_servicelist"), std::move(body));
        const ApiResponse answer = co_await std::move(request);
        if (alive && answer.statusCode == 200) {
            const SubCategoryServiceListEntity entity = SubCategoryServiceListEntity::fromJson(
                platform::json::parseJsonObject(answer.bodyBytes));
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
    if (!chosenServiceIds.removeOne(serviceId))
        chosenServiceIds.add(serviceId);
    if (!chosenServiceIds.isEmpty())
        serviceError.set(false);
}

bool SelectionController::validateSelection() {
    bool valid = chosenCategoryId.has_value();
    if (!customListController_->businessSubCategoryList.isEmpty() &&
        !chosenSubCategoryId.get().has_value()) {
        subCategoryError.set(true);
        valid = false;
    } else {
        subCategoryError.set(false);
    }
    if (customListController_->businessServiceList.isEmpty() || !chosenServiceIds.isEmpty()) {
        serviceError.set(false);
        return valid;
    }
    serviceError.set(true);
    return false;
}

QCoro::Task<> SelectionController::verifyCategory(QString categoryId, QString subCategoryId) {
    const platform::async::Guard alive(this);
    isSubmitting.set(true);
    QString route;
    try {
        boost::json::object body;
        body["category_id"] = toJsonString(categoryId);
        // Sent even when empty: the account has no sub-category.
        body["sub_category_id"] = toJsonString(subCategoryId);
        QStringList services;
        for (const qint64 id : chosenServiceIds.get())
            services.append(QString::number(id));
        if (!services.isEmpty())
            body["service_id"] = toJsonString(services.join(QLatin1Char(',')));
        QCoro::Task<ApiResponse> request =
            post(QStringLiteral("step3"), std::move(body), {QStringLiteral("sub_category_id")});
        const ApiResponse answer = co_await std::move(request);
        if (!alive)
            co_return;
        AppLogger::d(QStringLiteral("Raw Response: ") + answer.body);
        if (answer.statusCode == 200) {
            const CategorySaveEntity entity =
                CategorySaveEntity::fromJson(platform::json::parseJsonObject(answer.bodyBytes));
            if (entity.status != 1) {
                // A refused choice is not stored and leads nowhere.
                ModernToast::showError(
                    SignInSupport::trimmedOr(entity.message, QStringLiteral("Failed")));
            } else {
                auto& prefs = Constants::prefs();
                prefs.setInt(Constants::kSelectedCategoryId, categoryId.toLongLong());
                bool subOk = false;
                const qint64 subId = subCategoryId.toLongLong(&subOk);
                if (!subCategoryId.isEmpty() && subOk)
                    prefs.setInt(Constants::kSelectedSubCategoryId, subId);
                else
                    prefs.remove(Constants::kSelectedSubCategoryId);
                const QString loginType = entity.loginType.value_or(QString());
                if (!loginType.isEmpty())
                    prefs.setString(Constants::kSelectedLoginType,
                                    SignInSupport::normalizedLoginType(loginType));
                else
                    prefs.remove(Constants::kSelectedLoginType);
                route = SignInSupport::firstRouteForLoginType(loginType);
                if (route.isEmpty()) {
                    if (!loginType.trimmed().isEmpty())
                        AppLogger::e(QStringLiteral("No navigation defined for loginType '%1'")
                                         .arg(loginType));
                    else
                        AppLogger::e(QStringLiteral("Invalid categoryId or loginType."));
                }
            }
        } else {
            AppLogger::w(QStringLiteral("Failed: Status Code %1").arg(answer.statusCode));
        }
    } catch (...) {
        if (!alive)
            co_return;
        AppLogger::e(QStringLiteral("Error during verifyCategory: ") +
                     SignInSupport::errorText(std::current_exception()));
    }
    // Replacing the stack removes this controller: touch nothing after it.
    isSubmitting.set(false);
    if (!route.isEmpty()) {
        if (platform::nav::Navigator* navigator = platform::nav::Navigator::current())
            navigator->replaceAllNamed(route);
    }
}

} // namespace corvane
