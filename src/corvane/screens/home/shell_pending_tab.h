// A shell tab whose screen is not part of the app yet: its title in the middle. The Dashboard's
// keeps a "Logout" button until the role's menu takes its place.
#pragma once

#include <QString>
#include <QWidget>

namespace corvane {

class ShellPendingTab final : public QWidget {
    Q_OBJECT
public:
    explicit ShellPendingTab(const QString& title, bool withLogout = false,
                             QWidget* parent = nullptr);
    ~ShellPendingTab() override;
};

} // namespace corvane
