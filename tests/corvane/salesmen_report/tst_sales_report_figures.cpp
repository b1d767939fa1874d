// What the salesman report shows of an answer: the three totals over the persons at the root
// (exact paise, a half paisa rounded away from zero), and the call statuses of the whole tree
// summed by name in the order of their first appearance.
#include "support/test_registry.h"

#include "corvane/salesmen_report/sales_report_answers.h"

#include "corvane/screens/salesmen/report/sales_report_figures.h"
#include "corvane/screens/salesmen/report/sales_report_screen.h"
#include "corvane/screens/salesmen/widgets/sales_status_row.h"

#include <QSet>
#include <QTest>

namespace sr = corvane::sales_report;
using corvane::SalesStatusRow;
using salesreporttest::readReport;

// The figures are checked on the functions of sales_report and on static members, so no screen,
// server or controller is needed. Each row of JSON is read by readReport first, which means that a
// change in the entity's parsing can fail these tests too.
class SalesReportFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void totals_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("sales");
        QTest::addColumn<QString>("revenue");
        QTest::addColumn<QString>("commission");
        // Sales are 2 + 1 + 3 = 6 and revenue is 100 + 50 + 40 = 190. The referral's 25 goes into
        // the commission only, which makes 215.
        QTest::newRow("team leader and manager with a referral")
            << QByteArray(R"json({"team_leader":{"category":[{"main_count":2,"com_price":100},
                 {"main_count":1,"com_price":50}]},"manager":{"category":[{"main_count":3,
                 "com_price":40}],"referral_category":[{"ref_cat_commission":25}]}})json")
            << qint64(6) << u"₹190"_qs << u"₹215"_qs;
        // Only the team leader at the root counts, with 1 and 10. His salesman's 500, and the 70
        // and the referral 9 of the team leader below the manager, are left out, and the manager
        // has no category of his own.
        QTest::newRow("a salesman under a team leader adds nothing")
            << QByteArray(R"json({"team_leader":{"category":[{"main_count":1,"com_price":10}],
                 "team_leader_salesman":[{"category":[{"main_count":5,"com_price":500}]}]},
                 "manager":{"team_leaders":[{"category":[{"main_count":7,"com_price":70}],
                 "referral_category":[{"ref_cat_commission":9}]}]}})json")
            << qint64(1) << u"₹10"_qs << u"₹10"_qs;
        // As doubles these two add up to slightly more than 0.3; counted in paise they are 10 + 20
        // = 30. The missing main_count gives 0 sales.
        QTest::newRow("0.1 + 0.2 exactly")
            << QByteArray(
                   R"json({"manager":{"category":[{"com_price":0.1},{"com_price":0.2}]}})json")
            << qint64(0) << u"₹0.3"_qs << u"₹0.3"_qs;
        // The nearest double to 100.005 lies just below it, so rounding that binary value directly
        // would give 100. The half has to be taken as it is written in the JSON.
        QTest::newRow("half paisa away from zero")
            << QByteArray(
                   R"json({"direct_salesman":{"category":[{"main_count":1,"com_price":100.005}]}})json")
            << qint64(1) << u"₹100.01"_qs << u"₹100.01"_qs;
        // A report without numbers has totals of 0, which is not the same as having no totals; see
        // noReportNoTotals.
        QTest::newRow("missing values count nothing")
            << QByteArray(R"json({"manager":{"category":[{"name":"Garage"}],
                 "referral_category":[{"name":"Garage"}]}})json")
            << qint64(0) << u"₹0"_qs << u"₹0"_qs;
        // The manager's own rows give 3 + 2 = 5 sales and 1250.5 + 800 = 2050.5; his referral adds
        // 150.25. The direct salesman has no category rows. rupees drops the trailing zero, while
        // the screen's summary shows the same sum as "₹2050.50".
        QTest::newRow("the three persons, with paise")
            << salesreporttest::kManagerReport << qint64(5) << u"₹2050.5"_qs << u"₹2200.75"_qs;
    }
    void totals() {
        QFETCH(QByteArray, json);
        QFETCH(qint64, sales);
        QFETCH(QString, revenue);
        QFETCH(QString, commission);
        // The functions take an optional report, so the entity is wrapped here. A present report
        // must always give a value, hence the comparison with an optional and not with a bare
        // number.
        const std::optional report = readReport(json);
        QCOMPARE(sr::totalJobsheet(report), std::optional(sales));
        QCOMPARE(sr::rupees(sr::totalAmount(report)), revenue);
        QCOMPARE(sr::rupees(sr::totalCommission(report)), commission);
    }

    // Without a report the totals are empty, not 0. Once formatted the difference is gone, since
    // rupees writes "₹0" for both, so code that must tell them apart has to look at the optional.
    void noReportNoTotals() {
        const std::optional<corvane::SalesmenCommissionReportEntity> none;
        QVERIFY(!sr::totalJobsheet(none));
        QVERIFY(!sr::totalAmount(none));
        QVERIFY(!sr::totalCommission(none));
        QCOMPARE(sr::rupees(std::nullopt), u"₹0"_qs);
    }

    void callStatuses_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");
        // Interested is 2 + 3 and Busy is 1 + 4. The second person lists Busy first, but the order
        // was already set by the manager.
        QTest::newRow("one name from two persons: summed at its first place")
            << QByteArray(R"json({"manager":{"call_status":[{"name":"Interested","count":2},
                 {"name":"Busy","count":1}]},"direct_salesman":{"call_status":[
                 {"name":"Busy","count":4},{"name":"Interested","count":3}]}})json")
            << QStringList{u"Interested=5"_qs, u"Busy=5"_qs};
        // The order follows a fixed walk through the tree and not the JSON text: the manager is
        // written first here, yet B comes before A.
        QTest::newRow("the team leader's salesmen come first")
            << QByteArray(R"json({"manager":{"call_status":[{"name":"A","count":1}]},
                 "team_leader":{"team_leader_salesman":[{"call_status":[{"name":"B","count":1}]}]}})json")
            << QStringList{u"B=1"_qs, u"A=1"_qs};
        // A status without a count is dropped, not listed as 0, so X does not appear.
        QTest::newRow("rows without name or count skipped")
            << QByteArray(R"json({"manager":{"call_status":[{"count":2},{"name":"X"},
                 {"name":"Y","count":1}]}})json")
            << QStringList{u"Y=1"_qs};
        // Interested is the manager's 2 and Priya's 3; Call Back is the manager's 1, Amit's 0 and
        // Neha's 2. Unlike the totals, these sums reach down to the salesmen of the team leaders.
        QTest::newRow("the whole tree") << salesreporttest::kManagerReport
                                        << QStringList{u"Interested=5"_qs, u"Call Back=3"_qs,
                                                       u"Not Interested=2"_qs, u"Visited=1"_qs};
        QTest::newRow("none") << QByteArray(R"json({"status":1})json") << QStringList{};
    }
    void callStatuses() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        const auto report = readReport(json);
        QStringList got;
        for (const auto& [name, count] : sr::callStatusTotals(report))
            got.append(name + u'=' + QString::number(count));
        QCOMPARE(got, expected);
        // The block is built without a parent, so the test owns it and must delete it. With no
        // statuses the result is null instead of an empty block, and the next line checks both
        // directions.
        std::unique_ptr<QWidget> block(corvane::SalesReportScreen::buildCallStatusWidget(report));
        QCOMPARE(block != nullptr, !expected.isEmpty());
        if (block) {
            // findChildren keeps the order of the children, so the first row found must be the
            // first status expected.
            const auto rows = block->findChildren<SalesStatusRow*>();
            QCOMPARE(rows.size(), expected.size());
            QCOMPARE(rows.first()->name() + u'=' + rows.first()->value(), expected.first());
        }
    }

    // Thirty icons and ten colours, all different, taken again from the start after that.
    void iconsAndColoursByPosition() {
        // A set drops duplicates, so a size equal to the count proves that all entries differ.
        // Colours are kept as QRgb, a plain integer that QSet can hash.
        QSet<QString> icons;
        QSet<QRgb> colours;
        for (int i = 0; i < SalesStatusRow::kIconCount; ++i)
            icons.insert(SalesStatusRow::iconAt(i));
        for (int i = 0; i < SalesStatusRow::kColourCount; ++i)
            colours.insert(SalesStatusRow::colourAt(i).rgba());
        QCOMPARE(icons.size(), SalesStatusRow::kIconCount);
        QCOMPARE(colours.size(), SalesStatusRow::kColourCount);
        // The positions 30 and 10 are written out, so changing the number of icons or colours
        // fails here even if the constants are changed with it.
        QCOMPARE(SalesStatusRow::iconAt(30), SalesStatusRow::iconAt(0));
        QCOMPARE(SalesStatusRow::colourAt(10), SalesStatusRow::colourAt(0));
        // Position 11 must be the second colour again; this would fail if positions past the end
        // were all given the first one.
        QVERIFY(SalesStatusRow::colourAt(11) != SalesStatusRow::colourAt(0));
    }
};

VELKORA_TEST(SalesReportFiguresTest)
#include "tst_sales_report_figures.moc"
