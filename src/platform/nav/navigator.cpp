/*
 * Keeps a stack of pages, each with its settings, its controller scope and a pending result that
 * is completed when the page goes. Opening by name first resolves the route table and its
 * redirects; every way of opening then ends in install, which builds the page, shows it through
 * the host and only afterwards removes what it replaces. Going back and closing end in
 * removeRoute, with open dialogs usually asked before pages. The bottom page can be replaced but
 * not popped. Listeners hear of a change through routeChanged, sent once the stack is settled.
 */
#include "platform/nav/navigator.h"

#include "platform/async/pending_result.h"
#include "platform/nav/navigator_host.h"
#include "platform/nav/route_middleware.h"
#include "platform/state/registry.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/overlay_host.h"

#include <QDebug>
#include <QWidget>

#include <algorithm>
#include <exception>

namespace platform::nav {

namespace {

// Eight redirects are followed; a ninth makes openNamed give up, which also ends a route that
// redirects to itself.
constexpr int kMaxRedirects = 8;

// Set by makeCurrent and not owned. The destructor clears it only if it still points to the
// navigator being destroyed, so a newer current one stays in place.
Navigator* g_current = nullptr;

// Controllers registered while a route's binding and page builder run are bound to the
// route's own id (unique per pushed page) and removed with it.
QString scopeId(quint64 routeId) {
    return QStringLiteral("route#%1").arg(routeId);
}

void disposeRouteScope(quint64 routeId) {
    state::Registry::instance().routeRemoved(scopeId(routeId));
}

} // namespace

// One entry of the stack. The page is a guarded pointer because its widget may be deleted
// elsewhere, so it has to be checked for null before use; the result is shared with whoever opened
// the page.
struct Navigator::Route {
    quint64 id = 0;
    RouteSettings settings;
    QPointer<QWidget> page;
    std::shared_ptr<async::PendingResult> result;
    // The dialogs and sheets that were open when this page was pushed: hidden under it, and
    // shown again when it is removed.
    QList<QPointer<ui::ModalLayer>> covered;
};

Navigator::Navigator(QObject* parent)
    : QObject(parent) {}

Navigator::~Navigator() {
    if (g_current == this) {
        g_current = nullptr;
    }
    // Unwinds from the top, taking each route off the stack before its page is deleted. Completing
    // the result without a value releases callers still waiting for it.
    while (!m_stack.empty()) {
        std::unique_ptr<Route> route = std::move(m_stack.back());
        m_stack.pop_back();
        // The page goes before the controllers bound to its route: a controller's close hook
        // may change what the page still draws, inside a window that is being torn down.
        delete route->page.data();
        disposeRouteScope(route->id);
        route->result->complete();
    }
    // A host placed inside another object is deleted by that parent; only one without a parent is
    // deleted here.
    if (m_host != nullptr && m_host->parent() == nullptr) {
        delete m_host.data();
    }
}

Navigator* Navigator::current() {
    return g_current;
}

void Navigator::makeCurrent() {
    g_current = this;
}

void Navigator::setRoutes(QList<RouteEntry> routes) {
    m_routes = std::move(routes);
}

// The first entry with the path wins, so a later duplicate is never reached.
const RouteEntry* Navigator::findRoute(const QString& path) const {
    for (const RouteEntry& entry : m_routes) {
        if (entry.name == path) {
            return &entry;
        }
    }
    return nullptr;
}

std::shared_ptr<async::PendingResult> Navigator::pushNamed(const QString& name,
                                                           const QVariant& arguments) {
    return openNamed(Mode::Push, name, arguments);
}

std::shared_ptr<async::PendingResult> Navigator::replaceNamed(const QString& name,
                                                              const QVariant& arguments) {
    return openNamed(Mode::Replace, name, arguments);
}

std::shared_ptr<async::PendingResult> Navigator::replaceAllNamed(const QString& name,
                                                                 const QVariant& arguments) {
    return openNamed(Mode::ReplaceAll, name, arguments);
}

std::shared_ptr<async::PendingResult>
Navigator::push(const PageBuilder& builder, const QString& name, const QVariant& arguments,
                Transition transition, int transitionDurationMs) {
    return install(Mode::Push, RouteSettings::make(name, arguments), builder, {}, transition,
                   transitionDurationMs);
}

std::shared_ptr<async::PendingResult>
Navigator::replace(const PageBuilder& builder, const QString& name, const QVariant& arguments) {
    return install(Mode::Replace, RouteSettings::make(name, arguments), builder, {},
                   Transition::None, 0);
}

std::shared_ptr<async::PendingResult>
Navigator::replaceAll(const PageBuilder& builder, const QString& name, const QVariant& arguments) {
    return install(Mode::ReplaceAll, RouteSettings::make(name, arguments), builder, {},
                   Transition::None, 0);
}

// Resolves a name to a table entry, following redirects, and passes the original arguments on to
// the final target. Gives a null pointer, not a completed result, when no entry matches or the
// redirects do not end, so callers have to check before waiting.
std::shared_ptr<async::PendingResult> Navigator::openNamed(Mode mode, const QString& name,
                                                           const QVariant& arguments) {
    QString target = name;
    for (int hops = 0;; ++hops) {
        if (hops > kMaxRedirects) {
            qWarning().noquote() << "Navigation to" << name << "redirects without end";
            return {};
        }
        RouteSettings settings = RouteSettings::make(target, arguments);
        const RouteEntry* entry = findRoute(settings.path);
        if (entry == nullptr) {
            qWarning().noquote() << "No page for route" << target;
            return {};
        }
        std::optional<QString> redirect;
        // Middlewares are asked in order and the first redirect wins. The new target then starts
        // over with its own entry and its own middlewares.
        for (const auto& middleware : entry->middlewares) {
            if (middleware != nullptr) {
                redirect = middleware->redirect(target);
                if (redirect.has_value()) {
                    break;
                }
            }
        }
        if (!redirect.has_value()) {
            return install(mode, std::move(settings), entry->page, entry->binding,
                           entry->transition, entry->transitionDurationMs);
        }
        target = *redirect;
    }
}

// Common end of every opening. With no builder it returns null before touching anything. The old
// routes stay until the new page exists, so a failed build does not remove them.
std::shared_ptr<async::PendingResult> Navigator::install(Mode mode, RouteSettings settings,
                                                         const PageBuilder& builder,
                                                         const std::function<void()>& binding,
                                                         Transition transition, int durationMs) {
    if (!builder) {
        return {};
    }
    if (mode == Mode::ReplaceAll) {
        // What was open over the old stack belongs to it. Closed before the new page is built,
        // so that the new page may open its own dialog at once.
        if (auto* overlays = ui::OverlayHost::of(m_host); overlays != nullptr) {
            overlays->closeAll();
        }
    }
    // Noted before the new route is pushed, so neither it nor pages opened during the build are
    // counted. Ids are kept because positions in the stack may shift meanwhile. With routes 1, 2,
    // 3 a full replace notes 3, 2, 1 and removes them from the top down.
    std::vector<quint64> replaced;
    if (mode == Mode::Replace && !m_stack.empty()) {
        replaced.push_back(m_stack.back()->id);
    } else if (mode == Mode::ReplaceAll) {
        for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
            replaced.push_back((*it)->id);
        }
    }

    auto route = std::make_unique<Route>();
    route->id = ++m_nextId;
    route->settings = std::move(settings);
    route->result = std::make_shared<async::PendingResult>();
    Route* raw = route.get();
    const quint64 id = raw->id;
    // The new route is the current one while it is built, so that its page reads its own
    // name and arguments.
    m_stack.push_back(std::move(route));

    QWidget* page = nullptr;
    state::RouteBinding scope = state::Registry::instance().bindToRoute(scopeId(id));
    try {
        if (binding) {
            binding();
        }
        page = builder(raw->settings);
    } catch (const std::exception& error) {
        qWarning().noquote() << "Page of" << raw->settings.name << "failed:" << error.what();
        page = nullptr;
    } catch (...) {
        qWarning().noquote() << "Page of" << raw->settings.name << "failed";
        page = nullptr;
    }
    // Reached after a failed build too, since the exceptions are caught above; controllers
    // registered later no longer belong to this route.
    scope.release();

    const auto position =
        std::find_if(m_stack.begin(), m_stack.end(), [id](const auto& r) { return r->id == id; });
    // Undoes the push and drops whatever controllers the binding had already registered. No
    // routeChanged is sent.
    if (page == nullptr) {
        if (position != m_stack.end()) {
            m_stack.erase(position);
        }
        disposeRouteScope(id);
        return {};
    }
    raw->page = page;
    host()->showPage(page, transition, durationMs);
    // A page pushed from inside a dialog (an account form from a payment dialog) shows above
    // it. A replacing page covers nothing: the layers the replaced page covered show again.
    if (mode == Mode::Push) {
        if (auto* overlays = ui::OverlayHost::of(m_host); overlays != nullptr) {
            raw->covered = overlays->coverOpenModals();
        }
    }
    // Held locally so that the return does not depend on the route entry after the removals below.
    std::shared_ptr<async::PendingResult> result = raw->result;
    for (quint64 old : replaced) {
        removeRoute(old, {});
    }
    emit routeChanged(currentRoute());
    return result;
}

// Takes one route out wherever it stands; an unknown id does nothing. The result is completed
// last, when the route is off the stack, its controllers are released and the covered dialogs are
// shown again. Revealing the next page and sending routeChanged are left to the callers.
void Navigator::removeRoute(quint64 id, const QVariant& result) {
    const auto position =
        std::find_if(m_stack.begin(), m_stack.end(), [id](const auto& r) { return r->id == id; });
    if (position == m_stack.end()) {
        return;
    }
    std::unique_ptr<Route> route = std::move(*position);
    m_stack.erase(position);
    // Known as removed until it is deleted (on a later turn).
    m_removedPages.removeIf([](const QPointer<QWidget>& page) { return page == nullptr; });
    if (route->page != nullptr) {
        m_removedPages.append(route->page);
    }
    if (route->page != nullptr && m_host != nullptr) {
        m_host->discard(route->page);
    } else if (route->page != nullptr) {
        route->page->deleteLater();
    }
    disposeRouteScope(route->id);
    if (!route->covered.isEmpty()) {
        if (auto* overlays = ui::OverlayHost::of(m_host); overlays != nullptr) {
            overlays->uncoverModals(route->covered);
        }
    }
    route->result->complete(result);
}

// Removes the top page and reveals the one below. With a single page left it refuses and returns
// false, and the result is not delivered.
bool Navigator::popTop(const QVariant& result) {
    if (m_stack.size() <= 1) {
        return false;
    }
    removeRoute(m_stack.back()->id, result);
    if (m_host != nullptr) {
        m_host->reveal(m_stack.back()->page);
    }
    return true;
}

// An open overlay takes the result and ends the step; a page is popped only when none was closed,
// and only then is routeChanged sent.
bool Navigator::back(const QVariant& result) {
    if (auto* overlays = ui::OverlayHost::of(m_host); overlays != nullptr) {
        if (overlays->closeTop(result)) {
            return true;
        }
    }
    if (!popTop(result)) {
        return false;
    }
    emit routeChanged(currentRoute());
    return true;
}

QWidget* Navigator::currentScreen() const {
    if (const auto* overlays = ui::OverlayHost::of(m_host); overlays != nullptr) {
        if (QWidget* content = overlays->topModalContent(); content != nullptr) {
            return content;
        }
    }
    return currentPage();
}

// Closes the page that is or contains the widget, even below the top. The bottom page is refused;
// a widget in no page is looked for among the overlays.
bool Navigator::close(const QWidget* widget, const QVariant& result) {
    if (widget == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < m_stack.size(); ++i) {
        const Route& route = *m_stack[i];
        if (route.page == nullptr || (route.page != widget && !route.page->isAncestorOf(widget))) {
            continue;
        }
        if (i == 0) {
            return false;
        }
        if (i + 1 == m_stack.size()) {
            popTop(result);
        } else {
            // A page below the top goes without a reveal, because the visible page stays the same.
            removeRoute(route.id, result);
        }
        emit routeChanged(currentRoute());
        return true;
    }
    return ui::OverlayHost::closeEnclosing(widget, result);
}

// The bottom page is neither tested nor removed, so a condition that never holds ends there.
// However many pages go, routeChanged is sent once.
void Navigator::backUntil(const std::function<bool(const RouteSettings&)>& keep) {
    bool removed = false;
    while (m_stack.size() > 1 && !keep(m_stack.back()->settings)) {
        // popTop stands first so that the short circuit cannot skip it once something was removed.
        removed = popTop({}) || removed;
    }
    if (removed) {
        emit routeChanged(currentRoute());
    }
}

void Navigator::backUntilNamed(const QString& name) {
    backUntil([&name](const RouteSettings& settings) {
        return settings.name == name || settings.path == name;
    });
}

// The back step that can be refused: unlike back, it asks the handler of the top page and waits
// for its answer. A handler that throws counts as a refusal.
QCoro::Task<> Navigator::requestBack() {
    if (auto* overlays = ui::OverlayHost::of(m_host); overlays != nullptr) {
        if (overlays->dismissTop()) {
            co_return;
        }
    }
    if (m_stack.empty()) {
        co_return;
    }
    const BackHandler handler = handlerForTop();
    if (handler) {
        QPointer<Navigator> self(this);
        const quint64 top = m_stack.back()->id;
        bool allowed = false;
        try {
            allowed = co_await handler();
        } catch (const std::exception& error) {
            qWarning().noquote() << "Back handler failed:" << error.what();
            co_return;
        } catch (...) {
            qWarning().noquote() << "Back handler failed";
            co_return;
        }
        // Anything may have happened during the wait. The navigator is checked first, since its
        // members may be gone; a different top id means the answer was for a page no longer on
        // top.
        if (self == nullptr || !allowed || m_stack.empty() || m_stack.back()->id != top) {
            co_return;
        }
        // Agreement on the last page asks for exit instead of a pop. Without a handler the last
        // page simply stays, as popTop refuses it.
        if (m_stack.size() == 1) {
            emit exitRequested();
            co_return;
        }
    }
    if (popTop({})) {
        emit routeChanged(currentRoute());
    }
}

// A page has at most one handler: a new one replaces the old, and an empty one just removes it.
void Navigator::setBackHandler(QWidget* page, BackHandler handler) {
    if (page == nullptr) {
        return;
    }
    m_backHandlers.removeIf([page](const auto& entry) { return entry.first == page; });
    if (handler) {
        m_backHandlers.append({QPointer<QWidget>(page), std::move(handler)});
    }
}

BackHandler Navigator::handlerForTop() const {
    QWidget* top = currentPage();
    if (top == nullptr) {
        return {};
    }
    // Searched from the newest, so the latest handler set on the page or on a widget inside it
    // wins. Owners already deleted read as null and are skipped.
    for (auto it = m_backHandlers.crbegin(); it != m_backHandlers.crend(); ++it) {
        QWidget* owner = it->first;
        if (owner != nullptr && (owner == top || top->isAncestorOf(owner))) {
            return it->second;
        }
    }
    return {};
}

QString Navigator::currentRoute() const {
    return m_stack.empty() ? QString() : m_stack.back()->settings.name;
}

// While a replacing page is being built, this is still the name of the page it replaces.
QString Navigator::previousRoute() const {
    return m_stack.size() < 2 ? QString() : m_stack[m_stack.size() - 2]->settings.name;
}

QVariant Navigator::arguments() const {
    return m_stack.empty() ? QVariant() : m_stack.back()->settings.arguments;
}

RouteSettings Navigator::currentSettings() const {
    return m_stack.empty() ? RouteSettings() : m_stack.back()->settings;
}

QStringList Navigator::stackNames() const {
    QStringList names;
    for (const auto& route : m_stack) {
        names.append(route->settings.name);
    }
    return names;
}

QWidget* Navigator::currentPage() const {
    return m_stack.empty() ? nullptr : m_stack.back()->page.data();
}

// False only for a widget that is, or lies inside, a removed page awaiting deletion. Null and
// widgets that were never on the stack give true.
bool Navigator::isOnStack(const QWidget* widget) const {
    if (widget == nullptr) {
        return true;
    }
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        const bool removed =
            std::any_of(m_removedPages.cbegin(), m_removedPages.cend(),
                        [at](const QPointer<QWidget>& page) { return page.data() == at; });
        if (removed) {
            return false;
        }
    }
    return true;
}

// Stricter than isOnStack: a widget inside a closed modal layer also counts as gone, even while
// its page remains.
bool Navigator::isOpen(const QWidget* widget) const {
    if (!isOnStack(widget)) {
        return false;
    }
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (const auto* layer = qobject_cast<const ui::ModalLayer*>(at);
            layer != nullptr && layer->isClosed()) {
            return false;
        }
    }
    return true;
}

// Created on first use, and again if the earlier host was deleted. Other methods read m_host
// directly so that they do not create one.
NavigatorHost* Navigator::host() {
    if (m_host == nullptr) {
        m_host = new NavigatorHost(this);
    }
    return m_host;
}

} // namespace platform::nav
