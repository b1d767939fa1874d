/*
 * Starts the application inside a given window. The constructor first registers the long-lived
 * controllers and the host channel handler, then sets locale, theme, form openers and routes, and
 * finally opens "/". That order means the controllers and openers are in place before the first
 * page is requested.
 */
#include "corvane/my_app.h"

#include "corvane/core/app_logger.h"
#include "corvane/pages/app_pages.h"
#include "corvane/screens/garage/garage_job_card_item.h"
#include "corvane/screens/user/favourites/user_faviourite.h"
#include "corvane/screens/user/user_home/jobsheet/user_job_sheet_form.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/overlay_focus_helper.h"
#include "corvane/widget/controllers/garage_access_controller.h"
#include "corvane/widget/controllers/referral_controller.h"
#include "corvane/widget/screen/employee/ui/employee_form.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/host_channels.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

#include <exception>

namespace corvane {

MyApp::MyApp(QWidget* window, const RootPageInstaller& installRootPage)
    : QObject(window)
    , window_(window)
    , navigator_(new platform::nav::Navigator(this)) {
    initState();
    build(installRootPage);
}

// The navigator needs no delete here: it is a QObject child of this object, as this object is of
// the window.
MyApp::~MyApp() = default;

void MyApp::initState() {
    auto& registry = platform::state::Registry::instance();
    garageAccessController_ = registry.put<GarageAccessController>(
        [] { return std::make_shared<GarageAccessController>(); }, {}, /*permanent=*/true);

    // The handler holds a weak pointer so that it does not keep the controller alive. A call
    // arriving after the controller is gone is ignored.
    const std::weak_ptr<GarageAccessController> access = garageAccessController_;
    // A failure to set the handler is logged and start-up goes on without the channel.
    try {
        platform::services::Services::instance().hostChannels().setMethodCallHandler(
            QString(platform::services::host_channel::garageAccess),
            [access](const QString& method, const QVariantMap& arguments) {
                if (const auto controller = access.lock())
                    controller->handleHostCall(method, arguments);
            });
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("The host access channel is not available: ") +
                     QString::fromUtf8(error.what()));
    }

    // Its init hook loads the stored referral codes and starts listening for referral links.
    registry.put<ReferralController>([] { return std::make_shared<ReferralController>(); }, {},
                                     /*permanent=*/true);

    OverlayFocusHelper::hideKeyboardOnly();
}

// Static, so it can run without a MyApp. Here it must come before navigation, since widgets may
// use these hooks.
void MyApp::installEmployeeFormOpeners() {
    EmployeeForm::installOpener();
    GarageJobCardItem::setEmployeeFormOpener([] { return EmployeeForm::open(); });
    UserJobSheetForm::installBookAppointment();
    UserFaviourite::installFavouriteToggle();
}

void MyApp::build(const RootPageInstaller& installRootPage) {
    window_->setWindowTitle(QString(kTitle));
    // Indian English: dates, numbers and the rupee the way the users write them.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::India));
    // The cast gives null when there is no QApplication, and the theme is then skipped.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        AppTheme::apply(*app);

    installEmployeeFormOpeners();
    // Routes must be set before replaceAllNamed() below looks up "/".
    navigator_->setRoutes(AppPages::routes());
    navigator_->makeCurrent();
    // Calling an empty std::function throws, so a caller may pass none and the page host is then
    // not installed.
    if (installRootPage)
        installRootPage(navigator_->host());
    platform::ui::OverlayHost::install(window_);
    // connect() needs the raw pointer. Qt drops the connection when either object is destroyed.
    connect(navigator_, &platform::nav::Navigator::exitRequested, window_.data(), &QWidget::close);

    // No initial route is named: the app opens on "/", the splash screen.
    navigator_->replaceAllNamed(QStringLiteral("/"));
}

} // namespace corvane
