// The handle of a menu screen's refresh: the shell keeps one per menu class and starts the
// refresh through it (what a pull does on a phone). Nothing happens while no menu screen using
// it is on screen.
#pragma once

#include <QPointer>

#include <qcoro/qcorotask.h>

namespace corvane {

class GenericMoreScreen;

class MoreRefreshHandle final {
public:
    // The screen this handle drives now (the newest attached).
    void attach(GenericMoreScreen* screen);
    [[nodiscard]] GenericMoreScreen* screen() const;
    // An attached screen that is visible.
    [[nodiscard]] bool isOnScreen() const;
    // Runs the attached screen's refresh action when it is on screen; returns when it is done.
    QCoro::Task<> show();

private:
    QPointer<GenericMoreScreen> screen_;
};

} // namespace corvane
