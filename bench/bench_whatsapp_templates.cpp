// The message template list with 2,000 templates, in a 1024 x 800 window drawn offscreen (the
// customer select dialog's figures are in bench_whatsapp_customer_dialog):
//   BM_TemplateListBareParse      the floor: the list answer's bytes parsed as JSON
//   BM_TemplateListAppReading     the answer as the app takes it: read through the request
//                                 path into template records and handed to the list's rows
//   BM_TemplateListBareParseDistinct, BM_TemplateListAppReadingDistinct
//                                 the same for an answer whose templates' texts and lists all
//                                 differ from the template before (the reader shares what
//                                 repeats)
//   BM_TemplateListFirstPage      from the answer to the list's first painted frame, landing
//                                 on the list showing its loading spinner: read, handed to the
//                                 rows, the list page shown, the cards in view built and
//                                 painted (against the bare parse of the same answer)
//   BM_TemplateListScroll         the template list screen: time to the first frame of the rows
//                                 already read, then a scroll from top to bottom a wheel notch
//                                 (100 points) a step: the longest frame, the frames over 16 ms
//                                 and the heap's growth over the scroll
// Targets: the first page within 1.5x of the bare parse; every frame under 16 ms; memory that
// does not grow with rows out of view. The screens' own loads go to a closed port. With --short
// (CI) the lists are short.
#include "bench_list_scroll.h"
#include "bench_options.h"
#include "bench_paint_floor.h"
#include "bench_warm_app.h"

#include "corvane/screens/whatsapp/templates/whatsapp_template_list_screen.h"
#include "corvane/utils/app_theme.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_list_card.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QMainWindow>
#include <QScrollBar>

#include <boost/json.hpp>

#include <algorithm>
#include <string>

namespace {

constexpr int kTemplates = 2000;
constexpr int kShortTemplates = 40;

int templateCount() {
    return benchsupport::shortRun() ? kShortTemplates : kTemplates;
}

// The list answer; with `distinct` every template's texts and lists differ from the one before
// it (the reader shares what repeats from template to template).
QByteArray makeAnswer(bool distinct) {
    {
        boost::json::array rows;
        for (int i = 0; i < templateCount(); ++i) {
            boost::json::object row;
            row["id"] = i + 1;
            row["template_name"] = QStringLiteral("template_%1").arg(i).toStdString();
            row["category"] = i % 3 == 0 ? "MARKETING" : "UTILITY";
            row["language_code"] = "en";
            row["template_status"] = i % 4 == 0 ? "PENDING" : "APPROVED";
            row["is_delete"] = true;
            const std::string n = distinct ? " " + std::to_string(i) : std::string();
            row["header_parameter"] = "Your vehicle is ready" + n;
            row["template_body"] =
                "Hi {{1}}, your {{2}} is ready for pickup" + n + ". Show code {{3}}.";
            row["body_samples"] = boost::json::array{"Ravi" + n, "Swift" + n, "A12" + n};
            row["template_footer"] = "Reply STOP to opt out" + n;
            boost::json::array buttons;
            buttons.push_back(boost::json::object{{"type", "QUICK_REPLY"}, {"text", "Thanks" + n}});
            buttons.push_back(boost::json::object{{"type", "PHONE_NUMBER"},
                                                  {"text", "Call us" + n},
                                                  {"phone_number", "+919000000001" + n}});
            row["message_buttons"] = buttons;
            rows.push_back(row);
        }
        boost::json::object answer;
        answer["status"] = 1;
        answer["total_page"] = 1;
        answer["summary"] = boost::json::object{{"Total", 120}, {"total_charge", "42.00"}};
        answer["data"] = rows;
        return QByteArray::fromStdString(boost::json::serialize(answer));
    }
}

QByteArray templateAnswer() {
    static const QByteArray text = makeAnswer(false);
    return text;
}

QByteArray distinctTemplateAnswer() {
    static const QByteArray text = makeAnswer(true);
    return text;
}

// Every benchmark reports the same counters (the reading ones zeros), so the CSV report has
// the same columns in every run.
void reportFigures(benchmark::State& state, const benchsupport::ScrollFigures& figures = {},
                   double firstFrameMs = 0) {
    state.counters["first_frame_ms"] = firstFrameMs;
    state.counters["longest_frame_ms"] = figures.longestMs;
    state.counters["frames_over_16ms"] = figures.slowFrames;
    state.counters["heap_growth_mb"] =
        (double(figures.heapAtEnd) - double(figures.heapAtStart)) / (1024.0 * 1024.0);
    state.counters["frames"] = figures.frames;
    state.counters["most_cards"] = figures.mostCards;
}

// The rows as the request path hands them to the controller.
corvane::WhatsAppTemplateListResponse readTemplates(const QByteArray& text) {
    const corvane::ApiResult result = benchsupport::readAnswer(text);
    return corvane::WhatsAppTemplateListResponse::fromJson(result.object());
}

// The template list screen in a window as the app shows it while its first page is on the
// way: its rows empty and only the loading spinner shown (its own first load has failed against
// the closed port, and the screen is put back to loading, so that the answer lands on the
// spinner page whether or not that failure came back before the answer, as on a slow machine).
struct ShownTemplates {
    benchsupport::ClosedService service;
    QMainWindow window;
    corvane::WhatsAppTemplateListScreen* screen = nullptr;

    ShownTemplates() {
        screen = new corvane::WhatsAppTemplateListScreen();
        window.setCentralWidget(screen);
        window.resize(1024, 800);
        window.show();
        benchsupport::runEventsFor(300);
        // Its own first load has failed by now in a normal run; under valgrind it may take
        // longer, and a failure coming back after the screen was put back to loading would
        // leave the answer to land on the empty list.
        QElapsedTimer waited;
        waited.start();
        while (screen->controller()->isLoading.get() && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        benchsupport::settleEvents();
        screen->controller()->templates.clear();
        screen->controller()->hasMore.set(false);
        screen->controller()->isLoading.set(true);
        benchsupport::settleEvents();
        if (!screen->showsSpinner())
            qFatal("the template list does not show its loading spinner");
    }
    ~ShownTemplates() { delete window.takeCentralWidget(); }
    // The answer read and shown as the controller's load does, to the first painted frame (out
    // of line, so that an instruction count can take exactly this:
    // --toggle-collect='*showAnswer*').
    [[gnu::noinline]] void showAnswer(const QByteArray& text) {
        auto answer = readTemplates(text);
        corvane::WhatsAppTemplateController* c = screen->controller();
        c->templates.assignAll(answer.data.value_or(QList<corvane::WhatsAppTemplateListItem>()));
        c->summary.set(answer.summary);
        c->isLoading.set(false);
        paintNow();
    }
    // The frame painted has the cards in view at the heights and places they keep once the
    // events after it have run (a card laid out a turn later was painted at 100 x 30, empty,
    // in the measured frame). Their width is not held: the list shows its scroll bar a turn
    // after its first layout, and the rows are then laid out again 6 px narrower.
    void checkSettled() {
        const auto placed = [this] {
            QList<QPair<int, int>> rows;
            for (const QWidget* card : screen->findChildren<corvane::WhatsAppListCard*>())
                if (card->isVisible())
                    rows.append({card->mapTo(&window, QPoint()).y(), card->height()});
            return rows;
        };
        const auto painted = placed();
        benchsupport::settleEvents();
        if (painted.isEmpty() || placed() != painted)
            qFatal("the first frame did not show the cards in view as they settle");
    }
    void paintNow() {
        screen->list()->layoutNow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        window.repaint();
    }
};

void bareParse(benchmark::State& state, const QByteArray& text) {
    for (auto _ : state) {
        boost::json::value parsed = boost::json::parse(
            boost::json::string_view(text.constData(), std::size_t(text.size())));
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
}

void appReading(benchmark::State& state, const QByteArray& text) {
    platform::state::RxList<corvane::WhatsAppTemplateListItem> rows;
    for (auto _ : state) {
        const auto answer = readTemplates(text);
        rows.assignAll(answer.data.value_or(QList<corvane::WhatsAppTemplateListItem>{}));
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
}

void BM_TemplateListBareParse(benchmark::State& state) {
    bareParse(state, templateAnswer());
}

void BM_TemplateListAppReading(benchmark::State& state) {
    appReading(state, templateAnswer());
    benchsupport::declare(
        state, {benchsupport::timeAgainst("Message template list answer (2,000 templates), read",
                                          "BM_TemplateListBareParse")});
}

void BM_TemplateListBareParseDistinct(benchmark::State& state) {
    bareParse(state, distinctTemplateAnswer());
}

void BM_TemplateListAppReadingDistinct(benchmark::State& state) {
    appReading(state, distinctTemplateAnswer());
    benchsupport::declare(
        state, {benchsupport::timeAgainst("Message template list answer (2,000 templates, each "
                                          "different from the one before), read",
                                          "BM_TemplateListBareParseDistinct")});
}

void BM_TemplateListFirstPage(benchmark::State& state) {
    const QByteArray text = templateAnswer();
    for (auto _ : state) {
        state.PauseTiming();
        {
            ShownTemplates shown;
            state.ResumeTiming();
            shown.showAnswer(text);
            state.PauseTiming();
            shown.checkSettled();
        }
        benchsupport::settleEvents();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state);
    benchsupport::declare(
        state, {{"Message template list answer (2,000 templates) landing on the list, to its "
                 "first page painted",
                 benchsupport::realTime(),
                 benchsupport::floorOfSum(
                     {"BM_TemplateListBareParse", "BM_TemplateListFirstPagePaintFloor"}),
                 benchsupport::within(1.5)}});
}

// The other floor of the first page: the answer landed outside the time and its frame settled,
// then the texts that frame shows painted again and again by a plain opaque widget of the list's
// view size (bench_paint_floor.h).
void BM_TemplateListFirstPagePaintFloor(benchmark::State& state) {
    ShownTemplates shown;
    shown.showAnswer(templateAnswer());
    shown.checkSettled();
    benchsupport::timePaintFloor(state, shown.screen->list()->viewport());
    reportFigures(state);
    benchsupport::declare(state, {benchsupport::timeReported(
                                     "Message template list: the paint floor of its first page")});
}

void BM_TemplateListScroll(benchmark::State& state) {
    const auto answer = readTemplates(templateAnswer());
    benchsupport::ScrollFigures figures;
    double firstFrameMs = 0;
    for (auto _ : state) {
        ShownTemplates shown;
        QElapsedTimer clock;
        clock.start();
        shown.screen->controller()->templates.assignAll(*answer.data);
        shown.screen->controller()->isLoading.set(false);
        shown.paintNow();
        firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
        figures = benchsupport::scrollToEnd(
            shown.screen, shown.screen->list(),
            [&shown] { return shown.screen->controller()->templates.size(); }, [] { return false; },
            200);
    }
    reportFigures(state, figures, firstFrameMs);
    std::vector<benchsupport::Figure> declared =
        benchsupport::ScrollFigures::figures("Message template list of 2,000 templates");
    declared.insert(declared.begin(),
                    benchsupport::counterReported(
                        "Message template list of 2,000 templates: time to the first frame",
                        "first_frame_ms", "ms"));
    declared.push_back(benchsupport::counterReported(
        "Message template list of 2,000 templates: heap growth after scrolling every card",
        "heap_growth_mb", "MB"));
    benchsupport::declare(state, declared, figures.label());
}

} // namespace

BENCHMARK(BM_TemplateListBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateListAppReading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateListBareParseDistinct)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateListAppReadingDistinct)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateListFirstPage)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TemplateListFirstPagePaintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateListScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The list as the app shows it: its fonts, palette and style sheet, and the fonts loaded
    // as a running app has them before the templates open from the dashboard.
    corvane::AppTheme::apply(app);
    benchsupport::warmFonts();
    return benchsupport::runBenchmarks(argc, argv);
}
