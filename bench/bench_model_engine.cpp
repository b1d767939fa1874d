// Reading a large list answer: a bare Boost.JSON parse of the text against the parse plus the
// model tree built by the engine, and writing the tree back as compact JSON. The answer
// (2,000 job-card-like records, about 3 MB) is generated here, so the run needs no files.
#include "bench_figures.h"
#include "bench_options.h"

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>

#include <malloc.h>

#include <string>

namespace json = platform::json;
namespace rules = platform::json::rules;

namespace benchmodels {

using Service = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService;
using SparePart = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct;
using Complaint = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints;

// The struct names no base and spells out no functions, so the modelSpec defined further down,
// like the fromJson and toString the benchmarks call on the list type, can only come from the
// VELKORA_MODEL line. A field added here also needs its own binding in modelSpec, since nothing
// else ties a member to a JSON key.
struct BenchCustomer final {
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};
    std::optional<json::Json> address{};
    std::optional<json::Json> city{};
    std::optional<QString> companyName{};
    VELKORA_MODEL(BenchCustomer);
};

// The generated answer deliberately mixes JSON types for these fields: fuel_type arrives as the
// text "1" for an integer member, and model_year as the number 2019 for a text member, so reading
// a vehicle includes conversions in both directions.
struct BenchVehicle final {
    std::optional<qint64> id{};
    std::optional<QString> vehicleNumber{};
    std::optional<QString> vehicleName{};
    std::optional<QString> companyBrand{};
    std::optional<qint64> fuelType{};
    std::optional<QString> fuelTypeName{};
    std::optional<QString> modelYear{};
    VELKORA_MODEL(BenchVehicle);
};

// A job card record with the field mix of the real one: ids read by parsed integer, texts by
// any-as-text, amounts by parsed decimal, raw values, nested records and row lists.
struct BenchJobCard final {
    std::optional<qint64> id{};
    std::optional<qint64> profileId{};
    // Held as a JSON value rather than an integer like the neighbouring ids, matching its rawValue
    // rule; jobCard sends the number 0 here.
    std::optional<json::Json> serviceId{};
    std::optional<QString> productName{};
    std::optional<QString> companyName{};
    std::optional<qint64> customerId{};
    std::optional<QString> invoiceNumber{};
    std::optional<QString> jobCardNumber{};
    std::optional<QString> status{};
    std::optional<QString> deliveryDate{};
    std::optional<QString> createdAt{};
    std::optional<qint64> vehicleId{};
    std::optional<QString> meterReading{};
    std::optional<qint64> fuelLevel{};
    std::optional<QString> insurance{};
    // The nested records are held by value inside the optional, so BenchCustomer and BenchVehicle
    // must be complete types before this struct.
    std::optional<BenchCustomer> shopcustomer{};
    std::optional<BenchVehicle> vehicleInfo{};
    std::optional<QString> timeAgo{};
    // The three row lists use the application's own entity types through the aliases above, so a
    // change to those entities also changes what this benchmark measures.
    std::optional<QList<Service>> jobsheetService{};
    std::optional<QList<SparePart>> jobsheetProduct{};
    std::optional<QList<Complaint>> jobsheetComplaint{};
    std::optional<QString> invoiceUrl{};
    std::optional<QString> jobsheetPrintUrl{};
    std::optional<double> totalTaxableAmount{};
    std::optional<double> totalSgstAmount{};
    std::optional<double> totalCgstAmount{};
    std::optional<double> finalTotalAmount{};
    std::optional<qint64> isCheckRoundOff{};
    std::optional<double> roundOffAmount{};
    std::optional<double> totalAmount{};
    std::optional<double> billAmount{};
    std::optional<double> totalPaid{};
    std::optional<double> dueAmount{};
    std::optional<QString> remark{};
    VELKORA_MODEL(BenchJobCard);
};

// The root of the tree, and the type whose fromJson and toString the benchmarks call. Its data is
// optional, so a list that was not read is distinct from an empty one and must be tested before it
// is dereferenced.
struct BenchJobCardList final {
    std::optional<QString> message{};
    std::optional<qint64> status{};
    std::optional<qint64> totalPage{};
    std::optional<QList<BenchJobCard>> data{};
    VELKORA_MODEL(BenchJobCardList);
};

} // namespace benchmodels

using namespace benchmodels;

// The member definitions stand outside benchmodels, which C++ allows because the global namespace
// encloses it; the using directive above lets the class names go unqualified.
const json::ModelSpec& BenchCustomer::modelSpec() {
    using M = BenchCustomer;
    // A function-local static is built on the first call, under the language's thread-safe
    // initialisation, and then shared by later calls. The returned reference therefore stays valid
    // after the function returns, and the builder chain is not repeated per record.
    static const json::ModelSpec spec =
        json::ModelBuilder<M>("BenchCustomer")
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::address, "address", rules::rawValue)
            .field(&M::city, "city", rules::rawValue)
            .field(&M::companyName, "company_name", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BenchCustomer)

const json::ModelSpec& BenchVehicle::modelSpec() {
    using M = BenchVehicle;
    static const json::ModelSpec spec =
        json::ModelBuilder<M>("BenchVehicle")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::vehicleNumber, "vehicle_number", rules::anyAsText)
            .field(&M::vehicleName, "vehicle_name", rules::anyAsText)
            .field(&M::companyBrand, "company_brand", rules::anyAsText)
            .field(&M::fuelType, "fuel_type", rules::parsedInteger)
            .field(&M::fuelTypeName, "fuel_type_name", rules::anyAsText)
            .field(&M::modelYear, "model_year", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BenchVehicle)

const json::ModelSpec& BenchJobCard::modelSpec() {
    using M = BenchJobCard;
    // Two members are bound to several keys: jobCard sends product_name as null beside name "Hero
    // Splendor", and company_name as null beside brand_name "Hero". Each orDefaultIfMissing
    // belongs to the field call just before it, so moving a line in the chain can attach a default
    // to another member. The generated records carry all three keys that have defaults, so those
    // defaults are not what this run exercises.
    static const json::ModelSpec spec =
        json::ModelBuilder<M>("BenchJobCard")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::profileId, "profile_id", rules::parsedInteger)
            .field(&M::serviceId, "service_id", rules::rawValue)
            .field(&M::productName, {"product_name", "name"}, rules::anyAsText)
            .field(&M::companyName, {"company_name", "brand_name", "brand_manufacturer"},
                   rules::anyAsText)
            .field(&M::customerId, "customer_id", rules::parsedInteger)
            .field(&M::invoiceNumber, "invoice_number", rules::anyAsText)
            .field(&M::jobCardNumber, "job_card_number", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::deliveryDate, "delivery_date", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::vehicleId, "vehicle_id", rules::parsedInteger)
            .field(&M::meterReading, "meter_reading", rules::anyAsText)
            .field(&M::fuelLevel, "fuel_level", rules::parsedInteger)
            .field(&M::insurance, "insurance", rules::anyAsText)
            .record(&M::shopcustomer, "shopcustomer", rules::recordIfObject)
            .record(&M::vehicleInfo, "vehicle_info", rules::recordIfObject)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .records(&M::jobsheetService, "jobsheet_service", rules::recordListIfList)
            .records(&M::jobsheetProduct, "jobsheet_product", rules::recordListIfList)
            .records(&M::jobsheetComplaint, "jobsheet_complaint", rules::recordListIfList)
            .field(&M::invoiceUrl, "invoice_url", rules::anyAsText)
            .field(&M::jobsheetPrintUrl, "jobsheet_print_url", rules::anyAsText)
            .field(&M::totalTaxableAmount, "total_taxable_amount", rules::parsedDecimal)
            .field(&M::totalSgstAmount, "total_sgst_amount", rules::parsedDecimal)
            .field(&M::totalCgstAmount, "total_cgst_amount", rules::parsedDecimal)
            .field(&M::finalTotalAmount, "final_total_amount", rules::parsedDecimal)
            .orDefaultIfMissing(0.0)
            .field(&M::isCheckRoundOff, "is_check_round_off", rules::parsedInteger)
            .orDefaultIfMissing(0)
            .field(&M::roundOffAmount, "round_off_amount", rules::parsedDecimal)
            .orDefaultIfMissing(0.0)
            .field(&M::totalAmount, "total_amount", rules::parsedDecimal)
            .field(&M::billAmount, "bill_amount", rules::parsedDecimal)
            .field(&M::totalPaid, "total_paid", rules::parsedDecimal)
            .field(&M::dueAmount, "due_amount", rules::parsedDecimal)
            .field(&M::remark, "remark", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BenchJobCard)

const json::ModelSpec& BenchJobCardList::modelSpec() {
    using M = BenchJobCardList;
    static const json::ModelSpec spec =
        json::ModelBuilder<M>("BenchJobCardList")
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::status, "status", rules::parsedInteger)
            .field(&M::totalPage, "total_page", rules::parsedInteger)
            .records(&M::data, "data", rules::recordListIfList)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BenchJobCardList)

namespace {

// Drives the generator, the records counter and the completeness check together. The figure titles
// below spell out 2,000 as plain text and do not follow a change made here.
constexpr int kRecords = 2000;

// The JSON is spliced from raw string pieces without escaping, which holds because only integers
// are inserted. commission(3, 101) yields employee_id 3, employee_name "Mechanic 3" and service_id
// 101.
std::string commission(int employee, int service) {
    return R"({"employee_id":)" + std::to_string(employee) + R"(,"employee_name":"Mechanic )" +
           std::to_string(employee) + R"(","service_id":)" + std::to_string(service) +
           R"(,"commission":"150","is_check":1,"is_check_disabled":false})";
}

// With k = 1 the row gets id 101 and the name "General service 1"; i % 7 spreads the records over
// employees 0 to 6. The amounts fit a price that includes 18% tax: 1450 / 1.18 is 1228.81, and 9%
// of that is 110.59.
std::string serviceRow(int i, int k) {
    const int id = 100 + k;
    return R"({"service_id":)" + std::to_string(id) + R"(,"service_name":"General service )" +
           std::to_string(k) + R"(","price":"1450","taxable_amount":1228.81,"gst_tax":"18",)" +
           R"("sgst_percentage":9.0,"cgst_percentage":9.0,"igst_percentage":0,)" +
           R"("cgst_amount":110.59,"sgst_amount":110.59,"igst_amount":0.0,"total_amount":1450.0,)" +
           R"("is_gst":1,"employee_commission":[)" + commission(i % 7, id) + "]}";
}

// Sends several of the keys of serviceRow in the other JSON form: price as a number instead of
// text, gst_tax as 18.0 instead of "18", is_gst as "1" instead of 1. It also includes nulls and an
// empty commission list, so rows vary in shape as well as value.
std::string partRow(int k) {
    return R"({"product_id":)" + std::to_string(500 + k) +
           R"(,"name":null,"product_name":"Brake pad set )" + std::to_string(k) +
           R"(","price":850,"quantity":"2","taxable_amount":720.34,)" +
           R"("gst_tax":18.0,"sgst_percentage":"9","cgst_percentage":"9","igst_percentage":null,)" +
           R"("cgst_amount":64.83,"sgst_amount":64.83,"igst_amount":null,"total_amount":1700,)" +
           R"("is_gst":"1","employee_commission":[]})";
}

// Numbers derive from i, so the text is the same on every run. For i = 5 the id is 10005, the
// phone number 9876510005 and the vehicle number MH12AB1005; the vehicle id 905 appears as text in
// vehicle_id and as a number inside vehicle_info. A part row is added when i is divisible by 4,
// giving 500 of the 2,000 records one part and the rest an empty array. The rupee sign in the
// customer name puts multi-byte UTF-8 into each record.
std::string jobCard(int i) {
    std::string s =
        R"({"id":)" + std::to_string(10000 + i) + R"(,"profile_id":77,"service_id":0,)" +
        R"("product_name":null,"name":"Hero Splendor","company_name":null,)" +
        R"("brand_name":"Hero","customer_id":)" + std::to_string(3000 + i) +
        R"(,"invoice_number":"INV-2024-)" + std::to_string(i) + R"(","job_card_number":"JC)" +
        std::to_string(i) + R"(","status":"In Process","delivery_date":"2024-06-12 18:30:00",)" +
        R"("created_at":"2024-06-10 09:15:42","vehicle_id":")" + std::to_string(900 + i) +
        R"(","meter_reading":12850,"fuel_level":3,"insurance":"Yes",)" +
        R"("shopcustomer":{"username":"Ravi Kumar ₹","countryCode":"+91",)" +
        R"("phoneno":"98765)" + std::to_string(10000 + i) +
        R"(","email":"ravi@example.com","address":"12, MG Road",)" +
        R"("city":"Pune","company_name":null},)" + R"("vehicle_info":{"id":)" +
        std::to_string(900 + i) + R"(,"vehicle_number":"MH12AB)" + std::to_string(1000 + i) +
        R"(","vehicle_name":"Splendor Plus","company_brand":"Hero","fuel_type":"1",)" +
        R"("fuel_type_name":"Petrol","model_year":2019},)" +
        R"("time_ago":"2 days ago","jobsheet_service":[)" + serviceRow(i, 1) +
        R"(],"jobsheet_product":[)" + (i % 4 == 0 ? partRow(1) : std::string()) +
        R"(],"jobsheet_complaint":[{"id":1,"complaint_id":4,"complaint_name":"Noise in brakes",)" +
        R"("is_disabled":false,"is_check":1}],)" + R"("invoice_url":"https://cdn.example.in/i/)" +
        std::to_string(i) + R"(.pdf","jobsheet_print_url":"https://cdn.example.in/j/)" +
        std::to_string(i) +
        R"(.pdf","total_taxable_amount":"3898.30","total_sgst_amount":350.85,)" +
        R"("total_cgst_amount":350.85,"final_total_amount":4600,"is_check_round_off":1,)" +
        R"("round_off_amount":0.0,"total_amount":4600.0,"bill_amount":"4600.00",)" +
        R"("total_paid":1000,"due_amount":3600.0,"remark":"Call before delivery"})";
    return s;
}

// Generated once, on the first call, and shared by the four benchmarks, so their byte rates rest
// on identical input. Each of them calls this before its timed loop, which keeps generation out of
// the figures.
const std::string& answerText() {
    static const std::string text = [] {
        std::string s = R"({"status":1,"message":"Job card list","total_page":1,"data":[)";
        for (int i = 0; i < kRecords; ++i) {
            // The comma goes before each record but the first, because a trailing comma would make
            // the array invalid for a strict JSON parse.
            if (i > 0)
                s += ',';
            s += jobCard(i);
        }
        s += "]}";
        return s;
    }();
    return text;
}

// The baseline for BM_ParseAndBuildModels, which refers to it by this function's name in a string;
// renaming one without the other breaks that link.
void BM_BareBoostParse(benchmark::State& state) {
    const std::string& text = answerText();
    for (auto _ : state) {
        // Declared inside the loop, so freeing the parsed value is timed along with the parse,
        // just as the model benchmark frees its tree in each iteration.
        boost::json::value value = boost::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.counters["answer_bytes"] = static_cast<double>(text.size());
    state.counters["records"] = kRecords;
    // Iterations times the text size lets the library report bytes per second. Widening both
    // factors to 64 bits first keeps the product from being formed in a narrower type.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}

void BM_ParseAndBuildModels(benchmark::State& state) {
    const std::string& text = answerText();
    for (auto _ : state) {
        // Parsing and building are timed as one step. The parsed object is a temporary destroyed
        // at the end of this statement, so its release counts too.
        const BenchJobCardList list = BenchJobCardList::fromJson(json::parseJsonObject(text));
        benchmark::DoNotOptimize(list);
        // Without this check, a reading rule that dropped records would merely look like a faster
        // run. The test for data comes first because size may only be asked of a list that is
        // present; the contents of the fields are not compared.
        if (!list.data || list.data->size() != kRecords)
            state.SkipWithError("the model tree is incomplete");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
    benchsupport::declare(
        state, {benchsupport::throughputAgainst("Job card list answer (2,000), read into models",
                                                "BM_BareBoostParse")});
}

void BM_BuildModelsFromParsedTree(benchmark::State& state) {
    const std::string& text = answerText();
    // Parsed once, outside the loop, and const, so each iteration builds from the same unchanged
    // tree and the time covers model building without the parse.
    const json::JsonObject tree = json::parseJsonObject(text);
    for (auto _ : state) {
        const BenchJobCardList list = BenchJobCardList::fromJson(tree);
        benchmark::DoNotOptimize(list);
    }
    // No text is read in this loop; the size of the answer is used as a common yardstick so that
    // the rate can be set beside those of the other benchmarks.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
    benchsupport::declare(state,
                          {{"Job card models (2,000) built from the parsed tree",
                            benchsupport::throughput(), std::nullopt, benchsupport::reported()}});
}

void BM_WriteModelsAsCompactJson(benchmark::State& state) {
    const std::string& text = answerText();
    // The models are built once before timing starts, leaving only toString and the release of its
    // result inside the loop.
    const BenchJobCardList list = BenchJobCardList::fromJson(json::parseJsonObject(text));
    for (auto _ : state) {
        const QString written = list.toString();
        benchmark::DoNotOptimize(written);
    }
    // Counts the bytes of the original answer, not of the string written, whose length may differ.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
    benchsupport::declare(state,
                          {{"Job card models (2,000) written as compact JSON",
                            benchsupport::throughput(), std::nullopt, benchsupport::reported()}});
}

} // namespace

// These registrations run during static initialisation, so the benchmarks are known before main
// starts. The unit affects only how times are displayed.
BENCHMARK(BM_BareBoostParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndBuildModels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildModelsFromParsedTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteModelsAsCompactJson)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Keep freed memory in the process between iterations, as the warm heap of a running app
    // does. Without this glibc hands the pages of each freed model tree back to the system and
    // the next iteration mostly measures page faults of the machine, not reading.
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    // Asks for 64 MiB beyond the need whenever the heap grows, so a model tree made of many small
    // blocks causes few calls to the system.
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    // Blocks below 32 MiB now come from the heap instead of a mapping of their own, which would be
    // unmapped on free whatever the trim threshold says; a buffer of about 3 MB, the size of the
    // answer, is such a case. Setting this also stops glibc from adjusting the threshold by
    // itself.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // Must follow the allocator settings, so that they already hold when the first iteration
    // allocates.
    return benchsupport::runBenchmarks(argc, argv);
}
