// The message template list with 2,000 templates and the customer select dialog with 5,000
// customers, in a 1024 x 800 window drawn offscreen:
//   BM_TemplateListBareParse      the floor: the list answer's bytes parsed as JSON
//   BM_TemplateListAppReading     the answer as the app takes it: parsed, read into template
//                                 records and handed to the list's rows
//   BM_TemplateListScroll         the template list screen: time to the first frame, the
//                                 longest frame of a scroll from top to bottom in wheel steps of
//                                 100 points, the heap's growth after scrolling every card
//   BM_CustomerPageBareParse      the floor: the customer answer's bytes parsed as JSON
//   BM_CustomerPageAppReading     the answer read into customer records (as the dialog's pages)
//   BM_CustomerDialogScroll       the dialog with 5,000 customers paged in (100 a page): the
//                                 longest scroll frame and the heap's growth
// Targets: the app's reading within 1.5x of the bare parse; every frame under 16 ms; memory
// that does not grow with rows out of view. With --short (CI) each scroll stops after 40 frames.
#include "bench_options.h"

#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/screens/whatsapp/templates/whatsapp_customer_select_dialog.h"
#include "corvane/screens/whatsapp/templates/whatsapp_template_list_screen.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <boost/json.hpp>

#include <malloc.h>

#include <algorithm>

namespace {

constexpr int kTemplates = 2000;
constexpr int kCustomers = 5000;
constexpr int kCustomerPage = 100;
constexpr int kWheelStep = 100;
constexpr int kShortFrames = 40;

QByteArray templateAnswer() {
    static const QByteArray text = [] {
        boost::json::array rows;
        for (int i = 0; i < kTemplates; ++i) {
            boost::json::object row;
            row["id"] = i + 1;
            row["template_name"] = QStringLiteral("template_%1").arg(i).toStdString();
            row["category"] = i % 3 == 0 ? "MARKETING" : "UTILITY";
            row["language_code"] = "en";
            row["template_status"] = i % 4 == 0 ? "PENDING" : "APPROVED";
            row["is_delete"] = true;
            row["header_parameter"] = "Your vehicle is ready";
            row["template_body"] = "Hi {{1}}, your {{2}} is ready for pickup. Show code {{3}}.";
            row["body_samples"] = boost::json::array{"Ravi", "Swift", "A12"};
            row["template_footer"] = "Reply STOP to opt out";
            boost::json::array buttons;
            buttons.push_back(boost::json::object{{"type", "QUICK_REPLY"}, {"text", "Thanks"}});
            buttons.push_back(boost::json::object{
                {"type", "PHONE_NUMBER"}, {"text", "Call us"}, {"phone_number", "+919000000001"}});
            row["message_buttons"] = buttons;
            rows.push_back(row);
        }
        boost::json::object answer;
        answer["status"] = 1;
        answer["total_page"] = 1;
        answer["summary"] = boost::json::object{{"Total", 120}, {"total_charge", "42.00"}};
        answer["data"] = rows;
        return QByteArray::fromStdString(boost::json::serialize(answer));
    }();
    return text;
}

QByteArray customerAnswer(int count, int firstId) {
    boost::json::array rows;
    for (int i = 0; i < count; ++i) {
        boost::json::object row;
        row["id"] = firstId + i;
        row["username"] = QStringLiteral("Customer %1 Kumar").arg(firstId + i).toStdString();
        row["phoneno"] = QStringLiteral("98%1").arg(firstId + i, 8, 10, QChar('0')).toStdString();
        row["countryCode"] = "91";
        row["company_name"] = i % 5 == 0 ? "Kumar Motors" : "";
        rows.push_back(row);
    }
    boost::json::object answer;
    answer["status"] = 1;
    answer["data"] = rows;
    return QByteArray::fromStdString(boost::json::serialize(answer));
}

double heapMb() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks) / (1024.0 * 1024.0);
}

// Every benchmark reports the same counters (the reading ones zeros), so the CSV report has
// the same columns in every run.
struct ScrollFigures {
    double firstFrameMs = 0;
    double longestFrameMs = 0;
    double heapGrowthMb = 0;
    double frames = 0;
};

void reportFigures(benchmark::State& state, const ScrollFigures& figures) {
    state.counters["first_frame_ms"] = figures.firstFrameMs;
    state.counters["longest_frame_ms"] = figures.longestFrameMs;
    state.counters["heap_growth_mb"] = figures.heapGrowthMb;
    state.counters["frames"] = figures.frames;
}

// Scrolls `bar` from top to bottom in wheel steps, painting `viewport` after each.
ScrollFigures scrollThrough(QScrollBar* bar, QWidget* viewport,
                            const std::function<void()>& layout) {
    ScrollFigures figures;
    const double heapBefore = heapMb();
    QElapsedTimer clock;
    int offset = 0;
    int frames = 0;
    while (offset < bar->maximum()) {
        if (benchsupport::shortRun() && frames >= kShortFrames)
            break;
        offset = std::min(offset + kWheelStep, bar->maximum());
        clock.start();
        bar->setValue(offset);
        layout();
        QCoreApplication::sendPostedEvents();
        viewport->repaint();
        figures.longestFrameMs = std::max(figures.longestFrameMs, clock.nsecsElapsed() / 1e6);
        ++frames;
    }
    figures.heapGrowthMb = heapMb() - heapBefore;
    figures.frames = frames;
    return figures;
}

void BM_TemplateListBareParse(benchmark::State& state) {
    const QByteArray text = templateAnswer();
    for (auto _ : state) {
        boost::json::value parsed = boost::json::parse(
            boost::json::string_view(text.constData(), std::size_t(text.size())));
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
}

void BM_TemplateListAppReading(benchmark::State& state) {
    const QByteArray text = templateAnswer();
    platform::state::RxList<corvane::WhatsAppTemplateListItem> rows;
    for (auto _ : state) {
        const auto answer = corvane::WhatsAppTemplateListResponse::fromJson(
            boost::json::parse(boost::json::string_view(text.constData(), std::size_t(text.size())))
                .as_object());
        rows.assignAll(answer.data.value_or(QList<corvane::WhatsAppTemplateListItem>{}));
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
}

void BM_TemplateListScroll(benchmark::State& state) {
    const auto answer = corvane::WhatsAppTemplateListResponse::fromJson(
        boost::json::parse(templateAnswer().toStdString()).as_object());
    ScrollFigures figures;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        {
            // No service answers here: the screen's own first load fails and changes nothing;
            // the rows are the answer read above.
            corvane::WhatsAppTemplateListScreen screen;
            screen.resize(1024, 800);
            screen.controller()->templates.assignAll(*answer.data);
            screen.controller()->isLoading.set(false);
            screen.show();
            screen.list()->layoutNow();
            QCoreApplication::processEvents();
            screen.repaint();
            const double firstFrameMs = clock.nsecsElapsed() / 1e6;
            corvane::PagedListView* list = screen.list();
            figures = scrollThrough(list->verticalScrollBar(), list->viewport(),
                                    [list] { list->layoutNow(); });
            figures.firstFrameMs = firstFrameMs;
        }
        platform::state::Registry::instance().removeAll();
    }
    reportFigures(state, figures);
}

void BM_CustomerPageBareParse(benchmark::State& state) {
    const QByteArray text = customerAnswer(kCustomers, 1);
    for (auto _ : state) {
        boost::json::value parsed = boost::json::parse(
            boost::json::string_view(text.constData(), std::size_t(text.size())));
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
}

void BM_CustomerPageAppReading(benchmark::State& state) {
    const QByteArray text = customerAnswer(kCustomers, 1);
    for (auto _ : state) {
        const auto page = corvane::CustomerListEntity::fromJson(
            boost::json::parse(boost::json::string_view(text.constData(), std::size_t(text.size())))
                .as_object());
        benchmark::DoNotOptimize(page.data->size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
}

void BM_CustomerDialogScroll(benchmark::State& state) {
    QList<QList<corvane::CustomerListData>> pages;
    for (int first = 1; first <= kCustomers; first += kCustomerPage)
        pages.append(
            *corvane::CustomerListEntity::fromJson(
                 boost::json::parse(customerAnswer(kCustomerPage, first).toStdString()).as_object())
                 .data);
    ScrollFigures figures;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        {
            QWidget window;
            window.resize(1024, 800);
            auto* dialog = new corvane::WhatsAppCustomerSelectDialog(&window);
            dialog->setGeometry(25, 60, 973, 680);
            window.show();
            for (const auto& page : pages)
                dialog->addPage(page);
            dialog->list()->layoutNow();
            QCoreApplication::processEvents();
            window.repaint();
            const double firstFrameMs = clock.nsecsElapsed() / 1e6;
            corvane::PagedListView* list = dialog->list();
            figures = scrollThrough(list->verticalScrollBar(), list->viewport(),
                                    [list] { list->layoutNow(); });
            figures.firstFrameMs = firstFrameMs;
        }
        platform::state::Registry::instance().removeAll();
    }
    reportFigures(state, figures);
}

} // namespace

BENCHMARK(BM_TemplateListBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateListAppReading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateListScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CustomerPageBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerPageAppReading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerDialogScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
