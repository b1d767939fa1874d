#include "corvane/screens/splash/splash_screen.h"

#include "corvane/screens/splash/splash_controller.h"
#include "corvane/screens/splash/splash_decision.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_logger.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/constants.h"
#include "corvane/utils/session.h"
#include "corvane/utils/site_settings_helper.h"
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
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

// ---- Artwork: the logo and the illustration, drawn so that they stay sharp at any scale.

// The wordmark: a rounded brand tile holding a "V" checkmark, then "Velkora".
class SplashLogo final : public QWidget {
public:
    explicit SplashLogo(QWidget* parent = nullptr)
        : QWidget(parent) {
        setObjectName(QStringLiteral("splashLogo"));
        setFixedSize(250, 72);
        setAccessibleName(QStringLiteral("Velkora"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);

        const QRectF tile(0, 4, 64, 64);
        QLinearGradient fill(tile.topLeft(), tile.bottomRight());
        fill.setColorAt(0, AppColors::blue600);
        fill.setColorAt(1, AppColors::primaryColor);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(tile, 16, 16);

        QPainterPath mark;
        mark.moveTo(tile.left() + 17, tile.top() + 20);
        mark.lineTo(tile.left() + 30, tile.top() + 46);
        mark.lineTo(tile.left() + 48, tile.top() + 16);
        QPen pen(AppColors::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
        p.setPen(Qt::NoPen);
        p.setBrush(AppColors::orange200);
        p.drawEllipse(QPointF(tile.left() + 50, tile.top() + 44), 5, 5);

        QFont font = getAppTextStyle(AppColors::primaryColor, 800, 40).font;
        p.setFont(font);
        p.setPen(AppColors::primaryColor);
        p.drawText(QRectF(78, 0, width() - 78, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Velkora"));
    }
};

// A small workshop: the building with its striped awning and shutter, a car being served,
// a job card and a spanner, on a soft backdrop.
class SplashIllustration final : public QWidget {
public:
    explicit SplashIllustration(QWidget* parent = nullptr)
        : QWidget(parent) {
        setObjectName(QStringLiteral("splashIllustration"));
        setFixedSize(300, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);

        // Backdrop and ground.
        p.setBrush(AppColors::blue50);
        p.drawEllipse(QRectF(20, 8, 260, 176));
        p.setBrush(AppColors::blue100);
        p.drawRoundedRect(QRectF(10, 172, 280, 10), 5, 5);

        drawBuilding(p);
        drawJobCard(p);
        drawCar(p);
        drawSpanner(p);
    }

private:
    static void drawBuilding(QPainter& p) {
        const QRectF body(62, 62, 150, 112);
        p.setBrush(AppColors::white);
        p.setPen(QPen(AppColors::blue200, 2));
        p.drawRect(body);

        // Sign board above the awning.
        p.setPen(Qt::NoPen);
        p.setBrush(AppColors::primaryColor);
        p.drawRoundedRect(QRectF(92, 30, 90, 24), 6, 6);
        p.setBrush(AppColors::white);
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(104 + i * 24, 39, 16, 6), 3, 3);

        // Awning: alternating stripes with a scalloped edge.
        const int stripes = 6;
        const qreal stripeWidth = (body.width() + 16) / stripes;
        for (int i = 0; i < stripes; ++i) {
            const qreal x = body.left() - 8 + i * stripeWidth;
            p.setBrush(i % 2 == 0 ? AppColors::blue600 : AppColors::blue100);
            p.drawRect(QRectF(x, 56, stripeWidth, 18));
            p.drawEllipse(QRectF(x, 66, stripeWidth, 16));
        }
        p.setPen(QPen(AppColors::blue600, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(body.left() - 8, 56, body.width() + 16, 18));

        // Shutter of the service bay.
        const QRectF bay(84, 96, 106, 78);
        p.setPen(Qt::NoPen);
        p.setBrush(AppColors::grey200);
        p.drawRect(bay);
        p.setPen(QPen(AppColors::grey500, 1.5));
        for (qreal y = bay.top() + 8; y < bay.bottom() - 4; y += 9)
            p.drawLine(QPointF(bay.left() + 4, y), QPointF(bay.right() - 4, y));
        p.setPen(QPen(AppColors::grey500, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(bay);
    }

    static void drawJobCard(QPainter& p) {
        const QRectF card(24, 92, 44, 58);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 28));
        p.drawRoundedRect(card.translated(2, 3), 6, 6);
        p.setBrush(AppColors::white);
        p.setPen(QPen(AppColors::primaryMedium, 1.5));
        p.drawRoundedRect(card, 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(AppColors::primaryColor);
        p.drawRoundedRect(QRectF(card.left() + 12, card.top() - 4, 20, 8), 3, 3);
        for (int row = 0; row < 3; ++row) {
            const qreal y = card.top() + 16 + row * 13;
            p.setPen(QPen(AppColors::green700, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            QPainterPath tick;
            tick.moveTo(card.left() + 7, y);
            tick.lineTo(card.left() + 10, y + 3);
            tick.lineTo(card.left() + 15, y - 3);
            p.drawPath(tick);
            p.setPen(Qt::NoPen);
            p.setBrush(AppColors::grey300);
            p.drawRoundedRect(QRectF(card.left() + 19, y - 2, 18, 4), 2, 2);
        }
    }

    static void drawCar(QPainter& p) {
        const qreal base = 166;
        // Shadow.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 30));
        p.drawEllipse(QRectF(150, base - 2, 132, 12));

        // Body and cabin.
        QPainterPath body;
        body.moveTo(152, base - 8);
        body.lineTo(152, base - 26);
        body.quadTo(154, base - 36, 166, base - 38);
        body.lineTo(186, base - 40);
        body.lineTo(202, base - 58);
        body.quadTo(206, base - 62, 214, base - 62);
        body.lineTo(246, base - 62);
        body.quadTo(254, base - 62, 258, base - 56);
        body.lineTo(270, base - 40);
        body.quadTo(282, base - 38, 282, base - 26);
        body.lineTo(282, base - 8);
        body.closeSubpath();
        QLinearGradient paint(QPointF(0, base - 62), QPointF(0, base - 8));
        paint.setColorAt(0, AppColors::orange700.lighter(115));
        paint.setColorAt(1, AppColors::orange700);
        p.setBrush(paint);
        p.drawPath(body);

        // Windows.
        p.setBrush(AppColors::blue100);
        QPainterPath front;
        front.moveTo(206, base - 42);
        front.lineTo(216, base - 55);
        front.lineTo(228, base - 55);
        front.lineTo(228, base - 42);
        front.closeSubpath();
        p.drawPath(front);
        QPainterPath rear;
        rear.moveTo(234, base - 42);
        rear.lineTo(234, base - 55);
        rear.lineTo(248, base - 55);
        rear.lineTo(258, base - 42);
        rear.closeSubpath();
        p.drawPath(rear);

        // Lights and trim.
        p.setBrush(AppColors::orange200);
        p.drawRoundedRect(QRectF(276, base - 32, 6, 6), 2, 2);
        p.setBrush(AppColors::red700);
        p.drawRoundedRect(QRectF(152, base - 32, 5, 6), 2, 2);
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawRoundedRect(QRectF(162, base - 30, 108, 3), 1.5, 1.5);

        // Wheels.
        for (const qreal x : {182.0, 254.0}) {
            p.setBrush(AppColors::grey900);
            p.drawEllipse(QPointF(x, base - 8), 13, 13);
            p.setBrush(AppColors::grey300);
            p.drawEllipse(QPointF(x, base - 8), 5.5, 5.5);
        }
    }

    static void drawSpanner(QPainter& p) {
        p.save();
        p.translate(236, 48);
        p.rotate(-40);
        p.setPen(Qt::NoPen);
        p.setBrush(AppColors::primaryMedium);
        p.drawRoundedRect(QRectF(-4, -2, 40, 8), 4, 4);
        p.drawEllipse(QPointF(38, 2), 9, 9);
        p.setBrush(AppColors::blue50);
        p.drawRect(QRectF(38, -1, 10, 6));
        p.restore();

        p.setBrush(AppColors::orange200);
        p.drawEllipse(QPointF(264, 78), 4, 4);
        p.setBrush(AppColors::blue200);
        p.drawEllipse(QPointF(40, 60), 5, 5);
    }
};

QWidget* makeFooter(QWidget* parent) {
    auto* footer = new QWidget(parent);
    footer->setObjectName(QStringLiteral("splashFooter"));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    auto* badge = new QLabel(footer);
    badge->setObjectName(QStringLiteral("splashPoweredBadge"));
    badge->setFixedSize(22, 22);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("bolt"), 15, AppColors::white,
                                                      footer->devicePixelRatioF()));
    badge->setStyleSheet(QStringLiteral("background: #000000; border-radius: 6px;"));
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
    column->addWidget(new SplashLogo(this), 0, Qt::AlignHCenter);
    column->addSpacing(50);
    column->addWidget(new SplashIllustration(this), 0, Qt::AlignHCenter);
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

void SplashScreen::navigateOnce(const QString& route, const QVariant& arguments) {
    if (hasNavigated_)
        return;
    hasNavigated_ = true;
    if (auto* navigator = platform::nav::Navigator::current())
        navigator->replaceAllNamed(route, arguments);
}

} // namespace corvane
