/*
 * Keeps one observable flag per permission and answers whether an action may be started. On init,
 * a login that is not an employee gets every flag set at once, while an employee's flags are
 * rebuilt from the answer to one request. A static table ties each permission to the answer's
 * names, its flag and its refusal words; the flag lookups, the rebuild and the checks go through
 * it. The named checks at the end lead through check() to checkPermission(), which shows the
 * refusal toast.
 */
#include "corvane/widget/controllers/employee_permission_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/helper/employee_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"
#include "platform/state/registry.h"

#include <QHash>

namespace corvane {

namespace {

using Controller = EmployeePermissionController;
using Permission = EmployeePermissionController::Permission;
using Entry = EmployeePermissionController::PermissionEntry;

// One account's permissions must not reach the next sign-in, also when a screen registered
// them outside a route.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    // The listing runs while the program's static objects are initialised. The bool exists only to
    // make that call happen; its value is not read.
    LogoutCleanup::addAccountController<EmployeePermissionController>(
        QStringLiteral("EmployeePermissionController"));
});

// The one table of permissions: everything below (the checks, the flag update, setting all)
// is read from it.
std::array<Entry, Controller::kPermissionCount> buildTable() {
    auto entry = [](Permission permission, QStringList keys,
                    platform::state::Rx<bool> Controller::*flag, const char* check,
                    const char* action) {
        return Entry{permission, std::move(keys), flag, QString::fromLatin1(check),
                     QString::fromLatin1(action)};
    };
    // Rows must stand in the order of the enum, because entryOf() uses the enum value as the
    // index. A new permission needs an enum value, a row at the same position and a higher
    // kPermissionCount. With a count above the number of rows the array would end in entries whose
    // flag pointer is null, and setting all flags would dereference it. Keys must be written
    // trimmed and in upper case, since the answer's names are brought to that form and then
    // compared exactly.
    return {{
        entry(Permission::AddCustomer, {"ADD CUSTOMER"}, &Controller::addCustomerPermission,
              "checkAddCustomerPermission", "add customers"),
        // The add key is plural, the edit key singular; the other forms grant nothing.
        entry(Permission::AddVehicle, {"ADD VEHICLES"}, &Controller::addVehiclePermission,
              "checkAddVehiclePermission", "add vehicles"),
        entry(Permission::AddJobCard, {"ADD JOB CARD"}, &Controller::addJobCardPermission,
              "checkAddJobCardPermission", "add job cards"),
        entry(Permission::EditJobCard, {"EDIT JOB CARD"}, &Controller::editJobCardPermission,
              "checkEditJobCardPermission", "edit job cards"),
        entry(Permission::EditVehicle, {"EDIT VEHICLE"}, &Controller::editVehiclePermission,
              "checkEditVehiclePermission", "edit vehicles"),
        entry(Permission::CallToCustomer, {"CALL TO CUSTOMER"},
              &Controller::callToCustomerPermission, "checkCallToCustomerPermission",
              "call customers"),
        entry(Permission::WhatsAppToCustomer, {"WHATSAPP TO CUSTOMER"},
              &Controller::whatsAppToCustomerPermission, "checkWhatsAppToCustomerPermission",
              "send WhatsApp messages"),
        entry(Permission::SharePdfToCustomer, {"SHARE PDF TO CUSTOMER"},
              &Controller::sharePdfToCustomerPermission, "checkSharePdfToCustomerPermission",
              "share PDF to customers"),
        entry(Permission::ChangeAssignEmployee, {"CHANGE ASSIGN EMPLOYEE"},
              &Controller::changeAssignEmployeePermission, "checkChangeAssignEmployeePermission",
              "change assigned employee"),
        entry(Permission::ViewHistory, {"VIEW HISTORY"}, &Controller::viewHistoryPermission,
              "checkViewHistoryPermission", "view history"),
        entry(Permission::PdfView, {"PDF VIEW"}, &Controller::pdfViewPermission,
              "checkPdfViewPermission", "view PDF"),
        entry(Permission::JobCardPdfView, {"JOB CARD PDF VIEW"},
              &Controller::jobCardPdfViewPermission, "checkJobCardPdfViewPermission",
              "view job card PDF"),
        entry(Permission::Activity, {"ACTIVITY"}, &Controller::activityPermission,
              "checkActivityPermission", "view activity"),
        entry(Permission::Email, {"EMAIL"}, &Controller::emailPermission, "checkEmailPermission",
              "send email"),
        entry(Permission::ChangeStatus, {"CHANGE STATUS"}, &Controller::changeStatusPermission,
              "checkChangeStatusPermission", "change status"),
        entry(Permission::AddProductService, {"ADD PRODUCT", "ADD PRODUCT SERVICE"},
              &Controller::addProductServicePermission, "checkAddProductServicePermission",
              "add items"),
        entry(Permission::EditProductService, {"EDIT PRODUCT", "EDIT PRODUCT SERVICE"},
              &Controller::editProductServicePermission, "checkEditProductServicePermission",
              "edit items"),
        // Read by the reports; no action is gated by it.
        entry(Permission::PaymentReport, {"PAYMENT REPORT"}, &Controller::paymentReportPermission,
              "", ""),
    }};
}

// The answer's permission name (trimmed, upper case) -> the flag it sets.
const QHash<QString, Permission>& flagByKey() {
    // Built once, on first use, by turning the table round: a row with two keys gives two hash
    // entries for the same permission, so either name grants it. A key repeated in two rows would
    // belong to the later row only, because insert replaces the earlier value.
    static const QHash<QString, Permission> byKey = [] {
        QHash<QString, Permission> out;
        for (const Entry& row : Controller::permissionTable())
            for (const QString& key : row.keys)
                out.insert(key, row.permission);
        return out;
    }();
    return byKey;
}

} // namespace

const std::array<Entry, Controller::kPermissionCount>&
EmployeePermissionController::permissionTable() {
    // Built on the first call, so it does not depend on the order in which static objects are
    // initialised. The rows hold pointers to members, not to flags of one object, so a single
    // table serves every controller instance.
    static const std::array<Entry, kPermissionCount> table = buildTable();
    return table;
}

const Entry& EmployeePermissionController::entryOf(Permission permission) {
    // The enum value is the row index: AddCustomer is 0 and PaymentReport 17. A value cast from
    // outside that range makes at() throw instead of reading past the table.
    return permissionTable().at(static_cast<std::size_t>(permission));
}

// Within the class, Controller means the base platform::state::Controller, whose name is found
// before this file's alias. Outside it, as in the return type of permissionTable(), the same word
// means EmployeePermissionController.
EmployeePermissionController::EmployeePermissionController(QObject* parent)
    : Controller(parent) {}

EmployeePermissionController::~EmployeePermissionController() = default;

std::shared_ptr<EmployeePermissionController> EmployeePermissionController::put() {
    // The object is made without a QObject parent, so its life rests on the shared pointers alone.
    // A caller that needs it beyond its registration must keep the returned one.
    return platform::state::Registry::instance().put<EmployeePermissionController>(
        [] { return std::make_shared<EmployeePermissionController>(); });
}

std::shared_ptr<EmployeePermissionController> EmployeePermissionController::registered() {
    return platform::state::Registry::instance().tryFind<EmployeePermissionController>();
}

platform::state::Rx<bool>& EmployeePermissionController::flag(Permission permission) {
    // Applies the row's member pointer to this instance. The result is the live flag, not a copy,
    // so it must not be used after the controller is gone.
    return this->*(entryOf(permission).flag);
}

void EmployeePermissionController::onInit() {
    // This calls the base class, not this method again, for the reason given at the constructor.
    Controller::onInit();
    // The task is not awaited, so onInit returns while an employee's request is still under way
    // and the flags are still at their initial false.
    ControllerRequest::startLogged(initializePermissions(),
                                   QStringLiteral("Error initializing permissions: "), this);
}

QCoro::Task<> EmployeePermissionController::initializePermissions() {
    // The kind of login is read once, here. A controller that outlived a change of account would
    // keep the earlier account's flags.
    if (!EmployeeHelper::isEmployeeUser()) {
        setAllPermissions();
        co_return;
    }
    auto fetching = fetchPermissionList();
    co_await std::move(fetching);
}

void EmployeePermissionController::setAllPermissions() {
    // Walks the whole table, so PaymentReport is set too although no check reads it, and a new row
    // is covered without a change here.
    for (const Entry& row : permissionTable())
        (this->*row.flag).set(true);
}

QCoro::Task<> EmployeePermissionController::fetchPermissionList() {
    // Taken before the first await, so that the end of the coroutine can tell whether the
    // controller still exists.
    const platform::async::Guard alive(this);
    isLoading.set(true);
    try {
        auto sending = ControllerRequest::post(this, QStringLiteral("check_permission"),
                                               platform::json::JsonObject{});
        const ApiResult result = co_await std::move(sending);
        // Nothing of the controller may be touched from here on when its owner is gone, so this
        // leaves without lowering isLoading.
        if (result.ownerGone())
            co_return;
        // A failed request, another HTTP status or another "status" leaves the flags; so does
        // an answer of the wrong shape (the model throws, caught below). Nothing is logged or
        // shown: the checks refuse on their own.
        if (!result.failed() && result.isHttpOk()) {
            const CehckPermissionEntity entity = CehckPermissionEntity::fromJson(result.object());
            // Status 1 without a permission list still rebuilds the flags, from an empty list:
            // every one of them goes false.
            if (entity.status == 1)
                updatePermissionFlags(
                    entity.permission.value_or(QList<CehckPermissionPermission>{}));
        }
    } catch (...) {
    }
    // Reached after success, a refused answer and a caught exception alike, so the loading flag
    // does not stay up after a failure.
    if (alive)
        isLoading.set(false);
}

void EmployeePermissionController::updatePermissionFlags(
    const QList<CehckPermissionPermission>& groups) {
    // Starts with every permission refused and is indexed by enum value, as the table is.
    // Collecting here first keeps the flags at their old values until the whole answer has been
    // read.
    std::array<bool, kPermissionCount> granted{};
    // The group's own check_main_permission is not read: a granted type grants, and a later
    // refusal of the same key never takes it back.
    for (const CehckPermissionPermission& group : groups) {
        // A group without a type list grants nothing and does not stop the walk through the
        // others.
        if (!group.permissionType)
            continue;
        for (const CehckPermissionPermissionPermissionType& type : *group.permissionType) {
            // Only an explicit true grants; any other value is passed over.
            if (type.checkSubPermission != true)
                continue;
            // " add product " becomes "ADD PRODUCT", which the hash maps to AddProductService, so
            // granted[15] turns true. A missing name becomes an empty key, which no row has.
            const QString key = type.name.value_or(QString()).trimmed().toUpper();
            const auto found = flagByKey().constFind(key);
            // Names the table does not know are ignored, so a permission added by the service has
            // no effect until a row carries its key.
            if (found != flagByKey().constEnd())
                granted.at(static_cast<std::size_t>(*found)) = true;
        }
    }
    // Every flag is rebuilt: those the walk did not grant go false. Each is set once to its
    // new value, so a flag that stays set does not flicker for its listeners.
    for (const Entry& row : permissionTable())
        (this->*row.flag).set(granted.at(static_cast<std::size_t>(row.permission)));
}

bool EmployeePermissionController::checkPermission(QWidget* context, std::optional<bool> granted,
                                                   const QString& action) {
    // An empty optional does not equal true, so both it and false go on to the toast.
    if (granted == true)
        return true;
    ToastOptions options;
    options.title = QStringLiteral("Permission Denied");
    // The action words complete the sentence: "add items" reads "You do not have permission to add
    // items. Please contact your administrator." They therefore have to be a verb phrase without a
    // full stop.
    ModernToast::showError(QStringLiteral("You do not have permission to ") + action +
                               QStringLiteral(". Please contact your administrator."),
                           context, options);
    return false;
}

bool EmployeePermissionController::check(Permission permission, QWidget* context) {
    const Entry& row = entryOf(permission);
    // Reads the flag at the moment of the call and does not wait for a running request. The flag
    // holds a plain bool, so the empty case of checkPermission() arises only for those who call
    // that directly.
    return checkPermission(context, (this->*row.flag).get(), row.action);
}

// This and the named checks below each fix one permission, and their names match the check names
// in the table. A renamed method needs its row's text changed by hand, as the compiler does not
// connect the two. The context is used only to place the toast.
bool EmployeePermissionController::checkAddCustomerPermission(QWidget* context) {
    return check(Permission::AddCustomer, context);
}
bool EmployeePermissionController::checkAddVehiclePermission(QWidget* context) {
    return check(Permission::AddVehicle, context);
}
bool EmployeePermissionController::checkAddJobCardPermission(QWidget* context) {
    return check(Permission::AddJobCard, context);
}
bool EmployeePermissionController::checkEditJobCardPermission(QWidget* context) {
    return check(Permission::EditJobCard, context);
}
bool EmployeePermissionController::checkEditVehiclePermission(QWidget* context) {
    return check(Permission::EditVehicle, context);
}
bool EmployeePermissionController::checkCallToCustomerPermission(QWidget* context) {
    return check(Permission::CallToCustomer, context);
}
bool EmployeePermissionController::checkWhatsAppToCustomerPermission(QWidget* context) {
    return check(Permission::WhatsAppToCustomer, context);
}
bool EmployeePermissionController::checkSharePdfToCustomerPermission(QWidget* context) {
    return check(Permission::SharePdfToCustomer, context);
}
bool EmployeePermissionController::checkChangeAssignEmployeePermission(QWidget* context) {
    return check(Permission::ChangeAssignEmployee, context);
}
bool EmployeePermissionController::checkViewHistoryPermission(QWidget* context) {
    return check(Permission::ViewHistory, context);
}
bool EmployeePermissionController::checkPdfViewPermission(QWidget* context) {
    return check(Permission::PdfView, context);
}
// Separate from checkPdfViewPermission: an employee granted only "PDF VIEW" passes that one and is
// refused here.
bool EmployeePermissionController::checkJobCardPdfViewPermission(QWidget* context) {
    return check(Permission::JobCardPdfView, context);
}
bool EmployeePermissionController::checkActivityPermission(QWidget* context) {
    return check(Permission::Activity, context);
}
bool EmployeePermissionController::checkEmailPermission(QWidget* context) {
    return check(Permission::Email, context);
}
bool EmployeePermissionController::checkChangeStatusPermission(QWidget* context) {
    return check(Permission::ChangeStatus, context);
}
// Passes when the answer granted either "ADD PRODUCT" or "ADD PRODUCT SERVICE"; both set the same
// flag.
bool EmployeePermissionController::checkAddProductServicePermission(QWidget* context) {
    return check(Permission::AddProductService, context);
}
bool EmployeePermissionController::checkEditProductServicePermission(QWidget* context) {
    return check(Permission::EditProductService, context);
}

} // namespace corvane
