// The list of employees with their saved per-employee commissions: the app bar with its title,
// the search box, one commission card per employee (built only near the view) with call,
// WhatsApp, the status chip and a fold-out of the employee's service commissions, and the add
// button at the bottom. The rows, their paging and the form's state are the per-employee
// commission controller's; what differs between hosts (the title, the form, the contact
// actions, the chip) comes in the parameters.
//
// Every change of the box searches at once; each time the page becomes current again the box
// empties, the focus drops and the list reloads page 1 when it is empty or was filtered. A
// card opens the employee's saved commission in the form once its details have arrived; a
// second click on that card while they load does nothing.
#pragma once

#include "corvane/models/entity/employee_commission_list_entity.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;

namespace platform::nav {
class PageReturnWatcher;
}

namespace corvane {

class CustomSearchField;
class GenericManageCommissionController;
class NormalButton;
class PagedListView;
class RecordCardState;

struct GenericManageCommissionListParams {
    using Row = EmployeeCommissionListData;
    using RowAction = std::function<QCoro::Task<>(Row)>;

    QString title;
    std::shared_ptr<GenericManageCommissionController> controller;
    // The form: (commission id, edit mode).
    std::function<QWidget*(std::optional<QString>, bool)> formBuilder;
    RowAction onCall;
    RowAction onWhatsApp;
    // The chip of a row's status text (the second text is not used).
    std::function<QWidget*(QString, QString)> statusChipBuilder;
    QString addButtonLabel;
};

class GenericManageCommissionList final : public QWidget {
    Q_OBJECT
public:
    using Row = EmployeeCommissionListData;

    static constexpr QLatin1String kDetailsTitle{"Commission Details"};
    static constexpr int kEdgeDistance = 200;

    explicit GenericManageCommissionList(GenericManageCommissionListParams params,
                                         QWidget* parent = nullptr);
    ~GenericManageCommissionList() override;

    // ---- Row readers ----
    [[nodiscard]] static QString idOf(const Row& row);
    // "job_title_name", "—" when absent.
    [[nodiscard]] static QString subLineOf(const Row& row);
    // "employee_status" when not empty, else "Select Status".
    [[nodiscard]] static QString statusOf(const Row& row);
    // "username", else "Unknown Employee".
    [[nodiscard]] static QString ownerOf(const Row& row);
    // "No commissions found" without a search, "No Data found" with one.
    [[nodiscard]] static QString emptyText(const QString& search);

    // ---- Actions (the widgets call them; tests too) ----
    void onSearchChanged(const QString& text);
    // Page 1 again with the box's text, then the employees.
    void refresh();
    // The fold-out of a row's service commissions.
    [[nodiscard]] bool isExpanded(const QString& rowId) const;
    void toggleExpanded(const QString& rowId);
    void openAdd();

    [[nodiscard]] PagedListView* body() const { return body_; }
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] NormalButton* addButton() const { return add_; }
    [[nodiscard]] platform::state::Rx<QString>& searchText() { return searchText_; }

private:
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index,
                                     std::shared_ptr<RecordCardState> state);
    [[nodiscard]] QWidget* buildDetails(const Row& row);
    void onRouteCurrent(bool current);
    void resetSearchOnReturn();
    static QCoro::Task<> openEdit(QPointer<GenericManageCommissionList> self,
                                  std::shared_ptr<GenericManageCommissionController> controller,
                                  std::shared_ptr<RecordCardState> state, Row row);

    GenericManageCommissionListParams params_;
    platform::state::Rx<QString> searchText_;
    QHash<QString, bool> expandedRows_;
    bool wasCurrent_ = false;
    // The flags the cards hand to the record card: neither vehicle nor meter lines show.
    platform::state::Rx<bool> hideVehicleInfo_{true};
    platform::state::Rx<bool> hideMeterInfo_{true};
    CustomSearchField* search_ = nullptr;
    PagedListView* body_ = nullptr;
    NormalButton* add_ = nullptr;
    platform::nav::PageReturnWatcher* routeWatcher_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
