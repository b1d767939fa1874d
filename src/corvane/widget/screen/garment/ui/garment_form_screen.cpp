/*
 * Builds the add and edit page for a garment and ties its widgets to the observable values of
 * GarmentFormController. Text fields are bound in both directions, while the title, the dropdowns
 * and the picture box are built again whenever a value they watch changes. Picking an image just
 * sets pickedImage, and the picture box follows from that. Saving goes through submit, which lets
 * one save run at a time and closes the page when it succeeds. Widgets hold references into the
 * controller, so the controller must outlive them or they must be detached first.
 */
#include "corvane/widget/screen/garment/ui/garment_form_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/decimal_amount_input_formatter.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/garment/controllers/garment_form_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/nav/navigator.h"
#include "platform/services/file_picker.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QColor kIconGrey = detail::argb(Shades::slate400);

// Keeps the watches of one field, and what they watch, alive as long as the field.
class FieldBinding final : public QObject {
public:
    FieldBinding(std::shared_ptr<void> keep, QObject* parent)
        : QObject(parent)
        , keep_(std::move(keep)) {}
    // Members are destroyed in reverse order of declaration, so keep_ would go before the
    // subscriptions. Clearing them here detaches the listeners while the watched values still
    // exist.
    ~FieldBinding() override { subscriptions.clear(); }
    std::vector<platform::state::Subscription> subscriptions;

private:
    std::shared_ptr<void> keep_;
};

// Binds a new text field to one value of the controller, starting from the value's current text.
// Typing writes to the value, and a change of the value, such as by populateFormForEdit, writes to
// the field. The field is created without a parent; the layout it is put into takes it over.
BorderTextField* textField(const std::shared_ptr<GarmentFormController>& owner,
                           platform::state::Rx<QString>& text, const QString& objectName,
                           const QString& label, const QString& hint) {
    auto* field = new BorderTextField;
    field->setObjectName(objectName);
    field->setLabel(label);
    field->setHint(hint);
    auto* controller = new TextEditingController(text.get(), field);
    field->setController(controller);
    QObject::connect(controller, &TextEditingController::textChanged, field,
                     [&text](const QString& value) {
                         // The comparison here and the one in the listener below stop the echo:
                         // typing "5" sets the value, whose listener finds the same text in the
                         // field and does nothing. Without them each write could trigger the
                         // other, and setting the text again could move the cursor.
                         if (text.get() != value)
                             text.set(value);
                     });
    // The lambda above holds a bare reference to the value. As a child of the field, the binding
    // keeps the controller that owns the value alive for as long as the field exists.
    auto* binding = new FieldBinding(owner, field);
    binding->subscriptions.push_back(text.listen([controller](const QString& value) {
        if (controller->text() != value)
            controller->setText(value);
    }));
    return field;
}

// Builds a dropdown whose item values are positions in `entries`, not record ids. With ids 3 and 7
// in the list and 7 selected, the items carry 0 and 1 and position 1 is preselected. A selection
// that is not in the list leaves the field without a preselected item and is itself unchanged.
template <typename T>
BorderTextField* choiceField(const QList<T>& entries,
                             platform::state::Rx<std::optional<T>>& selected,
                             const QString& objectName, const QString& label, const QString& hint) {
    auto* field = new BorderTextField;
    field->setObjectName(objectName);
    field->setLabel(label);
    field->setHint(hint);
    QList<DropdownItem> items;
    int chosen = -1;
    for (int i = 0; i < entries.size(); ++i) {
        items.append({i, entries.at(i).name.value_or(QString()), {}});
        const std::optional<T>& current = selected.get();
        // Both id and name must match. The test for a negative position keeps the first match when
        // the list holds duplicates.
        if (chosen < 0 && current && current->id == entries.at(i).id &&
            current->name == entries.at(i).name)
            chosen = i;
    }
    field->setDropdownItems(items);
    if (chosen >= 0)
        field->setSelectedValue(chosen);
    // The entries are captured by value, so a position still points to the record the user saw
    // even if the list is reloaded meanwhile. The selected value is captured by reference and must
    // outlive the field.
    field->setOnDropdownChanged([&selected, entries](const QVariant& value) {
        const int index = value.toInt();
        if (index >= 0 && index < entries.size())
            selected.set(entries.at(index));
    });
    return field;
}

} // namespace

GarmentFormScreen::GarmentFormScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("garmentFormScreen"));
    controller_ = platform::state::Registry::instance().put<GarmentFormController>(
        [] { return std::make_shared<GarmentFormController>(); });
    GarmentFormController& c = *controller_;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Built from the edit flag each time it changes, so the title is right whether edit mode is
    // set before or after the page is created.
    auto* bar = new platform::ui::RxRebuilder([this] {
        return customAppBar(controller_->isEditMode.get() ? QStringLiteral("Edit Garment")
                                                          : QStringLiteral("Add Garment"));
    });
    bar->setObjectName(QStringLiteral("garmentFormAppBar"));
    bar->watch(c.isEditMode);
    column->addWidget(bar);

    auto* content = new QWidget;
    auto* sections = new QVBoxLayout(content);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(0);
    sections->addWidget(
        FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Garment Details")));

    auto* name = textField(controller_, c.nameController, QStringLiteral("garmentNameField"),
                           QStringLiteral("Name"), QStringLiteral("Enter garment name"));
    auto* price = textField(controller_, c.priceController, QStringLiteral("garmentPriceField"),
                            QStringLiteral("Price"), QStringLiteral("Enter price"));
    price->setInputFormatters({std::make_shared<DecimalAmountInputFormatter>()});
    auto* quantity =
        textField(controller_, c.quantityController, QStringLiteral("garmentQuantityField"),
                  QStringLiteral("Quantity"), QStringLiteral("Enter quantity"));
    quantity->setInputFormatters({std::make_shared<DigitsOnlyPreservingComposingFormatter>()});

    // Each dropdown watches its list as well as its selection: the lists load in the background,
    // and a field built while its list is empty has to be built again when the entries arrive.
    auto* serviceType = new platform::ui::RxRebuilder([this] { return buildServiceType(); });
    serviceType->watch(c.customListController->serviceTypeList);
    serviceType->watch(c.selectedServiceType);
    auto* fabricType = new platform::ui::RxRebuilder([this] { return buildFabricType(); });
    fabricType->watch(c.customListController->fabricTypeList);
    fabricType->watch(c.selectedFabricType);
    auto* color = new platform::ui::RxRebuilder([this] { return buildColor(); });
    color->watch(c.customListController->colorList);
    color->watch(c.selectedColor);

    // Two sources feed the picture box, so it watches both: the local pick and the garment's
    // stored picture.
    auto* picture = new platform::ui::RxRebuilder([this] { return buildPictureBox(); });
    picture->setObjectName(QStringLiteral("garmentPictureHolder"));
    picture->watch(c.pickedImage);
    picture->watch(c.imageUrl);
    auto* pictureRow = new QWidget;
    auto* centred = new QHBoxLayout(pictureRow);
    centred->setContentsMargins(0, 12, 0, 4);
    centred->addWidget(picture, 0, Qt::AlignHCenter);

    sections->addWidget(FormUIHelper::buildRedesignCard(
        {pictureRow, name, FormUIHelper::buildRedesignRow({price, quantity}), serviceType,
         FormUIHelper::buildRedesignRow({fabricType, color})}));
    sections->addStretch(1);
    column->addWidget(FormUIHelper::buildRedesignFormWrapper(content), 1);

    saveButton_ = new NormalButton(QString(), [this] {
        ControllerRequest::startLogged(submit(), QStringLiteral("Error saving garment: "), this);
    });
    saveButton_->setObjectName(QStringLiteral("garmentSaveButton"));
    // The button gets a pointer into the controller, not a copy; the destructor has to take it
    // back.
    saveButton_->setIsLoading(&c.isSaving);
    saveButton_->setPadding({16, 8, 16, 16});
    const auto label = [this](bool editing) {
        saveButton_->setText(editing ? QStringLiteral("Update Garment")
                                     : QStringLiteral("Save Garment"));
    };
    // Sets the text for the current mode; the listener below handles later changes. The binding
    // belongs to the button, so the listener ends with the widget it writes to.
    label(c.isEditMode.get());
    auto* labelWatch = new FieldBinding(controller_, saveButton_);
    labelWatch->subscriptions.push_back(c.isEditMode.listen(label));
    column->addWidget(saveButton_);
}

// The screen's own members, the hold on the controller among them, are released before QWidget
// deletes its child widgets. The button could therefore outlive isSaving, so the pointer is
// cleared while both still exist.
GarmentFormScreen::~GarmentFormScreen() {
    // The button reads the busy flag until it goes.
    if (saveButton_ != nullptr)
        saveButton_->setIsLoading(nullptr);
}

// Shows one of three things, in this order: the picture picked in this form, the garment's stored
// picture, or an icon inviting the user to add one. A new pick thus hides the stored picture
// without changing imageUrl.
QWidget* GarmentFormScreen::buildPictureBox() {
    auto* box = new QToolButton;
    box->setObjectName(QStringLiteral("garmentPictureBox"));
    box->setAccessibleName(QStringLiteral("Garment picture"));
    box->setFixedSize(100, 100);
    box->setCursor(Qt::PointingHandCursor);
    box->setStyleSheet(themed(QStringLiteral(
        "QToolButton{border:1px solid @slate200;border-radius:12px;background:@slate50;}")));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString picked = controller_->pickedImage.get();
    const QString url = controller_->imageUrl.get();
    if (!picked.isEmpty()) {
        auto* image = new QLabel(box);
        image->setObjectName(QStringLiteral("garmentPickedImage"));
        image->setAlignment(Qt::AlignCenter);
        const QPixmap pixmap(picked);
        // A file that cannot be read as an image gives a null pixmap and shows the grey icon.
        // Otherwise the picture is scaled to cover the box in both directions: 400 by 200 becomes
        // 200 by 100, not 100 by 50.
        if (pixmap.isNull())
            image->setPixmap(
                platform::ui::materialIconPixmap(QStringLiteral("image"), 36, kIconGrey));
        else
            image->setPixmap(
                pixmap.scaled(100, 100, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        layout->addWidget(image);
    } else if (!url.isEmpty()) {
        auto* failed = platform::ui::makeMaterialIcon(QStringLiteral("image"), 36, kIconGrey);
        failed->setAlignment(Qt::AlignCenter);
        auto* image =
            new CustomNetworkImage(url, 100, 100, CustomNetworkImage::Fit::Cover, failed, box);
        image->setObjectName(QStringLiteral("garmentNetworkImage"));
        layout->addWidget(image);
    } else {
        auto* add =
            platform::ui::makeMaterialIcon(QStringLiteral("add_a_photo"), 36, kIconGrey, box);
        add->setObjectName(QStringLiteral("garmentAddPhoto"));
        add->setAlignment(Qt::AlignCenter);
        layout->addWidget(add);
    }
    // The image and icon lie on top of the button and would otherwise receive the press
    // themselves. The loop reaches just the children that exist now, so it has to follow the
    // branches above.
    for (QWidget* child : box->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(box, &QToolButton::clicked, this, [this] {
        ControllerRequest::startLogged(pickImage(), QStringLiteral("Error picking image: "), this);
    });
    return box;
}

// Like the two builders below, runs again on each change of its list or selection and returns a
// fresh field. While the list is empty the dropdown has no entries.
QWidget* GarmentFormScreen::buildServiceType() {
    return choiceField(controller_->customListController->serviceTypeList.get(),
                       controller_->selectedServiceType, QStringLiteral("garmentServiceTypeField"),
                       QStringLiteral("Service Type"), QStringLiteral("Select service type"));
}

QWidget* GarmentFormScreen::buildFabricType() {
    return choiceField(controller_->customListController->fabricTypeList.get(),
                       controller_->selectedFabricType, QStringLiteral("garmentFabricTypeField"),
                       QStringLiteral("Fabric Type"), QStringLiteral("Select fabric type"));
}

QWidget* GarmentFormScreen::buildColor() {
    return choiceField(controller_->customListController->colorList.get(),
                       controller_->selectedColor, QStringLiteral("garmentColorField"),
                       QStringLiteral("Color"), QStringLiteral("Select color"));
}

QCoro::Task<> GarmentFormScreen::pickImage() {
    QPointer<GarmentFormScreen> self(this);
    // A local share keeps the controller alive while the picker is open, even if the page closes
    // meanwhile. After the wait the code uses this share and no member of the page.
    const std::shared_ptr<GarmentFormController> controller = controller_;
    platform::services::FilePickRequest request;
    request.type = platform::services::FilePickType::Image;
    request.allowMultiple = false;
    auto picking = platform::services::Services::instance().filePicker().pickFiles(request);
    const QStringList paths = co_await std::move(picking);
    // No path, or an empty one, keeps the picture picked before.
    if (paths.isEmpty() || paths.first().isEmpty())
        co_return;
    controller->pickedImage.set(paths.first());
}

QCoro::Task<> GarmentFormScreen::submit() {
    // The two flags cover different spans: submitting_ belongs to this page and is set before the
    // save starts, while isSaving belongs to the controller and also shows a save begun elsewhere.
    if (submitting_ || controller_->isSaving.get())
        co_return;
    submitting_ = true;
    QPointer<GarmentFormScreen> self(this);
    // Keeps the controller alive until the save has ended, even when the page is destroyed during
    // the wait.
    const std::shared_ptr<GarmentFormController> controller = controller_;
    auto saving = controller->saveGarment();
    const bool saved = co_await std::move(saving);
    // Has to precede any use of a member, because the page may have been closed while the request
    // ran.
    if (!self)
        co_return;
    // Cleared before the result is looked at, so that the user can try again after a failed save.
    // In that case the page stays open with its entries, and saveGarment has already shown the
    // reason.
    submitting_ = false;
    if (!saved)
        co_return;
    // Only this page closes: the page beneath (the garment sheet's host) keeps its own
    // closing, with its save step.
    if (auto* navigator = platform::nav::Navigator::current())
        navigator->close(this, true);
}

// A press that no child widget takes ends text entry by removing the focus. The ancestor test
// limits this to widgets inside this page, so focus held elsewhere is left alone.
void GarmentFormScreen::mousePressEvent(QMouseEvent* event) {
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && isAncestorOf(focused))
        focused->clearFocus();
    QWidget::mousePressEvent(event);
}

} // namespace corvane
