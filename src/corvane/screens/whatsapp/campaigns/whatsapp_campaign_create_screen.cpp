#include "corvane/screens/whatsapp/campaigns/whatsapp_campaign_create_screen.h"

#include "corvane/screens/whatsapp/campaigns/campaign_recipients_dialog.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/custom_filter_button.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int kContactDelayMs = 500;
constexpr int kFilterButtonSize = 44;

// A chip of the contact section: an icon and a label, filled in the primary colour when on.
void styleChip(QPushButton* chip, const QString& icon, bool filled) {
    chip->setIcon(QIcon(platform::ui::materialIconPixmap(
        icon, 16, filled ? ThemeColors::onAccent() : ThemeColors::accent())));
    chip->setStyleSheet(themed(
        filled ? QStringLiteral("QPushButton { color: @onAccent; background: @accent; border: 1px "
                                "solid @accent; border-radius: 16px; padding: 6px 12px; "
                                "font-size: 13px; font-weight: 600; }")
               : QStringLiteral("QPushButton { color: @accent; background: @rowHighlight; border: "
                                "1px solid @line; border-radius: 16px; padding: 6px 12px; "
                                "font-size: 13px; font-weight: 600; }")));
}

QPushButton* chip(const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The filter value sent, as the one-element selection the sheet starts from.
QStringList selectionOf(const QString& value) {
    return value.isEmpty() ? QStringList{} : QStringList{value};
}

} // namespace

QStringList WhatsAppCampaignCreateScreen::customerTypeOptions() {
    return {QString(), QStringLiteral("customer"), QStringLiteral("account_customer"),
            QStringLiteral("customer_lead")};
}

QString WhatsAppCampaignCreateScreen::customerTypeLabel(const QString& type) {
    if (type.isEmpty())
        return QStringLiteral("All Types");
    QString words = type;
    words.replace(QLatin1Char('_'), QLatin1Char(' '));
    return words.left(1).toUpper() + words.mid(1).toLower();
}

QString WhatsAppCampaignCreateScreen::templateLabel(const WhatsAppTemplateListItem& item) {
    QString label = item.templateName.value_or(QString());
    const QString category = item.category.value_or(QString());
    if (!category.isEmpty())
        label += QStringLiteral(" (") + category.toLower() + QLatin1Char(')');
    return label;
}

QString WhatsAppCampaignCreateScreen::customerLabel(const CustomerListData& customer) {
    return customer.username.value_or(QString()) + QStringLiteral(" (") +
           customer.phoneno.value_or(QString()) + QLatin1Char(')');
}

WhatsAppCampaignCreateScreen::WhatsAppCampaignCreateScreen(QWidget* parent)
    : ControllerPage(WhatsAppCampaignController::findOrPut(), parent)
    , lists_(platform::state::Registry::instance().put<CustomListController>(
          [] { return std::make_shared<CustomListController>(); }))
    , groupSuggestions_(std::make_shared<platform::state::RxList<QVariant>>()) {
    setObjectName(QStringLiteral("whatsAppCampaignCreateScreen"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#whatsAppCampaignCreateScreen { background: @panel; }")));
    WhatsAppCampaignController* c = controller();
    CustomListController* lists = lists_.get();

    // The master lists of the filters, each only while still empty; none awaited.
    if (lists->vehicleCompanyList.get().isEmpty())
        platform::async::fireAndForget(lists->fetchVehicleCompanies(), lists);
    if (lists->vehicleTypeList.get().isEmpty())
        platform::async::fireAndForget(lists->fetchVehicleTypes(), lists);
    if (lists->fuelTypeList.get().isEmpty())
        platform::async::fireAndForget(lists->fetchFuelTypes(), lists);
    if (lists->gearTypeList.get().isEmpty())
        platform::async::fireAndForget(lists->fetchGearTypes(), lists);
    if (lists->groupNameList.get().isEmpty())
        platform::async::fireAndForget(lists->fetchGroupNameList(QString(), true), lists);

    titleText_ = new TextEditingController(c->titleController.text(), this);
    groupText_ = new TextEditingController(this);
    contactText_ = new TextEditingController(this);

    auto* content = new QWidget();
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("CAMPAIGN DETAILS")));
    form->addWidget(buildDetails());
    form->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("DIRECT CONTACT")));
    form->addWidget(buildContact());
    form->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("SCHEDULE")));
    form->addWidget(buildSchedule());

    submit_ = new NormalButton(QStringLiteral("Create Campaign"), [this] { pressSubmit(); });
    submit_->setObjectName(QStringLiteral("campaignSubmit"));
    submit_->setAccessibleName(QStringLiteral("Create Campaign"));
    // Busy (and deaf) while a create or a "Select All Users" fetch runs.
    submit_->setIsLoading(&c->isSubmitting);
    shake_ = new ShakeWidget(submit_);
    auto* bottom = new QWidget();
    auto* bottomRow = new QVBoxLayout(bottom);
    bottomRow->setContentsMargins(12, 20, 12, 0);
    bottomRow->addWidget(shake_);
    form->addWidget(bottom);
    form->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Create Campaign")));
    column->addWidget(FormUIHelper::buildRedesignFormWrapper(content), 1);

    watches_.push_back(c->selectedUsers.listen([this](const auto&) { refreshChips(); }));
    watches_.push_back(c->allUsersSelected.listen([this](bool) { refreshChips(); }));
    watches_.push_back(lists->customerList.listen(
        [this](const QList<CustomerListData>& rows) { contact_->setSuggestions(rows); }));
    watches_.push_back(
        lists->isCustomerLoading.listen([this](bool loading) { contact_->setIsLoading(loading); }));
    watches_.push_back(
        lists->groupNameList.listen([this](const auto&) { refreshGroupSuggestions(); }));
    connect(groupText_, &TextEditingController::textChanged, this,
            [this] { refreshGroupSuggestions(); });
    refreshChips();
    refreshGroupSuggestions();
}

WhatsAppCampaignCreateScreen::~WhatsAppCampaignCreateScreen() {
    watches_.clear();
}

QWidget* WhatsAppCampaignCreateScreen::buildDetails() {
    WhatsAppCampaignController* c = controller();
    title_ = new BorderTextField();
    title_->setObjectName(QStringLiteral("campaignTitleField"));
    title_->setController(titleText_);
    title_->setLabel(QStringLiteral("Campaign Title *"));
    title_->setHint(QStringLiteral("e.g. Diwali Special Offer"));
    title_->setInputFormatters(
        TextInputFormatterList{std::make_shared<CapitalizingTextInputFormatter>()});
    title_->setHasError(c->titleError.get());
    title_->setOnChanged([c](const QString& text) {
        c->titleController.setText(text);
        if (!text.isEmpty())
            c->titleError.set(false);
    });
    watches_.push_back(c->titleError.listen([this](bool error) { title_->setHasError(error); }));
    // Enter in the title submits, through the same guard as the button.
    title_->installEventFilter(this);
    for (QWidget* inner : title_->findChildren<QWidget*>())
        inner->installEventFilter(this);

    auto* templates = new platform::ui::RxRebuilder([this] { return buildTemplateField(); });
    templates->setObjectName(QStringLiteral("campaignTemplateSlot"));
    templates->watch(c->templates);
    templates->watch(c->isTemplatesLoading);
    templates->watch(c->selectedTemplateId);
    templates->watch(c->templateError);
    templateSlot_ = templates;
    return FormUIHelper::buildRedesignCard({title_, templates});
}

BorderTextField* WhatsAppCampaignCreateScreen::templateField() const {
    return templateSlot_ ? templateSlot_->findChild<BorderTextField*>() : nullptr;
}

QWidget* WhatsAppCampaignCreateScreen::buildTemplateField() {
    WhatsAppCampaignController* c = controller();
    if (c->isTemplatesLoading.get()) {
        auto* box = new QWidget();
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 12, 0, 12);
        row->addWidget(new ScrollToLoadSpinner(), 0, Qt::AlignCenter);
        return box;
    }
    auto* field = new BorderTextField();
    field->setObjectName(QStringLiteral("campaignTemplateField"));
    field->setLabel(QStringLiteral("Select Template *"));
    field->setHint(QStringLiteral("Choose a template"));
    QList<DropdownItem> items;
    for (const WhatsAppTemplateListItem& item : c->templates.get())
        items.append(
            DropdownItem{item.id ? QString::number(*item.id) : QString(), templateLabel(item), {}});
    field->setDropdownItems(items);
    const QString chosen = c->selectedTemplateId.get().value_or(QString());
    field->setSelectedValue(chosen.isEmpty() ? QVariant() : QVariant(chosen));
    field->setHasError(c->templateError.get());
    field->setOnDropdownChanged([c](const QVariant& value) {
        c->selectedTemplateId.set(value.toString());
        c->templateError.set(false);
    });
    return field;
}

QWidget* WhatsAppCampaignCreateScreen::buildContact() {
    WhatsAppCampaignController* c = controller();
    contact_ = new ModernSuggestionField<CustomerListData>();
    contact_->setObjectName(QStringLiteral("campaignContactField"));
    contact_->setController(contactText_);
    contact_->setLabel(QStringLiteral("Direct Contact"));
    contact_->setHint(QStringLiteral("Search by customer name or phone..."));
    contact_->setDebounceDuration(kContactDelayMs);
    contact_->setDisplayStringForOption(
        [](const CustomerListData& customer) { return customerLabel(customer); });
    contact_->setOnChanged([this](const QString& text) { searchCustomers(text); });
    contact_->setOnSelected([this, c](const CustomerListData& customer) {
        c->addDirectContact(customer);
        contactText_->clear();
        lists_->customerList.clear();
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
    });

    auto* filter = new CustomFilterButton(
        [this] { platform::async::fireAndForget(_showFilterSheet(), this); }, kFilterButtonSize);
    filter->setObjectName(QStringLiteral("campaignFilterButton"));
    filter_ = filter;

    auto* box = new QWidget();
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(10);
    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    row->addWidget(contact_, 1);
    row->addWidget(filter, 0, Qt::AlignBottom);
    column->addLayout(row);

    auto* chips = new QHBoxLayout();
    chips->setSpacing(8);
    selectAll_ = chip(QStringLiteral("Select All Users"), QStringLiteral("campaignSelectAll"));
    connect(selectAll_, &QPushButton::clicked, this, [this] {
        const std::shared_ptr<WhatsAppCampaignController> shared = sharedController();
        if (shared->isSubmitting.get())
            return;
        platform::async::fireAndForget(shared->toggleAllUsers(QPointer<QWidget>(this),
                                                              groupText_->text(),
                                                              contactText_->text()),
                                       shared.get());
    });
    preview_ = chip(QStringLiteral("Preview (0)"), QStringLiteral("campaignPreview"));
    styleChip(preview_, QStringLiteral("visibility"), false);
    connect(preview_, &QPushButton::clicked, this,
            [this] { platform::async::fireAndForget(_showSelectedUsersPreviewDialog(), this); });
    chips->addWidget(selectAll_);
    chips->addWidget(preview_);
    chips->addStretch(1);
    column->addLayout(chips);
    return FormUIHelper::buildRedesignCard({box});
}

QWidget* WhatsAppCampaignCreateScreen::buildSchedule() {
    WhatsAppCampaignController* c = controller();
    auto* box = new QWidget();
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(10);
    auto* row = new QHBoxLayout();
    auto* label = new QLabel(QStringLiteral("Schedule Later?"));
    label->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 14px; font-weight: 600;")));
    row->addWidget(label, 1);
    scheduleSwitch_ =
        new CustomSwitch(c->isScheduled.get(), [c](bool on) { c->isScheduled.set(on); });
    scheduleSwitch_->setObjectName(QStringLiteral("campaignScheduleSwitch"));
    scheduleSwitch_->setAccessibleName(QStringLiteral("Schedule Later?"));
    row->addWidget(scheduleSwitch_);
    column->addLayout(row);

    schedule_ = new CustomDateTimePicker();
    schedule_->setObjectName(QStringLiteral("campaignScheduleField"));
    schedule_->setIncludeTime(true);
    schedule_->setLabel(QStringLiteral("Schedule Date & Time"));
    schedule_->setHint(QStringLiteral("Select Date & Time"));
    schedule_->setSelectedDate(c->scheduledAt.get());
    schedule_->setHasError(c->scheduleError.get());
    schedule_->setOnDateSelected([c](std::optional<QDateTime> at) {
        c->scheduledAt.set(at);
        if (at)
            c->scheduleError.set(false);
    });
    schedule_->setVisible(c->isScheduled.get());
    column->addWidget(schedule_);
    // Switching off hides the field and keeps the date (it is then not sent).
    watches_.push_back(c->isScheduled.listen([this](bool on) {
        scheduleSwitch_->setValue(on);
        schedule_->setVisible(on);
    }));
    watches_.push_back(
        c->scheduleError.listen([this](bool error) { schedule_->setHasError(error); }));
    watches_.push_back(c->scheduledAt.listen(
        [this](const std::optional<QDateTime>& at) { schedule_->setSelectedDate(at); }));
    return FormUIHelper::buildRedesignCard({box});
}

void WhatsAppCampaignCreateScreen::searchCustomers(const QString& text) {
    WhatsAppCampaignController* c = controller();
    lists_->customerList.clear();
    const QString query = text.trimmed();
    if (query.size() <= 2)
        return;
    CustomerListFilters filters;
    filters.query = query;
    filters.groupName = groupText_->text();
    filters.companyBrand = c->companyBrand.get();
    filters.vehicleType = c->vehicleType.get();
    filters.fuelType = c->fuelType.get();
    filters.gearType = c->gearType.get();
    platform::async::fireAndForget(lists_->fetchCustomers(1, true, c->customerType.get(), filters),
                                   lists_.get());
}

void WhatsAppCampaignCreateScreen::refreshChips() {
    const WhatsAppCampaignController* c = controller();
    styleChip(selectAll_, QStringLiteral("group"), c->allUsersSelected.get());
    const qsizetype count = c->selectedUsers.size();
    preview_->setText(QStringLiteral("Preview (") + QString::number(count) + QLatin1Char(')'));
    preview_->setAccessibleName(preview_->text());
    preview_->setVisible(count > 0);
}

void WhatsAppCampaignCreateScreen::refreshGroupSuggestions() {
    const QString typed = groupText_->text().trimmed();
    QList<QVariant> shown;
    for (const AccountMasterData& group : lists_->groupNameList.get()) {
        const QString name = group.name.value_or(QString());
        if (!typed.isEmpty() && !name.contains(typed, Qt::CaseInsensitive))
            continue;
        shown.append(
            QVariantMap{{QStringLiteral("id"), group.id ? QString::number(*group.id) : QString()},
                        {QStringLiteral("name"), name}});
    }
    groupSuggestions_->assignAll(shown);
}

bool WhatsAppCampaignCreateScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            pressSubmit();
            return true;
        }
    }
    return ControllerPage::eventFilter(watched, event);
}

void WhatsAppCampaignCreateScreen::pressSubmit() {
    if (submitting_ || controller()->isSubmitting.get())
        return;
    submitting_ = true;
    platform::async::fireAndForget(submit(), this);
}

QCoro::Task<> WhatsAppCampaignCreateScreen::submit() {
    const QPointer<WhatsAppCampaignCreateScreen> self(this);
    const std::shared_ptr<WhatsAppCampaignController> c = sharedController();
    // Every missing input is marked at once; the check clears no flag (the edits do).
    std::function<bool()> check = [c] {
        bool ok = true;
        if (c->titleController.text().trimmed().isEmpty()) {
            c->titleError.set(true);
            ok = false;
        }
        if (c->selectedTemplateId.get().value_or(QString()).isEmpty()) {
            c->templateError.set(true);
            ok = false;
        }
        if (c->isScheduled.get() && !c->scheduledAt.get()) {
            c->scheduleError.set(true);
            ok = false;
        }
        return ok;
    };
    auto checking = FormValidationUX::runValidation(this, shake_, std::move(check));
    const bool valid = co_await std::move(checking);
    if (!self)
        co_return;
    if (!valid) {
        submitting_ = false;
        co_return;
    }
    auto creating = c->submitCampaign(QPointer<QWidget>(this));
    const bool created = co_await std::move(creating);
    if (!self)
        co_return;
    submitting_ = false;
    if (created)
        AppNavigation::close(this, true);
}

QCoro::Task<> WhatsAppCampaignCreateScreen::_showFilterSheet() {
    const std::shared_ptr<WhatsAppCampaignController> c = sharedController();
    const std::shared_ptr<CustomListController> lists = lists_;
    // Each selection starts from the value that is sent.
    c->selectedCompanyBrands.assignAll(selectionOf(c->companyBrand.get()));
    c->selectedVehicleTypes.assignAll(selectionOf(c->vehicleType.get()));
    c->selectedFuelTypes.assignAll(selectionOf(c->fuelType.get()));
    c->selectedGearTypes.assignAll(selectionOf(c->gearType.get()));
    c->selectedCustomerTypes.assignAll(QStringList{c->customerType.get()});

    const auto single = [](const QString& title, QStringList options,
                           std::shared_ptr<platform::state::RxList<QString>> selected,
                           std::optional<QMap<QString, QString>> labels = std::nullopt) {
        GenericFilterTab tab;
        tab.title = title;
        tab.options = std::move(options);
        tab.selectedOptions = std::move(selected);
        tab.optionLabels = std::move(labels);
        tab.isMultiSelect = false;
        return tab;
    };
    const auto idOptions = [](const auto& rows, QStringList* options,
                              QMap<QString, QString>* labels) {
        for (const auto& row : rows) {
            const QString id = row.id ? QString::number(*row.id) : QString();
            options->append(id);
            labels->insert(id, row.name.value_or(QString()));
        }
    };

    QStringList companies;
    for (const auto& company : lists->vehicleCompanyList.get())
        companies.append(company.name.value_or(QString()));
    QStringList vehicleTypes, fuelTypes, gearTypes;
    QMap<QString, QString> vehicleLabels, fuelLabels, gearLabels;
    idOptions(lists->vehicleTypeList.get(), &vehicleTypes, &vehicleLabels);
    idOptions(lists->fuelTypeList.get(), &fuelTypes, &fuelLabels);
    idOptions(lists->gearTypeList.get(), &gearTypes, &gearLabels);
    QMap<QString, QString> typeLabels;
    for (const QString& type : customerTypeOptions())
        typeLabels.insert(type, customerTypeLabel(type));

    using Selection = platform::state::RxList<QString>;
    GenericFilterSheet::Config config;
    config.title = QStringLiteral("Optional Filters");
    config.filterTabs = {
        single(QStringLiteral("Company Brand"), companies,
               std::shared_ptr<Selection>(c, &c->selectedCompanyBrands)),
        single(QStringLiteral("Vehicle Type"), vehicleTypes,
               std::shared_ptr<Selection>(c, &c->selectedVehicleTypes), vehicleLabels),
        single(QStringLiteral("Fuel Type"), fuelTypes,
               std::shared_ptr<Selection>(c, &c->selectedFuelTypes), fuelLabels),
        single(QStringLiteral("Gear Type"), gearTypes,
               std::shared_ptr<Selection>(c, &c->selectedGearTypes), gearLabels),
        single(QStringLiteral("Customer Type"), customerTypeOptions(),
               std::shared_ptr<Selection>(c, &c->selectedCustomerTypes), typeLabels),
    };
    GenericFilterTab groups;
    groups.title = QStringLiteral("Customer Group");
    groups.selectionType = FilterSelectionType::suggestion;
    groups.controller = groupText_;
    groups.isLoading =
        std::shared_ptr<platform::state::Rx<bool>>(lists, &lists->isGroupNameLoading);
    groups.suggestions = groupSuggestions_;
    groups.getDisplayText = [](const QVariant& group) {
        return group.toMap().value(QStringLiteral("name")).toString();
    };
    // A tapped group takes effect at once, without "Apply".
    const QPointer<TextEditingController> groupText(groupText_);
    groups.onSuggestionTap = [c, groupText](const QVariant& group) {
        const QVariantMap values = group.toMap();
        if (groupText)
            groupText->setText(values.value(QStringLiteral("name")).toString());
        c->customerGroupId.set(values.value(QStringLiteral("id")).toString());
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
    };
    config.filterTabs.append(groups);
    config.onFilterApply = [c] { c->applyFilters(); };
    config.onFilterReset = [c, groupText] {
        c->resetFilters();
        if (groupText)
            groupText->clear();
        c->customerGroupId.set(QString());
    };
    auto showing = GenericFilterSheet::show(this, std::move(config));
    co_await std::move(showing);
}

QCoro::Task<> WhatsAppCampaignCreateScreen::_showSelectedUsersPreviewDialog() {
    const std::shared_ptr<WhatsAppCampaignController> c = sharedController();
    const int height = window() ? window()->height() : 800;
    auto showing = AppDialogHelper::showDialog(
        this, [c, height] { return new CampaignRecipientsDialog(c, height); });
    co_await std::move(showing);
}

} // namespace corvane
