// The one window of the program. It installs the app's root page as its content and keeps the
// frame it was created with.
#pragma once

#include <QMainWindow>

namespace host {

class MainAppWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainAppWindow(QWidget* parent = nullptr);
};

} // namespace host
