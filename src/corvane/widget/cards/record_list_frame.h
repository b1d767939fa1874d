// The frame of the record list bodies (customers, vehicles), built into the page that hosts
// it: an app bar (built again on demand, with "+ Add Bulk" and an export menu while import is
// allowed), a search widget the page makes, the paged body over the page's rows and the add
// button at the bottom. The page keeps its rows, cards and actions; the frame's watches call
// body->rowsReset() when the rows change and body->update() when the search text does.
//
//     RecordListFrame::Config config;
//     config.appBar = appBar();                      // title, import and export actions
//     config.makeSearch = [this] { return search_ = new CustomSearchField(...); };
//     config.body.isLoading = ...;                 // and the other flags and the empty text
//     RecordListFrame::bindRows(config.body, rows);
//     config.body.factory = ...;
//     config.addText = QStringLiteral("Add Vehicle");
//     frame_ = RecordListFrame::build(this, std::move(config));
//     watches_ = frame_.watch(rows, searchText);
#pragma once

#include "corvane/widget/cards/paged_list_body.h"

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

struct RecordListFrame {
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
        // Makes the widget of the search box (after the app bar); may be empty.
        std::function<QWidget*()> makeSearch;
        PagedListBody::Config body;
        QString addText;
        QString addName;
        std::function<void()> onAdd;
    };

    QWidget* appBarHost = nullptr;
    PagedListBody* body = nullptr;
    QAbstractButton* add = nullptr;
    // The buttons of the app bar shown now; null when it shows none.
    QPointer<QAbstractButton> addBulk;
    QPointer<QAbstractButton> exportMenu;

    // Lays the frame out in `page` (which must not have a layout yet).
    static RecordListFrame build(QWidget* page, Config config);

    // Shows this app bar, in place of the one shown before (hidden now, deleted later).
    void showAppBar(const AppBar& bar);

    // The body's row count and row keys (the row id, "#index" without one) over `rows`, which
    // must outlive the body.
    template <typename Row>
    static void bindRows(PagedListBody::Config& body, platform::state::RxList<Row>* rows) {
        body.count = [rows] { return rows ? static_cast<int>(rows->size()) : 0; };
        body.idAt = [rows](int index) {
            const auto& row = rows->at(index);
            return row.id ? QString::number(*row.id) : QStringLiteral("#%1").arg(index);
        };
    }

    // The body follows the rows (built again) and the search text (its empty text).
    template <typename Row>
    [[nodiscard]] std::vector<platform::state::Subscription>
    watch(platform::state::RxList<Row>* rows, platform::state::Rx<QString>& searchText) const {
        std::vector<platform::state::Subscription> watches;
        PagedListBody* shown = body;
        if (rows)
            watches.push_back(rows->listen([shown](const QList<Row>&) { shown->rowsReset(); }));
        watches.push_back(searchText.listen([shown](const QString&) { shown->update(); }));
        return watches;
    }
};

} // namespace corvane
