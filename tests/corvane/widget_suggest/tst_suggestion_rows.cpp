#include "support/test_registry.h"

#include "suggest_fixture.h"

#include "corvane/models/entity/account_master_data.h"
#include "corvane/models/entity/fetch_vehicle_name_v_name.h"
#include "corvane/widget/suggestion_rows.h"

#include <QLabel>

using corvane::AccountMasterData;
using corvane::FetchVehicleNameVName;
using corvane::SuggestionRows;
using suggesttest::settle;

Q_DECLARE_METATYPE(SuggestionRows::ChipLook)
Q_DECLARE_METATYPE(corvane::FetchVehicleNameVName)

namespace {

std::optional<QString> opt(const QString& text) {
    return text.isNull() ? std::nullopt : std::optional<QString>(text);
}

FetchVehicleNameVName vehicle(const QString& name, const QString& company, const QString& variant,
                              const QString& fuel, const QString& gear) {
    FetchVehicleNameVName v;
    v.vName = opt(name);
    if (!company.isNull()) {
        v.vCompany.emplace();
        v.vCompany->name = company;
    }
    if (!variant.isNull()) {
        v.vVariant.emplace();
        v.vVariant->name = variant;
    }
    if (!fuel.isNull()) {
        v.fuelType.emplace();
        v.fuelType->name = fuel;
    }
    if (!gear.isNull()) {
        v.gearType.emplace();
        v.gearType->name = gear;
    }
    return v;
}

QStringList chipTexts(QWidget* row) {
    QStringList out;
    for (auto* chip : row->findChildren<QLabel*>(QStringLiteral("suggestionChip")))
        out << chip->text();
    return out;
}

SuggestionRows::ChipLook lookOf(QLabel* chip) {
    const QVariantList look = chip->property("chipLook").toList();
    return {look.at(0).value<QColor>(), look.at(1).value<QColor>(), look.at(2).value<QColor>()};
}

const SuggestionRows::ChipLook kGreen{QColor(0xF0, 0xFD, 0xF4), QColor(0x15, 0x80, 0x3D),
                                      QColor(0xBB, 0xF7, 0xD0)};
const SuggestionRows::ChipLook kBlue{QColor(0xEF, 0xF6, 0xFF), QColor(0x1E, 0x40, 0xAF),
                                     QColor(0xBF, 0xDB, 0xFE)};
const SuggestionRows::ChipLook kOrange{QColor(0xFF, 0xF7, 0xED), QColor(0xC2, 0x41, 0x0C),
                                       QColor(0xFE, 0xD7, 0xAA)};
const SuggestionRows::ChipLook kGrey{QColor(0xF1, 0xF5, 0xF9), QColor(0x47, 0x55, 0x69),
                                     QColor(0xE2, 0xE8, 0xF0)};

} // namespace

class SuggestionRowsTest : public QObject {
    Q_OBJECT
private slots:
    void vehicleRows_data() {
        QTest::addColumn<FetchVehicleNameVName>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<bool>("greenGear");
        QTest::newRow("full") << vehicle("Swift", "Maruti", "VXi", "Petrol", "AUTOMATIC")
                              << QString::fromUtf8("SWIFT · MARUTI · VXI")
                              << QStringList{"Petrol", "AUTOMATIC"} << true;
        QTest::newRow("manual gear, no fuel")
            << vehicle("Nexon", QString(), "", QString(), "Manual") << "NEXON"
            << QStringList{"Manual"} << false;
        QTest::newRow("nothing named") << vehicle(QString(), "", QString(), "", QString())
                                       << "VEHICLE" << QStringList{} << false;
    }
    void vehicleRows() {
        QFETCH(FetchVehicleNameVName, item);
        QFETCH(QString, title);
        QFETCH(QStringList, chips);
        QFETCH(bool, greenGear);
        QCOMPARE(SuggestionRows::vehicleTitle(item), title);
        std::unique_ptr<QWidget> row(SuggestionRows::vehicleRow(item));
        QCOMPARE(row->findChild<QLabel*>(QStringLiteral("suggestionTitle"))->text(), title);
        QCOMPARE(chipTexts(row.get()), chips);
        const auto found = row->findChildren<QLabel*>(QStringLiteral("suggestionChip"));
        if (!found.isEmpty()) {
            const SuggestionRows::ChipLook gear = lookOf(found.last());
            QCOMPARE(gear.text == kGreen.text, greenGear);
        }
        if (chips.size() == 2)
            QCOMPARE(lookOf(found.first()), SuggestionRows::fuelChipLook());
    }

    void accountRows_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("super");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("title");
        QTest::addColumn<SuggestionRows::ChipLook>("look");
        QTest::newRow("profit & loss")
            << "Rent"
            << "Indirect Expenses"
            << "Profit & Loss" << QString::fromUtf8("Rent – Indirect Expenses") << kGreen;
        QTest::newRow("trading first") << "Sales"
                                       << ""
                                       << "Trading Profit"
                                       << "Sales" << kBlue;
        QTest::newRow("balance sheet")
            << "Cash"
            << "Current Assets"
            << "Balance Sheet" << QString::fromUtf8("Cash – Current Assets") << kOrange;
        QTest::newRow("liabilities") << "Loan" << QString() << "Liabilities"
                                     << "Loan" << kOrange;
        QTest::newRow("other") << "Misc" << QString() << "Capital"
                               << "Misc" << kGrey;
        QTest::newRow("no main group") << "Misc" << QString() << QString() << "Misc" << kGrey;
    }
    void accountRows() {
        QFETCH(QString, name);
        QFETCH(QString, super);
        QFETCH(QString, main);
        QFETCH(QString, title);
        QFETCH(SuggestionRows::ChipLook, look);
        AccountMasterData account;
        account.name = name;
        account.superGroupName = opt(super);
        account.mainGroupName = opt(main);
        QCOMPARE(SuggestionRows::accountTitle(account), title);
        std::unique_ptr<QWidget> row(SuggestionRows::accountRow(account));
        QCOMPARE(row->findChild<QLabel*>(QStringLiteral("suggestionTitle"))->text(), title);
        const auto chips = row->findChildren<QLabel*>(QStringLiteral("suggestionChip"));
        QCOMPARE(chips.size(), main.isEmpty() ? 0 : 1);
        if (!chips.isEmpty()) {
            QCOMPARE(chips.first()->text(), main); // its own letter case
            QCOMPARE(lookOf(chips.first()), look);
        }
        QCOMPARE(SuggestionRows::accountChipLook(main), look);
    }

    // The row kind follows the item type; an owner's builder wins over it.
    void rowKindFollowsTheType() {
        suggesttest::SuggestHost host;
        auto* vehicles = new corvane::ModernSuggestionField<FetchVehicleNameVName>(&host.window);
        host.window.layout()->addWidget(vehicles);
        vehicles->setDisplayStringForOption(
            [](const FetchVehicleNameVName& v) { return v.vName.value_or(QString()); });
        vehicles->setSuggestions({vehicle("Swift", "Maruti", QString(), "Diesel", QString())});
        settle();
        vehicles->editor()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(vehicles->editor(), QStringLiteral("sw"));
        host.clock.advance(500);
        settle();
        QVERIFY(vehicles->overlay() != nullptr);
        auto rows = vehicles->overlay()->rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->content()->objectName(), QStringLiteral("vehicleSuggestionRow"));
        QCOMPARE(rows.first()->displayText(), QStringLiteral("Swift"));

        host.field->setSuggestions({QStringLiteral("Bosch")});
        host.focusField();
        host.typeAndSettle(QStringLiteral("b"));
        QCOMPARE(host.rows().first()->content()->objectName(), QStringLiteral("dotSuggestionRow"));
        host.field->setItemBuilder([](const QString& s) {
            auto* label = new QLabel(s + QStringLiteral(" (own)"));
            label->setObjectName(QStringLiteral("ownRow"));
            return label;
        });
        settle();
        QCOMPARE(host.rows().first()->content()->objectName(), QStringLiteral("ownRow"));
    }
};

VELKORA_TEST(SuggestionRowsTest)
#include "tst_suggestion_rows.moc"
