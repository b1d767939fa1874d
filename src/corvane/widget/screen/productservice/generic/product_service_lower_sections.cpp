/*
 * Builds the lower half of the catalogue form as a list of section widgets, with products getting
 * more sections than services. Fields are bound to text controllers and observable flags of the
 * shared item controller, so a rebuilt widget picks up the current values. Parts whose shape
 * depends on observables sit in an RxRebuilder that runs its builder again when a watched value
 * changes. User edits go either to the controller directly or to a host callback from the options,
 * and the error and valid marks follow the controller's flags. Whether a section is open is stored
 * on the form.
 */
#include "corvane/widget/screen/productservice/generic/product_service_lower_sections.h"

#include "corvane/models/entity/fetch_vehicle_name_v_name.h"
#include "corvane/models/entity/product_brand.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/helper/vehicle_field_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_month_picker.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/custom_year_picker.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/screen/productservice/controllers/generic_product_service_controller.h"
#include "corvane/widget/screen/productservice/generic/product_service_field_marks.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/number/amount.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace corvane {

using platform::state::Rx;
using platform::state::Subscription;
using platform::ui::RxRebuilder;

namespace {

using Keep = std::shared_ptr<std::vector<Subscription>>;

// Called before a picker opens or a dropdown choice is applied, so that the text field being
// edited gives up the focus first. Acts on whichever widget has the focus at that moment.
void dismissFocus() {
    KeyboardDismissHelper::dismiss(QApplication::focusWidget());
}

TextInputFormatterList decimalInput() {
    return {std::make_shared<const DecimalTextInputFormatter>()};
}

// Stacks the children without gaps or margins. Null entries are skipped, so a caller may pass null
// for a part that does not apply. Adding to the layout makes the box the children's parent, and
// the box itself has no parent until the caller places it.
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

// A round icon button of the quantity stepper: Enter or Space while focused acts as a click.
class StepperButton final : public QToolButton {
public:
    explicit StepperButton(const QString& glyph, QWidget* parent)
        : QToolButton(parent) {
        setText(glyph);
        setAutoRaise(true);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        // The unfocused border is transparent rather than absent, so gaining the focus recolours
        // it without changing the button's size.
        setStyleSheet(themed(QStringLiteral(
            "QToolButton { font-size: 18px; border: 2px solid transparent; border-radius: 12px; }"
            "QToolButton:focus { border-color: @indigoTone39; }")));
    }

protected:
    // The click happens on the key press and the base class does not see these keys. Passing Space
    // on as well would arm the button and produce a second click at the release. Other keys, such
    // as Tab, keep their normal handling.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
            event->key() == Qt::Key_Space) {
            click();
            return;
        }
        QToolButton::keyPressEvent(event);
    }
};

// Options of two texts ("Yes", "No") whose chosen one again clears the choice.
QWidget* yesNoPalette(const QString& title, const QString& hint, const QString& current,
                      std::function<void(const QString&)> onChosen) {
    // Translates between two ways of saying "nothing chosen": the controller's flag uses an empty
    // text, the palette an empty optional. Clearing the choice therefore reports "" to the
    // handler, and a current value of "" is drawn with neither option selected.
    SelectionPaletteOptions options;
    options.hint = hint;
    return FormUIHelper::buildRedesignSelectionPalette<QString>(
        [](const QString& text) { return text; }, {QStringLiteral("Yes"), QStringLiteral("No")},
        title,
        [onChosen](std::optional<QString> chosen) {
            if (onChosen)
                onChosen(chosen.value_or(QString()));
        },
        current.isEmpty() ? std::nullopt : std::optional<QString>(current), options);
}

// A read-only field with a calendar icon whose tap opens a picker.
BorderTextField* pickerField(const char* name, const QString& label, const QString& hint,
                             TextEditingController* controller, std::function<void()> onTap) {
    // The field cannot be typed into, so its text changes only through the controller. A tap on
    // the field and a click on the icon run the same action, which must not be empty because the
    // icon calls it untested.
    auto* field = new BorderTextField;
    field->setObjectName(QString::fromLatin1(name));
    field->setLabel(label);
    field->setHint(hint);
    field->setController(controller);
    field->setReadOnly(true);
    auto* icon = new QToolButton(field);
    icon->setObjectName(QStringLiteral("calendarIcon"));
    icon->setText(QStringLiteral("\U0001F4C5"));
    icon->setAutoRaise(true);
    QObject::connect(icon, &QToolButton::clicked, field, [onTap] { onTap(); });
    field->setSuffixWidget(icon);
    field->setOnTap(onTap);
    return field;
}

// Reads the whole trimmed text as an integer: " 18 " gives 18, while "", "1.5" and "18 months"
// give the fallback. Used to find a picker's starting value in free text.
int wholeNumberOr(const QString& text, int fallback) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// An item's value is its row's position, not its id. rowAt() turns the position back into a row
// and indexById() finds the position of a chosen one, so the three must work on the same list. A
// row without a name still gets an item, with a blank label, which keeps the positions aligned.
template <typename T>
QList<DropdownItem> namedItems(const QList<T>& rows) {
    QList<DropdownItem> items;
    for (int i = 0; i < rows.size(); ++i)
        items.append({QVariant(i), rows.at(i).name.value_or(QString()), {}});
    return items;
}

// Both id and name must agree, so a chosen row whose name differs from the list's is not found.
// Returns the first match, or -1 when nothing is chosen or the list does not hold the row, for
// example because it has not loaded yet.
template <typename T>
int indexById(const QList<T>& rows, const std::optional<T>& chosen) {
    if (!chosen)
        return -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).id == chosen->id && rows.at(i).name == chosen->name)
            return i;
    return -1;
}

// The inverse of namedItems(). An invalid or null value means the choice was cleared and gives no
// row. The range test matters because callers read the list anew: position 4, drawn from five
// rows, gives no row if the list has shrunk to three.
template <typename T>
std::optional<T> rowAt(const QList<T>& rows, const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const int index = value.toInt();
    if (index < 0 || index >= rows.size())
        return std::nullopt;
    return rows.at(index);
}

} // namespace

// The section builders copy the controller pointer and the options into locals and let their
// lambdas capture those instead of `this`. The widgets' handlers therefore do not depend on this
// builder object staying alive. The form is different: its expanded flags are handed out by
// reference.
ProductServiceLowerSections::ProductServiceLowerSections(
    GenericProductServiceForm* form, const GenericProductServiceFormOptions& options,
    std::shared_ptr<GenericProductServiceController> controller)
    : form_(form)
    , options_(options)
    , c_(std::move(controller)) {}

// Whole values are written without decimals, so a stepped 5.0 reads "5"; a value such as 2.5 goes
// through fixed2 instead.
QString ProductServiceLowerSections::stepText(double value) {
    if (value == std::trunc(value))
        return QString::number(qint64(value));
    return platform::number::fixed2(value);
}

// Computes the text after one press of a stepper button. Unreadable text counts as 0, so plus on
// an empty field gives "1", and plus on "2.5" steps to 3.5. Minus at 0 or below returns nothing,
// which tells the caller to leave the field untouched and not to report a change.
std::optional<QString> ProductServiceLowerSections::stepped(const QString& text, int step) {
    bool ok = false;
    double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        value = 0.0;
    if (step < 0 && value <= 0.0)
        return std::nullopt;
    return stepText(value + step);
}

// The caption is what follows the last slash: "photos/shop/front.jpg" gives "front.jpg", and a
// text without a slash is returned whole. A picture that has no URL yet, such as one just picked
// from the device, gets the fixed text.
QString ProductServiceLowerSections::imageCaption(const QString& url) {
    if (url.isEmpty())
        return QStringLiteral("Other Business");
    return url.section(QLatin1Char('/'), -1);
}

// The form's picture marks a missing path or URL with an empty text, the section's picture with an
// unset optional. Copying an empty text across would make the optional look filled, hence the two
// tests.
BusinessImage ProductServiceLowerSections::toBusinessImage(const ProductServiceImage& image) {
    BusinessImage photo;
    if (!image.localPath.isEmpty())
        photo.file = image.localPath;
    if (!image.url.isEmpty())
        photo.imageUrl = image.url;
    photo.status = imageCaption(image.url);
    return photo;
}

// The way back from toBusinessImage(): unset values become empty texts again. The status is left
// out because it is derived from the URL and is computed anew at the next build.
ProductServiceImage ProductServiceLowerSections::toProductServiceImage(const BusinessImage& image) {
    return ProductServiceImage{image.file.value_or(QString()), image.imageUrl.value_or(QString())};
}

// The list's order is the order on screen. A service gets the description and the image only; a
// product also gets stock, marketplace and details, plus the vehicle section if the host's query
// says so at this moment. A missing query counts as no.
QList<QWidget*> ProductServiceLowerSections::build() {
    QList<QWidget*> sections;
    if (!options_.isService) {
        sections.append(buildStockSection());
        sections.append(buildMarketplaceSection());
        sections.append(buildDetailsSection());
        if (options_.showVehicleFields && options_.showVehicleFields())
            sections.append(buildVehicleSection());
    }
    sections.append(buildDescriptionSection());
    sections.append(buildImageSection());
    return sections;
}

QWidget* ProductServiceLowerSections::withStepper(BorderTextField* field,
                                                  std::function<void(const QString&)> handler) {
    auto* box = new QWidget(field);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto* minus = new StepperButton(QStringLiteral("\u2296"), box);
    minus->setObjectName(QStringLiteral("stepperMinus"));
    minus->setToolTip(QStringLiteral("Decrease"));
    auto* plus = new StepperButton(QStringLiteral("\u2295"), box);
    plus->setObjectName(QStringLiteral("stepperPlus"));
    plus->setToolTip(QStringLiteral("Increase"));
    row->addWidget(minus);
    row->addWidget(plus);
    // Read once, here, so the field must have its controller before the stepper is attached; with
    // none, the buttons do nothing.
    TextEditingController* controller = field->controller();
    const auto step = [controller, handler](int by) {
        if (!controller)
            return;
        const std::optional<QString> next = stepped(controller->text(), by);
        if (!next)
            return;
        // The new text is set first and then reported by hand, so the handler's number and the
        // visible text agree. With "4" in the field, plus sets "5" and calls the handler with "5";
        // minus at "0" does neither.
        controller->setText(*next);
        if (handler)
            handler(*next);
    };
    QObject::connect(minus, &QToolButton::clicked, box, [step] { step(-1); });
    QObject::connect(plus, &QToolButton::clicked, box, [step] { step(1); });
    field->setSuffixWidget(box);
    return field;
}

// Typing and stepping share one handler, so a quantity goes through the same update whichever way
// it was entered. The controller is set before withStepper() because that call reads it from the
// field.
BorderTextField*
ProductServiceLowerSections::quantityField(const char* name, const QString& label,
                                           const QString& hint, TextEditingController* controller,
                                           std::function<void(const QString&)> handler) {
    auto* field = new BorderTextField;
    field->setObjectName(QString::fromLatin1(name));
    field->setLabel(label);
    field->setHint(hint);
    field->setController(controller);
    field->setInputFormatters(decimalInput());
    field->setOnChanged(handler);
    withStepper(field, handler);
    return field;
}

// Puts the quantities, the two Yes/No choices and the serial numbers into one expandable card. The
// quantity fields are built once and stay in place, while the choices and the serial numbers are
// rebuilt separately, so changing a choice does not replace the quantity field being used.
QWidget* ProductServiceLowerSections::buildStockSection() {
    const std::shared_ptr<GenericProductServiceController> c = c_;
    const GenericProductServiceFormOptions options = options_;

    BorderTextField* minStock =
        quantityField("minStockField", QStringLiteral("Min. Stock"),
                      QStringLiteral("Enter Min. Stock Qty"), &c->minStockQtyController,
                      [c](const QString& text) { c->updateMinStockQtyFromText(text); });
    bindProductServiceMarks(minStock, c->minStockQtyError, c->minStockQtyValid, c->isItemLoading);

    // The choice is passed to the host rather than written to the flag here. The palette shows the
    // flag, and watching it redraws the palette once the flag has really changed.
    auto* serial = new RxRebuilder([c, options]() -> QWidget* {
        return yesNoPalette(QStringLiteral("Serial No"),
                            QStringLiteral("Select if serial number is required"),
                            c->serialNoFlag.get(), [options](const QString& value) {
                                if (options.onSerialNoFlagChanged)
                                    options.onSerialNoFlagChanged(value);
                            });
    });
    serial->setObjectName(QStringLiteral("serialNoFlagField"));
    serial->watch(c->serialNoFlag);
    // Unlike the serial number choice, this one is written straight to the controller and the host
    // is not told.
    auto* stockManagement = new RxRebuilder([c]() -> QWidget* {
        return yesNoPalette(
            QStringLiteral("Stock Management"), QStringLiteral("Enable to track inventory levels"),
            c->stockMaintain.get(), [c](const QString& value) { c->stockMaintain.set(value); });
    });
    stockManagement->setObjectName(QStringLiteral("stockManagementField"));
    stockManagement->watch(c->stockMaintain);

    BorderTextField* openingQty = quantityField(
        "openingQtyField", QStringLiteral("Opening Qty"), QStringLiteral("Enter Stock Qty"),
        &c->openingQtyController, [c](const QString& text) { c->updateOpeningQtyFromText(text); });
    bindProductServiceMarks(openingQty, c->openingQtyError, c->openingQtyValid, c->isItemLoading);
    auto* openingAmount = new BorderTextField;
    openingAmount->setObjectName(QStringLiteral("openingAmountField"));
    openingAmount->setLabel(QStringLiteral("Opening Amount (\u20B9)"));
    openingAmount->setHint(QStringLiteral("Enter MRP"));
    openingAmount->setController(&c->openingAmountController);
    openingAmount->setInputFormatters(decimalInput());
    openingAmount->setOnChanged([options](const QString& text) {
        if (options.onOpeningAmountChanged)
            options.onOpeningAmountChanged(text);
    });
    bindProductServiceMarks(openingAmount, c->openingAmountError, c->openingAmountValid,
                            c->isItemLoading);

    QWidget* card = FormUIHelper::buildRedesignCard(
        {minStock, FormUIHelper::buildRedesignRow({serial, stockManagement}),
         FormUIHelper::buildRedesignRow({openingQty, openingAmount}), buildSerialNumbers()});
    // The expanded flag belongs to the form, not to this widget. The form can thus open the
    // section itself, and a rebuilt section comes back open or closed as it was.
    QWidget* section = FormUIHelper::buildRedesignExpandableSection(
        {card}, BoolFlagRef::of(form_->stockExpanded), QStringLiteral("Stock & Inventory"));
    section->setObjectName(QStringLiteral("stockSection"));
    return section;
}

// The serial numbers themselves: one field per unit while the flag is "Yes".
QWidget* ProductServiceLowerSections::buildSerialNumbers() {
    // The block is empty unless the flag is exactly "Yes" and the controller has rows. It reads
    // the rows but does not create them: how many fields appear is decided by the controller's
    // list.
    const std::shared_ptr<GenericProductServiceController> c = c_;
    auto* block = new RxRebuilder([c]() -> QWidget* {
        if (c->serialNoFlag.get() != QLatin1String("Yes"))
            return nullptr;
        const QList<TextEditingController*> rows = c->serialNoControllers.get();
        if (rows.isEmpty())
            return nullptr;
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(12, 4, 12, 8);
        layout->setSpacing(6);
        auto* count = new QLabel(box);
        count->setObjectName(QStringLiteral("serialNoCount"));
        count->setStyleSheet(QStringLiteral("color: grey; font-size: 12px;"));
        // Counts the rows with something other than blanks in them. With "A1", a single space and
        // an empty field it reads "1 of 3 serial numbers entered".
        const auto refreshCount = [count, rows] {
            int entered = 0;
            for (const TextEditingController* row : rows)
                if (!row->text().trimmed().isEmpty())
                    ++entered;
            count->setText(QString::number(entered) + QStringLiteral(" of ") +
                           QString::number(rows.size()) +
                           QStringLiteral(" serial numbers entered"));
        };
        for (int i = 0; i < rows.size(); ++i) {
            auto* field = new BorderTextField(box);
            field->setObjectName(QStringLiteral("serialNoField"));
            field->setLabel(QStringLiteral("Serial No. ") + QString::number(i + 1));
            field->setHint(QStringLiteral("Enter Serial Number"));
            field->setController(rows.at(i));
            // A save refused for missing numbers marks the empty ones.
            const QPointer<BorderTextField> guard(field);
            TextEditingController* text = rows.at(i);
            // Filling one field clears its own mark while the other empty ones stay red, because
            // the test combines the shared error flag with this row's text. Blanks alone count as
            // empty.
            const auto mark = [guard, c, text] {
                if (guard)
                    guard->setHasError(c->serialNoError.get() && text->text().trimmed().isEmpty());
            };
            mark();
            // The field owns the subscription through this holder and releases it when destroyed.
            // Without that, fields of earlier rebuilds would go on listening to the controller's
            // flag.
            auto keep = std::make_shared<std::vector<Subscription>>();
            keep->push_back(c->serialNoError.listen([mark](const bool&) { mark(); }));
            keepWhileAlive(field, keep);
            // The text controllers come from the item controller and are reused across rebuilds,
            // so `field` is given as the connection's context. The connection then ends with the
            // field; otherwise the lambda would still write to a count label that has been
            // deleted.
            QObject::connect(rows.at(i), &TextEditingController::textChanged, field,
                             [refreshCount, mark](const QString&) {
                                 refreshCount();
                                 mark();
                             });
            layout->addWidget(field);
        }
        refreshCount();
        layout->addWidget(count);
        // The unit total decides about the notice, not the number of fields. Fractions are cut
        // after adding: 3.5 in stock and 2 opening make 5.5, so 5 units. The 500 in the notice is
        // plain text and does not follow kMaxSerialNoRows if that constant changes.
        const double units = std::trunc(c->stockQty.get() + c->openingQty.get());
        if (units > GenericProductServiceController::kMaxSerialNoRows) {
            auto* limit = new QLabel(
                QStringLiteral("Serial numbers can be entered for up to 500 units"), box);
            limit->setObjectName(QStringLiteral("serialNoLimit"));
            layout->addWidget(limit);
        }
        return box;
    });
    block->setObjectName(QStringLiteral("serialNumbers"));
    // Rebuilding is tied to the flag and to the list of rows. Typing a serial number changes
    // neither, so the field keeps its focus and cursor while the count and the marks are updated
    // in place.
    block->watch(c->serialNoFlag);
    block->watch(c->serialNoControllers);
    return block;
}

QWidget* ProductServiceLowerSections::buildMarketplaceSection() {
    const std::shared_ptr<GenericProductServiceController> c = c_;
    const GenericProductServiceFormOptions options = options_;
    // The whole card is rebuilt when the sell flag changes, since the flag decides whether MRP and
    // stock are labelled with a star or as optional. Typed values survive because they are held in
    // the controller's text controllers. The flag is compared in lower case, so "YES" counts as
    // selling and an empty flag does not.
    auto* content = new RxRebuilder([c, options]() -> QWidget* {
        const bool selling = c->isSellProduct.get().toLower() == QLatin1String("yes");
        auto* mrp = new BorderTextField;
        mrp->setObjectName(QStringLiteral("mrpField"));
        mrp->setLabel(selling ? QStringLiteral("MRP *") : QStringLiteral("MRP (Optional)"));
        mrp->setHint(QStringLiteral("Enter MRP"));
        mrp->setController(&c->mrpController);
        mrp->setInputFormatters(decimalInput());
        mrp->setOnChanged([options](const QString& text) {
            if (options.onMrpChanged)
                options.onMrpChanged(text);
        });
        bindProductServiceMarks(mrp, c->mrpError, c->mrpValid, c->isItemLoading);
        auto* price = new BorderTextField;
        price->setObjectName(QStringLiteral("marketplaceSellingPriceField"));
        price->setLabel(QStringLiteral("Selling Price"));
        price->setHint(QStringLiteral("Enter Selling Price"));
        price->setController(&c->sellingPriceController);
        price->setInputFormatters(decimalInput());
        price->setOnChanged([options](const QString& text) {
            if (options.onSellingPriceChanged)
                options.onSellingPriceChanged(text);
        });
        bindProductServiceMarks(price, c->sellingPriceError, c->sellingPriceValid,
                                c->isItemLoading);

        BorderTextField* stock = quantityField(
            "stockQtyField",
            selling ? QStringLiteral("Stock Qty *") : QStringLiteral("Stock Qty (Optional)"),
            QStringLiteral("Enter Stock Qty"), &c->stockQtyController,
            [c](const QString& text) { c->updateStockQtyFromText(text); });
        bindProductServiceMarks(stock, c->stockQtyError, c->stockQtyValid, c->isItemLoading);

        auto* sell = new QWidget;
        auto* sellRow = new QHBoxLayout(sell);
        sellRow->setContentsMargins(12, 8, 12, 8);
        sellRow->addWidget(new QLabel(QStringLiteral("Sell Product"), sell));
        // The flag is written first, then the MRP and stock handlers run with their unchanged
        // texts. They are run again because the two fields are labelled as required or optional by
        // this flag; running them before the write would work from the old choice.
        auto* toggle = new CustomSwitch(selling, [c, options](bool on) {
            c->isSellProduct.set(on ? QStringLiteral("Yes") : QStringLiteral("No"));
            if (options.onMrpChanged)
                options.onMrpChanged(c->mrpController.text());
            c->updateStockQtyFromText(c->stockQtyController.text());
        });
        toggle->setObjectName(QStringLiteral("sellProductSwitch"));
        sellRow->addWidget(toggle);
        sellRow->addStretch(1);
        return FormUIHelper::buildRedesignCard({FormUIHelper::buildRedesignRow({mrp, price}),
                                                FormUIHelper::buildRedesignRow({stock, sell})});
    });
    content->watch(c->isSellProduct);
    QWidget* section = FormUIHelper::buildRedesignExpandableSection(
        {content}, BoolFlagRef::of(form_->marketplaceExpanded),
        QStringLiteral("Sell On Marketplace"));
    section->setObjectName(QStringLiteral("marketplaceSection"));
    return section;
}

QWidget* ProductServiceLowerSections::buildDetailsSection() {
    const std::shared_ptr<GenericProductServiceController> c = c_;
    const GenericProductServiceFormOptions options = options_;
    // Used for the watches set up below. The builders and handlers reach the lists through the
    // controller pointer they capture instead of through this local reference.
    CustomListController& lists = *c->customListController;

    // Rebuilt when the categories arrive and when another one is selected. A selection made before
    // its list has loaded is therefore shown as soon as the list contains it.
    auto* category = new RxRebuilder([c, options]() -> QWidget* {
        auto* field = new BorderTextField;
        field->setObjectName(QStringLiteral("productCategoryField"));
        field->setLabel(QStringLiteral("Product Category"));
        field->setHint(QStringLiteral("Select Product Category"));
        const auto rows = c->customListController->shopProductCategoryList.get();
        field->setDropdownItems(namedItems(rows));
        // A choice that is not in the list is not passed on, so the field opens without a
        // selection while the controller still holds the choice.
        if (const int index = indexById(rows, c->selectedProductCategory.get()); index >= 0)
            field->setSelectedValue(QVariant(index));
        field->setOnDropdownChanged([c, options](const QVariant& value) {
            dismissFocus();
            // The row is looked up in the list as it is now. The selection, the text and the host
            // then get the same result: picking "Tyres" stores its row, sets the text to "Tyres"
            // and reports "Tyres", whereas clearing stores no row and reports an empty name.
            const auto chosen =
                rowAt(c->customListController->shopProductCategoryList.get(), value);
            c->selectedProductCategory.set(chosen);
            const QString name = chosen ? chosen->name.value_or(QString()) : QString();
            c->productCategoryController.setText(name);
            if (options.onProductCategoryChanged)
                options.onProductCategoryChanged(name);
        });
        bindProductServiceMarks(field, c->productCategoryError, c->productCategoryValid,
                                c->isItemLoading);
        return field;
    });
    category->setObjectName(QStringLiteral("productCategoryBlock"));
    category->watch(lists.shopProductCategoryList);
    category->watch(c->selectedProductCategory);

    // Works like the category field above, except that the choice stays within the controller and
    // no host callback is involved.
    auto* type = new RxRebuilder([c]() -> QWidget* {
        auto* field = new BorderTextField;
        field->setObjectName(QStringLiteral("productTypeField"));
        field->setLabel(QStringLiteral("Product Type"));
        field->setHint(QStringLiteral("Select Product / Service Type"));
        const auto rows = c->customListController->shopProductTypeList.get();
        field->setDropdownItems(namedItems(rows));
        if (const int index = indexById(rows, c->selectedProductType.get()); index >= 0)
            field->setSelectedValue(QVariant(index));
        field->setOnDropdownChanged([c](const QVariant& value) {
            dismissFocus();
            const auto chosen = rowAt(c->customListController->shopProductTypeList.get(), value);
            c->selectedProductType.set(chosen);
            c->productTypeController.setText(chosen ? chosen->name.value_or(QString()) : QString());
        });
        bindProductServiceMarks(field, c->productTypeError, c->productTypeValid, c->isItemLoading);
        return field;
    });
    type->setObjectName(QStringLiteral("productTypeBlock"));
    type->watch(lists.shopProductTypeList);
    type->watch(c->selectedProductType);

    // This field is not wrapped in a rebuilder. It stays the same widget while suggestions come
    // in, so the user's focus and cursor survive a search that answers in the middle of typing.
    auto* brand = new ModernSuggestionField<ProductBrand>;
    brand->setObjectName(QStringLiteral("brandField"));
    brand->setLabel(QStringLiteral("Brand / Manufacturer"));
    brand->setHint(QStringLiteral("Search Brand / Manufacturer"));
    brand->setController(&c->brandManufacturerController);
    // Limits the brand to 50 characters and writes it in capitals while it is typed.
    brand->setInputFormatters({std::make_shared<const LengthLimitingTextInputFormatter>(50),
                               std::make_shared<const AllCapsWithSpaceInputFormatter>()});
    brand->setTextInputAction(TextInputAction::Next);
    brand->setDebounceDuration(500);
    brand->setDisplayStringForOption(
        [](const ProductBrand& row) { return row.brandManufacturer.value_or(QString()); });
    brand->setSuggestions(c->brandSuggestions.get());
    brand->setOnChanged([c](const QString& text) { c->onBrandManufacturerChanged(text); });
    brand->setOnSelected(
        [c](const ProductBrand& row) { c->onBrandManufacturerSuggestionTap(row); });
    brand->setOnTap([c] { c->onBrandManufacturerTap(); });
    bindProductServiceMarks(brand, c->brandManufacturerError, c->brandManufacturerValid,
                            c->isItemLoading);
    {
        // Pushes new suggestions and the loading flag into the existing field. setSuggestions()
        // above supplied the list as it was at build time; the subscriptions bring what changes
        // later and end with the field.
        const QPointer<ModernSuggestionField<ProductBrand>> guard(brand);
        auto keep = std::make_shared<std::vector<Subscription>>();
        keep->push_back(c->brandSuggestions.listen([guard](const QList<ProductBrand>& rows) {
            if (guard)
                guard->setSuggestions(rows);
        }));
        keep->push_back(c->isBrandSuggestionLoading.listen([guard](const bool& loading) {
            if (guard)
                guard->setIsLoading(loading);
        }));
        keepWhileAlive(brand, keep);
    }

    // A guarded pointer, because the picker handlers run later and are waited on: it turns null if
    // the form is deleted, where a plain pointer would dangle.
    const QPointer<GenericProductServiceForm> form(form_);
    BorderTextField* warranty = pickerField(
        "warrantyField", QStringLiteral("Warranty (Months)"), QStringLiteral("Enter Warranty"),
        &c->warrantyController, [c, form] {
            dismissFocus();
            // The picker opens at the number already entered, "24" at 24, and at 12 months if the
            // field is empty or not a whole number.
            const int start = wholeNumberOr(c->warrantyController.text(), 12);
            // The controller, the form and the start value are parameters so that they live in the
            // coroutine's frame while the picker is open. The shared pointer keeps the controller
            // valid until the answer comes. An empty answer leaves the field as it was.
            platform::async::fireAndForget(
                [](std::shared_ptr<GenericProductServiceController> owner,
                   QPointer<GenericProductServiceForm> context, int initial) -> QCoro::Task<> {
                    auto picking = CustomMonthPicker::showMonthPicker(context.data(), initial);
                    const std::optional<int> months = co_await std::move(picking);
                    if (months)
                        owner->warrantyController.setText(QString::number(*months));
                }(c, form, start),
                form.data());
        });
    // Asked once per build and used for the label of the year field alone: the field, its
    // controller and its picker are the same for vehicles and other products.
    const bool vehicleFlow = options_.showVehicleFields && options_.showVehicleFields();
    BorderTextField* year = pickerField(
        "manufacturingYearField",
        vehicleFlow ? QStringLiteral("Vehicle Manufacturing Year")
                    : QStringLiteral("Manufacturing Year"),
        QStringLiteral("Select Mfg Year"), &c->manufacturingYearController, [c, form] {
            dismissFocus();
            // With no year entered the picker starts at the current one. It comes from the
            // application's Clock object rather than straight from the system, so whatever that
            // clock reports as now is used.
            const int thisYear = platform::async::Clock::instance().now().date().year();
            const int start = wholeNumberOr(c->manufacturingYearController.text(), thisYear);
            platform::async::fireAndForget(
                [](std::shared_ptr<GenericProductServiceController> owner,
                   QPointer<GenericProductServiceForm> context, int initial) -> QCoro::Task<> {
                    auto picking = CustomYearPicker::showYearPicker(context.data(), initial);
                    const std::optional<int> chosen = co_await std::move(picking);
                    // The year goes through the controller's own method, not into the text field
                    // as the warranty does, so whatever the controller ties to a chosen year is
                    // handled there.
                    if (chosen)
                        owner->onManufacturingYearSelected(qint64(*chosen));
                }(c, form, start),
                form.data());
        });

    QWidget* card = FormUIHelper::buildRedesignCard(
        {category, type, brand, FormUIHelper::buildRedesignRow({warranty, year})});
    QWidget* section = FormUIHelper::buildRedesignExpandableSection(
        {card}, BoolFlagRef::of(form_->detailsExpanded), QStringLiteral("Product Details"));
    section->setObjectName(QStringLiteral("detailsSection"));
    return section;
}

// One rebuilder holds all vehicle fields, so a change in a watched list or selection redraws the
// card as a whole. The widgets carry no state that must survive this: texts are in text
// controllers, selections in the item controller or the shared list controller.
QWidget* ProductServiceLowerSections::buildVehicleSection() {
    const std::shared_ptr<GenericProductServiceController> c = c_;
    const GenericProductServiceFormOptions options = options_;
    CustomListController& lists = *c->customListController;
    auto* content = new RxRebuilder([c, options]() -> QWidget* {
        // The host is asked again at each rebuild, although build() has already asked. The answer
        // may have changed since, and then the card is left out.
        if (!options.showVehicleFields || !options.showVehicleFields())
            return nullptr;
        CustomListController& l = *c->customListController;
        QList<QWidget*> children;

        auto* name = new ModernSuggestionField<FetchVehicleNameVName>;
        name->setObjectName(QStringLiteral("vehicleNameField"));
        name->setLabel(QStringLiteral("Vehicle Name"));
        name->setHint(QStringLiteral("Search Vehicle Name"));
        name->setController(&c->vehicleNameController);
        name->setDebounceDuration(500);
        name->setTextInputAction(TextInputAction::Next);
        name->setDisplayStringForOption(
            [](const FetchVehicleNameVName& row) { return row.vName.value_or(QString()); });
        name->setSuggestions(l.vehicleNameList.get());
        name->setIsLoading(l.isVehicleNameLoading.get());
        name->setOnChanged([c](const QString& text) { c->onVehicleNameChanged(text); });
        // Choosing a vehicle name starts a task that may finish later, unlike the brand and
        // variant choices below, which are plain calls. It is started detached, with the
        // controller as its context.
        name->setOnSelected([c](const FetchVehicleNameVName& row) {
            platform::async::fireAndForget(c->onVehicleNameSuggestionTap(row), c.get());
        });
        bindProductServiceMarks(name, c->vehicleNameError, c->vehicleNameValid, c->isItemLoading);
        children.append(name);

        auto* brand = new ModernSuggestionField<FetchVehicleCompanyCompany>;
        brand->setObjectName(QStringLiteral("vehicleBrandField"));
        brand->setLabel(QStringLiteral("Vehicle Brand"));
        brand->setHint(QStringLiteral("Search Vehicle Brand"));
        brand->setController(&c->vehicleBrandController);
        brand->setDebounceDuration(500);
        brand->setTextInputAction(TextInputAction::Next);
        brand->setDisplayStringForOption(
            [](const FetchVehicleCompanyCompany& row) { return row.name.value_or(QString()); });
        brand->setSuggestions(c->vehicleBrandSuggestions.get());
        brand->setIsLoading(l.isVehicleCompanyLoading.get());
        brand->setOnChanged([c](const QString& text) { c->onVehicleBrandChanged(text); });
        brand->setOnSelected(
            [c](const FetchVehicleCompanyCompany& row) { c->onVehicleBrandSuggestionTap(row); });
        bindProductServiceMarks(brand, c->vehicleBrandError, c->vehicleBrandValid,
                                c->isItemLoading);
        children.append(brand);

        auto* variant = new ModernSuggestionField<VehicleVariantVVariant>;
        variant->setObjectName(QStringLiteral("vehicleVariantField"));
        variant->setLabel(QStringLiteral("Vehicle Variant Name"));
        variant->setHint(QStringLiteral("Search Vehicle Variant"));
        variant->setController(&c->vehicleVariantController);
        variant->setDebounceDuration(500);
        variant->setTextInputAction(TextInputAction::Next);
        variant->setDisplayStringForOption(
            [](const VehicleVariantVVariant& row) { return row.name.value_or(QString()); });
        variant->setSuggestions(c->vehicleVariantSuggestions.get());
        variant->setIsLoading(l.isVehicleVariantLoading.get());
        variant->setOnChanged([c](const QString& text) { c->onVehicleVariantChanged(text); });
        variant->setOnSelected(
            [c](const VehicleVariantVVariant& row) { c->onVehicleVariantSuggestionTap(row); });
        bindProductServiceMarks(variant, c->vehicleVariantError, c->vehicleVariantValid,
                                c->isItemLoading);
        children.append(variant);

        auto* category = new BorderTextField;
        category->setObjectName(QStringLiteral("vehicleCategoryField"));
        category->setLabel(QStringLiteral("Category"));
        category->setHint(QStringLiteral("Select Category"));
        category->setDropdownItems(namedItems(l.vehicleCategoryList.get()));
        if (const int i = indexById(l.vehicleCategoryList.get(), l.selectedVehicleCategory.get());
            i >= 0)
            category->setSelectedValue(QVariant(i));
        // The chosen row is only passed to the host. The field reads its selection from the shared
        // list controller, which this section does not write, so the host's handler has to store
        // the choice there for it to survive the next rebuild. The vehicle type works the same
        // way.
        category->setOnDropdownChanged([c, options](const QVariant& value) {
            if (options.onVehicleCategoryChanged)
                options.onVehicleCategoryChanged(
                    rowAt(c->customListController->vehicleCategoryList.get(), value));
        });
        auto* type = new BorderTextField;
        type->setObjectName(QStringLiteral("vehicleTypeField"));
        type->setLabel(QStringLiteral("Type"));
        type->setHint(QStringLiteral("Select Type"));
        type->setDropdownItems(namedItems(l.vehicleTypeList.get()));
        if (const int i = indexById(l.vehicleTypeList.get(), l.selectedVehicleType.get()); i >= 0)
            type->setSelectedValue(QVariant(i));
        type->setOnDropdownChanged([c, options](const QVariant& value) {
            if (options.onVehicleTypeChanged)
                options.onVehicleTypeChanged(
                    rowAt(c->customListController->vehicleTypeList.get(), value));
        });
        children.append(FormUIHelper::buildRedesignRow({category, type}));

        // Fuel and gear chips by index: a nameless one reads "N/A".
        const auto chipsOf = [](const auto& rows) {
            QList<int> indices;
            for (int i = 0; i < rows.size(); ++i)
                indices.append(i);
            return indices;
        };
        // A copy that the label lambda below captures. The positions were drawn from this very
        // list, so `fuels.at(i)` stays in range even if the shared list is replaced by a shorter
        // one while the chips are still on screen.
        const auto fuels = l.fuelTypeList.get();
        SelectionFieldOptions fuelLook;
        ItemColors fuelColors;
        const QMap<QString, QColor> fuelMap = VehicleFieldHelper::getFuelColorMap();
        // The helper gives a map from name to colour, while the options take ItemColors, so the
        // entries are copied across one by one.
        for (auto it = fuelMap.cbegin(); it != fuelMap.cend(); ++it)
            fuelColors.insert(it.key(), it.value());
        fuelLook.itemColors = fuelColors;
        const int fuelIndex = indexById(fuels, l.selectedFuelType.get());
        QWidget* fuel = FormUIHelper::buildRedesignSelectionField<int>(
            [fuels](const int& i) {
                const QString name = fuels.at(i).name.value_or(QString());
                return name.isEmpty() ? QStringLiteral("N/A") : name;
            },
            chipsOf(fuels), QStringLiteral("Fuel Type"),
            [c, options](std::optional<int> i) {
                if (!options.onFuelTypeChanged)
                    return;
                // Here the current list is read, not the captured copy, so the position is tested
                // against its size. A cleared choice or a position beyond the end is reported to
                // the host as no fuel type.
                const auto rows = c->customListController->fuelTypeList.get();
                options.onFuelTypeChanged(i && *i < rows.size() ? std::optional(rows.at(*i))
                                                                : std::nullopt);
            },
            fuelIndex >= 0 ? std::optional<int>(fuelIndex) : std::nullopt, fuelLook);
        fuel->setObjectName(QStringLiteral("fuelTypeField"));
        children.append(fuel);

        // Same scheme as for fuel: captured copy for the labels, current list for the choice, and
        // an empty optional to the host when the chip is cleared.
        const auto gears = l.gearTypeList.get();
        SelectionFieldOptions gearLook;
        ItemColors gearColors;
        const QMap<QString, QColor> gearMap = VehicleFieldHelper::getGearColorMap();
        for (auto it = gearMap.cbegin(); it != gearMap.cend(); ++it)
            gearColors.insert(it.key(), it.value());
        gearLook.itemColors = gearColors;
        const int gearIndex = indexById(gears, l.selectedGearType.get());
        QWidget* gear = FormUIHelper::buildRedesignSelectionField<int>(
            [gears](const int& i) {
                const QString name = gears.at(i).name.value_or(QString());
                return name.isEmpty() ? QStringLiteral("N/A") : name;
            },
            chipsOf(gears), QStringLiteral("Gear Type"),
            [c, options](std::optional<int> i) {
                if (!options.onGearTypeChanged)
                    return;
                const auto rows = c->customListController->gearTypeList.get();
                options.onGearTypeChanged(i && *i < rows.size() ? std::optional(rows.at(*i))
                                                                : std::nullopt);
            },
            gearIndex >= 0 ? std::optional<int>(gearIndex) : std::nullopt, gearLook);
        gear->setObjectName(QStringLiteral("gearTypeField"));
        children.append(gear);

        // The selected colour is kept in the item controller, whereas fuel and gear selections are
        // kept in the shared list controller. The chosen index must be looked up in the matching
        // place.
        const auto colours = l.vehicleColorList.get();
        const int colourIndex = indexById(colours, c->selectedVehicleColor.get());
        QWidget* colour = FormUIHelper::buildRedesignColorPalette<int>(
            [colours](const int& i) {
                return VehicleFieldHelper::getVehicleColor(colours.at(i).name.value_or(QString()));
            },
            [colours](const int& i) {
                const QString name = colours.at(i).name.value_or(QString());
                return name.isEmpty() ? QStringLiteral("N/A") : name;
            },
            chipsOf(colours), QStringLiteral("Vehicle Color"),
            [c](std::optional<int> i) {
                // A cleared choice is ignored here: the controller is told about a picked colour,
                // but not about an empty one. This differs from fuel and gear, where clearing
                // reaches the host.
                const auto rows = c->customListController->vehicleColorList.get();
                if (i && *i < rows.size())
                    c->onVehicleColorSelected(rows.at(*i));
            },
            colourIndex >= 0 ? std::optional<int>(colourIndex) : std::nullopt);
        colour->setObjectName(QStringLiteral("vehicleColorField"));
        children.append(colour);

        // Follows the vehicle colour field, with the plate colours and their own colour lookup.
        // Clearing is ignored in the same way.
        const auto plates = l.numberPlateColorList.get();
        const int plateIndex = indexById(plates, c->selectedNumberPlateColor.get());
        QWidget* plate = FormUIHelper::buildRedesignColorPalette<int>(
            [plates](const int& i) {
                return VehicleFieldHelper::getPlateColor(plates.at(i).name.value_or(QString()));
            },
            [plates](const int& i) {
                const QString name = plates.at(i).name.value_or(QString());
                return name.isEmpty() ? QStringLiteral("N/A") : name;
            },
            chipsOf(plates), QStringLiteral("Number Plate Color"),
            [c](std::optional<int> i) {
                const auto rows = c->customListController->numberPlateColorList.get();
                if (i && *i < rows.size())
                    c->onNumberPlateColorSelected(rows.at(*i));
            },
            plateIndex >= 0 ? std::optional<int>(plateIndex) : std::nullopt);
        plate->setObjectName(QStringLiteral("numberPlateColorField"));
        children.append(plate);
        return FormUIHelper::buildRedesignCard(children);
    });
    content->setObjectName(QStringLiteral("vehicleCard"));
    // A list and the selection within it are both watched, because either may arrive first: the
    // selection is highlighted once its row is in the list. What the builder reads without a watch
    // here takes effect at the next rebuild.
    content->watch(lists.vehicleCategoryList);
    content->watch(lists.selectedVehicleCategory);
    content->watch(lists.vehicleTypeList);
    content->watch(lists.selectedVehicleType);
    content->watch(lists.fuelTypeList);
    content->watch(lists.selectedFuelType);
    content->watch(lists.gearTypeList);
    content->watch(lists.selectedGearType);
    content->watch(lists.vehicleColorList);
    content->watch(lists.numberPlateColorList);
    content->watch(c->selectedVehicleColor);
    content->watch(c->selectedNumberPlateColor);
    // The builder does not read this value itself. Watching it makes the builder run again, and
    // with it the host's query whether vehicle fields apply, when the core business changes.
    content->watch(c->coreBusinessName);
    return column(
        {FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Vehicle details")), content},
        "vehicleSection");
}

QWidget* ProductServiceLowerSections::buildDescriptionSection() {
    const std::shared_ptr<GenericProductServiceController> c = c_;
    auto* description = new BorderTextField;
    description->setObjectName(QStringLiteral("descriptionField"));
    description->setLabel(QStringLiteral("Description"));
    description->setHint(QStringLiteral("Enter Product Description"));
    description->setController(&c->descriptionController);
    // The description runs through the address formatter as it is typed and shows up to four
    // lines.
    description->setInputFormatters({std::make_shared<const AddressTextInputFormatter>()});
    description->setMultiline(true);
    description->setMaxLines(4);

    // Rebuilt when a row is added or removed, which renumbers the badges from 1 and gives the
    // remove buttons fresh positions. Editing a name or value does not change the list, so the
    // field being typed in stays.
    auto* rows = new RxRebuilder([c]() -> QWidget* {
        const QList<GenericProductServiceController::SpecificationRow> list =
            c->specificationRows.get();
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(12, 4, 12, 4);
        layout->setSpacing(6);
        for (int i = 0; i < list.size(); ++i) {
            auto* line = new QWidget(box);
            line->setObjectName(QStringLiteral("specificationRow"));
            auto* row = new QHBoxLayout(line);
            row->setContentsMargins(0, 0, 0, 0);
            auto* badge = new QLabel(QString::number(i + 1), line);
            badge->setObjectName(QStringLiteral("specificationBadge"));
            badge->setAlignment(Qt::AlignCenter);
            badge->setFixedSize(22, 22);
            badge->setStyleSheet(themed(QStringLiteral(
                "background: @indigoTone39; color: white; border-radius: 11px; font-size: 11px;")));
            row->addWidget(badge);
            // One pass builds both fields of a row and tells them apart by comparing controller
            // pointers. A row's name and value must therefore have separate controllers; with a
            // shared one both fields would be set up as the name.
            for (TextEditingController* text : {list.at(i).name, list.at(i).value}) {
                auto* field = new BorderTextField(line);
                field->setObjectName(text == list.at(i).name
                                         ? QStringLiteral("specificationName")
                                         : QStringLiteral("specificationValue"));
                field->setHint(text == list.at(i).name ? QStringLiteral("Enter Attribute Name")
                                                       : QStringLiteral("Enter Attribute Value"));
                field->setController(text);
                field->setInputFormatters(
                    {std::make_shared<const LengthLimitingTextInputFormatter>(50),
                     std::make_shared<const CapitalizingTextInputFormatter>()});
                row->addWidget(field, 1);
            }
            // The remove button appears from two rows upwards, so a single remaining row cannot be
            // removed from here.
            if (list.size() >= 2) {
                auto* remove = new QToolButton(line);
                remove->setObjectName(QStringLiteral("removeSpecificationButton"));
                remove->setText(QStringLiteral("\u2715"));
                remove->setToolTip(QStringLiteral("Remove row"));
                remove->setStyleSheet(themed(QStringLiteral("color: @materialRed600;")));
                // The position is fixed at the time of drawing. It stays right because a removal
                // changes the watched list and the rows are drawn again: after removing the first
                // of three, the former second row is redrawn with position 0.
                QObject::connect(remove, &QToolButton::clicked, line,
                                 [c, i] { c->removeSpecificationRow(i); });
                row->addWidget(remove);
            }
            layout->addWidget(line);
        }
        return box;
    });
    rows->setObjectName(QStringLiteral("specificationRows"));
    rows->watch(c->specificationRows);
    // The focus is given up before the new row is requested, since the rows, including the field
    // being typed in, are about to be replaced.
    QWidget* add = FormUIHelper::buildRedesignAddButton(
        [c] {
            dismissFocus();
            c->addSpecificationRow();
        },
        QStringLiteral("Add Row"));
    add->setObjectName(QStringLiteral("addSpecificationButton"));
    QWidget* card = FormUIHelper::buildRedesignCard({description, rows, add});
    QWidget* section = FormUIHelper::buildRedesignExpandableSection(
        {card}, BoolFlagRef::of(form_->descriptionExpanded),
        QStringLiteral("Description & specifications"));
    section->setObjectName(QStringLiteral("descriptionSection"));
    return section;
}

QWidget* ProductServiceLowerSections::buildImageSection() {
    const std::shared_ptr<GenericProductServiceController> c = c_;
    // The host's handle on the section; a form without a host keeps its own.
    auto key = options_.imageSectionKey ? options_.imageSectionKey
                                        : std::make_shared<QPointer<GenericBusinessImageSection>>();
    GenericBusinessImageSection::Params params;
    // No labelled photos are asked for; accordingly the change handler below reads the pictures
    // back through getOtherImagesList().
    params.photoLabels = QStringList{};
    // Built afresh from the form's picture list at every build of the flow: the list is the
    // one source, and the section's own changes were written back to it first.
    QList<BusinessImage> pictures;
    for (const ProductServiceImage& image : c->images.get())
        pictures.append(toBusinessImage(image));
    params.initialImages = pictures;
    // Both flags are passed by reference to the controller's own, so the section follows the start
    // of validation and the loading of an item without being rebuilt.
    params.showValidation = BoolFlagRef::of(c->validationStarted);
    params.isLoading = BoolFlagRef::of(c->isItemLoading);
    // Writes the section's pictures back to the controller, which makes them available to the next
    // build. The handler finds the section through the handle, as the section does not exist yet
    // when its parameters are filled in. A call while the handle is null, before the section is
    // assigned or after it is deleted, changes nothing.
    params.onChanged = [c, key] {
        if (!*key)
            return;
        QList<ProductServiceImage> images;
        // Unset entries are left out, so the stored list has no gaps: three entries with the
        // second unset become two pictures, in the same order.
        for (const GenericBusinessImageSection::Entry& entry : (*key)->getOtherImagesList()) {
            if (entry)
                images.append(toProductServiceImage(*entry));
        }
        // Replaces the whole list, so a picture removed in the section disappears from the
        // controller too.
        c->images.assignAll(images);
    };
    auto* section = new GenericBusinessImageSection(std::move(params));
    *key = section;
    QWidget* card = FormUIHelper::buildRedesignCard({section});
    card->setObjectName(QStringLiteral("imageCard"));
    // For a service the pictures sit in an expandable section tied to the form's flag. For a
    // product they follow a plain header and cannot be folded away. Both carry the same object
    // name, so a lookup by name works for either kind.
    if (options_.isService) {
        QWidget* expandable = FormUIHelper::buildRedesignExpandableSection(
            {card}, BoolFlagRef::of(form_->imageExpanded), QStringLiteral("Image"));
        expandable->setObjectName(QStringLiteral("imageSection"));
        return expandable;
    }
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("imageSection"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Image")));
    column->addWidget(card);
    return box;
}

} // namespace corvane
