#include "main_app_window.h"

namespace host {

MainAppWindow::MainAppWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Velkora"));
    resize(1280, 800);
    const QRect frame = geometry();
    setCentralWidget(new QWidget(this));
    setGeometry(frame);
}

} // namespace host
