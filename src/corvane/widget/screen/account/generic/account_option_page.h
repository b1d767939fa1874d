// The account master list ("Account List"): the business's account parties, cash, bank and
// expense accounts as customer cards, searched, paged, refreshed, imported and exported. A card
// opens the account form on a copy of its row; "Add Account" opens it for a new account. A form
// that saved (result true) reloads the list with the current search.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "platform/ui/controller_page.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

class CustomListController;
class DebounceHelper;
class GenericCustomerList;
class ImportExportController;

class AccountOptionPage final : public platform::ui::ControllerPage<GenericCustomerController> {
    Q_OBJECT
public:
    // The party type of the page's lists.
    static const QString kAccountType;

    explicit AccountOptionPage(QWidget* parent = nullptr);
    ~AccountOptionPage() override;

    [[nodiscard]] GenericCustomerList* list() const { return list_; }
    [[nodiscard]] const QString& searchText() const;

    // The search field's change: keeps the text and searches with it.
    void _onSearchChanged(const QString& text);
    // Opens the account form, for a new account (none) or for a copy of `party`.
    void _openAccountForm(std::optional<CustomerListData> party = std::nullopt);
    // Page 1 of the current type, replacing the list, without the search text.
    void refreshFirstPage();
    // The trailing block of a row: its group name over "Group"; none without a group.
    [[nodiscard]] static QWidget* buildGroupBlock(const CustomerListData& row);

private:
    [[nodiscard]] GenericCustomerList* buildList();
    void start();
    QCoro::Task<> runAccountForm(std::optional<CustomerListData> party);

    std::shared_ptr<CustomListController> lists_;
    std::shared_ptr<ImportExportController> importExport_;
    std::shared_ptr<platform::state::Rx<QString>> searchText_;
    std::unique_ptr<DebounceHelper> importReload_;
    std::unique_ptr<platform::state::Rx<bool>> compactSubtitle_;
    std::unique_ptr<platform::state::Rx<bool>> hideServiceInfo_;
    std::unique_ptr<platform::state::Rx<bool>> hideMeterReading_;
    GenericCustomerList* list_ = nullptr;
    // The first-frame step has set the account type and asked for page 1; a refresh before
    // it would load the type set by another screen.
    bool started_ = false;
};

} // namespace corvane
