// A main window with a navigator and an overlay host, as the host program sets them up, for
// the status chip tests: chips are placed on its page and their dialogs open over it.
#pragma once

#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

namespace chiptest {

inline void drainEvents() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

struct ChipWindow {
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;
    QWidget* page = nullptr;

    explicit ChipWindow(int width = 900, int height = 700) {
        platform::nav::RouteEntry route;
        route.name = QStringLiteral("/");
        route.page = [](const platform::nav::RouteSettings&) { return new QLabel; };
        navigator.setRoutes({route});
        navigator.makeCurrent();
        page = new QWidget;
        page->setLayout(new QVBoxLayout);
        window.setCentralWidget(page);
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(width, height);
        window.show();
        QApplication::setActiveWindow(&window);
        drainEvents();
    }
    ~ChipWindow() { drainEvents(); }

    // Places `widget` on the page.
    template <typename W>
    W* place(W* widget) {
        page->layout()->addWidget(widget);
        drainEvents();
        return widget;
    }

    // The content of the topmost dialog, cast to T; null when none or of another type.
    template <typename T>
    [[nodiscard]] T* topDialog() const {
        return qobject_cast<T*>(overlays->topModalContent());
    }
};

} // namespace chiptest
