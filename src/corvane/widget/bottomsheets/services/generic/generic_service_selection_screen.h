// The full page "Select Services & Spare Parts" over a job sheet, a voucher, an AMC sale or a
// commission form. It owns no business data: everything listed, picked and edited lives in the
// selection controller it is given, and stays there when the page closes.
//
// The page holds the frame: the tabs (Complaints, Services, Spare Parts, AMC Plans, each only
// when asked for; AMC only without a job sheet or with a job sheet that has a vehicle), the app
// bar with the business GST switch and the bulk import and export of the tab on screen, the
// arrow keys and Enter of the shared search field, and the bottom button. "Save" first sends
// the user to the tab of the first fault with the faulty items opened; back (arrow, Esc,
// Alt+Left, the window's back) saves leniently and never buys an AMC plan.
#pragma once

#include "corvane/widget/bottomsheets/services/generic/controllers/service_selection_controller_interface.h"
#include "platform/state/rx.h"
#include "platform/state/rx_map.h"
#include "platform/state/subscription.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QStackedWidget;

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class AccountSettingController;
class CustomListController;
class CustomSegmentedTabBar;
class ImportExportController;
class NormalButton;
class ShakeWidget;

class GenericServiceSelectionScreen final : public QWidget {
    Q_OBJECT
public:
    using Controller = std::shared_ptr<ServiceSelectionControllerInterface>;
    using TextField = ServiceSelectionControllerInterface::TextField;

    static inline const QString kTitle = QStringLiteral("Select Services & Spare Parts");
    static inline const QString kComplaints = QStringLiteral("Complaints");
    static inline const QString kServices = QStringLiteral("Services");
    static inline const QString kSpareParts = QStringLiteral("Spare Parts");
    static inline const QString kAmcPlans = QStringLiteral("AMC Plans");
    static inline const QString kRouteName = QStringLiteral("/service-selection");
    // The pause after switching to the tab of a fault, before the save shakes the button.
    static constexpr int redirectWaitMs = 300;
    static constexpr int saveButtonHeight = 54;

    GenericServiceSelectionScreen(bool showComplaints, bool showServices, bool showSpareParts,
                                  bool showAmc, bool showCommissionFields,
                                  SelectionFlow selectionFlow, Controller controller,
                                  QWidget* parent = nullptr);
    ~GenericServiceSelectionScreen() override;

    [[nodiscard]] const Controller& controller() const { return controller_; }
    [[nodiscard]] SelectionFlow selectionFlow() const { return selectionFlow_; }
    [[nodiscard]] bool showCommissionFields() const { return showCommissionFields_; }

    // ---- Tabs ----
    [[nodiscard]] const QStringList& tabLabels() const { return tabLabels_; }
    [[nodiscard]] int currentTabIndex() const { return currentTabIndex_; }
    [[nodiscard]] QString currentTabLabel() const;
    [[nodiscard]] int highlightedIndex() const { return highlightedIndex_; }
    // The segmented bar; null with fewer than two tabs.
    [[nodiscard]] CustomSegmentedTabBar* tabBar() const { return tabBar_; }
    // The body of a tab; null when the page has no such tab.
    [[nodiscard]] QWidget* tabBody(const QString& label) const;
    // Shows tab `index` (as a click on its title does).
    void selectTab(int index);
    // Shows the tab titled `label` when the page has it.
    void redirectToTab(const QString& label);

    // ---- Keyboard of the shared search field ----
    // Arrow keys and Enter over the ordered list of the tab on screen; true when the key was
    // used, false when it goes on to the field.
    bool handleSearchKeyEvent(QKeyEvent* event);
    // Makes `field` a search field of the page: its keys go through handleSearchKeyEvent first.
    void attachSearchField(QWidget* field);

    // ---- Services for the tab bodies and the item editors ----
    // Items whose editor body is open: "service_" or "part_" + id; a missing key counts as open.
    platform::state::RxMap<QString, bool>& expandedItems() { return expandedItems_; }
    [[nodiscard]] bool isExpanded(const QString& key) const;
    platform::state::Rx<bool>& complaintFieldError() { return complaintFieldError_; }
    platform::state::Rx<bool>& serviceFieldError() { return serviceFieldError_; }
    platform::state::Rx<bool>& partFieldError() { return partFieldError_; }
    platform::state::Rx<bool>& amcPlanFieldError() { return amcPlanFieldError_; }
    // Reports the focus of `field` under `key`: once the key has had focus, every later loss
    // of focus runs onFocusLost. The first registration of a key keeps its callback.
    void manageFocus(const QString& key, QWidget* field, std::function<void()> onFocusLost);
    // Refreshes the page whenever `field` changes; a field given twice is listened to once.
    void listenToController(const TextField& field);

    // ---- Save and back ----
    [[nodiscard]] QString saveButtonLabel() const;
    [[nodiscard]] NormalButton* saveButton() const { return saveButton_; }
    [[nodiscard]] ShakeWidget* saveShake() const { return saveShake_; }
    [[nodiscard]] bool isSaving() const { return isSaving_.get(); }
    // The press of the bottom button.
    QCoro::Task<> pressSave();
    // The back flow; true when the page may close.
    QCoro::Task<bool> handleSystemBackButton();
    // The tab of the first fault of the picked items (the faulty ones are opened); none when
    // nothing is wrong that this page checks.
    std::optional<QString> getTabForError();

    // ---- GST switch ----
    // Turns the business's sub-GST setting to `on` as the switch does; a refused update puts
    // the setting, the selection's GST mode and the switch back.
    QCoro::Task<> changeGst(bool on);

private:
    QCoro::Task<bool> validateAndSave();
    void addTab(const QString& label);
    QWidget* buildTabBody(const QString& label);
    QWidget* buildGstSwitch();
    QWidget* buildBulkActions();
    void handleTabChange(int index);
    void clearSearchAndCloseKeyboard();
    void refreshSaveLabel();
    void closePage();
    void runImport();
    void runExport(const QString& choice);
    [[nodiscard]] int currentListSize() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    const bool showComplaints_;
    const bool showServices_;
    const bool showSpareParts_;
    const bool showAmc_;
    const bool showCommissionFields_;
    const SelectionFlow selectionFlow_;
    Controller controller_;
    std::shared_ptr<AccountSettingController> settings_;
    std::shared_ptr<CustomListController> lists_;
    std::shared_ptr<ImportExportController> importExport_;

    QStringList tabLabels_;
    QList<QWidget*> tabViews_;
    platform::state::Rx<int> activeTabIndex_{0};
    int currentTabIndex_ = 0;
    int highlightedIndex_ = -1;
    platform::state::RxMap<QString, bool> expandedItems_;
    platform::state::Rx<bool> complaintFieldError_{false};
    platform::state::Rx<bool> serviceFieldError_{false};
    platform::state::Rx<bool> partFieldError_{false};
    platform::state::Rx<bool> amcPlanFieldError_{false};
    platform::state::Rx<bool> isSaving_{false};
    bool isHandlingBack_ = false;
    bool isSubmitting_ = false;

    struct ManagedFocus {
        std::function<void()> onFocusLost;
        bool hadFocus = false;
    };
    QHash<QString, ManagedFocus> managedFocus_;
    QList<QPointer<QWidget>> focusFields_;
    QSet<QObject*> searchFields_;
    QSet<TextEditingController*> listenedControllers_;

    CustomSegmentedTabBar* tabBar_ = nullptr;
    QStackedWidget* views_ = nullptr;
    platform::ui::RxRebuilder* bulkSlot_ = nullptr;
    NormalButton* saveButton_ = nullptr;
    ShakeWidget* saveShake_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
