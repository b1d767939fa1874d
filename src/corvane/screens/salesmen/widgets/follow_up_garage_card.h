// One row of the salesman's follow-up list: the business (picture, name, rating above 0, place,
// services, distance and category), its last follow-up, four round actions (call, WhatsApp,
// history, activity) and the "Select Status" pill that opens, inside the card, the business's
// remark-and-status thread. Only one follow-up card has its thread open at a time, across all
// cards; a card whose record has no id takes no part and its pill does nothing.
#pragma once

#include "corvane/models/entity/remark_garage_customer_list_data.h"
#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "corvane/widget/chips/status_entry.h"
#include "platform/state/subscription.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QAbstractButton;
class QHBoxLayout;
class QVBoxLayout;

namespace corvane {

class ActionIconButton;
class GenericRemarkScreen;

class FollowUpGarageCard final : public QWidget {
    Q_OBJECT
public:
    using Garage = SalesGarageAddListGarage;
    using Action = std::function<QCoro::Task<>(Garage)>;
    struct Actions {
        Action onCall;
        Action onWhatsApp;
        Action onHistory;
        Action onActivity;
    };

    static constexpr int kPictureSize = 70;
    static constexpr int kButtonSize = 34;
    static constexpr int kFormMaxHeight = 500;
    static constexpr int kFormMinHeight = 320;
    static constexpr int kFormAnimationMs = 300;

    FollowUpGarageCard(Garage garage, Actions actions, QWidget* parent = nullptr);
    ~FollowUpGarageCard() override;
    // The statuses the remark form offers: the salesman's call statuses.
    [[nodiscard]] static QList<StatusEntry> callStatuses();
    // Shows `remark` (the thread's newest) as the card's last follow-up.
    void showLastRemark(const RemarkGarageCustomerListData& remark);

    // Shows another record; one of another id closes the thread and takes that id's place.
    void setGarage(Garage garage);

    // The values as shown.
    [[nodiscard]] static QString nameText(const Garage& garage);
    // The mean rating to one decimal; nothing at 0 (no badge).
    [[nodiscard]] static std::optional<QString> ratingText(const Garage& garage);
    [[nodiscard]] static QString placeText(const Garage& garage);
    // The upper-cased call status of the last follow-up; "" when it has no text.
    [[nodiscard]] static QString callStatusChip(const Garage& garage);
    [[nodiscard]] static bool hasPhone(const Garage& garage);

    [[nodiscard]] const Garage& garage() const { return garage_; }
    [[nodiscard]] QString cardId() const { return id_; }
    [[nodiscard]] bool isRemarkFormOpen() const { return formOpen_; }
    [[nodiscard]] GenericRemarkScreen* remarkForm() const;
    [[nodiscard]] QAbstractButton* statusPill() const { return pill_; }
    [[nodiscard]] ActionIconButton* callButton() const { return call_; }
    [[nodiscard]] ActionIconButton* whatsAppButton() const { return whatsApp_; }
    [[nodiscard]] ActionIconButton* historyButton() const { return history_; }
    [[nodiscard]] ActionIconButton* activityButton() const { return activity_; }
    [[nodiscard]] bool isCalling() const { return isCalling_; }
    [[nodiscard]] bool isSendingWhatsApp() const { return isSendingWhatsApp_; }

    // The id of the card whose thread is open, across all cards; "" when none.
    [[nodiscard]] static QString openCardId();

    // The pill: opens this card's thread (closing another's) or closes it.
    void toggleRemarkForm();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Busy { Call, WhatsApp };

    void build();
    void rebuild();
    void openForm();
    void closeForm();
    void registerClose();
    void forget();
    void runBusy(Busy busy);
    void runPlain(const Action& action);
    [[nodiscard]] ActionIconButton* makeButton(const QString& icon, QWidget* child,
                                               const QColor& color, bool disabled, bool loading,
                                               std::function<void()> onTap, const QString& name);
    [[nodiscard]] ActionIconButton* makeCall(bool loading);
    [[nodiscard]] ActionIconButton* makeWhatsApp(bool loading);
    void replaceButton(ActionIconButton*& button, ActionIconButton* replacement);
    void updatePill();

    static QHash<QString, std::function<void()>>& closeCallbacks();
    static QString& openId();

    Garage garage_;
    Actions actions_;
    QString id_;
    bool formOpen_ = false;
    bool isCalling_ = false;
    bool isSendingWhatsApp_ = false;
    QWidget* content_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QHBoxLayout* actionRow_ = nullptr;
    QWidget* formBox_ = nullptr;
    QPointer<GenericRemarkScreen> form_;
    // The open thread's remarks: the newest is the card's last follow-up.
    platform::state::Subscription remarksWatch_;
    QAbstractButton* pill_ = nullptr;
    ActionIconButton* call_ = nullptr;
    ActionIconButton* whatsApp_ = nullptr;
    ActionIconButton* history_ = nullptr;
    ActionIconButton* activity_ = nullptr;
};

} // namespace corvane
