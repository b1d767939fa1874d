// The salesman's "Garage List" ("/salesgaragelist"): the businesses he works on in three tabs,
// "My List", "Near me" and "Lead", with a search box, refresh, paging and a card per business,
// and the buttons that open the lead form ("Add Garage", "Add Lead"). The lists, their flags and
// fetches are the salesman controller's; this screen configures the shared tabbed list.
//
// A search reaches the server about one second after the last key press: the list's own pause
// (500 ms), then this screen's (500 ms on the app's clock) while the text is still the same.
#pragma once

#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "platform/state/rx.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

namespace corvane {

class GenericSalesGarageList;
class GenericSalesmenHomeController;

class SalesGarageListScreen final : public QWidget {
    Q_OBJECT
public:
    using Garage = SalesGarageAddListGarage;

    static const QString kRoute;         // "/salesgaragelist"
    static const QString kLeadFormRoute; // "/salesgarageeditlist"
    static constexpr int kSearchPauseMs = 500;
    static constexpr int kScrollToTopMs = 500;

    explicit SalesGarageListScreen(QWidget* parent = nullptr);
    ~SalesGarageListScreen() override;

    // The live screen's lists back to their top (animated); nothing without a live screen.
    static void scrollToTop();
    // The live screen's refresh: the shown tab's own refresh when its list is on screen, else
    // page 1 of the three lists; nothing without a live screen.
    static QCoro::Task<> refresh();

    // The local search: partner name, e-mail (case-blind), phone as typed, business name.
    [[nodiscard]] static bool searchFilter(const Garage& garage, const QString& query);

    [[nodiscard]] GenericSalesGarageList* list() const { return list_; }
    [[nodiscard]] const platform::state::Rx<QString>& searchQuery() const { return *searchQuery_; }

    // After the list's typing pause: waits another pause, then page 1 of the three lists with
    // the search (not awaited by the list).
    QCoro::Task<> onSearchChanged(QString text);
    // A tab's refresh: its page 1 with the search typed.
    QCoro::Task<> refreshTab(int index);
    // A tab's next page with the search typed.
    QCoro::Task<> loadMore(int index);

private:
    static QPointer<SalesGarageListScreen>& active();
    QCoro::Task<> loadData();
    QCoro::Task<> refreshOwn();
    void openLeadForm(QVariantMap arguments);

    std::shared_ptr<GenericSalesmenHomeController> controller_;
    const std::shared_ptr<platform::state::Rx<QString>> searchQuery_;
    GenericSalesGarageList* list_ = nullptr;
};

} // namespace corvane
