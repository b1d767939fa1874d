// The stock report: every product with its opening, inward, outward and closing quantities and
// its outward and closing amounts, page by page from "stock_product_list". One controller,
// registered without a tag. The filters are the shared report filters of preset family B, the
// party filters of the sheet (group, city, state, country) and the stock statuses ("With
// Stock" at start); every change of a filter in force loads page 1 at once and the newest
// page-1 load wins. The sheet's edits, the stock status chips included, count only on Apply.
//
// Body, all texts, each only when not empty, in order: "page", "search", "customer_group_id",
// "stock_status" (the first status chosen), "start_date", "end_date", "city", "state",
// "country". A further page adds only products whose id is not shown yet and pages on while
// the page is below "total_page" (1 when missing). A refused or failed load stops paging and
// keeps the rows, unless asked for other filters than those of the rows shown: then the rows
// are emptied. A failed load logs "Error fetching stock report: " + the error.
#pragma once

#include "corvane/models/entity/stock_report_entity.h"
#include "corvane/widget/screen/account/report/report_common_widgets/party_filter_fields.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_filters.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_paged_load.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>
#include <QStringList>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

#include <memory>

namespace corvane {

class StockReportController final : public platform::state::Controller {
    Q_OBJECT
public:
    static const QString kEndpoint;     // "stock_product_list"
    static const QString kLoadLog;      // "Error fetching stock report: "
    static const QString kWithStock;    // "With Stock"
    static const QString kWithoutStock; // "Without Stock"

    StockReportController();

    account_report::ReportFilters filters;
    account_report::PartyFilterFields party;
    account_report::ReportPagedLoad<StockReportData> load;
    // The stock statuses in force, in the order chosen.
    platform::state::Rx<QStringList> stockStatus{QStringList{kWithStock}};
    // The sheet's chips; openSheet copies the statuses in force into them.
    const std::shared_ptr<platform::state::RxList<QString>> sheetStatus =
        std::make_shared<platform::state::RxList<QString>>();

    [[nodiscard]] boost::json::object body(int page) const;
    [[nodiscard]] QString filterKey() const;
    [[nodiscard]] QString emptyTitle() const;

    QCoro::Task<> fetchStockReport(bool fromPageOne);
    QCoro::Task<> refreshList();
    QCoro::Task<> forceRefreshOnOpen();
    void onSearchChanged(const QString& text) { filters.onSearchChanged(text); }
    void startReload();
    // Puts the sheet's fields and chips in force and reloads.
    void applyFilters();
    // Empties the party filters and the period, the stock statuses back to "With Stock"; the
    // search stays.
    void clearFilters();
    void openSheet();

    // Opens the product in the catalogue form; the report reloads when the form closes with
    // true. Product details that cannot be loaded are logged "Error fetching product details on
    // edit: " + the error.
    QCoro::Task<> editProduct(qint64 productId);

protected:
    void onInit() override;
    void onClose() override;

private:
    [[nodiscard]] account_report::ReportPagedLoad<StockReportData>::Options loadOptions();

    qint64 totalPages_ = 1;
};

} // namespace corvane
