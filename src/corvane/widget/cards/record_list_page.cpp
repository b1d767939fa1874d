/*
 * Builds a column of app bar host, list view and add button on the host page, with the search
 * widget inside the list view as its top bar. The returned struct holds only pointers, so copies
 * of it refer to the same widgets, which the page owns. Rows and states are handled by the list
 * from its config; afterwards only the app bar is rebuilt, through showAppBar.
 */
#include "corvane/widget/cards/record_list_page.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/normal_button.h"

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace corvane {

RecordListPage RecordListPage::build(QWidget* page, Config config) {
    RecordListPage built;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    built.appBarHost = new QWidget(page);
    auto* barLayout = new QVBoxLayout(built.appBarHost);
    barLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(built.appBarHost);
    // Needs appBarHost and its layout, both made just above, since it looks for old bars in the
    // host and adds the new one to its layout.
    built.showAppBar(config.appBar);

    built.list = new PagedListView(page);
    built.list->setObjectName(QStringLiteral("recordList"));
    built.list->setOpaquePage();
    // Without a maker an empty widget serves as the top bar.
    built.list->setTopBar(config.makeSearch ? config.makeSearch() : new QWidget);
    built.list->configure(std::move(config.list));
    // Stretch 1 gives the list the height that the app bar and the button row leave over.
    column->addWidget(built.list, 1);

    auto* bottom = new QWidget(page);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(16, 8, 16, 12);
    // onAdd is moved into the button's own action, so it lives as long as that action; an empty
    // one makes a click do nothing.
    auto* add = new NormalButton(config.addText, [onAdd = std::move(config.onAdd)] {
        if (onAdd)
            onAdd();
    });
    add->setObjectName(config.addName);
    built.add = add;
    bottomLayout->addWidget(add);
    column->addWidget(bottom);
    return built;
}

void RecordListPage::showAppBar(const AppBar& bar) {
    // Direct children only: deleting a bar also deletes the buttons inside it.
    const auto old = appBarHost->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* shown : old) {
        shown->hide();
        shown->deleteLater();
    }
    AppBarOptions options;
    options.centerTitle = true;
    options.onBackPressed = bar.onBackPressed;
    // Deletion of the old bar is deferred, so these must be cleared by hand to stay null when the
    // new bar shows no such button.
    addBulk = nullptr;
    exportMenu = nullptr;
    if (bar.importAllowed && bar.onImport) {
        auto* bulk = new QPushButton(QStringLiteral("+ Add Bulk"));
        bulk->setObjectName(QStringLiteral("addBulkButton"));
        bulk->setFlat(true);
        bulk->setCursor(Qt::PointingHandCursor);
        // With the button as context object, the connection ends when the button is deleted along
        // with its bar.
        QObject::connect(bulk, &QPushButton::clicked, bulk,
                         [onImport = bar.onImport] { onImport(); });
        addBulk = bulk;
        options.actions.append(bulk);
    }
    if (bar.importAllowed && bar.onExport) {
        ExportMenuOptions menu;
        // Binds a choice to a copy of onExport: picking the PDF entry calls onExport with "pdf".
        const auto choose = [onExport = bar.onExport](const QString& choice) {
            return [onExport, choice] { onExport(choice); };
        };
        menu.onExcel = choose(QStringLiteral("excel"));
        menu.onPdf = choose(QStringLiteral("pdf"));
        menu.onPrint = choose(QStringLiteral("print"));
        menu.onWhatsapp = choose(QStringLiteral("whatsapp"));
        exportMenu = CardActionHelper::buildExportMenu(bar.reportTitle, menu);
        options.actions.append(exportMenu.data());
    }
    QWidget* built = customAppBar(bar.title, options, appBarHost);
    built->setObjectName(bar.objectName);
    appBarHost->layout()->addWidget(built);
}

} // namespace corvane
