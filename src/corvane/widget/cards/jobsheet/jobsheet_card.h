// The card of one job sheet in the job card lists of the business homes and of the customer:
// the generic record card (AllCustomCard) with the job sheet's values, plus one of two layouts
// chosen from the stored login type when the card is made.
//
// Business view ("garage", "shop", "garage_employee", "shop_employee"): the home's status
// dropdown and a delete action (not for delivered or closed jobs) that asks, deletes through
// CustomAddUpdateController, refreshes the home's job card list and then runs onDelete.
//
// Customer view (every other login, none stored, or a failed read): a status pill at the right
// of the footer that folds out the job sheet's remark panel under the card; only one job sheet
// card has its panel open (RemarkPanelGroup, job sheet kind). The remark controller is shared
// under "jobsheet_" + id, so a job sheet and a lead with the same number never share one.
#pragma once

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card_inputs.h"
#include "corvane/widget/cards/remark_panel_group.h"
#include "corvane/widget/chips/status_entry.h"
#include "corvane/widget/owned_part.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace corvane {

class AllCustomCard;
class RecordCardState;
class RemarkFoldPanel;

class JobsheetCard final : public QWidget {
    Q_OBJECT
public:
    [[nodiscard]] static QRgb kPrimaryColor() { return ThemeColors::accent().rgba(); }
    static constexpr QRgb kDeleteColor = Shades::red500;

    explicit JobsheetCard(JobsheetCardInputs inputs, std::shared_ptr<RecordCardState> state = {},
                          QWidget* parent = nullptr);
    ~JobsheetCard() override;

    // A rebuild with new inputs: a new status of the record is shown; another id folds the
    // panel.
    void setInputs(JobsheetCardInputs inputs);

    // ---- The rules ----

    // False (business view) for the four business login types, in any case; true otherwise.
    [[nodiscard]] static bool isCustomerLogin(const std::optional<QString>& loginType);
    // Whether the delete action is offered for `status` in the business view: unless the
    // trimmed, lower-cased status is exactly "delivered" or "closed job".
    [[nodiscard]] static bool offersDelete(const std::optional<QString>& status);
    // The remark panel's statuses: laundry, else product, else shop (for a shop job sheet),
    // else the garage job card list.
    [[nodiscard]] static QList<StatusEntry>
    statusListFor(const std::optional<QString>& coreBusiness, bool isShopJobsheet);
    // The registry tag of the remark controller of job sheet `id`.
    [[nodiscard]] static QString remarkTag(const QString& id);

    // The delete flow of job sheet `id`: confirmation, a loading overlay of its own (closed by
    // its handle only), the delete, the home's refresh, then `onDelete`. Never throws.
    static QCoro::Task<> deleteJobsheetFlow(QString id, AllCustomCardInputs::Action onDelete,
                                            QPointer<QWidget> context);

    // ---- What the card shows now (tests) ----

    [[nodiscard]] AllCustomCard* card() const { return card_; }
    [[nodiscard]] bool isCustomerView() const { return customerView_; }
    // The status button and remark panel: the customer view, or any login on a customer list.
    [[nodiscard]] bool hasStatusButton() const { return statusButton_; }
    [[nodiscard]] QString currentStatus() const { return status_; }
    [[nodiscard]] bool isPanelOpen() const;
    [[nodiscard]] RemarkFoldPanel* panel() const { return panel_; }
    [[nodiscard]] QPushButton* statusPill() const { return pill_; }
    [[nodiscard]] QString id() const;

    // The pill's action: folds the panel, or closes another card's and opens this one's.
    void toggleRemarkPanel();
    void closeRemarkPanel();

private:
    [[nodiscard]] AllCustomCardInputs cardInputs();
    [[nodiscard]] QWidget* buildPill();
    void registerInGroup();
    void updatePill();

    JobsheetCardInputs inputs_;
    bool customerView_ = true;
    bool statusButton_ = true;
    QString status_;
    RemarkFoldPanel* panel_ = nullptr;
    QPointer<QPushButton> pill_;
    // The card leaves its remark group, then the card goes, before what its builders read.
    OwnedPart<AllCustomCard> card_;
    RemarkPanelGroup::Membership membership_;
};

} // namespace corvane
