// The account master form: adds or edits one ledger account (a customer or supplier, a cash or
// bank account, an expense account or any other account of the chart). The contact and tax
// identity are the shared customer card's; this page adds the account group (chosen, created,
// edited or deleted in place), the registration or tax type, the opening balance with its side,
// the credit terms, TDS and the bank details. Every value lives in the shared
// GenericCustomerController, which also saves the account and closes the page with true.
#pragma once

#include "corvane/models/entity/account_master_data.h"
#include "corvane/widget/screen/account/models/account_customer_data.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <vector>

class QToolButton;

namespace corvane {

class AccountGroupController;
class BorderTextField;
class GenericCustomerController;
class NormalButton;
class ShakeWidget;
class WebFormLayout;

struct AccountCustomerFormArgs {
    // The account to edit; none for a new account.
    std::optional<AccountCustomerData> customer{};
    // A cash or bank account: a bank group is preset and the bank details are required.
    bool isCashBankEntry = false;
    // Where the form was opened ("Account", "CashBank", "Cash", "Bank", a voucher kind); it
    // picks the default group of a new account.
    std::optional<QString> entryType{};
    // A new expense account: an expense group and the unregistered type are preset.
    bool isExpenseAccount = false;
};

class AccountCustomerForm final : public QWidget {
    Q_OBJECT

public:
    explicit AccountCustomerForm(AccountCustomerFormArgs args, QWidget* parent = nullptr);
    ~AccountCustomerForm() override;

    // The account a route argument carries: a JSON object held in the variant, or the
    // variant map of one. None when absent or unreadable.
    [[nodiscard]] static std::optional<AccountCustomerData>
    accountFromArgument(const QVariant& argument);

    // The balance side that typing `text` gives: "Dr" for a negative number, "Cr" for a
    // positive one, none for zero, empty or unreadable text (the side stays).
    [[nodiscard]] static std::optional<QString> sideForTypedBalance(const QString& text);
    // The opening balance text once `side` is chosen: a positive amount under "Dr" becomes
    // negative, a negative one under "Cr" positive (both with a fraction digit); everything
    // else, "" and "-" included, stays as it is.
    [[nodiscard]] static QString balanceTextForSide(const QString& text, const QString& side);

    // The save button's press: busy at once, check, then send; one at a time.
    void submit();
    // The group field's icons.
    void openGroupForm(std::optional<AccountMasterData> group);
    void confirmDeleteGroup(const AccountMasterData& group);
    // The balance palette's choice (none counts as "Dr").
    void chooseBalanceSide(const std::optional<QString>& side);
    void onOpeningBalanceChanged(const QString& text);

    [[nodiscard]] GenericCustomerController& controller() const { return *c_; }
    [[nodiscard]] const AccountCustomerFormArgs& args() const { return args_; }
    [[nodiscard]] bool isEditing() const { return args_.customer.has_value(); }
    [[nodiscard]] NormalButton* saveButton() const;
    [[nodiscard]] ShakeWidget* shakeKey() const;
    [[nodiscard]] bool isSubmitting() const { return submitting_.get(); }
    // The opening steps after the first frame have run (the form was reset and filled).
    [[nodiscard]] bool hasOpened() const { return opened_; }
    // The chosen group as listed in the shared group list.
    [[nodiscard]] std::optional<AccountMasterData> chosenGroup() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildBody();
    QWidget* buildGroupNameField();
    QWidget* buildRegistrationTypeField();
    QWidget* buildOpeningBalanceSection();
    QWidget* buildTaxSection();
    QWidget* buildBankSection();
    QWidget* buildUnifiedButton();
    QCoro::Task<> runSubmit();
    QCoro::Task<> runGroupForm(std::optional<AccountMasterData> group);
    QCoro::Task<> runDeleteGroup(AccountMasterData group);
    void openFirstFrame();
    void startLoads();
    void openDaysPicker();

    AccountCustomerFormArgs args_;
    std::shared_ptr<GenericCustomerController> c_;
    std::shared_ptr<AccountGroupController> groups_;
    QPointer<ShakeWidget> shakeKey_;
    QPointer<NormalButton> saveButton_;
    QPointer<BorderTextField> creditDays_;
    // Busy from the press until the save has ended, whatever the controller's flag says.
    platform::state::Rx<bool> submitting_{false};
    platform::state::Rx<bool> buttonBusy_{false};
    bool opened_ = false;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
