// The chat inbox with 5,000 contacts paged in, in a 1024 x 800 window drawn offscreen:
//   BM_InboxBareParse     the floor: the answer's bytes parsed as JSON, nothing more
//   BM_InboxAppReading    the answer as the app takes it: read by the inbox's strict reader,
//                         the page sorted newest first, handed to the list's rows (the first
//                         page shown)
//   BM_InboxScroll        the longest frame of a scroll from top to bottom in wheel steps of
//                         100 points, and the growth of the heap after scrolling through every
//                         row (rows are painted by a delegate: none is kept for rows out of view)
// Targets: the app's reading within 1.5x of the bare parse; every frame under 16 ms.
// With --short (CI) the scroll stops after 40 frames, so the run stays quick.
#include "bench_options.h"
#include "bench_warm_app.h"

#include "corvane/whatsapp_chat/widgets/whatsapp_contact_tile.h"
#include "corvane/whatsapp_integration/controllers/whatsapp_chat_contact_list_controller.h"
#include "corvane/whatsapp_integration/models/whatsapp_chat_contact_list_entity.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>

#include <boost/json.hpp>

#include <malloc.h>

#include <algorithm>

namespace {

constexpr int kContacts = 5000;
constexpr int kWheelStep = 100;
constexpr int kShortFrames = 40;

QByteArray inboxAnswer() {
    static const QByteArray text = [] {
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
            last["message"] = "Your car is ready for pickup; the bill is on the job card.";
            last["status"] = i % 3 == 0 ? "read" : "delivered";
            last["is_incoming_message"] = i % 2;
            last["formatted_updated_time"] = "07 Mar 2025 10:30 am";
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
    }();
    return text;
}

double heapMb() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks) / (1024.0 * 1024.0);
}

// Every benchmark of this program reports the same counters (the reading ones report zeros),
// because the CSV report needs the same columns in every run.
struct ScrollFigures {
    double firstFrameMs = 0;
    double longestFrameMs = 0;
    double heapGrowthMb = 0;
    double frames = 0;
};

void reportFigures(benchmark::State& state, const ScrollFigures& figures) {
    state.counters["rows"] = kContacts;
    state.counters["first_frame_ms"] = figures.firstFrameMs;
    state.counters["longest_frame_ms"] = figures.longestFrameMs;
    state.counters["heap_growth_mb"] = figures.heapGrowthMb;
    state.counters["frames"] = figures.frames;
}

QList<corvane::WhatsAppContact> readPage(const QByteArray& text) {
    const boost::json::value parsed =
        boost::json::parse(boost::json::string_view(text.constData(), std::size_t(text.size())));
    const corvane::WhatsAppChatContactListEntity entity =
        corvane::WhatsAppChatContactListEntity::fromJson(parsed);
    return corvane::WhatsAppChatContactListController::newestFirst(entity.data->data->list());
}

void BM_InboxBareParse(benchmark::State& state) {
    const QByteArray text = inboxAnswer();
    for (auto _ : state) {
        boost::json::value parsed = boost::json::parse(
            boost::json::string_view(text.constData(), std::size_t(text.size())));
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
}

void BM_InboxAppReading(benchmark::State& state) {
    const QByteArray text = inboxAnswer();
    corvane::WhatsAppContactListModel rows;
    for (auto _ : state) {
        rows.setRows({}, false);
        rows.setRows(readPage(text), false);
        benchmark::DoNotOptimize(rows.rowCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
}

void BM_InboxScroll(benchmark::State& state) {
    const QList<corvane::WhatsAppContact> contacts = readPage(inboxAnswer());
    ScrollFigures figures;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QListView view;
        auto* rows = new corvane::WhatsAppContactListModel(&view);
        view.setModel(rows);
        view.setItemDelegate(new corvane::WhatsAppContactTile(&view));
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        rows->setRows(contacts, false);
        view.resize(1024, 800);
        view.show();
        QCoreApplication::processEvents();
        view.viewport()->repaint();
        figures.firstFrameMs = clock.nsecsElapsed() / 1e6;

        const double heapBefore = heapMb();
        QScrollBar* bar = view.verticalScrollBar();
        int offset = 0;
        int frames = 0;
        figures.longestFrameMs = 0;
        while (offset < bar->maximum()) {
            if (benchsupport::shortRun() && frames >= kShortFrames)
                break;
            offset = std::min(offset + kWheelStep, bar->maximum());
            clock.restart();
            bar->setValue(offset);
            QCoreApplication::sendPostedEvents();
            view.viewport()->repaint();
            figures.longestFrameMs = std::max(figures.longestFrameMs, clock.nsecsElapsed() / 1e6);
            ++frames;
        }
        figures.heapGrowthMb = heapMb() - heapBefore;
        figures.frames = frames;
    }
    reportFigures(state, figures);
}

} // namespace

BENCHMARK(BM_InboxBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InboxAppReading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InboxScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchsupport::warmFonts();
    return benchsupport::runBenchmarks(argc, argv);
}
