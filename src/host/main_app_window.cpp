#include "main_app_window.h"

#include "host_services.h"
#include "plugin_registry.h"
#include "register_generated_plugins.h"

#include "platform/services/services.h"

namespace host {

MainAppWindow::MainAppWindow(QWidget* parent)
    : MainAppWindow(platform::services::Services::instance(), parent) {}

MainAppWindow::MainAppWindow(platform::services::Services& services, QWidget* parent)
    : QMainWindow(parent)
    , registry_(std::make_unique<PluginRegistry>(services)) {
    setWindowTitle(QStringLiteral("Velkora"));
    resize(1280, 800);

    // An empty page until the app installs its root page.
    auto* emptyPage = new QWidget;
    emptyPage->setObjectName(QStringLiteral("emptyRootPage"));
    setRootPage(emptyPage);

    // Every plugin is registered before anything of the app runs in the window.
    RegisterGeneratedPlugins(*registry_);
    installHostServices(services);
}

MainAppWindow::~MainAppWindow() = default;

void MainAppWindow::setRootPage(QWidget* page) {
    const QRect frame = geometry();
    setCentralWidget(page);
    setGeometry(frame);
}

QWidget* MainAppWindow::rootPage() const {
    return centralWidget();
}

} // namespace host
