// The garage or shop an appointment is booked with: the nearby businesses five at a time with
// a search box and a pager, and once one is picked the large SelectedGarageCard whose "Change"
// returns to the list. The widget owns no data: the booking state it is given holds the choice,
// the search and the page; the customer home controller holds the loaded businesses.
#pragma once

#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "platform/async/request_generation.h"
#include "platform/state/rx.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class GenericUserHomeController;
class TextEditingController;

class GarageSelectionWidget final : public QWidget {
    Q_OBJECT

public:
    using Garage = SalesGarageAddListGarage;
    static constexpr int kPageSize = 5;

    // The booking controller's members the picker reads, writes and calls; they outlive it.
    struct Source {
        platform::state::Rx<std::optional<Garage>>* selectedGarage = nullptr;
        platform::state::Rx<QString>* garageSearchText = nullptr;
        TextEditingController* garageSearchController = nullptr;
        TextEditingController* garageNameController = nullptr;
        platform::state::Rx<bool>* isGarageSelected = nullptr;
        platform::state::Rx<bool>* isLoadingGarages = nullptr;
        platform::state::Rx<int>* garagePageIndex = nullptr;
        // A search (nullopt: at once, without a query); it resets the page index.
        std::function<void(std::optional<QString> query)> fetchGarages;
        std::function<void(const Garage&)> selectGarage;
        // The loaded businesses, the has-more flag and the next server page.
        std::shared_ptr<GenericUserHomeController> home;
    };

    explicit GarageSelectionWidget(Source source, QWidget* parent = nullptr);
    ~GarageSelectionWidget() override;

    // The businesses of the page `index` (five from index × 5; none past the end).
    [[nodiscard]] static QList<Garage> pageOf(const QList<Garage>& garages, int index);
    // More businesses exist past the page shown: loaded ones, or further server pages.
    [[nodiscard]] bool hasMoreThanShown() const;
    // "Previous": one page back from page 2 on.
    void previousPage();
    // "Next": the next loaded page; else, when the server has more, its next page, moving on
    // only when it brought businesses and no search has replaced the list meanwhile.
    QCoro::Task<> nextPage();

private:
    QWidget* build();
    QWidget* buildList();
    QWidget* buildBody();
    QWidget* buildPager();
    void search(std::optional<QString> query);
    void clearSelection();

    Source source_;
    platform::ui::RxRebuilder* root_ = nullptr;
    // One ticket per server page loaded by "Next"; a search makes it stale.
    platform::async::RequestGeneration nextLoads_;
};

} // namespace corvane
