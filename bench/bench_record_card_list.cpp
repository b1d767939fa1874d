// The virtualised record card list under a long job card list: 1,000 job cards (the answer
// generated here the way the model benchmark makes its own, read by the job card list model),
// each a generic record card with every footer button, in a 420 x 800 list drawn offscreen.
// The list is built, shown and painted (the first frame), then scrolled from top to bottom in wheel
// steps of 100 points; each step is one frame: the list lays out (building the cards that come
// near, dropping those that leave) and the view is painted. Reported: the time to the first
// frame and the longest frame. Target: every frame under 16 ms in the release preset.
// The same for 1,000 catalogue item cards (products, every fifth a service), each with its
// cart, order, edit and delete actions and no picture (the network is not measured here).
// The same for 1,000 job sheet cards (JobsheetCard) in the business view: the home's status
// chip and the delete action on every card that is not delivered.
// The same for 1,000 voucher cards (AccountingEntryCard, the account card's entry layout) of a
// sales list: party, city, Debit tag, date, number, type chip, amount, remark and the menu.
// With --short (CI) the scroll stops after 40 frames, so the run stays quick.
#include "bench_figures.h"
#include "bench_options.h"

#include "corvane/core/constants.h"
#include "corvane/models/entity/dashboard_shop_product_list_items.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card_config.h"
#include "corvane/widget/cards/productservice/product_service_list_card_config.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/record_card_state.h"
#include "corvane/widget/screen/account/models/accounting_entry_data.h"
#include "corvane/widget/screen/account/widgets/accounting_entry_card.h"
#include "platform/json/json.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>

#include <boost/json/parse.hpp>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using JobCard = corvane::GarageShopCustomerEmployeeReminderJobCardListData;
using JobCardList = corvane::GarageShopCustomerEmployeeReminderJobCardListEntity;

// Shared by the three record makers (job cards, products, vouchers). The titles handed to
// scrollThrough spell out "1,000", so a change here must be made in those strings too.
constexpr int kRecords = 1000;
// In scroll bar units. The last step of a scroll can be shorter, because scrollThrough clamps it
// to the bar's maximum.
constexpr int kWheelStep = 100;
// At 100 points a step, a --short run gets at most 4,000 points down the list.
constexpr int kShortFrames = 40;

// One job card as JSON text, varied by i so that the cards do not all take the same shape: every
// third is "In Process", the rest "Delivered", and the even ones carry an insurance expiry while
// the odd ones have an empty array. Card 0 has id 10000, phone 9876510000, vehicle MH12AB1000,
// status "In Process" and the expiry; card 1 is "Delivered" with none.
std::string jobCard(int i) {
    const std::string n = std::to_string(i);
    std::string s = R"({"id":)" + std::to_string(10000 + i) + R"(,"profile_id":77,)" +
                    R"("customer_id":)" + std::to_string(3000 + i) +
                    R"(,"invoice_number":"INV-2024-)" + n + R"(","job_card_number":"JC)" + n +
                    R"(","status":")" + (i % 3 == 0 ? "In Process" : "Delivered") +
                    R"(","created_at":"2024-06-10 09:15:42","meter_reading":"12850",)" +
                    R"("next_reminder_km":1500,"days_until_reminder":"12",)" +
                    R"("shopcustomer":{"username":"Ravi Kumar","countryCode":"+91",)" +
                    R"("phoneno":"98765)" + std::to_string(10000 + i) + R"("},)" +
                    R"("vehicle_info":{"id":)" + std::to_string(900 + i) +
                    R"(,"vehicle_number":"MH12AB)" + std::to_string(1000 + i) +
                    R"(","vehicle_name":"Splendor Plus","company_brand":"Hero",)" +
                    R"("vehicle_variant":"Self Start"},)" + R"("upcoming_expiry_status":[)" +
                    (i % 2 == 0 ? R"({"type":"Insurance","date":"15-08-2025","days":"30 days",)"
                                  R"("status":"due"})"
                                : "") +
                    R"(],"time_ago":"2 days ago","bill_amount":4600.0,"due_amount":3600.0})";
    return s;
}

// Joins the cards into a single answer, reads it through the list model and gives each record its
// own shared pointer, the form the card configs take. The benchmarks call this before
// scrollThrough, so neither the generating nor the parsing is part of a frame's time.
QList<std::shared_ptr<const JobCard>> jobCards() {
    std::string text = R"({"status":1,"message":"Job card list","total_page":1,"data":[)";
    for (int i = 0; i < kRecords; ++i) {
        // The comma goes before every card but the first, since JSON allows none after the last
        // element.
        if (i > 0)
            text += ',';
        text += jobCard(i);
    }
    text += "]}";
    const JobCardList list = JobCardList::fromJson(platform::json::parseJsonObject(text));
    QList<std::shared_ptr<const JobCard>> records;
    // value_or returns a temporary list, which the range-for keeps alive until the loop ends. An
    // answer without data would give no records, and so a list with no rows to scroll.
    for (const JobCard& card : list.data.value_or(QList<JobCard>{}))
        records.append(std::make_shared<const JobCard>(card));
    return records;
}

// One do-nothing handler for all the card actions that take a record. The co_return is what makes
// it a coroutine; without it the function would have to build and return a Task itself. The record
// is taken by value, so the coroutine holds its own reference to it.
QCoro::Task<> nothing(std::shared_ptr<const JobCard>) {
    co_return;
}

// Fills a generic card's config for one record. The getters capture nothing and read the record
// they are passed, which is why jobsheetConfigFor can copy them out of a config that is then
// destroyed. The row index is not known here; the caller sets it afterwards.
corvane::AllCustomCardConfig<JobCard> configFor(std::shared_ptr<const JobCard> record) {
    corvane::AllCustomCardConfig<JobCard> config;
    config.item = std::move(record);
    config.getId = [](const JobCard& j) { return QString::number(j.id.value_or(0)); };
    config.getStatus = [](const JobCard& j) { return j.status.value_or(QString()); };
    // The vehicle is optional and so is each field in it: a card without a vehicle gives nullopt,
    // the same as a vehicle without a number. The other vehicle getters and the two owner getters
    // follow the same pattern.
    config.getVehicleNumber = [](const JobCard& j) {
        return j.vehicleInfo ? j.vehicleInfo->vehicleNumber : std::nullopt;
    };
    config.getVehicleName = [](const JobCard& j) {
        return j.vehicleInfo ? j.vehicleInfo->vehicleName : std::nullopt;
    };
    config.getVehicleModel = [](const JobCard& j) {
        return j.vehicleInfo ? j.vehicleInfo->vehicleVariant : std::nullopt;
    };
    config.getCompanyBrand = [](const JobCard& j) {
        return j.vehicleInfo ? j.vehicleInfo->companyBrand : std::nullopt;
    };
    config.getOwnerName = [](const JobCard& j) {
        return j.shopcustomer ? j.shopcustomer->username : std::nullopt;
    };
    config.getOwnerMobileNumber = [](const JobCard& j) {
        return j.shopcustomer ? j.shopcustomer->phoneno : std::nullopt;
    };
    // The return type is written out because the two returns differ (nullopt and QString) and
    // could not be deduced. One decimal is kept, so 4600.0 becomes "4600.0".
    config.getBillAmount = [](const JobCard& j) -> std::optional<QString> {
        if (!j.billAmount)
            return std::nullopt;
        return QString::number(*j.billAmount, 'f', 1);
    };
    config.getBillingDate = [](const JobCard& j) { return j.createdAt; };
    config.getMeterReading = [](const JobCard& j) { return j.meterReading; };
    config.getDaysUntilReminder = [](const JobCard& j) { return j.daysUntilReminder; };
    config.getNextReminderKm = [](const JobCard& j) { return j.nextReminderKm; };
    // Keeps a missing list (nullopt) apart from one that is present but empty (an empty QList).
    // Type, date and days are copied; the entry's own status is not.
    config.getUpcomingExpiryStatus =
        [](const JobCard& j) -> std::optional<QList<corvane::CardExpiryEntry>> {
        if (!j.upcomingExpiryStatus)
            return std::nullopt;
        QList<corvane::CardExpiryEntry> entries;
        for (const auto& e : *j.upcomingExpiryStatus)
            entries.append({e.type, e.date, e.days});
        return entries;
    };
    config.onCall = nothing;
    config.onWhatsApp = nothing;
    config.onPdfView = nothing;
    config.onJobsheetPrint = nothing;
    config.onPdfShare = nothing;
    config.onHistory = nothing;
    config.onActivity = nothing;
    config.onEmail = nothing;
    config.onDelete = nothing;
    config.onTap = nothing;
    config.customActionButtons = {{QStringLiteral("star"), Qt::red, [] {}}};
    return config;
}

// One frame: lay the list out at its current position, handle what the event loop would
// handle, and paint the view into the window's backing store.
void frame(corvane::PagedListView& list) {
    // The layout comes first, so that the events posted by cards built for this position are
    // handled in the same frame and the paint below shows them.
    list.layoutNow();
    // What the event loop does in the frame: every posted event (polish, layout requests,
    // shows, deferred deletes) is handled.
    QCoreApplication::sendPostedEvents();
    // A separate call is needed because the plain one above does not deliver deferred deletes when
    // no event loop is running. Without it, cards released with deleteLater would pile up during
    // the scroll and their destruction would go unmeasured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // repaint paints before it returns, which puts the cost inside the caller's clock; update
    // would just post a request for later.
    list.repaint();
}

using Product = corvane::DashboardShopProductListItems;

// Builds the products field by field, with no JSON. The remainders mix the card states: product 14
// has stock "0", is a service, has cart quantity 2 and is on the wishlist, while product 15 has
// stock "1", is no service, has cart quantity 0 and is not on the wishlist.
QList<std::shared_ptr<const Product>> products() {
    QList<std::shared_ptr<const Product>> records;
    for (int i = 0; i < kRecords; ++i) {
        auto product = std::make_shared<Product>();
        product->id = 20000 + i;
        product->name = QStringLiteral("Brake Pad Set %1").arg(i);
        product->brandManufacturer = QStringLiteral("Bosch");
        product->productTypeName = QStringLiteral("Spare Part");
        product->skuProductCodeBarcode = QStringLiteral("BP-%1").arg(i);
        product->sellingPrice = QStringLiteral("1,250");
        product->mrp = 1499.5;
        product->stockQuantity = QString::number(i % 7);
        product->gstTax = QStringLiteral("18");
        product->unitOfMeasure = QStringLiteral("Piece");
        product->productCategoryName = QStringLiteral("Brakes");
        // Picks 4, 9, 14 and so on up to 999, which is 200 services. Remainder 4 rather than 0
        // matters: product 0 would get service id 0, which productConfig's isService reads as no
        // service.
        if (i % 5 == 4)
            product->serviceId = i;
        product->cartQuantity = i % 3;
        product->isWishlist = i % 2 == 0;
        // The product is filled while still mutable and becomes a pointer to const here, so the
        // cards can read it but not change it.
        records.append(std::move(product));
    }
    return records;
}

// The fields are set with designated initialisers, which C++ requires in the order the struct
// declares them; a new one must go in its declared place, not at the end.
corvane::ProductServiceListCardConfig<Product> productConfig(std::shared_ptr<const Product> p) {
    // Turns a pointer to an optional text member into a getter for it. The inner lambda captures
    // the pointer by value because the parameter is gone once text returns. It fits optional
    // QString members alone, so the numeric price below has a getter of its own.
    const auto text = [](std::optional<QString> Product::*field) {
        return [field](const Product& product) { return product.*field; };
    };
    return {
        .item = std::move(p),
        .getName = text(&Product::name),
        .getCategoryName = text(&Product::productCategoryName),
        .getProductTypeName = text(&Product::productTypeName),
        .getBrandName = text(&Product::brandManufacturer),
        .getSkuCode = text(&Product::skuProductCodeBarcode),
        .getSellingPrice = text(&Product::sellingPrice),
        .getMrp = [](const Product& product) -> std::optional<QString> {
            if (!product.mrp)
                return std::nullopt;
            // Default number formatting, with no fixed decimals: 1499.5 becomes "1499.5".
            return QString::number(*product.mrp);
        },
        .getUnit = text(&Product::unitOfMeasure),
        .getStockQuantity = text(&Product::stockQuantity),
        .getImageUrls = [](const Product&) { return QStringList(); },
        .getGstTax = text(&Product::gstTax),
        .isService = [](const Product& product) { return product.serviceId.value_or(0) != 0; },
        .onTap = [](std::shared_ptr<const Product>) {},
        .onEdit = [](std::shared_ptr<const Product>) {},
        .onDelete = [](std::shared_ptr<const Product>) {},
        .onOrderNow = [](std::shared_ptr<const Product>, int) {},
        .isInCart = [](const Product& product) { return product.isCart.value_or(false); },
        .getCartQuantity =
            [](const Product& product) { return int(product.cartQuantity.value_or(0)); },
        .isInWishlist = [](const Product& product) { return product.isWishlist.value_or(false); },
        .onCartToggle = [](std::shared_ptr<const Product>, int) {},
        .onWishlistToggle = [](std::shared_ptr<const Product>) {},
    };
}

// Scrolls `list` (1,000 rows, 420 x 800) from the top to the bottom in wheel steps and reports
// the first and the longest frame.
void scrollThrough(benchmark::State& state, const std::string& what,
                   const std::function<void(corvane::PagedListView&)>& fill) {
    // These live outside the benchmark loop because they are reported after it. Each pass
    // overwrites or resets them, so with several iterations the figures would be those of the last
    // one.
    double firstFrameMs = 0;
    double longestFrameMs = 0;
    double totalFrameMs = 0;
    int framesOver16 = 0;
    int frames = 0;
    int cards = 0;
    for (auto _ : state) {
        // The clock starts before the list exists: the first frame's time takes in constructing,
        // filling, sizing and showing it, then its first layout and paint. The records were made
        // earlier by the caller.
        QElapsedTimer clock;
        clock.start();
        corvane::PagedListView list;
        list.setOpaquePage();
        fill(list);
        list.resize(420, 800);
        list.show();
        QCoreApplication::processEvents(); // the window is exposed: it paints from now on
        frame(list);
        firstFrameMs = clock.nsecsElapsed() / 1e6;

        QScrollBar* bar = list.verticalScrollBar();
        // Position 0 was already drawn as the first frame, so the loop starts with the step to
        // 100.
        int offset = 0;
        frames = 0;
        longestFrameMs = 0;
        totalFrameMs = 0;
        framesOver16 = 0;
        // The maximum is read again on each turn, so a range that changes as cards are built is
        // still followed to its end. If all rows fit the view it is 0 and no step is taken.
        while (offset < bar->maximum()) {
            if (benchsupport::shortRun() && frames >= kShortFrames)
                break;
            // The clamp makes the last step land exactly on the end, which also ends the loop:
            // with a maximum of 250 the offsets are 100, 200 and 250, three frames.
            offset = std::min(offset + kWheelStep, bar->maximum());
            // Restarted before the bar moves, so that whatever the list does in answer to the new
            // value counts towards this frame.
            clock.restart();
            bar->setValue(offset);
            frame(list);
            const double frameMs = clock.nsecsElapsed() / 1e6;
            longestFrameMs = std::max(longestFrameMs, frameMs);
            totalFrameMs += frameMs;
            // A frame of exactly 16 ms counts as over, since the target is to stay under it.
            if (frameMs >= 16)
                ++framesOver16;
            ++frames;
        }
        // Must be read inside the loop body, as the list is destroyed at its end. In a --short run
        // this is the count where the scroll stopped, not at the list's end.
        cards = list.builtCardCount();
    }
    // The declarations below refer to these counters by name, so a renamed counter must be renamed
    // there as well.
    state.counters["first_frame_ms"] = firstFrameMs;
    state.counters["longest_frame_ms"] = longestFrameMs;
    // The guard covers a list that needed no scrolling, where there are no frames to divide by.
    state.counters["mean_frame_ms"] = frames > 0 ? totalFrameMs / frames : 0;
    state.counters["frames_over_16ms"] = framesOver16;
    state.counters["frames"] = frames;
    state.counters["cards_alive"] = cards;
    // The longest frame is the one figure given a limit, 16 ms; the other three are reported
    // without one. The mean and the number of frames stay plain counters.
    benchsupport::declare(
        state,
        {benchsupport::counterReported(what + ": time to the first frame", "first_frame_ms", "ms"),
         benchsupport::counterUnder(what + ": longest scroll frame", "longest_frame_ms", "ms", 16),
         benchsupport::counterReported(what + ": frames over 16 ms", "frames_over_16ms", "frames"),
         benchsupport::counterReported(what + ": cards built after scrolling to its end",
                                       "cards_alive", "cards")});
}

void BM_ProductCardListScroll(benchmark::State& state) {
    // The list's callbacks hold references to these records, so they must outlive the list. They
    // do: scrollThrough creates and destroys the list before it returns.
    const QList<std::shared_ptr<const Product>> records = products();
    scrollThrough(
        state, "Catalogue list of 1,000 item cards", [&records](corvane::PagedListView& list) {
            // These inner lambdas are kept by the list after the filling function has returned.
            // That works because they refer to the benchmark's own records, not to the lambda
            // around them.
            list.setRecords([&records] { return int(records.size()); },
                            [&records](int index) {
                                // The id as text, "20007" for row 7; the index stands in for a
                                // record without an id.
                                return QString::number(records[index]->id.value_or(index));
                            },
                            [&records](QWidget* parent, int index,
                                       std::shared_ptr<corvane::RecordCardState>) -> QWidget* {
                                // The config is made anew whenever a card is built, so its cost is
                                // part of the frame that builds the card. The card state passed to
                                // this callback is left unused, unlike in the job card lists.
                                return corvane::makeProductServiceListCard(
                                    productConfig(records[index]), parent);
                            });
        });
}

void BM_RecordCardListScroll(benchmark::State& state) {
    const QList<std::shared_ptr<const JobCard>> records = jobCards();
    scrollThrough(
        state, "Record card list of 1,000 job cards", [&records](corvane::PagedListView& list) {
            list.setRecords(
                [&records] { return int(records.size()); },
                [&records](int index) {
                    return QString::number(records[index]->id.value_or(index));
                },
                [&records](QWidget* parent, int index,
                           std::shared_ptr<corvane::RecordCardState> cardState) -> QWidget* {
                    // The config is a fresh copy for each card, so setting its index does not
                    // touch the shared record. The card state goes on to the card.
                    auto config = configFor(records[index]);
                    config.index = index;
                    return corvane::makeAllCustomCard(config, parent, std::move(cardState));
                });
        });
}

// Reuses the generic card's getters for the job sheet card, so both benchmarks read the same
// fields from the same records and differ in the card they draw.
corvane::JobsheetCardConfig<JobCard> jobsheetConfigFor(std::shared_ptr<const JobCard> record) {
    // The record is copied here, not moved, because it is still needed for config.item below.
    const corvane::AllCustomCardConfig<JobCard> generic = configFor(record);
    corvane::JobsheetCardConfig<JobCard> config;
    config.item = std::move(record);
    config.getId = generic.getId;
    // Not taken from the generic config: that getter turns a missing status into an empty string,
    // while this one passes the optional through.
    config.getStatus = [](const JobCard& j) { return j.status; };
    config.getVehicleNumber = generic.getVehicleNumber;
    config.getVehicleName = generic.getVehicleName;
    config.getVehicleModel = generic.getVehicleModel;
    config.getCompanyBrand = generic.getCompanyBrand;
    config.getOwnerName = generic.getOwnerName;
    config.getOwnerMobileNumber = generic.getOwnerMobileNumber;
    config.getBillAmount = generic.getBillAmount;
    config.getMeterReading = generic.getMeterReading;
    // A plain label takes the place of the status control; the second string is ignored. The label
    // is made without a parent, so its ownership passes to the caller.
    config.buildStatusDropdown = [](QString status, QString) -> QWidget* {
        return new QLabel(status);
    };
    config.onTap = nothing;
    config.onCall = nothing;
    config.onWhatsApp = nothing;
    config.onPdfView = nothing;
    config.onPdfShare = nothing;
    config.onHistory = nothing;
    config.onActivity = nothing;
    config.onJobsheetPrint = nothing;
    config.onDelete = nothing;
    return config;
}

void BM_JobsheetCardListScroll(benchmark::State& state) {
    // The business view: the card reads the stored login type.
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    // Stored before the first card is built, since the cards read it as they are made.
    fakes.preferences->setString(corvane::Constants::kSelectedLoginType, QStringLiteral("garage"));
    const QList<std::shared_ptr<const JobCard>> records = jobCards();
    scrollThrough(
        state, "Job sheet card list of 1,000 cards", [&records](corvane::PagedListView& list) {
            list.setRecords(
                [&records] { return int(records.size()); },
                [&records](int index) {
                    return QString::number(records[index]->id.value_or(index));
                },
                [&records](QWidget* parent, int index,
                           std::shared_ptr<corvane::RecordCardState> cardState) -> QWidget* {
                    auto config = jobsheetConfigFor(records[index]);
                    config.index = index;
                    return corvane::makeJobsheetCard(config, parent, std::move(cardState));
                });
        });
    // Comes after scrollThrough, when the list and its cards are gone, so no card is alive while
    // the services are reset.
    platform::services::Services::instance().reset();
}

// The vouchers are parsed one by one and kept by value, not through shared pointers. The id and
// the invoice number vary: voucher 0 has id 1 and number SI-1000, the last has id 1000 and
// SI-1999.
QList<corvane::AccountingEntryData> vouchers() {
    QList<corvane::AccountingEntryData> out;
    for (int i = 0; i < kRecords; ++i) {
        const std::string json =
            R"({"id":)" + std::to_string(i + 1) +
            R"(,"party_name":"Patel Auto Parts","inv_number":"SI-)" + std::to_string(1000 + i) +
            R"(","date":"05-03-2026","total_amount":"1250.50","payment_type":"credit",)"
            R"("invoice_url":"files.example/i.pdf","remark":"Brake pads and oil",)"
            R"("party_detail":{"id":57,"city":"Ahmedabad"},"items":[{"item_name":"Oil"}]})";
        // The parsed value is a temporary that lives until the end of this statement, long enough
        // for fromJson to read its object.
        out.append(corvane::AccountingEntryData::fromJson(boost::json::parse(json).as_object()));
    }
    return out;
}

void BM_VoucherCardListScroll(benchmark::State& state) {
    const QList<corvane::AccountingEntryData> records = vouchers();
    scrollThrough(state, "Voucher card list of 1,000 sales vouchers",
                  [&records](corvane::PagedListView& list) {
                      list.setRecords(
                          [&records] { return int(records.size()); },
                          [&records](int index) {
                              return QString::number(records[index].id.value_or(index));
                          },
                          [&records](QWidget* parent, int index,
                                     std::shared_ptr<corvane::RecordCardState>) -> QWidget* {
                              // Both handlers are empty, as the benchmark presses nothing.
                              return corvane::AccountingEntryCard::build(
                                  {records[index], QStringLiteral("Sale"), [] {}, [] {}}, parent);
                          });
                  });
}

} // namespace

// One iteration is a whole scroll through the list, so the count is fixed at one instead of being
// repeated to fill a minimum time. For the same reason the shorter minimum time set by --short
// changes nothing here; the frame limit in scrollThrough does that work.
BENCHMARK(BM_RecordCardListScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ProductCardListScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_JobsheetCardListScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_VoucherCardListScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Has to be set before QApplication is constructed, because that is when Qt picks its platform
    // plugin. A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes argc by reference and removes the options Qt knows, so the benchmark arguments are
    // checked without them. It must exist before any widget is made.
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
