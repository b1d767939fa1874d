// The remark thread of one record, shown as a chat under its card: an input card (status
// chip, follow-up date for time-related statuses of job sheets and leads, the remark field,
// send) over the record's remarks as bubbles, the signed-in side's own on the right, each own
// remark editable and deletable.
//
// The owner is a job sheet, a lead or a salesman's business profile (the first given of
// salesmanGarageShopId, leadId, jobsheetId). The screen registers a GenericRemarkController
// under the tag it is given (the cards find it there; an instance already registered under the
// tag is used) and removes that registration when it goes. The tag carries the kind of owner
// ("jobsheet_" + id, "lead_" + id, "profile_" + id), so two kinds of record with the same id
// never share a thread.
//
// A status picked in the chip goes first to onStatusUpdate (the card changes the owner's own
// status there); a status the server refuses is not taken. One submission or deletion runs at
// a time: send and the dialog's "Delete" stay disabled from the press until the answer.
#pragma once

#include "corvane/models/entity/remark_garage_customer_list_data.h"
#include "corvane/widget/chips/status_entry.h"
#include "corvane/widget/controllers/generic_remark_controller.h"
#include "corvane/widget/owned_part.h"
#include "platform/state/subscription.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QToolButton;

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class BorderTextField;
class CustomDateTimePicker;
class PagedListView;
class ScrollToLoadSpinner;

class GenericRemarkScreen final : public QWidget {
    Q_OBJECT
public:
    // Changes the owner's own status; answers whether the server took it.
    using StatusUpdate = std::function<QCoro::Task<bool>(QString ownerId, QString status)>;
    using StatusList = std::function<QList<StatusEntry>()>;

    // Which record the thread belongs to; the first non-empty of the salesman's business, the
    // lead and the job sheet decides.
    struct Owner {
        std::optional<QString> jobsheetId{};
        std::optional<QString> leadId{};
        std::optional<QString> salesmanGarageShopId{};

        bool operator==(const Owner&) const = default;
    };

    static constexpr int scrollDurationMs = 300;
    // The page's margins and the room between two bubbles.
    static constexpr int kMargin = 12;
    static constexpr int kBubbleSpacing = 10;
    static constexpr int followUpDays = 365;
    static constexpr QLatin1String kFollowUpDisplayFormat{"dd MMM yyyy, hh:mm AP"};
    static constexpr QLatin1String kFollowUpDateFormat{"dd MMM yyyy"};
    static constexpr QLatin1String kFollowUpSendFormat{"yyyy-MM-dd HH:mm:ss"};

    // `embedded`: placed inside a host that scrolls (a card list); the thread then takes its
    // whole height. Otherwise the screen scrolls itself.
    GenericRemarkScreen(std::optional<QString> jobsheetId, std::optional<QString> leadId,
                        std::optional<QString> salesmanGarageShopId,
                        std::optional<QString> currentStatus, StatusUpdate onStatusUpdate,
                        StatusList getStatusList, QString controllerTag, bool embedded = true,
                        QWidget* parent = nullptr);
    ~GenericRemarkScreen() override;

    // The host shows the screen with new values: another owner loads its remarks; a lead's
    // new current status is taken.
    void updateOwner(Owner owner, std::optional<QString> currentStatus);

    [[nodiscard]] std::shared_ptr<GenericRemarkController> controller() const {
        return controller_;
    }
    [[nodiscard]] GenericRemarkController::Family family() const;
    [[nodiscard]] QString ownerId() const;
    [[nodiscard]] QString controllerTag() const { return tag_; }

    // The status flow of the chip: the owner's update first (when given), then the status is
    // taken. False when the update refused it (nothing changes then).
    QCoro::Task<bool> pickStatus(QString status);
    // Sends the remark (steps: validation toasts, then the owner's add or update).
    QCoro::Task<bool> submit();
    void startEdit(const RemarkGarageCustomerListData& remark);
    void cancelEdit();
    // Opens the delete confirmation of the remark.
    void confirmDelete(const RemarkGarageCustomerListData& remark);
    // As the picker does: sets or clears the follow-up date and its display text.
    void setFollowUpDate(std::optional<QDateTime> date);

    [[nodiscard]] bool isEditing() const { return editing_.has_value(); }
    [[nodiscard]] QString statusText() const { return statusText_; }
    [[nodiscard]] std::optional<QDateTime> followUpDate() const { return followUpDate_; }
    [[nodiscard]] QString followUpText() const { return followUpText_; }
    [[nodiscard]] bool isSubmitting() const { return submitting_; }
    // The follow-up field shows (job sheet or lead, time-related status).
    [[nodiscard]] bool showsFollowUpField() const;
    [[nodiscard]] BorderTextField* remarkField() const { return remarkField_; }
    [[nodiscard]] QToolButton* sendButton() const { return send_; }
    [[nodiscard]] QToolButton* cancelEditButton() const { return cancelEdit_; }
    [[nodiscard]] CustomDateTimePicker* followUpPicker() const { return followUp_; }
    // The bubbles shown now, top to bottom.
    [[nodiscard]] QList<QWidget*> bubbles() const;

    // One of the six statuses that need a follow-up date, in any letter case.
    [[nodiscard]] static bool isTimeRelated(const QString& status);
    // Written by the signed-in side: a remark without (or with 0) "profile_id" is the
    // customer's, one with it the business's.
    [[nodiscard]] static bool isOwnRemark(const RemarkGarageCustomerListData& remark,
                                          const std::optional<QString>& loginType);
    // A follow-up as a bubble shows it: the date alone at midnight, else with the time; a
    // value that is no date as received.
    [[nodiscard]] static QString formatFollowUp(const platform::json::Json& value);
    // A follow-up value read as a date and time; none when it is no date.
    [[nodiscard]] static std::optional<QDateTime> parseFollowUp(const platform::json::Json& value);
    // "Follow-up: " and the date, or empty when the bubble shows no follow-up line.
    [[nodiscard]] static QString followUpLine(const RemarkGarageCustomerListData& remark,
                                              GenericRemarkController::Family family);

private:
    QCoro::Task<> load();
    // Deletes `remark`, then closes the `dialog` that asked (by identity).
    QCoro::Task<> runDelete(RemarkGarageCustomerListData remark,
                            std::shared_ptr<platform::state::Rx<bool>> busy,
                            QPointer<QWidget> dialog);
    void takeStatus(const QString& status);
    void refreshInput();
    QWidget* buildStatusChip();
    QWidget* buildThread();
    // The page's list: the remarks again, or the empty state under the input card.
    void showRemarks();
    // Row `index` of the page's list: the remarks in the thread's order (the list's last first).
    QWidget* buildRow(QWidget* parent, int index);
    QWidget* buildEmpty(QWidget* parent);
    QWidget* buildBubble(const RemarkGarageCustomerListData& remark, QWidget* parent);
    void scrollToEndSoon();
    void clearInput();

    Owner owner_;
    std::optional<QString> currentStatus_;
    StatusUpdate onStatusUpdate_;
    StatusList getStatusList_;
    QString tag_;
    bool embedded_;
    std::shared_ptr<GenericRemarkController> controller_;
    // Ends the controller's registration under the screen's tag when it goes, after the
    // rebuilders below (they watch the controller's lists).
    struct Registration final {
        QString tag;
        Registration() = default;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();
    };
    Registration registration_;

    QString statusText_;
    std::optional<QDateTime> followUpDate_;
    QString followUpText_;
    std::optional<RemarkGarageCustomerListData> editing_;
    bool submitting_ = false;

    OwnedPart<platform::ui::RxRebuilder> chip_;
    CustomDateTimePicker* followUp_ = nullptr;
    BorderTextField* remarkField_ = nullptr;
    QToolButton* cancelEdit_ = nullptr;
    QToolButton* send_ = nullptr;
    ScrollToLoadSpinner* sendSpinner_ = nullptr;
    OwnedPart<platform::ui::RxRebuilder> thread_;
    std::vector<platform::state::Subscription> subscriptions_;
    // The page's list (not embedded): goes first, with the input card it scrolls and the
    // watch of the remarks, while the controller is still there.
    OwnedPart<PagedListView> list_;
};

} // namespace corvane
