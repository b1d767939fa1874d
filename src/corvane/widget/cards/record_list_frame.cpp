/*
 * Stacks an app bar host, a search box, the paged body and an add button in one column on the host
 * page. build makes these once and returns plain pointers to them, while the page owns the widgets
 * through their parents. showAppBar only swaps what is inside the host, so it needs the host and
 * its layout to exist; build calls it first, and the page may call it again later.
 */
#include "corvane/widget/cards/record_list_frame.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/normal_button.h"

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace corvane {

RecordListFrame RecordListFrame::build(QWidget* page, Config config) {
    RecordListFrame frame;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    frame.appBarHost = new QWidget(page);
    auto* barLayout = new QVBoxLayout(frame.appBarHost);
    barLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(frame.appBarHost);
    frame.showAppBar(config.appBar);

    auto* searchBox = new QWidget(page);
    auto* searchLayout = new QVBoxLayout(searchBox);
    searchLayout->setContentsMargins(12, 8, 12, 8);
    // The box's layout makes the search widget its child. With no maker, or a null result, the box
    // stays as 8 + 8 pixels of vertical margin.
    if (QWidget* search = config.makeSearch ? config.makeSearch() : nullptr)
        searchLayout->addWidget(search);
    column->addWidget(searchBox);

    // Only the body part of config is moved out here, so addText, addName and onAdd are still
    // intact below.
    frame.body = new PagedListBody(std::move(config.body), page);
    column->addWidget(frame.body, 1);

    auto* bottom = new QWidget(page);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(16, 8, 16, 12);
    auto* add = new NormalButton(config.addText, [onAdd = std::move(config.onAdd)] {
        if (onAdd)
            onAdd();
    });
    add->setObjectName(config.addName);
    frame.add = add;
    bottomLayout->addWidget(add);
    column->addWidget(bottom);
    return frame;
}

void RecordListFrame::showAppBar(const AppBar& bar) {
    const auto old = appBarHost->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // The call may come from a button in the old bar, whose handler must be able to finish, hence
    // deleteLater. Hiding makes the layout skip the old bar until then.
    for (QWidget* shown : old) {
        shown->hide();
        shown->deleteLater();
    }
    AppBarOptions options;
    options.centerTitle = true;
    options.onBackPressed = bar.onBackPressed;
    // The old buttons are still alive at this point, so their QPointers would not be null by
    // themselves. Without the reset they would point into the old bar when the new one has no such
    // button.
    addBulk = nullptr;
    exportMenu = nullptr;
    if (bar.importAllowed && bar.onImport) {
        auto* bulk = new QPushButton(QStringLiteral("+ Add Bulk"));
        bulk->setObjectName(QStringLiteral("addBulkButton"));
        bulk->setFlat(true);
        bulk->setCursor(Qt::PointingHandCursor);
        QObject::connect(bulk, &QPushButton::clicked, bulk,
                         [onImport = bar.onImport] { onImport(); });
        addBulk = bulk;
        options.actions.append(bulk);
    }
    if (bar.importAllowed && bar.onExport) {
        ExportMenuOptions menu;
        // Each menu entry gets its own copy of onExport and its choice, so nothing refers to bar
        // after the call returns.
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
