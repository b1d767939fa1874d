// The searchable paged list screens of the owner's partners and branches, built from one
// description into the page that hosts it: an app bar with a Refresh button, the one list view
// with a search field as its top bar (its clear empties the search text and searches again),
// F5 for refresh, the floating add button, the first page asked for when the list is empty and
// further pages as the list scrolls. The view follows the rows (built again on every change)
// and the search text (the empty text); the page keeps nothing of its own.
//
//     SearchableListPage::Description<PartnerListPartners> d;
//     d.title = QStringLiteral("Partner List");
//     d.rows = &c->partnerList;
//     d.searchText = &c->searchQuery;
//     ... the flags, the texts, the card and the actions
//     const SearchableListPage built = SearchableListPage::build(this, std::move(d));
#pragma once

#include "corvane/widget/paged_list_view.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QColor>
#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

namespace corvane {

class CustomSearchField;

struct SearchableListPage {
    template <typename Row>
    struct Description {
        QString title;
        // The rows, the search text and the loading flags; they must outlive the page.
        platform::state::RxList<Row>* rows = nullptr;
        platform::state::Rx<QString>* searchText = nullptr;
        platform::state::Rx<bool>* isLoading = nullptr;
        platform::state::Rx<bool>* isLoadingMore = nullptr;
        // The empty state's text without a search, and with one.
        QString emptyText;
        QString noMatchText;
        std::function<void(const QString&)> onSearch;
        // The card of row `index`.
        std::function<QWidget*(QWidget* parent, int index)> card;
        std::function<void()> onRefresh;
        QColor addColor;
        std::function<void()> onAdd;
        std::function<void()> loadFirstPage;
        std::function<void()> loadMore;
    };

    CustomSearchField* search = nullptr;
    PagedListView* list = nullptr;
    QAbstractButton* refresh = nullptr;
    QAbstractButton* add = nullptr;

    // Lays the page out in `page` (which must not have a layout yet).
    template <typename Row>
    static SearchableListPage build(QWidget* page, Description<Row> d) {
        platform::state::RxList<Row>* rows = d.rows;
        platform::state::Rx<QString>* searchText = d.searchText;
        Parts parts;
        parts.title = d.title;
        parts.searchText = searchText;
        parts.onSearch = std::move(d.onSearch);
        parts.onRefresh = std::move(d.onRefresh);
        parts.addColor = d.addColor;
        parts.onAdd = std::move(d.onAdd);
        parts.list.isLoading = d.isLoading;
        parts.list.isLoadingMore = d.isLoadingMore;
        parts.list.count = PagedListView::countOf(rows);
        parts.list.idAt = PagedListView::idsOf(rows);
        parts.list.factory = [card = std::move(d.card)](QWidget* parent, int index,
                                                        std::shared_ptr<RecordCardState>) {
            return card(parent, index);
        };
        parts.list.emptyText = [searchText, none = d.emptyText, noMatch = d.noMatchText] {
            return searchText->get().isEmpty() ? none : noMatch;
        };
        parts.listIsEmpty = [rows] { return rows->isEmpty(); };
        parts.loadFirstPage = std::move(d.loadFirstPage);
        parts.loadMore = std::move(d.loadMore);
        SearchableListPage built = lay(page, std::move(parts));
        built.list->followRows(*rows);
        PagedListView* list = built.list;
        list->keep(searchText->listen([list](const QString&) { list->update(); }));
        return built;
    }

private:
    struct Parts {
        QString title;
        platform::state::Rx<QString>* searchText = nullptr;
        std::function<void(const QString&)> onSearch;
        std::function<void()> onRefresh;
        QColor addColor;
        std::function<void()> onAdd;
        PagedListView::Config list;
        std::function<bool()> listIsEmpty;
        std::function<void()> loadFirstPage;
        std::function<void()> loadMore;
    };
    static SearchableListPage lay(QWidget* page, Parts parts);
};

} // namespace corvane
