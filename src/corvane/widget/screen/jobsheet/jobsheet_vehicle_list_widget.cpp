/*
 * Keeps the vehicle rows and the add row in one rebuilder block that is drawn anew from two
 * observables of the host, so a row holds no state worth keeping. build() reads both observables,
 * displayedVehicles() settles which vehicles get a row, and a click ends in chooseVehicle() or
 * chooseAddNewVehicle(). Those two write the selection first and call the host's callback second,
 * so the callback finds the new selection in place. Both observables are held by raw pointer and
 * dereferenced from the constructor on: they must be set beforehand and outlive the widget.
 */
#include "corvane/widget/screen/jobsheet/jobsheet_vehicle_list_widget.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/screen/jobsheet/vehicle_selection_card.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

namespace {

// Empty for no vehicle and for a vehicle without an id; build() takes the empty text as the sign
// to disable the radio mark.
QString idText(const std::optional<GarageVehicleListData>& vehicle) {
    return vehicle && vehicle->id ? QString::number(*vehicle->id) : QString();
}

QLabel* textLabel(const QString& text, const QColor& color, int weight, qreal size) {
    auto* label = new QLabel(text);
    label->setFont(getAppTextStyle(color, weight, size).font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    // A press on the text goes to the row button underneath, as if the label were not there.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A flat button sized by the layout of its contents (a plain button sizes by its own text).
class RowButton final : public QPushButton {
public:
    [[nodiscard]] QSize sizeHint() const override {
        return layout() ? layout()->sizeHint() : QPushButton::sizeHint();
    }
    // The layout's minimum, not its preferred size, so a row can shrink down to what its contents
    // need.
    [[nodiscard]] QSize minimumSizeHint() const override {
        return layout() ? layout()->minimumSize() : QPushButton::minimumSizeHint();
    }
};

// The button gets no text: the caller puts a layout with the contents on it, and the accessible
// name stands in for the text. The object name matters beyond styling, since rows() and
// addNewVehicleRow() find their rows by it. The row has no parent until the caller adds it to a
// layout.
QPushButton* flatRow(const QString& name, const QString& accessibleName, const QColor& fill) {
    auto* row = new RowButton;
    row->setObjectName(name);
    row->setAccessibleName(accessibleName);
    row->setFlat(true);
    row->setCursor(Qt::PointingHandCursor);
    row->setStyleSheet(AppTheme::listRowSheet(QStringLiteral("QPushButton"), fill));
    return row;
}

QFrame* divider() {
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("vehicleRowDivider"));
    line->setFixedHeight(1);
    line->setStyleSheet(AppTheme::dividerSheet());
    return line;
}

} // namespace

JobsheetVehicleListWidget::JobsheetVehicleListWidget(JobsheetVehicleListParams params,
                                                     QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("jobsheetVehicleList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; adding it to the column below makes it a child of this widget, so
    // it is destroyed along with it.
    block_ = new platform::ui::RxRebuilder([this] { return build(); });
    block_->watch(*params_.vehicles);
    block_->watch(*params_.selectedVehicle);
    column->addWidget(block_);
}

JobsheetVehicleListWidget::~JobsheetVehicleListWidget() = default;

QList<GarageVehicleListData>
JobsheetVehicleListWidget::displayedVehicles(const QList<GarageVehicleListData>& vehicles,
                                             const std::optional<GarageVehicleListData>& selected) {
    QList<GarageVehicleListData> shown;
    if (selected) {
        // With ids 1 and 2 listed, a selected 7 gives 7, 1, 2, while a selected 2 leaves the order
        // 1, 2. Two absent ids compare equal, so a selected vehicle without an id counts as listed
        // once any entry lacks one.
        const bool listed = std::any_of(vehicles.begin(), vehicles.end(),
                                        [&](const auto& v) { return v.id == selected->id; });
        if (!listed)
            shown << *selected;
    }
    shown << vehicles;
    return shown;
}

QWidget* JobsheetVehicleListWidget::build() {
    const QList<GarageVehicleListData> vehicles = params_.vehicles->get();
    const std::optional<GarageVehicleListData> selected = params_.selectedVehicle->get();
    // With nothing to list and nothing chosen the whole block is left out, header and add row
    // included.
    if (vehicles.isEmpty() && !selected)
        return nullptr;

    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("jobsheetVehicleListBlock"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(kTitle));

    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("jobsheetVehicleBox"));
    box->setStyleSheet(AppTheme::cardSheet(QStringLiteral("QFrame#jobsheetVehicleBox")));
    auto* rows = new QVBoxLayout(box);
    // One pixel on each side keeps the filled rows off the edge of the box.
    rows->setContentsMargins(1, 1, 1, 1);
    rows->setSpacing(0);

    const QString groupValue = idText(selected);
    const QList<GarageVehicleListData> shown = displayedVehicles(vehicles, selected);
    for (int i = 0; i < shown.size(); ++i) {
        const GarageVehicleListData& vehicle = shown.at(i);
        if (i > 0)
            rows->addWidget(divider());
        const QString value = idText(vehicle);
        const bool highlighted = selected && vehicle.id == selected->id;
        auto* row =
            flatRow(QStringLiteral("jobsheetVehicleRow"), VehicleSelectionCard::numberText(vehicle),
                    highlighted ? QColor::fromRgba(Shades::blue50) : QColor(Qt::transparent));
        row->setProperty("highlighted", highlighted);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 8, 12, 8);
        line->setSpacing(8);
        auto* radio = new QRadioButton;
        radio->setObjectName(QStringLiteral("jobsheetVehicleRadio"));
        radio->setAccessibleName(VehicleSelectionCard::numberText(vehicle));
        // Which mark is on follows from the selection observable alone, so Qt's own grouping of
        // radio buttons is switched off.
        radio->setAutoExclusive(false);
        radio->setChecked(selected && value == groupValue);
        // A vehicle without an id cannot be told from another by its value, so its mark is
        // disabled.
        radio->setEnabled(!value.isEmpty());
        line->addWidget(radio);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* number =
            textLabel(VehicleSelectionCard::numberText(vehicle),
                      highlighted ? ThemeColors::accent() : ThemeColors::text(), 700, 14);
        number->setObjectName(QStringLiteral("jobsheetVehicleNumber"));
        texts->addWidget(number);
        const QString description = VehicleSelectionCard::descriptionText(vehicle);
        if (!description.isEmpty()) {
            auto* details = textLabel(description, ThemeColors::secondaryText(), 400, 12);
            // Measured with the font that textLabel() has set, so the label has to exist first. A
            // description wider than 280 pixels ends in an ellipsis.
            details->setText(details->fontMetrics().elidedText(description, Qt::ElideRight, 280));
            details->setToolTip(description);
            texts->addWidget(details);
        }
        line->addLayout(texts, 1);
        // A button does not size itself by its layout.
        connect(row, &QPushButton::clicked, this, [this, vehicle] { chooseVehicle(vehicle); });
        // This handler and the row's capture the vehicle by value: the loop variable refers into
        // the local list, which is gone when a click arrives.
        connect(radio, &QRadioButton::clicked, this, [this, vehicle, radio] {
            // The mark follows the selection, not the click.
            radio->setChecked(false);
            chooseVehicle(vehicle);
        });
        rows->addWidget(row);
    }

    // In edit mode the box ends with the last vehicle, and addNewVehicleRow() returns null.
    if (!params_.isEditMode) {
        if (!shown.isEmpty())
            rows->addWidget(divider());
        // A lighter tint while a vehicle is chosen: the add row is the lesser choice then.
        auto* add =
            flatRow(QStringLiteral("jobsheetAddVehicleRow"), VehicleSelectionCard::kAddNewVehicle,
                    QColor::fromRgba(selected ? Shades::greenTone97 : Shades::materialGreen50));
        auto* line = new QHBoxLayout(add);
        line->setContentsMargins(12, 10, 12, 10);
        line->setSpacing(8);
        auto* plus = platform::ui::makeMaterialIcon(QStringLiteral("add"), 18, AppColors::green700);
        plus->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(plus);
        line->addWidget(
            textLabel(VehicleSelectionCard::kAddNewVehicle, AppColors::green700, 600, 14));
        line->addStretch();
        connect(add, &QPushButton::clicked, this, [this] { chooseAddNewVehicle(); });
        rows->addWidget(add);
    }
    column->addWidget(box);
    return block;
}

// Finds the rows by object name, which leaves out the dividers and the add row. Each redraw makes
// new rows, so do not hold these pointers across a change of the list or the selection.
QList<QWidget*> JobsheetVehicleListWidget::rows() const {
    QList<QWidget*> out;
    if (!block_->child())
        return out;
    for (QPushButton* row :
         block_->child()->findChildren<QPushButton*>(QStringLiteral("jobsheetVehicleRow")))
        out << row;
    return out;
}

QWidget* JobsheetVehicleListWidget::addNewVehicleRow() const {
    if (!block_->child())
        return nullptr;
    return block_->child()->findChild<QPushButton*>(QStringLiteral("jobsheetAddVehicleRow"));
}

void JobsheetVehicleListWidget::chooseVehicle(const GarageVehicleListData& vehicle) {
    // A field being edited loses the focus first, so its focus-out handling runs before the
    // selection changes.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    // Copied first: setting the selection rebuilds the rows this call may come from.
    const GarageVehicleListData chosen = vehicle;
    // Held in a local as well, so nothing of this widget is read after set().
    const auto onSelected = params_.onVehicleSelected;
    params_.selectedVehicle->set(chosen);
    if (onSelected)
        onSelected(chosen);
}

void JobsheetVehicleListWidget::chooseAddNewVehicle() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    const auto onAdd = params_.onAddNewVehicle;
    // With an empty list this removes the last reason to draw: if vehicle 7 was shown only because
    // it was selected, build() now returns null and the block disappears, add row included.
    params_.selectedVehicle->set(std::nullopt);
    if (onAdd)
        onAdd();
}

} // namespace corvane
