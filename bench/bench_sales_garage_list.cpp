// The salesman's "Near me" list with 2,000 businesses paged in, ten a page as the service hands
// them out. The answers are generated here from one full business record.
//
// - The 200 page answers read the way the list's fetch reads them (body, JSON, the business
//   models) and appended to the controller's list, beside a bare Boost.JSON parse of the same
//   texts (target: within 1.5x).
// - The first page shown: its answer read, handed to the controller and the shown tab's cards
//   laid out (target: within 1.5x of the bare parse of that one answer plus the paint floor
//   of its frame, BM_NearMeFirstPagePaintFloor: the frame's texts painted in a plain widget of
//   the list's view size). The list builds the
//   cards of the rows in view for that frame; the rest of its band (the rows a screen below)
//   right after the frame, timed on its own.
// - A reference, not a floor: one empty widget with a layout for each card the first page
//   shows in view, made, sized and shown under the app's theme (no text, button, picture or
//   reading): what the cards' widgets cost before they hold anything, beside the first page's
//   parse.
// - A second reference, not a floor: the first page shown outside the time, then its cards in
//   view painted again in one frame (their picture stand-ins, rating badges, text lines and
//   round buttons, as each card paints itself): what drawing the cards in view costs, which a
//   first page adds to its figure before the user sees it, beside the first page's parse.
// - A floor of that drawing: the area of the cards in view filled once with one colour by a
//   plain opaque widget (no shape, text, picture or button): the pixels any first frame of
//   those cards writes, however they are drawn.
// - The "Garage List" screen on "Near me" scrolled from the top to the end of its 200th page, a
//   page handed in each time the view nears the end (every frame under 16 ms; the label gives
//   the rows held, the most cards and widgets alive at once and their growth per 100 rows: the
//   cards exist only near the view, so the widgets do not grow with the rows).
//
// The app's theme (fonts, palette and style sheet) is applied as the running app applies it.
// The screen's own opening loads go to a closed port and end before anything is measured.
#include "bench_list_scroll.h"
#include "bench_options.h"
#include "bench_paint_floor.h"

#include "corvane/models/entity/sales_garage_add_list_entity.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/sales_garage_list_screen.h"
#include "corvane/utils/app_theme.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/sales/generic_sales_garage_list.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

using corvane::SalesGarageAddListGarage;
using Garage = SalesGarageAddListGarage;

constexpr int kBusinesses = 2000;
constexpr int kPageSize = 10;

// One business as "garage_shop_nearby_list" carries it; {N} is its number.
constexpr const char* kBusiness = R"({"id":{N},"business_name":"Shree Ganesh Auto Works {N}",
"business_phoneno":"98000{N}","business_countrycode":"+91","business_email":"shop{N}@example.com",
"business_city":"Pune","business_state":"Maharashtra","business_country":"India",
"business_address":"12 Station Road","business_latitude":"18.5204","business_longitude":"73.8567",
"distance":2.5,"distance_km":"2.5 km","category_id":1,"category_name":"Garage","sub_category_id":4,
"sub_category_name":"Car Service","vehicle_repair_count":"12","time_ago":"2 days ago",
"business_service":[{"id":1,"service_name":"Wheel Alignment"},{"id":2,"service_name":"AC Repair"},
{"id":3,"service_name":"Denting and Painting"}],
"business_image":[{"id":1,"image_url":""},{"id":2,"image_url":""}],
"garage_reviews":[{"rating":5},{"rating":4},{"rating":4.5}],
"partner":[{"id":{N},"username":"Ramesh Patel","phoneno":"98110{N}","countryCode":"+91",
"email":"ramesh{N}@example.com"}]})";

QByteArray pageAnswer(int page) {
    const int pages = kBusinesses / kPageSize;
    QByteArray text = QByteArray(R"({"status":1,"message":"Garage list","total_page":)") +
                      QByteArray::number(pages) + R"(,"garage":[)";
    const QByteArray row(kBusiness);
    for (int i = 0; i < kPageSize; ++i) {
        if (i > 0)
            text += ',';
        QByteArray one = row;
        text += one.replace("{N}", QByteArray::number((page - 1) * kPageSize + i + 1));
    }
    return text + "]}";
}

const std::vector<QByteArray>& pageAnswers() {
    static const std::vector<QByteArray> answers = [] {
        std::vector<QByteArray> all;
        for (int page = 1; page <= kBusinesses / kPageSize; ++page)
            all.push_back(pageAnswer(page));
        return all;
    }();
    return answers;
}

std::int64_t bytesOf(const std::vector<QByteArray>& answers) {
    std::int64_t bytes = 0;
    for (const QByteArray& text : answers)
        bytes += text.size();
    return bytes;
}

// The businesses of one answer, as the controller's list reader takes them.
QList<Garage> readPage(const QByteArray& text) {
    const corvane::ApiResult result = benchsupport::readAnswer(text);
    return corvane::SalesGarageAddListEntity::fromJson(result.object())
        .garage.value_or(QList<Garage>{});
}

[[gnu::noinline]] void bareParse(const QByteArray& text) {
    auto parsed = boost::json::parse(std::string_view(text.constData(), size_t(text.size())));
    benchmark::DoNotOptimize(parsed);
}

void BM_NearMePagesBareParse(benchmark::State& state) {
    const auto& answers = pageAnswers();
    for (auto _ : state)
        for (const QByteArray& text : answers)
            bareParse(text);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytesOf(answers));
}

// The timed rounds are functions of their own, so that an instruction count can pick them:
// valgrind --tool=callgrind --toggle-collect='*readAndAppendAll*' (or '*showFirstPage*',
// '*buildRestOfFirstPage*', '*bareParse*').
[[gnu::noinline]] void readAndAppendAll(platform::state::RxList<Garage>& list,
                                        const std::vector<QByteArray>& answers) {
    list.clear();
    for (const QByteArray& text : answers)
        list.addAll(readPage(text));
}

void BM_NearMePagesReadAndAppend(benchmark::State& state) {
    const auto& answers = pageAnswers();
    platform::state::RxList<Garage> list;
    for (auto _ : state) {
        readAndAppendAll(list, answers);
        benchmark::DoNotOptimize(list.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytesOf(answers));
    benchsupport::declare(
        state, {benchsupport::timeAgainst(
                   "Salesman's \"Near me\", 200 pages of 10 businesses, read and appended",
                   "BM_NearMePagesBareParse")});
}

// The "Garage List" screen of a salesman in a window on "Near me", its opening loads failed
// against a closed port. One business on "My List" keeps the screen from reloading the three
// lists while the bench hands "Near me" its pages; no further page is asked for.
struct Shown {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    platform::config::AppConfig::ScopedOverride closed{QStringLiteral("http://127.0.0.1:1"),
                                                       QStringLiteral("http://127.0.0.1:1")};
    std::shared_ptr<corvane::GenericSalesmenHomeController> controller;
    QMainWindow window;
    corvane::SalesGarageListScreen* screen = nullptr;

    Shown() {
        controller =
            platform::state::Registry::instance().put<corvane::GenericSalesmenHomeController>(
                std::make_shared<corvane::GenericSalesmenHomeController>());
        controller->addGarageList.assignAll(readPage(pageAnswers().front()).mid(0, 1));
        screen = new corvane::SalesGarageListScreen();
        window.setCentralWidget(screen);
        window.resize(480, 900);
        window.show();
        screen->list()->selectTab(1);
        benchsupport::runEventsFor(300);
        controller->hasMoreNearMeList.set(false);
    }
    ~Shown() {
        delete window.takeCentralWidget();
        platform::state::Registry::instance().removeAll();
        platform::services::Services::instance().reset();
    }
    [[nodiscard]] corvane::PagedListView* nearMe() const { return screen->list()->page(1); }
};

[[gnu::noinline]] void showFirstPage(Shown& shown, const QByteArray& text) {
    shown.controller->nearMeGarageList.assignAll(readPage(text));
    shown.nearMe()->layoutNow();
}

// What the first page leaves for after its frame: the cards of the rows beyond the view.
[[gnu::noinline]] void buildRestOfFirstPage(Shown& shown) {
    shown.nearMe()->buildRowsBeyondView();
}

void BM_NearMeFirstPageBareParse(benchmark::State& state) {
    const QByteArray& text = pageAnswers().front();
    for (auto _ : state)
        bareParse(text);
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

// What the app's loop does after the first page's frame (its paint left out, as before): the
// rest of the band built, the event loop run once (the cards the round dropped are deleted,
// its posted events delivered).
void afterTheFrame(Shown& shown) {
    shown.nearMe()->buildRowsBeyondView();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Between rounds, outside the time: afterTheFrame.
void BM_NearMeFirstPageShown(benchmark::State& state) {
    Shown shown;
    const QByteArray& text = pageAnswers().front();
    for (auto _ : state) {
        showFirstPage(shown, text);
        state.PauseTiming();
        afterTheFrame(shown);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
    benchsupport::declare(
        state,
        {{"Salesman's \"Near me\": first page read and the cards in view "
          "shown, to its first frame",
          benchsupport::realTime("us"),
          benchsupport::floorOfSum({"BM_NearMeFirstPageBareParse", "BM_NearMeFirstPagePaintFloor"}),
          benchsupport::within(1.5)}},
        QStringLiteral("rows=%1 cards=%2")
            .arg(shown.controller->nearMeGarageList.size())
            .arg(shown.nearMe()->builtCardCount())
            .toStdString());
}

// The first page shown as above, outside the time; timed: the cards of the rest of its band
// built after its frame, as the list's own posted event builds them.
void BM_NearMeFirstPageRestAfterItsFrame(benchmark::State& state) {
    Shown shown;
    const QByteArray& text = pageAnswers().front();
    int inView = 0;
    for (auto _ : state) {
        state.PauseTiming();
        showFirstPage(shown, text);
        inView = shown.nearMe()->builtCardCount();
        state.ResumeTiming();
        buildRestOfFirstPage(shown);
        state.PauseTiming();
        afterTheFrame(shown);
        state.ResumeTiming();
    }
    benchsupport::declare(
        state,
        {benchsupport::timeAgainst(
            "Salesman's \"Near me\": the rest of the first page's band built after its frame",
            "BM_NearMeFirstPageBareParse", "us")},
        QStringLiteral("cards_in_view=%1 cards_with_the_rest=%2")
            .arg(inView)
            .arg(shown.nearMe()->builtCardCount())
            .toStdString());
}

// How many cards a first page shows in view, and their width: the reference's input, taken
// once from the real screen after its frame.
struct CardsInView {
    int count = 0;
    int width = 0;
};

// The cards the list shows within its view.
std::vector<QWidget*> cardWidgetsInView(corvane::PagedListView* list) {
    std::vector<QWidget*> out;
    const QRect view = list->viewport()->rect();
    for (int row = 0; row < list->rowCount(); ++row) {
        QWidget* card = list->cardAt(row);
        if (card != nullptr && card->isVisible() &&
            QRect(card->mapTo(list->viewport(), QPoint(0, 0)), card->size()).intersects(view))
            out.push_back(card);
    }
    return out;
}

CardsInView cardsInView() {
    Shown shown;
    showFirstPage(shown, pageAnswers().front());
    benchsupport::runEventsFor(50);
    CardsInView out;
    for (QWidget* card : cardWidgetsInView(shown.nearMe())) {
        ++out.count;
        out.width = card->width();
    }
    return out;
}

// Out of line for an instruction count (--toggle-collect='*buildEmptyCards*'): one empty
// widget with a layout per card in view, sized and shown as a card is.
[[gnu::noinline]] void buildEmptyCards(QWidget* host, const CardsInView& cards) {
    int y = 0;
    for (int i = 0; i < cards.count; ++i) {
        auto* plain = new QWidget(host);
        plain->setLayout(new QVBoxLayout);
        plain->setFixedWidth(cards.width);
        plain->adjustSize();
        plain->move(0, y);
        plain->show();
        y += plain->height();
    }
}

void BM_NearMeEmptyCardsReference(benchmark::State& state) {
    static const CardsInView cards = cardsInView();
    QMainWindow window;
    auto* host = new QWidget;
    window.setCentralWidget(host);
    window.resize(480, 900);
    window.show();
    benchsupport::runEventsFor(50);
    for (auto _ : state) {
        buildEmptyCards(host, cards);
        state.PauseTiming();
        qDeleteAll(host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    benchsupport::declare(
        state,
        {{"Salesman's \"Near me\": reference, an empty widget with a layout for "
          "each card in view, made and shown",
          benchsupport::realTime("us"), benchsupport::floorOf("BM_NearMeFirstPageBareParse"),
          benchsupport::reported()}},
        QStringLiteral("cards=%1").arg(cards.count).toStdString());
}

// Out of line for an instruction count (--toggle-collect='*paintCardsInView*'): the cards in
// view painted again, at once (an update would wait for the window's next frame), each over
// what lies under it.
[[gnu::noinline]] void paintCardsInView(const std::vector<QWidget*>& cards) {
    for (QWidget* card : cards)
        card->repaint();
}

void BM_NearMeCardsPaintReference(benchmark::State& state) {
    Shown shown;
    showFirstPage(shown, pageAnswers().front());
    benchsupport::runEventsFor(50);
    const std::vector<QWidget*> cards = cardWidgetsInView(shown.nearMe());
    if (cards.empty())
        state.SkipWithError("the first page showed no card in view");
    for (auto _ : state)
        paintCardsInView(cards);
    benchsupport::declare(
        state,
        {{"Salesman's \"Near me\": reference, the cards in view painted again",
          benchsupport::realTime("us"), benchsupport::floorOf("BM_NearMeFirstPageBareParse"),
          benchsupport::reported()}},
        QStringLiteral("cards=%1").arg(cards.size()).toStdString());
}

// The floor of the first page's frame: the page shown outside the time and its frame settled,
// then the texts that frame shows painted again and again by a plain opaque widget of the list's
// view size (bench_paint_floor.h).
void BM_NearMeFirstPagePaintFloor(benchmark::State& state) {
    Shown shown;
    showFirstPage(shown, pageAnswers().front());
    benchsupport::runEventsFor(50);
    benchsupport::timePaintFloor(state, shown.nearMe()->viewport());
    benchsupport::declare(state, {benchsupport::timeReported(
                                     "Salesman's \"Near me\": the paint floor of its first page's "
                                     "frame",
                                     "us")});
}

// One colour over the whole widget, nothing under it.
class PlainFill final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

// Out of line for an instruction count (--toggle-collect='*fillCardsArea*').
[[gnu::noinline]] void fillCardsArea(QWidget* area) {
    area->repaint();
}

void BM_NearMeCardsFillFloor(benchmark::State& state) {
    QRect area;
    {
        Shown shown;
        showFirstPage(shown, pageAnswers().front());
        benchsupport::runEventsFor(50);
        for (QWidget* card : cardWidgetsInView(shown.nearMe()))
            area |= QRect(card->mapTo(&shown.window, QPoint(0, 0)), card->size()) &
                    QRect(shown.nearMe()->viewport()->mapTo(&shown.window, QPoint(0, 0)),
                          shown.nearMe()->viewport()->size());
    }
    QWidget window;
    window.resize(480, 900);
    auto* fill = new PlainFill(&window);
    fill->setAttribute(Qt::WA_OpaquePaintEvent);
    fill->setGeometry(area);
    window.show();
    benchsupport::runEventsFor(50);
    for (auto _ : state)
        fillCardsArea(fill);
    benchsupport::declare(
        state,
        {{"Salesman's \"Near me\": floor of the drawing, the cards' area filled with one colour",
          benchsupport::realTime("us"), benchsupport::floorOf("BM_NearMeFirstPageBareParse"),
          benchsupport::reported()}},
        QStringLiteral("area=%1x%2").arg(area.width()).arg(area.height()).toStdString());
}

void BM_NearMeScrollsToItsEnd(benchmark::State& state) {
    const int pages = benchsupport::shortRun() ? 5 : kBusinesses / kPageSize;
    benchsupport::ScrollFigures figures;
    for (auto _ : state) {
        Shown shown;
        auto& rows = shown.controller->nearMeGarageList;
        int next = 0;
        figures = benchsupport::scrollToEnd(
            shown.screen, shown.nearMe(), [&rows] { return rows.size(); },
            [&] {
                if (next >= pages)
                    return false;
                rows.addAll(readPage(pageAnswers().at(size_t(next++))));
                return true;
            },
            benchsupport::shortRun() ? 10 : 100);
    }
    benchsupport::declare(
        state, benchsupport::ScrollFigures::figures("Salesman's \"Near me\" of 2,000 businesses"),
        figures.label());
}

} // namespace

BENCHMARK(BM_NearMePagesBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearMePagesReadAndAppend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearMeFirstPageBareParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearMeFirstPageShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearMeFirstPageRestAfterItsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearMeEmptyCardsReference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearMeCardsPaintReference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearMeCardsFillFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearMeFirstPagePaintFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearMeScrollsToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The app's fonts, palette and style sheet, as the running app has them (every card the
    // list builds is polished under the app's sheet).
    corvane::AppTheme::apply(app);
    return benchsupport::runBenchmarks(argc, argv);
}
