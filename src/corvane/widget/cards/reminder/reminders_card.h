// The card of one service reminder in the reminder tabs of the homes: the generic record card
// (AllCustomCard) with the reminder's values and, at the right of its footer, a "Select Status"
// button that folds out the reminder's remark panel under the card. Only one reminders card
// has its panel open (RemarkPanelGroup, reminder kind). While `isStatusDisabled` the button is
// grey with a lock and a click only calls `onStatusDisabledTap`.
//
// The panel's remark controller is shared under "jobsheet_" + id (a reminder is a job sheet);
// its statuses are the reminder statuses of that controller's login type. A remark saved there
// with a status is told to `onStatusChanged` (when given).
#pragma once

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/remark_panel_group.h"
#include "corvane/widget/cards/reminder/reminders_card_inputs.h"
#include "corvane/widget/chips/status_entry.h"
#include "corvane/widget/owned_part.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <memory>

namespace corvane {

class AllCustomCard;
class RecordCardState;
class RemarkFoldPanel;

class RemindersCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb kEnabledColor = Shades::materialIndigo; // indigo
    static constexpr QRgb kLockedColor = Shades::grey500;         // grey

    explicit RemindersCard(RemindersCardInputs inputs, std::shared_ptr<RecordCardState> state = {},
                           QWidget* parent = nullptr);
    ~RemindersCard() override;

    // A rebuild with new inputs: a new status is taken; another id folds the panel.
    void setInputs(RemindersCardInputs inputs);

    // The registry tag of the remark controller of reminder `id`.
    [[nodiscard]] static QString remarkTag(const QString& id);
    // The panel's statuses: the reminder list of the login type of the remark controller
    // registered under `tag`; the garage reminder list when there is none.
    [[nodiscard]] static QList<StatusEntry> statusListFor(const QString& tag);

    // ---- What the card shows now (tests) ----

    [[nodiscard]] AllCustomCard* card() const { return card_; }
    [[nodiscard]] QString statusText() const { return status_; }
    [[nodiscard]] bool isPanelOpen() const;
    [[nodiscard]] RemarkFoldPanel* panel() const { return panel_; }
    [[nodiscard]] QPushButton* statusButton() const { return button_; }
    [[nodiscard]] QString id() const;

    // The button's action (enabled): folds the panel, or closes another card's and opens this.
    void toggleRemarkPanel();
    void closeRemarkPanel();

private:
    [[nodiscard]] AllCustomCardInputs cardInputs();
    [[nodiscard]] QWidget* buildStatusButton();
    void registerInGroup();
    // Follows the saves of the remark controller of the open panel (tag `tag`).
    void followSaves(const QString& tag);

    RemindersCardInputs inputs_;
    QString status_;
    RemarkFoldPanel* panel_ = nullptr;
    QPointer<QPushButton> button_;
    QMetaObject::Connection savedWatch_;
    // The card leaves its remark group, then the card goes, before what its builders read.
    OwnedPart<AllCustomCard> card_;
    RemarkPanelGroup::Membership membership_;
};

} // namespace corvane
