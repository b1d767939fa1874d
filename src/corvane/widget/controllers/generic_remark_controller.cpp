#include "corvane/widget/controllers/generic_remark_controller.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/build_headers.h"
#include "corvane/models/entity/remark_garage_customer_list_entity.h"
#include "corvane/utils/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/session.h"
#include "platform/async/guard.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"

#include <boost/json/object.hpp>

#include <exception>

namespace corvane {

namespace {

struct FamilyInfo {
    const char* ownerKey;
    const char* listEndpoint;
    const char* saveEndpoint;
    const char* deleteEndpoint;
    const char* listError;
    const char* saveError;
    const char* deleteError;
};

const FamilyInfo& infoOf(GenericRemarkController::Family family) {
    static const FamilyInfo jobSheet{"jobsheet_id",
                                     "garage_shop_customer_jobsheet_remark_list",
                                     "garage_shop_customer_jobsheet_remark_add_update",
                                     "garage_shop_customer_jobsheet_remark_delete",
                                     "Error fetching remark list: ",
                                     "Error adding/updating remark: ",
                                     "Error deleting remark: "};
    static const FamilyInfo lead{"lead_id",
                                 "garage_shop_customer_lead_remark_list",
                                 "garage_shop_customer_lead_remark_add_update",
                                 "garage_shop_customer_lead_remark_delete",
                                 "Error fetching lead remark list: ",
                                 "Error adding/updating lead remark: ",
                                 "Error deleting lead remark: "};
    static const FamilyInfo salesman{"profile_id",
                                     "salesman_garage_shop_remark_list",
                                     "salesman_garage_shop_remark_add_update",
                                     "salesman_garage_shop_remark_delete",
                                     "Error fetching salesman garage shop remark list: ",
                                     "Error adding/updating salesman garage shop remark: ",
                                     "Error deleting salesman garage shop remark: "};
    switch (family) {
    case GenericRemarkController::Family::Lead:
        return lead;
    case GenericRemarkController::Family::SalesmanBusiness:
        return salesman;
    case GenericRemarkController::Family::JobSheet:
        break;
    }
    return jobSheet;
}

QString urlOf(const char* endpoint) {
    return platform::config::AppConfig::apiBaseUrl() + QStringLiteral("/api/") +
           QString::fromLatin1(endpoint);
}

QString errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& e) {
        return e.toString();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

boost::json::string_view keyOf(const char* key) {
    return boost::json::string_view(key);
}

boost::json::string text(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    return boost::json::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// Whether the answer's "status" is the number 1.
bool statusIsOne(const platform::json::JsonObject& answer) {
    const platform::json::Json* status = platform::json::find(answer, "status");
    if (status == nullptr)
        return false;
    if (status->is_int64())
        return status->as_int64() == 1;
    if (status->is_uint64())
        return status->as_uint64() == 1;
    if (status->is_double())
        return status->as_double() == 1.0;
    return false;
}

// The answer's "message" when it is a non-empty text, else `fallback`.
QString messageOr(const platform::json::JsonObject& answer, const QString& fallback) {
    const platform::json::Json* message = platform::json::find(answer, "message");
    if (message != nullptr && message->is_string() && !message->as_string().empty())
        return platform::json::toQString(message->as_string());
    return fallback;
}

} // namespace

GenericRemarkController::GenericRemarkController(QObject* parent)
    : Controller(parent) {}

GenericRemarkController::~GenericRemarkController() = default;

void GenericRemarkController::onInit() {
    loadLoginType();
}

void GenericRemarkController::loadLoginType() {
    try {
        loginType = Session::loginType();
    } catch (...) {
        loginType.reset();
        AppLogger::e(QStringLiteral("ERROR loading login type: ") +
                     errorText(std::current_exception()));
    }
}

bool GenericRemarkController::canEditRemark(const RemarkGarageCustomerListData& remark) const {
    const bool writtenByCustomer = remark.profileId.value_or(0) == 0;
    const bool customerLogin = loginType.has_value() && *loginType == QLatin1String("customer");
    return writtenByCustomer ? customerLogin : !customerLogin;
}

QCoro::Task<> GenericRemarkController::fetchList(Family family, QString ownerId) {
    const FamilyInfo& info = infoOf(family);
    const platform::async::Guard alive(this);
    const auto ticket = listGeneration_.next();
    try {
        boost::json::object body;
        body[keyOf(info.ownerKey)] = text(ownerId);
        auto headers = co_await buildHeaders();
        if (!alive)
            co_return;
        auto sent = ApiHelper::request(QStringLiteral("POST"), urlOf(info.listEndpoint),
                                       {.body = body, .headers = headers});
        const ApiResponse response = co_await std::move(sent);
        if (!alive || !listGeneration_.isCurrent(ticket) || response.statusCode != 200)
            co_return;
        const auto entity = RemarkGarageCustomerListEntity::fromJson(
            platform::json::parseJsonObject(response.bodyBytes));
        remarkList.assignAll(entity.data.value_or(QList<RemarkGarageCustomerListData>{}));
    } catch (...) {
        AppLogger::e(QString::fromLatin1(info.listError) + errorText(std::current_exception()));
    }
}

QCoro::Task<bool> GenericRemarkController::addOrUpdate(Family family, QString ownerId,
                                                       QString remark, QString status,
                                                       std::optional<qint64> remarkId,
                                                       std::optional<QString> followUpDate) {
    const FamilyInfo& info = infoOf(family);
    const platform::async::Guard alive(this);
    const bool updating = remarkId.has_value() && *remarkId > 0;
    isSaving.set(true);
    bool saved = false;
    try {
        boost::json::object body;
        body[keyOf(info.ownerKey)] = text(ownerId);
        body["remark"] = text(remark);
        body["status"] = text(status);
        if (updating)
            body["remark_id"] = text(QString::number(*remarkId));
        if (followUpDate && !followUpDate->isEmpty())
            body["follow_up"] = text(*followUpDate);
        auto headers = co_await buildHeaders();
        if (!alive)
            co_return false;
        auto sent = ApiHelper::request(QStringLiteral("POST"), urlOf(info.saveEndpoint),
                                       {.body = body, .headers = headers});
        const ApiResponse response = co_await std::move(sent);
        if (!alive)
            co_return false;
        if (response.statusCode == 200) {
            const platform::json::JsonObject answer =
                platform::json::parseJsonObject(response.bodyBytes);
            if (statusIsOne(answer)) {
                auto reload = fetchList(family, ownerId);
                co_await std::move(reload);
                if (!alive)
                    co_return false;
                ModernToast::showSuccess(updating ? QStringLiteral("Remark updated successfully")
                                                  : QStringLiteral("Remark added successfully"));
                saved = true;
            } else {
                ModernToast::showError(messageOr(answer, QStringLiteral("Failed to save remark")));
            }
        }
    } catch (...) {
        AppLogger::e(QString::fromLatin1(info.saveError) + errorText(std::current_exception()));
        if (alive)
            ModernToast::showError(QStringLiteral("Something went wrong"));
        saved = false;
    }
    if (alive)
        isSaving.set(false);
    co_return saved;
}

QCoro::Task<bool> GenericRemarkController::remove(Family family, QString ownerId, qint64 remarkId) {
    const FamilyInfo& info = infoOf(family);
    const platform::async::Guard alive(this);
    try {
        boost::json::object body;
        body[keyOf(info.ownerKey)] = text(ownerId);
        body["remark_id"] = text(QString::number(remarkId));
        auto headers = co_await buildHeaders();
        if (!alive)
            co_return false;
        auto sent = ApiHelper::request(QStringLiteral("POST"), urlOf(info.deleteEndpoint),
                                       {.body = body, .headers = headers});
        const ApiResponse response = co_await std::move(sent);
        if (!alive || response.statusCode != 200)
            co_return false;
        const platform::json::JsonObject answer =
            platform::json::parseJsonObject(response.bodyBytes);
        if (!statusIsOne(answer)) {
            ModernToast::showError(messageOr(answer, QStringLiteral("Failed to delete remark")));
            co_return false;
        }
        remarkList.removeWhere([remarkId](const RemarkGarageCustomerListData& item) {
            return item.id.has_value() && *item.id == remarkId;
        });
        ModernToast::showSuccess(QStringLiteral("Remark deleted successfully"));
        co_return true;
    } catch (...) {
        AppLogger::e(QString::fromLatin1(info.deleteError) + errorText(std::current_exception()));
    }
    co_return false;
}

QCoro::Task<> GenericRemarkController::fetchRemarkList(QString jobSheetId) {
    return fetchList(Family::JobSheet, std::move(jobSheetId));
}

QCoro::Task<bool> GenericRemarkController::addOrUpdateRemark(QString jobSheetId, QString remark,
                                                             QString status,
                                                             std::optional<qint64> remarkId,
                                                             std::optional<QString> followUpDate) {
    return addOrUpdate(Family::JobSheet, std::move(jobSheetId), std::move(remark),
                       std::move(status), remarkId, std::move(followUpDate));
}

QCoro::Task<bool> GenericRemarkController::deleteRemark(QString jobSheetId, qint64 remarkId) {
    return remove(Family::JobSheet, std::move(jobSheetId), remarkId);
}

QCoro::Task<> GenericRemarkController::fetchLeadRemarkList(QString leadId) {
    return fetchList(Family::Lead, std::move(leadId));
}

QCoro::Task<bool>
GenericRemarkController::addOrUpdateLeadRemark(QString leadId, QString remark, QString status,
                                               std::optional<qint64> remarkId,
                                               std::optional<QString> followUpDate) {
    return addOrUpdate(Family::Lead, std::move(leadId), std::move(remark), std::move(status),
                       remarkId, std::move(followUpDate));
}

QCoro::Task<bool> GenericRemarkController::deleteLeadRemark(QString leadId, qint64 remarkId) {
    return remove(Family::Lead, std::move(leadId), remarkId);
}

QCoro::Task<> GenericRemarkController::fetchSalesmanGarageShopRemarkList(QString profileId) {
    return fetchList(Family::SalesmanBusiness, std::move(profileId));
}

QCoro::Task<bool> GenericRemarkController::addOrUpdateSalesmanGarageShopRemark(
    QString profileId, QString remark, QString status, std::optional<qint64> remarkId,
    std::optional<QString> followUpDate) {
    return addOrUpdate(Family::SalesmanBusiness, std::move(profileId), std::move(remark),
                       std::move(status), remarkId, std::move(followUpDate));
}

QCoro::Task<bool> GenericRemarkController::deleteSalesmanGarageShopRemark(QString profileId,
                                                                          qint64 remarkId) {
    return remove(Family::SalesmanBusiness, std::move(profileId), remarkId);
}

} // namespace corvane
