// The app's navigator: a table of named routes and a stack of pages shown in the main window.
//
// Named navigation resolves the name's path in the table, lets the route's middlewares
// redirect it, runs the route's binding and page builder inside the route's registration
// scope (controllers registered there are removed when the route is removed), and shows the
// page. Pages not in the table are pushed with a name of the caller's choosing. Every opened
// route hands back a PendingResult that completes with the value the route is closed with.
#pragma once

#include "platform/nav/route_entry.h"
#include "platform/nav/route_settings.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace platform::async {
class PendingResult;
}

namespace platform::nav {

class NavigatorHost;

// Asked when the user goes back from a page (Esc, Alt+Left, the window's back button): true
// lets the page be left (on the root page: lets the app close), false keeps it.
using BackHandler = std::function<QCoro::Task<bool>()>;

class Navigator final : public QObject {
    Q_OBJECT
public:
    explicit Navigator(QObject* parent = nullptr);
    ~Navigator() override;

    // The navigator the app's helpers use; null until one is made current.
    [[nodiscard]] static Navigator* current();
    // Makes this the navigator of the app's helpers (until another is, or this one is gone).
    void makeCurrent();

    void setRoutes(QList<RouteEntry> routes);
    [[nodiscard]] const QList<RouteEntry>& routes() const { return m_routes; }
    // The table row of a path (no query part), or null.
    [[nodiscard]] const RouteEntry* findRoute(const QString& path) const;

    // Named navigation (name may carry a query). Each gives the pending result of the opened
    // route, or null when the navigation failed (no such route, a redirect loop, or a page
    // that could not be built); then the stack is unchanged.
    std::shared_ptr<async::PendingResult> pushNamed(const QString& name,
                                                    const QVariant& arguments = {});
    // Replaces the top route with the named one.
    std::shared_ptr<async::PendingResult> replaceNamed(const QString& name,
                                                       const QVariant& arguments = {});
    // Replaces the whole stack with the named route. The dialogs and sheets open over the
    // navigator's window (covered ones too) close first, with no value.
    std::shared_ptr<async::PendingResult> replaceAllNamed(const QString& name,
                                                          const QVariant& arguments = {});

    // A page that is not in the table, pushed under `name`.
    std::shared_ptr<async::PendingResult> push(const PageBuilder& builder, const QString& name,
                                               const QVariant& arguments = {},
                                               Transition transition = Transition::None,
                                               int transitionDurationMs = 0);
    std::shared_ptr<async::PendingResult> replace(const PageBuilder& builder, const QString& name,
                                                  const QVariant& arguments = {});
    std::shared_ptr<async::PendingResult>
    replaceAll(const PageBuilder& builder, const QString& name, const QVariant& arguments = {});

    // Closes the top dialog or sheet of the navigator's window with `result` when one is
    // open, else removes the top page with `result`. False when there was nothing to close
    // (the root page is never removed by back).
    bool back(const QVariant& result = {});
    // Closes the page that holds `widget` with `result`: the page of the stack that is or
    // contains it (the top one, or one that others cover, which then stay), else the dialog or
    // sheet that holds it. False, and nothing closed, when the widget is on no open page or
    // layer any more (closed meanwhile, or destroyed), or its page is the root page.
    bool close(const QWidget* widget, const QVariant& result = {});
    // Removes pages from the top until `keep` is true for the top one (or one page is left).
    void backUntil(const std::function<bool(const RouteSettings&)>& keep);
    void backUntilNamed(const QString& name);

    // The user's back: closes the top dialog or sheet, else asks the top page's back handler
    // and then removes the page; on the root page a handler's consent asks the app to close
    // (exitRequested). A root page without a handler stays.
    QCoro::Task<> requestBack();
    // Registers the back handler of `page` (a page of the stack or a widget inside one); it
    // is dropped when the widget is destroyed. The newest handler inside the top page wins.
    void setBackHandler(QWidget* page, BackHandler handler);

    // The top route's name as navigated (query included); empty with an empty stack. While a
    // page is being built, the route being built.
    [[nodiscard]] QString currentRoute() const;
    [[nodiscard]] QString previousRoute() const;
    [[nodiscard]] QVariant arguments() const;
    [[nodiscard]] RouteSettings currentSettings() const;
    [[nodiscard]] QStringList stackNames() const;
    [[nodiscard]] int depth() const { return static_cast<int>(m_stack.size()); }
    [[nodiscard]] QWidget* currentPage() const;
    // What back() would close now: the content of the top dialog or sheet when one is open,
    // else the top page. A flow remembers it before it awaits, and closes it by identity.
    [[nodiscard]] QWidget* currentScreen() const;
    // False when `widget` is on a page that has been removed from the stack and is on its way
    // out (deleted on a later turn). Every other widget counts as on the stack: the pages of
    // the stack, a page still being built, a dialog's content, another window.
    [[nodiscard]] bool isOnStack(const QWidget* widget) const;
    // isOnStack, and not inside a dialog or sheet that has been closed: the widget is still on
    // a screen the user can come back to.
    [[nodiscard]] bool isOpen(const QWidget* widget) const;

    // The widget that shows the pages; a window installs it (e.g. as its central widget).
    [[nodiscard]] NavigatorHost* host();

signals:
    void routeChanged(const QString& route);
    void exitRequested();

private:
    enum class Mode { Push, Replace, ReplaceAll };
    struct Route;

    std::shared_ptr<async::PendingResult> openNamed(Mode mode, const QString& name,
                                                    const QVariant& arguments);
    std::shared_ptr<async::PendingResult> install(Mode mode, RouteSettings settings,
                                                  const PageBuilder& builder,
                                                  const std::function<void()>& binding,
                                                  Transition transition, int durationMs);
    void removeRoute(quint64 id, const QVariant& result);
    bool popTop(const QVariant& result);
    [[nodiscard]] BackHandler handlerForTop() const;

    QList<RouteEntry> m_routes;
    std::vector<std::unique_ptr<Route>> m_stack;
    QList<QPair<QPointer<QWidget>, BackHandler>> m_backHandlers;
    QList<QPointer<QWidget>> m_removedPages;
    QPointer<NavigatorHost> m_host;
    quint64 m_nextId = 0;
};

} // namespace platform::nav
