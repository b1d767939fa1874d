/*
 * Fills the page's column with three rows: app bar, padded search box and paged body, of which
 * only the body stretches. Refreshing from the button, F5 or the body leads to the same onRefresh,
 * while typing and clearing go through onSearch. The returned struct holds plain pointers to the
 * widgets, for the page to drive them later.
 */
#include "corvane/widget/cards/searchable_paged_list_frame.h"

#include "corvane/widget/cards/paged_list_scroll_trigger.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/floating_add_button.h"
#include "platform/state/rx.h"

#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

SearchablePagedListFrame SearchablePagedListFrame::build(QWidget* page, Config config) {
    SearchablePagedListFrame frame;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* reload = new QToolButton;
    reload->setObjectName(QStringLiteral("refreshButton"));
    reload->setText(QStringLiteral("Refresh"));
    reload->setToolTip(QStringLiteral("Refresh"));
    reload->setCursor(Qt::PointingHandCursor);
    QObject::connect(reload, &QToolButton::clicked, page,
                     [refresh = config.onRefresh] { refresh(); });
    frame.refresh = reload;
    AppBarOptions bar;
    bar.actions = {reload};
    column->addWidget(customAppBar(config.title, bar, page));

    // The column has no margins, so the field gets a box of its own: 12 pixels at the sides and 8
    // above and below, while the bar and the body still reach the page's edges.
    auto* searchBox = new QWidget(page);
    auto* searchLayout = new QVBoxLayout(searchBox);
    searchLayout->setContentsMargins(12, 8, 12, 8);
    frame.search = new CustomSearchField(*config.searchText, QStringLiteral("Search"),
                                         config.onSearch, searchBox);
    // Captures copies, because config ends with this call and a clear can come at any time later.
    frame.search->setOnClear([text = config.searchText, search = config.onSearch] {
        text->set(QString());
        search(QString());
    });
    searchLayout->addWidget(frame.search);
    column->addWidget(searchBox);

    // Replaces any onRefresh the caller put in body, and must come before the body is built from
    // it.
    config.body.onRefresh = config.onRefresh;
    frame.body = new PagedListBody(config.body, page);
    column->addWidget(frame.body, 1);

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), page);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f5, &QShortcut::activated, page, [refresh = config.onRefresh] { refresh(); });

    frame.add = new FloatingAddButton(config.addColor, std::move(config.onAdd), page);

    // Comes after the body, whose list it needs. The callbacks can be moved since this is their
    // last use.
    new PagedListScrollTrigger(frame.body->list(), std::move(config.isListEmpty),
                               std::move(config.loadFirstPage), std::move(config.loadMore));
    return frame;
}

} // namespace corvane
