// The sheet on which the owner grants an employee's permissions, group by group: each group
// with its "Select All"/"Unselect All" button and one check card per permission type, the
// number granted in the header, and "Done". It knows nothing about employees: it shows the
// lists it is given (not copies, so it follows their changes) and hands every tick to the
// callbacks. Closing it changes nothing: every tick is already applied.
#pragma once

#include "corvane/models/entity/employee_permission_list_entity.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace corvane {

class GenericEmployeePermissionsBottomSheet final : public QWidget {
    Q_OBJECT
public:
    using Groups = platform::state::RxList<EmployeePermissionListPermissionList>;
    using Flags = platform::state::RxList<QList<bool>>;

    struct Params {
        QString title = QStringLiteral("Employee Permissions");
        std::function<int()> getSelectedCount;
        std::function<bool(int group)> isGroupAllSelected;
        Groups* permissionGroups = nullptr;
        Flags* selectedFlags = nullptr;
        std::function<void(int group, int type)> onTogglePermission;
        std::function<void(int group)> onToggleGroup;
    };

    // The share of the window's height the sheet takes.
    static constexpr double heightFactor = 0.8;

    explicit GenericEmployeePermissionsBottomSheet(Params params, QWidget* parent = nullptr);

    // Opens the sheet through the app's dialog lock (nothing while another dialog or sheet of
    // the lock is open) and returns at once. The lists must outlive the sheet.
    static void show(QWidget* context, std::function<int()> getSelectedCount,
                     std::function<bool(int group)> isGroupAllSelected, Groups& permissionGroups,
                     Flags& selectedFlags,
                     std::function<void(int group, int type)> onTogglePermission,
                     std::function<void(int group)> onToggleGroup);

    [[nodiscard]] QString totalText() const;
    // The title and the select button of group g; null when there is no such group.
    [[nodiscard]] QLabel* groupTitle(int group) const;
    [[nodiscard]] QPushButton* groupButton(int group) const;
    // The check box of type t of group g; null when there is no such card.
    [[nodiscard]] QCheckBox* checkBox(int group, int type) const;
    // The card of type t of group g (a click on it toggles the permission).
    [[nodiscard]] QWidget* card(int group, int type) const;

private:
    void buildGroups();
    void refreshFlags();
    [[nodiscard]] bool flagAt(int group, int type) const;

    Params params_;
    QLabel* total_ = nullptr;
    QVBoxLayout* list_ = nullptr;
    QWidget* listHost_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
