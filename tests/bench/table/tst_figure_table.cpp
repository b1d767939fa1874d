// The table of benchmark figures: what benchmarks declare (bench_figures.h) read back from
// Google Benchmark's JSON output by figure-table, judged against each figure's target, with
// the smoke run's checks (every program declares a figure; every figure has its value, its
// floor and its target) and the exit code (a failed benchmark only, never a missed target).
#include "bench_figures.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <boost/json/serialize.hpp>

#include <string>
#include <vector>

// The program under test; empty in a build without the benchmarks.
#ifndef VELKORA_FIGURE_TABLE
#define VELKORA_FIGURE_TABLE ""
#endif

namespace {

using benchsupport::Figure;

// One benchmark's entry of a program's JSON output.
struct Entry {
    // Goes out as both name and run_name, suffixes included; a floor is looked up by it.
    std::string name;
    double realTime = 0;
    // No test changes the unit, so each realTime here is in milliseconds, whatever unit the figure
    // is shown in.
    std::string unit = "ms";
    // Written as plain keys of the benchmark's object, beside real_time, which is where Google
    // Benchmark puts user counters.
    std::vector<std::pair<std::string, double>> counters;
    // Carries the declaration of the figures, as declared() packs it; left empty, the benchmark
    // declares none.
    std::string label;
    // A text here makes outputOf() mark the benchmark as failed.
    std::string error;
};

Entry entry(std::string name, double realTime, std::string label = {}) {
    Entry e;
    e.name = std::move(name);
    e.realTime = realTime;
    e.label = std::move(label);
    return e;
}

// Packs the figures, and key=value pairs the benchmark would have reported in its label, into one
// label text. The empty last argument is the reason for not running;
// aBenchmarkLeftOutShowsItsFiguresAsNotRun() calls figuresLabel() itself to give one.
std::string declared(const std::vector<Figure>& figures, const std::string& pairs = {}) {
    return benchsupport::detail::figuresLabel(figures, pairs, {});
}

// Builds the JSON of one program's run, with the benchmarks in the order given. The CPU time
// repeats the real time, so no test can tell which of the two the table reads.
std::string outputOf(const std::vector<Entry>& entries) {
    boost::json::array list;
    for (const Entry& e : entries) {
        boost::json::object b;
        b["name"] = e.name;
        b["run_name"] = e.name;
        b["run_type"] = "iteration";
        b["iterations"] = 10;
        b["real_time"] = e.realTime;
        b["cpu_time"] = e.realTime;
        b["time_unit"] = e.unit;
        for (const auto& [key, value] : e.counters)
            b[key] = value;
        // Label and error keys are left out when empty, so a plain entry looks like a benchmark
        // that set neither.
        if (!e.label.empty())
            b["label"] = e.label;
        if (!e.error.empty()) {
            b["error_occurred"] = true;
            b["error_message"] = e.error;
        }
        list.push_back(std::move(b));
    }
    boost::json::object out;
    out["context"] = boost::json::object{{"load_avg", boost::json::array{1.0, 1.0, 1.0}}};
    out["benchmarks"] = std::move(list);
    return boost::json::serialize(out);
}

struct Run {
    // Stays -1 when an output could not be written; the tests expect 0 or 1, so that shows up as a
    // wrong exit code.
    int exitCode = -1;
    QString table;
    QString errors;
};

// Writes each output as FILE (PROGRAM.RUN.json) and runs the table over them.
Run tableOf(const std::vector<std::pair<QString, std::string>>& outputs, bool smoke) {
    // Lives until the function returns, so the files are still there while the program reads them,
    // and are removed afterwards.
    QTemporaryDir dir;
    QStringList args;
    if (smoke)
        args << QStringLiteral("--smoke");
    for (const auto& [file, text] : outputs) {
        // Closed at the end of each turn of the loop, which flushes the text to disk before the
        // program starts.
        QFile out(dir.filePath(file));
        if (!out.open(QIODevice::WriteOnly))
            return {};
        out.write(text.data(), qint64(text.size()));
        args << out.fileName();
    }
    QProcess table;
    table.start(QStringLiteral(VELKORA_FIGURE_TABLE), args);
    // Both output channels are read after this wait of at most 30 seconds, so they hold what the
    // program printed up to its exit.
    table.waitForFinished(30000);
    return {table.exitCode(), QString::fromUtf8(table.readAllStandardOutput()),
            QString::fromUtf8(table.readAllStandardError())};
}

// The table's row of `figure`, or an empty text.
QString rowOf(const QString& table, const QString& figure) {
    // Matches the whole first cell with its closing bar, so "Read" does not find a row of "Read
    // only". The first match wins.
    for (const QString& line : table.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("| ") + figure + QStringLiteral(" |")))
            return line;
    return {};
}

} // namespace

// Runs the real program on JSON written by the helpers above and compares its table, its error
// text and its exit code. The expected rows are literal, so a change in rounding, units or wording
// of the table has to be made here too.
class FigureTableTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, so a build without the program skips them
    // instead of failing to start it.
    void init() {
        if (QStringLiteral(VELKORA_FIGURE_TABLE).isEmpty())
            QSKIP("the benchmarks are not built");
    }

    // One figure of one run against its target: the row's cells and whether it is met.
    void judgesAFigureAgainstItsTarget_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("row");

        // Puts an unlabelled BM_Floor in front of the benchmark under test: the floor declares no
        // figure of its own and serves only as the divisor.
        const auto floorAndValue = [](double floorMs, Entry value) {
            return QString::fromStdString(outputOf({entry("BM_Floor", floorMs), value}));
        };
        // 12 / 10 = 1.20, within the 1.50 that timeAgainst() sets when no ratio is passed.
        QTest::newRow("time within its ratio")
            << floorAndValue(10, entry("BM_Read", 12,
                                       declared({benchsupport::timeAgainst("Read", "BM_Floor")})))
            << "| Read | 12 ms | 10 ms | 1.20x | <= 1.50x | met |";
        QTest::newRow("time over its ratio")
            << floorAndValue(10, entry("BM_Read", 20,
                                       declared({benchsupport::timeAgainst("Read", "BM_Floor")})))
            << "| Read | 20 ms | 10 ms | 2.00x | <= 1.50x | missed |";
        // Value and floor are both converted, 0.6 ms to 600 us and 0.5 ms to 500 us, so the ratio
        // stays 0.6 / 0.5 = 1.20.
        QTest::newRow("time shown in another unit than the benchmark's")
            << floorAndValue(0.5,
                             entry("BM_Read", 0.6,
                                   declared({benchsupport::timeAgainst("Read", "BM_Floor", "us")})))
            << "| Read | 600 us | 500 us | 1.20x | <= 1.50x | met |";

        // A megabyte counts as 1048576 bytes here, so the counters read as 50 and 100 MB/s. More
        // is better for a throughput, hence the ratio is turned round: 100 / 50 = 2.00, over 1.50.
        // Both times are 1 ms, so a ratio of times would give 1.00 and pass.
        Entry slow = entry("BM_Read", 1);
        slow.counters = {{"bytes_per_second", 50.0 * 1048576}};
        Entry fast = entry("BM_Floor", 1);
        fast.counters = {{"bytes_per_second", 100.0 * 1048576}};
        slow.label = declared({benchsupport::throughputAgainst("Throughput", "BM_Floor")});
        QTest::newRow("a throughput: the ratio is floor over value")
            << QString::fromStdString(outputOf({fast, slow}))
            << "| Throughput | 50 MB/s | 100 MB/s | 2.00x | <= 1.50x | missed |";

        // The time of 900 ms is far from the counter's 20.5, so the row proves that the named
        // counter is judged and not the time. 20.5 is over the bound of 16.
        Entry frames = entry("BM_Scroll", 900);
        frames.counters = {{"longest_frame_ms", 20.5}};
        frames.label =
            declared({benchsupport::counterUnder("Frame", "longest_frame_ms", "ms", 16)});
        QTest::newRow("a counter over its bound")
            << QString::fromStdString(outputOf({frames}))
            << "| Frame | 20.5 ms | - | - | under 16 ms | missed |";

        // The entry has no counters, so the value has to come out of the label's pairs: 5.5,
        // printed as 5.50, is under 16.
        QTest::newRow("a key=value of the label under its bound")
            << QString::fromStdString(outputOf({entry(
                   "BM_Scroll", 900,
                   declared({benchsupport::counterUnder("Frame", "longest_frame_ms", "ms", 16)},
                            "frames=10 longest_frame_ms=5.5"))}))
            << "| Frame | 5.50 ms | - | - | under 16 ms | met |";

        // A figure with no floor that may grow by at most 10. Only growth counts against it, so
        // -40 is met although it lies further from zero than the tolerance; the next row's 12 is
        // over 10 and missed.
        const Figure grown{"Grown", benchsupport::counter("grown", "widgets"), std::nullopt,
                           benchsupport::flat(10)};
        QTest::newRow("flat: a shrinking count")
            << QString::fromStdString(
                   outputOf({entry("BM_Scroll", 1, declared({grown}, "grown=-40"))}))
            << "| Grown | -40 widgets | - | - | flat (grows at most 10 widgets) | met |";
        QTest::newRow("flat: a count that grew past its tolerance")
            << QString::fromStdString(
                   outputOf({entry("BM_Scroll", 1, declared({grown}, "grown=12"))}))
            << "| Grown | 12 widgets | - | - | flat (grows at most 10 widgets) | missed |";

        // The floor is 10 + 5 = 15 ms, and 21 / 15 = 1.40.
        QTest::newRow("a floor that sums two benchmarks: the parse and the paint")
            << QString::fromStdString(
                   outputOf({entry("BM_Parse", 10), entry("BM_Paint", 5),
                             entry("BM_Landed", 21,
                                   declared({{"Landed", benchsupport::realTime(),
                                              benchsupport::floorOfSum({"BM_Parse", "BM_Paint"}),
                                              benchsupport::within(1.5)}}))}))
            << "| Landed | 21 ms | 15 ms | 1.40x | <= 1.50x | met |";

        // Without a target there is nothing to meet, so the last cell is a dash and not a verdict.
        QTest::newRow("reported only")
            << QString::fromStdString(outputOf(
                   {entry("BM_Open", 42.5, declared({benchsupport::timeReported("Open")}))}))
            << "| Open | 42.5 ms | - | - | reported | - |";

        // The value is a counter but the floor is BM_Floor's time: 30 / 10 = 3.00 against the
        // bound of 2 passed in. The entry's own time of 1 ms plays no part.
        QTest::newRow("a counter against the floor's time") << floorAndValue(10, [] {
            Entry e = entry("BM_Open", 1);
            e.counters = {{"landed_ms", 30}};
            e.label = declared(
                {benchsupport::counterAgainst("Landed", "landed_ms", "ms", "BM_Floor", 2)});
            return e;
        }()) << "| Landed | 30 ms | 10 ms | 3.00x | <= 2x | missed |";
    }
    void judgesAFigureAgainstItsTarget() {
        QFETCH(QString, output);
        QFETCH(QString, row);
        // Run as a smoke run, so each row also shows that its declaration passes those checks, and
        // that a missed target still exits 0.
        const Run run = tableOf({{QStringLiteral("bench_one.1.json"), output.toStdString()}}, true);
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.exitCode, 0);
        // Takes the figure's name out of the expected row: the text before the first " | " is "|
        // Read", and dropping two characters leaves "Read".
        const QString figure = row.section(QLatin1String(" | "), 0, 0).mid(2);
        QCOMPARE(rowOf(run.table, figure), row);
    }

    // Over several runs the value and the floor are medians with their spread; the count of
    // missed figures closes the table.
    void takesTheMedianOfTheRunsAndCountsTheMissed() {
        std::vector<std::pair<QString, std::string>> outputs;
        // Sorted, the times are 12, 14, 30, so the median is 14; the floors are 10, 11 and 12,
        // median 11. The ratio is taken of the medians, 14 / 11 = 1.27. The median of the three
        // runs' own ratios (1.20, 2.73, 1.17) would print 1.20x instead.
        const double times[] = {12, 30, 14};
        for (int run = 0; run < 3; ++run)
            outputs.push_back(
                {QStringLiteral("bench_one.%1.json").arg(run + 1),
                 outputOf({entry("BM_Floor", 10 + run),
                           entry("BM_Read", times[run],
                                 declared({benchsupport::timeAgainst("Read", "BM_Floor"),
                                           benchsupport::timeUnder("Bound", 13)}))})});
        const Run run = tableOf(outputs, false);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(
            rowOf(run.table, QStringLiteral("Read")),
            QStringLiteral("| Read | 14 ms (12-30) | 11 ms (10-12) | 1.27x | <= 1.50x | met |"));
        QCOMPARE(rowOf(run.table, QStringLiteral("Bound")),
                 QStringLiteral("| Bound | 14 ms (12-30) | - | - | under 13 ms | missed |"));
        // Read is met and Bound is missed, as 14 is not under 13: one of the two.
        QVERIFY2(
            run.table.trimmed().endsWith(QStringLiteral("Missed: 1 of 2 figures with a target.")),
            qPrintable(run.table));
    }

    // The smoke run's checks fail the run; a full run shows the same table and exits 0 (a
    // missed target or a faulty declaration is no failure to run).
    void smokeRunFailsOnAFaultyDeclaration_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("fault");

        QTest::newRow("a program that declares no figure")
            << QString::fromStdString(outputOf({entry("BM_Read", 1)}))
            << "bench_one declares no figure";
        QTest::newRow("a floor that no benchmark of the program measured")
            << QString::fromStdString(outputOf({entry(
                   "BM_Read", 1, declared({benchsupport::timeAgainst("Read", "BM_Missing")}))}))
            << "bench_one: Read: no floor (BM_Missing time)";
        // BM_Parse ran, yet a sum with one part missing is no floor at all, and the message names
        // both parts.
        QTest::newRow("a summed floor one of whose benchmarks did not run")
            << QString::fromStdString(
                   outputOf({entry("BM_Parse", 10),
                             entry("BM_Landed", 1,
                                   declared({{"Landed", benchsupport::realTime(),
                                              benchsupport::floorOfSum({"BM_Parse", "BM_Paint"}),
                                              benchsupport::within(1.5)}}))}))
            << "bench_one: Landed: no floor (BM_Parse + BM_Paint time)";
        // The label declares a figure on a "cards" value that is neither a counter nor a pair of
        // the label.
        QTest::newRow("a value that the benchmark did not report")
            << QString::fromStdString(outputOf(
                   {entry("BM_Read", 1,
                          declared({benchsupport::counterReported("Cards", "cards", "cards")}))}))
            << "bench_one: Cards: no value (cards)";
        QTest::newRow("a target of no known kind")
            << QString::fromStdString(outputOf({entry(
                   "BM_Read", 1,
                   declared({{"Read", benchsupport::realTime(), std::nullopt, {"fast", 0}}}))}))
            << "bench_one: Read: no target";
        // A ratio needs something to divide by, so it counts as having no target; the message is
        // the same as for an unknown kind.
        QTest::newRow("a ratio with no floor")
            << QString::fromStdString(
                   outputOf({entry("BM_Read", 1,
                                   declared({{"Read", benchsupport::realTime(), std::nullopt,
                                              benchsupport::within(1.5)}}))}))
            << "bench_one: Read: no target";
    }
    void smokeRunFailsOnAFaultyDeclaration() {
        QFETCH(QString, output);
        QFETCH(QString, fault);
        // The second program is sound. Its row must still appear, so a fault in one program does
        // not keep the others out of the table.
        const std::vector<std::pair<QString, std::string>> outputs = {
            {QStringLiteral("bench_one.1.json"), output.toStdString()},
            {QStringLiteral("bench_two.1.json"),
             outputOf({entry("BM_Fine", 1, declared({benchsupport::timeReported("Fine")}))})}};
        const Run smoke = tableOf(outputs, true);
        QCOMPARE(smoke.exitCode, 1);
        // The whole error text is compared, so the sound program must add no line and the faulty
        // one must be named exactly once.
        QCOMPARE(smoke.errors.trimmed(), fault);
        QVERIFY(!rowOf(smoke.table, QStringLiteral("Fine")).isEmpty());
        // The same outputs without the smoke flag: the fault is still printed, but the exit code
        // is 0.
        const Run full = tableOf(outputs, false);
        QCOMPARE(full.exitCode, 0);
        QCOMPARE(full.errors.trimmed(), fault);
    }

    // A benchmark that reported an error fails the run, smoke or full, and is named; the
    // program is not also said to declare no figure.
    void aFailedBenchmarkFailsTheRun() {
        // Has no label either, so it would also count as declaring no figure if the error did not
        // take precedence; the exact comparison of the error text below rules that out.
        Entry failed = entry("BM_Read", 0);
        failed.error = "the answer is incomplete";
        const std::string output = outputOf({failed});
        for (const bool smoke : {true, false}) {
            const Run run = tableOf({{QStringLiteral("bench_one.1.json"), output}}, smoke);
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.errors.trimmed(),
                     QStringLiteral("bench_one: BM_Read: the answer is incomplete"));
        }
    }

    // A benchmark that a short run leaves out (its service port taken) shows its figures as
    // not run, which is no fault.
    void aBenchmarkLeftOutShowsItsFiguresAsNotRun() {
        // The last argument is the reason for not running. It takes the place of the value in the
        // row, and the missing peak_rss_mb counter is not reported as a fault.
        const std::string label = benchsupport::detail::figuresLabel(
            {benchsupport::counterReported("Peak memory", "peak_rss_mb", "MB")}, {},
            "the API port is taken");
        const Run run = tableOf(
            {{QStringLiteral("bench_one.1.json"), outputOf({entry("BM_Memory", 0, label)})}}, true);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors, QString());
        QCOMPARE(rowOf(run.table, QStringLiteral("Peak memory")),
                 QStringLiteral("| Peak memory | not run: the API port is taken | - | - | reported "
                                "| - |"));
    }

    // Benchmark names carry Google Benchmark's suffixes (manual time, fixed iterations); a floor
    // is named without them.
    void findsAFloorWhoseNameCarriesSuffixes() {
        // The floor is asked for as "startup/floor/offscreen", while the output names it with
        // "/iterations:5/manual_time" at the end. 45 / 30 is exactly 1.50 and still met, so the
        // bound itself is allowed.
        Entry floor = entry("startup/floor/offscreen/iterations:5/manual_time", 30);
        Entry splash =
            entry("startup/splash/offscreen/iterations:5/manual_time", 45,
                  declared({benchsupport::timeAgainst("Splash", "startup/floor/offscreen")}));
        const Run run =
            tableOf({{QStringLiteral("bench_startup.1.json"), outputOf({floor, splash})}}, true);
        QCOMPARE(run.errors, QString());
        QCOMPARE(rowOf(run.table, QStringLiteral("Splash")),
                 QStringLiteral("| Splash | 45 ms | 30 ms | 1.50x | <= 1.50x | met |"));
    }
};

// The moc file has to be included after this, because the class with Q_OBJECT is declared in a
// source file and not in a header.
VELKORA_TEST(FigureTableTest)
#include "tst_figure_table.moc"
