// One person of the customer book, a vehicle's owner or a lead: the generic record card
// (AllCustomCard) with the name as title, "time ago · location" as subtitle, a row about the
// first vehicle and, at the right of the footer, the grade badge and the status.
//
// With `showRemark` and a status getter the status is a button that folds out the lead's
// remark panel under the card (at most 500 high, 300 ms); only one customer card has its
// panel open (RemarkPanelGroup, customer kind). The status is then the status of the last
// remark of the lead's thread, and follows every status chosen in that thread afterwards
// (`onStatusChanged` is told of those, not of the first load). The thread's controller is
// registered under "lead_" + id, so a lead and a job sheet with the same number never share
// one.
#pragma once

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/customer/customer_card_inputs.h"
#include "corvane/widget/cards/jobsheet/remark_fold_panel.h"
#include "corvane/widget/cards/remark_panel_group.h"
#include "corvane/widget/owned_part.h"

#include "platform/state/subscription.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace corvane {

class AllCustomCard;
class GenericRemarkController;
class RecordCardState;

class CustomerCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBadgeGap = 8;
    [[nodiscard]] static QRgb kStatusColor() { return ThemeColors::accent().rgba(); }

    explicit CustomerCard(CustomerCardInputs inputs, std::shared_ptr<RecordCardState> state = {},
                          QWidget* parent = nullptr);
    ~CustomerCard() override;

    // A rebuild with new inputs; another id folds the panel and loads that person's status.
    void setInputs(CustomerCardInputs inputs);

    // ---- The rules of what is shown ----

    struct GradeBadge {
        QString label;
        QColor background;
        QColor text;
    };
    // By the first of A, B, C, D that the trimmed, upper-cased grade contains; else the grade
    // unchanged in grey.
    [[nodiscard]] static GradeBadge gradeBadge(const QString& grade);
    // The owner name when given, else the name, else "Unknown".
    [[nodiscard]] static QString titleText(const std::optional<QString>& ownerName,
                                           const std::optional<QString>& name);
    struct VehicleRow {
        bool registered = false; // false: "No vehicle registered"
        QString number;
        QString details; // brand, vehicle name and variant joined by blanks
        QString more;    // "+n more", empty for one vehicle or none
    };
    [[nodiscard]] static VehicleRow vehicleRow(const std::optional<QString>& summary,
                                               const std::optional<QString>& vehicleName,
                                               const std::optional<qint64>& vehicleCount);
    // Whether a plain status badge shows `status`.
    [[nodiscard]] static bool showsStatusBadge(const QString& status, bool hideNewStatus);
    // The registry tag of the remark controller of lead `id`.
    [[nodiscard]] static QString remarkTag(const QString& id);

    // ---- What the card shows now (tests) ----

    [[nodiscard]] AllCustomCard* card() const { return card_; }
    [[nodiscard]] QString currentStatus() const { return status_; }
    [[nodiscard]] bool isPanelOpen() const { return panel_->isOpen(); }
    [[nodiscard]] QWidget* panelContent() const { return panel_->content(); }
    [[nodiscard]] QPushButton* statusButton() const { return statusButton_; }
    [[nodiscard]] std::shared_ptr<GenericRemarkController> remarkController() const {
        return remarkController_;
    }
    [[nodiscard]] QString id() const;
    // Remark loads that have ended, whatever their outcome.
    [[nodiscard]] int statusLoadsDone() const { return statusLoadsDone_; }

    // The status button's action: folds the panel, or closes another card's and opens this.
    void toggleRemarkPanel();
    void closeRemarkPanel();

private:
    [[nodiscard]] bool remarksOn() const;
    [[nodiscard]] AllCustomCardInputs cardInputs() const;
    [[nodiscard]] QWidget* buildRightSide();
    [[nodiscard]] QWidget* buildVehicleRow() const;
    void setupRemarks(const QString& id);
    void follow(std::shared_ptr<GenericRemarkController> controller);
    void setStatus(const QString& status);
    void openRemarkPanel();
    static QCoro::Task<> loadStatus(QPointer<CustomerCard> self,
                                    std::shared_ptr<GenericRemarkController> controller,
                                    QString id);

    CustomerCardInputs inputs_;
    QString setupId_;
    QString status_;
    int statusLoadsDone_ = 0;
    RemarkFoldPanel* panel_ = nullptr;
    QPointer<QPushButton> statusButton_;
    std::shared_ptr<GenericRemarkController> remarkController_;
    // Teardown by the order of these last members: the status watch stops, the card leaves
    // its remark group, then the card goes, while everything its builders read still exists.
    OwnedPart<AllCustomCard> card_;
    RemarkPanelGroup::Membership membership_;
    platform::state::Subscription statusWatch_;
};

} // namespace corvane
