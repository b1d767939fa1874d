// The page "Create Campaign": a title, one approved template, the audience (optional filters
// in the "Optional Filters" sheet, customers picked one by one through the "Direct Contact"
// search, or every customer the filters match through "Select All Users") and the schedule
// (now, or at a chosen date and time). The form's values live in the shared
// WhatsAppCampaignController (the list page resets them before opening this page); the master
// lists and the customer search come from CustomListController. Missing inputs turn red at
// once and the button shakes; a created campaign closes the page with true; a failed one keeps
// every input. One submission at a time, by the button or by Enter in the title.
#pragma once

#include "corvane/whatsapp_integration/controllers/whatsapp_campaign_controller.h"
#include "platform/async/timer.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QPushButton;
class QWidget;

namespace corvane {

class BorderTextField;
class CustomDateTimePicker;
class CustomListController;
class CustomSwitch;
class NormalButton;
class ShakeWidget;
class TextEditingController;
template <typename T>
class ModernSuggestionField;

class WhatsAppCampaignCreateScreen final
    : public platform::ui::ControllerPage<WhatsAppCampaignController> {
    Q_OBJECT
public:
    // The customer type choices of the filter sheet: all types, then the three kinds.
    [[nodiscard]] static QStringList customerTypeOptions();
    // "All Types" for the empty text; else "_" read as a blank, first letter upper case.
    [[nodiscard]] static QString customerTypeLabel(const QString& type);
    // A template item's label: its name, and " (category)" in lower case when it has one.
    [[nodiscard]] static QString templateLabel(const WhatsAppTemplateListItem& item);
    // A customer suggestion: the name and the phone in brackets.
    [[nodiscard]] static QString customerLabel(const CustomerListData& customer);

    explicit WhatsAppCampaignCreateScreen(QWidget* parent = nullptr);
    ~WhatsAppCampaignCreateScreen() override;

    // The submit: a press while one runs does nothing.
    void pressSubmit();
    QCoro::Task<> _showFilterSheet();
    QCoro::Task<> _showSelectedUsersPreviewDialog();

    // For tests.
    [[nodiscard]] BorderTextField* titleField() const { return title_; }
    [[nodiscard]] BorderTextField* templateField() const;
    [[nodiscard]] ModernSuggestionField<CustomerListData>* contactField() const { return contact_; }
    [[nodiscard]] QWidget* filterButton() const { return filter_; }
    [[nodiscard]] QPushButton* selectAllChip() const { return selectAll_; }
    [[nodiscard]] QPushButton* previewChip() const { return preview_; }
    [[nodiscard]] CustomSwitch* scheduleSwitch() const { return scheduleSwitch_; }
    [[nodiscard]] CustomDateTimePicker* scheduleField() const { return schedule_; }
    [[nodiscard]] NormalButton* submitButton() const { return submit_; }
    [[nodiscard]] ShakeWidget* shake() const { return shake_; }
    [[nodiscard]] TextEditingController* groupText() const { return groupText_; }
    [[nodiscard]] TextEditingController* contactText() const { return contactText_; }
    [[nodiscard]] CustomListController* lists() const { return lists_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildDetails();
    QWidget* buildTemplateField();
    QWidget* buildContact();
    QWidget* buildSchedule();
    void searchCustomers(const QString& text);
    void refreshChips();
    void refreshGroupSuggestions();
    QCoro::Task<> submit();

    std::shared_ptr<CustomListController> lists_;
    TextEditingController* titleText_ = nullptr;
    TextEditingController* groupText_ = nullptr;
    TextEditingController* contactText_ = nullptr;
    BorderTextField* title_ = nullptr;
    QWidget* templateSlot_ = nullptr;
    ModernSuggestionField<CustomerListData>* contact_ = nullptr;
    QWidget* filter_ = nullptr;
    QPushButton* selectAll_ = nullptr;
    QPushButton* preview_ = nullptr;
    CustomSwitch* scheduleSwitch_ = nullptr;
    CustomDateTimePicker* schedule_ = nullptr;
    NormalButton* submit_ = nullptr;
    ShakeWidget* shake_ = nullptr;
    bool submitting_ = false;
    std::shared_ptr<platform::state::RxList<QVariant>> groupSuggestions_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
