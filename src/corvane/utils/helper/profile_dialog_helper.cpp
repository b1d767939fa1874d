#include "corvane/utils/helper/profile_dialog_helper.h"

#include "corvane/core/session.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

ProfileDialogHelper::LoginTypeFetcher& fetcher() {
    static ProfileDialogHelper::LoginTypeFetcher current;
    return current;
}

QCoro::Task<QString> findLoginType() {
    QString type;
    if (const auto fetch = fetcher(); fetch) {
        try {
            type = co_await fetch();
        } catch (const std::exception&) {
            type.clear();
        }
    }
    if (type.isEmpty()) {
        type = Session::loginTypeOrEmpty();
    }
    co_return type.toLower();
}

// No dialog over sign-in or the splash screen.
bool onSignInOrSplash() {
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    const QString current = navigator != nullptr ? navigator->currentRoute() : QString();
    return current == QLatin1String("/login") || current == QLatin1String("/");
}

QCoro::Task<> openTarget(QString route) {
    co_await platform::async::delay(ProfileDialogHelper::navigationDelayMs);
    if (auto* navigator = platform::nav::Navigator::current(); navigator != nullptr) {
        navigator->pushNamed(route, QVariantMap{{QStringLiteral("showInitialValidation"), true}});
    }
}

QWidget* buildDialog(const ProfileDialogHelper::Target& target) {
    auto* body = new QWidget();
    body->setObjectName(QStringLiteral("profileCompletionDialog"));
    body->setMinimumWidth(320);
    body->setMaximumWidth(420);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    const QPixmap picture(QStringLiteral(":/corvane/assets/images/boy.png"));
    QLabel* image = nullptr;
    if (!picture.isNull()) {
        image = new QLabel(body);
        image->setPixmap(picture.scaledToHeight(120, Qt::SmoothTransformation));
        image->setAlignment(Qt::AlignHCenter);
    } else {
        image = platform::ui::makeMaterialIcon(QStringLiteral("account_circle"), 96,
                                               ThemeColors::accent(), body);
    }
    column->addWidget(image, 0, Qt::AlignHCenter);

    auto* title = new QLabel(target.title, body);
    title->setObjectName(QStringLiteral("profileCompletionTitle"));
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    textStyleW600(AppColors::blackText, 18).applyTo(title);
    column->addWidget(title);

    auto* action = new QPushButton(QStringLiteral("Add Profile"), body);
    action->setObjectName(QStringLiteral("profileCompletionAction"));
    action->setMinimumHeight(44);
    column->addWidget(action);

    const QString route = target.route;
    QObject::connect(action, &QPushButton::clicked, body, [action, route] {
        platform::ui::OverlayHost::closeEnclosing(action);
        platform::async::fireAndForget(openTarget(route));
    });
    return body;
}

} // namespace

ProfileDialogHelper::Target ProfileDialogHelper::targetFor(const QString& loginType) {
    if (loginType == QLatin1String("garage_employee") ||
        loginType == QLatin1String("shop_employee")) {
        return {QStringLiteral("Complete Your Employee Profile"), QStringLiteral("/profile")};
    }
    if (loginType == QLatin1String("salesman")) {
        return {QStringLiteral("Complete Your Profile"), QStringLiteral("/profile")};
    }
    return {QStringLiteral("Complete Your Business Profile"), QStringLiteral("/businessprofile")};
}

void ProfileDialogHelper::setLoginTypeFetcher(LoginTypeFetcher newFetcher) {
    fetcher() = std::move(newFetcher);
}

QCoro::Task<> ProfileDialogHelper::showProfileCompletionDialog(SuppressedCheck suppressed,
                                                               const QObject* owner) {
    const auto isSuppressed = [&suppressed] { return suppressed && suppressed(); };
    if (isSuppressed() || onSignInOrSplash()) {
        co_return;
    }
    const QPointer<const QObject> asker(owner);
    const QString loginType = co_await findLoginType();
    // The fetch took a while: the session may have ended, and the home with it, or the home
    // may have been told not to ask meanwhile (its profile is being saved).
    if ((owner != nullptr && (asker == nullptr || AppDialogHelper::isGone(asker.data()))) ||
        isSuppressed() || onSignInOrSplash()) {
        co_return;
    }
    const Target target = targetFor(loginType);
    // The builder is named rather than written into the co_await expression: GCC 12 destroys a
    // lambda temporary of an awaited expression twice.
    const AppDialogHelper::ContentBuilder builder = [target] { return buildDialog(target); };
    co_await AppDialogHelper::showDialog(nullptr, builder, false, asker.data());
}

} // namespace corvane
