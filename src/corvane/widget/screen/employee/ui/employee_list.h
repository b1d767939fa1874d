// The screen of "/employeelist": the business's employees from the shared employee list, with
// a search sent 500 ms after the last keystroke (on the app's Clock), the refresh (page 1 from
// the server with the search), paging, the employee form to add or edit, the status chip, call,
// WhatsApp, "Add Commission" (the commission form for the employee, in edit mode when the
// employee has a saved commission) and "Report" (the commission report).
//
// A status change counts only when the server took it: the chip keeps the old status and an
// error toast shows otherwise; an accepted change reloads page 1 from the server.
#pragma once

#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/utils/helper/debounce_helper.h"
#include "platform/state/rx.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class CustomAddUpdateController;
class CustomListController;
class GenericEmployeeList;

class EmployeeList final : public QWidget {
    Q_OBJECT
public:
    using Row = EmployeeListData;

    static constexpr QLatin1String kRoute{"/employeelist"};
    static constexpr int kSearchDelayMs = 500;
    static constexpr QLatin1String kStatusFailed{"Failed to update status"};

    explicit EmployeeList(QWidget* parent = nullptr);
    ~EmployeeList() override;

    // ---- Readers of a record ----
    [[nodiscard]] static QString idOf(const Row& row);
    // "username", else "Unnamed Employee".
    [[nodiscard]] static QString nameOf(const Row& row);
    // "status", else "Select Status" when missing or empty.
    [[nodiscard]] static QString statusOf(const Row& row);
    // "job_title_name" of "profile_data"; none without profile data.
    [[nodiscard]] static std::optional<QString> jobTitleOf(const Row& row);

    // ---- Actions (the list calls them; tests too) ----
    void _onSearchChanged(const QString& text);
    void refresh();
    QCoro::Task<> _openAddCommission(Row record);
    void _openCommissionReport();

    [[nodiscard]] GenericEmployeeList* list() const { return list_; }
    [[nodiscard]] platform::state::Rx<QString>& searchText() { return searchText_; }

private:
    [[nodiscard]] QWidget* buildLinks(const Row& row);
    static QCoro::Task<bool> changeStatus(QPointer<EmployeeList> self,
                                          std::shared_ptr<CustomAddUpdateController> writer,
                                          QString id, QString status);

    std::shared_ptr<CustomListController> lists_;
    std::shared_ptr<CustomAddUpdateController> writer_;
    platform::state::Rx<QString> searchText_;
    DebounceHelper searchDelay_{kSearchDelayMs};
    GenericEmployeeList* list_ = nullptr;
};

} // namespace corvane
