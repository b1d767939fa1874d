// figure-table: reads the JSON output of benchmark programs (one file per program and run,
// named PROGRAM.RUN.json) and prints one table of every figure they declare (bench_figures.h):
// the figure, its median with min and max over the runs, its floor, the ratio, the target and
// whether it is met; the count of missed figures last. It names no benchmark: what a program
// declares is what the table shows.
//
//     figure-table [--smoke] FILE...
//
// Exit code 1 when a benchmark reported an error, or, with --smoke, when a program declares no
// figure or a figure lacks its value, its floor or its target. A missed target never changes it.
#include <boost/json/parse.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;

// Where a number is found and how it is shown. The source is "time" or the name of a counter; the
// unit drives a conversion for times only and is otherwise printed as declared.
struct Measure {
    std::string source;
    std::string unit;
};

// One row of the table to be. An empty floorBenchmark means that the floor is another number of
// the same benchmark, and an empty targetKind is reported later as a missing target.
struct Declared {
    std::string text;
    Measure value;
    std::optional<Measure> floor;
    std::string floorBenchmark;
    std::string targetKind;
    double bound = 0;
};

// One benchmark's output in one run: its numbers by source, and the time's unit.
struct Output {
    // Holds the numeric fields of the JSON entry and the pairs from its label side by side; a pair
    // with the same name replaces the field, as the label is read second.
    std::map<std::string, double> values;
    std::string timeUnit;
};

// The name is the stripped one, shared by all runs, so figures are declared once while the outputs
// are kept per run in Program. A non-empty notRun turns each of its figures into a "not run" row.
struct Benchmark {
    std::string name;
    std::vector<Declared> figures;
    std::string notRun;
    bool declared = false;
};

// Everything read from the files of one program. Floors are looked up in its own outputs, so a
// figure cannot take its floor from another program.
struct Program {
    std::vector<Benchmark> benchmarks;                    // in the order of their first output
    std::map<std::string, std::map<int, Output>> outputs; // benchmark -> run -> output
    bool errors = false;
};

// Removes the suffixes the library adds for run settings, so that names match the plain ones used
// in declarations: "BM_Scroll/iterations:1" becomes "BM_Scroll". Other arguments, as in
// "BM_Scroll/8", stay and keep their variants apart.
std::string strip(std::string name) {
    static const std::regex suffixes("/(manual_time|real_time|iterations:[0-9]+|repeats:[0-9]+)");
    return std::regex_replace(name, suffixes, "");
}

// NaN stands for "not a number" here; main drops such fields instead of storing them.
double toNumber(const json::value& v) {
    if (v.is_double())
        return v.get_double();
    if (v.is_int64())
        return double(v.get_int64());
    if (v.is_uint64())
        return double(v.get_uint64());
    return NAN;
}

// A missing key and a value of another type both give an empty string, so callers need only one
// check.
std::string text(const json::object& o, const char* key) {
    const json::value* v = o.if_contains(key);
    return v != nullptr && v->is_string() ? std::string(v->get_string()) : std::string();
}

Measure measureOf(const json::object& o) {
    return {text(o, "source"), text(o, "unit")};
}

// The label: key=value pairs (numbers kept), then "figures=" and the declaration.
void readLabel(const std::string& label, Output& output, Benchmark& benchmark) {
    // The brace is part of the search, and the parse below starts 8 characters on, just after
    // "figures=". From "rows=5 figures={...}" the pairs part is "rows=5 " and the JSON begins at
    // the brace. Without a declaration the whole label is read as pairs.
    const std::size_t at = label.find("figures={");
    std::istringstream pairs(label.substr(0, at));
    std::string pair;
    while (pairs >> pair) {
        const std::size_t eq = pair.find('=');
        // Words without "=" or with nothing before it are free text and are passed over.
        if (eq == std::string::npos || eq == 0)
            continue;
        char* end = nullptr;
        const std::string number = pair.substr(eq + 1);
        // The whole word after "=" must be a number: "42" is kept, while "42ms" stops at the "m"
        // and is dropped.
        const double value = std::strtod(number.c_str(), &end);
        if (!number.empty() && end != nullptr && *end == '\0')
            output.values[pair.substr(0, eq)] = value;
    }
    // Each run repeats the declaration, and the first one read is kept. The return comes after the
    // pairs, because those numbers belong to this run and are needed each time.
    if (at == std::string::npos || benchmark.declared)
        return;
    std::error_code error;
    const json::value parsed = json::parse(label.substr(at + 8), error);
    // Leaves declared false, so the label of a later run can still supply the declaration.
    if (error || !parsed.is_object())
        return;
    const json::object& declaration = parsed.get_object();
    benchmark.declared = true;
    benchmark.notRun = text(declaration, "not_run");
    const json::value* figures = declaration.if_contains("figures");
    if (figures == nullptr || !figures->is_array())
        return;
    for (const json::value& entry : figures->get_array()) {
        if (!entry.is_object())
            continue;
        const json::object& f = entry.get_object();
        // Parts missing from the entry keep their defaults and the figure is still added, so main
        // can name what it lacks instead of losing the row.
        Declared d;
        d.text = text(f, "text");
        if (const json::value* v = f.if_contains("value"); v != nullptr && v->is_object())
            d.value = measureOf(v->get_object());
        if (const json::value* v = f.if_contains("floor"); v != nullptr && v->is_object()) {
            d.floor = measureOf(v->get_object());
            d.floorBenchmark = text(v->get_object(), "benchmark");
        }
        if (const json::value* v = f.if_contains("target"); v != nullptr && v->is_object()) {
            d.targetKind = text(v->get_object(), "kind");
            if (const json::value* b = v->get_object().if_contains("bound"))
                d.bound = toNumber(*b);
        }
        benchmark.figures.push_back(std::move(d));
    }
}

// Converts by way of nanoseconds: 2 s to ms is 2 x 1e9 / 1e6 = 2000. An unknown unit on either
// side makes the result NaN, which valueOf turns into no value.
double timeIn(double value, const std::string& from, const std::string& to) {
    const auto ns = [](const std::string& unit) {
        return unit == "ns"   ? 1.0
               : unit == "us" ? 1e3
               : unit == "ms" ? 1e6
               : unit == "s"  ? 1e9
                              : NAN;
    };
    return value * ns(from) / ns(to);
}

// Finds a measure in one run's output, or nothing when the run lacks it. Only the wall time is
// converted between units; a counter is taken as it stands.
std::optional<double> valueOf(const Output& output, const Measure& measure) {
    if (measure.source == "time") {
        const auto it = output.values.find("real_time");
        if (it == output.values.end())
            return std::nullopt;
        const double v = timeIn(it->second, output.timeUnit, measure.unit);
        return std::isnan(v) ? std::nullopt : std::optional<double>(v);
    }
    const auto it = output.values.find(measure.source);
    if (it == output.values.end())
        return std::nullopt;
    // The library reports plain bytes, and the table shows units of 1,048,576 bytes: 52,428,800
    // becomes 50. The declared unit is not consulted.
    if (measure.source == "bytes_per_second")
        return it->second / 1048576.0;
    return it->second;
}

// A floor in one run: the measure of one benchmark, or the sum over "A + B".
std::optional<double> floorOf(const Program& program, const std::string& names, int run,
                              const Measure& measure) {
    // For "A + B" the first turn takes "A" and moves 3 characters past the separator to "B". The
    // parts are added within one run, so each run gives one floor. If any part is missing there is
    // no floor at all, since a partial sum would be too low and make the ratio look worse.
    double sum = 0;
    std::size_t from = 0;
    while (from <= names.size()) {
        const std::size_t plus = names.find(" + ", from);
        const std::string name =
            names.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        const auto runs = program.outputs.find(name);
        if (runs == program.outputs.end())
            return std::nullopt;
        const auto output = runs->second.find(run);
        if (output == runs->second.end())
            return std::nullopt;
        const std::optional<double> value = valueOf(output->second, measure);
        if (!value)
            return std::nullopt;
        sum += *value;
        if (plus == std::string::npos)
            break;
        from = plus + 3;
    }
    return sum;
}

// Tells rates from costs by the unit's ending: "MB/s" counts as a rate, "ms" does not. The answer
// decides which way round the ratio is taken.
bool higherIsBetter(const Measure& measure) {
    return measure.unit.size() > 2 && measure.unit.compare(measure.unit.size() - 2, 2, "/s") == 0;
}

// The count is kept so that cell can leave out the range when there was a single run.
struct Spread {
    double median = 0, min = 0, max = 0;
    std::size_t count = 0;
};

// Takes its own copy because it sorts. With an even count the median is the mean of the middle
// two: 2, 4, 6, 10 gives 5. The empty check comes first, as the lines below index into the values.
std::optional<Spread> spreadOf(std::vector<double> values) {
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    Spread s;
    s.count = n;
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.min = values.front();
    s.max = values.back();
    return s;
}

// Keeps about three significant digits: 123.4 prints as 123, 12.34 as 12.3, 1.234 as 1.23 and
// 0.01234 as 0.0123. Whole numbers are caught first, so 12 does not become 12.0.
std::string number(double v) {
    char buffer[64];
    const double a = std::fabs(v);
    if (v == std::floor(v) && a < 1e12)
        std::snprintf(buffer, sizeof buffer, "%.0f", v);
    else if (a >= 100)
        std::snprintf(buffer, sizeof buffer, "%.0f", v);
    else if (a >= 10)
        std::snprintf(buffer, sizeof buffer, "%.1f", v);
    else if (a >= 1)
        std::snprintf(buffer, sizeof buffer, "%.2f", v);
    else
        std::snprintf(buffer, sizeof buffer, "%.3g", v);
    return buffer;
}

// Three runs read as "12.3 ms (11.8-13.1)", a single run as "12.3 ms".
std::string cell(const Spread& s, const std::string& unit) {
    std::string out = number(s.median) + (unit.empty() ? "" : " " + unit);
    if (s.count > 1)
        out += " (" + number(s.min) + "-" + number(s.max) + ")";
    return out;
}

// Display only; main does the judging from the same kind and bound. A kind not known here also
// prints as "reported", but main lists it as a fault.
std::string targetText(const Declared& d) {
    if (d.targetKind == "ratio")
        return "<= " + number(d.bound) + "x";
    if (d.targetKind == "under")
        return "under " + number(d.bound) + (d.value.unit.empty() ? "" : " " + d.value.unit);
    if (d.targetKind == "flat")
        return d.bound == 0 ? std::string("flat")
                            : "flat (grows at most " + number(d.bound) + " " + d.value.unit + ")";
    return "reported";
}

// A bare "|" would end the table cell early. The step of 2 passes both the added backslash and the
// pipe; a smaller one would find the same pipe again without end.
std::string escaped(std::string s) {
    for (std::size_t i = 0; (i = s.find('|', i)) != std::string::npos; i += 2)
        s.replace(i, 1, "\\|");
    return s;
}

} // namespace

int main(int argc, char** argv) {
    bool smoke = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--smoke")
            smoke = true;
        else
            files.push_back(arg);
    }

    // All files are read before anything is printed, because a median needs every run and a floor
    // may belong to a benchmark that comes later. The map also puts the programs in name order.
    std::map<std::string, Program> programs;
    bool failed = false;
    for (const std::string& path : files) {
        const std::string file = path.substr(path.find_last_of('/') + 1);
        // "dir/bench_work_report.3.json" gives the program bench_work_report and run 3, as atoi
        // stops at the next dot. A name without any dot counts as run 1.
        const std::size_t dot = file.find('.');
        const std::string name = file.substr(0, dot);
        const int run = dot == std::string::npos ? 1 : std::atoi(file.c_str() + dot + 1);
        // Created before the file is read, so a program whose file holds nothing usable is still
        // known to the checks at the end.
        Program& program = programs[name];
        std::ifstream in(path);
        std::stringstream content;
        content << in.rdbuf();
        std::error_code error;
        const json::value parsed = json::parse(content.str(), error);
        if (error || !parsed.is_object()) {
            // A program that failed before it reported: scripts/bench has said so already.
            program.errors = true;
            // The errors mark stops the later complaint that the program declares no figure;
            // failed is left alone, so this by itself does not change the exit code. A file that
            // cannot be opened reads as empty text and ends here too.
            continue;
        }
        const json::value* list = parsed.get_object().if_contains("benchmarks");
        if (list == nullptr || !list->is_array())
            continue;
        for (const json::value& entry : list->get_array()) {
            if (!entry.is_object())
                continue;
            const json::object& b = entry.get_object();
            // Mean, median and deviation rows written by the library are not runs; the table works
            // out its own median.
            if (text(b, "run_type") == "aggregate")
                continue;
            const std::string bench = strip(text(b, "name"));
            if (const json::value* e = b.if_contains("error_occurred");
                e != nullptr && e->is_bool() && e->get_bool()) {
                std::cerr << name << ": " << bench << ": " << text(b, "error_message") << '\n';
                program.errors = true;
                // Unlike the faults gathered below, a benchmark's own error fails the program even
                // without --smoke.
                failed = true;
                continue;
            }
            auto found = std::find_if(program.benchmarks.begin(), program.benchmarks.end(),
                                      [&](const Benchmark& x) { return x.name == bench; });
            if (found == program.benchmarks.end()) {
                program.benchmarks.push_back({bench, {}, {}, false});
                // Adding an element may move the vector's storage, so the iterator is taken again
                // before readLabel uses it.
                found = program.benchmarks.end() - 1;
            }
            Output output;
            output.timeUnit = text(b, "time_unit");
            // The library's bookkeeping numbers. The real_time field is not among them because
            // valueOf reads it for "time".
            static const std::set<std::string> notFigures = {
                "family_index", "per_family_instance_index",
                "repetitions",  "repetition_index",
                "threads",      "iterations",
                "cpu_time"};
            for (const auto& [key, value] : b) {
                const double v = toNumber(value);
                if (!std::isnan(v) && notFigures.count(std::string(key)) == 0)
                    output.values[std::string(key)] = v;
            }
            // Has to come before the move below, since it adds the label's numbers to the output.
            // A later entry with the same name and run replaces the stored one.
            readLabel(text(b, "label"), output, *found);
            program.outputs[bench][run] = std::move(output);
        }
    }

    std::vector<std::string> faults;
    int judged = 0, missed = 0;
    std::cout << "| Figure | Median (min-max) | Floor | Ratio | Target | Met |\n"
              << "|---|---|---|---|---|---|\n";
    for (const auto& [name, program] : programs) {
        bool any = false;
        for (const Benchmark& benchmark : program.benchmarks) {
            for (const Declared& d : benchmark.figures) {
                any = true;
                const std::string where = name + ": " + d.text;
                // Such a figure is listed with its reason and skips all checks, so it adds no
                // fault and is not counted as judged.
                if (!benchmark.notRun.empty()) {
                    std::cout << "| " << escaped(d.text)
                              << " | not run: " << escaped(benchmark.notRun) << " | - | - | "
                              << targetText(d) << " | - |\n";
                    continue;
                }
                std::vector<double> values, floors;
                // The lookup cannot fail: a benchmark enters the list in the same turn that stores
                // its first output.
                const auto& runs = program.outputs.at(benchmark.name);
                const std::string floorName =
                    d.floorBenchmark.empty() ? benchmark.name : d.floorBenchmark;
                // Value and floor are collected separately, so a run lacking one of them still
                // adds the other, and the two medians may rest on different numbers of runs.
                for (const auto& [run, output] : runs) {
                    if (const auto v = valueOf(output, d.value))
                        values.push_back(*v);
                    if (d.floor)
                        if (const auto f = floorOf(program, floorName, run, *d.floor))
                            floors.push_back(*f);
                }
                const std::optional<Spread> value = spreadOf(values);
                const std::optional<Spread> floor = spreadOf(floors);
                if (!value)
                    faults.push_back(where + ": no value (" + d.value.source + ")");
                if (d.floor && !floor)
                    faults.push_back(where + ": no floor (" + floorName + " " + d.floor->source +
                                     ")");
                static const std::set<std::string> kinds = {"ratio", "under", "flat", "reported"};
                // A ratio target without a declared floor has nothing to be compared with, so it
                // counts as no target.
                if (kinds.count(d.targetKind) == 0 || (d.targetKind == "ratio" && !d.floor))
                    faults.push_back(where + ": no target");
                std::string ratio = "-";
                std::optional<double> r;
                // Both medians must be above zero, which also rules out a division by zero. A rate
                // is turned over so that above 1 means worse than the floor for both sorts: 9 ms
                // against 6 ms is 1.50x, and 80 MB/s against 100 MB/s is 1.25x.
                if (value && floor && value->median > 0 && floor->median > 0) {
                    r = higherIsBetter(d.value) ? floor->median / value->median
                                                : value->median / floor->median;
                    char buffer[32];
                    std::snprintf(buffer, sizeof buffer, "%.2fx", *r);
                    ratio = buffer;
                }
                std::string met = "-";
                if (value && d.targetKind != "reported") {
                    bool ok = false;
                    bool judgedHere = true;
                    if (d.targetKind == "ratio") {
                        // Where no ratio could be formed, the figure stays "-" and is left out of
                        // both counts instead of being called missed.
                        judgedHere = r.has_value();
                        // Compares the unrounded ratio, so 1.504 prints as 1.50x and still misses
                        // a bound of 1.5. Exactly 1.5 meets it.
                        ok = r && *r <= d.bound;
                    } else if (d.targetKind == "under") {
                        // Strict, unlike the other two kinds: a median of exactly 16 misses "under
                        // 16".
                        ok = value->median < d.bound;
                    } else if (d.targetKind == "flat") {
                        // The value is itself the growth, so with a bound of 0 no growth, or a
                        // shrinking, meets the target.
                        ok = value->median <= d.bound;
                    } else {
                        judgedHere = false;
                    }
                    if (judgedHere) {
                        ++judged;
                        missed += ok ? 0 : 1;
                        met = ok ? "met" : "missed";
                    }
                }
                std::cout << "| " << escaped(d.text) << " | "
                          << (value ? cell(*value, d.value.unit) : std::string("-")) << " | "
                          << (floor ? cell(*floor, d.floor->unit) : std::string("-")) << " | "
                          << ratio << " | " << targetText(d) << " | " << met << " |\n";
            }
        }
        if (!any && !program.errors)
            faults.push_back(name + " declares no figure");
    }
    std::cout << "\nMissed: " << missed << " of " << judged << " figures with a target.\n";
    for (const std::string& fault : faults)
        std::cerr << fault << '\n';
    // The faults are printed in either mode, but only --smoke lets them change the exit code.
    // Missed targets are counted above and play no part in it.
    if (smoke && !faults.empty())
        failed = true;
    return failed ? 1 : 0;
}
