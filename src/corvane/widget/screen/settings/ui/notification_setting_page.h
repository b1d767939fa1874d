// "Notification Settings" ("/notificationSetting"): the user's push notifications, each kind
// on or off and muted or not, with actions for all at once. Business owners see four kinds;
// employees and customers only job card notifications. Until the settings have loaded the
// switches are inert, so a failed load never sends the start values over the server's.
#pragma once

#include "corvane/widget/screen/settings/controllers/notification_setting_controller.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace corvane {

class CustomSwitch;

// One kind of notification: its switch and, while it is on, the mute panel with its own
// switch (locked while everything is muted).
class NotificationRow final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPanelMs = 250;

    struct Look {
        QString icon;
        QColor tile;
        QColor ink;
        QString title;
        QString subtitle;
    };

    NotificationRow(const Look& look, std::function<void(bool)> onEnabled,
                    std::function<void(bool)> onMuted, QWidget* parent = nullptr);

    void present(bool enabled, bool muted, bool allMuted, bool interactive);

    [[nodiscard]] CustomSwitch* enabledSwitch() const { return enabledSwitch_; }
    [[nodiscard]] CustomSwitch* muteSwitch() const { return muteSwitch_; }
    [[nodiscard]] bool isMutePanelShown() const { return panelShown_; }
    [[nodiscard]] bool showsMutedBadge() const;
    [[nodiscard]] bool isMuteLocked() const { return muteLocked_; }
    [[nodiscard]] QString muteText() const;

private:
    void showPanel(bool shown);

    QLabel* title_ = nullptr;
    QLabel* badge_ = nullptr;
    QWidget* panel_ = nullptr;
    QLabel* speaker_ = nullptr;
    QLabel* muteLabel_ = nullptr;
    CustomSwitch* enabledSwitch_ = nullptr;
    CustomSwitch* muteSwitch_ = nullptr;
    bool panelShown_ = true;
    bool muteLocked_ = false;
};

class NotificationSettingPage final
    : public platform::ui::ControllerPage<NotificationSettingController> {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 600;

    explicit NotificationSettingPage(QString loginType, QWidget* parent = nullptr);
    ~NotificationSettingPage() override;

    [[nodiscard]] bool _isBusinessType() const;
    [[nodiscard]] static bool isBusinessType(const QString& loginType);

    // For tests: the rows shown (job card first) and the header's actions.
    [[nodiscard]] QList<NotificationRow*> rows() const;
    [[nodiscard]] QPushButton* muteAllButton() const { return muteAll_; }
    [[nodiscard]] QPushButton* enableAllButton() const { return enableAll_; }
    [[nodiscard]] QPushButton* disableAllButton() const { return disableAll_; }
    [[nodiscard]] QWidget* loadFailedLine() const { return loadFailed_; }
    [[nodiscard]] QPushButton* retryButton() const { return retry_; }
    [[nodiscard]] QWidget* savingIndicator() const { return saving_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refresh();

    QString loginType_;
    std::array<QPointer<NotificationRow>, NotificationSettingController::KindCount> rows_{};
    QPointer<QStackedWidget> body_;
    QPointer<QPushButton> muteAll_;
    QPointer<QPushButton> enableAll_;
    QPointer<QPushButton> disableAll_;
    QPointer<QWidget> loadFailed_;
    QPointer<QPushButton> retry_;
    QPointer<QWidget> saving_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
