// The toolkit's floor for the start-up benchmark: a bare Qt Widgets program built with the
// app's flags. A main window of the app's first-time size with one label; it quits once the
// label's first frame is painted, reporting that moment and its memory as the app's start-up
// hook does.
#include "first_frame_probe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.installEventFilter(new host::FirstFrameProbe(QStringLiteral("floorLabel"), &app));

    QMainWindow window;
    auto* label = new QLabel(QStringLiteral("Velkora"), &window);
    label->setObjectName(QStringLiteral("floorLabel"));
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    // As the app's window opens the first time: 1280 x 800, or what fits the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available =
        screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1296, 848);
    window.resize(QSize(1280, 800).boundedTo(available.size() - QSize(16, 48)));
    window.show();
    return QApplication::exec();
}
