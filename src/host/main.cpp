// Entry of the Velkora program: creates the application and its one window, runs the event
// loop, and ends with the loop's result once the last window has closed.
#include "application_setup.h"
#include "main_app_window.h"

#include "platform/services/services.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    host::configureApplication();
    int result = 0;
    {
        host::MainAppWindow window;
        window.show();
        result = QApplication::exec();
    }
    // The services go while the application still exists; some of them hold its objects.
    platform::services::Services::instance().reset();
    return result;
}
