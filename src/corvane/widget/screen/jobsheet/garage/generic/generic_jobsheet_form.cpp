/*
 * Builds the job sheet form as one scrolling column between an app bar and a submit bar, and keeps
 * it in step with the controller. The constructor places the caller's views and the sections, and
 * refreshBlocks() then shows or hides the customer and vehicle blocks by login, business and edit
 * mode. After the first frame runFirstFrameSetup() loads login, accounts and job sheet in that
 * order, and only then starts the listeners of registerWorkers(). The typed data lives in the
 * controller, while the photos live in the image section, reached through a shared key.
 */
#include "corvane/widget/screen/jobsheet/garage/generic/generic_jobsheet_form.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/expandable_section_meta.h"
#include "corvane/utils/helper/employee_helper.h"
#include "corvane/utils/imageshandler/business_image.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_radio_button.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_condition_sections.h"
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_money_sections.h"
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_payment_section.h"
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_services_card_source.h"
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_submit_bar.h"
#include "corvane/widget/text_input_action.h"
#include "platform/async/clock.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/number/amount.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace corvane {

namespace {

// The "SERVICES & PARTS" card: the job sheet's picks, locked while the form is.
QWidget* makeServicesCard(const GenericJobsheetFormOptions& options) {
    ServicesPartsCardOptions o;
    o.jobsheet = std::make_shared<JobsheetServicesCardSource>(options.controller);
    o.formatAmount = &JobsheetMoneySections::formatCurrency;
    // Asked when the card needs it, so the lock follows the controller's flag and is not fixed at
    // construction.
    o.isDelivered = [c = options.controller.get()] { return c->shouldDisableFields.get(); };
    o.showComplaints = true;
    // With complaintsOnly set, the services and spare parts go and the complaints stay.
    o.showServices = !options.complaintsOnly;
    o.showSpareParts = !options.complaintsOnly;
    o.readOnly = options.servicesViewOnly;
    return new ServicesPartsCard(std::move(o));
}

// The text written to the controller's payment choice when a rework is switched on.
const QString kReceived = QStringLiteral("received");

// Letter case is ignored but blanks are not: "DELIVERED" equals "Delivered", while "Delivered "
// does not.
bool sameText(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A card that flips its flag when clicked anywhere on it.
class ReworkCard final : public QFrame {
public:
    ReworkCard(std::function<void()> onTap, QWidget* parent = nullptr)
        : QFrame(parent)
        , onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The tap counts on release, and inside the card: a press that is dragged off and let go
        // elsewhere changes nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->pos()) && onTap_)
            onTap_();
        QFrame::mouseReleaseEvent(event);
    }

private:
    std::function<void()> onTap_;
};

// A drop-down of a reminder list: entries by position, each shown by its name or "N/A".
template <typename T>
BorderTextField* reminderDropdown(const char* name, const QString& label, const QString& hint,
                                  const QList<T>& items, const std::optional<T>& selected,
                                  std::function<void(std::optional<T>)> onChosen) {
    auto* field = new BorderTextField;
    field->setObjectName(QString::fromLatin1(name));
    field->setLabel(label);
    field->setHint(hint);
    QList<DropdownItem> entries;
    // An entry's value is its position in the list, not its id, so entries without a name or with
    // equal names can still be told apart when chosen.
    for (int i = 0; i < items.size(); ++i)
        entries.append({QVariant(i), items.at(i).name.value_or(QStringLiteral("N/A")), {}});
    field->setDropdownItems(entries);
    if (selected) {
        for (int i = 0; i < items.size(); ++i) {
            // Id and name must both match, and the first match wins. A selected entry that is no
            // longer in the list leaves the field with nothing selected.
            if (items.at(i).id == selected->id && items.at(i).name == selected->name) {
                field->setSelectedValue(QVariant(i));
                break;
            }
        }
    }
    // The handler keeps its own copy of the list, so a position still means the entry that was
    // shown even if the controller's list has been replaced since.
    field->setOnDropdownChanged([items, onChosen](const QVariant& value) {
        if (!onChosen)
            return;
        // No value, or a position outside the list, is passed on as nullopt, a cleared choice.
        // With three entries, 2 gives the third, while 3 or an empty value gives nullopt.
        const int index = value.isValid() && !value.isNull() ? value.toInt() : -1;
        onChosen(index >= 0 && index < items.size() ? std::optional<T>(items.at(index))
                                                    : std::nullopt);
    });
    return field;
}

} // namespace

bool GenericJobsheetForm::isShopLogin(const QString& loginType) {
    const QString type = loginType.toLower();
    return type == QLatin1String("shop") || type == QLatin1String("shop_employee");
}

bool GenericJobsheetForm::isGarageLogin(const QString& loginType) {
    const QString type = loginType.toLower();
    return type == QLatin1String("garage") || type == QLatin1String("garage_employee");
}

bool GenericJobsheetForm::isVehicleServiceShop(const QString& loginType,
                                               const QString& coreBusiness) {
    static const QStringList kinds = {QStringLiteral("TYRE SHOP"), QStringLiteral("BATTERY SHOP"),
                                      QStringLiteral("ACCESSORIES SHOP"),
                                      QStringLiteral("PUNCTURE REPAIR SERVICE")};
    // Both conditions must hold: " Tyre Shop " under a shop login matches after trimming and
    // upper-casing, but the same business under a garage login does not.
    return isShopLogin(loginType) && kinds.contains(coreBusiness.trimmed().toUpper());
}

GenericJobsheetForm::GenericJobsheetForm(GenericJobsheetFormOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options))
    , c_(options_.controller.get()) {
    Q_ASSERT(c_);
    setObjectName(QStringLiteral("GenericJobsheetForm"));
    // A key given by the caller lets the caller reach the photo section too; without one the form
    // makes its own, so the key can be written to later without a test.
    jobsheetImageKey_ = options_.imageSectionKey
                            ? options_.imageSectionKey
                            : std::make_shared<QPointer<GenericBusinessImageSection>>();
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#GenericJobsheetForm { background: @pageBackground; }")));

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("jobsheetFormBody"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 8, 0, 32);
    column->setSpacing(8);

    // 1
    if (options_.headerView)
        column->addWidget(options_.headerView);
    // 2-3
    if (options_.customerSelectionView)
        column->addWidget(buildCustomerBlock());
    if (options_.vehicleSelectionView)
        column->addWidget(buildVehicleBlock());
    // 4-9: filled by their own widgets.
    for (int i = 0; i <= int(Slot::Payments); ++i)
        slots_.append(nullptr);
    // buildSlot() writes into slots_ by position, so the list has been filled with nulls up to the
    // last slot first. A section that the options hide is never built and keeps its null.
    column->addWidget(buildSlot(Slot::ActiveAmcSubscriptions, "amcSubscriptionsSlot", QString()));
    column->addWidget(buildSlot(Slot::JobDetails, "jobDetailsSlot", QString()));
    sectionSlot(Slot::JobDetails)
        ->layout()
        ->addWidget(JobsheetConditionSections::buildJobDetailsSection(c_));
    const QPointer<GenericJobsheetForm> self(this);
    // The sections ask for the id when they need it, because setJobSheetId() can change it after
    // construction. The guarded pointer answers none once the form is gone.
    const auto formJobSheetId = [self]() -> std::optional<QString> {
        return self ? self->options_.jobSheetId : std::nullopt;
    };
    // A hidden section is left out altogether, not built and made invisible, so sectionSlot()
    // answers null for it.
    if (!options_.hideConditionSection) {
        column->addWidget(buildSlot(Slot::VehicleCondition, "vehicleConditionSlot", QString()));
        JobsheetConditionSections::ConditionOptions condition;
        condition.isCustomerView = options_.isCustomerView;
        condition.employeeList = options_.employeeList;
        condition.jobSheetId = formJobSheetId;
        sectionSlot(Slot::VehicleCondition)
            ->layout()
            ->addWidget(JobsheetConditionSections::buildVehicleConditionSection(c_, condition));
    }
    if (!options_.hideServicesAndBill) {
        column->addWidget(buildSlot(Slot::ServicesCard, "servicesSlot", QString()));
        column->addWidget(buildSlot(Slot::BillCard, "billSlot", QString()));
        sectionSlot(Slot::ServicesCard)
            ->layout()
            ->addWidget(JobsheetMoneySections::buildServicesHeader(c_));
        sectionSlot(Slot::ServicesCard)->layout()->addWidget(makeServicesCard(options_));
        sectionSlot(Slot::BillCard)
            ->layout()
            ->addWidget(JobsheetMoneySections::buildBillingSection(
                options_.controller, options_.currentJobSheetId, formJobSheetId));
    }
    if (!options_.hidePaymentSection) {
        column->addWidget(buildSlot(Slot::Payments, "paymentsSlot", QString()));
        sectionSlot(Slot::Payments)
            ->layout()
            ->addWidget(new JobsheetPaymentSection(options_.controller));
    }
    // 10-13
    column->addWidget(buildReworkSection());
    column->addWidget(buildReminderSection());
    column->addWidget(buildNotesAndRemarksCard());
    if (!options_.hideImageSection)
        column->addWidget(buildImageSection());
    column->addStretch(1);

    QScrollArea* scroll = FormUIHelper::buildRedesignFormWrapper(content, false, true, {});
    scroll->setObjectName(QStringLiteral("jobsheetFormScroll"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(buildAppBar());
    outer->addWidget(scroll, 1);
    outer->addWidget(buildSubmitBar());

    // The blocks that read the login, the business or the vehicles follow them (the submit
    // bar follows the login and the status itself).
    const auto refresh = [this] { refreshBlocks(); };
    // These listeners capture the form itself; subscriptions_ keeps them and the destructor drops
    // them.
    subscriptions_.push_back(c_->loginType.listen([refresh](const QString&) { refresh(); }));
    subscriptions_.push_back(c_->coreBusiness.listen([refresh](const QString&) { refresh(); }));
    subscriptions_.push_back(c_->isEditMode.listen([refresh](const bool&) { refresh(); }));
    subscriptions_.push_back(c_->vehicleList.listen([refresh](const auto&) { refresh(); }));
    // The listeners report later changes; this call sets the first visibility from the values as
    // they are now.
    refresh();

    // A click outside a field takes the keyboard focus away.
    content->installEventFilter(this);

    // The setup waits for data, so it starts once the form has had its first frame and is tied to
    // the form's lifetime.
    platform::async::afterNextFrame(
        this, [this] { platform::async::fireAndForget(runFirstFrameSetup(), this); });
}

GenericJobsheetForm::~GenericJobsheetForm() {
    // The listeners go first, so that no change in the controller, which may outlive the form,
    // calls into a form that is being taken apart.
    workers_.clear();
    subscriptions_.clear();
}

bool GenericJobsheetForm::isShopUser() const {
    return c_->isShopUserSync();
}

bool GenericJobsheetForm::isGarageFlow() const {
    return c_->isCoreBusinessGarageFlow();
}

// --- Frame -------------------------------------------------------------------------------------

QWidget* GenericJobsheetForm::buildAppBar() {
    GenericJobsheetController* c = c_;
    const QString title = options_.title;
    const bool ownPage = !options_.isNestedInTabBar;
    const bool pushed = options_.isPushedPage;
    // The builder copies the title and the two page flags, so these stay as they were at
    // construction, while the edit mode, the business and the login are read anew at each rebuild.
    auto* bar = new platform::ui::RxRebuilder([c, title, ownPage, pushed]() -> QWidget* {
        AppBarOptions o;
        // A form inside a tab has no arrow while it creates a job sheet and gets one once the
        // controller switches to edit mode, for instance after a draft was stored.
        o.showBackButton = pushed || c->isEditMode.get();
        // On a page of its own the arrow is the user's back, as Esc is: typed input asks first.
        if (ownPage)
            o.onBackPressed = [] { AppNavigation::requestBack(); };
        const QString business = c->coreBusiness.get();
        // The badge needs both a shop login and a known business, so it can appear late, when the
        // login and the business have been loaded.
        if (c->isShopUserSync() && !business.isEmpty()) {
            auto* holder = new QWidget;
            auto* row = new QHBoxLayout(holder);
            row->setContentsMargins(0, 0, 16, 0);
            auto* badge = new QLabel(business);
            badge->setObjectName(QStringLiteral("coreBusinessBadge"));
            badge->setStyleSheet(themed(QStringLiteral(
                "QLabel { background: @brand50; border: 1px solid @brand200; border-radius: 12px;"
                " color: @accent; font-size: 12px; font-weight: 600; padding: 4px 10px; }")));
            // As high as its text, centred in the bar (stretched to the bar's height it was cut
            // at the top).
            badge->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            row->addWidget(badge, 0, Qt::AlignVCenter);
            o.actions = {holder};
        }
        QWidget* built = customAppBar(title, o);
        built->setObjectName(QStringLiteral("jobsheetAppBar"));
        return built;
    });
    bar->setObjectName(QStringLiteral("jobsheetAppBarHolder"));
    // These are the three controller values the builder reads; one that is read there but not
    // watched here would leave a stale bar.
    bar->watch(c->isEditMode);
    bar->watch(c->coreBusiness);
    bar->watch(c->loginType);
    return bar;
}

QWidget* GenericJobsheetForm::buildCustomerBlock() {
    // The caller's view gets a box of its own, so the form can hide the whole block without
    // changing the visibility the view itself carries.
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("customerBlock"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(options_.customerSelectionView);
    customerBlock_ = block;
    return block;
}

QWidget* GenericJobsheetForm::buildVehicleBlock() {
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("vehicleBlock"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The gaps are widgets and not layout spacing so that refreshBlocks() can hide each together
    // with the view it belongs to.
    const auto gap = [](const char* name) {
        auto* spacer = new QWidget;
        spacer->setObjectName(QString::fromLatin1(name));
        spacer->setFixedHeight(8);
        return spacer;
    };
    if (options_.vehicleBlockLeading) {
        column->addWidget(options_.vehicleBlockLeading);
        leadingGap_ = gap("vehicleLeadingGap");
        column->addWidget(leadingGap_);
    }
    if (options_.productAndServiceSelectionCard)
        column->addWidget(options_.productAndServiceSelectionCard);
    column->addWidget(options_.vehicleSelectionView);
    // The gap and the list come together; without a list view listGap_ stays unset, which the
    // show() helper in refreshBlocks() allows for.
    if (options_.vehicleListView) {
        listGap_ = gap("vehicleListGap");
        column->addWidget(listGap_);
        column->addWidget(options_.vehicleListView);
    }
    vehicleBlock_ = block;
    return block;
}

// Sorts the login into three cases: the full vehicle block, the product card alone, or no vehicle
// block. A "shop" login with the business "TYRE SHOP" gets the full block and no customer block.
// The same login with a business outside the list gets the customer block and, unless
// showVehicleSection is set, at most the product card.
void GenericJobsheetForm::refreshBlocks() {
    const QString login = c_->loginType.get();
    const QString business = c_->coreBusiness.get();
    const bool serviceShop = isVehicleServiceShop(login, business);
    // A garage login and a vehicle service shop work from the vehicle, so the customer selection
    // is hidden for both.
    if (customerBlock_)
        customerBlock_->setVisible(!isGarageLogin(login) && !serviceShop);
    // The vehicle block exists only when the caller gave a vehicle selection view; the customer
    // block above is independent of it.
    if (!vehicleBlock_)
        return;
    const bool full = options_.showVehicleSection || isGarageLogin(login) || serviceShop;
    // Excludes the full case, so at most one of the two flags is true.
    const bool productOnly = !full && isShopLogin(login);
    const auto show = [](QWidget* w, bool on) {
        if (w)
            w->setVisible(on);
    };
    show(options_.vehicleBlockLeading, full);
    show(leadingGap_, full);
    show(options_.productAndServiceSelectionCard, full || productOnly);
    show(options_.vehicleSelectionView, full);
    // The gap is shown while a new job sheet has vehicles to list. In edit mode or with an empty
    // list it would be a bare strip of space.
    show(listGap_, full && !c_->isEditMode.get() && !c_->vehicleList.get().isEmpty());
    show(options_.vehicleListView, full);
    // In the product-only case the block is worth showing only if the caller gave a product card;
    // otherwise an empty box would still take the column's spacing.
    vehicleBlock_->setVisible(full || (productOnly && options_.productAndServiceSelectionCard));
}

bool GenericJobsheetForm::isVehicleBlockShown() const {
    // isHidden() asks whether the widget was hidden on purpose, so the answer is right even before
    // the form itself is on screen, when isVisible() would be false for all of it.
    return vehicleBlock_ && !vehicleBlock_->isHidden() && options_.vehicleSelectionView &&
           !options_.vehicleSelectionView->isHidden();
}

bool GenericJobsheetForm::isCustomerBlockShown() const {
    return customerBlock_ && !customerBlock_->isHidden();
}

QWidget* GenericJobsheetForm::buildSlot(Slot slot, const char* name, const QString& header) {
    auto* box = new QWidget;
    box->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!header.isEmpty())
        column->addWidget(FormUIHelper::buildRedesignSectionHeader(header));
    // Remembered by position for sectionSlot(), through which the constructor puts the section's
    // own widget into the box.
    slots_[int(slot)] = box;
    return box;
}

QWidget* GenericJobsheetForm::sectionSlot(Slot slot) const {
    // A position that is out of range or was never built gives null, so callers must have built
    // the slot first, as the constructor does.
    return slots_.value(int(slot));
}

// Watches the form's body. The press itself is not consumed: the base class answers, and the click
// goes on to do its normal work.
bool GenericJobsheetForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (QWidget* focused = QApplication::focusWidget()) {
            // Focus is taken from text editors alone; a focused button or slider keeps it, so
            // keyboard use is not disturbed by a click.
            if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused) ||
                qobject_cast<QPlainTextEdit*>(focused))
                focused->clearFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Rework ------------------------------------------------------------------------------------

QWidget* GenericJobsheetForm::buildReworkSection() {
    GenericJobsheetController* c = c_;
    auto* section = new platform::ui::RxRebuilder([c]() -> QWidget* {
        const bool shop = c->isShopUserSync();
        const QString status = c->jobStatus.get();
        // Points at the one flag that fits the login and status, or stays null. A delivered job
        // under a garage login uses isReworkAfterDelivery, a closed job under a shop login uses
        // isReworkAfterClose. These are the same flags that isSubmitLocked() reads, so ticking the
        // card also opens the submit bar again.
        platform::state::Rx<bool>* flag = nullptr;
        QString label;
        if (!shop && sameText(status, GenericJobsheetController::kStatusDelivered)) {
            flag = &c->isReworkAfterDelivery;
            label = QStringLiteral("Rework");
        } else if (shop && sameText(status, GenericJobsheetController::kStatusClosedJob)) {
            flag = &c->isReworkAfterClose;
            label = QStringLiteral("Rework Required");
        }
        auto* box = new QWidget;
        // Without a flag the rebuilder still needs a widget, so it gets an empty one.
        if (!flag)
            return box;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Rework")));
        auto* card = new ReworkCard([c, flag] {
            // Each tap reads the present value and flips it, so a second tap takes the rework
            // back.
            const bool on = !flag->get();
            flag->set(on);
            // Switching the rework on also sets the payment choice to received; switching it off
            // leaves that choice as it is.
            if (on)
                c->paymentReceiveOrPending.set(kReceived);
        });
        card->setObjectName(QStringLiteral("reworkCard"));
        card->setStyleSheet(AppTheme::cardSheet(
            QStringLiteral("#reworkCard"), CardLook().withoutOutline().withRadius(14).withExtra(
                                               QStringLiteral("margin: 0 12px;"))));
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(16, 12, 16, 12);
        // The button's own value is true and the group's value is the flag, so it shows as chosen
        // exactly when the flag is set. The rebuild after a tap brings it up to date.
        auto* radio = new CustomRadioButton(label, QVariant(true), QVariant(flag->get()), {});
        radio->setObjectName(QStringLiteral("reworkRadio"));
        // The card takes the clicks.
        radio->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        radio->setFocusPolicy(Qt::NoFocus);
        row->addWidget(radio);
        row->addStretch(1);
        column->addWidget(card);
        return box;
    });
    section->setObjectName(QStringLiteral("reworkSection"));
    // The status and the login decide which flag applies, and the two flags decide how the button
    // looks, so all four must be watched.
    section->watch(c->jobStatus);
    section->watch(c->loginType);
    section->watch(c->isReworkAfterDelivery);
    section->watch(c->isReworkAfterClose);
    return section;
}

// --- Reminder, remarks, photos -----------------------------------------------------------------

bool GenericJobsheetForm::isReminderShown() const {
    // The option outranks everything below, the customer view included.
    if (options_.hideReminderSection)
        return false;
    const QString status = c_->jobStatus.get();
    // Tested before the customer view, so a shop login follows the status even there. A shop sees
    // the reminder at ready or closed, other logins at ready or delivered.
    if (isShopUser())
        return sameText(status, GenericJobsheetController::kStatusReady) ||
               sameText(status, GenericJobsheetController::kStatusClosedJob);
    // Outside a shop login a customer view shows the reminder at any status.
    if (options_.isCustomerView)
        return true;
    return sameText(status, GenericJobsheetController::kStatusReady) ||
           sameText(status, GenericJobsheetController::kStatusDelivered);
}

bool GenericJobsheetForm::reminderHasKm() const {
    // Logins other than a shop's always get the distance field; a shop gets it when its business
    // follows the garage flow, and otherwise sees the due days alone.
    return !isShopUser() || isGarageFlow();
}

QWidget* GenericJobsheetForm::buildReminderDueDays() {
    GenericJobsheetController* c = c_;
    CustomListController* lists = c->customListController.get();
    // The field is rebuilt from the list controller's four values, so a choice, a list that
    // arrives late and a validation mark all show up in the same way.
    auto* field = new platform::ui::RxRebuilder([c, lists]() -> QWidget* {
        BorderTextField* built = reminderDropdown<RemindermonthListReminderMonth>(
            "reminderDueDaysField", QStringLiteral("Due Days"), QStringLiteral("Enter Due Days"),
            lists->reminderMonthList.get(), lists->selectedReminderMonth.get(),
            [c, lists](std::optional<RemindermonthListReminderMonth> chosen) {
                // While the fields are locked a choice is ignored, so the stored month and its
                // marks stay as they were.
                if (c->shouldDisableFields.get())
                    return;
                // Noted before the choice is moved away on the next line.
                const bool valid = chosen.has_value();
                lists->selectedReminderMonth.set(std::move(chosen));
                // Choosing or clearing takes the error mark away. The valid mark follows the
                // choice, so a cleared field shows neither until the next validation.
                lists->reminderMonthError.set(false);
                lists->reminderMonthValid.set(valid);
            });
        built->setHasError(lists->reminderMonthError.get());
        built->setShowValidState(lists->reminderMonthValid.get());
        return built;
    });
    field->watch(lists->reminderMonthList);
    field->watch(lists->selectedReminderMonth);
    field->watch(lists->reminderMonthError);
    field->watch(lists->reminderMonthValid);
    return field;
}

QWidget* GenericJobsheetForm::buildReminderKm() {
    GenericJobsheetController* c = c_;
    CustomListController* lists = c->customListController.get();
    // Works as the due days field does, on its own list, choice and marks, so an error on one
    // reminder field does not colour the other.
    auto* field = new platform::ui::RxRebuilder([c, lists]() -> QWidget* {
        BorderTextField* built = reminderDropdown<ReminderKmListReminderKm>(
            "reminderKmField", QStringLiteral("After KM"), QStringLiteral("Enter After KM"),
            lists->reminderKmList.get(), lists->selectedReminderKm.get(),
            [c, lists](std::optional<ReminderKmListReminderKm> chosen) {
                // A locked form drops the new distance here, before any of the three values below
                // is touched.
                if (c->shouldDisableFields.get())
                    return;
                const bool valid = chosen.has_value();
                lists->selectedReminderKm.set(std::move(chosen));
                lists->reminderKmError.set(false);
                lists->reminderKmValid.set(valid);
            });
        built->setHasError(lists->reminderKmError.get());
        built->setShowValidState(lists->reminderKmValid.get());
        return built;
    });
    field->watch(lists->reminderKmList);
    field->watch(lists->selectedReminderKm);
    field->watch(lists->reminderKmError);
    field->watch(lists->reminderKmValid);
    return field;
}

QWidget* GenericJobsheetForm::buildReminderSection() {
    auto* section = new platform::ui::RxRebuilder([this]() -> QWidget* {
        // An empty widget stands in while the status does not call for a reminder, and the next
        // status change builds the real one.
        if (!isReminderShown())
            return new QWidget;
        QList<QWidget*> cells{buildReminderDueDays()};
        if (reminderHasKm())
            cells.append(buildReminderKm());
        QWidget* card = FormUIHelper::buildRedesignCard({FormUIHelper::buildRedesignRow(cells)});
        card->setObjectName(QStringLiteral("reminderCard"));
        // The open or closed state lives outside the rebuilt widgets, so a rebuild after a status
        // change does not fold the section again.
        QWidget* built = FormUIHelper::buildRedesignExpandableSection(
            {card}, BoolFlagRef::of(reminderExpanded), QStringLiteral("Next Service Reminder"));
        built->setObjectName(QStringLiteral("reminderSectionBody"));
        return built;
    });
    section->setObjectName(QStringLiteral("reminderSection"));
    // Only what decides on the section and the distance field is watched here. The fields inside
    // watch their own lists, so a choice rebuilds one field and not the whole card.
    section->watch(c_->jobStatus);
    section->watch(c_->loginType);
    section->watch(c_->coreBusiness);
    return section;
}

QWidget* GenericJobsheetForm::buildNotesAndRemarksCard() {
    auto* field = new BorderTextField;
    field->setObjectName(QStringLiteral("remarksField"));
    field->setLabel(QStringLiteral("Remarks"));
    field->setHint(QStringLiteral("Add remarks for customer"));
    // The text is held by the job sheet controller, so a loaded remark appears here and a save
    // reads it there, without going through this widget.
    field->setController(&c_->remarkController);
    field->setMultiline(true);
    field->setMaxLines(3);
    field->setTextInputAction(TextInputAction::None);
    QWidget* card = FormUIHelper::buildRedesignCard({field});
    QWidget* section = FormUIHelper::buildRedesignExpandableSection(
        {card}, BoolFlagRef::of(remarksExpanded), QStringLiteral("Remarks"));
    section->setObjectName(QStringLiteral("remarksSection"));
    return section;
}

QWidget* GenericJobsheetForm::buildImageSection() {
    GenericBusinessImageSection::Params params;
    params.title = QString();
    params.photoLabels = QStringList{};
    params.pickerContext = QStringLiteral("job_card");
    // The callbacks below hold a share of the controller, so a pick or a deletion that is still
    // running keeps it alive even if the form closes.
    const std::shared_ptr<GenericJobsheetController> controller = options_.controller;
    // An empty login type is answered as nullopt, so the photo section can tell a login that is
    // not known yet from a real one.
    params.loginTypeProvider = [controller]() -> QCoro::Task<std::optional<QString>> {
        const QString type = controller->loginType.get();
        std::optional<QString> answer;
        if (!type.isEmpty())
            answer = type;
        co_return answer;
    };
    params.onDeleteImage = [controller](QString imageId) -> QCoro::Task<bool> {
        auto deleting = controller->deleteJobcardImage(std::move(imageId));
        const bool deleted = co_await std::move(deleting);
        co_return deleted;
    };
    // Mirrors the state of the picker into the controller, where code outside this form can read
    // it.
    params.onPickingChanged = [controller](bool picking) {
        controller->isPickingImage.set(picking);
    };
    // Published through the shared key right after it is built. The key holds a guarded pointer,
    // which turns null by itself when the section is deleted.
    auto* photos = new GenericBusinessImageSection(std::move(params));
    photos->setObjectName(QStringLiteral("jobsheetImageSection"));
    *jobsheetImageKey_ = photos;
    auto* padded = new QWidget;
    auto* column = new QVBoxLayout(padded);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(photos);
    QWidget* card = FormUIHelper::buildRedesignCard({padded});
    QWidget* section = FormUIHelper::buildRedesignExpandableSection(
        {card}, BoolFlagRef::of(imagesExpanded), QStringLiteral("View & add images"));
    section->setObjectName(QStringLiteral("imagesSection"));
    return section;
}

GenericBusinessImageSection* GenericJobsheetForm::imageSection() const {
    // Null when the photo section is hidden by the options or already destroyed, so each user of
    // this method tests the answer.
    return jobsheetImageKey_ ? jobsheetImageKey_->data() : nullptr;
}

QStringList GenericJobsheetForm::getImageFiles() const {
    QStringList files;
    GenericBusinessImageSection* photos = imageSection();
    if (!photos)
        return files;
    // Fixed photos come first, then the others, in the order the section lists them. Entries with
    // no file of their own are left out: with a.jpg and an empty place among the fixed ones and
    // b.jpg among the others, the result is a.jpg, b.jpg.
    for (const GenericBusinessImageSection::Entry& entry : photos->getFixedImagesList()) {
        if (entry && entry->file && !entry->file->isEmpty())
            files.append(*entry->file);
    }
    for (const GenericBusinessImageSection::Entry& entry : photos->getOtherImagesList().get()) {
        if (entry && entry->file && !entry->file->isEmpty())
            files.append(*entry->file);
    }
    return files;
}

QList<ApiFilePart> GenericJobsheetForm::getWebImageFiles() const {
    // This form hands its photos over as file paths through getImageFiles(), so there are no parts
    // to add.
    return {};
}

QString GenericJobsheetForm::getImageStatuses() const {
    GenericBusinessImageSection* photos = imageSection();
    // The statuses are joined by commas without blanks, so three of them travel as one text with
    // two commas. Without a photo section the text is empty.
    return photos ? photos->getImageStatuses().join(QLatin1Char(',')) : QString();
}

void GenericJobsheetForm::clearImages() {
    if (GenericBusinessImageSection* photos = imageSection())
        photos->clear();
}

void GenericJobsheetForm::loadImagesFromApiWithRetry(int retryCount) {
    // Ends the chain of retries: with a limit of n the section is looked for at most n times,
    // counted from 0.
    if (retryCount >= kImageLoadAttempts)
        return;
    const QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages> copy =
        c_->jobsheetImages.get();
    // Nothing stored means nothing to wait for, so no retry is started.
    if (copy.isEmpty())
        return;
    // Once the section exists the photos are converted and handed over in one go, and the chain
    // ends. Only a missing section leads to another attempt.
    if (GenericBusinessImageSection* photos = imageSection()) {
        QList<BusinessImageApiData> stored;
        stored.reserve(copy.size());
        for (const auto& image : copy)
            stored.append(BusinessImageApiData::fromModel(image));
        photos->loadFromApi(stored);
        return;
    }
    platform::async::fireAndForget(retryImageLoad(retryCount), this);
}

QCoro::Task<> GenericJobsheetForm::retryImageLoad(int retryCount) {
    const platform::async::Guard alive(this);
    // The wait grows with each attempt: 100 ms after the first, 200 ms after the second, 300 ms
    // after the third.
    co_await platform::async::delay(qint64(retryCount + 1) * 100);
    if (!alive)
        co_return;
    // Starts from the top, so the retry uses the photos the controller holds by then and not those
    // of the first attempt.
    loadImagesFromApiWithRetry(retryCount + 1);
}

// --- Submit bar --------------------------------------------------------------------------------

QWidget* GenericJobsheetForm::buildSubmitBar() {
    JobsheetSubmitBarOptions o;
    o.namePrefix = QStringLiteral("jobsheet");
    o.form = this;
    o.controller = c_;
    o.isNestedInTabBar = options_.isNestedInTabBar;
    // The label and the lock are passed as functions, so the bar can ask again whenever the status
    // or the login changes.
    o.label = [this] { return submitLabel(); };
    o.isLocked = [this] { return isSubmitLocked(); };
    o.isSubmitBlocked = options_.isSubmitBlocked;
    o.onSubmitBlocked = options_.onSubmitBlocked;
    // Makes the errors visible without submitting. The caller's form check is run for what it
    // shows, and its result is not used.
    o.showErrors = [this] {
        if (isShopUser())
            c_->triggerInitialValidationShop();
        else
            c_->triggerInitialValidation();
        if (options_.formKey)
            options_.formKey();
    };
    GenericJobsheetController* c = c_;
    const std::function<bool()> formCheck = options_.formKey;
    o.check = [c, formCheck] {
        // A caller that gives no form check counts as valid, which leaves the decision to the
        // controller alone.
        const bool formValid = !formCheck || formCheck();
        // The controller's check runs also when the form's failed, so both show their errors.
        bool controllerValid = false;
        if (c->isShopUserSync())
            controllerValid = c->validateFieldsShop(!c->isCoreBusinessGarageFlow());
        else
            controllerValid = c->validateFields();
        return formValid && controllerValid;
    };
    o.onSubmit = options_.onSubmit;
    submitBar_ = new JobsheetSubmitBar(std::move(o));
    return submitBar_;
}

ShakeWidget* GenericJobsheetForm::submitShakeKey() const {
    return submitBar_ ? submitBar_->shakeKey() : nullptr;
}

NormalButton* GenericJobsheetForm::submitButton() const {
    return submitBar_ ? submitBar_->button() : nullptr;
}

bool GenericJobsheetForm::isSubmitting() const {
    return submitBar_ && submitBar_->isSubmitting();
}

QString GenericJobsheetForm::submitLabel() const {
    // A text given by the caller wins over the standard label, whatever the status or mode.
    if (options_.submitButtonText)
        return *options_.submitButtonText;
    return JobsheetSubmitBar::standardLabel(*c_);
}

bool GenericJobsheetForm::isSubmitLocked() const {
    const QString status = c_->jobStatus.get();
    // A finished job cannot be submitted again unless its rework flag is set. For a shop finished
    // means closed, for other logins delivered: a delivered job under a shop login is not locked
    // by this rule.
    if (isShopUser())
        return sameText(status, GenericJobsheetController::kStatusClosedJob) &&
               !c_->isReworkAfterClose.get();
    return sameText(status, GenericJobsheetController::kStatusDelivered) &&
           !c_->isReworkAfterDelivery.get();
}

int GenericJobsheetForm::submitBarBottomPadding() const {
    return submitBar_ ? submitBar_->bottomPadding() : JobsheetSubmitBar::kBarPadding;
}

void GenericJobsheetForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first show comes before the setup has asked for the accounts, so nothing is done then.
    // Later shows, such as coming back to the tab, ask again if the accounts are still missing.
    if (accountsAsked_ && options_.controller)
        JobsheetPaymentSection::askForAccountsWhenMissing(
            options_.controller->genericCustomerController);
}

void GenericJobsheetForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize can arrive before the submit bar exists, hence the test.
    if (submitBar_)
        submitBar_->refreshPadding();
}

void GenericJobsheetForm::submit() {
    if (submitBar_)
        submitBar_->submit();
}

// --- Lifecycle ---------------------------------------------------------------------------------

void GenericJobsheetForm::registerWorkers() {
    // Registered after the first load, so this hears later changes: a new list is shown in the
    // photo section, and an emptied one clears it, so that photos of the previous job sheet do not
    // stay.
    workers_.push_back(c_->jobsheetImages.listen([this](const auto& images) {
        if (images.isEmpty())
            clearImages();
        else
            loadImagesFromApiWithRetry();
    }));
    // A new login type rebuilds the form: its blocks follow loginType from construction on.
    GenericJobsheetController* c = c_;
    // A pick in any of the three lists below settles the error about missing services. Emptying a
    // list does not raise it again; that is left to the next validation.
    const auto clearServicesError = [c](bool nonEmpty) {
        if (nonEmpty && c->servicesError.get())
            c->servicesError.set(false);
    };
    GenericServiceSelectionController* selection = c_->serviceSelectionController.get();
    // Without a selection controller there are no picks to follow, but the photo listener above is
    // already in place.
    if (!selection)
        return;
    workers_.push_back(selection->selectedServices.listen(
        [clearServicesError](const auto& list) { clearServicesError(!list.isEmpty()); }));
    workers_.push_back(selection->selectedVehicleProducts.listen(
        [clearServicesError](const auto& list) { clearServicesError(!list.isEmpty()); }));
    workers_.push_back(selection->selectedComplaints.listen(
        [clearServicesError](const auto& list) { clearServicesError(!list.isEmpty()); }));
}

QCoro::Task<> GenericJobsheetForm::runFirstFrameSetup() {
    // The steps build on each other: the login comes first because the later ones depend on it,
    // and the draft baseline is seeded after the load and the follow-up default, so that it
    // already includes both. After every wait the guard is asked before the form is used again.
    const platform::async::Guard alive(this);
    // An own share of the controller, so that it outlasts the waits even when the form is deleted
    // during one.
    const std::shared_ptr<GenericJobsheetController> controller = options_.controller;
    // 1
    auto login = controller->refreshLoginType();
    co_await std::move(login);
    if (!alive)
        co_return;
    // 2
    if (EmployeeHelper::isEmployeeUser()) {
        auto employees = controller->refreshEmployeeList();
        co_await std::move(employees);
        if (!alive)
            co_return;
    }
    // 3
    JobsheetPaymentSection::askForAccountsWhenMissing(controller->genericCustomerController);
    // From here on showEvent() may repeat the request.
    accountsAsked_ = true;
    // 4
    const std::optional<QString> id = options_.jobSheetId;
    // A new job sheet has no id and skips the load, as does a form whose caller gave no way to
    // fetch one.
    if (id && !id->isEmpty() && options_.onFetchJobSheetDetail) {
        auto loading = options_.onFetchJobSheetDetail(*id);
        co_await std::move(loading);
        if (!alive)
            co_return;
        // Called by hand because the photo listener is registered further down and has not heard
        // of this load.
        loadImagesFromApiWithRetry();
    }
    // 5
    registerWorkers();
    // 6
    if (!controller->followUpDateTime.get() || controller->followUpDateTimeText.get().isEmpty())
        controller->setFollowUpDateTime(platform::async::Clock::instance().now().toLocalTime());
    // 7
    controller->seedDraftBaselineHash();
    // 8
    co_await platform::async::delay(100);
    if (!alive)
        co_return;
    // The first validation runs last, on the loaded values, and picks its rules by the login
    // refreshed in the first step.
    if (controller->isShopUserSync())
        controller->triggerInitialValidationShop();
    else
        controller->triggerInitialValidation();
}

void GenericJobsheetForm::setJobSheetId(std::optional<QString> jobSheetId) {
    // The new id is stored in every case, since the sections ask for it through the options, even
    // when no load follows.
    const std::optional<QString> previous = std::exchange(options_.jobSheetId, jobSheetId);
    // Going from 12 to 15 loads job sheet 15; setting 15 again, or clearing the id, loads nothing.
    if (jobSheetId == previous || !jobSheetId || jobSheetId->isEmpty() ||
        !options_.onFetchJobSheetDetail)
        return;
    platform::async::fireAndForget(runNewJobSheet(*jobSheetId), this);
}

QCoro::Task<> GenericJobsheetForm::runNewJobSheet(QString jobSheetId) {
    const platform::async::Guard alive(this);
    // Keeps the controller alive over the load, so the baseline below can be seeded without the
    // form.
    const std::shared_ptr<GenericJobsheetController> controller = options_.controller;
    auto loading = options_.onFetchJobSheetDetail(std::move(jobSheetId));
    co_await std::move(loading);
    // Seeded before the guard is asked, because it concerns the controller and not the form: the
    // loaded job sheet becomes the new baseline even if the form closed during the load.
    controller->seedDraftBaselineHash();
    if (!alive)
        co_return;
    // Repeats the hand-over for a job sheet set before the listeners were registered; the photo
    // section must still exist or appear within the retries.
    loadImagesFromApiWithRetry();
}

} // namespace corvane
