// One row of the shop homes' "Job Card" tab: the garage homes' job card row (chips, actions,
// permission checks and assignment are GarageJobCardItem's) with the texts and the status chip
// a shop shows for its core business: a product seller, a service-only business, a laundry, a
// garage-like repair shop or another shop. The call, the PDF view and the history read the
// shop's fields; an assignment goes with the shop's record and reloads nothing (the row already
// shows the choice, and gets its previous employees back on a refusal).
#pragma once

#include "corvane/screens/garage/garage_job_card_item.h"
#include "corvane/screens/shop/shop_business_flow.h"
#include "corvane/utils/helper/card_action_helper.h"

#include <functional>

namespace corvane {

class ShopJobCardItem final {
public:
    using Job = GarageShopCustomerEmployeeReminderJobCardListData;
    using Config = GarageJobCardItem::Config;
    using Flags = ShopBusinessFlow::ItemFlags;
    using Action = GarageJobCardItem::Action;

    // The texts of one card; a part that is absent is not shown.
    struct Texts {
        QString title;
        std::optional<QString> part1;
        std::optional<QString> part2;
        std::optional<QString> part3;
        std::optional<QString> billAmount;
        bool hideVehicleLine = false;
    };
    [[nodiscard]] static Texts texts(const Job& job, const Flags& flags, bool employee);

    // The status chip a row offers.
    enum class StatusChip { Product, JobCard, Shop };
    [[nodiscard]] static StatusChip statusChipFor(const Flags& flags, bool employee);
    // The status the chip's "Recall Job Card" sets.
    [[nodiscard]] static QString recallStatusFor(StatusChip chip);
    // The first assigned employee's id, else `garage_employee_id`.
    [[nodiscard]] static std::optional<qint64> assignedEmployeeId(const Job& job);

    // What the PDF viewer is opened with: the owner's without the QR address, the employee's
    // with the record's (nothing when it has none); neither with a due amount.
    [[nodiscard]] static CardRecord pdfViewRecord(const Job& job, bool employee);
    // Posts an assignment with the record as the shop's job card.
    static QCoro::Task<bool> sendAssignment(QString jobSheetId, QString employeeIds,
                                            std::optional<QList<EmployeeListData>> employees,
                                            std::optional<Job> record);

    // `flagsOf` gives the flags of a record at the moment the card is built. The rows' context
    // is taken over with the shop's assignment.
    ShopJobCardItem(const GarageJobCardItem& rows, std::function<Flags(const Job&)> flagsOf,
                    bool employee);

    [[nodiscard]] const GarageJobCardItem& rows() const { return rows_; }
    // Runs a card action after the employee's check; ends when the action has.
    QCoro::Task<> run(Action action, Job job) const;

    [[nodiscard]] Config config(int index, const Job& job) const;
    [[nodiscard]] QWidget* build(QWidget* parent, int index, const Job& job) const;
    // `laundry`: the job card chip offers the laundry statuses.
    [[nodiscard]] QWidget* buildStatusDropdown(StatusChip chip, bool laundry, const QString& status,
                                               const QString& jobSheetId) const;

private:
    static QCoro::Task<> runIn(ShopJobCardItem self, Action action, Job job);

    GarageJobCardItem rows_;
    std::function<Flags(const Job&)> flagsOf_;
    bool employee_;
    // The card's hide flags (it holds them by address; every copy of the item shares them).
    std::shared_ptr<platform::state::Rx<bool>> hidden_;
    std::shared_ptr<platform::state::Rx<bool>> shown_;
};

} // namespace corvane
