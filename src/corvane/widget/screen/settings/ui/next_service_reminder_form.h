// "Job Card Setting": the owner picks the default distance and months until a vehicle's next
// service from the server's options, as chips; "Save Settings" stores them and the page closes.
#pragma once

#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/widget/choice_chip.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/settings/controllers/next_service_reminder_controller.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QPointer>

#include <vector>

class QFrame;
class QHBoxLayout;
class QLabel;
class QStackedWidget;

namespace corvane {

class NextServiceReminderForm final
    : public platform::ui::ControllerPage<NextServiceReminderController> {
    Q_OBJECT

public:
    static constexpr int kCloseDelayMs = 200;

    explicit NextServiceReminderForm(QWidget* parent = nullptr);
    ~NextServiceReminderForm() override;

    // For tests: the chips of a strip (distance or month) in list order, and the card frames.
    [[nodiscard]] QList<KeyboardFocusHelper*> kmStops() const;
    [[nodiscard]] QList<KeyboardFocusHelper*> monthStops() const;
    [[nodiscard]] QFrame* monthCard() const { return monthCard_; }
    [[nodiscard]] NormalButton* saveButton() const { return save_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Strip {
        QPointer<QHBoxLayout> row;
        QPointer<QLabel> value;
        std::vector<std::pair<qint64, QPointer<ChoiceChip>>> chips;
        std::vector<QPointer<KeyboardFocusHelper>> stops;
    };
    QFrame* buildCard(const QString& label, const QString& badge, Strip& strip,
                      const QString& name);
    template <typename Option>
    void rebuildChips(Strip& strip, const QList<Option>& options,
                      QString (*chipText)(const std::optional<QString>&),
                      std::function<void(const Option&)> pick);
    void rebuildKmChips();
    void rebuildMonthChips();
    void showKmChoice();
    void showMonthChoice();
    void showMonthError();
    void save();

    Strip km_;
    Strip month_;
    QPointer<QFrame> monthCard_;
    QPointer<QStackedWidget> body_;
    QPointer<NormalButton> save_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
