// The body of a paged list screen (customers, vehicles, catalogue): one place that decides
// between a centred spinner, the rows (with a spinner row while a further page loads) and the
// empty state. The spinner shows while nothing is there and a first page is loading or no
// fetch has completed since the last first-page start; otherwise the rows, or the empty state
// with the owner's text. Refresh (the rows' and the empty state's "pull to refresh") is F5 and
// the empty state's button.
//
// The owner hands in the observables (they must outlive the body) and calls rowsReset()
// whenever its rows change.
#pragma once

#include "corvane/widget/cards/record_card_list.h"

#include "platform/state/subscription.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QStackedLayout;

namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

class EmptyStateWidget;
class ScrollToLoadSpinner;

class PagedListBody final : public QWidget {
    Q_OBJECT
public:
    struct Config {
        platform::state::Rx<bool>* isLoading = nullptr;
        platform::state::Rx<bool>* isLoadingMore = nullptr;
        // A fetch has completed since the last first-page start.
        platform::state::Rx<bool>* hasFetched = nullptr;
        std::function<int()> count;
        std::function<QString(int)> idAt;
        RecordCardList::CardFactory factory;
        std::function<QString()> emptyText;
        std::function<void()> onRefresh;
        std::function<void()> onLoadMore;
        // False: the empty state offers no refresh (no button, F5 does nothing there).
        bool emptyRefreshable = true;
    };
    enum class Shown { Spinner, Rows, Empty };

    explicit PagedListBody(Config config, QWidget* parent = nullptr);
    ~PagedListBody() override;

    // The rows changed: the cards are built again and the shown part decided again.
    void rowsReset();
    // Decides again which part shows (the flags are watched; this is for other changes).
    void update();
    void refresh();

    [[nodiscard]] Shown shown() const { return shown_; }
    [[nodiscard]] RecordCardList* list() const { return list_; }
    [[nodiscard]] EmptyStateWidget* emptyState() const { return empty_; }
    [[nodiscard]] QAbstractButton* refreshButton() const { return refreshButton_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuildEmptyState();

    Config config_;
    Shown shown_ = Shown::Spinner;
    QStackedLayout* stack_ = nullptr;
    QWidget* spinnerPage_ = nullptr;
    RecordCardList* list_ = nullptr;
    QWidget* emptyPage_ = nullptr;
    EmptyStateWidget* empty_ = nullptr;
    QAbstractButton* refreshButton_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
