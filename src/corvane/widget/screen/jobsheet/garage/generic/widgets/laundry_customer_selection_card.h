// The first section of the laundry job card: a search over the business's customers by part of
// a mobile number, a name, a flat number or a society name, the matches under it, a way to start
// a new customer from the typed text, and the chosen customer with an edit button. The search
// itself (debounce, request, results) is the customer selection controller's; the chosen
// customer lives in the job sheet controller and its customer selection, so it outlives the
// card.
//
//     auto* card = new LaundryCustomerSelectionCard(jobsheet);
//     column->addWidget(card);
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

namespace corvane {

class CustomSearchField;
class GenericJobsheetController;

class LaundryCustomerSelectionCard final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kHint =
        QStringLiteral("Customer Mobile, Name, Flat No, Society Name");
    static inline const QString kAddNewCustomer = QStringLiteral("Add New Customer");
    static constexpr int kResultsMaxHeight = 280;
    // The new customer's first empty field takes the focus once the sections below are built.
    static constexpr int kNewCustomerFocusDelayMs = 100;

    explicit LaundryCustomerSelectionCard(std::shared_ptr<GenericJobsheetController> controller,
                                          QWidget* parent = nullptr);
    ~LaundryCustomerSelectionCard() override;

    // The text the search field shows and edits.
    platform::state::Rx<QString> searchText;
    // Set once a search has been scheduled for the typed text.
    platform::state::Rx<bool> resultsVisible{false};

    // Flat / house number, wing, building / society name and area, the non-empty ones joined
    // with ", " in that order.
    [[nodiscard]] static QString addressLineOf(const CustomerListData& customer);

    // A change of the search field's text.
    void onSearchChanged(const QString& text);
    // Takes a found customer into the job card.
    void _selectCustomer(const CustomerListData& customer);
    // Starts a new customer from the typed text: digits become the mobile number, anything
    // else the name.
    void _addNewCustomer();
    // Empties the search and drops the card's chosen customer; the customer selection keeps
    // its own until the next choice replaces it.
    void _clearSearch();

    // Null in edit mode.
    [[nodiscard]] CustomSearchField* searchField() const;

private:
    [[nodiscard]] GenericJobsheetController& c() const { return *controller_; }
    QWidget* buildResultsPanel();
    QWidget* buildResultRow(const CustomerListData& customer);
    QWidget* buildChosenCustomer();
    void refreshSearchLook();
    void openCustomerForm();
    QCoro::Task<> runSearch(QString text);

    std::shared_ptr<GenericJobsheetController> controller_;
    QPointer<CustomSearchField> searchField_;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
