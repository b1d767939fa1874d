// Scrolling a home list of 1,000 job cards: each step moves the list by 100 points (a wheel
// notch) and lays it out, building the cards that come near the viewport and dropping those
// that leave. Target: a step well under one 16-ms frame, whatever the list's length.
#include "bench_figures.h"
#include "bench_options.h"

#include "corvane/widget/paged_list_view.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A card like a home's: a frame with a title, two lines and a status line.
QWidget* benchCard(QWidget* parent, int index) {
    auto* card = new QFrame(parent);
    card->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(card);
    column->addWidget(new QLabel(QStringLiteral("JC-%1  Ravi Motors").arg(index), card));
    column->addWidget(
        new QLabel(QStringLiteral("MH 12 AB %1  Honda City").arg(1000 + index), card));
    column->addWidget(new QLabel(QStringLiteral("Oil change, brake pads, wheel alignment"), card));
    column->addWidget(new QLabel(QStringLiteral("Created · ₹ 4,250.00"), card));
    return card;
}

void BM_ScrollThousandCards(benchmark::State& state) {
    corvane::PagedListView list;
    list.setRows([] { return 1000; }, benchCard);
    list.resize(420, 800);
    list.show();
    list.layoutNow();
    QScrollBar* bar = list.verticalScrollBar();
    int offset = 0;
    for (auto _ : state) {
        offset += 100;
        if (offset > bar->maximum())
            offset = 0;
        bar->setValue(offset);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(list.builtCardCount());
    }
    state.counters["cards"] = list.builtCardCount();
    benchsupport::declare(
        state, {benchsupport::timeUnder("Home list of 1,000 plain cards: one wheel step laid out",
                                        16, "ms")});
}

} // namespace

BENCHMARK(BM_ScrollThousandCards)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
