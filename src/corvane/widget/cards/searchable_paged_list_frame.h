// The frame the owner's searchable paged lists (partners, branches) share, built into the page
// that hosts it: an app bar with a Refresh button, a search field whose clear empties the search
// text and searches again, the paged body, F5 for refresh, the floating add button and the
// trigger that loads the first page and further pages as the list scrolls. The page keeps its
// own rows, cards and watches, and calls body->rowsReset() when its rows change.
#pragma once

#include "corvane/widget/cards/paged_list_body.h"

#include <QColor>
#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

namespace corvane {

class CustomSearchField;

struct SearchablePagedListFrame {
    struct Config {
        QString title;
        // The search text the field shows and edits; must outlive the page.
        platform::state::Rx<QString>* searchText = nullptr;
        std::function<void(const QString&)> onSearch;
        // The body's observables, rows and empty text; its onRefresh is set to `onRefresh`.
        PagedListBody::Config body;
        std::function<void()> onRefresh;
        QColor addColor;
        std::function<void()> onAdd;
        std::function<bool()> isListEmpty;
        std::function<void()> loadFirstPage;
        std::function<void()> loadMore;
    };

    CustomSearchField* search = nullptr;
    PagedListBody* body = nullptr;
    QAbstractButton* refresh = nullptr;
    QAbstractButton* add = nullptr;

    // Lays the frame out in `page` (which must not have a layout yet).
    static SearchablePagedListFrame build(QWidget* page, Config config);
};

} // namespace corvane
