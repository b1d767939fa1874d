// The page of "/userFavourites": the customer's favourite garages and shops as cards, with a
// spinner while the list loads, "No Favourites Yet" when there is none, and the refresh button
// and F5. The page registers the favourites controller (the first registration wins), which
// loads the list when it is registered. The load's error flags are not shown: a failed load
// leaves whatever the list held.
#pragma once

#include "platform/state/subscription.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QStackedWidget;

namespace corvane {

class PagedListView;
class UserFaviouriteController;
class UserGarageFaviouriteCard;

class UserFaviourite final : public QWidget {
    Q_OBJECT

public:
    // Binds the business page's heart to the customer's favourites (the shared controller of
    // this page), once at start-up.
    static void installFavouriteToggle();

    explicit UserFaviourite(QWidget* parent = nullptr);
    ~UserFaviourite() override;

    // What the body shows.
    enum class Shown { Spinner, Empty, Cards };
    [[nodiscard]] Shown shown() const;

    [[nodiscard]] const std::shared_ptr<UserFaviouriteController>& controller() const {
        return controller_;
    }
    [[nodiscard]] PagedListView* list() const { return list_; }
    // The card of row `index` when it is built.
    [[nodiscard]] UserGarageFaviouriteCard* cardAt(int index) const;
    // The refresh button and F5: the list again.
    QCoro::Task<> refresh();

private:
    void update();

    std::shared_ptr<UserFaviouriteController> controller_;
    QStackedWidget* body_ = nullptr;
    QWidget* spinner_ = nullptr;
    QWidget* empty_ = nullptr;
    PagedListView* list_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
