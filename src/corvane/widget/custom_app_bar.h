// The standard app bar of a screen: a back arrow (onBackPressed, or closing the current
// screen), the title in bold (centred unless told otherwise) and the actions at the end, on
// white without a shadow.
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QToolButton;
class QWidget;

namespace corvane {

struct AppBarOptions {
    QList<QWidget*> actions;
    bool centerTitle = true;
    bool forceShowOnWeb = false; // no effect on the bar
    std::function<void()> onBackPressed;
    bool showBackButton = true;
    QWidget* titleWidget = nullptr; // replaces the title text
};

[[nodiscard]] QWidget* customAppBar(const QString& title, const AppBarOptions& options = {},
                                    QWidget* parent = nullptr);

// The bar's refresh action: a round refresh icon ("Refresh", tooltip "Refresh (F5)"), and F5
// anywhere inside `scope` doing the same.
[[nodiscard]] QToolButton*
appBarRefreshButton(QWidget* scope, std::function<void()> onRefresh,
                    const QString& objectName = QStringLiteral("refreshButton"));

} // namespace corvane
