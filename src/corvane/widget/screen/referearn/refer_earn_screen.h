// "Refer & Earn Rewards" ("/referEarn"): how referral rewards work, the user's own referral code
// to copy or share with the app's download link, and the referral points earned so far.
#pragma once

#include "corvane/widget/controllers/referral_points_controller.h"
#include "platform/async/timer.h"
#include "platform/ui/controller_page.h"

#include <QPointer>

#include <memory>

namespace corvane {

class ReferralController;

class ReferEarnScreen final : public platform::ui::ControllerPage<ReferralPointsController> {
    Q_OBJECT

public:
    // The fade-in of "How Rewards Work?", once per visit.
    static constexpr qint64 kFadeMs = 800;

    explicit ReferEarnScreen(QWidget* parent = nullptr);
    ~ReferEarnScreen() override;

    // Reloads the points (the refresh button and F5).
    void refresh();
    // Puts the referral code on the clipboard, as it is (also when empty).
    void copyCode();
    // Shares the app's download link with the referral code.
    void share();

    // The opacity of "How Rewards Work?" now, 0 to 1.
    [[nodiscard]] qreal fadeOpacity() const { return fade_; }

private:
    QWidget* buildBody();
    QWidget* buildExplanation();
    QWidget* buildSteps();
    QWidget* buildCodeCard();
    QWidget* buildRewards();
    void stepFade();

    std::shared_ptr<ReferralController> referral_;
    qint64 fadeStartMs_ = 0;
    qreal fade_ = 0;
    platform::async::Timer fadeTimer_;
    QPointer<QWidget> steps_;
};

} // namespace corvane
