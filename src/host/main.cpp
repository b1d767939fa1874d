// Entry of the Velkora program: creates the application and its one window, and quits when
// the last window closes.
#include "main_app_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velkora"));
    QApplication::setQuitOnLastWindowClosed(true);
    host::MainAppWindow window;
    window.show();
    return QApplication::exec();
}
