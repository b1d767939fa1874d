#include "main_app_window.h"

#include "host_services.h"
#include "plugin_registry.h"
#include "register_generated_plugins.h"

#include "platform/services/services.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace host {

namespace {

constexpr const char* kFrameKey = "window/frame";

// The host's own settings (not the app's preferences): where the window was left.
QSettings frameSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope,
                     QCoreApplication::applicationName(), QStringLiteral("window"));
}

} // namespace

MainAppWindow::MainAppWindow(QWidget* parent)
    : MainAppWindow(platform::services::Services::instance(), parent) {}

MainAppWindow::MainAppWindow(platform::services::Services& services, QWidget* parent)
    : QMainWindow(parent)
    , registry_(std::make_unique<PluginRegistry>(services)) {
    setWindowTitle(QStringLiteral("Velkora"));
    restoreFrame();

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

QSize MainAppWindow::initialSize(const QRect& available) {
    return preferredSize.boundedTo(available.size() - frameAllowance).expandedTo(QSize(1, 1));
}

void MainAppWindow::closeEvent(QCloseEvent* event) {
    saveFrame();
    QMainWindow::closeEvent(event);
}

void MainAppWindow::restoreFrame() {
    // A remembered frame that no longer fits the screens is moved onto one by the toolkit.
    const QByteArray saved = frameSettings().value(QLatin1String(kFrameKey)).toByteArray();
    if (!saved.isEmpty() && restoreGeometry(saved))
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry()
                                              : QRect(QPoint(0, 0), preferredSize + frameAllowance);
    const QSize size = initialSize(available);
    resize(size);
    move(available.center() - QPoint(size.width() / 2, size.height() / 2));
}

void MainAppWindow::saveFrame() const {
    QSettings settings = frameSettings();
    settings.setValue(QLatin1String(kFrameKey), saveGeometry());
}

} // namespace host
