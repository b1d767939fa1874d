/*
 * Checks CoreBusinessFlowHelper with two data-driven tests. The first feeds a business name to the
 * four flow predicates and expects at most one of them to answer true. The second checks the
 * condition label chosen for a name. Both pass the name as an optional, so a missing name is
 * covered beside blank and unknown ones.
 */
#include "support/test_registry.h"

#include "context_metatypes.h"

#include "corvane/utils/helper/core_business_flow_helper.h"

#include <QTest>

#include <optional>

using corvane::CoreBusinessFlowHelper;

namespace {

// Names the one predicate that must be true for a row. None means that all four must be false.
enum class Flow { None, Laundry, Garage, Product, ServiceOnly };

} // namespace

// QTest::addColumn and QFETCH need Flow as a metatype. The macro has to stand at global scope, so
// it comes after the unnamed namespace closes.
Q_DECLARE_METATYPE(Flow)

class CoreBusinessFlowTest : public QObject {
    Q_OBJECT
private slots:
    void flows_data() {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<Flow>("flow");
        // Taking the name as an optional parameter lets rows pass a plain QString or std::nullopt.
        // The value streamed into the row then has the column's exact type, which Qt Test
        // requires.
        const auto row = [](const char* tag, std::optional<QString> name, Flow flow) {
            QTest::newRow(tag) << name << flow;
        };
        // Every key of the four sets, in mixed case with blanks around.
        row("laundry", QStringLiteral("  laundry "), Flow::Laundry);
        row("tyre shop", QStringLiteral("Tyre Shop"), Flow::Garage);
        row("battery shop", QStringLiteral(" battery SHOP"), Flow::Garage);
        // The trailing tab shows that trimming covers white space in general, not just the space
        // character.
        row("accessories shop", QStringLiteral("Accessories shop\t"), Flow::Garage);
        row("puncture repair", QStringLiteral("puncture Repair service"), Flow::Garage);
        row("home appliances", QStringLiteral(" Home Appliances "), Flow::Product);
        row("computer cctv", QStringLiteral("computer cctv shop & service"), Flow::Product);
        row("solar service", QStringLiteral("Solar Service"), Flow::Product);
        row("mobile repair", QStringLiteral("mobile repair shop "), Flow::Product);
        // This short key is also the tail of "computer cctv shop & service" and "electric shop &
        // service". Names must therefore match as a whole: a search for the key inside the name
        // would count the electric row below as a product flow too.
        row("shop & service", QStringLiteral("Shop & Service"), Flow::Product);
        row("electric", QStringLiteral(" electric shop & service"), Flow::ServiceOnly);
        row("deep cleaning", QStringLiteral("Deep Cleaning Service"), Flow::ServiceOnly);
        row("other service", QStringLiteral("other service"), Flow::ServiceOnly);
        // Near misses of each set, nothing and blank.
        row("laundry shop", QStringLiteral("Laundry Shop"), Flow::None);
        row("tyre", QStringLiteral("TYRE"), Flow::None);
        row("appliances", QStringLiteral("HOME APPLIANCE"), Flow::None);
        row("cleaning", QStringLiteral("CLEANING SERVICE"), Flow::None);
        // Blanks are trimmed at the ends but not collapsed inside, so two spaces between the words
        // make a different name.
        row("inner blanks", QStringLiteral("TYRE  SHOP"), Flow::None);
        row("nothing", std::nullopt, Flow::None);
        // Unlike the row above, the optional holds a value here, and that value is a null string.
        row("empty", QString(), Flow::None);
        row("blank", QStringLiteral("   "), Flow::None);
    }
    void flows() {
        QFETCH(std::optional<QString>, name);
        QFETCH(Flow, flow);
        // Each predicate is compared with its own expectation, so a name claimed by two sets fails
        // as surely as one claimed by none. For "tyre shop" the results must be false, true,
        // false, false.
        QCOMPARE(CoreBusinessFlowHelper::isLaundryFlow(name), flow == Flow::Laundry);
        QCOMPARE(CoreBusinessFlowHelper::isGarageFlow(name), flow == Flow::Garage);
        QCOMPARE(CoreBusinessFlowHelper::isProductFlow(name), flow == Flow::Product);
        QCOMPARE(CoreBusinessFlowHelper::isServiceOnlyFlow(name), flow == Flow::ServiceOnly);
    }

    void conditionLabel_data() {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<QString>("label");
        // The optional is spelled out in these rows because there is no helper lambda here to
        // convert the QString to the column's type.
        QTest::newRow("home appliances")
            << std::optional<QString>(QStringLiteral("home appliances"))
            << QStringLiteral("Appliance condition");
        QTest::newRow("computer cctv")
            << std::optional<QString>(QStringLiteral("COMPUTER CCTV SHOP & SERVICE"))
            << QStringLiteral("Device condition");
        QTest::newRow("mobile repair, lower case")
            << std::optional<QString>(QStringLiteral("mobile repair shop"))
            << QStringLiteral("Device condition");
        // The label divides names more finely than the flow does: solar service, home appliances
        // and mobile repair are all product flows, yet they get three different labels.
        QTest::newRow("solar service") << std::optional<QString>(QStringLiteral("SOLAR SERVICE"))
                                       << QStringLiteral("Product condition");
        QTest::newRow("shop & service")
            << std::optional<QString>(QStringLiteral(" shop & service "))
            << QStringLiteral("Product condition");
        QTest::newRow("tyre shop") << std::optional<QString>(QStringLiteral("TYRE SHOP"))
                                   << QStringLiteral("Vehicle condition");
        QTest::newRow("puncture repair")
            << std::optional<QString>(QStringLiteral("Puncture Repair Service"))
            << QStringLiteral("Vehicle condition");
        // Laundry and service-only names share the plain label with a missing name.
        QTest::newRow("laundry") << std::optional<QString>(QStringLiteral("LAUNDRY"))
                                 << QStringLiteral("Condition");
        QTest::newRow("service only") << std::optional<QString>(QStringLiteral("OTHER SERVICE"))
                                      << QStringLiteral("Condition");
        QTest::newRow("nothing") << std::optional<QString>() << QStringLiteral("Condition");
    }
    void conditionLabel() {
        QFETCH(std::optional<QString>, name);
        QFETCH(QString, label);
        QCOMPARE(CoreBusinessFlowHelper::getConditionLabel(name), label);
    }
};

VELKORA_TEST(CoreBusinessFlowTest)
#include "tst_core_business_flow.moc"
