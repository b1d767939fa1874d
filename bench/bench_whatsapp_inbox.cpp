// The chat inbox with 5,000 contacts paged in, its screen in a 1024 x 800 window drawn
// offscreen:
//   BM_InboxBareParse     the floor: the answer's bytes parsed as JSON, nothing more
//   BM_InboxAppReading    the answer as the app takes it: through the request path (its text
//                         decoded, its JSON parsed into the answer's tree, freed once shown),
//                         read by the inbox's strict reader and kept as the controller's last
//                         answer (the one before it freed), its page sorted newest first in place,
//                         handed to the list's rows (the first page shown, the rows before it
//                         freed)
//   BM_InboxBareParseDistinct, BM_InboxAppReadingDistinct
//                         the same two over an answer whose last messages and their times
//                         all differ: the reader shares a text that repeats from contact to
//                         contact (a template sent to many, a time label), and here none does
//   BM_InboxFirstPageShown
//                         the answer landing as the app takes it, on the inbox screen made on
//                         its route and shown while its opening load is on its way (a service
//                         that holds the request; the spinner shows): read on its way in by the
//                         request path, taken by the controller as its load takes it (read,
//                         sorted, handed to the rows, the loading flag dropped), and the screen's
//                         events run until its first frame of rows is drawn and settled. The
//                         making of the screen is measured apart: `screen_made_ms`
//   BM_InboxScroll        the screen's list scrolled from top to bottom a wheel notch (100 px)
//                         a frame, as the app scrolls (the value set, the posted paint of what
//                         the step exposed): the frames over 16 ms, the longest, in wall and
//                         thread CPU time, and the heap grown over the scroll (rows are painted
//                         by a delegate: none is kept for rows out of view). The label gives all
//                         figures.
// The app's theme (fonts, palette, style sheet) is applied first.
// Targets: the app's reading within 1.5x of the bare parse; its first page shown within 1.5x of
// the bare parse plus the paint floor of that frame (BM_InboxFirstPagePaintFloor: its texts
// painted in a plain widget of the list's view size); every frame under 16 ms.
// With --short (CI) the scroll covers 300 contacts, so the run stays quick.
#include "bench_list_scroll.h"
#include "bench_options.h"
#include "bench_paint_floor.h"
#include "bench_warm_app.h"

#include "corvane/api/api_result.h"
#include "corvane/utils/app_theme.h"
#include "corvane/whatsapp_chat/views/whatsapp_chat_contact_list_screen.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_contact_tile.h"
#include "corvane/whatsapp_integration/controllers/whatsapp_chat_contact_list_controller.h"
#include "corvane/whatsapp_integration/models/whatsapp_chat_contact_list_entity.h"

#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QMainWindow>

#include <boost/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr int kContacts = 5000;
// A short run (CI) scrolls this many contacts, so it stays quick.
constexpr int kShortContacts = 300;

// The answer of 5,000 contacts; with distinct texts, each last message and its time differ
// from the contacts' before.
QByteArray buildInboxAnswer(bool distinctTexts) {
    boost::json::array contacts;
    for (int i = 0; i < kContacts; ++i) {
        boost::json::object contact;
        contact["_id"] = i + 1;
        contact["_uid"] = QStringLiteral("c-%1").arg(i).toStdString();
        contact["full_name"] = QStringLiteral("Customer %1 Kumar").arg(i).toStdString();
        contact["wa_id"] = QStringLiteral("91987%1").arg(i, 7, 10, QChar('0')).toStdString();
        contact["unread_count"] = i % 7 == 0 ? i % 130 : 0;
        contact["latest_message"] = QStringLiteral("2025-03-%1 10:%2:00")
                                        .arg(1 + i % 28, 2, 10, QChar('0'))
                                        .arg(i % 60, 2, 10, QChar('0'))
                                        .toStdString();
        boost::json::object last;
        last["_id"] = i + 1;
        last["message"] =
            distinctTexts
                ? QStringLiteral("Your car is ready for pickup; the bill is on job card %1.")
                      .arg(i)
                      .toStdString()
                : std::string("Your car is ready for pickup; the bill is on the job card.");
        last["status"] = i % 3 == 0 ? "read" : "delivered";
        last["is_incoming_message"] = i % 2;
        last["formatted_updated_time"] = distinctTexts ? QStringLiteral("%1 Mar 2025 10:%2 am")
                                                             .arg(1 + i % 28, 2, 10, QChar('0'))
                                                             .arg(i % 60, 2, 10, QChar('0'))
                                                             .toStdString()
                                                       : std::string("07 Mar 2025 10:30 am");
        contact["last_message"] = last;
        contacts.push_back(contact);
    }
    boost::json::object inner;
    inner["contacts"] = contacts;
    boost::json::object data;
    data["data"] = inner;
    data["total_page"] = 1;
    boost::json::object answer;
    answer["success"] = 1;
    answer["message"] = "ok";
    answer["data"] = data;
    return QByteArray::fromStdString(boost::json::serialize(answer));
}

QByteArray inboxAnswer() {
    static const QByteArray text = buildInboxAnswer(false);
    return text;
}

QByteArray distinctInboxAnswer() {
    static const QByteArray text = buildInboxAnswer(true);
    return text;
}

// Every benchmark of this program reports the same counters (the reading ones report zeros),
// because the CSV report needs the same columns in every run.
struct ScrollFigures {
    double firstFrameMs = 0;
    double longestFrameMs = 0;
    double heapGrowthMb = 0;
    double frames = 0;
    double screenMadeMs = 0;
};

void reportFigures(benchmark::State& state, const ScrollFigures& figures) {
    state.counters["rows"] = kContacts;
    state.counters["first_frame_ms"] = figures.firstFrameMs;
    state.counters["longest_frame_ms"] = figures.longestFrameMs;
    state.counters["heap_growth_mb"] = figures.heapGrowthMb;
    state.counters["frames"] = figures.frames;
    state.counters["screen_made_ms"] = figures.screenMadeMs;
}

// The answer as it reaches the controller: through the request path (its text decoded, its JSON
// parsed into the answer's own tree), as every answer of the service arrives.
corvane::ApiResult answerOf(const QByteArray& text) {
    return benchsupport::readAnswer(text);
}

// The answer read as the controller reads it: the answer read (the one read before freed, as
// the controller's last answer is replaced), its page put newest first in place.
QList<corvane::WhatsAppContact>
readPage(const corvane::ApiResult& answer,
         std::optional<corvane::WhatsAppChatContactListEntity>& lastAnswer) {
    lastAnswer = corvane::WhatsAppChatContactListEntity::fromJson(answer.object());
    return corvane::WhatsAppChatContactListController::newestFirst(*lastAnswer->data->data);
}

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
    corvane::WhatsAppContactListModel rows;
    std::optional<corvane::WhatsAppChatContactListEntity> lastAnswer;
    for (auto _ : state) {
        rows.setRows({}, false);
        // The answer lives until its page is shown, as the controller's load holds it.
        const corvane::ApiResult answer = answerOf(text);
        rows.setRows(readPage(answer, lastAnswer), false);
        benchmark::DoNotOptimize(rows.rowCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
}

void BM_InboxBareParse(benchmark::State& state) {
    bareParse(state, inboxAnswer());
}

void BM_InboxAppReading(benchmark::State& state) {
    appReading(state, inboxAnswer());
    benchsupport::declare(state,
                          {benchsupport::timeAgainst("Chat inbox answer (5,000 contacts), read "
                                                     "through the request path, sorted and shown",
                                                     "BM_InboxBareParse")});
}

void BM_InboxBareParseDistinct(benchmark::State& state) {
    bareParse(state, distinctInboxAnswer());
}

void BM_InboxAppReadingDistinct(benchmark::State& state) {
    appReading(state, distinctInboxAnswer());
    benchsupport::declare(state, {benchsupport::timeAgainst(
                                     "Chat inbox answer (5,000 contacts, no text shared), read "
                                     "through the request path, sorted and shown",
                                     "BM_InboxBareParseDistinct")});
}

// The inbox screen as "/whatsappChat" shows it, with its app bar, in a 1024 x 800 window: its
// opening load fails against a closed port, then the contacts are handed to its controller, as
// a first page answered. The clock is a fake one: no timer of the screen runs during the
// figures.
struct ShownInbox {
    platform::async::FakeClock clock;
    platform::async::ScopedClock clockScope{clock};
    benchsupport::ClosedService service;
    QMainWindow window;
    corvane::WhatsAppChatContactListScreen* screen = nullptr;

    ShownInbox() {
        screen = new corvane::WhatsAppChatContactListScreen(false);
        window.setCentralWidget(screen);
        window.resize(1024, 800);
        window.show();
        benchsupport::runEventsFor(300);
    }
    ~ShownInbox() { delete window.takeCentralWidget(); }

    // The contacts handed in, as a first page answered.
    void showContacts(const QList<corvane::WhatsAppContact>& contacts) {
        corvane::WhatsAppChatContactListController* c = screen->controller();
        c->errorMessage.set(QString());
        c->totalPages.set(1);
        c->contacts.assignAll(contacts);
        c->isLoading.set(false);
    }
};

// The inbox screen as its route opens it, in a 1024 x 800 window, its opening load asked of a
// service that holds it (the spinner shows until the answer lands).
struct AskingInbox {
    benchsupport::HeldService service;
    QMainWindow window;
    corvane::WhatsAppChatContactListScreen* screen = nullptr;

    AskingInbox() { window.resize(1024, 800); }
    ~AskingInbox() { delete window.takeCentralWidget(); }
};

// The screen made on its route and shown, until its spinner frame is drawn and what it queued
// on showing has run, a function of its own (--toggle-collect='*makeInbox*').
[[gnu::noinline]] void makeInbox(AskingInbox& at) {
    at.screen = new corvane::WhatsAppChatContactListScreen(false);
    at.window.setCentralWidget(at.screen);
    at.window.show();
    benchsupport::drawUntilSettled(at.window.centralWidget());
}

// The timed part of a landing, a function of its own so that an instruction count can be
// limited to it (--toggle-collect='*landInbox*'): the answer read on its way in by the request
// path, taken by the controller as its first page's load takes it, and the first frame of rows
// drawn and settled.
[[gnu::noinline]] void landInbox(corvane::WhatsAppChatContactListScreen* screen,
                                 const QByteArray& text) {
    const corvane::ApiResult answer = answerOf(text);
    screen->controller()->takeAnswer(answer, false, false, 1);
    benchsupport::drawUntilSettled(*screen->listView());
}

void BM_InboxFirstPageShown(benchmark::State& state) {
    const QByteArray text = inboxAnswer();
    double screenMadeMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto at = std::make_unique<AskingInbox>();
        QElapsedTimer made;
        made.start();
        makeInbox(*at);
        screenMadeMs = double(made.nsecsElapsed()) / 1e6;
        at->service.waitUntilAsked();
        if (!at->service.holding.asked || !at->screen->controller()->isLoading.get())
            state.SkipWithError("the inbox did not ask for its contacts");
        state.ResumeTiming();
        landInbox(at->screen, text);
        state.PauseTiming();
        if (at->screen->shownCase() != QLatin1String("list") ||
            at->screen->listView()->model()->rowCount() != kContacts)
            state.SkipWithError("the inbox did not show its contacts");
        at.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    ScrollFigures figures;
    figures.screenMadeMs = screenMadeMs;
    reportFigures(state, figures);
    benchsupport::declare(
        state, {{"Chat inbox answer (5,000 contacts) landing on the shown inbox, to its settled "
                 "first frame of rows",
                 benchsupport::realTime(),
                 benchsupport::floorOfSum({"BM_InboxBareParse", "BM_InboxFirstPagePaintFloor"}),
                 benchsupport::within(1.5)},
                benchsupport::counterReported(
                    "Chat inbox: the screen made on its route and shown with its spinner",
                    "screen_made_ms", "ms")});
}

// The other floor of the first frame: the answer landed outside the time and its frame
// settled, then the texts that frame shows painted again and again by a plain opaque widget of
// the list's view size (bench_paint_floor.h).
void BM_InboxFirstPagePaintFloor(benchmark::State& state) {
    AskingInbox at;
    makeInbox(at);
    at.service.waitUntilAsked();
    landInbox(at.screen, inboxAnswer());
    if (at.screen->shownCase() != QLatin1String("list")) {
        state.SkipWithError("the inbox did not show its contacts");
        return;
    }
    benchsupport::timePaintFloor(state, at.screen->listView()->viewport());
    reportFigures(state, {});
    benchsupport::declare(state, {benchsupport::timeReported(
                                     "Chat inbox: the paint floor of its first frame of rows")});
}

void BM_InboxScroll(benchmark::State& state) {
    std::optional<corvane::WhatsAppChatContactListEntity> answer;
    const QList<corvane::WhatsAppContact> all = readPage(answerOf(inboxAnswer()), answer);
    const QList<corvane::WhatsAppContact> contacts =
        benchsupport::shortRun() ? all.first(kShortContacts) : all;
    ScrollFigures figures;
    benchsupport::ScrollFigures scroll;
    for (auto _ : state) {
        ShownInbox shown;
        QListView* view = shown.screen->listView();
        scroll = benchsupport::scrollOneAnswerToEnd(
            shown.screen, view, [&] { shown.showContacts(contacts); }, figures.firstFrameMs,
            benchsupport::shortRun() ? 50 : 500);
        if (view->model()->rowCount() != contacts.size())
            state.SkipWithError("the inbox did not show the contacts");
    }
    figures.longestFrameMs = scroll.longestMs;
    figures.frames = scroll.frames;
    figures.heapGrowthMb =
        (double(scroll.heapAtEnd) - double(scroll.heapAfterLastPage)) / 1048576.0;
    reportFigures(state, figures);
    std::vector<benchsupport::Figure> declared =
        benchsupport::ScrollFigures::figures("Chat inbox of 5,000 contacts");
    declared.push_back(benchsupport::counterReported(
        "Chat inbox of 5,000 contacts: heap growth after scrolling every row", "heap_growth_mb",
        "MB"));
    benchsupport::declare(state, declared, scroll.label());
}

} // namespace

BENCHMARK(BM_InboxBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InboxAppReading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InboxBareParseDistinct)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InboxAppReadingDistinct)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InboxFirstPageShown)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InboxFirstPagePaintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InboxScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The app's fonts, palette and style sheet, as the running app has them.
    corvane::AppTheme::apply(app);
    benchsupport::warmFonts();
    return benchsupport::runBenchmarks(argc, argv);
}
