/*
 * Assembles the page from an app bar, a search field and a paged list, and connects them to the
 * observables and callbacks in its parameters. User input goes out through those callbacks, and
 * changed rows or filters come back through subscriptions that refresh the list. The list asks for
 * cards by index, and each request copies one record into a card configuration. Apart from the
 * search text, which must be set, the observables and callbacks this code uses directly are
 * checked for null first.
 */
#include "corvane/widget/screen/due_payment/generic/generic_due_payment_list.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/payment/due_payment_card.h"
#include "corvane/widget/cards/payment/due_payment_card_config.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/record_card_state.h"
#include "platform/state/rx_list.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A task with nothing to wait for. It lets the plain `onEdit` callback stand where a card action
// has to return a task.
QCoro::Task<> finished() {
    co_return;
}

} // namespace

// The search is not trimmed, so a single blank counts as a search. The filter must match "All"
// exactly: an empty search with "All" gives the due payments text, while an empty search with an
// empty filter gives "No Data found".
QString GenericDuePaymentList::emptyText(const QString& search, const QString& statusFilter) {
    if (!search.isEmpty() || statusFilter != QLatin1String("All"))
        return QStringLiteral("No Data found");
    return QStringLiteral("No due payments found");
}

GenericDuePaymentList::GenericDuePaymentList(GenericDuePaymentListParams params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("genericDuePaymentList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The app bar: its only action is the export menu.
    ExportMenuOptions menu;
    // Makes one menu handler per choice. The literal is copied into a QString held by the handler,
    // and `onExport` is looked up at the press, so a missing callback makes the entry do nothing.
    const auto choose = [this](const char* choice) {
        return [this, choice = QString::fromLatin1(choice)] {
            if (params_.onExport)
                params_.onExport(choice);
        };
    };
    menu.onExcel = choose("excel");
    menu.onPdf = choose("pdf");
    menu.onPrint = choose("print");
    menu.onWhatsapp = choose("whatsapp");
    menu.iconColor = ThemeColors::accent();
    export_ = CardActionHelper::buildExportMenu(params_.title, menu);
    export_->setObjectName(QStringLiteral("duePaymentExportMenu"));
    AppBarOptions bar;
    bar.centerTitle = true;
    bar.actions.append(export_.data());
    QWidget* appBar = customAppBar(params_.title, bar, this);
    appBar->setObjectName(QStringLiteral("duePaymentAppBar"));
    column->addWidget(appBar);

    search_ = new CustomSearchField(*params_.searchText, QStringLiteral("Search"),
                                    [this](const QString& text) {
                                        if (params_.onSearchChanged)
                                            params_.onSearchChanged(text);
                                    });
    search_->setObjectName(QStringLiteral("duePaymentSearchField"));
    // A plain text box: the search is sent as typed.
    search_->setInputFormatters(TextInputFormatterList{});
    // The observable is emptied before the callback runs, so a handler that reads the search text
    // instead of its argument also finds it empty.
    search_->setOnClear([this] {
        params_.searchText->set(QString());
        if (params_.onSearchChanged)
            params_.onSearchChanged(QString());
    });

    body_ = new PagedListView(this);
    body_->setObjectName(QStringLiteral("duePaymentList"));
    body_->setOpaquePage();
    // The search field becomes the list's top bar and is not added to the column, which holds just
    // the app bar and the list.
    body_->setTopBar(search_);
    PagedListView::Config config;
    config.isLoading = params_.isLoading;
    config.isLoadingMore = params_.isLoadingMore;
    config.hasFetched = params_.hasFetched;
    config.failed = params_.failed;
    config.failure = params_.failure;
    config.errorText = PagedListView::kLoadFailedText;
    // Count and ids are both taken from the same row list, so that an index means the same record
    // in both and in `buildCard`.
    config.count = PagedListView::countOf(params_.items);
    config.idAt = PagedListView::idsOf(params_.items);
    config.factory = [this](QWidget* parent, int index, std::shared_ptr<RecordCardState> state) {
        return buildCard(parent, index, std::move(state));
    };
    // Evaluated when the list asks, not once here, so the text follows the current search and
    // filter. Without a status filter it behaves as if "All" were chosen.
    config.emptyText = [this] {
        return emptyText(params_.searchText->get(), params_.statusFilter
                                                        ? params_.statusFilter->get()
                                                        : QStringLiteral("All"));
    };
    config.onRefresh = [this] {
        if (params_.onRefresh)
            params_.onRefresh();
    };
    config.onLoadMore = [this] {
        if (params_.onLoadMore)
            params_.onLoadMore();
    };
    // The configuration is moved away here, so every field has to be filled in before this call.
    body_->configure(std::move(config));
    column->addWidget(body_, 1);

    // The subscriptions below capture the list pointer itself and need nothing else from this
    // widget. New rows call for `rowsReset()`; a changed search or filter by itself only affects
    // the empty text, so `update()` is enough for those.
    PagedListView* shown = body_;
    if (params_.items)
        watches_.push_back(params_.items->listen(
            [shown](const QList<GenericDuePaymentListParams::Item>&) { shown->rowsReset(); }));
    watches_.push_back(params_.searchText->listen([shown](const QString&) { shown->update(); }));
    if (params_.statusFilter)
        watches_.push_back(
            params_.statusFilter->listen([shown](const QString&) { shown->update(); }));
}

// Drops the subscriptions while the list their callbacks point at still exists; child widgets are
// deleted later, in the QWidget destructor.
GenericDuePaymentList::~GenericDuePaymentList() {
    watches_.clear();
}

// Returns null when there are no rows or the index is out of range, for instance index 5 once the
// list has shrunk to 5 rows.
QWidget* GenericDuePaymentList::buildCard(QWidget* parent, int index,
                                          std::shared_ptr<RecordCardState> state) {
    if (!params_.items || index < 0 || index >= params_.items->size())
        return nullptr;
    using Item = GenericDuePaymentListParams::Item;
    DuePaymentCardConfig<Item> config;
    // The card gets its own copy of the record, so replacing the rows later does not change what
    // an existing card or its running action reads.
    config.item = std::make_shared<const Item>(params_.items->at(index));
    config.getId = params_.getId;
    // The reader names differ from here on: title, brand and variant feed the card's vehicle
    // number, name and model.
    config.getVehicleNumber = params_.getTitle;
    config.getVehicleName = params_.getBrand;
    config.getVehicleModel = params_.getVariant;
    config.getCompanyBrand = params_.getCompanyBrand;
    config.getOwnerName = params_.getOwnerName;
    config.getStatus = params_.getStatus;
    config.getOwnerMobileNumber = params_.getOwnerPhone;
    config.getBillingDate = params_.getBillingDate;
    config.getDueDays = params_.getDueDays;
    config.getDueAmount = params_.getDueAmount;
    config.buildPaymentForm = params_.buildPaymentForm;
    // Adapts an action that takes a record by value to one that takes a shared record. A missing
    // action stays an empty function instead of becoming a wrapper that would call nothing. The
    // dereference copies the record into the action's parameter, so the task does not depend on
    // the shared pointer.
    const auto bind = [](const GenericDuePaymentListParams::Action& action)
        -> DuePaymentCardConfig<Item>::Action {
        if (!action)
            return {};
        return [action](std::shared_ptr<const Item> record) { return action(*record); };
    };
    // Without an edit callback `onTap` stays empty, rather than being a handler that does nothing.
    if (params_.onEdit) {
        config.onTap = [onEdit = params_.onEdit](std::shared_ptr<const Item> record) {
            onEdit(*record);
            return finished();
        };
    }
    config.onCall = bind(params_.onCall);
    config.onWhatsApp = bind(params_.onWhatsApp);
    config.onPdfView = bind(params_.onPdfView);
    config.onPdfShare = bind(params_.onPdfShare);
    config.onHistory = bind(params_.onHistory);
    config.onActivity = bind(params_.onActivity);
    config.onSubmitPayment = params_.onSubmitPayment;
    config.hideVehicleInfo = &hideVehicleInfo_;
    config.hideMeterInfo = &hideMeterInfo_;
    // The form state below is one set shared by all cards, not one per record; the visibility
    // callbacks, which take a string, tell the cards apart.
    config.isPaymentFormOpen = params_.isFormVisible;
    config.onTogglePaymentForm = params_.toggleFormVisibility;
    config.watchPaymentForms = params_.watchForms;
    config.amountController = params_.amountController;
    config.discountController = params_.discountController;
    config.selectedPaymentMethod = params_.selectedPaymentMethod;
    config.selectedPaymentDate = params_.selectedPaymentDate;
    config.paymentDateText = params_.paymentDateText;
    config.isSubmitting = params_.isSubmitting;
    return makeDuePaymentCard(config, parent, std::move(state));
}

} // namespace corvane
