/*
 * Keeps one config per screen in registration order and publishes the last as the config in force.
 * Registering and removing an entry both end in updateActiveConfig(), which copies that last
 * config and signals listeners even when it is unchanged.
 */
#include "corvane/web/web_shortcut_helper.h"

namespace corvane {

WebShortcutHelper& WebShortcutHelper::instance() {
    // Never deleted, so widget destructors that run late at exit can still unregister.
    static WebShortcutHelper* helper = new WebShortcutHelper();
    return *helper;
}

void WebShortcutHelper::init() {
    m_initialized = true;
}

void WebShortcutHelper::registerConfig(const QObject* state, const WebShortcutConfig& config) {
    if (state == nullptr) {
        return;
    }
    bool found = false;
    for (auto& entry : m_configs) {
        if (entry.first == state) {
            entry.second = config;
            found = true;
            break;
        }
    }
    if (!found) {
        m_configs.append({state, config});
        connect(state, &QObject::destroyed, this, [this, state] { unregister(state); });
    }
    updateActiveConfig();
}

void WebShortcutHelper::unregister(const QObject* state) {
    const qsizetype removed = m_configs.removeIf(
        [state](const QPair<const QObject*, WebShortcutConfig>& e) { return e.first == state; });
    // An unknown `state` is not dereferenced, and listeners hear nothing.
    if (removed > 0) {
        disconnect(state, &QObject::destroyed, this, nullptr);
        updateActiveConfig();
    }
}

WebShortcutConfig WebShortcutHelper::activeOrDefault() const {
    return m_active.value_or(WebShortcutConfig{});
}

void WebShortcutHelper::reset() {
    // Clears silently: activeConfigChanged is not emitted here.
    for (const auto& entry : m_configs) {
        disconnect(entry.first, &QObject::destroyed, this, nullptr);
    }
    m_configs.clear();
    m_active.reset();
}

void WebShortcutHelper::updateActiveConfig() {
    if (m_configs.isEmpty()) {
        m_active.reset();
    } else {
        // With A then B registered, B leads; A registering again leaves B in force, and removing B
        // brings A back.
        m_active = m_configs.constLast().second;
    }
    emit activeConfigChanged();
}

} // namespace corvane
