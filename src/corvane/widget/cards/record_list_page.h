// The page around the record lists (customers, vehicles), built into the page that hosts it:
// an app bar (built again on demand, with "+ Add Bulk" and an export menu while import is
// allowed), the one list view with the page's search widget as its top bar, and the add
// button at the bottom. The page keeps its rows, cards and actions; the watches the page makes
// build the cards again when the rows change and decide the state again when the search text
// does (its empty text).
//
//     RecordListPage::Config config;
//     config.appBar = appBar();                      // title, import and export actions
//     config.makeSearch = [this] { return search_ = new CustomSearchField(...); };
//     config.list.isLoading = ...;                   // and the other flags and the empty text
//     RecordListPage::bindRows(config.list, rows);
//     config.list.factory = ...;
//     config.addText = QStringLiteral("Add Vehicle");
//     page_ = RecordListPage::build(this, std::move(config));
//     watches_ = page_.watch(rows, searchText);
#pragma once

#include "corvane/widget/paged_list_view.h"

#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace corvane {

struct RecordListPage {
    // What the app bar shows.
    struct AppBar {
        QString title;
        QString objectName;
        std::function<void()> onBackPressed;
        // "+ Add Bulk" and the export menu may show; each then shows when its action is given.
        bool importAllowed = false;
        std::function<void()> onImport;
        // Called with "excel", "pdf", "print" or "whatsapp".
        std::function<void(const QString&)> onExport;
        // The export menu's title.
        QString reportTitle;
    };

    struct Config {
        // The first app bar.
        AppBar appBar;
        // Makes the widget of the search box (the list's top bar); may be empty.
        std::function<QWidget*()> makeSearch;
        PagedListView::Config list;
        QString addText;
        QString addName;
        std::function<void()> onAdd;
    };

    QWidget* appBarHost = nullptr;
    PagedListView* list = nullptr;
    QAbstractButton* add = nullptr;
    // The buttons of the app bar shown now; null when it shows none.
    QPointer<QAbstractButton> addBulk;
    QPointer<QAbstractButton> exportMenu;

    // Lays the page out in `page` (which must not have a layout yet).
    static RecordListPage build(QWidget* page, Config config);

    // Shows this app bar, in place of the one shown before (hidden now, deleted later).
    void showAppBar(const AppBar& bar);

    // The list's row count and row keys (the row id, "#index" without one) over `rows`, which
    // must outlive the list.
    template <typename Row>
    static void bindRows(PagedListView::Config& list, platform::state::RxList<Row>* rows) {
        list.count = PagedListView::countOf(rows);
        list.idAt = PagedListView::idsOf(rows);
    }

    // The list follows the rows (built again) and the search text (its empty text).
    template <typename Row>
    [[nodiscard]] std::vector<platform::state::Subscription>
    watch(platform::state::RxList<Row>* rows, platform::state::Rx<QString>& searchText) const {
        std::vector<platform::state::Subscription> watches;
        PagedListView* shown = list;
        if (rows)
            watches.push_back(rows->listen([shown](const QList<Row>&) { shown->rowsReset(); }));
        watches.push_back(searchText.listen([shown](const QString&) { shown->update(); }));
        return watches;
    }
};

} // namespace corvane
