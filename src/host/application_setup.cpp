/*
 * Sets application-wide values; MainAppWindow builds its settings location from the name, so this
 * must run before the window is created.
 */
#include "application_setup.h"

#include <QApplication>

namespace host {

void configureApplication() {
    QApplication::setApplicationName(QStringLiteral("Velkora"));
    QApplication::setApplicationVersion(QStringLiteral(VELKORA_APP_VERSION));
    QApplication::setQuitOnLastWindowClosed(true);
}

} // namespace host
