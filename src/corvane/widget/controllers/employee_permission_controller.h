// What the signed-in employee may do: one observable flag per permission and one check per
// gated action. A check passes silently when its flag is set; otherwise it shows the
// "Permission Denied" toast and answers false, and the caller starts nothing. Owners and every
// other non-employee login get every permission without a request.
//
// Screens register it with the non-permanent put (the first registration wins), so every screen
// of one route shares one controller and one request; it goes with the route that registered
// it, and the next registration fetches again:
//
//     const auto permissions = EmployeePermissionController::put();
//     if (!permissions->checkAddCustomerPermission(this))
//         return;                        // refused: the toast is shown already
//
// Nothing refreshes the flags while the controller lives. A check made before the answer
// arrives reads false and refuses.
#pragma once

#include "corvane/models/entity/cehck_permission_entity.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class EmployeePermissionController final : public platform::state::Controller {
    Q_OBJECT

public:
    // The permissions, in the order of the key table.
    enum class Permission {
        AddCustomer,
        AddVehicle,
        AddJobCard,
        EditJobCard,
        EditVehicle,
        CallToCustomer,
        WhatsAppToCustomer,
        SharePdfToCustomer,
        ChangeAssignEmployee,
        ViewHistory,
        PdfView,
        JobCardPdfView,
        Activity,
        Email,
        ChangeStatus,
        AddProductService,
        EditProductService,
        PaymentReport,
    };
    static constexpr std::size_t kPermissionCount = 18;

    // One row of the key table: the answer's names that grant it (trimmed, upper case), its
    // flag, the name of its check and the action words of its refusal (both empty for a
    // permission without a check).
    struct PermissionEntry {
        Permission permission;
        QStringList keys;
        platform::state::Rx<bool> EmployeePermissionController::*flag;
        QString checkName;
        QString action;
    };
    [[nodiscard]] static const std::array<PermissionEntry, kPermissionCount>& permissionTable();
    [[nodiscard]] static const PermissionEntry& entryOf(Permission permission);

    explicit EmployeePermissionController(QObject* parent = nullptr);
    ~EmployeePermissionController() override;

    // The registered controller, or a new one registered now (not permanent; bound to the
    // route being built, when one is).
    static std::shared_ptr<EmployeePermissionController> put();
    // The registered controller; null when none is registered.
    [[nodiscard]] static std::shared_ptr<EmployeePermissionController> registered();

    // Up while the permission request runs (informative only).
    platform::state::Rx<bool> isLoading{false};

    platform::state::Rx<bool> addCustomerPermission{false};
    platform::state::Rx<bool> addVehiclePermission{false};
    platform::state::Rx<bool> addJobCardPermission{false};
    platform::state::Rx<bool> editJobCardPermission{false};
    platform::state::Rx<bool> editVehiclePermission{false};
    platform::state::Rx<bool> callToCustomerPermission{false};
    platform::state::Rx<bool> whatsAppToCustomerPermission{false};
    platform::state::Rx<bool> sharePdfToCustomerPermission{false};
    platform::state::Rx<bool> changeAssignEmployeePermission{false};
    platform::state::Rx<bool> viewHistoryPermission{false};
    platform::state::Rx<bool> pdfViewPermission{false};
    platform::state::Rx<bool> jobCardPdfViewPermission{false};
    platform::state::Rx<bool> activityPermission{false};
    platform::state::Rx<bool> emailPermission{false};
    platform::state::Rx<bool> changeStatusPermission{false};
    platform::state::Rx<bool> addProductServicePermission{false};
    platform::state::Rx<bool> editProductServicePermission{false};
    platform::state::Rx<bool> paymentReportPermission{false};

    [[nodiscard]] platform::state::Rx<bool>& flag(Permission permission);

    // Asks "check_permission" for the signed-in employee and, on an HTTP 200 answer with
    // "status" 1, rebuilds the flags from it. Any other outcome leaves the flags as they are,
    // silently. Never throws.
    QCoro::Task<> fetchPermissionList();

    // True when `granted` is exactly true; otherwise the "Permission Denied" toast naming the
    // action (in `context`'s window) and false. A null `granted` counts as refused.
    static bool checkPermission(QWidget* context, std::optional<bool> granted,
                                const QString& action);
    // The check of one permission of the table (PaymentReport has none and is not checked).
    bool check(Permission permission, QWidget* context);

    bool checkAddCustomerPermission(QWidget* context);
    bool checkAddVehiclePermission(QWidget* context);
    bool checkAddJobCardPermission(QWidget* context);
    bool checkEditJobCardPermission(QWidget* context);
    bool checkEditVehiclePermission(QWidget* context);
    bool checkCallToCustomerPermission(QWidget* context);
    bool checkWhatsAppToCustomerPermission(QWidget* context);
    bool checkSharePdfToCustomerPermission(QWidget* context);
    bool checkChangeAssignEmployeePermission(QWidget* context);
    bool checkViewHistoryPermission(QWidget* context);
    bool checkPdfViewPermission(QWidget* context);
    bool checkJobCardPdfViewPermission(QWidget* context);
    bool checkActivityPermission(QWidget* context);
    bool checkEmailPermission(QWidget* context);
    bool checkChangeStatusPermission(QWidget* context);
    bool checkAddProductServicePermission(QWidget* context);
    bool checkEditProductServicePermission(QWidget* context);

protected:
    // Starts reading the permissions without waiting for them.
    void onInit() override;

private:
    // An employee login fetches; any other login gets every permission at once.
    QCoro::Task<> initializePermissions();
    void setAllPermissions();
    // All flags false, then every granted type of every group sets the flag its name keys.
    void updatePermissionFlags(const QList<CehckPermissionPermission>& groups);
};

} // namespace corvane
