// A main window with a navigator, an overlay host and a few named routes, as the host program
// sets them up, for the tests of the logout, login devices and e-mail flows.
#pragma once

#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>

namespace logouttest {

inline void drainEvents() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

struct AppWindow {
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    explicit AppWindow(QList<platform::nav::RouteEntry> extraRoutes = {}) {
        QList<platform::nav::RouteEntry> routes;
        for (const char* name : {"/", "/login", "/garage", "/garagemore"}) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = [](const platform::nav::RouteSettings& settings) {
                return new QLabel(settings.name);
            };
            routes.append(route);
        }
        routes.append(extraRoutes);
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(900, 700);
        window.show();
    }
    ~AppWindow() {
        window.takeCentralWidget();
        drainEvents();
    }

    // The text of the toast shown now; empty when none.
    [[nodiscard]] QString toastText() const {
        platform::ui::ToastBar* bar = overlays->toast();
        return bar != nullptr ? bar->text() : QString();
    }

    // The content of the topmost dialog, cast to T; null when none or of another type.
    template <typename T>
    [[nodiscard]] T* topDialog() const {
        return qobject_cast<T*>(overlays->topModalContent());
    }

    // Renders the whole window (overlays included) to `name`.png beside the test program.
    void snapshot(const QString& name) {
        drainEvents();
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/snapshots");
        QDir().mkpath(dir);
        window.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

} // namespace logouttest
