// How a benchmark declares the figures it reports, so that scripts/bench can print them without
// knowing any benchmark: for each figure the text the table shows, where its value is (the
// benchmark's time, a counter, or a key=value of its label) with its unit, its floor (another
// benchmark of the same program measured in the same run, the sum of several, or a counter) and
// its target (a ratio to the floor, a bound, "flat" or reported only).
//
// The declaration travels in the benchmark's label, after any key=value figures of its own, as
// "figures=" and one JSON object; bench/table reads it back from Google Benchmark's JSON output.
//
//     benchsupport::declare(state, {{.text = "Work report: first page shown",
//                                    .value = benchsupport::realTime(),
//                                    .floor = benchsupport::floorOf("BM_BareParse"),
//                                    .target = benchsupport::within(1.5)}});
#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace benchsupport {

// Where a value is read: "time" (the benchmark's real time per iteration, shown in `unit`:
// ns, us, ms or s), "bytes_per_second" (shown in MB/s, higher is better), or the name of a
// counter or of a key=value pair of the label (shown as it is, in `unit`).
struct Measure {
    std::string source;
    std::string unit;
};

inline Measure realTime(const char* unit = "ms") {
    return {"time", unit};
}
inline Measure throughput() {
    return {"bytes_per_second", "MB/s"};
}
inline Measure counter(const char* name, const char* unit) {
    return {name, unit};
}

// What a figure is compared with. An empty benchmark is the figure's own benchmark; no measure
// is the figure's own measure.
struct Floor {
    std::string benchmark;
    std::optional<Measure> measure;
};

// The same measure of another benchmark of this program, measured in the same run.
inline Floor floorOf(std::string benchmark) {
    return {std::move(benchmark), std::nullopt};
}
inline Floor floorOf(std::string benchmark, Measure measure) {
    return {std::move(benchmark), std::move(measure)};
}
// The sum of the same measure of several benchmarks of this program, each measured in the same
// run: the floor of a first frame is the bare parse of its answer plus the paint of its texts.
inline Floor floorOfSum(const std::vector<std::string>& benchmarks) {
    std::string names;
    for (const std::string& name : benchmarks)
        names += (names.empty() ? "" : " + ") + name;
    return {std::move(names), std::nullopt};
}
// A counter of the figure's own benchmark.
inline Floor floorCounter(Measure measure) {
    return {std::string(), std::move(measure)};
}

// What the figure must meet. "ratio": value / floor at most `bound` (floor / value for a
// throughput); "under": the value below `bound`; "flat": a growth of at most `bound` (a
// shrinking one is flat too); "reported": shown, judged by no one.
struct Target {
    std::string kind = "reported";
    double bound = 0;
};

inline Target within(double ratio) {
    return {"ratio", ratio};
}
inline Target under(double bound) {
    return {"under", bound};
}
inline Target flat(double tolerance = 0) {
    return {"flat", tolerance};
}
inline Target reported() {
    return {};
}

struct Figure {
    std::string text;
    Measure value;
    std::optional<Floor> floor;
    Target target;
};

namespace detail {

inline boost::json::object measureJson(const Measure& measure) {
    boost::json::object out;
    out["source"] = measure.source;
    out["unit"] = measure.unit;
    return out;
}

inline std::string figuresLabel(const std::vector<Figure>& figures, const std::string& pairs,
                                const std::string& notRun) {
    boost::json::array list;
    for (const Figure& figure : figures) {
        boost::json::object entry;
        entry["text"] = figure.text;
        entry["value"] = measureJson(figure.value);
        if (figure.floor) {
            boost::json::object floor = measureJson(figure.floor->measure.value_or(figure.value));
            floor["benchmark"] = figure.floor->benchmark;
            entry["floor"] = std::move(floor);
        }
        boost::json::object target;
        target["kind"] = figure.target.kind;
        target["bound"] = figure.target.bound;
        entry["target"] = std::move(target);
        list.push_back(std::move(entry));
    }
    boost::json::object declaration;
    declaration["figures"] = std::move(list);
    if (!notRun.empty())
        declaration["not_run"] = notRun;
    return (pairs.empty() ? std::string() : pairs + ' ') +
           "figures=" + boost::json::serialize(declaration);
}

} // namespace detail

// The figures most benchmarks declare.

// This benchmark's time against the time of `floorBenchmark` (a bare parse of the same answer),
// within `ratio`.
inline Figure timeAgainst(std::string text, std::string floorBenchmark, const char* unit = "ms",
                          double ratio = 1.5) {
    return {std::move(text), realTime(unit), floorOf(std::move(floorBenchmark)), within(ratio)};
}
// This benchmark's throughput against that of `floorBenchmark`, within `ratio` (floor / value).
inline Figure throughputAgainst(std::string text, std::string floorBenchmark, double ratio = 1.5) {
    return {std::move(text), throughput(), floorOf(std::move(floorBenchmark)), within(ratio)};
}
// A counter of this benchmark against the time of `floorBenchmark`, within `ratio`.
inline Figure counterAgainst(std::string text, const char* name, const char* unit,
                             std::string floorBenchmark, double ratio = 1.5) {
    return {std::move(text), counter(name, unit),
            floorOf(std::move(floorBenchmark), realTime(unit)), within(ratio)};
}
// This benchmark's time, reported only.
inline Figure timeReported(std::string text, const char* unit = "ms") {
    return {std::move(text), realTime(unit), std::nullopt, reported()};
}
// This benchmark's time, under a bound.
inline Figure timeUnder(std::string text, double bound, const char* unit = "ms") {
    return {std::move(text), realTime(unit), std::nullopt, under(bound)};
}
// A counter (or label figure) of this benchmark, reported only or under a bound.
inline Figure counterReported(std::string text, const char* name, const char* unit) {
    return {std::move(text), counter(name, unit), std::nullopt, reported()};
}
inline Figure counterUnder(std::string text, const char* name, const char* unit, double bound) {
    return {std::move(text), counter(name, unit), std::nullopt, under(bound)};
}

// Declares the figures of this benchmark; `pairs` are the key=value figures of its label, which
// a figure may name as its source.
// (A template over Google Benchmark's state, so that this header needs none of its headers.)
template <typename State>
void declare(State& state, const std::vector<Figure>& figures, const std::string& pairs = {}) {
    state.SetLabel(detail::figuresLabel(figures, pairs, {}));
}

// Declares the figures of a benchmark that this run leaves out, with the reason (a short run
// whose service port is taken): the table shows them as not run. It runs the benchmark's loop
// empty, so call it in place of the benchmark's work.
template <typename State>
void declareNotRun(State& state, const std::vector<Figure>& figures, const std::string& reason) {
    for (auto _ : state) {
    }
    state.SetLabel(detail::figuresLabel(figures, {}, reason));
}

} // namespace benchsupport
