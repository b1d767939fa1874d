#include "corvane/screens/home/dashboard_pages.h"

#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/screen/account/generic/account_setting_page.h"
#include "corvane/widget/screen/account/ui/account_group_screens.h"
#include "corvane/widget/screen/settings/ui/next_service_reminder_form.h"

#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

namespace corvane {

namespace {

using PageFactory = std::function<QWidget*()>;

// Route name -> page.
const QHash<QString, PageFactory>& pages() {
    static const QHash<QString, PageFactory> table{
        {QStringLiteral("const AccountSettingPage()"), [] { return new AccountSettingPage(); }},
        {QStringLiteral("const AccountGroupListScreen()"),
         [] { return new AccountGroupListScreen(); }},
        {QStringLiteral("const NextServiceReminderForm()"),
         [] { return new NextServiceReminderForm(); }},
    };
    return table;
}

QWidget* pendingPage(const QString& title) {
    auto* page = new QWidget();
    page->setObjectName(QStringLiteral("dashboardPendingPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(customAppBar(title, {}, page));
    auto* label = new QLabel(title, page);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 1);
    return page;
}

} // namespace

QWidget* DashboardPages::make(const QString& routeName, const QString& title) {
    const auto found = pages().constFind(routeName);
    return found != pages().cend() ? (*found)() : pendingPage(title);
}

bool DashboardPages::hasPage(const QString& routeName) {
    return pages().contains(routeName);
}

} // namespace corvane
