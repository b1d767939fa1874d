// The owner's vehicle list: its empty line, rows, selection, delete and "Add New Vehicle".
#include "support/test_registry.h"

#include "vehicle_form_fixture.h"

#include "corvane/widget/screen/vehicle/widgets/vehicle_list_widget.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using corvane::GarageVehicleListData;
using corvane::VehicleListWidget;
using corvane::VehicleListWidgetOptions;
using vehformtest::settle;

namespace {

GarageVehicleListData vehicle(std::optional<qint64> id, const QString& number,
                              const QString& brand = {}, const QString& name = {}) {
    GarageVehicleListData v;
    v.id = id;
    if (!number.isEmpty())
        v.vehicleNumber = number;
    if (!brand.isEmpty())
        v.companyBrand = brand;
    if (!name.isEmpty())
        v.vehicleName = name;
    return v;
}

struct ListHost {
    platform::state::RxList<GarageVehicleListData> vehicles;
    platform::state::Rx<std::optional<QString>> selected;
    platform::state::Rx<bool> editMode{false};
    QStringList calls;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    VehicleListWidget* list = nullptr;

    ListHost() {
        VehicleListWidgetOptions o;
        o.vehicles = &vehicles;
        o.selectedVehicleId = &selected;
        o.isEditMode = [this] { return editMode.get(); };
        o.editModeChanges = &editMode;
        o.onVehicleSelected = [this](const QString& id) { calls.append("selected " + id); };
        o.onFetchDetail = [this](const QString& id) { calls.append("fetch " + id); };
        o.onDeleteVehicle = [this](const QString& id) { calls.append("delete " + id); };
        o.onAddNewVehicle = [this] { calls.append(QStringLiteral("add")); };
        list = new VehicleListWidget(std::move(o), window.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(list);
        layout->addStretch(1);
        window->resize(480, 600);
        window->show();
        settle();
    }
    QList<QWidget*> rows() const {
        return list->findChildren<QWidget*>(QStringLiteral("vehicleRow"));
    }
    QWidget* row(const QString& id) const {
        for (QWidget* r : rows())
            if (r->property("vehicleId").toString() == id)
                return r;
        return nullptr;
    }
    void clickRow(const QString& id) {
        QWidget* r = row(id);
        QVERIFY(r);
        // On the row itself, away from its radio and delete button.
        QWidget* number = r->findChild<QLabel*>(QStringLiteral("vehicleNumberText"));
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(number->geometry().right() + 2, 4));
        settle();
    }
};

} // namespace

class VehicleListWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void capitalizeWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        QTest::newRow("brand and name") << "ACME ROAD star"
                                        << "Acme Road Star";
        QTest::newRow("blank") << "   "
                               << "";
        QTest::newRow("double space keeps an empty piece") << "a  b"
                                                           << "A  B";
    }
    void capitalizeWords() {
        QFETCH(QString, text);
        QFETCH(QString, words);
        QCOMPARE(VehicleListWidget::capitalizeWords(text), words);
    }

    void anOwnerWithoutVehicles() {
        ListHost h;
        auto* line = h.list->findChild<QLabel*>(QStringLiteral("noVehiclesText"));
        QVERIFY(line && line->isVisible());
        QCOMPARE(line->text(), QStringLiteral("No vehicles found for this customer"));
        QVERIFY(h.rows().isEmpty());
    }

    void rowsShowNumberSubtitleAndSelection() {
        ListHost h;
        h.selected.set(QStringLiteral("2"));
        h.vehicles.assignAll({vehicle(1, QStringLiteral("MH12AB1234"), QStringLiteral("ACME"),
                                      QStringLiteral("ROAD star")),
                              vehicle(2, QStringLiteral("KA01XY9")), vehicle(3, QString())});
        settle();
        QCOMPARE(h.rows().size(), 3);
        QVERIFY(h.list->findChild<QWidget*>(QStringLiteral("redesignSectionHeader")));
        const auto numbers = h.list->findChildren<QLabel*>(QStringLiteral("vehicleNumberText"));
        QCOMPARE(numbers.at(0)->text(), QStringLiteral("MH12AB1234"));
        QCOMPARE(numbers.at(2)->text(), QStringLiteral("Unknown"));
        QCOMPARE(h.row(QStringLiteral("1"))
                     ->findChild<QLabel*>(QStringLiteral("vehicleSubtitleText"))
                     ->text(),
                 QStringLiteral("Acme Road Star"));
        for (QWidget* r : h.rows()) {
            const bool chosen = r->property("vehicleId").toString() == QLatin1String("2");
            QCOMPARE(r->property("selected").toBool(), chosen);
            QCOMPARE(r->findChild<QRadioButton*>()->isChecked(), chosen);
        }
        // Not in edit mode: no "Add New Vehicle".
        QVERIFY(!h.list->findChild<QWidget*>(QStringLiteral("addNewVehicleRow")));
    }

    void choosingARowLoadsThenSelects() {
        ListHost h;
        h.vehicles.assignAll({vehicle(1, QStringLiteral("A1")), vehicle(2, QStringLiteral("B2"))});
        settle();
        h.clickRow(QStringLiteral("2"));
        QCOMPARE(h.selected.get(), std::optional<QString>(QStringLiteral("2")));
        QCOMPARE(h.calls, (QStringList{QStringLiteral("fetch 2"), QStringLiteral("selected 2")}));
        QVERIFY(h.row(QStringLiteral("2"))->property("selected").toBool());
        // The radio chooses too.
        QTest::mouseClick(h.row(QStringLiteral("1"))->findChild<QRadioButton*>(), Qt::LeftButton);
        settle();
        QCOMPARE(h.selected.get(), std::optional<QString>(QStringLiteral("1")));
        QCOMPARE(h.calls.mid(2),
                 (QStringList{QStringLiteral("fetch 1"), QStringLiteral("selected 1")}));
    }

    void deleteCallsBackWithTheId() {
        ListHost h;
        h.vehicles.assignAll({vehicle(7, QStringLiteral("A1"))});
        settle();
        QTest::mouseClick(h.row(QStringLiteral("7"))
                              ->findChild<QToolButton*>(QStringLiteral("deleteVehicleButton")),
                          Qt::LeftButton);
        QCOMPARE(h.calls, QStringList{QStringLiteral("delete 7")});
    }

    void aVehicleWithoutIdDoesNothing() {
        ListHost h;
        h.selected.set(QStringLiteral("5"));
        h.vehicles.assignAll({vehicle(std::nullopt, QStringLiteral("NOID1"))});
        settle();
        QWidget* r = h.row(QString());
        QVERIFY(r);
        QTest::mouseClick(r->findChild<QToolButton*>(QStringLiteral("deleteVehicleButton")),
                          Qt::LeftButton);
        h.clickRow(QString());
        QTest::mouseClick(h.row(QString())->findChild<QRadioButton*>(), Qt::LeftButton);
        settle();
        QCOMPARE(h.calls, QStringList());
        QCOMPARE(h.selected.get(), std::optional<QString>(QStringLiteral("5")));
    }

    void addNewVehicleOnlyInEditMode() {
        ListHost h;
        h.vehicles.assignAll({vehicle(1, QStringLiteral("A1"))});
        h.selected.set(QStringLiteral("1"));
        settle();
        QVERIFY(!h.list->findChild<QWidget*>(QStringLiteral("addNewVehicleRow")));
        h.editMode.set(true);
        settle();
        QWidget* add = h.list->findChild<QWidget*>(QStringLiteral("addNewVehicleRow"));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        settle();
        QCOMPARE(h.calls, QStringList{QStringLiteral("add")});
        QCOMPARE(h.selected.get(), std::nullopt);
    }
};

VELKORA_TEST(VehicleListWidgetTest)

#include "tst_vehicle_list_widget.moc"
