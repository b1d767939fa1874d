#include "corvane/widget/bottomsheets/services/generic/generic_service_selection_screen.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/bottomsheets/services/generic/amc_plan_list_tab.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/bottomsheets/services/generic/selection_list_tab.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/customer/controllers/import_export_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/number/amount.h"
#include "platform/state/registry.h"
#include "platform/ui/rx_rebuilder.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <boost/json/object.hpp>

namespace corvane {

namespace {

using platform::state::Registry;

// An amount text ("1,250" reads as 1250); 0 when it is none.
double amountOf(const QString& text) {
    return platform::number::parseAmount(text.trimmed());
}

QString fieldText(const ServiceSelectionControllerInterface::TextFields& fields, qint64 id) {
    const auto found = fields.constFind(id);
    if (found == fields.constEnd() || !*found)
        return {};
    return (*found)->text();
}

// The commission of an item is missing, or above its price while the price is above 0.
bool commissionFaulty(const ServiceSelectionControllerInterface::TextFields& commissions,
                      const ServiceSelectionControllerInterface::TextFields& prices, qint64 id) {
    const QString commission = fieldText(commissions, id).trimmed();
    if (commission.isEmpty())
        return true;
    const double price = amountOf(fieldText(prices, id));
    return price > 0 && amountOf(commission) > price;
}

QCoro::Task<bool> saveStrict(GenericServiceSelectionScreen::Controller controller,
                             QPointer<QWidget> context, bool showCommissionFields) {
    SelectionSaveOptions options;
    options.validateQuantity = true;
    options.showCommissionFields = showCommissionFields;
    auto task = controller->save(context.data(), options);
    const bool saved = co_await task;
    co_return saved;
}

// The AMC tab needs a vehicle when a job sheet is open.
bool amcAllowed() {
    return GenericServiceSelectionController::jobsheetAllowsAmc();
}

} // namespace

GenericServiceSelectionScreen::GenericServiceSelectionScreen(bool showComplaints, bool showServices,
                                                             bool showSpareParts, bool showAmc,
                                                             bool showCommissionFields,
                                                             SelectionFlow selectionFlow,
                                                             Controller controller, QWidget* parent)
    : QWidget(parent)
    , showComplaints_(showComplaints)
    , showServices_(showServices)
    , showSpareParts_(showSpareParts)
    , showAmc_(showAmc)
    , showCommissionFields_(showCommissionFields)
    , selectionFlow_(selectionFlow)
    , controller_(std::move(controller)) {
    setObjectName(QStringLiteral("genericServiceSelectionScreen"));
    setAutoFillBackground(true);
    importExport_ = Registry::instance().put<ImportExportController>(
        [] { return std::make_shared<ImportExportController>(); });

    // Start, in this order: a fresh validation state, the GST slabs, the account settings,
    // the selection's GST mode.
    FormValidationUX::reset();
    lists_ = Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); });
    if (lists_->gstTaxList.get().isEmpty())
        platform::async::fireAndForget(lists_->fetchGstTaxList(), this);
    settings_ = Registry::instance().put<AccountSettingController>(
        [] { return std::make_shared<AccountSettingController>(); });
    if (!settings_->hasFetched)
        platform::async::fireAndForget(settings_->fetchAccountSettingList(), this);
    controller_->updateGstStatus();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    if (showComplaints_)
        addTab(kComplaints);
    if (showServices_)
        addTab(kServices);
    if (showSpareParts_)
        addTab(kSpareParts);
    if (showAmc_ && amcAllowed())
        addTab(kAmcPlans);

    // App bar: back arrow, GST switch, bulk actions of the tab on screen.
    AppBarOptions bar;
    bar.onBackPressed = [self = QPointer<GenericServiceSelectionScreen>(this)] {
        platform::nav::Navigator* navigator = platform::nav::Navigator::current();
        if (self && navigator && navigator->currentPage() == self)
            platform::async::fireAndForget(navigator->requestBack(), self);
    };
    auto* gst = new platform::ui::RxRebuilder([this] { return buildGstSwitch(); });
    gst->setObjectName(QStringLiteral("gstSwitchSlot"));
    gst->watch(settings_->isGst);
    gst->watch(settings_->isSubGst);
    bulkSlot_ = new platform::ui::RxRebuilder([this] { return buildBulkActions(); });
    bulkSlot_->setObjectName(QStringLiteral("bulkActionsSlot"));
    bulkSlot_->watch(activeTabIndex_);
    bulkSlot_->watch(lists_->isCustomerImport);
    bulkSlot_->watch(lists_->isVehicleImport);
    bulkSlot_->watch(lists_->isComplaintImport);
    bulkSlot_->watch(lists_->isServiceImport);
    bulkSlot_->watch(lists_->isProductImport);
    bar.actions = {gst, bulkSlot_};
    QWidget* appBar = customAppBar(kTitle, bar, this);
    appBar->setObjectName(QStringLiteral("selectionAppBar"));
    root->addWidget(appBar);

    if (tabLabels_.size() >= 2) {
        CustomSegmentedTabBar::Options options;
        options.tabs = tabLabels_;
        options.isScrollable = true;
        options.onTap = [this](int index) { selectTab(index); };
        tabBar_ = new CustomSegmentedTabBar(activeTabIndex_, options, this);
        tabBar_->setObjectName(QStringLiteral("selectionTabBar"));
        root->addWidget(tabBar_);
    }

    views_ = new QStackedWidget(this);
    views_->setObjectName(QStringLiteral("selectionTabViews"));
    for (QWidget* view : std::as_const(tabViews_))
        views_->addWidget(view);
    root->addWidget(views_, 1);

    // Bottom button.
    saveButton_ =
        new NormalButton(QString(), [this] { platform::async::fireAndForget(pressSave(), this); });
    saveButton_->setObjectName(QStringLiteral("selectionSaveButton"));
    saveButton_->setButtonHeight(saveButtonHeight);
    saveButton_->setIsLoading(&isSaving_);
    saveShake_ = new ShakeWidget(saveButton_, this);
    saveShake_->setObjectName(QStringLiteral("selectionSaveShake"));
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("selectionBottomBar"));
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(16, 8, 16, 12);
    bottomLayout->addWidget(saveShake_);
    root->addWidget(bottom);

    const auto relabel = [this](const auto&) { refreshSaveLabel(); };
    subscriptions_.push_back(controller_->selectedAmcPlanRef().listen(relabel));
    subscriptions_.push_back(controller_->selectedComplaintsRef().listen(relabel));
    subscriptions_.push_back(controller_->selectedServicesRef().listen(relabel));
    subscriptions_.push_back(controller_->selectedVehicleProductsRef().listen(relabel));
    refreshSaveLabel();

    if (auto* navigator = platform::nav::Navigator::current())
        navigator->setBackHandler(this, [this] { return handleSystemBackButton(); });

    // After the first frame: forget old searches, then load the lists again.
    QTimer::singleShot(0, this, [this] {
        controller_->resetSearchState();
        platform::async::fireAndForget(controller_->refreshAllData(), this);
    });
}

GenericServiceSelectionScreen::~GenericServiceSelectionScreen() {
    // The focus reports and the text listeners end here; the text fields belong to the
    // selection and stay.
    // The fields are children of the page and die after its members: they must no longer
    // report to it.
    for (QObject* field : std::as_const(searchFields_)) {
        field->removeEventFilter(this);
        disconnect(field, nullptr, this, nullptr);
    }
    searchFields_.clear();
    for (const QPointer<QWidget>& field : std::as_const(focusFields_))
        if (field)
            field->removeEventFilter(this);
    focusFields_.clear();
    managedFocus_.clear();
    FormValidationUX::reset();
    for (TextEditingController* field : std::as_const(listenedControllers_))
        disconnect(field, nullptr, this, nullptr);
    listenedControllers_.clear();
    subscriptions_.clear();
    saveButton_->setIsLoading(nullptr);
}

// ---- Tabs ----------------------------------------------------------------------------------

void GenericServiceSelectionScreen::addTab(const QString& label) {
    tabLabels_.append(label);
    tabViews_.append(buildTabBody(label));
}

QWidget* GenericServiceSelectionScreen::buildTabBody(const QString& label) {
    // The list tabs and the AMC tab run on the shared selection controller; a tab over another
    // kind of controller shows its name over an empty list.
    const auto selection =
        std::dynamic_pointer_cast<GenericServiceSelectionController>(controller_);
    std::optional<SelectionListTab::Kind> kind;
    if (label == kComplaints)
        kind = SelectionListTab::Kind::complaints;
    else if (label == kServices)
        kind = SelectionListTab::Kind::services;
    else if (label == kSpareParts)
        kind = SelectionListTab::Kind::parts;
    if (kind && selection) {
        auto* tab = new SelectionListTab(*kind, this, selection, lists_);
        tab->setObjectName(QStringLiteral("tabBody_") + label);
        return tab;
    }
    if (label == kAmcPlans && selection) {
        auto* tab = new AmcPlanListTab(this, selection);
        tab->setObjectName(QStringLiteral("tabBody_") + label);
        return tab;
    }
    EmptyStateWidget::Options options;
    options.icon = QStringLiteral("inventory_2");
    options.message = label;
    auto* body = new EmptyStateWidget(options);
    body->setObjectName(QStringLiteral("tabBody_") + label);
    return body;
}

QString GenericServiceSelectionScreen::currentTabLabel() const {
    return currentTabIndex_ >= 0 && currentTabIndex_ < tabLabels_.size()
               ? tabLabels_.at(currentTabIndex_)
               : QString();
}

QWidget* GenericServiceSelectionScreen::tabBody(const QString& label) const {
    const qsizetype index = tabLabels_.indexOf(label);
    return index < 0 ? nullptr : tabViews_.at(index);
}

void GenericServiceSelectionScreen::selectTab(int index) {
    if (index < 0 || index >= tabLabels_.size())
        return;
    views_->setCurrentIndex(index);
    handleTabChange(index);
}

void GenericServiceSelectionScreen::handleTabChange(int index) {
    currentTabIndex_ = index;
    highlightedIndex_ = -1;
    activeTabIndex_.set(index);
}

void GenericServiceSelectionScreen::redirectToTab(const QString& label) {
    if (tabLabels_.isEmpty())
        return;
    const qsizetype index = tabLabels_.indexOf(label);
    if (index < 0 || index == views_->currentIndex())
        return;
    selectTab(int(index));
}

// ---- Keyboard ------------------------------------------------------------------------------

int GenericServiceSelectionScreen::currentListSize() const {
    const QString tab = currentTabLabel();
    if (tab == kComplaints)
        return int(controller_->sortedComplaintList().size());
    if (tab == kServices)
        return int(controller_->sortedServiceList().size());
    if (tab == kSpareParts)
        return int(controller_->sortedVehicleProductList().size());
    return 0;
}

bool GenericServiceSelectionScreen::handleSearchKeyEvent(QKeyEvent* event) {
    if (event == nullptr || event->type() != QEvent::KeyPress)
        return false;
    const int n = currentListSize();
    if (n == 0)
        return false;
    switch (event->key()) {
    case Qt::Key_Down:
        highlightedIndex_ = highlightedIndex_ + 1 >= n ? 0 : highlightedIndex_ + 1;
        return true;
    case Qt::Key_Up:
        highlightedIndex_ = highlightedIndex_ - 1 < 0 ? n - 1 : highlightedIndex_ - 1;
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (highlightedIndex_ < 0 || highlightedIndex_ >= n)
            return false;
        const QString tab = currentTabLabel();
        if (tab == kComplaints)
            controller_->toggleComplaintSelection(
                controller_->sortedComplaintList().at(highlightedIndex_));
        else if (tab == kServices)
            controller_->toggleServiceSelection(
                controller_->sortedServiceList().at(highlightedIndex_));
        else
            controller_->toggleVehicleProductsSelection(
                controller_->sortedVehicleProductList().at(highlightedIndex_));
        return true;
    }
    default:
        return false;
    }
}

void GenericServiceSelectionScreen::attachSearchField(QWidget* field) {
    if (field == nullptr || searchFields_.contains(field))
        return;
    searchFields_.insert(field);
    field->installEventFilter(this);
    connect(field, &QObject::destroyed, this,
            [this](QObject* gone) { searchFields_.remove(gone); });
}

bool GenericServiceSelectionScreen::eventFilter(QObject* watched, QEvent* event) {
    if (searchFields_.contains(watched) && event->type() == QEvent::KeyPress)
        return handleSearchKeyEvent(static_cast<QKeyEvent*>(event));
    const QString key = watched->property("selectionFocusKey").toString();
    if (!key.isEmpty()) {
        auto found = managedFocus_.find(key);
        if (found != managedFocus_.end()) {
            if (event->type() == QEvent::FocusIn) {
                found->hadFocus = true;
            } else if (event->type() == QEvent::FocusOut && found->hadFocus && found->onFocusLost) {
                const std::function<void()> callback = found->onFocusLost;
                callback();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GenericServiceSelectionScreen::mousePressEvent(QMouseEvent* event) {
    // A click on free space of the page: the field being edited lets go of the keyboard.
    KeyboardDismissHelper::dismiss(this);
    QWidget::mousePressEvent(event);
}

// ---- Services for the tabs -----------------------------------------------------------------

bool GenericServiceSelectionScreen::isExpanded(const QString& key) const {
    const QMap<QString, bool>& map = expandedItems_.get();
    const auto found = map.constFind(key);
    return found == map.constEnd() || *found;
}

void GenericServiceSelectionScreen::manageFocus(const QString& key, QWidget* field,
                                                std::function<void()> onFocusLost) {
    if (!managedFocus_.contains(key))
        managedFocus_.insert(key, ManagedFocus{std::move(onFocusLost), false});
    if (field == nullptr || field->property("selectionFocusKey").toString() == key)
        return;
    field->setProperty("selectionFocusKey", key);
    field->installEventFilter(this);
    focusFields_.removeIf([](const QPointer<QWidget>& known) { return known.isNull(); });
    focusFields_.append(field);
}

void GenericServiceSelectionScreen::listenToController(const TextField& field) {
    if (!field || listenedControllers_.contains(field.get()))
        return;
    TextEditingController* raw = field.get();
    listenedControllers_.insert(raw);
    connect(raw, &TextEditingController::textChanged, this, [this] { refreshSaveLabel(); });
    connect(raw, &QObject::destroyed, this, [this, raw] { listenedControllers_.remove(raw); });
}

// ---- App bar -------------------------------------------------------------------------------

QWidget* GenericServiceSelectionScreen::buildGstSwitch() {
    auto* slot = new QWidget;
    slot->setObjectName(QStringLiteral("gstSwitch"));
    auto* row = new QHBoxLayout(slot);
    row->setContentsMargins(0, 0, 8, 0);
    row->setSpacing(6);
    // Complaints carry no price: a page of complaints only has no GST to switch.
    if (!settings_->isGstEnabled() || (!showServices_ && !showSpareParts_ && !showAmc_)) {
        slot->setFixedSize(0, 0);
        return slot;
    }
    const bool on = settings_->isSubGstEnabled();
    auto* label = new QLabel(on ? QStringLiteral("GST ON") : QStringLiteral("GST OFF"), slot);
    label->setObjectName(QStringLiteral("gstSwitchLabel"));
    label->setStyleSheet(QStringLiteral("font-weight: 600; font-size: 12px; color: %1;")
                             .arg(ThemeColors::accent().name()));
    auto* toggle =
        new CustomSwitch(on, [self = QPointer<GenericServiceSelectionScreen>(this)](bool value) {
            if (self)
                platform::async::fireAndForget(self->changeGst(value), self);
        });
    toggle->setObjectName(QStringLiteral("gstSwitchToggle"));
    toggle->setAccessibleName(QStringLiteral("GST"));
    row->addWidget(label);
    row->addWidget(toggle);
    return slot;
}

QCoro::Task<> GenericServiceSelectionScreen::changeGst(bool on) {
    // Kept by value: the page may close while the update runs, the settings stay consistent.
    const std::shared_ptr<AccountSettingController> settings = settings_;
    const Controller selection = controller_;
    const int oldSubGst = settings->isSubGst.get();
    const bool oldWithGst = selection->isWithGstRef().get();
    settings->isSubGst.set(on ? 1 : 0);
    selection->isWithGstRef().set(on);
    boost::json::object changes;
    changes["is_sub_gst"] = on ? 1 : 0;
    auto update = settings->updateAccountSettings(QPointer<QWidget>(this), std::move(changes));
    const bool accepted = co_await update;
    if (!accepted) {
        // The server kept the old setting: so does the page.
        settings->isSubGst.set(oldSubGst);
        selection->isWithGstRef().set(oldWithGst);
    }
    selection->refreshUIRef().set(selection->refreshUIRef().get() + 1);
}

QWidget* GenericServiceSelectionScreen::buildBulkActions() {
    auto* slot = new QWidget;
    slot->setObjectName(QStringLiteral("bulkActions"));
    auto* row = new QHBoxLayout(slot);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    const bool anyImport = lists_->isCustomerImport.get() || lists_->isVehicleImport.get() ||
                           lists_->isComplaintImport.get() || lists_->isServiceImport.get() ||
                           lists_->isProductImport.get();
    const QString tab = currentTabLabel();
    if (!anyImport || tabLabels_.isEmpty() || tab == kAmcPlans) {
        slot->setFixedSize(0, 0);
        return slot;
    }
    auto* bulk = new QPushButton(QStringLiteral("+ Add Bulk"), slot);
    bulk->setObjectName(QStringLiteral("addBulkButton"));
    bulk->setFlat(true);
    bulk->setCursor(Qt::PointingHandCursor);
    connect(bulk, &QPushButton::clicked, this, [this] { runImport(); });
    ExportMenuOptions menu;
    const auto choose = [self = QPointer<GenericServiceSelectionScreen>(this)](QString choice) {
        return [self, choice] {
            if (self)
                self->runExport(choice);
        };
    };
    menu.onExcel = choose(QStringLiteral("excel"));
    menu.onPdf = choose(QStringLiteral("pdf"));
    menu.onPrint = choose(QStringLiteral("print"));
    menu.onWhatsapp = choose(QStringLiteral("whatsapp"));
    QToolButton* exportMenu =
        CardActionHelper::buildExportMenu(QStringLiteral("Service Selection Report"), menu, slot);
    exportMenu->setObjectName(QStringLiteral("selectionExportMenu"));
    row->addWidget(bulk);
    row->addWidget(exportMenu);
    return slot;
}

void GenericServiceSelectionScreen::runImport() {
    const Controller selection = controller_;
    auto onDone = [selection] { platform::async::fireAndForget(selection->refreshAllData()); };
    const QString tab = currentTabLabel();
    if (tab == kComplaints)
        platform::async::fireAndForget(importExport_->importComplaints(onDone), this);
    else if (tab == kServices)
        platform::async::fireAndForget(importExport_->importServices(onDone), this);
    else if (tab == kSpareParts)
        platform::async::fireAndForget(importExport_->importProducts(onDone), this);
}

void GenericServiceSelectionScreen::runExport(const QString& choice) {
    const auto [format, action] = ImportExportController::exportChoice(choice);
    const QString tab = currentTabLabel();
    if (tab == kComplaints)
        platform::async::fireAndForget(importExport_->exportComplaints(format, action), this);
    else if (tab == kServices)
        platform::async::fireAndForget(importExport_->exportServices(format, action), this);
    else if (tab == kSpareParts)
        platform::async::fireAndForget(importExport_->exportProducts(format, action), this);
}

// ---- Save and back -------------------------------------------------------------------------

QString GenericServiceSelectionScreen::saveButtonLabel() const {
    if (controller_->selectedAmcPlanRef().get().has_value())
        return QStringLiteral("Purchase Plan & Save");
    if (!controller_->selectedComplaintsRef().get().isEmpty() ||
        !controller_->selectedServicesRef().get().isEmpty() ||
        !controller_->selectedVehicleProductsRef().get().isEmpty())
        return QStringLiteral("Save");
    return QStringLiteral("Continue Without Selection");
}

void GenericServiceSelectionScreen::refreshSaveLabel() {
    if (saveButton_)
        saveButton_->setText(saveButtonLabel());
}

QCoro::Task<> GenericServiceSelectionScreen::pressSave() {
    if (isSubmitting_ || isHandlingBack_)
        co_return;
    isSubmitting_ = true;
    isSaving_.set(true);
    const QPointer<GenericServiceSelectionScreen> self(this);
    bool saved = false;
    try {
        auto validation = validateAndSave();
        saved = co_await validation;
    } catch (...) {
        if (self) {
            isSubmitting_ = false;
            isSaving_.set(false);
        }
        throw;
    }
    if (!self)
        co_return;
    isSubmitting_ = false;
    isSaving_.set(false);
    if (saved)
        closePage();
}

QCoro::Task<bool> GenericServiceSelectionScreen::validateAndSave() {
    KeyboardDismissHelper::dismiss(this);
    const QPointer<GenericServiceSelectionScreen> self(this);
    const std::optional<QString> tab = getTabForError();
    if (tab) {
        redirectToTab(*tab);
        co_await platform::async::delay(redirectWaitMs);
        if (!self)
            co_return false;
    }
    const Controller selection = controller_;
    const bool commission = showCommissionFields_;
    const QPointer<QWidget> context(this);
    std::function<QCoro::Task<bool>()> validate = [selection, context, commission] {
        return saveStrict(selection, context, commission);
    };
    auto run = FormValidationUX::runValidation(this, saveShake_, std::move(validate));
    const bool saved = co_await run;
    co_return saved;
}

std::optional<QString> GenericServiceSelectionScreen::getTabForError() {
    ServiceSelectionControllerInterface& c = *controller_;
    const bool withGst = c.isWithGstRef().get();
    const auto open = [this](const QString& key) { expandedItems_.insert(key, true); };
    const auto serviceKey = [](qint64 id) {
        return QStringLiteral("service_") + QString::number(id);
    };
    const auto partKey = [](qint64 id) { return QStringLiteral("part_") + QString::number(id); };
    const auto blank = [](const TextField& field) {
        return !field || field->text().trimmed().isEmpty();
    };

    if (showServices_) {
        const auto withoutPrice = c.getServicesWithoutPrice();
        if (!withoutPrice.isEmpty()) {
            for (const auto& service : withoutPrice)
                open(serviceKey(service.id.value_or(0)));
            return kServices;
        }
        if (withGst) {
            for (const auto& service : c.selectedServicesRef().get()) {
                const qint64 id = service.id.value_or(0);
                if (blank(c.getServiceHsnController(id, QString())) ||
                    blank(c.getServiceGstTaxController(id, QString()))) {
                    open(serviceKey(id));
                    return kServices;
                }
            }
        }
        if (showCommissionFields_) {
            for (const auto& service : c.selectedServicesRef().get()) {
                const qint64 id = service.id.value_or(0);
                if (commissionFaulty(c.commissionControllersRef(), c.priceControllersRef(), id)) {
                    open(serviceKey(id));
                    return kServices;
                }
            }
        }
    }
    if (showSpareParts_) {
        const auto withoutPrice = c.getVehicleProductsWithoutPrice();
        if (!withoutPrice.isEmpty()) {
            for (const auto& part : withoutPrice)
                open(partKey(part.id.value_or(0)));
            return kSpareParts;
        }
        const auto withoutQuantity = c.getVehicleProductsWithoutQuantity();
        if (!withoutQuantity.isEmpty()) {
            for (const auto& part : withoutQuantity)
                open(partKey(part.id.value_or(0)));
            return kSpareParts;
        }
        if (withGst) {
            for (const auto& part : c.selectedVehicleProductsRef().get()) {
                const qint64 id = part.id.value_or(0);
                if (blank(c.getProductHsnController(id, QString())) ||
                    blank(c.getProductGstTaxController(id, QString()))) {
                    open(partKey(id));
                    return kSpareParts;
                }
            }
        }
        if (showCommissionFields_) {
            for (const auto& part : c.selectedVehicleProductsRef().get()) {
                const qint64 id = part.id.value_or(0);
                if (commissionFaulty(c.vehicleProductCommissionControllersRef(),
                                     c.vehicleProductPriceControllersRef(), id)) {
                    open(partKey(id));
                    return kSpareParts;
                }
            }
        }
    }
    return std::nullopt;
}

QCoro::Task<bool> GenericServiceSelectionScreen::handleSystemBackButton() {
    if (isHandlingBack_ || isSubmitting_)
        co_return false;
    // A part's typed quantity that is not above 0 would leave as the last good one: back stays
    // on that part, as "Save" does, so nothing typed is replaced unasked.
    if (showSpareParts_) {
        const auto withoutQuantity = controller_->getVehicleProductsWithoutQuantity();
        if (!withoutQuantity.isEmpty()) {
            for (const auto& part : withoutQuantity)
                expandedItems_.insert(
                    QStringLiteral("part_") + QString::number(part.id.value_or(0)), true);
            redirectToTab(kSpareParts);
            FormValidationUX::handleInvalidSubmit(this, saveShake_);
            co_return false;
        }
    }
    isHandlingBack_ = true;
    isSaving_.set(true);
    const QPointer<GenericServiceSelectionScreen> self(this);
    clearSearchAndCloseKeyboard();
    // Lenient: no quantity or commission check, and never the purchase of a chosen AMC plan
    // (the plan stays chosen for "Purchase Plan & Save" or the job sheet's own save).
    SelectionSaveOptions options;
    options.validateQuantity = false;
    options.showCommissionFields = false;
    options.purchasePlan = false;
    const Controller selection = controller_;
    try {
        auto save = selection->save(this, options);
        co_await save;
    } catch (...) {
        if (self) {
            isHandlingBack_ = false;
            isSaving_.set(false);
        }
        throw;
    }
    if (self) {
        isHandlingBack_ = false;
        isSaving_.set(false);
    }
    co_return true;
}

void GenericServiceSelectionScreen::clearSearchAndCloseKeyboard() {
    KeyboardDismissHelper::dismiss(this);
    for (platform::state::Rx<TextField>* field :
         {&controller_->newComplaintControllerRef(), &controller_->newServiceControllerRef(),
          &controller_->newVehicleProductControllerRef()}) {
        if (field->get())
            field->get()->clear();
    }
    controller_->resetSearchState();
}

void GenericServiceSelectionScreen::closePage() {
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    if (navigator != nullptr && navigator->currentPage() == this)
        navigator->back();
}

} // namespace corvane
