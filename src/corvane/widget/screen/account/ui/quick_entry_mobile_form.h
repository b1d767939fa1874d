// The one-line quick entry form, shown as a bottom sheet over the quick entry list: date,
// cash/bank account, party, type, amount and remark, with shortcuts that create or edit the
// account and the party on the account form. It edits the registered QuickEntryController's
// form values directly, checks the four required ones, saves and closes after a save.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <vector>

class QToolButton;

namespace corvane {

class BorderTextField;
class GenericCustomerController;
class NormalButton;
class QuickEntryController;
class ShakeWidget;
template <typename T>
class ModernSuggestionField;

class QuickEntryMobileForm final : public QWidget {
    Q_OBJECT
public:
    explicit QuickEntryMobileForm(bool isEdit, QWidget* parent = nullptr);
    ~QuickEntryMobileForm() override;

    // Keeps the leading part of `text` that reads as an amount: digits, an optional point and
    // at most two decimals ("12.345" gives "12.34"; "abc" gives "").
    [[nodiscard]] static QString amountInput(const QString& text);
    // The bold line of a party suggestion and its grey phone line (empty: no second line).
    [[nodiscard]] static QString suggestionTitle(const CustomerListData& party);
    [[nodiscard]] static QString suggestionPhone(const CustomerListData& party);
    // What the field shows for a party: trimmed company name, user name or phone.
    [[nodiscard]] static QString displayText(const CustomerListData& party);
    // The account customers matching `text` (company or user name in lower case, or phone).
    [[nodiscard]] static QList<CustomerListData> matching(const QList<CustomerListData>& parties,
                                                          const QString& text);

    // The save button's press: busy at once, check, save, close on success; one at a time.
    void save();
    void close();
    void pickParty(const CustomerListData& party);
    void onPartyTextReported(const QString& text);
    // The shortcuts to the account form.
    void openCashBankAccount(bool edit);
    void openParty(bool edit);

    [[nodiscard]] bool isEdit() const { return isEdit_; }
    [[nodiscard]] NormalButton* saveButton() const;
    [[nodiscard]] ShakeWidget* shakeKey() const;
    [[nodiscard]] bool isSaving() const { return saving_.get(); }

private:
    QWidget* buildFields();
    QWidget* buildAccountField();
    QWidget* buildPartyField();
    QCoro::Task<> runSave();
    QCoro::Task<> runAccountForm(std::optional<CustomerListData> account);
    QCoro::Task<> runPartyForm(std::optional<CustomerListData> party);
    void refreshSuggestions();

    bool isEdit_ = false;
    std::shared_ptr<QuickEntryController> c_;
    std::shared_ptr<GenericCustomerController> parties_;
    QPointer<ShakeWidget> shakeKey_;
    QPointer<NormalButton> saveButton_;
    ModernSuggestionField<CustomerListData>* party_ = nullptr;
    platform::state::Rx<bool> saving_{false};
    platform::state::Rx<bool> buttonBusy_{false};
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
