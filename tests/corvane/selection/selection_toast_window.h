// A window with a current navigator and an overlay host, so that the toasts the selection
// shows can be read.
#pragma once

#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"

#include <QLabel>
#include <QMainWindow>

namespace selectiontest {

struct ToastWindow {
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    ToastWindow() {
        platform::nav::RouteEntry route;
        route.name = QStringLiteral("/");
        route.page = [](const platform::nav::RouteSettings& settings) {
            return new QLabel(settings.name);
        };
        navigator.setRoutes({route});
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(800, 600);
        window.show();
    }
    ~ToastWindow() { window.takeCentralWidget(); }
    ToastWindow(const ToastWindow&) = delete;
    ToastWindow& operator=(const ToastWindow&) = delete;

    // The text of the toast shown now; empty when none.
    [[nodiscard]] QString toastText() const {
        platform::ui::ToastBar* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
};

} // namespace selectiontest
