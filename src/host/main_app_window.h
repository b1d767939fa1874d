// The one window of the program. It shows the app's root page as its content, keeping the
// position and size it had before the content was installed, and at construction registers
// the host's plugins and services with the services locator.
#pragma once

#include <QMainWindow>

#include <memory>

namespace platform::services {
class Services;
}

namespace host {

class PluginRegistry;

class MainAppWindow final : public QMainWindow {
    Q_OBJECT
public:
    // Registers with the app's services locator.
    explicit MainAppWindow(QWidget* parent = nullptr);
    // Registers with the given locator (tests use their own).
    explicit MainAppWindow(platform::services::Services& services, QWidget* parent = nullptr);
    ~MainAppWindow() override;

    // Installs the page as the window's content; the window takes it over and deletes the page
    // shown before. The window keeps its position and size.
    void setRootPage(QWidget* page);
    [[nodiscard]] QWidget* rootPage() const;

    [[nodiscard]] const PluginRegistry& pluginRegistry() const { return *registry_; }

private:
    std::unique_ptr<PluginRegistry> registry_;
};

} // namespace host
