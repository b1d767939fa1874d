#include "corvane/screens/splash/splash_screen.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/screens/splash/splash_controller.h"
#include "corvane/screens/splash/splash_decision.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/country_list.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/controllers/site_settings_helper.h"
#include "platform/async/clock.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"
#include "platform/services/service_errors.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

// ---- Artwork: the logo and the illustration are SVG resources, drawn at any scale.

// One picture of the app's resources at its designed size.
class SplashArt final : public QWidget {
public:
    SplashArt(const QString& resource, const QString& name, QWidget* parent)
        : QWidget(parent)
        , renderer_(resource, this) {
        setObjectName(name);
        setFixedSize(renderer_.defaultSize());
    }
    [[nodiscard]] bool isLoaded() const { return renderer_.isValid(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        renderer_.render(&p, QRectF(rect()));
    }

private:
    QSvgRenderer renderer_;
};

// The "bolt" symbol of the icon font, as its outline on the font's 24-unit square: the first
// frame draws it without loading the icon font, which nothing else on the page needs.
const QPainterPath& boltOutline() {
    static const QPainterPath outline = [] {
        QPainterPath path;
        path.moveTo(11.016, 21.0);
        path.lineTo(9.984, 21.0);
        path.lineTo(11.016, 14.016);
        path.lineTo(7.5, 14.016);
        path.cubicTo(7.0, 14.016, 6.875, 13.797, 7.125, 13.359);
        path.cubicTo(7.219, 13.203, 7.234, 13.156, 7.172, 13.219);
        path.cubicTo(8.766, 10.438, 10.703, 7.031, 12.984, 3.0);
        path.lineTo(14.016, 3.0);
        path.lineTo(12.984, 9.984);
        path.lineTo(16.5, 9.984);
        path.cubicTo(16.938, 9.984, 17.078, 10.203, 16.922, 10.641);
        path.closeSubpath();
        return path;
    }();
    return outline;
}

// The small black tile with a lightning bolt before the footer text.
class PoweredBadge final : public QWidget {
public:
    explicit PoweredBadge(QWidget* parent)
        : QWidget(parent) {
        setFixedSize(22, 22);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        constexpr int kBoltSide = 15;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(AppColors::blackText);
        p.drawRoundedRect(QRectF(rect()), 6, 6);
        p.translate((width() - kBoltSide) / 2, (height() - kBoltSide) / 2);
        p.scale(kBoltSide / 24.0, kBoltSide / 24.0);
        p.fillPath(boltOutline(), AppColors::white);
    }
};

QWidget* makeFooter(QWidget* parent) {
    auto* footer = new QWidget(parent);
    footer->setObjectName(QStringLiteral("splashFooter"));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    auto* badge = new PoweredBadge(footer);
    badge->setObjectName(QStringLiteral("splashPoweredBadge"));
    row->addWidget(badge);

    auto* text = new QLabel(QStringLiteral("Powered by Nomari Digital"), footer);
    text->setObjectName(QStringLiteral("splashPoweredText"));
    textStyleW500(AppColors::grey700, 13).applyTo(text);
    row->addWidget(text);
    return footer;
}

// ---- The app event, logged at most once per process.

bool g_eventLogged = false;

SplashScreen::AnalyticsLogger& analyticsLogger() {
    static SplashScreen::AnalyticsLogger logger;
    return logger;
}

// Who settled the event first: the logger's answer or the 2-second limit.
struct EventAttempt {
    bool settled = false;
    platform::async::Timer limit;
};

QCoro::Task<> logEvent(std::shared_ptr<EventAttempt> attempt) {
    bool failed = false;
    try {
        const SplashScreen::AnalyticsLogger logger = analyticsLogger();
        if (!logger)
            throw platform::services::ServiceUnavailableError(QStringLiteral("App analytics"));
        auto call = logger(QString(SplashScreen::kAppEventName));
        co_await std::move(call);
    } catch (const std::exception&) {
        failed = true;
    }
    if (attempt->settled)
        co_return;
    attempt->settled = true;
    attempt->limit.cancel();
    g_eventLogged = !failed;
    AppLogger::d(failed ? QStringLiteral("Analytics logger disabled: splash event not logged")
                        : QStringLiteral("Splash event logged"));
}

void startAppEvent() {
    if (g_eventLogged)
        return;
    auto attempt = std::make_shared<EventAttempt>();
    attempt->limit = platform::async::Clock::instance().callAfter(
        SplashScreen::kAnalyticsTimeoutMs, nullptr, [attempt] {
            if (attempt->settled)
                return;
            attempt->settled = true;
            g_eventLogged = false;
            AppLogger::d(QStringLiteral("Analytics logger timed out: splash event not logged"));
        });
    platform::async::fireAndForget(logEvent(attempt));
}

// ---- Reading the stored session: a missing key, or one of another kind, takes its default.

template <typename T, typename Read>
T readOr(Read read, T fallback) {
    try {
        if (auto value = read())
            return *value;
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("Splash: unreadable session key: ") +
                     QString::fromUtf8(error.what()));
    }
    return fallback;
}

SplashSession readStoredSession() {
    auto& prefs = Constants::prefs();
    SplashSession session;
    session.verifySms = readOr<qint64>([&] { return prefs.getInt(Constants::kVerifySms); }, 0);
    session.verifyEmail = readOr<qint64>([&] { return prefs.getInt(Constants::kVerifyEmail); }, 0);
    session.selectedLoginType = readOr<QString>([] { return Session::loginType(); }, QString());
    session.isLoggedIn = readOr<bool>([&] { return prefs.getBool(Constants::kIsLoggedIn); }, false);
    return session;
}

QCoro::Task<bool> hasStoredToken() {
    try {
        const QString token = co_await Session::accessToken();
        co_return !token.isEmpty();
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("Splash: the access token could not be read: ") +
                     QString::fromUtf8(error.what()));
    }
    co_return false;
}

// Reads the stored token into the session's copy while the splash holds: the decision after
// the hold reads it in every case, and the read is a round trip to the system keyring (with
// its key exchange). The decision then takes the copy, or joins the read still on its way; a
// failed read keeps nothing, so the decision reads again and reports the failure itself.
QCoro::Task<> readStoredTokenAhead() {
    try {
        const QString token = co_await Session::accessToken();
        (void)token;
    } catch (...) {
        // Reported by the decision's own read.
    }
}

} // namespace

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("splashScreen"));
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, AppColors::white);
    setPalette(page);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 28);
    column->setSpacing(0);
    column->addStretch(1);
    auto* logo = new SplashArt(QStringLiteral(":/corvane/splash/splash_logo.svg"),
                               QStringLiteral("splashLogo"), this);
    logo->setAccessibleName(QStringLiteral("Velkora"));
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addSpacing(50);
    column->addWidget(new SplashArt(QStringLiteral(":/corvane/splash/splash_illustration.svg"),
                                    QStringLiteral("splashIllustration"), this),
                      0, Qt::AlignHCenter);
    column->addStretch(1);
    column->addWidget(makeFooter(this), 0, Qt::AlignHCenter);

    // Registered with the route that builds this page, and removed with it.
    controller_ = platform::state::Registry::instance().put<SplashController>(
        [] { return std::make_shared<SplashController>(); });

    platform::async::afterNextFrame(this, [this] { platform::async::fireAndForget(init(), this); });
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::setAnalyticsLogger(AnalyticsLogger logger) {
    analyticsLogger() = std::move(logger);
}

bool SplashScreen::eventLogged() {
    return g_eventLogged;
}

void SplashScreen::resetEventLogged() {
    g_eventLogged = false;
}

QCoro::Task<> SplashScreen::init() {
    const platform::async::Guard alive(this);
    co_await platform::async::delay(kDecisionDelayMs);
    if (!alive)
        co_return;
    startAppEvent();

    SplashSession session = readStoredSession();
    session.hasAccessToken = co_await hasStoredToken();
    if (!alive)
        co_return;

    const SplashDecision decision = decideSplashRoute(session, controller_->referralCode.get());
    if (decision.route != QLatin1String("/login")) {
        // A stored sign-in goes on: what its screens register goes with its logout.
        try {
            LogoutCleanup::openAccount(platform::state::Registry::instance(), Session::userId());
        } catch (const std::exception& error) {
            AppLogger::w(QStringLiteral("Splash: the signed-in user could not be read: ") +
                         QString::fromUtf8(error.what()));
            LogoutCleanup::openAccount(platform::state::Registry::instance(), 0);
        }
    }
    if (decision.isRoleRoute) {
        try {
            Constants::prefs().setBool(Constants::kIsLoggedIn, true);
        } catch (const std::exception& error) {
            AppLogger::e(QStringLiteral("Splash: the sign-in flag could not be stored"),
                         QString::fromUtf8(error.what()));
        }
        platform::async::fireAndForget(SiteSettingsHelper::refresh());
    }
    navigateOnce(decision.route, decision.arguments ? QVariant(*decision.arguments) : QVariant());
}

void SplashScreen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (holdWorkStarted_)
        return;
    holdWorkStarted_ = true;
    // Once the page is painted, on a timer of its own: the read's start (loading the keyring's
    // client, its key exchange) then comes after the first frame is handed over, never before.
    // What the next page reads first and this one does not (the icon font, the text faces of
    // the other weights, the country list of the mobile number field) is loaded then too.
    platform::async::Clock::instance().callAfter(0, this, [] {
        platform::async::fireAndForget(readStoredTokenAhead());
        platform::ui::preloadMaterialIconFont();
        preloadTextFaces();
        (void)CountryList::all();
    });
}

void SplashScreen::navigateOnce(const QString& route, const QVariant& arguments) {
    if (hasNavigated_)
        return;
    hasNavigated_ = true;
    if (auto* navigator = platform::nav::Navigator::current())
        navigator->replaceAllNamed(route, arguments);
}

} // namespace corvane
