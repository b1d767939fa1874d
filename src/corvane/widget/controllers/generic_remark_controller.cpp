/*
 * Loads, saves and deletes the remarks of one record through three shared coroutines: fetchList,
 * addOrUpdate and remove. The public methods for job sheets, leads and salesman businesses pick a
 * Family, and infoOf turns it into the owner key, endpoints and log texts. After an answer the
 * code first checks whether it may still touch the controller, then failure and HTTP status, and
 * for saves and deletes the status in the body. A save reloads the list through fetchList, while a
 * delete takes the row out of remarkList locally. The login type read in onInit feeds
 * canEditRemark.
 */
#include "corvane/widget/controllers/generic_remark_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/remark_garage_customer_list_entity.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"

#include <boost/json/object.hpp>

#include <exception>

namespace corvane {

namespace {

// Holds what differs between the families, so that the request code is written once. The entries
// in infoOf are filled by position and all members share one type, so the compiler cannot notice
// two swapped texts; a new or moved member has to be matched in each initialiser.
struct FamilyInfo {
    const char* ownerKey;
    const char* listEndpoint;
    const char* saveEndpoint;
    const char* deleteEndpoint;
    const char* listError;
    const char* saveError;
    const char* deleteError;
};

// The returned reference names a function-local static, which is why the coroutines below can keep
// it across a co_await. A value that matches no case gets the job sheet entry, because that is the
// return after the switch.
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

// The view points at the caller's characters without copying them, so the key must be a
// null-terminated string that outlives the view; the literals in FamilyInfo are.
boost::json::string_view keyOf(const char* key) {
    return boost::json::string_view(key);
}

boost::json::value text(const QString& value) {
    return platform::json::toJsonString(value);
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
        // With no login type the controller still starts, and canEditRemark then treats the user
        // as a non-customer.
        loginType.reset();
        ControllerRequest::logCaught(QStringLiteral("ERROR loading login type: "));
    }
}

// Writer and user have to be on the same side. Profile id 0 with login "customer" gives true,
// profile id 7 with "customer" gives false, and profile id 7 with no login type gives true. The
// comparison is case-sensitive, so it relies on loginType being lower-cased.
bool GenericRemarkController::canEditRemark(const RemarkGarageCustomerListData& remark) const {
    const bool writtenByCustomer = remark.profileId.value_or(0) == 0;
    const bool customerLogin = loginType.has_value() && *loginType == QLatin1String("customer");
    return writtenByCustomer ? customerLogin : !customerLogin;
}

// The owner id is taken by value because the coroutine's frame has to own it while the request is
// under way; a reference could dangle once the caller has returned.
QCoro::Task<> GenericRemarkController::fetchList(Family family, QString ownerId) {
    const FamilyInfo& info = infoOf(family);
    boost::json::object body;
    body[keyOf(info.ownerKey)] = text(ownerId);
    // Passing listGeneration_ ties the answer to this load, so that when two loads overlap the
    // older one can be told apart by isCurrent().
    auto sending = ControllerRequest::post({this, listGeneration_},
                                           QString::fromLatin1(info.listEndpoint), body);
    const ApiResult result = co_await std::move(sending);
    if (!result.isCurrent())
        co_return;
    const QString logPrefix = QString::fromLatin1(info.listError);
    // A failed or non-OK answer leaves the rows of the last good load in place.
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    const auto entity =
        ControllerRequest::read(result, logPrefix, &RemarkGarageCustomerListEntity::fromJson);
    // An answer that can be read but carries no data empties the list; one that cannot be read
    // leaves it as it was.
    if (entity)
        remarkList.assignAll(entity->data.value_or(QList<RemarkGarageCustomerListData>{}));
}

QCoro::Task<bool> GenericRemarkController::addOrUpdate(Family family, QString ownerId,
                                                       QString remark, QString status,
                                                       std::optional<qint64> remarkId,
                                                       std::optional<QString> followUpDate) {
    const FamilyInfo& info = infoOf(family);
    // An id of 0 or below counts as no id. With 15 the body gets "remark_id": "15" and the toast
    // says updated; with 0 the key is left out and the toast says added.
    const bool updating = remarkId.has_value() && *remarkId > 0;
    isSaving.set(true);
    boost::json::object body;
    body[keyOf(info.ownerKey)] = text(ownerId);
    body["remark"] = text(remark);
    body["status"] = text(status);
    if (updating)
        body["remark_id"] = text(QString::number(*remarkId));
    if (followUpDate && !followUpDate->isEmpty())
        body["follow_up"] = text(*followUpDate);
    auto sending = ControllerRequest::post(this, QString::fromLatin1(info.saveEndpoint), body);
    const ApiResult result = co_await std::move(sending);
    // Once the owner is gone no member may be touched, so this comes before the isSaving flag is
    // cleared.
    if (result.ownerGone())
        co_return false;
    bool saved = false;
    if (result.failed()) {
        ControllerRequest::logFailure(result, QString::fromLatin1(info.saveError));
        ModernToast::showError(
            SaveGuard::failureText(result, QStringLiteral("Something went wrong")));
    } else if (result.isHttpOk()) {
        if (isStatusOne(result)) {
            // The reload is a second suspension, during which the controller can go away as well,
            // so it needs a guard of its own. The reload is awaited before the toast, and its own
            // failure does not turn the save into a failed one.
            const platform::async::Guard alive(this);
            // The owner id is copied here, not moved, and status is kept for the signal below.
            auto reload = fetchList(family, ownerId);
            co_await std::move(reload);
            if (!alive)
                co_return false;
            ModernToast::showSuccess(updating ? QStringLiteral("Remark updated successfully")
                                              : QStringLiteral("Remark added successfully"));
            saved = true;
        } else {
            ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to save remark")));
        }
    }
    // Refusals, failures and other HTTP answers arrive here too, so the flag drops on each path
    // where the controller still lives. It drops before the signal, so listeners already see the
    // save as ended.
    isSaving.set(false);
    if (saved)
        emit remarkSaved(status);
    co_return saved;
}

// Returns true on one path: an OK answer whose status is accepted. A failed result is logged
// without a toast, whereas a refusal by the server is shown to the user.
QCoro::Task<bool> GenericRemarkController::remove(Family family, QString ownerId, qint64 remarkId) {
    const FamilyInfo& info = infoOf(family);
    boost::json::object body;
    body[keyOf(info.ownerKey)] = text(ownerId);
    body["remark_id"] = text(QString::number(remarkId));
    auto sending = ControllerRequest::post(this, QString::fromLatin1(info.deleteEndpoint), body);
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    if (result.failed()) {
        ControllerRequest::logFailure(result, QString::fromLatin1(info.deleteError));
        co_return false;
    }
    if (!result.isHttpOk())
        co_return false;
    if (!isStatusOne(result)) {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to delete remark")));
        co_return false;
    }
    // Rows without an id are kept, since they cannot be matched to the deleted one. If the list
    // was reloaded in the meantime and the row is already absent, nothing is removed.
    remarkList.removeWhere([remarkId](const RemarkGarageCustomerListData& item) {
        return item.id.has_value() && *item.id == remarkId;
    });
    ModernToast::showSuccess(QStringLiteral("Remark deleted successfully"));
    co_return true;
}

// Not a coroutine itself: it hands back the task of fetchList, and the id is moved into that
// coroutine's frame. The other public wrappers work the same way.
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
