// The screen of "/amcRevenueReport" ("Offer & Package Reports"): the business's AMC revenue and
// active plans as two tiles, and the subscriptions it has sold as cards, page by page, with
// their days left, per-service usage and invoice PDF. The refresh button and F5 reload from page
// 1; its "+" opens "Purchase Package". Everything lives in the shared AmcRevenueReportController,
// so a second opening shows the last figures at once while they are fetched again.
#pragma once

#include "platform/state/subscription.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;

namespace corvane {

class AmcRevenueReportController;
class PagedListView;

class AmcRevenueReport final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kRouteName = QStringLiteral("/amcRevenueReport");

    explicit AmcRevenueReport(QWidget* parent = nullptr);
    ~AmcRevenueReport() override;

    [[nodiscard]] const std::shared_ptr<AmcRevenueReportController>& controller() const {
        return controller_;
    }
    [[nodiscard]] PagedListView* listView() const { return list_; }
    [[nodiscard]] QAbstractButton* refreshButton() const { return refresh_; }
    [[nodiscard]] QAbstractButton* addButton() const { return add_; }

    // Opens "Purchase Package"; a sale made there reloads the report.
    void openPurchaseAmcForm();

    // Reloads the figures and page 1.
    void refresh();

private:
    QWidget* buildHeader();
    void updateState();

    std::shared_ptr<AmcRevenueReportController> controller_;
    PagedListView* list_ = nullptr;
    QAbstractButton* refresh_ = nullptr;
    QAbstractButton* add_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
