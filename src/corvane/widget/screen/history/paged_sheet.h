// The frame of the history and activity panels: a header (icon, title, subtitle, refresh and
// close buttons) over the rows of a paged list. While the first page loads with no rows a
// spinner fills the body; with rows, one card per row and a spinner row while a further page
// loads (the next page is asked for near the end); with none, the empty state. The refresh
// button and F5 load page 1 again without the spinner. The panel takes 85 % of its window's
// height.
#pragma once

#include "corvane/widget/paged_list_view.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QFrame>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QToolButton;

namespace corvane {

class PagedSheet : public QFrame {
    Q_OBJECT
public:
    struct Texts {
        QString icon{};
        QString title{};
        QString subtitle{};
        QString emptyTitle{};
        QString emptyText{};
    };

    // What the panel shows and asks of its controller.
    struct Rows {
        std::function<int()> count{};
        PagedListView::CardBuilder build{};
        std::function<void()> refresh{};
        std::function<void()> loadMore{};
        platform::state::Rx<bool>* isLoading = nullptr;
        platform::state::Rx<bool>* isLoadingMore = nullptr;
        // Calls back after every change of the rows.
        std::function<platform::state::Subscription(std::function<void()>)> listenRows{};
        // Keeps the controller (and so the flags above) alive as long as the panel.
        std::shared_ptr<void> keepAlive{};
    };

    static constexpr double heightShare = 0.85;

    // The rows of a paged controller (`rows`, `isLoading`, `isLoadingMore`, `refreshAllData`,
    // `loadMoreData`), each row drawn by `build`.
    template <typename C, typename T>
    [[nodiscard]] static Rows
    rowsOf(std::shared_ptr<C> controller,
           std::function<QWidget*(const T& row, int index, QWidget* parent)> build) {
        C* c = controller.get();
        Rows rows;
        rows.count = [c] { return static_cast<int>(c->rows.size()); };
        rows.build = [c, build](QWidget* parent, int index) -> QWidget* {
            if (index < 0 || index >= c->rows.size())
                return nullptr;
            return build(c->rows.get().at(index), index, parent);
        };
        rows.refresh = [c] { platform::async::fireAndForget(c->refreshAllData(), c); };
        rows.loadMore = [c] { platform::async::fireAndForget(c->loadMoreData(), c); };
        rows.isLoading = &c->isLoading;
        rows.isLoadingMore = &c->isLoadingMore;
        rows.listenRows = [c](std::function<void()> changed) {
            return c->rows.listen([changed](const auto&) { changed(); });
        };
        rows.keepAlive = controller;
        return rows;
    }

    PagedSheet(Texts texts, Rows rows, std::function<void()> onClose, QWidget* parent = nullptr);

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    // Which body shows now.
    [[nodiscard]] bool showsSpinner() const;
    [[nodiscard]] bool showsEmptyState() const;
    [[nodiscard]] bool showsRows() const;
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] QToolButton* refreshButton() const { return refresh_; }
    [[nodiscard]] QToolButton* closeButton() const { return close_; }

    // Loads page 1 again without the spinner (the refresh button, F5).
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    // The share of the window's height the panel takes (heightShare unless set).
    void setHeightShare(double share) { heightShare_ = share; }

private:
    void updateBody();

    Texts texts_;
    Rows rows_;
    std::function<void()> onClose_;
    double heightShare_ = heightShare;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QToolButton* refresh_ = nullptr;
    QToolButton* close_ = nullptr;
    PagedListView* list_ = nullptr;
    enum class Body { None, Spinner, Rows, Empty } body_ = Body::None;
};

} // namespace corvane
