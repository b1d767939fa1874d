/*
 * Builds a customer picker over state owned by a shared job sheet controller: a search field, a
 * results panel and a box for the chosen customer. Typing starts an asynchronous search; its hits
 * come back through the customer selection controller, whose values the results panel watches.
 * Tapping a hit, or adding a new customer, stores the customer in both controllers and fills the
 * selection controller's text fields. A chosen customer hides the results and stops typing from
 * searching until the field is cleared. The two lower parts are rebuilt from state, so changes are
 * made to the state and not to the widgets.
 */
#include "corvane/widget/screen/jobsheet/garage/generic/widgets/laundry_customer_selection_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/customer/ui/customer_form.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/rules.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace corvane {

namespace {

// Both a missing value and one that has no text form give an empty string, so callers need only
// one emptiness test.
QString textOf(const std::optional<platform::json::Json>& value) {
    if (!value)
        return {};
    return platform::json::rules::anyAsText(*value).value_or(QString());
}

// A row of the results that reports a left click anywhere on it.
class ResultRow final : public QFrame {
public:
    explicit ResultRow(std::function<void()> onTap)
        : onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A press that is dragged off the row and released outside does nothing, as the release
        // must fall inside the row's rectangle.
        if (event->button() == Qt::LeftButton && rect().contains(event->pos()) && onTap_) {
            // The tap rebuilds the panel that holds this row: run it after the event.
            QMetaObject::invokeMethod(
                this, [tap = onTap_] { tap(); }, Qt::QueuedConnection);
        }
        QFrame::mouseReleaseEvent(event);
    }

private:
    // The queued call takes its own copy of this function. The customer captured in it therefore
    // stays alive while the tap runs, even when the rebuild it causes deletes this row.
    std::function<void()> onTap_;
};

// The line has no parent yet; the layout that it is added to gives it one.
QFrame* divider() {
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(AppTheme::dividerSheet(AppColors::grey200));
    return line;
}

} // namespace

// The controller and its customerSelectionController must both be set, since the constructor
// dereferences them at once.
LaundryCustomerSelectionCard::LaundryCustomerSelectionCard(
    std::shared_ptr<GenericJobsheetController> controller, QWidget* parent)
    : QWidget(parent)
    , controller_(std::move(controller)) {
    setObjectName(QStringLiteral("LaundryCustomerSelectionCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 0);
    column->setSpacing(0);

    GenericJobsheetController& c = this->c();
    CustomerSelectionController& cs = *c.customerSelectionController;
    // The job sheet controller's search text shows in the field (a reset empties it).
    searchText.set(c.laundrySearchController.text());
    connect(&c.laundrySearchController, &TextEditingController::textChanged, this,
            [this](const QString& text) { searchText.set(text); });

    // Edit mode is read once, here. In edit mode there is no search field and searchField_ stays
    // null, and a later change of the flag neither adds nor removes the field.
    if (!c.isEditMode.get()) {
        auto* field = new CustomSearchField(searchText, kHint,
                                            [this](const QString& text) { onSearchChanged(text); });
        field->setObjectName(QStringLiteral("laundryCustomerSearchField"));
        field->setInputFormatters(TextInputFormatterList{});
        field->setOnClear([this] { _clearSearch(); });
        cs.searchFocusNode = field->editor();
        searchField_ = field;
        column->addWidget(field);
        column->addSpacing(8);
        subscriptions_.push_back(
            searchText.listen([this](const QString&) { refreshSearchLook(); }));
        subscriptions_.push_back(c.selectedCustomer.listen(
            [this](const std::optional<CustomerListData>&) { refreshSearchLook(); }));
        // Sets the look for the starting state; the two listeners above take care of later
        // changes.
        refreshSearchLook();
    }

    // These watches cover the state that buildResultsPanel reads. Anything new it reads needs a
    // watch here too, or the panel will keep showing old content.
    auto* results = new platform::ui::RxRebuilder([this] { return buildResultsPanel(); });
    results->setObjectName(QStringLiteral("laundryCustomerResults"));
    results->watch(searchText);
    results->watch(resultsVisible);
    results->watch(c.selectedCustomer);
    results->watch(cs.searchResults);
    results->watch(cs.hasSearched);
    column->addWidget(results);

    // Only a change of the chosen customer rebuilds this part. It shows the stored record, so
    // editing the name or mobile text field alone does not alter it.
    auto* chosen = new platform::ui::RxRebuilder([this] { return buildChosenCustomer(); });
    chosen->setObjectName(QStringLiteral("laundryChosenCustomer"));
    chosen->watch(c.selectedCustomer);
    column->addWidget(chosen);
}

LaundryCustomerSelectionCard::~LaundryCustomerSelectionCard() {
    // The listeners capture this, so they are dropped before the members they use are destroyed.
    subscriptions_.clear();
}

CustomSearchField* LaundryCustomerSelectionCard::searchField() const {
    return searchField_;
}

// Joins the filled parts in a fixed order and skips empty ones, so no stray commas appear: flat
// 12, no wing, society Rose and area West give "12, Rose, West".
QString LaundryCustomerSelectionCard::addressLineOf(const CustomerListData& customer) {
    QStringList parts;
    for (const auto* value : {&customer.flatHouseNumber, &customer.wing,
                              &customer.buildingSocietyName, &customer.area}) {
        const QString text = textOf(*value);
        if (!text.isEmpty())
            parts.append(text);
    }
    return parts.join(QStringLiteral(", "));
}

void LaundryCustomerSelectionCard::refreshSearchLook() {
    // The error look means that there is neither a chosen customer nor any search text. The first
    // typed character removes it. In edit mode there is no field to mark.
    if (searchField_)
        searchField_->setHasError(!c().selectedCustomer.get().has_value() &&
                                  searchText.get().isEmpty());
}

// --- Typing ------------------------------------------------------------------------------------

void LaundryCustomerSelectionCard::onSearchChanged(const QString& text) {
    // A chosen customer stays until the field is cleared with its clear button.
    if (c().selectedCustomer.get().has_value())
        return;
    // Text of spaces only counts as empty here: the result box is hidden and no search starts.
    if (text.trimmed().isEmpty()) {
        resultsVisible.set(false);
        return;
    }
    platform::async::fireAndForget(runSearch(text), this);
}

// The text is taken by value because the coroutine outlives the caller's string.
QCoro::Task<> LaundryCustomerSelectionCard::runSearch(QString text) {
    const platform::async::Guard alive(this);
    // Holds the controller for the whole search, so it survives even if the card is destroyed
    // while the search is suspended.
    const std::shared_ptr<GenericJobsheetController> controller = controller_;
    CustomerSearchOptions options;
    options.skipStaleCheck = true;
    options.autoSelect = false;
    auto scheduling = controller->customerSelectionController->searchCustomerByPhone(
        std::move(text), std::move(options));
    co_await std::move(scheduling);
    // The card may have been deleted during the wait; no member may be touched before this check.
    if (!alive)
        co_return;
    // Set even when nothing was found. With an empty list the panel then leaves out the box and
    // can still offer the button for a new customer.
    resultsVisible.set(true);
}

// --- Results -----------------------------------------------------------------------------------

QWidget* LaundryCustomerSelectionCard::buildResultsPanel() {
    auto* panel = new QWidget;
    // Nothing is shown once a customer is chosen, or while the text is empty and no results are
    // visible. The returned widget is then empty but never null.
    if ((searchText.get().isEmpty() && !resultsVisible.get()) ||
        c().selectedCustomer.get().has_value())
        return panel;
    CustomerSelectionController& cs = *c().customerSelectionController;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(8);

    // The row count and the row builder share this one snapshot, so they agree with each other
    // even if searchResults changes while the list still exists.
    const auto results = std::make_shared<const QList<CustomerListData>>(cs.searchResults.get());
    if (resultsVisible.get() && !results->isEmpty()) {
        // A white box with a thin border round the list, as tall as its rows up to the cap.
        auto* box = new QFrame;
        box->setObjectName(QStringLiteral("laundryCustomerResultBox"));
        box->setStyleSheet(
            AppTheme::cardSheet(QStringLiteral("#laundryCustomerResultBox"),
                                CardLook().withOutline(AppColors::grey300).withRadius(8)));
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(1, 1, 1, 1);
        auto* list = new PagedListView(box);
        list->setObjectName(QStringLiteral("laundryCustomerResultRows"));
        list->setAccessibleName(QStringLiteral("Customers found"));
        // The rows take the keyboard focus; the list itself is no stop.
        list->setFocusPolicy(Qt::NoFocus);
        list->setRowInsets(0, 0);
        list->setFitsContent(true);
        // The 2 pixels are the box's top and bottom margins of 1 each, so the whole box stays
        // within kResultsMaxHeight.
        list->setMaximumHeight(kResultsMaxHeight - 2);
        list->setRows([results] { return static_cast<int>(results->size()); },
                      [this, results](QWidget* parent, int index) -> QWidget* {
                          if (index < 0 || index >= results->size())
                              return nullptr;
                          // A row after the first has the divider above it.
                          auto* row = new QWidget(parent);
                          auto* rowColumn = new QVBoxLayout(row);
                          rowColumn->setContentsMargins(0, 0, 0, 0);
                          rowColumn->setSpacing(0);
                          // Three rows thus get two dividers, with none above the first or below
                          // the last.
                          if (index > 0)
                              rowColumn->addWidget(divider());
                          rowColumn->addWidget(buildResultRow(results->at(index)));
                          return row;
                      });
        list->layoutNow();
        boxLayout->addWidget(list);
        column->addWidget(box);
    }
    // This depends on hasSearched alone, so the button appears below the hits as well as when
    // there are none.
    if (cs.hasSearched.get()) {
        auto* add = new QPushButton(QStringLiteral("+  ") + kAddNewCustomer);
        add->setObjectName(QStringLiteral("laundryAddNewCustomer"));
        add->setCursor(Qt::PointingHandCursor);
        add->setMinimumHeight(40);
        add->setStyleSheet(themed(QStringLiteral(
            "QPushButton { background: @green600; color: white; border: none; border-radius: 8px;"
            " font-weight: 600; padding: 8px 14px; } QPushButton:focus { border: 2px solid "
            "@green900; }")));
        connect(add, &QPushButton::clicked, this, [this] {
            // Queued because _addNewCustomer changes values this panel watches; the rebuild would
            // otherwise delete the button while its clicked signal is still being delivered.
            QMetaObject::invokeMethod(
                this, [this] { _addNewCustomer(); }, Qt::QueuedConnection);
        });
        column->addWidget(add);
    }
    return panel;
}

QWidget* LaundryCustomerSelectionCard::buildResultRow(const CustomerListData& customer) {
    // The customer is captured by value, so the row does not depend on the list it was built from.
    auto* row = new ResultRow([this, customer] { _selectCustomer(customer); });
    row->setObjectName(QStringLiteral("laundryCustomerResult"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(2);
    const QString address = addressLineOf(customer);
    if (!address.isEmpty()) {
        auto* line = new QLabel;
        line->setObjectName(QStringLiteral("laundryCustomerAddress"));
        line->setStyleSheet(themed(QStringLiteral("color: @slate500; font-size: 12px;")));
        line->setToolTip(address);
        // One line, cut with an ellipsis.
        line->setText(QStringLiteral("\u25CF ") + address);
        line->setMinimumWidth(1);
        // The label's own text width is ignored, so a long address cannot widen the row.
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The text is cut at a fixed 320 pixels, bullet included, whatever the row's real width.
        // The tooltip keeps the full address.
        line->setText(line->fontMetrics().elidedText(line->text(), Qt::ElideRight, 320));
        column->addWidget(line);
    }
    // A missing name and an empty one both show as Unknown here.
    auto* name =
        new QLabel(customer.username.value_or(QString()).isEmpty() ? QStringLiteral("Unknown")
                                                                   : *customer.username);
    name->setObjectName(QStringLiteral("laundryCustomerName"));
    name->setStyleSheet(QStringLiteral("font-weight: 700; color: %1;")
                            .arg(AppColors::redesignSectionBorder.name()));
    column->addWidget(name);
    const QString mobile = customer.phoneno.value_or(QString());
    if (!mobile.isEmpty()) {
        auto* phone = new QLabel(mobile);
        phone->setObjectName(QStringLiteral("laundryCustomerMobile"));
        phone->setStyleSheet(themed(QStringLiteral("color: @slate600;")));
        column->addWidget(phone);
    }
    return row;
}

// --- Choosing ----------------------------------------------------------------------------------

void LaundryCustomerSelectionCard::_selectCustomer(const CustomerListData& customer) {
    // The order matters. The customer is stored before the name is written to the search text,
    // because onSearchChanged returns early once a customer is chosen; with the steps swapped, the
    // name could be taken for typed text and start a new search.
    GenericJobsheetController& c = this->c();
    CustomerSelectionController& cs = *c.customerSelectionController;
    // 1
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    // 2
    c.selectedCustomer.set(customer);
    // Both controllers hold their own record of the chosen customer, so the two are set together.
    cs.selectedCustomer.set(customer);
    resultsVisible.set(false);
    // 3
    c.laundrySearchController.setText(customer.username.value_or(QString()));
    // 4
    const QString mobile = customer.phoneno.value_or(QString());
    // Each field is overwritten even when the customer has no value for it, so nothing of a
    // previously chosen customer's address remains.
    cs.mobile.setText(mobile);
    cs.ownerName.setText(customer.username.value_or(QString()));
    cs.flatHouseNumberController.setText(textOf(customer.flatHouseNumber));
    cs.buildingSocietyNameController.setText(textOf(customer.buildingSocietyName));
    cs.wingController.setText(textOf(customer.wing));
    cs.areaController.setText(textOf(customer.area));
    cs.pincodeController.setText(textOf(customer.pinCode));
    cs.locationController.setText(textOf(customer.location));
    cs.addressController.setText(textOf(customer.address));
    cs.cityController.setText(textOf(customer.city));
    cs.stateController.setText(textOf(customer.state));
    cs.countryController.setText(textOf(customer.country));
    // 5
    cs.mobileError.set(false);
    cs.ownerNameError.set(false);
    // Counts characters and not digits: 10 characters pass, 9 do not.
    cs.mobileSuccess.set(mobile.size() > 9);
    const auto flags = [](const TextEditingController& field, platform::state::Rx<bool>& error,
                          platform::state::Rx<bool>& success) {
        // A blank field ends up with neither mark: the error is cleared and success stays false.
        // Spaces alone count as blank.
        const bool filled = !field.text().trimmed().isEmpty();
        error.set(false);
        success.set(filled);
    };
    flags(cs.areaController, cs.areaError, cs.areaSuccess);
    flags(cs.buildingSocietyNameController, cs.buildingSocietyNameError,
          cs.buildingSocietyNameSuccess);
    flags(cs.wingController, cs.wingError, cs.wingSuccess);
    flags(cs.flatHouseNumberController, cs.flatHouseNumberError, cs.flatHouseNumberSuccess);
}

void LaundryCustomerSelectionCard::_addNewCustomer() {
    GenericJobsheetController& c = this->c();
    CustomerSelectionController& cs = *c.customerSelectionController;
    // Read before _clearSearch, which empties searchText.
    const QString typed = searchText.get().trimmed();
    _clearSearch();
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    QString name;
    QString mobile;
    // Only an unbroken run of the digits 0 to 9 is taken as a mobile number. "98765" becomes the
    // mobile, while "98765 43210" or a number with a leading plus becomes the name. Empty text
    // leaves both empty.
    if (digits.match(typed).hasMatch())
        mobile = typed;
    else
        name = typed;
    cs.mobile.setText(mobile);
    cs.ownerName.setText(name);
    CustomerListData customer;
    // An id of 0 marks a customer without a stored record; openCustomerForm then passes no
    // customer id.
    customer.id = 0;
    customer.username = name;
    customer.phoneno = mobile;
    c.selectedCustomer.set(customer);
    cs.selectedCustomer.set(customer);
    const QPointer<LaundryCustomerSelectionCard> self(this);
    // The target is chosen when the delay ends, from what the fields hold by then. A typed name
    // sends the focus to the mobile field; a typed number, or nothing at all, sends it to the name
    // field. If both are filled, the focus stays where it is.
    platform::async::Clock::instance().callAfter(kNewCustomerFocusDelayMs, this, [self] {
        if (!self)
            return;
        CustomerSelectionController& cs = *self->c().customerSelectionController;
        QPointer<QWidget> target;
        if (cs.ownerName.text().isEmpty())
            target = cs.ownerNameFocusNode;
        else if (cs.mobile.text().isEmpty())
            target = cs.mobileFocusNode;
        if (target)
            target->setFocus(Qt::OtherFocusReason);
    });
}

void LaundryCustomerSelectionCard::_clearSearch() {
    GenericJobsheetController& c = this->c();
    c.laundrySearchController.clear();
    // Set directly as well, because onSearchChanged does not copy typed text into
    // laundrySearchController. If that controller is already empty, clearing it may report no
    // change.
    searchText.set(QString());
    resultsVisible.set(false);
    // With no customer chosen, typing can start searches again. hasSearched is not reset here; the
    // empty text and the hidden results are what keep the panel empty.
    c.selectedCustomer.set(std::nullopt);
    c.customerSelectionController->searchResults.clear();
}

// --- Chosen customer ---------------------------------------------------------------------------

QWidget* LaundryCustomerSelectionCard::buildChosenCustomer() {
    auto* holder = new QWidget;
    const std::optional<CustomerListData> customer = c().selectedCustomer.get();
    // Without a customer the rebuilder gets an empty widget, so the header disappears too.
    if (!customer)
        return holder;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* header = new QLabel(QStringLiteral("Customer Details"));
    header->setObjectName(QStringLiteral("laundryCustomerDetailsHeader"));
    header->setStyleSheet(
        themed(QStringLiteral("font-weight: 600; color: @slate700; padding-top: 8px;")));
    column->addWidget(header);

    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("laundryCustomerDetails"));
    box->setStyleSheet(
        AppTheme::cardSheet(QStringLiteral("#laundryCustomerDetails"),
                            CardLook().withOutline(QColor::fromRgba(Shades::slate200))));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(14, 10, 8, 10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const QString nameText = customer->username.value_or(QString());
    // Unlike in the result rows, only a missing name shows as Unknown. An empty one stays blank,
    // as for a new customer added from a typed number.
    auto* name = new QLabel(nameText.isEmpty() && !customer->username ? QStringLiteral("Unknown")
                                                                      : nameText);
    name->setObjectName(QStringLiteral("laundryChosenName"));
    name->setStyleSheet(QStringLiteral("font-weight: 700; color: %1; border: none;")
                            .arg(AppColors::redesignSectionBorder.name()));
    auto* mobile = new QLabel(customer->phoneno.value_or(QString()));
    mobile->setObjectName(QStringLiteral("laundryChosenMobile"));
    mobile->setStyleSheet(themed(QStringLiteral("color: @slate600; border: none;")));
    texts->addWidget(name);
    texts->addWidget(mobile);
    row->addLayout(texts, 1);
    auto* edit = new QToolButton;
    edit->setObjectName(QStringLiteral("laundryEditCustomer"));
    edit->setText(QStringLiteral("\u270E"));
    edit->setToolTip(QStringLiteral("Edit customer"));
    edit->setCursor(Qt::PointingHandCursor);
    edit->setStyleSheet(themed(QStringLiteral(
        "QToolButton { color: @blue600; border: none; font-size: 18px; padding: 4px; }")));
    connect(edit, &QToolButton::clicked, this, [this] { openCustomerForm(); });
    row->addWidget(edit);
    column->addWidget(box);
    return holder;
}

void LaundryCustomerSelectionCard::openCustomerForm() {
    const std::optional<CustomerListData> customer = c().selectedCustomer.get();
    if (!customer)
        return;
    CustomerFormOptions form;
    form.title = QStringLiteral("Add Customer");
    form.controller = c().genericCustomerController;
    // A stored customer with id 42 passes "42"; a missing id or 0 leaves customerId unset.
    if (customer->id && *customer->id != 0)
        form.customerId = QString::number(*customer->id);
    // Coming back changes nothing on the card.
    platform::async::fireAndForget(
        AppNavigation::to(
            [form](const platform::nav::RouteSettings&) { return new CustomerForm(form); },
            QStringLiteral("CustomerForm")),
        this);
}

} // namespace corvane
