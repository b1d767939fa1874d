/*
 * Draws a customer's vehicles as selectable rows and reports each action to the host. The
 * constructor hands build() to a rebuilder that watches the host's observables, so a change to the
 * list, the selection or the edit mode draws the whole content again. A click on a row or its
 * radio goes through choose(), which writes the selection and then calls the host; the mark on a
 * row is derived from that selection at the next build and is not stored here. Deleting only asks
 * the host, and the row goes when the host changes its list.
 */
#include "corvane/widget/screen/vehicle/widgets/vehicle_list_widget.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/form_ui_helper.h"
#include "platform/ui/rx_rebuilder.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// An absent id becomes an empty string, which choose() and the delete button take as "nothing to
// act on". An id of 0 is still an id: it gives "0".
QString idText(const GarageVehicleListData& vehicle) {
    return vehicle.id ? QString::number(*vehicle.id) : QString();
}

// A row that reports a click anywhere on it.
class ClickableRow final : public QFrame {
public:
    explicit ClickableRow(std::function<void()> onClick)
        : onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on release, and only inside the row, so pressing and then dragging off the row cancels
    // the click. childAt() gives the deepest child under the pointer: a label or bare background
    // lets the row act, while a button there keeps the click to itself, otherwise pressing delete
    // would also choose the vehicle.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        // The row's own buttons (radio, delete) act for themselves.
        const bool onButton = qobject_cast<QAbstractButton*>(childAt(at)) != nullptr;
        if (event->button() == Qt::LeftButton && rect().contains(at) && !onButton && onClick_)
            onClick_();
        QFrame::mouseReleaseEvent(event);
    }

private:
    std::function<void()> onClick_;
};

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("vehicleListDivider"));
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(AppTheme::dividerSheet(AppColors::grey300, AppTheme::Divider::Rule));
    return line;
}

} // namespace

// `vehicles` and `selectedVehicleId` are dereferenced here and at every build, so both must be set
// and must outlive this widget. `editModeChanges` may be null; the answer of isEditMode() is then
// picked up only when something else causes a redraw.
VehicleListWidget::VehicleListWidget(VehicleListWidgetOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options)) {
    setObjectName(QStringLiteral("VehicleListWidget"));
    auto* rebuilder = new platform::ui::RxRebuilder([this]() -> QWidget* { return build(); });
    rebuilder->watch(*options_.vehicles);
    rebuilder->watch(*options_.selectedVehicleId);
    if (options_.editModeChanges)
        rebuilder->watch(*options_.editModeChanges);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the rebuilder to the layout makes it a child of this widget, so its callback, which
    // captures `this`, lives no longer than the widget.
    layout->addWidget(rebuilder);
}

QString VehicleListWidget::capitalizeWords(const QString& text) {
    if (text.trimmed().isEmpty())
        return {};
    // The split keeps empty parts, so double spaces survive the join: "HONDA  city" becomes "Honda
    // City".
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(QLatin1Char(' '));
}

// Missing and empty parts are dropped before the join, so they leave no stray spaces: brand
// "HONDA", no name and model "city" give "Honda City". With all three absent the result is empty.
QString VehicleListWidget::subtitleOf(const GarageVehicleListData& vehicle) {
    QStringList parts;
    for (const std::optional<QString>& part :
         {vehicle.companyBrand, vehicle.vehicleName, vehicle.vehicleModel}) {
        if (part && !part->isEmpty())
            parts.append(*part);
    }
    return capitalizeWords(parts.join(QLatin1Char(' ')));
}

// Sets the selection before calling the host, so both callbacks already find the new id in the
// observable. The detail is requested first, then the choice is announced. Everything after set()
// uses the local `id`, because the watchers it notifies may redraw the rows.
void VehicleListWidget::choose(const GarageVehicleListData& vehicle) {
    const QString id = idText(vehicle);
    // A vehicle without an id cannot be loaded: the choice changes nothing.
    if (id.isEmpty())
        return;
    options_.selectedVehicleId->set(id);
    if (options_.onFetchDetail)
        options_.onFetchDetail(id);
    if (options_.onVehicleSelected)
        options_.onVehicleSelected(id);
}

// Clears the selection before the callback, so the host starts its new vehicle with no row marked.
void VehicleListWidget::addNewVehicle() {
    options_.selectedVehicleId->set(std::nullopt);
    if (options_.onAddNewVehicle)
        options_.onAddNewVehicle();
}

QWidget* VehicleListWidget::build() {
    // Builds from a copy of the list, so one pass sees the same vehicles from start to end.
    const QList<GarageVehicleListData> vehicles = options_.vehicles->get();
    // An empty list shows only the notice: the early return leaves out the heading and also the
    // "Add New Vehicle" row, even in edit mode.
    if (vehicles.isEmpty()) {
        auto* empty = new QWidget;
        empty->setObjectName(QStringLiteral("noVehiclesLine"));
        auto* row = new QHBoxLayout(empty);
        row->setContentsMargins(4, 8, 4, 8);
        auto* icon = new QLabel(QStringLiteral("\u24D8"), empty);
        icon->setStyleSheet(QStringLiteral("color: grey;"));
        row->addWidget(icon);
        auto* text = new QLabel(QStringLiteral("No vehicles found for this customer"), empty);
        text->setObjectName(QStringLiteral("noVehiclesText"));
        text->setStyleSheet(QStringLiteral("color: grey;"));
        row->addWidget(text, 1);
        return empty;
    }
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(
        FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Customer vehicles")));
    auto* frame = new QFrame(box);
    frame->setObjectName(QStringLiteral("vehicleListBox"));
    // The selector names this one object because the labels and rows inside are QFrames too and
    // would otherwise each get the outline.
    frame->setStyleSheet(AppTheme::cardSheet(
        QStringLiteral("QFrame#vehicleListBox"),
        CardLook().withoutFill().withOutline(AppColors::grey300).withRadius(8)));
    auto* rows = new QVBoxLayout(frame);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // Lines go between rows only: three vehicles get two. The add row below brings its own line,
    // which makes three in edit mode.
    for (int i = 0; i < vehicles.size(); ++i) {
        if (i > 0)
            rows->addWidget(divider(frame));
        rows->addWidget(buildRow(vehicles.at(i)));
    }
    if (options_.isEditMode && options_.isEditMode()) {
        rows->addWidget(divider(frame));
        auto* add = new ClickableRow([this] { addNewVehicle(); });
        add->setObjectName(QStringLiteral("addNewVehicleRow"));
        auto* line = new QHBoxLayout(add);
        line->setContentsMargins(12, 10, 12, 10);
        auto* label = new QLabel(QStringLiteral("+  Add New Vehicle"), add);
        label->setObjectName(QStringLiteral("addNewVehicleText"));
        label->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;")
                                 .arg(QColor(ThemeColors::accent()).name()));
        line->addWidget(label);
        line->addStretch(1);
        rows->addWidget(add);
    }
    column->addWidget(frame);
    return box;
}

QWidget* VehicleListWidget::buildRow(const GarageVehicleListData& vehicle) {
    const QString id = idText(vehicle);
    const std::optional<QString> selectedId = options_.selectedVehicleId->get();
    // Without a selection no row is marked, not even one whose vehicle has no id and whose `id` is
    // therefore empty.
    const bool selected = selectedId.has_value() && *selectedId == id;
    // The row keeps its own copy of the vehicle, since the reference points into build()'s local
    // list, which is gone by the time of a click.
    auto* row = new ClickableRow([this, vehicle] { choose(vehicle); });
    row->setObjectName(QStringLiteral("vehicleRow"));
    row->setProperty("vehicleId", id);
    row->setProperty("selected", selected);
    // ClickableRow declares no Q_OBJECT, so style sheets see it as a QFrame; that is why the
    // selector says QFrame. The object name keeps the tint off the labels inside.
    if (selected)
        row->setStyleSheet(
            themed(QStringLiteral("QFrame#vehicleRow { background: @materialBlue50; }")));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(8, 8, 8, 8);
    line->setSpacing(8);

    auto* radio = new QRadioButton(row);
    radio->setObjectName(QStringLiteral("vehicleRadio"));
    // Switches off Qt's own exclusivity between sibling radios, leaving `selectedVehicleId` as the
    // one source of which row is marked.
    radio->setAutoExclusive(false);
    radio->setChecked(selected);
    radio->setProperty("value", id);
    connect(radio, &QRadioButton::clicked, row, [this, vehicle, radio] {
        // The radio shows the selection; the host's value decides it.
        radio->setChecked(false);
        choose(vehicle);
    });
    line->addWidget(radio);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const QString number = vehicle.vehicleNumber.value_or(QString());
    auto* title = new QLabel(number.isEmpty() ? QStringLiteral("Unknown") : number, row);
    title->setObjectName(QStringLiteral("vehicleNumberText"));
    title->setStyleSheet(selected ? QStringLiteral("font-weight: bold; color: %1;")
                                        .arg(QColor(ThemeColors::accent()).name())
                                  : QStringLiteral("font-weight: bold;"));
    texts->addWidget(title);
    auto* subtitle = new QLabel(subtitleOf(vehicle), row);
    subtitle->setObjectName(QStringLiteral("vehicleSubtitleText"));
    subtitle->setStyleSheet(QStringLiteral("color: grey; font-size: 12px;"));
    texts->addWidget(subtitle);
    line->addLayout(texts, 1);

    auto* remove = new QToolButton(row);
    remove->setObjectName(QStringLiteral("deleteVehicleButton"));
    remove->setText(QStringLiteral("\U0001F5D1"));
    remove->setToolTip(QStringLiteral("Delete vehicle"));
    remove->setAutoRaise(true);
    // Captures the id text and not the vehicle, as the host needs nothing more. Neither the list
    // nor the selection is touched here.
    connect(remove, &QToolButton::clicked, row, [this, id] {
        if (!id.isEmpty() && options_.onDeleteVehicle)
            options_.onDeleteVehicle(id);
    });
    line->addWidget(remove);
    return row;
}

} // namespace corvane
