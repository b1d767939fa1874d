/*
 * Loads the stock report page by page and keeps its filters. A filter change, an applied or
 * cleared sheet and a saved product all end in fetchStockReport(true), which asks for page 1 with
 * the filters as they stand; further pages go through loadMore. The paged loader calls back into
 * the options given at construction to turn an answer into rows and to decide whether another page
 * follows. The sheet's stock status is a draft that reaches the requests only on Apply.
 */
#include "corvane/widget/screen/account/report/stock_report/stockreport/stock_report_controller.h"

#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/widget/screen/productservice/controllers/generic_product_service_controller.h"
#include "corvane/widget/screen/productservice/ui/product_service_form.h"
#include "platform/state/registry.h"

#include <QPointer>

#include <utility>

namespace corvane {

const QString StockReportController::kEndpoint = QStringLiteral("stock_product_list");
const QString StockReportController::kLoadLog = QStringLiteral("Error fetching stock report: ");
const QString StockReportController::kWithStock = QStringLiteral("With Stock");
const QString StockReportController::kWithoutStock = QStringLiteral("Without Stock");

StockReportController::StockReportController()
    : filters(*this, account_report::PresetFamily::B, [this] { startReload(); })
    , party(this)
    , load(this, loadOptions()) {}

void StockReportController::onInit() {
    platform::state::Controller::onInit();
    startReload();
}

void StockReportController::onClose() {
    party.release();
    platform::state::Controller::onClose();
}

boost::json::object StockReportController::body(int page) const {
    boost::json::object out;
    // The page number travels as a text, "1" and not 1.
    out["page"] = QString::number(page).toStdString();
    if (const auto search = filters.searchUntrimmed())
        out["search"] = search->toStdString();
    party.putGroup(out, "customer_group_id");
    // The list is checked for being empty before first() is called, which needs an element. Only
    // the first status is sent, and an empty one leaves the key out.
    if (!stockStatus.get().isEmpty() && !stockStatus.get().first().isEmpty())
        out["stock_status"] = stockStatus.get().first().toStdString();
    if (const auto start = filters.startDateText())
        out["start_date"] = start->toStdString();
    if (const auto end = filters.endDateText())
        out["end_date"] = end->toStdString();
    party.putPlace(out);
    return out;
}

QString StockReportController::filterKey() const {
    // The control characters keep neighbouring parts apart: joined bare, "ab" + "c" and "a" + "bc"
    // would give the same key for different filters.
    return QStringList{filters.key(), party.key(), stockStatus.get().join(QChar(0x1e))}.join(
        QChar(0x1f));
}

QString StockReportController::emptyTitle() const {
    // The stock status does not count as narrowing: with nothing but "Without Stock" chosen, an
    // empty report says "No Stock Found".
    return filters.narrowed() || party.any()
               ? QStringLiteral("No stock data available or matches your search.")
               : QStringLiteral("No Stock Found");
}

account_report::ReportPagedLoad<StockReportData>::Options StockReportController::loadOptions() {
    account_report::ReportPagedLoad<StockReportData>::Options o;
    o.failureLogPrefix = kLoadLog;
    o.rows = [this](const platform::json::JsonObject& answer) {
        const StockReportEntity entity = StockReportEntity::fromJson(answer);
        // Kept for hasMore below. A missing total counts as 1, so loading stops after page 1; with
        // a total of 3, pages 1 and 2 have a successor and page 3 has none.
        totalPages_ = entity.totalPage.value_or(1);
        return load.unlisted(entity.data.value_or(QList<StockReportData>{}));
    };
    o.hasMore = [this](const platform::json::JsonObject&, int page, qsizetype) {
        return page < totalPages_;
    };
    o.clearOnEveryFailedFirstPage = false;
    return o;
}

QCoro::Task<> StockReportController::fetchStockReport(bool fromPageOne) {
    if (!fromPageOne) {
        // Passes a function rather than a finished request, because the loader supplies the page
        // number.
        auto more =
            load.loadMore([this](int page) { return ApiCall::post(kEndpoint, body(page)); });
        co_await std::move(more);
        co_return;
    }
    // The body and the key are both taken here, before any waiting, so the key describes the
    // filters that were sent.
    auto loading = load.loadFirst(ApiCall::post(kEndpoint, body(1)), filterKey());
    co_await std::move(loading);
}

QCoro::Task<> StockReportController::refreshList() {
    auto loading = fetchStockReport(true);
    co_await std::move(loading);
}

QCoro::Task<> StockReportController::forceRefreshOnOpen() {
    // Restarts the list before the request, whereas refreshList goes straight to loading.
    load.list.restart();
    auto loading = fetchStockReport(true);
    co_await std::move(loading);
}

void StockReportController::startReload() {
    ControllerRequest::startLogged(fetchStockReport(true), kLoadLog, this);
}

void StockReportController::openSheet() {
    party.openSheet();
    // Starts the draft from the status in force, so choices left from a sheet that was closed
    // without Apply do not come back.
    sheetStatus->assignAll(stockStatus.get());
}

void StockReportController::applyFilters() {
    party.applySheet();
    // Has to precede startReload, which reads stockStatus for both the body and the key.
    stockStatus.set(sheetStatus->get());
    startReload();
}

void StockReportController::clearFilters() {
    party.clear();
    // Clearing returns to "With Stock" and not to no status, so the next request still sends
    // stock_status. The draft gets the same value, and the search text is left alone.
    stockStatus.set(QStringList{kWithStock});
    sheetStatus->assignAll(QStringList{kWithStock});
    filters.startDate->set(std::nullopt);
    filters.endDate->set(std::nullopt);
    filters.presetLabel->set(QString());
    startReload();
}

QCoro::Task<> StockReportController::editProduct(qint64 productId) {
    const QPointer<StockReportController> self(this);
    const std::shared_ptr<GenericProductServiceController> products =
        platform::state::Registry::instance().put<GenericProductServiceController>(
            [] { return std::make_shared<GenericProductServiceController>(); });
    // Comes before the flags below, so the reset cannot undo them.
    products->resetForm();
    products->isEdit.set(true);
    products->isService.set(false);
    ProductServiceFormOptions options;
    options.productServiceController = products;
    options.isEdit = true;
    options.isService = false;
    options.productServiceId = QString::number(productId);
    // The callback holds the form's controller weakly, so it does not keep it alive by itself; if
    // the controller is gone, the fetch ends at once.
    const std::weak_ptr<GenericProductServiceController> weak = products;
    options.onFetchProductServiceDetail = [weak](QString id) -> QCoro::Task<> {
        const auto c = weak.lock();
        if (!c)
            co_return;
        // The master data is awaited before the product's detail is requested. A failure in either
        // is logged here and does not reach the caller, and a failed master load skips the detail.
        try {
            auto masters = c->ensureMasterDataLoaded();
            co_await std::move(masters);
            auto detail = c->fetchShopListDetail(id);
            co_await std::move(detail);
        } catch (const std::exception& error) {
            AppLogger::e(QStringLiteral("Error fetching product details on edit: ") +
                         QString::fromUtf8(error.what()));
        }
    };
    auto opening = AppNavigation::to(
        [options](const platform::nav::RouteSettings&) { return new ProductServiceForm(options); },
        QStringLiteral("ProductServiceForm"));
    const QVariant result = co_await std::move(opening);
    // The form may stay open for long, so the controller's existence is checked before its members
    // are used. Only a result of true reloads; a form closed without a result leaves the list as
    // it is.
    if (!self || result != QVariant(true))
        co_return;
    auto reloading = fetchStockReport(true);
    co_await std::move(reloading);
}

} // namespace corvane
