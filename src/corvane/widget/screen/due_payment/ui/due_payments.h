// The screen of "/duepaymentlist" and of the business shells' "Due Payments" tab: the job sheets
// on which customers still owe money. The owner or an employee searches and pages through them,
// records payments and discounts in the form under a card, corrects or deletes recorded
// payments, edits the job sheet from a card, calls or messages the customer, opens or shares the
// bill and exports the list.
//
// The screen registers its controllers when it is built (the job sheet controller, kept when
// one is registered already; the due payment controller; the vehicle controller) and holds only
// the search text; the list and its paging are the due payment controller's mirror of the
// app-wide due list. A search runs 500 ms after the last keystroke (on the app's Clock); the
// refresh reloads page 1 with the search. Opened again by its route once the due list has been
// loaded, it reloads at once (forceRefreshOnOpen, as the route refresh helper would).
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/owned_part.h"
#include "corvane/widget/screen/due_payment/controllers/generic_due_payment_controller.h"
#include "corvane/widget/screen/due_payment/generic/due_payment_actions.h"
#include "platform/state/rx.h"
#include "platform/ui/controller_page.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class GenericDuePaymentList;
class GenericJobsheetController;
class GenericVehicleController;
struct DuePaymentFormArgs;

class DuePayments final : public platform::ui::ControllerPage<GenericDuePaymentController> {
    Q_OBJECT
public:
    using Item = GarageShopCustomerEmployeeReminderJobCardListData;

    static constexpr int kSearchDelayMs = 500;
    static constexpr QLatin1String kRoute{"/duepaymentlist"};

    // How the screen was reached: its route (which reloads a due list loaded before) or a tab.
    enum class Opening { Tab, Route };

    explicit DuePayments(Opening opening = Opening::Tab, QWidget* parent = nullptr);
    ~DuePayments() override;

    // ---- Readers of a record (the core business decides the title and the vehicle lines) ----

    [[nodiscard]] static QString jobsheetIdOf(const Item& item);
    [[nodiscard]] static QString titleOf(const Item& item,
                                         const std::optional<QString>& coreBusiness);
    [[nodiscard]] static std::optional<QString> brandOf(const Item& item,
                                                        const std::optional<QString>& coreBusiness);
    [[nodiscard]] static std::optional<QString>
    variantOf(const Item& item, const std::optional<QString>& coreBusiness);
    [[nodiscard]] static std::optional<QString>
    companyBrandOf(const Item& item, const std::optional<QString>& coreBusiness);
    // `due_amount` with a fraction digit ("1500.0"), none when absent.
    [[nodiscard]] static std::optional<QString> dueAmountTextOf(const Item& item);
    // The product's name, else the service name, else the vehicle number.
    [[nodiscard]] static std::optional<QString> documentTitleOf(const Item& item);
    // The trimmed core business of the signed-in profile; none without the profile controller.
    [[nodiscard]] static std::optional<QString> _getCoreBusinessValue();
    // The (format, action) of an export menu choice.
    [[nodiscard]] static std::pair<QString, QString> exportChoice(const QString& choice);

    // ---- Actions (the list calls them; tests too) ----

    void _onSearchChanged(const QString& text);
    void refresh();
    void loadMore();
    void exportChosen(const QString& choice);
    // Opens the job sheet form of the record for editing; a second tap while that form is
    // open does nothing.
    void _handleEdit(const Item& item);

    [[nodiscard]] GenericDuePaymentList* list() const { return list_; }
    [[nodiscard]] platform::state::Rx<QString>& searchQuery() { return searchQuery_; }
    [[nodiscard]] const std::shared_ptr<GenericJobsheetController>& jobsheetController() const {
        return jobsheet_;
    }
    [[nodiscard]] const DuePaymentActions& actions() const { return actions_; }

private:
    [[nodiscard]] GenericDuePaymentList* buildList();
    [[nodiscard]] QWidget* _buildPaymentForm(const Item& item, const DuePaymentFormArgs& args);
    void loadAccountsIfEmpty();
    static QCoro::Task<> openEditForm(QPointer<DuePayments> self, QString id);

    std::shared_ptr<GenericJobsheetController> jobsheet_;
    std::shared_ptr<GenericVehicleController> vehicles_;
    DuePaymentActions actions_;
    platform::state::Rx<QString> searchQuery_;
    platform::state::Rx<QString> statusFilter_{QStringLiteral("All")};
    CountryInitializer countryInitializer_;
    bool editOpen_ = false;
    // Goes first: the list reads the members above.
    OwnedPart<GenericDuePaymentList> list_;
};

} // namespace corvane
