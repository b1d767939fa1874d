// "Select All Users" of the campaign form over 5,000 customers of the stand-in of the service
// (in this process), then the "Selected Users Preview" dialog over them:
//   BM_CustomerPagesBareParse      the floor: the customer list pages the selection reads
//                                  (taken from the stand-in once), parsed as JSON
//   BM_SelectAllThenPreview        the selection page after page through the request path, the
//                                  dialog opened to its first painted frame, then its list
//                                  scrolled from top to bottom a wheel notch (100 px) a step
// Targets: the dialog opens within 1.5x of the bare parse of the same answers; every scroll
// frame under 16 ms; the heap does not grow with rows out of view (the rows are built only near
// the view). The label gives the figures; with --short the stand-in holds 200 customers.
#include "bench_list_scroll.h"
#include "bench_options.h"
#include "bench_standin_garage.h"

#include "corvane/core/constants.h"
#include "corvane/screens/whatsapp/campaigns/campaign_recipients_dialog.h"
#include "corvane/whatsapp_integration/controllers/whatsapp_campaign_controller.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/state/registry.h"

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollBar>

#include <string>
#include <vector>

namespace {

constexpr int kCustomers = 5000;
constexpr int kShortCustomers = 200;

int customerCount() {
    return benchsupport::shortRun() ? kShortCustomers : kCustomers;
}

// The garage of the stand-in with `count` customers of its own, each with a phone and a city.
benchsupport::StandinGarage garageWithCustomers(int count) {
    benchsupport::StandinGarage garage = benchsupport::startStandinGarage(1);
    standin::StandinStore& store = garage.standin->store();
    store.exec(QStringLiteral("BEGIN"));
    for (int i = 1; i <= count; ++i)
        store.insert(QStringLiteral("INSERT INTO customers (owner_id, name, country_code, phone,"
                                    " city, state, country, created_at) VALUES (?, ?, '+91', ?,"
                                    " 'Pune', 'Maharashtra', 'India', '2025-04-07 10:00:00')"),
                     {garage.owner, QStringLiteral("Customer %1 Kumar").arg(i),
                      QString::number(9800000000LL + i)});
    store.exec(QStringLiteral("COMMIT"));
    return garage;
}

// The pages the selection asks for, as the stand-in answers them.
std::vector<std::string> customerPages(benchsupport::StandinGarage& garage) {
    std::vector<std::string> pages;
    for (qint64 page = 1, total = 1; page <= total; ++page) {
        const platform::json::JsonObject answer = garage.standin->callAs(
            garage.owner, QStringLiteral("customer_list"),
            platform::json::JsonObject{{"search", ""}, {"page", page}, {"type", "customer"}});
        if (const auto* pagesKey = answer.if_contains("total_page");
            pagesKey && pagesKey->is_int64())
            total = pagesKey->as_int64();
        pages.push_back(boost::json::serialize(answer));
    }
    return pages;
}

struct Signed {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    explicit Signed(const QString& token) {
        fakes.secureStore->setEntry(corvane::Constants::kAccessToken, token);
        fakes.preferences->setBool(corvane::Constants::kIsLoggedIn, true);
    }
    ~Signed() {
        platform::state::Registry::instance().removeAll();
        platform::services::Services::instance().reset();
    }
};

void BM_CustomerPagesBareParse(benchmark::State& state) {
    benchsupport::StandinGarage garage = garageWithCustomers(customerCount());
    const std::vector<std::string> pages = customerPages(garage);
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& text : pages) {
            auto parsed = boost::json::parse(text);
            benchmark::DoNotOptimize(parsed);
            bytes += int64_t(text.size());
        }
    }
    state.SetBytesProcessed(bytes);
    state.SetLabel(QStringLiteral("pages=%1").arg(pages.size()).toStdString());
}

std::vector<benchsupport::Figure> previewFigures() {
    return {{"Campaign \"Select All Users\" over 5,000 customers, then the preview dialog to its "
             "first frame",
             benchsupport::counter("select_and_open_ms", "ms"),
             benchsupport::floorOf("BM_CustomerPagesBareParse", benchsupport::realTime()),
             benchsupport::within(1.5)},
            benchsupport::counterUnder("Campaign preview dialog of 5,006 recipients: longest "
                                       "scroll frame",
                                       "longest_frame_ms", "ms", 16),
            benchsupport::counterReported(
                "Campaign preview dialog of 5,006 recipients: frames over 16 ms",
                "frames_over_16ms", "frames"),
            benchsupport::counterReported("Campaign preview dialog of 5,006 recipients: heap "
                                          "growth after scrolling every row",
                                          "heap_growth_mb", "MB")};
}

void BM_SelectAllThenPreview(benchmark::State& state) {
    benchsupport::StandinGarage garage = garageWithCustomers(customerCount());
    Signed session(garage.token);
    double selectMs = 0, openMs = 0, longestMs = 0, heapGrowthMb = 0;
    int frames = 0, slowFrames = 0, mostRows = 0;
    qsizetype chosen = 0;
    for (auto _ : state) {
        auto controller = std::make_shared<corvane::WhatsAppCampaignController>();
        QElapsedTimer clock;
        clock.start();
        benchsupport::finish(controller->selectAllFilteredUsers(nullptr, QString(), QString()));
        selectMs = double(clock.nsecsElapsed()) / 1e6;
        chosen = controller->selectedUsers.size();

        QWidget window;
        window.resize(1024, 800);
        window.show();
        clock.restart();
        auto* dialog = new corvane::CampaignRecipientsDialog(controller, window.height(), &window);
        dialog->move((window.width() - dialog->width()) / 2, 100);
        dialog->show();
        dialog->list()->layoutNow();
        QCoreApplication::processEvents();
        window.repaint();
        openMs = double(clock.nsecsElapsed()) / 1e6;

        benchsupport::settleEvents();
        corvane::PagedListView* list = dialog->list();
        QScrollBar* bar = list->verticalScrollBar();
        const std::size_t heapBefore = benchsupport::heapInUse();
        while (bar->value() < bar->maximum()) {
            if (benchsupport::shortRun() && frames >= 40)
                break;
            const double ms = benchsupport::scrollStep(bar, [list] { list->layoutNow(); }).ms;
            ++frames;
            longestMs = std::max(longestMs, ms);
            slowFrames += ms > 16.0 ? 1 : 0;
            mostRows = std::max(mostRows, list->builtCardCount());
            benchsupport::settleEvents();
        }
        heapGrowthMb = (double(benchsupport::heapInUse()) - double(heapBefore)) / (1024.0 * 1024.0);
        delete dialog;
    }
    state.counters["select_and_open_ms"] = selectMs + openMs;
    benchsupport::declare(state, previewFigures(),
                          QStringLiteral("recipients=%1 select_all_ms=%2 dialog_first_frame_ms=%3 "
                                         "frames=%4 longest_frame_ms=%5 frames_over_16ms=%6 "
                                         "most_rows_built=%7 heap_growth_mb=%8")
                              .arg(chosen)
                              .arg(selectMs, 0, 'f', 1)
                              .arg(openMs, 0, 'f', 2)
                              .arg(frames)
                              .arg(longestMs, 0, 'f', 2)
                              .arg(slowFrames)
                              .arg(mostRows)
                              .arg(heapGrowthMb, 0, 'f', 2)
                              .toStdString());
}

} // namespace

BENCHMARK(BM_CustomerPagesBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAllThenPreview)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
