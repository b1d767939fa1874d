// Renders the swatch sheet of the lookup helpers to gallery/helper_swatches.png beside this
// test program, for people to check the looks: every vehicle, number-plate, gear and fuel
// colour, and every activity action with its icon, colour and label.
#include "support/test_registry.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/activity_action_helper.h"
#include "corvane/utils/helper/vehicle_field_helper.h"
#include "platform/ui/material_icon.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using corvane::ActionIconAndColor;
using corvane::ActivityActionHelper;
using corvane::VehicleFieldHelper;

namespace {

constexpr int kColumns = 4;
constexpr int kActionColumns = 3; // the longer labels need the room

// A rounded square of `color` with a thin outline, so white and transparent show too.
QLabel* swatch(const QColor& color) {
    // A new pixmap starts with undefined contents, so it is cleared first. The area outside the
    // rounded corners is never painted and would otherwise show noise.
    QPixmap picture(28, 28);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xCB, 0xD5, 0xE1), 1));
    painter.setBrush(color);
    // The 1 pixel pen is centred on the path, so a rectangle from 0.5 to 27.5 puts the outline
    // exactly on pixels 0 and 27. With whole-number edges the line would straddle two pixels and
    // look blurred.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 27, 27), 6, 6);
    painter.end();
    auto* label = new QLabel;
    label->setPixmap(picture);
    return label;
}

// Takes over `picture`: the row layout makes it a child of the new cell, which itself has no
// parent until a grid receives it.
QWidget* named(QWidget* picture, const QString& caption) {
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 8, 0);
    row->addWidget(picture);
    auto* text = new QLabel(caption);
    text->setWordWrap(true);
    // The stretch of 1 gives spare width to the caption, so the swatch or icon stays small at the
    // left while long text wraps.
    row->addWidget(text, 1);
    return cell;
}

void heading(QVBoxLayout* column, const QString& title) {
    auto* label = new QLabel(title);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(14);
    label->setFont(font);
    column->addSpacing(8);
    column->addWidget(label);
}

// The returned layout belongs to `holder`, and adding `holder` to the column ties its lifetime to
// the window. Callers fill the grid but must not delete it.
QGridLayout* grid(QVBoxLayout* column) {
    auto* holder = new QWidget;
    auto* layout = new QGridLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(6);
    column->addWidget(holder);
    return layout;
}

// Places a cell by the number already in the grid, filling row by row. With 3 columns, the cell
// added when seven are present goes to row 7 / 3 = 2, column 7 % 3 = 1. Pass the same `columns`
// for the whole of one grid, or cells can land on occupied places.
void addCell(QGridLayout* layout, QWidget* cell, int columns = kColumns) {
    const int index = layout->count();
    layout->addWidget(cell, index / columns, index % columns);
}

void colorSection(QVBoxLayout* column, const QString& title,
                  const QList<VehicleFieldHelper::NamedColor>& rows) {
    heading(column, title);
    QGridLayout* layout = grid(column);
    for (const auto& row : rows)
        addCell(layout, named(swatch(row.color), row.name));
}

// QMap iterates in key order, so these rows appear sorted by name whatever order the map was
// filled in.
void mapSection(QVBoxLayout* column, const QString& title, const QMap<QString, QColor>& map) {
    QList<VehicleFieldHelper::NamedColor> rows;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        rows.append({it.key(), it.value()});
    colorSection(column, title, rows);
}

QWidget* actionCell(const QString& label, const ActionIconAndColor& look) {
    return named(platform::ui::makeMaterialIcon(look.icon, 24, look.color),
                 label + QStringLiteral("\n") + look.icon);
}

// The caller owns the window, and through parent links also every heading, grid and cell below it.
std::unique_ptr<QWidget> swatchSheet() {
    auto window = std::make_unique<QWidget>();
    window->setAutoFillBackground(true);
    // Wrapped captions need more height when they have less width. Fixing the width leaves only
    // the height for adjustSize() to work out.
    window->setFixedWidth(760);
    auto* column = new QVBoxLayout(window.get());
    column->setContentsMargins(16, 8, 16, 16);

    colorSection(column, QStringLiteral("Vehicle colour: exact names"),
                 VehicleFieldHelper::exactVehicleColors());
    colorSection(column, QStringLiteral("Vehicle colour: names containing"),
                 VehicleFieldHelper::containedVehicleColors());
    // The extra row shows what getPlateColor() gives for an empty argument, next to the listed
    // plate colours.
    colorSection(column, QStringLiteral("Number plate (no swatch: transparent)"),
                 VehicleFieldHelper::plateColors() +
                     QList<VehicleFieldHelper::NamedColor>{
                         {QStringLiteral("OTHER"), VehicleFieldHelper::getPlateColor({})}});
    mapSection(column, QStringLiteral("Gear type"), VehicleFieldHelper::getGearColorMap());
    mapSection(column, QStringLiteral("Fuel type"), VehicleFieldHelper::getFuelColorMap());

    heading(column, QStringLiteral("Activity actions"));
    QGridLayout* actions = grid(column);
    for (const auto& action : ActivityActionHelper::knownActions())
        addCell(actions, actionCell(action.label, action.look), kActionColumns);
    // The caption is a formatted sample, but the look comes straight from unknownActionLook(). The
    // cell therefore shows the fallback look without running a lookup for "site_visit".
    addCell(actions,
            actionCell(ActivityActionHelper::formatActionText(QStringLiteral("site_visit")),
                       ActivityActionHelper::unknownActionLook()),
            kActionColumns);
    addCell(actions,
            actionCell(ActivityActionHelper::formatActionText(QString()),
                       ActivityActionHelper::emptyActionLook()),
            kActionColumns);
    return window;
}

} // namespace

class HelperSwatchesGalleryTest : public QObject {
    Q_OBJECT
private slots:
    // Applied once before any widget is built, so the whole sheet is laid out and painted with the
    // themed application.
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void swatchSheetPicture() {
        auto window = swatchSheet();
        window->adjustSize();
        window->show();
        // Several passes, because handling one event can post others, such as layout requests
        // followed by repaints. The grab should come after those have settled.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
        // mkpath() also succeeds when the folder already exists, so repeated runs overwrite the
        // earlier picture.
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(window->grab().save(dir + QStringLiteral("/helper_swatches.png")));
    }
};

VELKORA_TEST(HelperSwatchesGalleryTest)
#include "tst_helper_swatches.moc"
