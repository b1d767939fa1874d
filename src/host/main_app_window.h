// The one window of the program. It shows the app's root page as its content, keeping the
// position and size it had before the content was installed, and at construction registers
// the host's plugins and services with the services locator. It opens where the user left it
// (the frame is remembered when the window closes); the first time, at a size that fits the
// screen's available area, centred on it.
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

    // The size the window opens at without a remembered frame: 1280 x 800, or less so that the
    // window with its title bar and borders fits into `available` (the screen without its
    // panels and task bars).
    [[nodiscard]] static QSize initialSize(const QRect& available);
    static constexpr QSize preferredSize{1280, 800};
    // Room left for the title bar and borders the window system adds.
    static constexpr QSize frameAllowance{16, 48};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void restoreFrame();
    void saveFrame() const;

    std::unique_ptr<PluginRegistry> registry_;
};

} // namespace host
