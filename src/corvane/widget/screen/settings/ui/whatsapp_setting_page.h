// "WhatsApp Settings": which automatic WhatsApp messages go to customers, section by section,
// each with a preview of its message template. There is no save button: the controller saves
// the whole set after each change. Until the settings have loaded every switch and row is
// inert under a "Settings could not be loaded." line with "Retry", so a failed load never
// sends the start values over the server's. The page has no route: the WhatsApp dashboard
// opens it with show().
#pragma once

#include "corvane/utils/selection_error_widget.h"
#include "corvane/widget/screen/settings/controllers/whatsapp_setting_controller.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QStackedWidget;

namespace corvane {

class CustomSwitch;

class WhatsAppSettingPage final : public platform::ui::ControllerPage<WhatsAppSettingController> {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 640;
    static constexpr int kExpandMs = 300;
    static constexpr int kMinDays = 1;
    static constexpr int kMaxDays = 30;
    // The name the page is pushed under.
    static inline const QString kPageName = QStringLiteral("/whatsappSettings");

    // The ten sections, in the order shown.
    enum Section {
        StatusAlert,
        ServiceReminder,
        DuePayment,
        Appointment,
        PaymentReceived,
        InquiryReceived,
        InquiryStatusUpdate,
        PucReminder,
        InsuranceReminder,
        OrderNotifications,
        SectionCount
    };
    // The three reminders with day groups and a repeat row.
    enum Reminder { Service, Puc, Insurance, ReminderCount };
    enum DayGroup { Before, After };

    // Pushes the page on the current navigator.
    static void show();

    explicit WhatsAppSettingPage(QWidget* parent = nullptr);
    ~WhatsAppSettingPage() override;

    // The colour of a status dot: the garage list's, then the shop list's (letter case
    // ignored), else a dark green.
    [[nodiscard]] static QColor _getStatusColor(const QString& status);
    // The keys of an offered day list that a group lists, in the server's order.
    [[nodiscard]] static QStringList dayGroupKeys(const QStringList& offered, DayGroup group);
    // Opens the template's preview dialog; a toast when the server sent no such template.
    void _showTemplatePreview(const QString& templateName,
                              std::optional<QString> customServiceType = {});

    // For tests: what the page shows.
    [[nodiscard]] QWidget* spinner() const { return spinner_; }
    [[nodiscard]] QWidget* sectionsView() const { return scroll_; }
    [[nodiscard]] QWidget* loadFailedLine() const { return loadFailed_; }
    [[nodiscard]] QPushButton* retryButton() const { return retry_; }
    [[nodiscard]] QWidget* sectionBlock(Section section) const;
    [[nodiscard]] QLabel* sectionLabel(Section section) const;
    [[nodiscard]] CustomSwitch* sectionSwitch(Section section) const;
    [[nodiscard]] QWidget* sectionIconTile(Section section) const;
    [[nodiscard]] bool isSectionOpen(Section section) const;
    [[nodiscard]] QAbstractButton* previewChip(Section section) const;
    [[nodiscard]] QLabel* statusErrorBanner() const { return statusBanner_; }
    [[nodiscard]] SelectionErrorWidget* statusSelectionError() const { return statusError_; }
    [[nodiscard]] QList<QWidget*> statusRows() const;
    [[nodiscard]] QList<QWidget*> dayRows(Reminder reminder, DayGroup group) const;
    [[nodiscard]] QWidget* repeatRow(Reminder reminder) const;
    [[nodiscard]] QAbstractButton* repeatChip(Reminder reminder) const;
    // The due payment chips: first reminder (0) and repeat (1).
    [[nodiscard]] QAbstractButton* dueChip(int which) const;
    [[nodiscard]] QList<QWidget*> orderStageRows() const;

private:
    struct SectionParts {
        QPointer<QLabel> label;
        QPointer<QAbstractButton> preview;
        QPointer<QWidget> block;
        QPointer<QLabel> tile;
        CustomSwitch* toggle = nullptr;
        QPointer<QWidget> body;
        bool open = true;
    };
    struct ReminderParts {
        QPointer<QWidget> beforeBox;
        QPointer<QWidget> afterBox;
        QStringList builtFor;
        QList<QWidget*> before;
        QList<QWidget*> after;
        QPointer<QWidget> repeatRow;
        QPointer<QAbstractButton> repeatChip;
    };

    void buildSections(QWidget* content);
    QWidget* buildSectionLabel(Section section, const QString& title,
                               std::optional<QString> templateName = {},
                               std::optional<QString> customServiceType = {});
    void buildToggleRow(Section section, const QString& icon, const QColor& tile, const QColor& ink,
                        std::function<void(bool)> onChanged, const QString& subtitle,
                        const QString& title);
    QWidget* buildOrderSubStatusRow(const QString& title, std::function<void(bool)> onChanged,
                                    bool divider, const QString& subtitle,
                                    const QString& templateName);
    QWidget* buildReminderGroupLabel(const QString& text);
    QWidget* buildReminderDayRow(const QString& day, Reminder reminder);
    QWidget* buildRepeatReminderDayRow(Reminder reminder);
    QWidget* buildDaySelectorRow(const QString& title, int which);
    QAbstractButton* makeDaysChip(std::function<int()> current, std::function<void(int)> apply);
    QCoro::Task<> pickDays(int current, std::function<void(int)> apply);

    void refresh();
    void presentStatuses(bool interactive);
    void presentReminder(Reminder reminder);
    void openSection(Section section, bool open);

    [[nodiscard]] platform::state::RxList<QString>& offeredDays(Reminder reminder) const;
    [[nodiscard]] platform::state::RxList<QString>& selectedDays(Reminder reminder) const;
    [[nodiscard]] platform::state::Rx<int>& repeatDays(Reminder reminder) const;
    [[nodiscard]] platform::state::Rx<bool>& repeatOn(Reminder reminder) const;
    void toggleDay(Reminder reminder, const QString& day, bool selected);
    void updateRepeat(Reminder reminder, std::optional<bool> enabled, std::optional<int> days);

    std::array<SectionParts, SectionCount> sections_{};
    std::array<ReminderParts, ReminderCount> reminders_{};
    QPointer<QStackedWidget> stack_;
    QPointer<QWidget> spinner_;
    QPointer<QWidget> scroll_;
    QPointer<QWidget> loadFailed_;
    QPointer<QPushButton> retry_;
    QPointer<QLabel> statusBanner_;
    QPointer<SelectionErrorWidget> statusError_;
    QPointer<QWidget> statusBox_;
    QStringList statusesBuiltFor_;
    QList<QWidget*> statusRows_;
    std::array<QPointer<QAbstractButton>, 2> dueChips_{};
    QList<QWidget*> orderRows_;
    std::vector<platform::state::Subscription> watches_;
    bool built_ = false;
};

} // namespace corvane
