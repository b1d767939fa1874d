// "/storebankdetails": the business's bank accounts. The owner picks the account used for
// payments (saving it closes the screen with true) and the primary UPI id of each account
// (saved at once, the screen stays); "Edit" and "Add Another Bank Account" open the account form
// and reload the rows when it closes. The rows and the saves are the party controller's.
//
// A save that does not succeed puts back the selection and primary flags shown before it; while
// a save runs, further radio clicks are ignored.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "platform/ui/controller_page.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class BankDetailFormState;

class Bank final : public platform::ui::ControllerPage<GenericCustomerController> {
    Q_OBJECT

public:
    // How long after the first load starts the initial validation runs.
    static constexpr int initialValidationDelayMs = 500;

    explicit Bank(QWidget* parent = nullptr);
    ~Bank() override;

    // The name shown over row index: company name, user name (neither "Unnamed Customer"), bank
    // name, else "Bank Account " and the row's number.
    [[nodiscard]] static QString rowLabel(const BankDetailFormState& row, int index);
    // The card's title: the bank name or "No Bank".
    [[nodiscard]] static QString cardTitle(const BankDetailFormState& row);
    // The card's subtitle: group and registration type, account number, IFSC code.
    [[nodiscard]] static QString cardSubtitle(const BankDetailFormState& row);

    // A save runs: radio clicks are ignored.
    [[nodiscard]] bool isSaving() const { return saving_; }

    // What a click on a row's radio or label does.
    void selectRow(int index);
    // What a click on the "Primary" radio of a row's UPI id does.
    void setRowPrimary(const std::shared_ptr<BankDetailFormState>& row, int upiIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* buildRows();
    QWidget* buildBankCard(int index, const std::shared_ptr<BankDetailFormState>& row);
    QWidget* buildInteractiveFooter(const std::shared_ptr<BankDetailFormState>& row);
    QCoro::Task<> start();
    QCoro::Task<> saveSelection(int index, int previous);
    QCoro::Task<> updateBankDetailsDirectly(std::shared_ptr<BankDetailFormState> row,
                                            QList<bool> previousFlags);
    QCoro::Task<> openAccountForm(std::optional<CustomerListData> record);

    platform::ui::RxRebuilder* rows_ = nullptr;
    bool saving_ = false;
};

} // namespace corvane
