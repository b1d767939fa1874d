/*
 * Stacks a centred heading between two equal stretches and, on request, puts a button under it
 * that opens the logout dialog.
 */
#include "corvane/screens/home/shell_pending_tab.h"

#include "corvane/widget/controllers/logout_controller.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace corvane {

ShellPendingTab::ShellPendingTab(const QString& title, bool withLogout, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("shellPendingTab"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("shellPendingTitle"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    layout->addStretch(1);
    layout->addWidget(heading);
    if (withLogout) {
        auto* logout = new QPushButton(QStringLiteral("Logout"), this);
        logout->setObjectName(QStringLiteral("dashboardLogoutButton"));
        // The click lambda's copy of this pointer keeps the controller alive after the constructor
        // returns. The connection holds that lambda, so the controller stays usable as long as the
        // button and the tab both exist.
        const auto controller = std::make_shared<LogoutController>();
        connect(logout, &QPushButton::clicked, this,
                [controller] { controller->showLogoutDialog(); });
        layout->addWidget(logout, 0, Qt::AlignHCenter);
    }
    layout->addStretch(1);
}

ShellPendingTab::~ShellPendingTab() = default;

} // namespace corvane
