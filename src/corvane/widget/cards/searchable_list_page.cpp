/*
 * Stacks an app bar and a list in the page's column, with the search field handed to the list as
 * its top bar. The Refresh button, F5 and the list's own refresh run copies of one onRefresh.
 * Nothing here watches the rows or the search text: build() connects both through the returned
 * pointers once lay() is done.
 */
#include "corvane/widget/cards/searchable_list_page.h"

#include "corvane/widget/cards/paged_list_scroll_trigger.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/floating_add_button.h"

#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

SearchableListPage SearchableListPage::lay(QWidget* page, Parts parts) {
    SearchableListPage built;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* reload = new QToolButton;
    reload->setObjectName(QStringLiteral("refreshButton"));
    reload->setText(QStringLiteral("Refresh"));
    reload->setToolTip(QStringLiteral("Refresh"));
    reload->setCursor(Qt::PointingHandCursor);
    QObject::connect(reload, &QToolButton::clicked, page,
                     [refresh = parts.onRefresh] { refresh(); });
    built.refresh = reload;
    AppBarOptions bar;
    bar.actions = {reload};
    column->addWidget(customAppBar(parts.title, bar, page));

    built.list = new PagedListView(page);
    built.list->setOpaquePage();
    built.search =
        new CustomSearchField(*parts.searchText, QStringLiteral("Search"), parts.onSearch);
    // The text is emptied first, so a search handler that reads searchText finds the same empty
    // query it is passed.
    built.search->setOnClear([text = parts.searchText, search = parts.onSearch] {
        text->set(QString());
        search(QString());
    });
    built.list->setTopBar(built.search);
    // Has to precede configure(), which is given the struct by move; a callback set afterwards
    // would not reach the list.
    parts.list.onRefresh = parts.onRefresh;
    built.list->configure(std::move(parts.list));
    column->addWidget(built.list, 1);

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), page);
    // F5 acts only while focus is on the page or a child of it, not anywhere in the window as by
    // default.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f5, &QShortcut::activated, page, [refresh = parts.onRefresh] { refresh(); });

    built.add = new FloatingAddButton(parts.addColor, std::move(parts.onAdd), page);

    new PagedListScrollTrigger(built.list->scrollArea(), std::move(parts.listIsEmpty),
                               std::move(parts.loadFirstPage), std::move(parts.loadMore));
    return built;
}

} // namespace corvane
