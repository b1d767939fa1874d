// Reading list answers the way the app reads them, beside a bare Boost.JSON parse of the same
// text: the customer list (2,000 customers), the staff delivery report (2,000 job sheet rows)
// the sales voucher list (2,000 vouchers, each with its party and two lines) and the quick entry
// list (2,000 one-line entries, each with its account and its line's party). The app's reading
// is every step an answer takes after its bytes arrived: decoding the text, the masked text of the
// debug log (formed only where log lines are written), the check for an ended session, the
// envelope's parse and the model tree. The answers are generated here from one realistic record
// each, so the run needs no files.
#include "bench_figures.h"
#include "bench_options.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/api_log_text.h"
#include "corvane/api/api_response.h"
#include "corvane/api/api_result.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/models/entity/garage_shop_employee_report_entity.h"
#include "corvane/models/entity/rewrite_report_vehicle_info.h"
#include "corvane/widget/screen/account/models/accounting_entry_entity.h"
#include "corvane/widget/screen/account/models/quick_entry_entity.h"
#include "corvane/widget/screen/report/controllers/work_report_controller.h"
#include "platform/state/rx_list.h"

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>

#include <QByteArray>

#include <malloc.h>

#include <memory>
#include <string>

namespace {

using corvane::ApiHelper;
using corvane::ApiResponse;
using corvane::ApiResult;

// The fill count for every answer below and the count each app reading is checked against. The
// sale and quick entry envelopes also spell it out as "total_count":2000, and the declared labels
// name 2,000, so a change here has to be carried into those texts by hand.
constexpr int kRecords = 2000;

// One customer as the "customer_list" answer carries it; {N} is the record's number.
constexpr const char* kCustomer = R"({"id":{N},"phoneno":"98240{N}","countryCode":"+91",
"username":"Ramesh Patel {N}","company_name":"Patel Auto Parts","email":"ramesh{N}@example.in",
"add_by":"garage","add_update_check":"true","account_created_by":"garage","time_ago":"2 days ago",
"inquery":"","follow_up":"2024-03-18","profile_data":{"company_name":"Patel Auto Parts",
"email":"ramesh{N}@patelauto.in","city":"Ahmedabad","state":"Gujarat","country":"India",
"address":"14, Shanti Nagar, Near Ring Road","location":null,"flat_house_number":"B-204",
"building_society_name":"Shanti Residency","wing":"B","area":"Naranpura","latitude":23.0557,
"longitude":72.5536,"pin_code":380013,"business_countrycode":"+91","business_phoneno":"7925501234",
"customer_grade_id":2,"customer_grade_name":"Gold","tag_id":"5","tag_name":"Fleet",
"group_name_id":12,"group_name":"Sundry Debtors","tds":"1","tax_type":"GST",
"registration_type_id":1,"registration_type_name":"Regular","opening_balance":1250.5,
"credit_limit":"50000","credit_days":30,"ac_entry_type":"Customer","gst_no":"24AAACP1234F1Z5",
"pan_no":"AAACP1234F"},"city":"Surat","state":"Gujarat","anniversary_date":null,
"birthday_date":"1985-07-21","pan_number":null,"aadhar_number":"123412341234","gst_number":null,
"gstin":"24ZZZZZ9999Z1Z9","has_jobsheet":true,"has_cash_bank":"true","has_purchase":false,
"has_sale":"TRUE","has_journal":1,"has_credit_note":"false","is_deletable":"true",
"category_id":3,"category_name":"Garage","bank_name":null,"vehicle_list":[{"vehicle_id":{N},
"vehicle_number":"GJ01AB{N}","vehicle_name":"Swift","company_brand":"Maruti Suzuki",
"vehicle_variant":"VXi"},{"vehicle_id":902.0,"vehicle_number":"GJ05CD5678",
"vehicle_name":"Activa","company_brand":"Honda","vehicle_variant":6}],"product_list":[
{"product_id":55,"name":"Engine Oil 5W-30","company_name":"Castrol",
"sku_item_code_barcode":8901234567890,"product_description":"Fully synthetic, 3.5 L"}],
"user_bank_detail":[{"id":77,"user_id":{N},"business_id":null,"bank_name":"State Bank of India",
"ifsc_code":"SBIN0001234","bank_account_number":"30123456789","branch_name":"Naranpura",
"upi_id":"ramesh@oksbi","bank_holder_name":"Ramesh Patel","qrcode_image":null,
"qrcode_image_url":null,"use_for_bank":1,"use_for_upi":"1"}],
"purchase_amc":[{"id":31,"plan_name":"Gold Care","paid_amount":4999.5}]})";

// One delivered job sheet as the employee's delivery report lists it.
constexpr const char* kReportRow = R"({"id":"{N}","profile_id":8,"service_id":null,
"product_id":17,"customer_id":" 55 ","invoice_number":"INV-{N}","job_card_number":"JC-{N}",
"status":"Delivered","delivery_date":"2026-03-05","reminder_km":"5000","next_reminder_km":15000,
"total_service_commission":"50","total_product_commission":0,"profile_info":{"id":8,
"business_name":"Shree Auto Care","business_phoneno":9822012345,"images":[],"partners":[{"id":2,
"username":"Asha","countryCode":"+91"}]},"vehicle_info":{"id":"{N}","vehicle_number":"MH12AB{N}",
"vehicle_type":2,"fuel_type":"1"},"assigneemployee":[{"employee_id":31,
"employee_name":"Ravi Kumar","commission":"120.75","bill_amount":1250.75}],
"shopcustomer":{"username":"Sanjay","countryCode":"+91","phoneno":"9000000001"},
"shopproduct":null,"jobsheet_service":[{"service_id":3,"service_name":"Oil change",
"price":"499.50","employee_commission":[{"employee_id":31,"service_id":3,"commission":50,
"is_check":1,"is_check_disabled":false}]}],"jobsheet_product":[{"product_id":17,
"name":"Oil filter","price":250,"quantity":"2","employee_commission":[]}],
"jobsheet_received_payments":[{"id":5,"payment_type":"UPI","payment_by":"Ravi Kumar",
"payment_amount":"749.50","payment_date":"2026-03-05"}],"total_amount":"1250.75",
"bill_amount":1250.75,"due_amount":"-3.5"})";

// One sales voucher as the "sale_list" answer carries it: numbers as numbers and as texts, the
// party with its profile and bank row, a goods and a service line.
constexpr const char* kSale = R"({"id":"{N}","voucher_number":"SI-{N}","inv_number":"INV-{N}",
"voucher_date":"2026-03-05","date":"2026-03-05","party_user_id":57,"invoice_type":"Tax Invoice",
"payment_type":"credit","status":1,"reference_number":null,"taxable_amount":"762.71",
"sgst_amount":"68.64","cgst_amount":"68.65","igst_amount":"0","total_tax":"137.29",
"total_amount":"900.00","is_check_round_off":"1","round_off_amount":"0.00","discount_amount":null,
"transportation_amount":"0","final_total_amount":900,"remark":"Delivered with the car",
"vehicle_id":"42","invoice_url":"media.velkora.example/invoice/{N}.pdf",
"invoice_download_url":"media.velkora.example/invoice/{N}/download","party_detail":{"id":57,
"phoneno":"9824012345","countryCode":"+91","username":"Ramesh Patel",
"company_name":"Patel Auto Parts","email":"ramesh@example.in","profile_data":{
"company_name":"Patel Auto Parts","city":"Ahmedabad","state":"Gujarat","group_name_id":12,
"group_name":"Sundry Debtors","gst_number":"24AAACP1234F1Z5"},"gst_number":"24AAACP1234F1Z5",
"user_bank_detail":[{"id":77,"user_id":57,"business_id":null,"bank_name":"State Bank of India",
"ifsc_code":"SBIN0001234","bank_account_number":"30123456789","branch_name":"Naranpura",
"upi_id":"ramesh@oksbi","bank_holder_name":"Ramesh Patel","qrcode_image":null,
"qrcode_image_url":null,"use_for_bank":1,"use_for_upi":"1"}]},"items":[{
"item_name":"Engine Oil 5W-30","hsn_code":"2710","gst_tax":"18","quantity":"2","rate":250,
"taxable_amount":423.73,"sgst_percentage":"9","cgst_percentage":"9","igst_percentage":0,
"sgst_amount":"38.14","cgst_amount":"38.13","igst_amount":0,"total_amount":"500",
"item_type":"goods","type_id":17},{"item_name":"Oil change labour","gst_salb":18,"quantity":1,
"rate":"400.0","taxable_amount":"338.98","sgst_percentage":9,"cgst_percentage":9,
"igst_percentage":0,"sgst_amount":30.51,"cgst_amount":30.51,"igst_amount":0,"total_amount":400,
"item_type":"service","type_id":"3"}]})";

// One quick entry as "quick_entry_list" carries it: its account detail and its line with the
// party, the amount and the date.
constexpr const char* kQuickEntry =
    R"({"id":{N},"quick_entry_id":"{N}","cash_bank_account_id":900001,
"payment_receipt_type":"Receipt","voucher_number":"QE-{N}","voucher_date":"2026-03-05",
"total_amount":"1250.50","created_at":"2026-03-05 10:15:00","cash_bank_account_detail":{"id":900001,
"name":"Cash"},"items_list":[{"party_user_id":57,"party_user_detail":{"id":57,"phoneno":"9824012345",
"countryCode":"+91","username":"Ramesh Patel","company_name":"Patel Auto Parts"},
"voucher_number":"QE-{N}","voucher_date":"2026-03-05","voucher_day":"Thursday","amount":"1250.50",
"remark":"Advance for the service"}]})";

// Joins count copies of a record with commas and returns them without brackets, because each
// caller supplies the opening "data":[ and the closing ]} itself. A count of zero gives an empty
// text, which still leaves a valid empty array.
std::string records(const char* record, int count) {
    std::string shape;
    // The line breaks in the raw strings only lay out the source and fall between JSON tokens, so
    // they are taken out once here, before the copies are made. Left in, they would add bytes of
    // whitespace to every record and count towards the throughput.
    for (const char* c = record; *c != '\0'; ++c) {
        if (*c != '\n')
            shape += *c;
    }
    std::string out;
    for (int i = 0; i < count; ++i) {
        std::string one = shape;
        // Numbering from 10000 keeps every number at five digits, 10000 to 11999 for 2,000
        // records, so all records are equally long. It also completes the customer's phone number:
        // "98240{N}" becomes "9824010000", ten digits.
        const std::string number = std::to_string(10000 + i);
        // The placeholder may occur several times in a record, so all of them are replaced. The
        // search goes on from the place just filled, which skips nothing since the digits cannot
        // form a new {N}; the 3 is the placeholder's length.
        for (auto at = one.find("{N}"); at != std::string::npos; at = one.find("{N}", at))
            one.replace(at, 3, number);
        // The comma goes before every record except the first, since JSON allows none after the
        // last element.
        if (i > 0)
            out += ',';
        out += one;
    }
    return out;
}

// Built on the first call and kept to the end of the program, so the returned reference stays
// valid. The benchmarks fetch it before their timed loop: the building is never measured, repeated
// runs do not pay for it again, and both sides of the comparison read identical bytes.
const QByteArray& customerAnswer() {
    static const QByteArray text = QByteArray::fromStdString(
        R"({"status":1,"message":"Customer list fetched successfully","total_page":4,"data":[)" +
        records(kCustomer, kRecords) + "]}");
    return text;
}

// Numbers come in mixed forms here, as in "status":"1" beside "total_page":3, with a null
// commission total, so the reading has to cope with each form. The totals are fixed texts and are
// not added up from the rows.
const QByteArray& reportAnswer() {
    static const QByteArray text = QByteArray::fromStdString(
        R"({"status":"1","message":"Report fetched","total_page":3,"total_earning":"1500",)"
        R"("due_amount":250.5,"total_delever_count":4,"total_commission":120,)"
        R"("total_service_commission":"80.50","total_product_commission":null,"data":[)" +
        records(kReportRow, kRecords) + "]}");
    return text;
}

// The envelope's figures are written out, not computed: 2,000 vouchers of 900.00 make the
// "total_amount" of 1800000.00. Changing kRecords or the amount in kSale leaves them behind.
const QByteArray& saleAnswer() {
    static const QByteArray text = QByteArray::fromStdString(
        R"({"status":1,"message":"Sales list fetched","total_page":200,"current_page":1,)"
        R"("total_count":2000,"total_taxable_amount":"1525424.00","total_amount":"1800000.00",)"
        R"("data":[)" +
        records(kSale, kRecords) + "]}");
    return text;
}

// The total is again a fixed text that fits the records: 2,000 entries of 1250.50 make 2501000.00.
const QByteArray& quickEntryAnswer() {
    static const QByteArray text = QByteArray::fromStdString(
        R"({"status":1,"message":"Quick entry list","total_page":200,"current_page":1,)"
        R"("total_count":2000,"total_amount":"2501000.00","data":[)" +
        records(kQuickEntry, kRecords) + "]}");
    return text;
}

// The steps of the request path between the answer's bytes and its envelope.
ApiResult receive(const QByteArray& bytes) {
    // The response is filled by hand with what a successful JSON answer would bring, so no request
    // is sent and no network time enters the figures.
    ApiResponse response;
    response.statusCode = 200;
    response.bodyBytes = bytes;
    response.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
    // This has to come before the steps below, which work on response.body and response.json
    // rather than on the raw bytes.
    ApiHelper::readBody(response);
    // The masked text costs time in proportion to the answer, so throughput measured with log
    // lines switched on is not comparable with a run where they are off.
    if (corvane::AppLogger::writesLines()) {
        const QString logged = corvane::ApiLogText::answerText(response.body, false);
        benchmark::DoNotOptimize(logged);
    }
    // The parsed answer is tested before it is dereferenced, so a body that gave no JSON counts as
    // not ended and the check is not called. The outcome is not acted on; the step is here for its
    // cost, and DoNotOptimize keeps the compiler from dropping it.
    const bool ended = response.json && ApiHelper::isSessionExpiredAnswer(*response.json);
    benchmark::DoNotOptimize(ended);
    // The response is given away here, so this has to stay the last step: the log text and the
    // session check both need it whole.
    return ApiResult::fromResponse(std::move(response));
}

// Call it after the timed loop, when the iteration count is final. The bytes processed are the
// iterations times the answer's size, so 10 iterations over a text of 3,000,000 bytes report
// 30,000,000, from which the library derives the rate. The counter holds the size of a single
// answer, not a rate.
void setBytes(benchmark::State& state, const QByteArray& text) {
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["answer_bytes"] = double(text.size());
}

// The yardstick for the customer list: the text is turned into a generic JSON tree and nothing is
// read from it.
void BM_CustomerListBareParse(benchmark::State& state) {
    const QByteArray& text = customerAnswer();
    for (auto _ : state) {
        // The view points straight at the answer's bytes, so no copy of the text is timed. The
        // value lives inside the loop, so freeing the tree is part of each iteration, just as the
        // app reading frees its result and models in each of its own.
        boost::json::value value =
            boost::json::parse(std::string_view(text.constData(), size_t(text.size())));
        benchmark::DoNotOptimize(value);
    }
    setBytes(state, text);
}

// Takes the same bytes through receive and then into the customer models, so the gap to the bare
// parse is the cost of the app's own steps.
void BM_CustomerListAppReading(benchmark::State& state) {
    const QByteArray& text = customerAnswer();
    for (auto _ : state) {
        const ApiResult result = receive(text);
        const auto list = corvane::CustomerListEntity::fromJson(result.object());
        benchmark::DoNotOptimize(list);
        // A reading that lost records would look faster than it is, so a missing list or any count
        // other than 2,000 marks the run as failed. The presence test comes first because the size
        // can only be asked of a list that is there.
        if (!list.data || list.data->size() != kRecords)
            state.SkipWithError("the customer list is incomplete");
    }
    setBytes(state, text);
    // The partner is named by text, which has to equal the function name registered with BENCHMARK
    // below. The compiler does not check it, so renaming the bare parse means changing this string
    // too.
    benchsupport::declare(state, {benchsupport::throughputAgainst(
                                     "Customer list answer (2,000), read as the app reads it",
                                     "BM_CustomerListBareParse")});
}

// This one bare parse is the yardstick for two readings, the entity's and the work report
// controller's, since both read the same answer.
void BM_StaffReportBareParse(benchmark::State& state) {
    const QByteArray& text = reportAnswer();
    for (auto _ : state) {
        boost::json::value value =
            boost::json::parse(std::string_view(text.constData(), size_t(text.size())));
        benchmark::DoNotOptimize(value);
    }
    setBytes(state, text);
}

// Unlike the customer reading, this one alters the parsed answer before the models are made from
// it, so it takes the object out of the result instead of reading it there.
void BM_StaffReportAppReading(benchmark::State& state) {
    const QByteArray& text = reportAnswer();
    for (auto _ : state) {
        ApiResult result = receive(text);
        // The shared pointer keeps the object alive for the two steps that follow, and the object
        // is not const, which the rewriting needs.
        const std::shared_ptr<platform::json::JsonObject> answer = result.takeObject();
        // Works on the answer itself, so it has to run before fromJson; afterwards the models
        // would already have been read from the vehicle info as it arrived.
        corvane::rewriteReportVehicleInfo(*answer);
        const auto report = corvane::GarageShopEmployeeReportEntity::fromJson(*answer);
        benchmark::DoNotOptimize(report);
        if (!report.data || report.data->size() != kRecords)
            state.SkipWithError("the report is incomplete");
    }
    setBytes(state, text);
    benchsupport::declare(state, {benchsupport::throughputAgainst(
                                     "Staff report answer (2,000 rows), read as the app reads it",
                                     "BM_StaffReportBareParse")});
}

// The work report controller's reading of the same answer into the rows it shows: the target
// is within 1.5 times the bare parse.
void BM_WorkReportControllerReading(benchmark::State& state) {
    const QByteArray& text = reportAnswer();
    for (auto _ : state) {
        ApiResult result = receive(text);
        const std::shared_ptr<platform::json::JsonObject> answer = result.takeObject();
        // One call to the controller stands where the reading above has a rewrite and a fromJson.
        // The report is not const because its rows are moved out below.
        auto report = corvane::WorkReportController::readAnswer(*answer);
        // A new list in each iteration means that every fill starts from empty and that releasing
        // the rows is timed as well.
        platform::state::RxList<corvane::GarageShopEmployeeReportData> rows;
        // The rows are moved, not copied, so the time holds no second set of 2,000 records. From
        // here on the report's own list must not be relied on, which is why the count is checked
        // on rows.
        rows.assignAll(std::move(*report.data));
        benchmark::DoNotOptimize(rows);
        if (rows.size() != kRecords)
            state.SkipWithError("the report is incomplete");
    }
    setBytes(state, text);
    benchsupport::declare(
        state,
        {benchsupport::throughputAgainst(
            "Staff report answer (2,000 rows), read by the work report controller into its rows",
            "BM_StaffReportBareParse")});
}

// The yardstick for the voucher list, parsed from the very text the app reading below takes.
void BM_SaleListBareParse(benchmark::State& state) {
    const QByteArray& text = saleAnswer();
    for (auto _ : state) {
        boost::json::value value =
            boost::json::parse(std::string_view(text.constData(), size_t(text.size())));
        benchmark::DoNotOptimize(value);
    }
    setBytes(state, text);
}

// The voucher list as the app reads it: the target is within 1.5 times the bare parse.
void BM_SaleListAppReading(benchmark::State& state) {
    const QByteArray& text = saleAnswer();
    for (auto _ : state) {
        const ApiResult result = receive(text);
        // Each voucher brings nested objects of its own, a party with profile and bank row and two
        // lines, so 2,000 vouchers mean 4,000 line models besides the parties.
        const auto list = corvane::AccountingEntryEntity::fromJson(result.object());
        benchmark::DoNotOptimize(list);
        // The count covers the vouchers only; a line lost inside a voucher would not show up here.
        if (!list.data || list.data->size() != kRecords)
            state.SkipWithError("the sales list is incomplete");
    }
    setBytes(state, text);
    benchsupport::declare(state, {benchsupport::throughputAgainst(
                                     "Sales voucher list answer (2,000), read as the app reads it",
                                     "BM_SaleListBareParse")});
}

// The yardstick for the quick entries, whose records are the shortest of the four, so fixed costs
// per answer weigh more here than in the other lists.
void BM_QuickEntryListBareParse(benchmark::State& state) {
    const QByteArray& text = quickEntryAnswer();
    for (auto _ : state) {
        boost::json::value value =
            boost::json::parse(std::string_view(text.constData(), size_t(text.size())));
        benchmark::DoNotOptimize(value);
    }
    setBytes(state, text);
}

// The quick entry list as the app reads it: the target is within 1.5 times the bare parse.
void BM_QuickEntryListAppReading(benchmark::State& state) {
    const QByteArray& text = quickEntryAnswer();
    for (auto _ : state) {
        const ApiResult result = receive(text);
        // Reads from the object held by result, which stays in scope until the iteration ends.
        const auto list = corvane::QuickEntryEntity::fromJson(result.object());
        benchmark::DoNotOptimize(list);
        // As with the other lists, an absent list or a wrong count fails the run, so a shortened
        // reading cannot pass for a fast one.
        if (!list.data || list.data->size() != kRecords)
            state.SkipWithError("the quick entry list is incomplete");
    }
    setBytes(state, text);
    benchsupport::declare(state, {benchsupport::throughputAgainst(
                                     "Quick entry list answer (2,000), read as the app reads it",
                                     "BM_QuickEntryListBareParse")});
}

} // namespace

// A benchmark runs only if it is registered here, under its function's name, which is the name the
// declare calls refer to. The unit changes only how times are printed.
BENCHMARK(BM_CustomerListBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerListAppReading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaffReportBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaffReportAppReading)->Unit(benchmark::kMillisecond);
// Has no bare parse of its own beside it: its partner is BM_StaffReportBareParse, so a filter that
// selects only this benchmark leaves that one out.
BENCHMARK(BM_WorkReportControllerReading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaleListBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaleListAppReading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickEntryListBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickEntryListAppReading)->Unit(benchmark::kMillisecond);

// The allocator is set up before anything else, since the answers and trees are allocated once the
// benchmarks run. No QApplication is made because nothing here opens a window.
int main(int argc, char** argv) {
    // A warm heap, as in a running app (see bench_model_engine.cpp).
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    // Each time the heap has to grow it takes 64 MiB more than asked for, so the many small
    // allocations of a tree seldom reach the kernel.
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    // Blocks below 32 MiB come from the heap instead of a mapping of their own. Such a mapping
    // goes back to the kernel when it is freed, and every iteration would then pay again for fresh
    // pages.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    return benchsupport::runBenchmarks(argc, argv);
}
