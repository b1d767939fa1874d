// The process-wide registry of the screens' keyboard configs. The config in force is that of
// the last entry in registration order; a screen that registers again keeps its place, so a
// screen under another one updates its entry without taking the lead.
#pragma once

#include "corvane/web/web_shortcut_config.h"

#include <QList>
#include <QObject>
#include <QPair>

#include <optional>

namespace corvane {

class WebShortcutHelper final : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static WebShortcutHelper& instance();

    // Marks the registry ready; calling it again changes nothing.
    void init();
    [[nodiscard]] bool isInitialized() const { return m_initialized; }

    // Records `config` for the screen `state` (added at the end of the order when new, kept
    // in place otherwise), then recomputes the config in force. The entry is dropped when
    // `state` is destroyed.
    void registerConfig(const QObject* state, const WebShortcutConfig& config);
    // Removes the entry of `state`; recomputes the config in force only when one was removed.
    void unregister(const QObject* state);

    // The config in force, or none.
    [[nodiscard]] const std::optional<WebShortcutConfig>& activeConfig() const { return m_active; }
    // The config in force, or the default config when there is none.
    [[nodiscard]] WebShortcutConfig activeOrDefault() const;
    [[nodiscard]] int entryCount() const { return static_cast<int>(m_configs.size()); }

    // Forgets every entry and the config in force (tests).
    void reset();

signals:
    void activeConfigChanged();

private:
    WebShortcutHelper() = default;
    void updateActiveConfig();

    QList<QPair<const QObject*, WebShortcutConfig>> m_configs;
    std::optional<WebShortcutConfig> m_active;
    bool m_initialized = false;
};

} // namespace corvane
