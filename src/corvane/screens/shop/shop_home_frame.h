// The first page of the two shop shells: the owner's home (ShopHome) and the employee's
// (ShopEmployeeHome). It is the garage homes' frame with the shop's tab set ("Job Card",
// "Reminders", "Inquiry", "Salesmen Access", "Order" for the owner; "Job Card", "Reminder",
// "Inquiry", "Order" for the employee), the shop's titles, and a "Job Card" tab whose status
// options and tiles follow the shop's core business (ShopBusinessFlow).
#pragma once

#include "corvane/screens/garage/garage_home_frame.h"
#include "corvane/screens/shop/shop_business_flow.h"

#include <functional>
#include <memory>

namespace corvane {

class ShopJobCardItem;

class ShopHomeFrame : public GarageHomeFrame {
    Q_OBJECT
public:
    enum class ShopTile { DuePayment, JobCard, Customer, Vehicle, Product };
    ~ShopHomeFrame() override;

    [[nodiscard]] QList<HomeTab> buildTabConfigurations() override;
    [[nodiscard]] GarageHomeTabConfig<Job> buildJobsheetTabConfig() override;
    [[nodiscard]] QList<GenericFilterTab> jobFilterTabs() const override;
    [[nodiscard]] QList<QWidget*> buildJobCardHeaderWidgets(QWidget* parent) override;
    [[nodiscard]] std::optional<QString> getCoreBusinessValue() const override;
    // The shop's "Reminders" and "Inquiry" tabs: the shop's texts, with the flags of the shop's
    // core business read again on every build.
    [[nodiscard]] ReminderTab::Context reminderTabContext() override;
    [[nodiscard]] InquiryTab::Context inquiryTabContext() override;
    // The garage's tabs with the shop's data.
    [[nodiscard]] SalesmenAccessTab::Context salesmenTabContext(int scrollTab) override;
    [[nodiscard]] OrderTab::Context orderTabContext(int scrollTab) override;
    // Edit mode with an emptied form, the record's id selected, its detail loaded silently.
    // The employee's job sheet controller moves a saved job card's status through the home.
    void openJobCard(const Job& job) override;
    // The rows of the "Job Card" tab.
    [[nodiscard]] const ShopJobCardItem& shopJobCardItem() const { return *shopItem_; }

    // The shop counts as a laundry (recomputed each call).
    [[nodiscard]] bool checkIsLaundryFlow() const;
    // The status list "Status Type" offers now.
    [[nodiscard]] ShopBusinessFlow::StatusList jobStatusList() const;

    // The tiles of the "Job Card" tab, in order (rows of two; an empty text leaves a place
    // empty).
    [[nodiscard]] QList<QList<ShopTile>> tileRows() const;
    [[nodiscard]] static QString tileTitle(ShopTile tile);
    [[nodiscard]] QString shopTileValue(ShopTile tile) const;
    void onShopTileTap(ShopTile tile);

protected:
    ShopHomeFrame(QString role, bool employee, QWidget* parent);

    [[nodiscard]] GenericHomeConfig buildHomeConfig() override;

    // The employee's "Job Card" and "Product" tiles: the employee shell's page `page` (the
    // employee's home does it); `reportTab` is selected 100 ms later.
    virtual void switchEmployeeShell(int page, std::optional<int> reportTab);
    // The report's tab `tab`, 100 ms from now; failures are ignored.
    static void selectReportTabLater(int tab, const QObject* context);

private:
    std::unique_ptr<ShopJobCardItem> shopItem_;
};

} // namespace corvane
