/*
 * Builds the form for adding or editing a product or service, and drives its GST switch and its
 * save. Field texts, errors and suggestions live in the controller held by c_, and the account's
 * GST flags in settings_; widgets are views that listen to both, so the field column can be thrown
 * away and rebuilt without losing input. Edits go to the controller or to callbacks in options_. A
 * press on the bottom button passes through submit() to the coroutine runSubmit(), which validates
 * first and then awaits options_.onSave. Coroutines and delayed callbacks can outlive the form, so
 * they check a guard or use shared pointers before touching anything.
 */
#include "corvane/widget/screen/productservice/generic/generic_product_service_form.h"

#include "corvane/models/entity/dashboard_shop_product_list_items.h"
#include "corvane/models/entity/hsn_code_data.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/productservice/controllers/generic_product_service_controller.h"
#include "corvane/widget/screen/productservice/generic/product_service_field_marks.h"
#include "corvane/widget/screen/productservice/generic/product_service_lower_sections.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/state/registry.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

using platform::state::Rx;
using platform::ui::RxRebuilder;

namespace {

// These texts are the values stored in purchasePriceGstMode and sellingPriceGstMode, not just
// labels, so rewording them changes the data the controller holds.
const QString kWithGst = QStringLiteral("With GST");
const QString kWithoutGst = QStringLiteral("Without GST");

TextInputFormatterList decimalInput() {
    return {std::make_shared<const DecimalTextInputFormatter>()};
}

// The red remove icon at the end of a similar row.
QToolButton* removeIcon(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("removeRowButton"));
    button->setText(QStringLiteral("\u2296"));
    button->setToolTip(QStringLiteral("Remove"));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(themed(QStringLiteral("color: @materialRed600; font-size: 20px;")));
    return button;
}

// Stacks the children in a new box without margins or spacing. Null entries are skipped, so a
// caller may pass an optional widget unchecked. Adding a child to the layout makes the box its
// parent; the box itself has no parent until the caller places it.
QWidget* column(const QList<QWidget*>& children, const char* name = nullptr) {
    auto* box = new QWidget;
    if (name)
        box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* child : children)
        if (child)
            layout->addWidget(child);
    return box;
}

} // namespace

// The options are moved into options_ first and c_ is then read from the member, because the
// parameter is already emptied; options_ must therefore stay declared before c_ in the class. The
// controller must not be null, since its observables are used right here without a check.
GenericProductServiceForm::GenericProductServiceForm(GenericProductServiceFormOptions options,
                                                     QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options))
    , c_(options_.controller) {
    setObjectName(QStringLiteral("GenericProductServiceForm"));
    // Must come before the app bar and the flow are set up: both subscribe to isGst and isSubGst
    // through this pointer.
    settings_ = platform::state::Registry::instance().put<AccountSettingController>(
        [] { return std::make_shared<AccountSettingController>(); });

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // With hideScaffold the form has no app bar, hence no GST switch of its own, and its
    // background is translucent so that whatever hosts it shows through.
    if (!options_.hideScaffold) {
        AppBarOptions bar;
        bar.showBackButton = false;
        bar.actions.append(buildGstAction());
        outer->addWidget(customAppBar(options_.title, bar));
    } else {
        setAttribute(Qt::WA_TranslucentBackground);
    }

    // The column is built again whenever an item starts or ends loading, or the GST details
    // come or go.
    auto* flow = new RxRebuilder([this] { return buildFlowChildren(); });
    flow->setObjectName(QStringLiteral("productServiceFlow"));
    // isItemLoading is watched here, at the top, so inner parts such as the unit field can read it
    // while building without watching it themselves.
    flow->watch(c_->isItemLoading);
    flow->watch(settings_->isGst);
    flow->watch(settings_->isSubGst);
    auto* content = new QWidget;
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->addWidget(flow);
    contentColumn->addStretch(1);
    QScrollArea* scroll = FormUIHelper::buildRedesignFormWrapper(content);
    outer->addWidget(scroll, 1);
    // The button bar sits outside the rebuilt flow and outside the scroll area. A rebuild
    // therefore never replaces submitButton_ or shakeKey_, which a running save still needs.
    outer->addWidget(buildUnifiedButton());

    // A click outside a field takes the keyboard focus away.
    content->installEventFilter(this);

    const QPointer<GenericProductServiceForm> self(this);
    // Both steps change observables that the fields listen to, so they wait until the first frame
    // is over. The form may be gone by then, which is why the callback holds a QPointer and not a
    // bare this.
    platform::async::afterNextFrame(this, [self] {
        if (!self)
            return;
        // Only a new item takes its GST modes from the account settings. An edited item keeps the
        // modes its controller already holds, which this call would overwrite.
        if (!self->options_.isEdit)
            self->syncGstWithSettings();
        self->c_->triggerInitialValidation();
    });
}

// The button was given the address of buttonBusy_, a member of this form. Members are destroyed
// before the QWidget base deletes its child widgets, so without this call the button would for a
// moment outlive the observable it points to.
GenericProductServiceForm::~GenericProductServiceForm() {
    if (submitButton_)
        submitButton_->setIsLoading(nullptr);
}

ShakeWidget* GenericProductServiceForm::shakeKey() const {
    return shakeKey_;
}

NormalButton* GenericProductServiceForm::submitButton() const {
    return submitButton_;
}

// Keeps a unit when its membership in kServiceUnits equals isService, so one test serves both
// kinds and preserves the order. Given units A, B and C with only B in kServiceUnits, a service is
// offered B and a product A and C. A unit is never offered to both.
QStringList GenericProductServiceForm::unitsFor(bool isService, const QStringList& units) {
    QStringList offered;
    for (const QString& unit : units)
        if (kServiceUnits.contains(unit) == isService)
            offered.append(unit);
    return offered;
}

// Gives the text shown for a code, both in the field and in its suggestion rows. Code 1234 with
// type X becomes "1234 [X]"; with a null or empty type it is just "1234". A missing code counts as
// empty text.
QString GenericProductServiceForm::hsnText(const std::optional<QString>& code,
                                           const std::optional<QString>& type) {
    QString text = code.value_or(QString());
    if (type && !type->isEmpty())
        text += QStringLiteral(" [") + *type + QStringLiteral("]");
    return text;
}

// Watches the scrolled content. Focus is dropped only when a line edit or text edit has it, so a
// press does not disturb the focus of buttons or other widgets. The base class result is returned
// and the press is not consumed, so it still reaches its target.
bool GenericProductServiceForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (QWidget* focused = QApplication::focusWidget()) {
            if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
                KeyboardDismissHelper::dismiss(focused);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Both flags are needed: isGst for the account as a whole and isSubGst for the switch in the app
// bar. The flow watches both, so the GST section follows either one.
bool GenericProductServiceForm::shouldShowAccounting() const {
    return settings_->isGstEnabled() && settings_->isSubGstEnabled();
}

// Sets both price modes together from the current settings, so purchase and selling price start
// out alike.
void GenericProductServiceForm::syncGstWithSettings() {
    const QString mode = shouldShowAccounting() ? kWithGst : kWithoutGst;
    c_->purchasePriceGstMode.set(mode);
    c_->sellingPriceGstMode.set(mode);
}

// ---- App bar --------------------------------------------------------------------------------

QWidget* GenericProductServiceForm::buildGstAction() {
    // Returns no widget while GST is off for the account, so the switch appears only where it has
    // a meaning. Watching isSubGst as well means the label and the switch are redrawn from the
    // setting itself, including when runGstSwitch() puts a refused change back.
    auto* action = new RxRebuilder([this]() -> QWidget* {
        if (!settings_->isGstEnabled())
            return nullptr;
        const bool on = settings_->isSubGstEnabled();
        auto* box = new QWidget;
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 8, 0);
        auto* label = new QLabel(on ? QStringLiteral("GST ON") : QStringLiteral("GST OFF"), box);
        label->setObjectName(QStringLiteral("gstSwitchLabel"));
        row->addWidget(label);
        const QPointer<GenericProductServiceForm> self(this);
        auto* toggle = new CustomSwitch(on, [self](bool value) {
            if (self)
                self->switchGst(value);
        });
        toggle->setObjectName(QStringLiteral("gstSwitch"));
        row->addWidget(toggle);
        return box;
    });
    action->setObjectName(QStringLiteral("gstAction"));
    action->watch(settings_->isGst);
    action->watch(settings_->isSubGst);
    return action;
}

// The switch callback is a plain function and cannot await, so the coroutine is started here and
// left to run on its own.
void GenericProductServiceForm::switchGst(bool on) {
    platform::async::fireAndForget(runGstSwitch(on), this);
}

// Changes the screen at once and asks the server afterwards, undoing the change on refusal. The
// shared pointers are copied into the coroutine so that settings and controller stay alive across
// the await; after resuming, only these locals are used and no member of the form, which may have
// been closed meanwhile.
QCoro::Task<> GenericProductServiceForm::runGstSwitch(bool on) {
    const std::shared_ptr<AccountSettingController> settings = settings_;
    const std::shared_ptr<GenericProductServiceController> c = c_;
    // The old values have to be read before the first set() below, or there would be nothing to go
    // back to.
    const int previousSubGst = settings->isSubGst.get();
    const QString previousPurchase = c->purchasePriceGstMode.get();
    const QString previousSelling = c->sellingPriceGstMode.get();
    settings->isSubGst.set(on ? 1 : 0);
    const QString mode = on ? kWithGst : kWithoutGst;
    c->purchasePriceGstMode.set(mode);
    c->sellingPriceGstMode.set(mode);
    boost::json::object changes;
    changes["is_sub_gst"] = on ? 1 : 0;
    auto updating = settings->updateAccountSettings(QPointer<QWidget>(this), std::move(changes));
    const bool accepted = co_await std::move(updating);
    // On success the values set before the request simply stay. On refusal isSubGst goes back only
    // if it still holds what this call wrote. Switching from 0 to 1 and being refused finds 1 and
    // restores 0; if it was set to 0 in the meantime, the test fails and that newer value stays.
    if (accepted)
        co_return;
    // A refused switch is put back, so the form shows what the server keeps.
    if (settings->isSubGst.get() == (on ? 1 : 0))
        settings->isSubGst.set(previousSubGst);
    c->purchasePriceGstMode.set(previousPurchase);
    c->sellingPriceGstMode.set(previousSelling);
}

// ---- The flow -------------------------------------------------------------------------------

QWidget* GenericProductServiceForm::buildFlowChildren() {
    // Creates the whole column anew on each call. What must survive a rebuild therefore cannot
    // live in these widgets: texts belong to the controller, and open or closed sections to flags
    // of the form such as skuExpanded.
    const bool service = options_.isService;
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only products have a part number, so a service starts with its name. The order of the
    // addWidget calls is the order on screen.
    if (!service)
        layout->addWidget(buildSkuSection());
    layout->addWidget(buildNameSection());
    layout->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Pricing")));
    layout->addWidget(buildPricingSection());
    if (shouldShowAccounting()) {
        auto* header = FormUIHelper::buildRedesignSectionHeader(QStringLiteral("GST DETAILS"));
        header->setObjectName(QStringLiteral("gstDetailsHeader"));
        layout->addWidget(header);
        layout->addWidget(buildAccountingBlock());
    }
    // This helper exists only for the duration of the call; the widgets it returns pass to the
    // layout, which makes box their parent.
    ProductServiceLowerSections lower(this, options_, c_);
    for (QWidget* section : lower.build())
        layout->addWidget(section);
    return box;
}

QWidget* GenericProductServiceForm::buildSimilarRow(TextEditingController* row,
                                                    const QString& label, const QString& hint,
                                                    bool capitalising,
                                                    std::function<void()> onRemove) {
    auto* field = new BorderTextField;
    field->setObjectName(QStringLiteral("similarRowField"));
    field->setController(row);
    field->setLabel(label);
    field->setHint(hint);
    if (capitalising)
        field->setInputFormatters({std::make_shared<const CapitalizingTextInputFormatter>()});
    else
        field->setInputFormatters({std::make_shared<const AllCapsNoSpaceInputFormatter>()});
    QToolButton* remove = removeIcon(field);
    connect(remove, &QToolButton::clicked, field, [onRemove] {
        if (onRemove)
            onRemove();
    });
    field->setSuffixWidget(remove);
    return field;
}

QWidget* GenericProductServiceForm::buildSkuSection() {
    // The callbacks below hold the controller by shared pointer and not through the form. The
    // field is also given the address of skuController, which is valid only while that controller
    // lives.
    auto* content = new RxRebuilder([this]() -> QWidget* {
        const std::shared_ptr<GenericProductServiceController> c = c_;
        QList<QWidget*> children;
        auto* sku = new ModernSuggestionField<DashboardShopProductListItems>;
        sku->setObjectName(QStringLiteral("skuField"));
        sku->setLabel(QStringLiteral("Part Number / SKU Code / Barcode"));
        sku->setHint(QStringLiteral("Enter Part Number / SKU Code / Barcode"));
        sku->setController(&c->skuController);
        sku->setInputFormatters({std::make_shared<const AllCapsNoSpaceInputFormatter>()});
        sku->setTextInputAction(TextInputAction::Next);
        sku->setDebounceDuration(500);
        sku->setDisplayStringForOption([](const DashboardShopProductListItems& item) {
            return item.skuProductCodeBarcode.value_or(QString());
        });
        // Adding or removing a row recreates this field too, so it starts from the current
        // suggestions and loading state; the listeners below report only later changes.
        sku->setSuggestions(c->skuSuggestions.get());
        sku->setIsLoading(c->isSkuSuggestionLoading.get());
        sku->setOnChanged(
            [c](const QString& text) { c->onSkuProductServiceCodeBarcodeChanged(text); });
        sku->setOnSelected([c](const DashboardShopProductListItems& item) {
            platform::async::fireAndForget(c->onSkuProductServiceCodeBarcodeSuggestionTap(item),
                                           c.get());
        });
        bindProductServiceMarks(sku, c->skuError, c->skuValid, c->isItemLoading);
        const QPointer<ModernSuggestionField<DashboardShopProductListItems>> guard(sku);
        // Suggestions and loading are pushed into the existing field by listeners instead of being
        // watched by the rebuilder. Watching them would replace the field on each new result,
        // while the user is typing in it, and lose the focus.
        auto keep = std::make_shared<std::vector<platform::state::Subscription>>();
        keep->push_back(
            c->skuSuggestions.listen([guard](const QList<DashboardShopProductListItems>& list) {
                if (guard)
                    guard->setSuggestions(list);
            }));
        keep->push_back(c->isSkuSuggestionLoading.listen([guard](const bool& loading) {
            if (guard)
                guard->setIsLoading(loading);
        }));
        // Ties the subscriptions to the field: when it is destroyed, also by a rebuild, they are
        // dropped. Without this each rebuild would leave another pair of listeners on the
        // controller.
        connect(sku, &QObject::destroyed, sku, [keep] { keep->clear(); });
        children.append(sku);

        // Each remove callback captures its index at build time, which is correct only until the
        // list changes. With rows 0, 1 and 2, removing 1 moves the last row to index 1; the watch
        // on the list rebuilds the rows, so its callback then carries 1 and not the stale 2.
        const QList<TextEditingController*> rows = c->similarProductServiceSkuControllers.get();
        for (int i = 0; i < rows.size(); ++i)
            children.append(
                buildSimilarRow(rows.at(i), QStringLiteral("Similar Product / Part Number / SKU"),
                                QStringLiteral("Enter Similar Product / Part Number / SKU"), false,
                                [c, i] { c->removeSimilarProductServiceSkuRow(i); }));
        QWidget* add = FormUIHelper::buildRedesignAddButton(
            [c] { c->addSimilarProductServiceSkuRow(); }, QStringLiteral("Add another SKU code"));
        add->setObjectName(QStringLiteral("addSkuRowButton"));
        children.append(add);
        return column(children);
    });
    content->watch(c_->similarProductServiceSkuControllers);
    QWidget* section = FormUIHelper::buildRedesignExpandableSection(
        {content}, BoolFlagRef::of(skuExpanded), QStringLiteral("SKU & Barcode"));
    section->setObjectName(QStringLiteral("skuSection"));
    return section;
}

// Builds the name card for both kinds of item; the service flag changes the labels and leaves out
// the rows for similar names.
QWidget* GenericProductServiceForm::buildNameSection() {
    const bool service = options_.isService;
    const std::shared_ptr<GenericProductServiceController> c = c_;
    const auto buildCard = [this, service, c]() -> QWidget* {
        QList<QWidget*> children;
        auto* name = new ModernSuggestionField<DashboardShopProductListItems>;
        name->setObjectName(QStringLiteral("nameField"));
        name->setLabel(service ? QStringLiteral("Service Name") : QStringLiteral("Part Name"));
        name->setHint(service ? QStringLiteral("Search Service Name")
                              : QStringLiteral("Search Product Name"));
        name->setController(&c->nameController);
        name->setInputFormatters({std::make_shared<const LengthLimitingTextInputFormatter>(50),
                                  std::make_shared<const CapitalizingTextInputFormatter>()});
        name->setTextInputAction(TextInputAction::Next);
        name->setDebounceDuration(500);
        name->setDisplayStringForOption([](const DashboardShopProductListItems& item) {
            return item.name.value_or(QString());
        });
        // As with the SKU field, results reach the living field through listeners, and only the
        // start values are read here.
        name->setSuggestions(c->nameSuggestions.get());
        name->setIsLoading(c->isNameSuggestionLoading.get());
        name->setOnChanged([c](const QString& text) { c->onNameChanged(text); });
        name->setOnSelected([c](const DashboardShopProductListItems& item) {
            platform::async::fireAndForget(c->onNameSuggestionTap(item), c.get());
        });
        bindProductServiceMarks(name, c->nameError, c->nameValid, c->isItemLoading);
        const QPointer<ModernSuggestionField<DashboardShopProductListItems>> guard(name);
        auto keep = std::make_shared<std::vector<platform::state::Subscription>>();
        keep->push_back(
            c->nameSuggestions.listen([guard](const QList<DashboardShopProductListItems>& list) {
                if (guard)
                    guard->setSuggestions(list);
            }));
        keep->push_back(c->isNameSuggestionLoading.listen([guard](const bool& loading) {
            if (guard)
                guard->setIsLoading(loading);
        }));
        connect(name, &QObject::destroyed, name, [keep] { keep->clear(); });
        children.append(name);
        if (!service) {
            const QList<TextEditingController*> rows =
                c->similarProductServiceNameControllers.get();
            for (int i = 0; i < rows.size(); ++i)
                children.append(
                    buildSimilarRow(rows.at(i), QStringLiteral("Similar Product Name"),
                                    QStringLiteral("Search Similar Product Name"), true,
                                    [c, i] { c->removeSimilarProductServiceNameRow(i); }));
            QWidget* add =
                FormUIHelper::buildRedesignAddButton([c] { c->addSimilarProductServiceNameRow(); },
                                                     QStringLiteral("Add another part name"));
            add->setObjectName(QStringLiteral("addNameRowButton"));
            children.append(add);
        }
        return FormUIHelper::buildRedesignCard(children);
    };
    auto* card = new RxRebuilder(buildCard);
    card->setObjectName(QStringLiteral("nameCard"));
    // A service card has no similar rows, so it has no list whose changes would call for a
    // rebuild.
    if (!service)
        card->watch(c->similarProductServiceNameControllers);
    return column({FormUIHelper::buildRedesignSectionHeader(service ? QStringLiteral("Service Name")
                                                                    : QStringLiteral("Part Name")),
                   card},
                  "nameSection");
}

// The price fields write their text to the controller and report edits through the optional
// callbacks in options_, which are tested at each edit because they may be unset. These widgets
// are not inside a rebuilder of their own; they are replaced only with the whole flow.
QWidget* GenericProductServiceForm::buildPricingSection() {
    const std::shared_ptr<GenericProductServiceController> c = c_;
    auto* purchase = new BorderTextField;
    purchase->setObjectName(QStringLiteral("purchasePriceField"));
    purchase->setLabel(QStringLiteral("Purchase Price (\u20B9)"));
    purchase->setHint(QStringLiteral("Enter MRP"));
    purchase->setController(&c->purchasePriceController);
    purchase->setInputFormatters(decimalInput());
    purchase->setOnChanged([this](const QString& text) {
        if (options_.onPurchasePriceChanged)
            options_.onPurchasePriceChanged(text);
    });
    bindProductServiceMarks(purchase, c->purchasePriceError, c->purchasePriceValid,
                            c->isItemLoading);

    auto* selling = new BorderTextField;
    selling->setObjectName(QStringLiteral("sellingPriceField"));
    selling->setLabel(QStringLiteral("Selling Price"));
    selling->setHint(QStringLiteral("Enter Selling Price"));
    selling->setController(&c->sellingPriceController);
    selling->setInputFormatters(decimalInput());
    selling->setOnChanged([this](const QString& text) {
        if (options_.onSellingPriceChanged)
            options_.onSellingPriceChanged(text);
    });
    bindProductServiceMarks(selling, c->sellingPriceError, c->sellingPriceValid, c->isItemLoading);

    QList<QWidget*> children{FormUIHelper::buildRedesignRow({purchase, selling}), buildUnitField()};
    // Reverse charge is offered for services only.
    if (options_.isService)
        children.append(buildReverseChargeToggle());
    QWidget* card = FormUIHelper::buildRedesignCard(children);
    card->setObjectName(QStringLiteral("pricingCard"));
    return card;
}

QWidget* GenericProductServiceForm::buildUnitField() {
    const std::shared_ptr<GenericProductServiceController> c = c_;
    const QPointer<GenericProductServiceForm> self(this);
    // The options are read through the form, so a vanished form yields no widget. The controller
    // is held separately and stays usable in the selection callback even when self is null.
    auto* unit = new RxRebuilder([self, c]() -> QWidget* {
        if (!self)
            return nullptr;
        const QStringList units =
            unitsFor(self->options_.isService, GenericProductServiceController::unitOptions);
        const QString current = c->unitOfMeasure.get();
        SelectionFieldOptions options;
        options.hint = QStringLiteral("Select Unit of Measurement");
        // An item that is still loading has an empty unit for a good reason, so the error is held
        // back until loading ends. The rebuild of the flow on isItemLoading brings the mark up to
        // date.
        options.isError = !c->isItemLoading.get() && c->unitError.get();
        return FormUIHelper::buildRedesignSelectionField<QString>(
            [](const QString& text) { return text; }, units, QStringLiteral("Unit"),
            [self, c](std::optional<QString> chosen) {
                const QString text = chosen.value_or(QString());
                // Stores the choice before telling the caller, so onUnitChanged can already read
                // the new value from the controller. A cleared choice arrives as nullopt and is
                // stored as empty text, which the builder turns back into no selection.
                c->unitOfMeasure.set(text);
                if (self && self->options_.onUnitChanged)
                    self->options_.onUnitChanged(text);
            },
            current.isEmpty() ? std::nullopt : std::optional<QString>(current), options);
    });
    unit->setObjectName(QStringLiteral("unitField"));
    unit->watch(c->unitOfMeasure);
    unit->watch(c->unitError);
    return unit;
}

// Unlike the unit field, choosing here does not write to the controller. The choice goes only to
// onReverseChargeChanged, and the palette shows a new value when c->reverseCharge changes and
// triggers the rebuild. Clearing the choice is reported as empty text.
QWidget* GenericProductServiceForm::buildReverseChargeToggle() {
    const std::shared_ptr<GenericProductServiceController> c = c_;
    const QPointer<GenericProductServiceForm> self(this);
    auto* toggle = new RxRebuilder([self, c]() -> QWidget* {
        const QString current = c->reverseCharge.get();
        SelectionPaletteOptions options;
        options.hint = QStringLiteral("Select if tax is payable by the recipient");
        return FormUIHelper::buildRedesignSelectionPalette<QString>(
            [](const QString& text) { return text; }, {QStringLiteral("Yes"), QStringLiteral("No")},
            QStringLiteral("Reverse Charge"),
            [self](std::optional<QString> chosen) {
                if (self && self->options_.onReverseChargeChanged)
                    self->options_.onReverseChargeChanged(chosen.value_or(QString()));
            },
            current.isEmpty() ? std::nullopt : std::optional<QString>(current), options);
    });
    toggle->setObjectName(QStringLiteral("reverseChargeField"));
    toggle->watch(c->reverseCharge);
    return toggle;
}

// Called only while shouldShowAccounting() is true. Picking a code is handled by the controller,
// while the tax choice is passed to the caller; the description line follows hsnDescription.
QWidget* GenericProductServiceForm::buildAccountingBlock() {
    const std::shared_ptr<GenericProductServiceController> c = c_;
    // The list controller must exist, as it is dereferenced unchecked. This reference serves only
    // while building: the callbacks that run later go through c, which they keep alive.
    CustomListController& lists = *c->customListController;

    auto* hsn = new ModernSuggestionField<HsnCodeData>;
    hsn->setObjectName(QStringLiteral("hsnCodeField"));
    hsn->setLabel(options_.isService ? QStringLiteral("SAC Code") : QStringLiteral("HSN Code"));
    hsn->setHint(QStringLiteral("Search HSN / SAC Code"));
    hsn->setController(&c->hsnCodeController);
    hsn->setKeyboardType(Qt::ImhDigitsOnly);
    hsn->setDebounceDuration(500);
    hsn->setDisplayStringForOption(
        [](const HsnCodeData& code) { return hsnText(code.hsnCode, code.type); });
    hsn->setItemBuilder([](const HsnCodeData& code) -> QWidget* {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("hsnSuggestionRow"));
        auto* layout = new QVBoxLayout(row);
        layout->setContentsMargins(12, 6, 12, 6);
        layout->setSpacing(2);
        auto* title = new QLabel(hsnText(code.hsnCode, code.type), row);
        title->setObjectName(QStringLiteral("hsnSuggestionCode"));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        layout->addWidget(title);
        const QString description = code.description.value_or(QString());
        if (!description.isEmpty()) {
            auto* line = new QLabel(row);
            line->setObjectName(QStringLiteral("hsnSuggestionDescription"));
            line->setWordWrap(true);
            // At most two lines, cut with an ellipsis.
            const QFontMetrics metrics(line->font());
            const int width = 320;
            QString shown = description;
            // Two lines of 320 pixels give 640. A description measuring 500 is shown whole and
            // wraps; one measuring 700 is cut to 632, the 8 spare pixels leaving room for the loss
            // at the line break.
            if (metrics.horizontalAdvance(description) > 2 * width)
                shown = metrics.elidedText(description, Qt::ElideRight, 2 * width - 8);
            line->setText(shown);
            line->setMaximumHeight(2 * metrics.lineSpacing() + 2);
            line->setStyleSheet(QStringLiteral("color: grey; font-size: 12px;"));
            layout->addWidget(line);
        }
        return row;
    });
    hsn->setSuggestions(lists.hsnCodeList.get());
    hsn->setIsLoading(lists.isHsnCodeLoading.get());
    hsn->setOnChanged([c](const QString& text) { c->onHsnCodeChanged(text); });
    hsn->setOnSelected([c](const HsnCodeData& code) { c->onHsnCodeSuggestionTap(code); });
    bindProductServiceMarks(hsn, c->hsnCodeError, c->hsnCodeValid, c->isItemLoading);
    {
        // Same arrangement as for the name and SKU fields: the listeners hold only a guarded
        // pointer and end with the field.
        const QPointer<ModernSuggestionField<HsnCodeData>> guard(hsn);
        auto keep = std::make_shared<std::vector<platform::state::Subscription>>();
        keep->push_back(lists.hsnCodeList.listen([guard](const QList<HsnCodeData>& list) {
            if (guard)
                guard->setSuggestions(list);
        }));
        keep->push_back(lists.isHsnCodeLoading.listen([guard](const bool& loading) {
            if (guard)
                guard->setIsLoading(loading);
        }));
        connect(hsn, &QObject::destroyed, hsn, [keep] { keep->clear(); });
    }

    const QPointer<GenericProductServiceForm> self(this);
    auto* gst = new RxRebuilder([self, c]() -> QWidget* {
        if (!self)
            return nullptr;
        auto* field = new BorderTextField;
        field->setObjectName(QStringLiteral("gstTaxField"));
        field->setLabel(QStringLiteral("GST Tax (%)"));
        field->setHint(QStringLiteral("Select GST Percentage"));
        const QList<GstTaxData> slabs = c->customListController->gstTaxList.get();
        QList<DropdownItem> items;
        // An entry's value is its position in the list, not its percentage, so two slabs with the
        // same percentage stay distinct.
        for (int i = 0; i < slabs.size(); ++i)
            items.append({QVariant(i),
                          slabs.at(i).gstPercentage.value_or(QString()) + QStringLiteral("%"),
                          {}});
        field->setDropdownItems(items);
        // The selected slab is a copy, so its position is found by comparing id and percentage;
        // the first match ends the loop. With slabs 5, 12 and 18 and 18 selected, the index is 2.
        // If no slab matches, index stays -1 and nothing is preselected.
        if (const std::optional<GstTaxData> chosen = c->selectedGstTax.get()) {
            int index = -1;
            for (int i = 0; i < slabs.size() && index < 0; ++i)
                if (slabs.at(i).id == chosen->id &&
                    slabs.at(i).gstPercentage == chosen->gstPercentage)
                    index = i;
            if (index >= 0)
                field->setSelectedValue(QVariant(int(index)));
        }
        // Turns the position back into a slab. The list is read afresh and the range is checked,
        // because it may have changed since the entries were made. An invalid, null or
        // out-of-range value is reported as no slab. The selection itself is not stored here; the
        // field follows selectedGstTax.
        field->setOnDropdownChanged([self, c](const QVariant& value) {
            const QList<GstTaxData> current = c->customListController->gstTaxList.get();
            std::optional<GstTaxData> slab;
            if (value.isValid() && !value.isNull()) {
                const int index = value.toInt();
                if (index >= 0 && index < current.size())
                    slab = current.at(index);
            }
            if (self && self->options_.onGstTaxChanged)
                self->options_.onGstTaxChanged(slab);
        });
        bindProductServiceMarks(field, c->gstTaxError, c->gstTaxValid, c->isItemLoading);
        return field;
    });
    gst->setObjectName(QStringLiteral("gstTaxBlock"));
    gst->watch(c->customListController->gstTaxList);
    gst->watch(c->selectedGstTax);

    // Gives no widget for an empty description, so the card keeps no blank line.
    auto* description = new RxRebuilder([c]() -> QWidget* {
        const QString text = c->hsnDescription.get();
        if (text.isEmpty())
            return nullptr;
        auto* label = new QLabel(text);
        label->setObjectName(QStringLiteral("hsnDescriptionLine"));
        label->setWordWrap(true);
        label->setContentsMargins(12, 4, 12, 8);
        label->setStyleSheet(QStringLiteral("color: grey; font-size: 12px;"));
        return label;
    });
    description->setObjectName(QStringLiteral("hsnDescription"));
    description->watch(c->hsnDescription);

    QWidget* card = FormUIHelper::buildRedesignCard(
        {FormUIHelper::buildRedesignRow({hsn, gst}, {}, true), description});
    card->setObjectName(QStringLiteral("gstDetailsCard"));
    return card;
}

// Opens the stock section and leads the user to the first serial number field that is blank. The
// search relies on the object name "serialNoField", so renaming those fields would make it find
// nothing, without any error.
void GenericProductServiceForm::showMissingSerialNumbers() {
    stockExpanded.set(true);
    const QPointer<GenericProductServiceForm> self(this);
    // The section was only just told to open, so the search waits a frame for its fields to be in
    // place; scrolling earlier could use an outdated layout.
    platform::async::afterNextFrame(this, [self] {
        if (!self)
            return;
        for (auto* field : self->findChildren<BorderTextField*>(QStringLiteral("serialNoField"))) {
            // Spaces count as blank. With the texts "A1", "  " and "", the second field gets the
            // focus and the loop ends there.
            if (field->text().trimmed().isEmpty()) {
                field->requestFocus();
                if (auto* scroll = self->findChild<QScrollArea*>())
                    scroll->ensureWidgetVisible(field);
                return;
            }
        }
    });
}

// ---- Submit ---------------------------------------------------------------------------------

QWidget* GenericProductServiceForm::buildUnifiedButton() {
    // Creates the button, the shake wrapper that runValidation() receives, and the bar around
    // them. The button watches a single flag, so buttonBusy_ combines two sources: this form's own
    // submitting_ and the controller's isLoading().
    submitButton_ =
        new NormalButton(options_.isEdit ? QStringLiteral("Update") : QStringLiteral("Submit"),
                         [this] { submit(); });
    submitButton_->setObjectName(QStringLiteral("productServiceSubmit"));
    submitButton_->setIsLoading(&buttonBusy_);
    const auto busy = [this] { buttonBusy_.set(submitting_.get() || c_->isLoading().get()); };
    // Listeners report only changes, so the flag is computed once by hand; otherwise a controller
    // already loading would leave the button looking free.
    busy();
    // The listeners capture this, so the subscriptions are kept in the form and end with it,
    // although the controller may live longer.
    subscriptions_.push_back(submitting_.listen([busy](const bool&) { busy(); }));
    subscriptions_.push_back(c_->isLoading().listen([busy](const bool&) { busy(); }));
    shakeKey_ = new ShakeWidget(submitButton_);
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("productServiceBottomBar"));
    auto* layout = new QVBoxLayout(bar);
    layout->setContentsMargins(16, 8, 16, 16);
    layout->addWidget(shakeKey_);
    return bar;
}

// Decides whether a save may start, without awaiting anything. A blocked save returns before
// submitting_ is set, so the button stays usable for another try.
void GenericProductServiceForm::submit() {
    if (submitting_.get() || c_->isLoading().get())
        return; // one save at a time, from the press on
    // Asked at the press: permissions that arrived after the last build count.
    if (options_.isSavingBlocked && options_.isSavingBlocked()) {
        if (options_.onSavingBlocked)
            options_.onSavingBlocked();
        return;
    }
    // Set before the coroutine starts, so a second press is turned away even if it comes before
    // the controller reports that it is loading.
    submitting_.set(true);
    platform::async::fireAndForget(runSubmit(), this);
}

// Validates, saves, and then releases the button. Whatever follows an await must first check
// alive, because the user can close the form while validation or the save is running.
QCoro::Task<> GenericProductServiceForm::runSubmit() {
    const platform::async::Guard alive(this);
    // Takes the focus out of the current field before validation begins.
    KeyboardDismissHelper::dismiss(QApplication::focusWidget());
    const std::shared_ptr<GenericProductServiceController> c = c_;
    std::function<bool()> check = [c] { return c->validateFields(); };
    auto checking = FormValidationUX::runValidation(this, shakeKey_, std::move(check));
    const bool valid = co_await std::move(checking);
    // If the form is gone, submitting_ is gone with it, so the coroutine leaves without resetting
    // anything. The same holds after the save below.
    if (!alive)
        co_return;
    if (valid && options_.onSave) {
        auto saving = options_.onSave();
        co_await std::move(saving);
        if (!alive)
            co_return;
        // serialNoError is read only after the save has finished, so an error raised during onSave
        // is noticed too.
        if (c->serialNoError.get())
            showMissingSerialNumbers();
    }
    // Reached both after a failed validation and after a finished save, so the user can press
    // again in either case.
    submitting_.set(false);
}

} // namespace corvane
