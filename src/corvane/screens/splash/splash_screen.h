// The page of the route "/", the first screen of every start: the logo and an illustration on
// a white page for at least half a second, then, once, the screen that fits the stored
// session (sign-in, e-mail step, business-type selection or the role's first screen). Every
// exit replaces the whole route stack, so going back never returns here.
#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace corvane {

class SplashController;
struct SplashSession;

class SplashScreen final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDecisionDelayMs = 500;
    static constexpr int kAnalyticsTimeoutMs = 2000;
    static constexpr QLatin1String kAppEventName{"SplashScreenView"};

    explicit SplashScreen(QWidget* parent = nullptr);
    ~SplashScreen() override;

    [[nodiscard]] bool hasNavigated() const { return hasNavigated_; }
    [[nodiscard]] std::shared_ptr<SplashController> controller() const { return controller_; }

    // The app-event analytics logger; this build has none (unset), and the splash's event then
    // fails at once.
    using AnalyticsLogger = std::function<QCoro::Task<>(QString eventName)>;
    static void setAnalyticsLogger(AnalyticsLogger logger);
    // Whether the splash event was logged in this process (tests reset it).
    [[nodiscard]] static bool eventLogged();
    static void resetEventLogged();

protected:
    // The first paint starts the hold's work: reading the stored token, which the decision
    // after the hold needs, and loading what the next page reads first.
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> init();
    void navigateOnce(const QString& route, const QVariant& arguments);

    std::shared_ptr<SplashController> controller_;
    bool hasNavigated_ = false;
    bool holdWorkStarted_ = false;
};

} // namespace corvane
