/*
 * Builds the service drop-down, the product list and the new-product form as reactive sections,
 * each redrawn when a controller observable it watches changes. User actions write to the
 * controller instead of redrawing anything themselves, and the sections follow from there. An
 * outer builder decides whether the product flow applies at all; inside it the sections rebuild
 * independently, so a change of mark or suggestion list does not recreate the form's inputs. Those
 * inputs are updated in place through subscriptions kept in one vector, which is emptied whenever
 * the form or the whole content is built anew.
 */
#include "corvane/widget/screen/jobsheet/garage/ui/product_and_service_selection_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_radio_button.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/suggestion_overlay.h"
#include "platform/ui/rx_rebuilder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::ui::RxRebuilder;

// Folds an unset value and a set but empty string into the same empty QString, so callers only
// have to test isEmpty().
QString text(const std::optional<QString>& value) {
    return value.value_or(QString());
}

// Entries without a product id never match, so they cannot keep another product from being added.
bool listsProduct(const QList<CustomerListDataProductList>& list, qint64 id) {
    for (const CustomerListDataProductList& entry : list) {
        if (entry.productId && *entry.productId == id)
            return true;
    }
    return false;
}

// Puts `product` in front of the list when it is set, has an id above 0 and is not listed.
void putInFront(QList<CustomerListDataProductList>& list,
                const std::optional<DashboardShopProductListItems>& product) {
    // The order of the tests matters: the id is dereferenced only after it is known to be set, and
    // the list is scanned last. With entries 3 and 5, a product with id 7 gives 7, 3, 5; id 5 or
    // id 0 leaves the list as it was.
    if (!product || !product->id || *product->id <= 0 || listsProduct(list, *product->id))
        return;
    CustomerListDataProductList entry;
    entry.productId = product->id;
    entry.name = product->name;
    const QString manufacturer = text(product->brandManufacturer);
    // A manufacturer that is set but empty also falls back to the brand name. The brand name may
    // itself be unset, and the row is then drawn without a brand line.
    entry.brandManufacturer = manufacturer.isEmpty() ? product->brandName : manufacturer;
    entry.prodDes = product->description;
    list.prepend(entry);
}

// HexRgb yields "#rrggbb" and drops the alpha channel, so a half-transparent red comes out as
// plain "#ff0000" in the style sheets built here.
QString colorName(const QColor& color) {
    return color.name(QColor::HexRgb);
}

// A widget of no size: what the card shows outside the product flow.
QWidget* nothing() {
    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("productCardEmpty"));
    empty->setFixedSize(0, 0);
    return empty;
}

// The layout is installed on the box before the children are added, so addWidget makes the box
// their parent. Callers can therefore create children without a parent and leave their deletion to
// the returned widget. They are stacked from top to bottom in list order.
QWidget* column(const QList<QWidget*>& children, int spacing = 0) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* child : children)
        layout->addWidget(child);
    return box;
}

} // namespace

// The controller must not be null: it is dereferenced right here for the watches and again in the
// builders and handlers. The card shares ownership, so the observables and text controllers
// reached through it stay valid while the card exists.
ProductAndServiceSelectionCard::ProductAndServiceSelectionCard(
    std::shared_ptr<GenericJobsheetController> controller, QWidget* parent)
    : QWidget(parent)
    , controller_(std::move(controller)) {
    setObjectName(QStringLiteral("productAndServiceSelectionCard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The builder captures a plain `this`, which holds because the rebuilder is a child of the
    // card and is deleted along with it.
    root_ = new RxRebuilder([this] { return buildContent(); }, this);
    // The flow follows the login type and the core business.
    root_->watch(controller_->loginType);
    root_->watch(controller_->coreBusiness);
    layout->addWidget(root_);
}

ProductAndServiceSelectionCard::~ProductAndServiceSelectionCard() {
    // Drops the field subscriptions first, while the controller and the form's widgets are both
    // still there. The widgets go later, in the QWidget base destructor, when the members of this
    // class no longer exist.
    formWatches_.clear();
}

QList<CustomerListDataProductList>
ProductAndServiceSelectionCard::displayedProducts(GenericJobsheetController& controller) {
    QList<CustomerListDataProductList> list;
    // The condition tests whether a customer is set, and value_or covers a customer without a
    // product list. It also yields a copy, so the insertions below change the local list and not
    // the customer's record.
    if (const std::optional<CustomerListData>& customer = controller.selectedCustomer.get())
        list = customer->productList.value_or(QList<CustomerListDataProductList>{});
    // The later call ends up on top, so a chosen product that is not yet listed precedes the
    // loaded one. With customer products 3 and 5, loaded 7 and chosen 9 the result is 9, 7, 3, 5.
    // If 5 is chosen instead, it is already listed and keeps its place: 7, 3, 5.
    putInFront(list, controller.loadedProduct.get());
    putInFront(list, controller.selectedProduct().get());
    return list;
}

QWidget* ProductAndServiceSelectionCard::buildContent() {
    // This comes before the early return so that leaving the product flow also ends the
    // subscriptions of a form that was open.
    formWatches_.clear();
    if (!controller_->isCoreBusinessProductFlow())
        return nothing();
    GenericJobsheetController& c = *controller_;

    // These four observables are exactly what buildServiceSection reads. A new read there needs a
    // watch here as well, or the field would keep showing the old value.
    auto* services = new RxRebuilder([this] { return buildServiceSection(); });
    services->watch(c.coreServiceList);
    services->watch(c.selectedCoreService);
    services->watch(c.serviceOptionError);
    services->watch(c.serviceOptionSuccess);

    // The first three observables feed displayedProducts, and the name error colours the frame or
    // the add button. isAddingNewProduct is watched because the add button is left out while the
    // form is open.
    auto* list = new RxRebuilder([this] { return buildProductList(); });
    list->setObjectName(QStringLiteral("productListSection"));
    list->watch(c.selectedCustomer);
    list->watch(c.loadedProduct);
    list->watch(c.selectedProduct());
    list->watch(c.productNameError());
    list->watch(c.isAddingNewProduct);

    // The form only follows whether it is open: its fields stay while the user types.
    auto* form = new RxRebuilder([this] { return buildProductForm(); });
    form->setObjectName(QStringLiteral("productFormSection"));
    form->watch(c.isAddingNewProduct);

    auto* spacer = new QWidget;
    spacer->setFixedHeight(16);
    auto* content =
        column({services, spacer,
                FormUIHelper::buildRedesignSectionHeader(tr("Add Service Product")), list, form});
    content->setObjectName(QStringLiteral("productCardContent"));
    return content;
}

QWidget* ProductAndServiceSelectionCard::buildServiceSection() {
    GenericJobsheetController& c = *controller_;
    auto* field = new BorderTextField;
    field->setObjectName(QStringLiteral("serviceOptionField"));
    field->setLabel(tr("Service"));
    field->setHint(tr("Select a service"));
    QList<DropdownItem> items;
    // An option without an id is entered under 0, and the callback below applies the same fallback
    // when it looks up the picked id. The two have to stay alike for the lookup to find the
    // option.
    for (const SubCategoryServiceListData& option : c.coreServiceList.get())
        items.append(
            DropdownItem{QVariant::fromValue(option.id.value_or(0)), text(option.name), {}});
    field->setDropdownItems(items);
    const std::optional<SubCategoryServiceListData>& chosen = c.selectedCoreService.get();
    // An invalid QVariant stands for "no choice", both here and in the callback. An id of 0 still
    // makes a valid QVariant and so remains distinct from having chosen nothing.
    field->setSelectedValue(chosen ? QVariant::fromValue(chosen->id.value_or(0)) : QVariant());
    field->setHasError(c.serviceOptionError.get());
    field->setShowValidState(c.serviceOptionSuccess.get());
    // The field keeps the callback, so the card is reached through a QPointer, which reads as null
    // once the card has been deleted.
    const QPointer<ProductAndServiceSelectionCard> self(this);
    field->setOnDropdownChanged([self](const QVariant& value) {
        if (!self)
            return;
        // Searches the list as it is at the moment of the change, not as it was when the field was
        // built. An id that is no longer in it leaves `picked` empty, which is then handled like a
        // cleared choice.
        std::optional<SubCategoryServiceListData> picked;
        if (value.isValid()) {
            const qint64 id = value.toLongLong();
            for (const SubCategoryServiceListData& option :
                 self->controller_->coreServiceList.get()) {
                if (option.id.value_or(0) == id) {
                    picked = option;
                    break;
                }
            }
        }
        // This writes selectedCoreService, which the section watches, so the field is replaced as
        // a consequence of its own callback. Nothing after this call may rely on the field.
        self->onServiceChanged(picked);
    });
    return column({FormUIHelper::buildRedesignSectionHeader(tr("Service Selection")),
                   FormUIHelper::buildRedesignCard({field})});
}

void ProductAndServiceSelectionCard::onServiceChanged(
    std::optional<SubCategoryServiceListData> service) {
    GenericJobsheetController& c = *controller_;
    // Read before the move below, so that the branch does not depend on the state of a moved-from
    // optional.
    const bool chosen = service.has_value();
    c.selectedCoreService.set(std::move(service));
    if (chosen) {
        c.serviceOptionError.set(false);
        c.serviceOptionSuccess.set(true);
    } else {
        // Suggestions are emptied because no service is left to which they could belong; the form,
        // if open, follows through its subscriptions.
        c.productSuggestions().clear();
        c.brandSuggestions.clear();
    }
}

// Draws the framed rows and, while the form is closed, the add button. A missing product name is
// shown in at most one place: on the frame when there are rows, otherwise on the button.
QWidget* ProductAndServiceSelectionCard::buildProductList() {
    GenericJobsheetController& c = *controller_;
    const QList<CustomerListDataProductList> products = displayedProducts(c);
    const std::optional<DashboardShopProductListItems>& chosen = c.selectedProduct().get();
    const bool nameMissing = c.productNameError().get();
    QList<QWidget*> parts;

    if (!products.isEmpty()) {
        auto* box = new QFrame;
        box->setObjectName(QStringLiteral("productListBox"));
        QString state = QStringLiteral("normal");
        CardLook look = CardLook().withOutline(AppColors::grey300);
        // A choice outranks the error, so the frame is green even while the name error is set. It
        // goes by whether a product is chosen at all, not by whether a row matches: a chosen
        // product without an id turns the frame green with no row marked.
        if (chosen) {
            state = QStringLiteral("selected");
            look.outline = AppColors::green700;
            look.outlineWidth = 1.5;
        } else if (nameMissing) {
            state = QStringLiteral("error");
            look.outline = AppColors::red700;
        }
        box->setProperty("borderState", state);
        box->setStyleSheet(AppTheme::cardSheet(QStringLiteral("#productListBox"), look));
        auto* rows = new QVBoxLayout(box);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (qsizetype i = 0; i < products.size(); ++i) {
            // Dividers go between rows only, so three products get two of them and a single
            // product gets none.
            if (i > 0) {
                auto* divider = new QFrame;
                divider->setFixedHeight(1);
                divider->setStyleSheet(AppTheme::dividerSheet(AppColors::grey200));
                rows->addWidget(divider);
            }
            const CustomerListDataProductList& product = products.at(i);
            // Both ids have to be set before they are compared. Without these tests a row lacking
            // an id could not be told from a match, or an empty optional would be dereferenced.
            const bool isChosen =
                chosen && chosen->id && product.productId && *product.productId == *chosen->id;
            rows->addWidget(buildProductRow(product, isChosen));
        }
        parts.append(box);
    }

    if (!c.isAddingNewProduct.get()) {
        auto* add = new QPushButton(QStringLiteral("+  ") + tr("Add New Product"));
        add->setObjectName(QStringLiteral("addNewProductButton"));
        add->setCursor(Qt::PointingHandCursor);
        // With rows present the frame already carries the error colour, so the button turns red
        // only when there is no frame to show it.
        const bool red = products.isEmpty() && nameMissing;
        add->setProperty("borderState", red ? QStringLiteral("error") : QStringLiteral("normal"));
        add->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; background: white; border: 1px solid %2; "
                           "border-radius: 10px; padding: 10px; font-weight: 600; }")
                .arg(colorName(AppColors::green700),
                     colorName(red ? AppColors::red700 : AppColors::greenBorder)));
        connect(add, &QPushButton::clicked, this, [this] { onAddNewProduct(); });
        parts.append(add);
    }
    auto* section = column(parts, 12);
    section->layout()->setContentsMargins(12, 0, 12, 0);
    return section;
}

// Makes the whole row one button, with the mark and texts laid out inside it. The selection state
// is fixed when the row is built; a changed choice is shown by rebuilding the list, not by
// updating the row.
QWidget* ProductAndServiceSelectionCard::buildProductRow(const CustomerListDataProductList& product,
                                                         bool chosen) {
    auto* row = new QPushButton;
    row->setObjectName(QStringLiteral("productRow"));
    row->setProperty("productId", product.productId.value_or(0));
    row->setProperty("chosen", chosen);
    row->setFlat(true);
    row->setCursor(Qt::PointingHandCursor);
    // Style sheets also apply to child widgets, so the selector names this object; a bare
    // QPushButton rule would reach the edit button inside the row too.
    row->setStyleSheet(
        QStringLiteral("QPushButton#productRow { border: none; text-align: left; }"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(12, 10, 12, 10);
    line->setSpacing(10);

    // The mark shows the choice; the row takes the click.
    auto* mark = new CustomRadioButton(QString(), true, chosen, {});
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->setFocusPolicy(Qt::NoFocus);
    line->addWidget(mark);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Trimming affects the display only. A name made of spaces appears as "Unknown Product", while
    // a tap on the row still hands on the stored text unchanged.
    const QString name = text(product.name).trimmed();
    auto* title = new QLabel(name.isEmpty() ? tr("Unknown Product") : name);
    title->setObjectName(QStringLiteral("productRowName"));
    title->setStyleSheet(
        QStringLiteral("font-weight: 700; color: %1;").arg(colorName(AppColors::grey900)));
    // Lets a click on the text pass through to the row button; the brand label below needs the
    // same.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(title);
    const QString brand = text(product.brandManufacturer).trimmed();
    if (!brand.isEmpty()) {
        auto* brandLine = new QLabel(brand);
        brandLine->setObjectName(QStringLiteral("productRowBrand"));
        brandLine->setStyleSheet(QStringLiteral("color: %1;").arg(colorName(AppColors::grey600)));
        brandLine->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(brandLine);
    }
    line->addLayout(texts, 1);

    // Only the chosen row can be edited. Unlike the labels, this button takes its own clicks, so
    // pressing it does not also trigger the row, which would undo the choice.
    if (chosen) {
        auto* edit = new QPushButton(QStringLiteral("\u270E"));
        edit->setObjectName(QStringLiteral("productRowEdit"));
        edit->setToolTip(tr("Edit product"));
        edit->setAccessibleName(tr("Edit product"));
        edit->setFlat(true);
        edit->setCursor(Qt::PointingHandCursor);
        // A weak handle keeps the connection from extending the controller's life. The handler
        // only opens the form: the choice and the texts filled in by onRowTapped stay, so the form
        // starts with the chosen product's data.
        std::weak_ptr<GenericJobsheetController> weak = controller_;
        connect(edit, &QPushButton::clicked, this, [weak] {
            if (const auto owner = weak.lock())
                owner->isAddingNewProduct.set(true);
        });
        line->addWidget(edit);
    }
    // A button does not size itself by its layout.
    row->setMinimumHeight(line->sizeHint().height());
    // The product is captured by value because the list it comes from is local to buildProductList
    // and is gone by the time of a click.
    connect(row, &QPushButton::clicked, this,
            [this, product, chosen] { onRowTapped(product, chosen); });
    return row;
}

// Works as a toggle: tapping the chosen row undoes the choice, and tapping another row moves the
// choice there. In both cases the form is closed.
void ProductAndServiceSelectionCard::onRowTapped(const CustomerListDataProductList& product,
                                                 bool chosen) {
    GenericJobsheetController& c = *controller_;
    // Undoing a choice empties all four texts and resets each error and success pair, so the
    // fields return to a neutral look, neither red nor green, and no text of the old product turns
    // up when the form is next opened.
    if (chosen) {
        c.selectedProduct().set(std::nullopt);
        c.isAddingNewProduct.set(false);
        c.productNameController().clear();
        c.brandNameController().clear();
        c.productModelController.clear();
        c.productDescriptionController.clear();
        c.productNameError().set(false);
        c.productNameSuccess().set(false);
        c.brandNameError().set(false);
        c.brandNameSuccess().set(false);
        c.skuCodeError.set(false);
        c.skuCodeSuccess.set(false);
        c.productDescriptionError.set(false);
        c.productDescriptionSuccess.set(false);
        return;
    }
    c.productNameController().setText(text(product.name));
    c.brandNameController().setText(text(product.brandManufacturer));
    // Reverses the conversion in putInFront, carrying over only the id, name, brand and
    // description. A brand that came from the brand name there arrives as the manufacturer here.
    DashboardShopProductListItems picked;
    picked.id = product.productId;
    picked.name = product.name;
    picked.brandManufacturer = product.brandManufacturer;
    picked.description = product.prodDes;
    // This may also shorten the list, because the previous choice may have been listed only for
    // being chosen. With customer products 3 and 5, no loaded product and 9 chosen, the rows are
    // 9, 3, 5; after a tap on 3 they are 3, 5.
    c.selectedProduct().set(picked);
    c.isAddingNewProduct.set(false);
    c.productNameError().set(false);
    c.productNameSuccess().set(true);
}

void ProductAndServiceSelectionCard::onAddNewProduct() {
    GenericJobsheetController& c = *controller_;
    c.productNameController().clear();
    c.brandNameController().clear();
    // Without this the old row would stay marked, and what is typed next would sit beside the id
    // of a different product.
    c.selectedProduct().set(std::nullopt);
    // The marks set after this still reach the form: it reads their current values when built and
    // listens to them from then on.
    c.isAddingNewProduct.set(true);
    // Name and company are required: they show as missing until filled.
    c.productNameError().set(true);
    c.brandNameError().set(true);
    c.productNameSuccess().set(false);
    c.brandNameSuccess().set(false);
}

// Closes the form and removes the two red marks, so the list does not turn red for a product the
// user gave up entering. Texts and choice are left alone, and a product opened for editing
// therefore remains chosen.
void ProductAndServiceSelectionCard::onBackToProduct() {
    GenericJobsheetController& c = *controller_;
    c.isAddingNewProduct.set(false);
    c.productNameError().set(false);
    c.brandNameError().set(false);
}

QWidget* ProductAndServiceSelectionCard::buildProductForm() {
    // Every opening adds a new set of subscriptions. Without this, those of earlier forms would
    // pile up, each calling into a field that no longer exists.
    formWatches_.clear();
    GenericJobsheetController& c = *controller_;
    if (!c.isAddingNewProduct.get()) {
        auto* closed = new QWidget;
        closed->setFixedHeight(0);
        return closed;
    }
    // The field callbacks hold the controller weakly and lock it for each call, which keeps it
    // alive until the handler has returned and makes a late callback do nothing.
    std::weak_ptr<GenericJobsheetController> weak = controller_;

    auto* back = new QPushButton(QStringLiteral("\u2190  ") + tr("Back to Product"));
    back->setObjectName(QStringLiteral("backToProductButton"));
    back->setFlat(true);
    back->setCursor(Qt::PointingHandCursor);
    back->setStyleSheet(QStringLiteral("QPushButton { color: %1; text-align: left; "
                                       "font-weight: 600; border: none; padding: 8px 12px; }")
                            .arg(colorName(ThemeColors::accent())));
    connect(back, &QPushButton::clicked, this, [this] { onBackToProduct(); });

    auto* name = new ModernSuggestionField<DashboardShopProductListItems>;
    name->setObjectName(QStringLiteral("productNameField"));
    name->setLabel(tr("Service Product Name"));
    name->setHint(tr("Enter or select service product name"));
    // The text lives in a controller that the form does not own, so it survives when the form is
    // closed and built again.
    name->setController(&c.productNameController());
    name->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
    name->setDebounceDuration(500);
    name->setDisplayStringForOption(
        [](const DashboardShopProductListItems& item) { return text(item.name); });
    // Suggestions, marks and loading state are read once here for the first display. The follow()
    // calls further down pass later changes to the same setters, so a new observable needs an
    // entry in both places.
    name->setSuggestions(c.productSuggestions().get());
    name->setHasError(c.productNameError().get());
    name->setShowValidState(c.productNameSuccess().get());
    name->setIsLoading(c.isSearchingProducts.get());
    name->setOnChanged([weak](const QString& typed) {
        if (const auto owner = weak.lock())
            owner->onProductNameChanged(typed);
    });
    name->setOnSelected([weak](const DashboardShopProductListItems& item) {
        if (const auto owner = weak.lock())
            owner->onProductNameSuggestionTap(item);
    });
    name->setOnTap([weak] {
        if (const auto owner = weak.lock())
            owner->onProductNameTap();
    });

    auto* brand = new ModernSuggestionField<ProductBrand>;
    brand->setObjectName(QStringLiteral("productBrandField"));
    brand->setLabel(tr("Company Name"));
    brand->setHint(tr("Enter or select company name"));
    brand->setController(&c.brandNameController());
    brand->setDebounceDuration(500);
    // Brands are trimmed for display, whereas product names above are shown as stored.
    brand->setDisplayStringForOption(
        [](const ProductBrand& item) { return text(item.brandManufacturer).trimmed(); });
    brand->setSuggestions(c.brandSuggestions.get());
    brand->setHasError(c.brandNameError().get());
    brand->setShowValidState(c.brandNameSuccess().get());
    brand->setIsLoading(c.isSearchingBrands.get());
    brand->setOnChanged([weak](const QString& typed) {
        if (const auto owner = weak.lock())
            owner->onProductBrandChanged(typed);
    });
    brand->setOnSelected([weak](const ProductBrand& item) {
        if (const auto owner = weak.lock())
            owner->onProductBrandSuggestionTap(item);
    });
    brand->setOnTap([weak] {
        if (const auto owner = weak.lock())
            owner->onProductBrandTap();
    });

    auto* model = new BorderTextField;
    model->setObjectName(QStringLiteral("productModelField"));
    model->setLabel(tr("Model No"));
    model->setHint(tr("Enter model no"));
    model->setController(&c.productModelController);
    model->setHasError(c.skuCodeError.get());
    model->setShowValidState(c.skuCodeSuccess.get());
    model->setOnChanged([weak](const QString& typed) {
        if (const auto owner = weak.lock())
            owner->onSkuProductServiceCodeBarcodeChanged(typed);
    });

    auto* description = new BorderTextField;
    description->setObjectName(QStringLiteral("productDescriptionField"));
    description->setLabel(tr("Description of Product / Service"));
    description->setHint(tr("Enter description of product / service"));
    description->setController(&c.productDescriptionController);
    description->setMultiline(true);
    description->setMaxLines(3);
    description->setHasError(c.productDescriptionError.get());
    description->setShowValidState(c.productDescriptionSuccess.get());
    // The description is optional here: some text earns the success mark, and emptying the field
    // removes both marks instead of raising an error. Typing "oil" gives success true and error
    // false; deleting it gives false and false.
    description->setOnChanged([weak](const QString& typed) {
        if (const auto owner = weak.lock()) {
            owner->productDescriptionSuccess.set(!typed.isEmpty());
            owner->productDescriptionError.set(false);
        }
    });

    // The fields stay while they are typed in; their marks and lists follow the controller.
    const QPointer<ModernSuggestionField<DashboardShopProductListItems>> nameField(name);
    const QPointer<ModernSuggestionField<ProductBrand>> brandField(brand);
    const QPointer<BorderTextField> modelField(model);
    const QPointer<BorderTextField> descriptionField(description);
    // Takes the observable and the setter generically because the values are partly flags and
    // partly lists. The subscription is stored to last until the next rebuild, and since a field
    // may be deleted before that, each setter tests its QPointer first.
    const auto follow = [this](auto& observable, auto apply) {
        formWatches_.push_back(observable.listen([apply](const auto& value) { apply(value); }));
    };
    follow(c.productSuggestions(), [nameField](const QList<DashboardShopProductListItems>& v) {
        if (nameField)
            nameField->setSuggestions(v);
    });
    follow(c.productNameError(), [nameField](bool v) {
        if (nameField)
            nameField->setHasError(v);
    });
    follow(c.productNameSuccess(), [nameField](bool v) {
        if (nameField)
            nameField->setShowValidState(v);
    });
    follow(c.isSearchingProducts, [nameField](bool v) {
        if (nameField)
            nameField->setIsLoading(v);
    });
    follow(c.brandSuggestions, [brandField](const QList<ProductBrand>& v) {
        if (brandField)
            brandField->setSuggestions(v);
    });
    follow(c.brandNameError(), [brandField](bool v) {
        if (brandField)
            brandField->setHasError(v);
    });
    follow(c.brandNameSuccess(), [brandField](bool v) {
        if (brandField)
            brandField->setShowValidState(v);
    });
    follow(c.isSearchingBrands, [brandField](bool v) {
        if (brandField)
            brandField->setIsLoading(v);
    });
    // The model number field is driven by the sku code marks, just as its typing goes to the sku
    // handler above.
    follow(c.skuCodeError, [modelField](bool v) {
        if (modelField)
            modelField->setHasError(v);
    });
    follow(c.skuCodeSuccess, [modelField](bool v) {
        if (modelField)
            modelField->setShowValidState(v);
    });
    // The card itself only ever sets this error to false, so a red description field results from
    // a change made in the controller.
    follow(c.productDescriptionError, [descriptionField](bool v) {
        if (descriptionField)
            descriptionField->setHasError(v);
    });
    follow(c.productDescriptionSuccess, [descriptionField](bool v) {
        if (descriptionField)
            descriptionField->setShowValidState(v);
    });

    auto* form =
        column({back, FormUIHelper::buildRedesignCard({name, brand, model, description})}, 8);
    form->setObjectName(QStringLiteral("productForm"));
    return form;
}

} // namespace corvane
