/*
 * Shows received payments as a paged card list under a search row, an employee dropdown and two
 * totals tiles, all bound to one shared controller. User choices go to the controller, which
 * updates its observable fields; subscriptions then refresh the list, the tiles and the dropdown,
 * so no widget is updated directly by the action that caused the change. Cards are built on demand
 * from a copy of the row, and their contact and PDF buttons pass a record made from that copy to
 * the shared card actions.
 */
#include "corvane/widget/screen/report/ui/payment_report_tab.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/commission/commission_card_config.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/custom_employee_avatar.h"
#include "corvane/widget/custom_search_dropdown.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/report/generic/work_report_rows.h"
#include "corvane/widget/screen/report/ui/payment_report_rows.h"
#include "platform/async/fire_and_forget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

using Row = ReceivePayementReportData;

const QString kAllEmployees = QStringLiteral("All Employees");
const QString kUnknownEmployee = QStringLiteral("Unknown Employee");
// The one status of this report, given both to the card and to the record used by the card
// actions.
const QString kReceived = QStringLiteral("Received");

// Logs whatever the action throws while it runs, so that an exception doesn't escape into the
// widget that made the call. A task that the action merely starts can fail after this has
// returned, and such a failure is not caught here.
void guarded(const QString& prefix, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        AppLogger::d(prefix + QString::fromUtf8(e.what()));
    } catch (...) {
        AppLogger::d(prefix + QStringLiteral("unknown error"));
    }
}

// Turns empty text into no value, for card getters that tell the two apart.
std::optional<QString> nonEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// The bill as the shared card actions read it.
CardRecord recordOf(const Row& row) {
    // Each getter captures its own copy of a value, so the record stays usable after the row is
    // gone.
    CardRecord record;
    record.getPhoneNumber = [phone = row.phoneNo] { return phone; };
    record.getCountryCode = [code = row.countryCode] { return code; };
    record.getStatus = [] { return std::optional<QString>(kReceived); };
    record.getInvoiceUrl = [url = row.invoiceUrl] { return url; };
    record.getInvoiceDownloadUrl = [url = row.invoiceDownloadUrl] { return url; };
    record.getInvoiceNumber = [number = row.invoiceNumber] { return number; };
    // The invoice number also serves as the job card number. When it is missing this getter still
    // returns a value, an empty text, unlike getInvoiceNumber above, which then returns none.
    record.getJobCardNumber = [number = row.invoiceNumber.value_or(QString())] {
        return std::optional<QString>(number);
    };
    record.getEstimateNumber = [] { return std::optional<QString>(QString()); };
    record.getUsername = [name = row.userName] { return name; };
    record.getVehicleNumber = [vehicle = PaymentReportRows::vehicleOrName(row)] {
        return std::optional<QString>(vehicle);
    };
    record.getJobsheetPrintUrl = [url = row.jobsheetPrintUrl] { return url; };
    record.getJobsheetPrintDownloadUrl = [url = row.jobsheetPrintDownloadUrl] { return url; };
    return record;
}

// The header style is also used for the total line at the foot of the table. The label has no
// parent until the grid takes it in.
QLabel* cell(const QString& text, bool header) {
    auto* label = new QLabel(text);
    label->setStyleSheet(themed(
        header ? QStringLiteral("QLabel { border: 1px solid @closeFill; background: @neutralFill; "
                                "padding: 4px; font-weight: 600; }")
               : QStringLiteral("QLabel { border: 1px solid @closeFill; padding: 4px; }")));
    return label;
}

// A totals tile with an empty tap action (it shows the arrow and does nothing).
StatCard* statCard(const QString& title, std::function<QString()> value, bool fillWidth) {
    StatCard::Params params;
    params.title = title;
    params.getValue = std::move(value);
    params.fillWidth = fillWidth;
    params.onTap = [] {};
    return new StatCard(std::move(params));
}

} // namespace

// The controller must not be null: its fields are bound and read right here. Everything that needs
// it later is either a callback or a subscription.
PaymentReportTab::PaymentReportTab(std::shared_ptr<PaymentReportController> controller,
                                   QWidget* parent)
    : QWidget(parent)
    , controller_(std::move(controller)) {
    setObjectName(QStringLiteral("paymentReportTab"));
    PaymentReportController* c = controller_.get();
    const std::shared_ptr<PaymentReportController> shared = controller_;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("paymentReportList"));
    list_->setAccessibleName(QStringLiteral("Payments received"));
    list_->setOpaquePage();
    // Child widgets are deleted after the tab's own members, controller_ among them. The list's
    // callbacks use the bare pointer c, so the list holds its own share of the controller.
    list_->keepAlive(shared);
    layout->addWidget(list_);

    GenericSearchFilterRow::Config search;
    // Points at one field but shares ownership of the whole controller, as the date bindings below
    // do, so a bound field can't vanish under the search row.
    search.searchQuery = std::shared_ptr<platform::state::Rx<QString>>(shared, &c->searchQuery);
    search.onSearchChanged = [c](const QString& text) { c->updateSearch(text); };
    search.showDateFilter = true;
    search.date.selectedPresetLabel =
        std::shared_ptr<platform::state::Rx<QString>>(shared, &c->selectedPresetLabel);
    search.date.filterStartDate =
        std::shared_ptr<DateFilterBinding::DateRx>(shared, &c->filterStartDate);
    search.date.filterEndDate =
        std::shared_ptr<DateFilterBinding::DateRx>(shared, &c->filterEndDate);
    search.date.onPresetSelected = [this](const QString& label) { onPreset(label); };
    search.date.onCustomRangeSelected = [c](const QDate& start, const QDate& end) {
        // Capturing by reference is fine because guarded runs the action before it returns. The
        // range must be set before applyDateFilter, which takes no dates of its own.
        guarded(QStringLiteral("Error applying custom range: "), [&] {
            c->setCustomRange(start, end);
            platform::async::fireAndForget(c->applyDateFilter(), c);
        });
    };
    search.date.onClearDateFilter = [c] {
        guarded(QStringLiteral("Error clearing date filter: "),
                [&] { platform::async::fireAndForget(c->clearDateFilter(), c); });
    };
    list_->setTopBar(new GenericSearchFilterRow(std::move(search)));

    auto* header = new QWidget;
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(PagedListView::sideMargin, 0, PagedListView::sideMargin, 12);
    headerLayout->setSpacing(8);
    employees_ = new CustomSearchDropdown(
        QStringLiteral("Select Employee"), {}, QVariant(), [c](const QVariant& value) {
            // An invalid value, meaning nothing is chosen, becomes an empty id and clears the
            // filter.
            const QString id = value.isValid() ? value.toString() : QString();
            if (id.isEmpty()) {
                platform::async::fireAndForget(c->clearEmployeeFilter(), c);
                return;
            }
            // "all" is a choice of its own and not the same as a cleared filter: it is selected
            // under its id with a fixed name.
            if (id == u"all") {
                platform::async::fireAndForget(c->selectEmployee(id, kAllEmployees), c);
                return;
            }
            // The dropdown hands back only the id, so the name is looked up in the controller's
            // list. An entry without a name gives "Unknown Employee"; an id that is not in the
            // list leaves the name empty.
            QString name;
            for (const ReportEmployeeChoice& choice : c->employeeList()) {
                if (choice.id == id) {
                    name = choice.name.value_or(kUnknownEmployee);
                    break;
                }
            }
            platform::async::fireAndForget(c->selectEmployee(id, name), c);
        });
    employees_->setObjectName(QStringLiteral("paymentEmployeeDropdown"));
    employees_->setAccessibleName(QStringLiteral("Select Employee"));
    employees_->setShowLabel(true);
    employees_->setOnClear([c] { platform::async::fireAndForget(c->clearEmployeeFilter(), c); });
    refreshEmployeeChoices();
    // In its parent first: a widget without one shown would open as a window of its own.
    headerLayout->addWidget(employees_);
    // The choice of employee is hidden from a user who is an employee; the isEmployee subscription
    // below follows later changes.
    employees_->setVisible(!c->isEmployee.get());

    auto* totals = new QHBoxLayout;
    totals->setSpacing(12);
    // Counts the rows now held in paymentList, whereas the amount tile shows the total that came
    // with the report answer. The two therefore refresh on different changes.
    countCard_ = statCard(
        QStringLiteral("Payment"), [c] { return QString::number(c->paymentList.size()); }, false);
    countCard_->setObjectName(QStringLiteral("paymentCountCard"));
    amountCard_ = statCard(
        QStringLiteral("Total Amount"),
        [c] {
            // Before the first answer there is no total, and the formatter is given an empty
            // optional.
            const auto& answer = c->paymentReport.get();
            return WorkReportRows::rupees(answer ? answer->totalAmount : std::nullopt);
        },
        true);
    amountCard_->setObjectName(QStringLiteral("paymentAmountCard"));
    totals->addWidget(countCard_);
    totals->addWidget(amountCard_, 1);
    headerLayout->addLayout(totals);
    list_->setHeader(header);

    PagedListView::Config config;
    config.isLoadingMore = &c->isLoadingMore;
    config.count = PagedListView::countOf(&c->paymentList);
    // Number "A7" at index 2 gives "A7#2". The index keeps bills apart that share a number or have
    // none.
    config.idAt = [c](int index) {
        return QStringLiteral("%1#%2")
            .arg(c->paymentList.at(index).invoiceNumber.value_or(QString()))
            .arg(index);
    };
    config.factory = [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
        return buildCard(parent, index);
    };
    // A search text or either end of the date range is enough for the filtered wording.
    config.emptyText = [c] {
        const bool filtered = !c->searchQuery.get().isEmpty() ||
                              c->filterStartDate.get().has_value() ||
                              c->filterEndDate.get().has_value();
        return filtered ? QStringLiteral("No Data found")
                        : QStringLiteral("No payment reports found");
    };
    config.onRefresh = [this] { refresh(); };
    config.onLoadMore = [c] { platform::async::fireAndForget(c->loadMoreData(), c); };
    // Has to stand before configure, since the config is moved away there and onLoadMore is still
    // needed here.
    list_->setOnLoadMore(config.onLoadMore, &c->isLoading, &c->isLoadingMore);
    list_->configure(std::move(config));
    list_->keep(
        c->paymentList.listenChanges([list = list_](const platform::state::RxListChange& change) {
            list->applyChange(change);
        }));
    watches_.push_back(c->paymentList.listen([this](const auto&) { countCard_->refresh(); }));
    // A new answer can bring other employees as well as another total, so the dropdown's items are
    // rebuilt too.
    watches_.push_back(c->paymentReport.listen([this](const auto&) {
        amountCard_->refresh();
        refreshEmployeeChoices();
    }));
    watches_.push_back(
        c->isEmployee.listen([this](bool employee) { employees_->setVisible(!employee); }));
    // Keeps the dropdown in step when the selection changes elsewhere, such as through a cleared
    // filter. An empty id becomes an invalid value, which is how the dropdown is told that nothing
    // is chosen.
    watches_.push_back(c->selectedEmployeeId.listen([this](const QString& id) {
        employees_->setValue(id.isEmpty() ? QVariant() : QVariant(id));
    }));
}

// Ends the subscriptions while the tiles and the dropdown still exist, because the callbacks use
// them without a check.
PaymentReportTab::~PaymentReportTab() {
    watches_.clear();
}

void PaymentReportTab::refresh() {
    platform::async::fireAndForget(controller_->refreshAllData(), controller_.get());
}

void PaymentReportTab::scrollToTop() {
    list_->verticalScrollBar()->setValue(0);
}

// The preset setters only choose the range; the single applyDateFilter at the end starts the load
// for whichever was chosen. A label that matches none leaves the action early, so neither the
// range changes nor a load starts.
void PaymentReportTab::onPreset(const QString& label) {
    PaymentReportController* c = controller_.get();
    guarded(QStringLiteral("Error applying preset: "), [&] {
        if (label == DatePresetHelper::kToday)
            c->setPresetToday();
        else if (label == DatePresetHelper::kYesterday)
            c->setPresetYesterday();
        else if (label == DatePresetHelper::kLast7Days)
            c->setPresetLast7Days();
        else if (label == DatePresetHelper::kLast30Days)
            c->setPresetLast30Days();
        else if (label == DatePresetHelper::kThisMonth)
            c->setPresetThisMonth();
        else if (label == DatePresetHelper::kLastMonth)
            c->setPresetLastMonth();
        else
            return;
        platform::async::fireAndForget(c->applyDateFilter(), c);
    });
}

// Rebuilds the whole item list, with "all" first. Runs once during construction and again after
// each report answer.
void PaymentReportTab::refreshEmployeeChoices() {
    QList<DropdownItem> items;
    items.append({QStringLiteral("all"), kAllEmployees,
                  [] { return new CustomEmployeeAvatar(kAllEmployees, 24, 9); }});
    for (const ReportEmployeeChoice& choice : controller_->employeeList()) {
        // An empty id stands for no selection in the dropdown's callback, so such an entry could
        // not be told from a cleared one.
        if (choice.id.isEmpty())
            continue;
        const QString name = choice.name.value_or(kUnknownEmployee);
        items.append({choice.id, name, [name] { return new CustomEmployeeAvatar(name, 24, 9); }});
    }
    employees_->setItems(std::move(items));
    // The selection is set again after the items are replaced, taken from the controller so that
    // it matches the filter in force.
    const QString selected = controller_->selectedEmployeeId.get();
    employees_->setValue(selected.isEmpty() ? QVariant() : QVariant(selected));
}

// Two payments give four grid rows: the heading in 0, the payments in 1 and 2, the total in 3.
// Without payments the placeholder line takes row 1 and the total row 2. The caller receives a
// widget without a parent.
QWidget* PaymentReportTab::buildPaymentsTable(const Row& row) {
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("paymentsTable"));
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The stretch factors 2, 2 and 1 share out the width as about two fifths each for type and
    // date and one fifth for the amount.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    int line = 0;
    const auto addLine = [&](const PaymentReportRows::TableLine& cells, bool header) {
        grid->addWidget(cell(cells.type, header), line, 0);
        grid->addWidget(cell(cells.date, header), line, 1);
        grid->addWidget(cell(cells.amount, header), line, 2);
        ++line;
    };
    addLine({QStringLiteral("Payment Type"), QStringLiteral("Date"), QStringLiteral("Amt")}, true);
    for (const PaymentReportRows::TableLine& payment : PaymentReportRows::paymentLines(row))
        addLine(payment, false);
    addLine(PaymentReportRows::totalLine(row), true);
    return table;
}

// Returns null when no payment names a payer, so that no empty chip is made.
QWidget* PaymentReportTab::buildPayerChip(const Row& row) {
    const QString payers = PaymentReportRows::payers(row);
    if (payers.isEmpty())
        return nullptr;
    auto* chip = new QLabel(payers);
    chip->setObjectName(QStringLiteral("payerChip"));
    chip->setStyleSheet(themed(
        QStringLiteral("QLabel { background: @quietFill; color: @neutralText; border-radius: 10px; "
                       "padding: 3px 10px; }")));
    return chip;
}

QWidget* PaymentReportTab::buildCard(QWidget* parent, int index) {
    PaymentReportController* c = controller_.get();
    // An index outside the current rows gives no card instead of reading past the list.
    if (index < 0 || index >= c->paymentList.size())
        return nullptr;
    // The card and its actions share this copy, so a reload of the list can't change or remove the
    // row under an open card.
    const auto row = std::make_shared<const Row>(c->paymentList.at(index));
    // The config takes the addresses of these two flags, so they are static and outlive this call.
    // All cards share them, and their values must stay as they are.
    static platform::state::Rx<bool> shown{false};
    static platform::state::Rx<bool> hidden{true};
    // Vehicle name and variant are left without a value, so the title travels through
    // getVehicleNumber alone, even when it is really the product name.
    CommissionCardConfig<Row> card{
        .buildCustomSection = [](const Row& r) { return buildPaymentsTable(r); },
        .item = row,
        .getCompanyBrand = [](const Row& r) { return PaymentReportRows::subLine(r); },
        .getId = [](const Row& r) { return r.invoiceNumber.value_or(QString()); },
        .getStatus = [](const Row&) { return std::optional<QString>(kReceived); },
        .getVehicleVariant = [](const Row&) { return std::optional<QString>(); },
        .getVehicleName = [](const Row&) { return std::optional<QString>(); },
        .getVehicleNumber = [](const Row& r) { return nonEmpty(PaymentReportRows::title(r)); },
        .onTap = nullptr};
    card.getOwnerMobileNumber = [](const Row& r) { return r.phoneNo; };
    card.hideVehicleInfo = &shown;
    card.hideMeterInfo = &hidden;
    card.buildRightSideContent = [](const Row& r) { return buildPayerChip(r); };
    // The row comes in by value, so the coroutine keeps its own share while it is suspended. The
    // lambda captures nothing, which matters because captures would belong to the lambda object
    // and not to the coroutine. The other actions follow the same pattern.
    card.onCall = [](std::shared_ptr<const Row> r) -> QCoro::Task<> {
        QCoro::Task<> calling = CardActionHelper::handleCall(recordOf(*r));
        co_await std::move(calling);
    };
    // Works on its own record, whose getId answers with no value, and sends it as an "inquiry".
    card.onWhatsApp = [](std::shared_ptr<const Row> r) -> QCoro::Task<> {
        CardRecord record = recordOf(*r);
        record.getId = [] { return std::optional<QString>(); };
        QCoro::Task<> sending =
            CardActionHelper::handleWhatsApp(std::move(record), QStringLiteral("inquiry"));
        co_await std::move(sending);
    };
    // The record made for a bill carries no email, so the button only reports that. co_return
    // makes the lambda a coroutine, as its task return type requires.
    card.onEmail = [](std::shared_ptr<const Row>) -> QCoro::Task<> {
        ModernToast::showError(QStringLiteral("No email available for this report"));
        co_return;
    };
    // handlePdfView is called directly with nothing to await, so this task ends as soon as the
    // call returns.
    card.onPdfView = [](std::shared_ptr<const Row> r) -> QCoro::Task<> {
        CardActionHelper::handlePdfView(recordOf(*r));
        co_return;
    };
    card.onPdfShare = [](std::shared_ptr<const Row> r) -> QCoro::Task<> {
        QCoro::Task<> sharing = CardActionHelper::handlePdfShareWhatsApp(recordOf(*r));
        co_await std::move(sharing);
    };
    card.onJobsheetPrint = [](std::shared_ptr<const Row> r) -> QCoro::Task<> {
        QCoro::Task<> printing = CardActionHelper::handleJobsheetPrint(recordOf(*r));
        co_await std::move(printing);
    };
    // The card state is looked up by the invoice number alone, not by the "number#index" id, so
    // the key stays the same when a bill moves to another position.
    return makeCommissionCard(card, parent, list_->stateFor(card.getId.value()(*row)));
}

} // namespace corvane
