// The customer select dialog with 5,000 customers paged in, a page of 100 at a time, in a
// 1024 x 800 window drawn offscreen under the app's theme (fonts, palette, style sheet):
//   BM_CustomerPageBareParse      the floor: a customer page answer (100) parsed as JSON
//                                 (--toggle-collect='*bareParseCustomers*')
//   BM_CustomerPageAppReading     the same page read as the dialog reads it: through the
//                                 request path into the customer choices a row shows
//                                 (--toggle-collect='*readCustomers*')
//   BM_CustomerDialogPageLands    the first page's answer landing on the dialog shown with its
//                                 loading spinner (its load on its way), as the app takes it:
//                                 read, handed to the dialog (its list shows and lays out the
//                                 rows) and the frame the event loop paints next
//                                 (--toggle-collect='*landFirstPage*')
//   BM_CustomerDialogFirstPage    the same page read and its rows shown in a frame of the whole
//                                 dialog painted again (--toggle-collect='*showPage*')
//   BM_CustomerRowsTextReference  a reference, not a floor: the texts of the rows a landing
//                                 shows (their 17 lines, the same fonts, colours and places)
//                                 painted in a plain opaque widget the size of the list's
//                                 view, one frame through the window's repaint, nothing else:
//                                 no check boxes, dividers, scroll bar, reading or layout
//                                 (--toggle-collect='*paintPlainRows*')
//   BM_CustomerRowsPaintReference the same with the view's surface filled under the texts, as
//                                 a landing must to cover the spinner it replaces
//   BM_CustomerDialogScroll       the dialog scrolled to the end of 5,000 customers, a page of
//                                 100 handed in each time it nears its end: the longest frame,
//                                 the frames over 16 ms and the heap's growth over the scroll
// Targets: the first page within 1.5x of the bare parse; every frame under 16 ms; memory that
// does not grow with rows out of view. With --short (CI) the list is short.
#include "bench_list_scroll.h"
#include "bench_options.h"
#include "bench_warm_app.h"

#include "corvane/models/entity/customer_choice.h"
#include "corvane/screens/whatsapp/templates/customer_choice_delegate.h"
#include "corvane/screens/whatsapp/templates/customer_choice_model.h"
#include "corvane/screens/whatsapp/templates/whatsapp_customer_select_dialog.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "platform/config/app_config.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QTcpServer>

#include <boost/json.hpp>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kCustomers = 5000;
constexpr int kShortCustomers = 400;
constexpr int kCustomerPage = 100;

int customerCount() {
    return benchsupport::shortRun() ? kShortCustomers : kCustomers;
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

// The page as the dialog's search reads it (out of line for an instruction count:
// --toggle-collect='*readCustomers*').
[[gnu::noinline]] QList<corvane::CustomerChoice> readCustomers(const QByteArray& text) {
    const corvane::ApiResult result = benchsupport::readAnswer(text);
    return corvane::CustomerChoicePage::fromJson(result.object())
        .data.value_or(QList<corvane::CustomerChoice>());
}

// The dialog in a 1024 x 800 window, where the template list opens it (95 % x 85 % of the
// window), shown and its own first load sent, the events of a first moment run.
corvane::WhatsAppCustomerSelectDialog* openIn(QWidget& window) {
    window.resize(1024, 800);
    auto* dialog = new corvane::WhatsAppCustomerSelectDialog(&window);
    dialog->setGeometry(25, 60, 973, 680);
    window.show();
    benchsupport::runEventsFor(300);
    return dialog;
}

// The customer dialog in a window, its first load failed against a closed port.
struct ShownDialog {
    benchsupport::ClosedService service;
    QWidget window;
    corvane::WhatsAppCustomerSelectDialog* dialog = nullptr;

    ShownDialog()
        : dialog(openIn(window)) {}
    ~ShownDialog() { delete dialog; }
    [[gnu::noinline]] void showPage(const QByteArray& text) {
        dialog->addPage(readCustomers(text));
        paintNow();
    }
    void paintNow() {
        dialog->layoutNow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        window.repaint();
    }
};

// The app's services as fakes and the service pointed at a port that takes requests and
// never answers: a screen's load stays on its way, as a user sees it while the answer comes.
struct HeldService {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    QTcpServer port;
    std::optional<platform::config::AppConfig::ScopedOverride> held;
    HeldService() {
        if (!port.listen(QHostAddress::LocalHost))
            throw std::runtime_error("no local port to hold requests on");
        const QString url = QStringLiteral("http://127.0.0.1:%1").arg(port.serverPort());
        held.emplace(url, url);
    }
    HeldService(const HeldService&) = delete;
    HeldService& operator=(const HeldService&) = delete;
    ~HeldService() {
        platform::state::Registry::instance().removeAll();
        platform::services::Services::instance().reset();
    }
};

// The dialog as the template list opens it, its first load on its way: it shows its loading
// spinner until the answer lands.
struct LoadingDialog {
    HeldService service;
    QWidget window;
    corvane::WhatsAppCustomerSelectDialog* dialog = nullptr;

    LoadingDialog()
        : dialog(openIn(window)) {
        if (!dialog->showsSpinner() || !dialog->isLoading())
            throw std::runtime_error("the dialog's first load is not on its way");
    }
    ~LoadingDialog() { delete dialog; }
    // The first page's answer lands as the dialog's load takes it (read into choices, then
    // handed to the dialog, whose list shows and lays out its rows), and the event loop's next
    // turn: the window paints what changed (out of line for an instruction count:
    // --toggle-collect='*landFirstPage*').
    [[gnu::noinline]] void landFirstPage(const QByteArray& text) {
        dialog->landPage(dialog->loadGeneration(), true, readCustomers(text));
        QCoreApplication::sendPostedEvents();
    }
};

// One line of a row as the dialog's delegate draws it: its font, colour, baseline and text.
struct PlainLine {
    bool isName = false;
    QPoint baseline;
    QString text;
};

// The rows of the first page that a landing shows, as the dialog lays them out: found once on
// a real dialog, so the reference paints the same texts at the same places.
struct RowsInView {
    QRect view; // the list's viewport, in the window
    QFont nameFont;
    QFont lineFont;
    std::vector<PlainLine> lines;
};

RowsInView rowsInView(const QByteArray& text) {
    LoadingDialog shown;
    shown.landFirstPage(text);
    auto* dialog = shown.dialog;
    dialog->layoutNow();
    QListView* list = dialog->list();
    QWidget* viewport = list->viewport();
    RowsInView rows;
    rows.view = QRect(viewport->mapTo(&shown.window, QPoint(0, 0)), viewport->size());
    // The delegate's fonts: the view's font at 14 px semi-bold and 12 px regular.
    rows.nameFont = list->font();
    rows.nameFont.setPixelSize(14);
    rows.nameFont.setWeight(QFont::DemiBold);
    rows.lineFont = list->font();
    rows.lineFont.setPixelSize(12);
    rows.lineFont.setWeight(QFont::Normal);
    const QFontMetrics name(rows.nameFont);
    const QFontMetrics line(rows.lineFont);
    using Delegate = corvane::CustomerChoiceDelegate;
    for (int row = 0; row < dialog->rows()->customerCount(); ++row) {
        const QRect rect = list->visualRect(dialog->rows()->index(row));
        if (!rect.intersects(viewport->rect()))
            continue;
        const corvane::CustomerChoice& customer = *dialog->rows()->customerAt(row);
        const QStringList texts = corvane::CustomerChoiceModel::linesOf(customer);
        const int left = dialog->rowDelegate()->checkBoxRect(rect).right() + 1 + Delegate::kBoxGap;
        const QRect box = dialog->rowDelegate()->checkBoxRect(rect);
        const int words = name.height() + int(texts.size()) * (Delegate::kLineGap + line.height());
        const int content = Delegate::kPadV + std::max(words, box.height()) + Delegate::kPadV;
        int y =
            rect.top() + Delegate::kPadV + std::max(0, (content - 2 * Delegate::kPadV - words) / 2);
        // Only the lines the delegate draws: those that can reach into the view.
        const auto reaches = [viewport](int top, int height) {
            return top + 2 * height > 0 && top - height <= viewport->rect().bottom();
        };
        if (reaches(y, name.height()))
            rows.lines.push_back({true, QPoint(left, y + name.ascent()),
                                  corvane::CustomerChoiceModel::titleOf(customer)});
        y += name.height();
        for (const QString& lineText : texts) {
            y += Delegate::kLineGap;
            if (reaches(y, line.height()))
                rows.lines.push_back({false, QPoint(left, y + line.ascent()), lineText});
            y += line.height();
        }
    }
    return rows;
}

// A plain opaque widget that paints the given lines (over the surface when `fill`).
class PlainRows final : public QWidget {
public:
    PlainRows(const RowsInView& rows, bool fill, QWidget* parent)
        : QWidget(parent)
        , rows_(rows)
        , fill_(fill) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void showLines() { shown_ = true; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (fill_ || !shown_)
            painter.fillRect(rect(), corvane::ThemeColors::surface());
        if (!shown_)
            return;
        for (const PlainLine& line : rows_.lines) {
            painter.setFont(line.isName ? rows_.nameFont : rows_.lineFont);
            painter.setPen(line.isName ? corvane::ThemeColors::headingText()
                                       : corvane::ThemeColors::secondaryText());
            painter.drawText(line.baseline, line.text);
        }
    }

private:
    const RowsInView& rows_;
    bool fill_;
    bool shown_ = false;
};

// The reference's window: the plain widget where the dialog's list shows, shown and painted
// empty outside the time, as the dialog is shown with its spinner.
template <bool Fill>
struct PlainRowsShown {
    static const RowsInView* rows;
    QWidget window;
    PlainRows* plain = nullptr;

    PlainRowsShown() {
        window.resize(1024, 800);
        plain = new PlainRows(*rows, Fill, &window);
        plain->setGeometry(rows->view);
        window.show();
        benchsupport::runEventsFor(50);
    }
    // The lines become due and the next frame paints them (out of line for an instruction
    // count: --toggle-collect='*paintPlainRows*').
    [[gnu::noinline]] void paintPlainRows(const QByteArray&) {
        plain->showLines();
        plain->update();
        QCoreApplication::sendPostedEvents();
    }
};
template <bool Fill>
const RowsInView* PlainRowsShown<Fill>::rows = nullptr;

// The customer page's floor, out of line for an instruction count
// (--toggle-collect='*bareParseCustomers*'): the parse and the freeing of its tree.
[[gnu::noinline]] void bareParseCustomers(const QByteArray& text) {
    boost::json::value parsed =
        boost::json::parse(boost::json::string_view(text.constData(), std::size_t(text.size())));
    benchmark::DoNotOptimize(parsed);
}

void BM_CustomerPageBareParse(benchmark::State& state) {
    const QByteArray text = customerAnswer(kCustomerPage, 1);
    for (auto _ : state)
        bareParseCustomers(text);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state);
}

void BM_CustomerPageAppReading(benchmark::State& state) {
    const QByteArray text = customerAnswer(kCustomerPage, 1);
    for (auto _ : state) {
        const auto page = readCustomers(text);
        benchmark::DoNotOptimize(page.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state);
    benchsupport::declare(state, {benchsupport::timeAgainst(
                                     "Customer select dialog page answer (100 customers), read",
                                     "BM_CustomerPageBareParse")});
}

// A first page's answer handed to a dialog made for each round outside the time (`Shown`),
// `show` timed.
template <typename Shown>
void timeFirstPage(benchmark::State& state, void (Shown::*show)(const QByteArray&)) {
    const QByteArray text = customerAnswer(kCustomerPage, 1);
    for (auto _ : state) {
        state.PauseTiming();
        {
            Shown shown;
            state.ResumeTiming();
            (shown.*show)(text);
            state.PauseTiming();
        }
        benchsupport::settleEvents();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state);
}

// A first frame's figure: within 1.5x of the bare parse of its answer plus the paint floor of
// its rows in view (their texts painted in a plain widget over the list's filled surface).
benchsupport::Figure againstParseAndPaint(std::string text) {
    return {std::move(text), benchsupport::realTime(),
            benchsupport::floorOfSum({"BM_CustomerPageBareParse", "BM_CustomerRowsPaintReference"}),
            benchsupport::within(1.5)};
}

void BM_CustomerDialogFirstPage(benchmark::State& state) {
    timeFirstPage(state, &ShownDialog::showPage);
    benchsupport::declare(
        state, {againstParseAndPaint("Customer select dialog page answer (100 customers), read "
                                     "and its rows shown in the dialog's first frame")});
}

void BM_CustomerDialogPageLands(benchmark::State& state) {
    timeFirstPage(state, &LoadingDialog::landFirstPage);
    benchsupport::declare(
        state, {againstParseAndPaint("Customer select dialog: the first page's answer landing on "
                                     "the dialog shown with its spinner, to its rows painted")});
}

// The reference figures, once the rows in view are known.
template <bool Fill>
void timePlainRows(benchmark::State& state, const char* text) {
    static const RowsInView rows = rowsInView(customerAnswer(kCustomerPage, 1));
    PlainRowsShown<Fill>::rows = &rows;
    timeFirstPage(state, &PlainRowsShown<Fill>::paintPlainRows);
    benchsupport::declare(
        state,
        {{text, benchsupport::realTime(), benchsupport::floorOf("BM_CustomerPageBareParse"),
          benchsupport::reported()}},
        QStringLiteral("lines=%1").arg(rows.lines.size()).toStdString());
}

void BM_CustomerRowsTextReference(benchmark::State& state) {
    timePlainRows<false>(state, "Customer select dialog, reference: the texts of the rows in "
                                "view painted alone in a plain widget");
}

void BM_CustomerRowsPaintReference(benchmark::State& state) {
    timePlainRows<true>(state, "Customer select dialog, reference: the same with the list's "
                               "surface filled under the texts");
}

void BM_CustomerDialogScroll(benchmark::State& state) {
    std::vector<QByteArray> pages;
    for (int first = 1; first <= customerCount(); first += kCustomerPage)
        pages.push_back(customerAnswer(kCustomerPage, first));
    benchsupport::ScrollFigures figures;
    double firstFrameMs = 0;
    for (auto _ : state) {
        ShownDialog shown;
        QElapsedTimer clock;
        clock.start();
        shown.showPage(pages.front());
        firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
        std::size_t next = 1;
        QListView* view = shown.dialog->list();
        benchsupport::ScrolledList list;
        list.area = view;
        // The view lays out a page's new rows on its next turn; the bench asks for it at once.
        list.layoutAfterPage = [view] { view->doItemsLayout(); };
        figures = benchsupport::scrollToEnd(
            shown.dialog, list, [&shown] { return shown.dialog->loadedCount(); },
            [&] {
                if (next >= pages.size())
                    return false;
                shown.dialog->addPage(readCustomers(pages.at(next++)));
                return true;
            },
            500);
    }
    reportFigures(state, figures, firstFrameMs);
    std::vector<benchsupport::Figure> declared =
        benchsupport::ScrollFigures::figures("Customer select dialog of 5,000 customers");
    declared.push_back(benchsupport::counterReported(
        "Customer select dialog of 5,000 customers: heap growth over the scroll", "heap_growth_mb",
        "MB"));
    benchsupport::declare(state, declared, figures.label());
}

} // namespace

BENCHMARK(BM_CustomerPageBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerPageAppReading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerDialogFirstPage)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CustomerDialogPageLands)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CustomerRowsTextReference)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CustomerRowsPaintReference)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CustomerDialogScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The dialog as the app shows it: its fonts, palette and style sheet, and the fonts
    // loaded as a running app has them before a dialog opens.
    corvane::AppTheme::apply(app);
    benchsupport::warmFonts();
    return benchsupport::runBenchmarks(argc, argv);
}
