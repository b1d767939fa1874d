// The customer vehicle list: which rows it draws in which order, which is highlighted and
// checked, the add row, and what choosing a row or the add row writes and calls.
#include "support/test_registry.h"

#include "corvane/jobsheet_pickers/card_host.h"

#include "corvane/widget/screen/jobsheet/jobsheet_vehicle_list_widget.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using corvane::JobsheetVehicleListParams;
using corvane::JobsheetVehicleListWidget;
using pickertest::car;
using pickertest::settle;
using pickertest::Vehicles;

namespace {

// Holds the state the list widget works on, together with the widget. The widget gets pointers to
// "vehicles" and "selected", so it is declared last and thereby destroyed first. The callbacks
// capture "this", so a List must stay where it was created.
struct List {
    platform::state::RxList<corvane::GarageVehicleListData> vehicles;
    platform::state::Rx<std::optional<corvane::GarageVehicleListData>> selected;
    QStringList calls;
    std::unique_ptr<JobsheetVehicleListWidget> widget;

    // State set before this call tests the first drawing; state set after it tests how the widget
    // follows changes. The widget is shown and settled before returning, so rows() can be read at
    // once.
    void make(bool editMode = false) {
        JobsheetVehicleListParams p;
        p.vehicles = &vehicles;
        p.selectedVehicle = &selected;
        p.isEditMode = editMode;
        // The callbacks only record. Changes to "selected" seen by the tests are therefore made by
        // the widget itself.
        p.onVehicleSelected = [this](const corvane::GarageVehicleListData& v) {
            calls << QStringLiteral("selected:") + v.vehicleNumber.value_or(QString());
        };
        p.onAddNewVehicle = [this] { calls << QStringLiteral("add"); };
        widget = std::make_unique<JobsheetVehicleListWidget>(std::move(p));
        widget->resize(400, 400);
        widget->show();
        settle();
    }
    // "number" for each row, with "*" when highlighted and "(x)" when its radio is checked.
    [[nodiscard]] QStringList rows() const {
        // For example, a highlighted and checked GJ02 reads "GJ02*(x)". Highlight and radio are
        // read separately, so a row with just one of them would not match.
        QStringList out;
        for (QWidget* row : widget->rows()) {
            QString text = row->accessibleName();
            if (row->property("highlighted").toBool())
                text += QLatin1Char('*');
            if (auto* radio = row->findChild<QRadioButton*>(); radio && radio->isChecked())
                text += QStringLiteral("(x)");
            out << text;
        }
        return out;
    }
};

} // namespace

class JobsheetVehicleListWidgetTest : public QObject {
    Q_OBJECT

private slots:
    // selectedId picks the selection: 0 is none, 1 and 2 are vehicles of the list, and 7 is one
    // that is not in the list.
    void rowsAndSelection_data() {
        QTest::addColumn<Vehicles>("vehicles");
        QTest::addColumn<int>("selectedId");
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("addRow");
        const Vehicles two{car(1, QStringLiteral("GJ01")), car(2, QStringLiteral("GJ02"))};
        QTest::newRow("nothing listed, nothing selected")
            << Vehicles{} << 0 << false << QStringList{} << false;
        QTest::newRow("listed, second selected")
            << two << 2 << false << QStringList{"GJ01", "GJ02*(x)"} << true;
        QTest::newRow("selected missing from the list comes first")
            << two << 7 << false << QStringList{"SEL7*(x)", "GJ01", "GJ02"} << true;
        // With nothing listed, a selection still gives one row and the add row, whereas the first
        // case, with neither, shows nothing at all.
        QTest::newRow("empty list, selected: it alone and the add row")
            << Vehicles{} << 7 << false << QStringList{"SEL7*(x)"} << true;
        QTest::newRow("edit mode: no add row")
            << two << 1 << true << QStringList{"GJ01*(x)", "GJ02"} << false;
        QTest::newRow("listed, none selected")
            << two << 0 << false << QStringList{"GJ01", "GJ02"} << true;
    }
    void rowsAndSelection() {
        QFETCH(Vehicles, vehicles);
        QFETCH(int, selectedId);
        QFETCH(bool, editMode);
        QFETCH(QStringList, rows);
        QFETCH(bool, addRow);
        List l;
        l.vehicles.assignAll(vehicles);
        // Id 7 is built apart as SEL7. The others are taken from the list by position, so id 2 is
        // entry 1; this relies on the ids starting at 1 and having no gaps.
        if (selectedId == 7)
            l.selected.set(car(7, QStringLiteral("SEL7")));
        else if (selectedId > 0)
            l.selected.set(vehicles.at(selectedId - 1));
        l.make(editMode);
        QCOMPARE(l.rows(), rows);
        QCOMPARE(l.widget->addNewVehicleRow() != nullptr, addRow);
    }

    void choosingARowSelectsItAndTellsTheHost() {
        List l;
        l.vehicles.assignAll({car(1, QStringLiteral("GJ01")), car(2, QStringLiteral("GJ02"))});
        l.selected.set(l.vehicles.get().at(0));
        l.make();
        // The rows are fetched from the widget again for each click instead of being kept across a
        // selection change.
        static_cast<QPushButton*>(l.widget->rows().at(1))->click();
        settle();
        QCOMPARE(l.calls, QStringList{"selected:GJ02"});
        QCOMPARE(l.selected.get()->id, std::optional<qint64>(2));
        // Exactly one row may carry the marks: GJ01, selected at the start, must have lost both.
        QCOMPARE(l.rows(), (QStringList{"GJ01", "GJ02*(x)"}));
        // The radio mark of a row chooses it too.
        l.widget->rows().at(0)->findChild<QRadioButton*>()->click();
        settle();
        QCOMPARE(l.calls.constLast(), QStringLiteral("selected:GJ01"));
        QCOMPARE(l.rows(), (QStringList{"GJ01*(x)", "GJ02"}));
    }

    // The recorded callback does not touch the selection, so its being empty afterwards shows that
    // the add row clears it as well as calling the host.
    void theAddRowDropsTheSelection() {
        List l;
        l.vehicles.assignAll({car(1, QStringLiteral("GJ01"))});
        l.selected.set(l.vehicles.get().at(0));
        l.make();
        static_cast<QPushButton*>(l.widget->addNewVehicleRow())->click();
        settle();
        QCOMPARE(l.calls, QStringList{"add"});
        QVERIFY(!l.selected.get());
    }

    // Starts with an empty widget and never calls make() again, so the rows must come from the
    // widget listening to both values. The list is filled first, then the selection, to check each
    // on its own.
    void followsTheListAndTheSelection() {
        List l;
        l.make();
        QVERIFY(l.widget->rows().isEmpty());
        l.vehicles.assignAll({car(1, QStringLiteral("GJ01"))});
        settle();
        QCOMPARE(l.rows(), QStringList{"GJ01"});
        // A vehicle built separately from the listed one must still mark the existing row and not
        // add a second one.
        l.selected.set(car(1, QStringLiteral("GJ01")));
        settle();
        QCOMPARE(l.rows(), QStringList{"GJ01*(x)"});
    }
};

VELKORA_TEST(JobsheetVehicleListWidgetTest)
#include "tst_jobsheet_vehicle_list_widget.moc"
