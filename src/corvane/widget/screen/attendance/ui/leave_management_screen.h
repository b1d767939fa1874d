// "Leave Management": the leave requests "leave_list" returns, one card each, in two views.
// The owner's view (from the staff report) titles each card with the requesting employee,
// files leave for a chosen employee and approves or rejects pending requests at once; the
// employee's view (from the own attendance) titles every card "Leave Request", files leave for
// oneself and deletes a pending request after a confirmation. Decided requests show no actions.
// The round "+" (and the add shortcut) opens the add-leave sheet; the refresh button and F5
// reload the list.
//
// Approve, Reject and Delete are disabled for a request while its action runs, so a double
// click sends one request.
#pragma once

#include "corvane/models/response/leave_list_response.h"
#include "platform/state/subscription.h"

#include <QColor>
#include <QLatin1String>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QAbstractButton;
class QToolButton;

namespace corvane {

class AttendanceController;
class PagedListView;

class LeaveManagementScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr QLatin1String kPageName{"LeaveManagementScreen"};

    explicit LeaveManagementScreen(bool isOwnerView, QWidget* parent = nullptr);
    ~LeaveManagementScreen() override;

    using QWidget::show;
    // Pushes the screen in the given view.
    static void show(bool isOwnerView);

    // ---- The rules of a card ----
    // The owner's view: the requester's name, "Unknown" without one; else "Leave Request".
    [[nodiscard]] static QString titleOf(const LeaveListData& leave, bool isOwnerView);
    // `status`, "Pending" when missing.
    [[nodiscard]] static QString statusOf(const LeaveListData& leave);
    // "pending" in any letter case (a missing status counts as pending).
    [[nodiscard]] static bool isPending(const LeaveListData& leave);
    // The dot of the "Status" chip: approved green, rejected red, pending orange, else slate.
    [[nodiscard]] static QColor statusColor(const QString& status);

    [[nodiscard]] bool isOwnerView() const { return isOwnerView_; }
    [[nodiscard]] AttendanceController* controller() const { return controller_.get(); }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] QToolButton* addButton() const { return add_; }

    void refresh();
    // Opens the add-leave sheet; gives true when a request was filed.
    QCoro::Task<bool> openAddLeave();
    // The "Delete Leave" confirmation, then the delete on "Delete".
    QCoro::Task<> confirmDelete(qint64 leaveId);

private:
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index);
    [[nodiscard]] QWidget* buildSection(const LeaveListData& leave);
    [[nodiscard]] QWidget* buildActions(const LeaveListData& leave);

    bool isOwnerView_ = false;
    std::shared_ptr<AttendanceController> controller_;
    PagedListView* list_ = nullptr;
    QToolButton* add_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
