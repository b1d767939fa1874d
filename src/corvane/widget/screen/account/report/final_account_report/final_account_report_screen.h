// The final account screen of a type (profit and loss, trading account, balance sheet): the
// search row with the date presets (clearing the date clears the search too), "Show Zero
// Balance", "Expand All" and "Collapse All"; the summary (the balance sheet's difference banner
// and the cards of the values the answer holds, one line, equal widths); then a progress
// indicator while the first report loads, the two sides in tabs labelled with their counts, or
// the empty block with a refresh action. A group with accounts opens and closes on a click; an
// account opens its personal ledger. The report loads again each time the screen is shown.
#pragma once

#include "corvane/models/entity/final_account_report_entity.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QListView;
class QStackedWidget;

namespace corvane {

class FinalAccountGroupModel;
class FinalAccountReportController;
class GenericSearchFilterRow;

class FinalAccountReportScreen final : public QWidget {
    Q_OBJECT
public:
    enum class Body { Progress, Tabs, Empty };

    // Finds or registers the type's controller (under its endpoint name).
    explicit FinalAccountReportScreen(FinalAccountReportType type, QWidget* parent = nullptr);
    ~FinalAccountReportScreen() override;

    [[nodiscard]] FinalAccountReportController* controller() const { return controller_.get(); }
    [[nodiscard]] GenericSearchFilterRow* searchRow() const { return searchRow_; }
    [[nodiscard]] QCheckBox* zeroBalanceBox() const { return zeroBox_; }
    [[nodiscard]] QAbstractButton* expandAllButton() const { return expandAll_; }
    [[nodiscard]] QAbstractButton* collapseAllButton() const { return collapseAll_; }
    [[nodiscard]] QListView* groupList() const { return list_; }
    [[nodiscard]] FinalAccountGroupModel* groupModel() const { return model_; }
    [[nodiscard]] Body body() const;
    // The tab labels, the selected tab, the summary cards' titles and values as shown, the
    // banner's text (empty without one), and the empty block's text.
    [[nodiscard]] QStringList tabLabels() const { return tabLabels_; }
    [[nodiscard]] int selectedTab() const { return selectedTab_.get(); }
    void selectTab(int index);
    [[nodiscard]] QStringList cardTitles() const { return cardTitles_; }
    [[nodiscard]] QStringList cardValues() const { return cardValues_; }
    [[nodiscard]] QList<QColor> cardColours() const { return cardColours_; }
    [[nodiscard]] QString bannerText() const { return bannerText_; }
    [[nodiscard]] QString bannerAmount() const { return bannerAmount_; }
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] bool sideEmptyShown() const;

    // A click on a row of the shown list.
    void activateRow(int row);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildFilterHeader();
    QWidget* buildSummarySection();
    QWidget* buildTabBar();
    void refreshBody();
    void refreshList();

    std::shared_ptr<FinalAccountReportController> controller_;
    GenericSearchFilterRow* searchRow_ = nullptr;
    QCheckBox* zeroBox_ = nullptr;
    QAbstractButton* expandAll_ = nullptr;
    QAbstractButton* collapseAll_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QStackedWidget* side_ = nullptr;
    QListView* list_ = nullptr;
    FinalAccountGroupModel* model_ = nullptr;
    QWidget* emptyBlock_ = nullptr;
    platform::state::Rx<int> selectedTab_{0};
    QStringList tabLabels_;
    QStringList cardTitles_;
    QStringList cardValues_;
    QList<QColor> cardColours_;
    QString bannerText_;
    QString bannerAmount_;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
