// What a hostile answer costs the app: memory while an endless body comes, on the request path
// and on a document download; memory while eight cards show eight different 5500 x 5500
// pictures; and the time a 10,000-page PDF takes to be refused by the bill reader.
//
// The sender is a raw-socket server in this process on 127.0.0.1 (below): an endless chunked
// body in pieces of 1 MB, written as fast as the loopback takes it, up to 1 GB (160 MB with
// --short); and pictures by their address. Memory is the process's peak resident memory as the
// kernel counts it (VmHWM), set back to the resident memory of the moment (/proc/self/clear_refs)
// just before the work, with the allocator's free pages given back first:
//
//   peak_over_baseline_mb  VmHWM after the work, less VmRSS before it (the endless answers)
//   sent_mb                what the sender wrote before the client ended the exchange
//   peak_rss_mb            VmHWM with the eight cards shown (the pictures)
//
// The bounds: the request path holds at most its 32 MB cap and a read buffer, a download
// writes its body to a file and holds a read buffer, and a picture is decoded at the size it is
// shown (96 x 96 pixels for a 48-pixel card at twice the density). The PDF is written by
// QPdfWriter before the timing; the reader takes its page count first and reads no page.
#include "bench_figures.h"
#include "bench_options.h"
#include "bench_process_memory.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/api_result.h"
#include "corvane/api/device_info_helper.h"
#include "corvane/api/document_request.h"
#include "corvane/widget/custom_network_image.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/qt_pdf_text_extractor.h"
#include "platform/services/services.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTcpServer>
#include <QTcpSocket>

#include <qcoro/qcorotask.h>

#include <malloc.h>

#include <memory>
#include <vector>

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

// Sets the peak back to the resident memory of now; returns that memory in MB.
double resetPeak() {
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
    return benchsupport::statusMb("VmRSS");
}

// Answers every request at once: an endless chunked body for /endless, a picture for a path
// it was given, 404 for anything else.
class Sender final : public QObject {
public:
    explicit Sender(qint64 endlessLimit)
        : limit_(endlessLimit) {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                serve(socket);
        });
    }
    [[nodiscard]] QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()) + path;
    }
    [[nodiscard]] QString baseUrl() const { return url(QString()); }
    void setPicture(const QString& path, const QByteArray& bytes) { pictures_[path] = bytes; }
    [[nodiscard]] qint64 sent() const { return sent_; }

private:
    void serve(QTcpSocket* socket) {
        socket->setParent(this);
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            const bool answering = request->contains("\r\n\r\n");
            *request += socket->readAll();
            if (answering || !request->contains("\r\n\r\n"))
                return;
            const QByteArray path = request->split(' ').value(1);
            if (path == "/endless") {
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                              "Transfer-Encoding: chunked\r\n\r\n");
                connect(socket, &QTcpSocket::bytesWritten, socket,
                        [this, socket] { pump(socket); });
                pump(socket);
                return;
            }
            // One answer a connection: the client opens another for its next picture.
            const QByteArray body = pictures_.value(QString::fromUtf8(path));
            socket->write((body.isEmpty() ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n") +
                          QByteArray("Content-Type: image/png\r\nConnection: close\r\n"
                                     "Content-Length: ") +
                          QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
    void pump(QTcpSocket* socket) {
        static const QByteArray piece = [] {
            const QByteArray bytes(kMegabyte, '7');
            return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
        }();
        while (socket->bytesToWrite() < 2 * kMegabyte) {
            if (sent_ >= limit_) {
                socket->disconnectFromHost();
                return;
            }
            socket->write(piece);
            sent_ += piece.size();
        }
    }

    QTcpServer server_;
    qint64 limit_;
    qint64 sent_ = 0;
    QHash<QString, QByteArray> pictures_;
};

// Runs `task` to its end with the event loop; true when it ended with an exception (the size
// refusal). (QCoro's own waitFor never returns from a task that throws.)
template <typename T>
bool endsInFailure(QCoro::Task<T> task) {
    QEventLoop loop;
    bool done = false;
    bool failed = false;
    auto drive = [](QCoro::Task<T> running, bool& done, bool& failed,
                    QEventLoop& loop) -> QCoro::Task<> {
        try {
            static_cast<void>(co_await std::move(running));
        } catch (...) {
            failed = true;
        }
        done = true;
        loop.quit();
    };
    auto driver = drive(std::move(task), done, failed, loop);
    if (!done)
        loop.exec();
    return failed;
}

qint64 endlessBytes() {
    // Past the larger cap (a download's 100 MB) even in a short run.
    return benchsupport::shortRun() ? 160 * kMegabyte : 1024 * kMegabyte;
}

// One endless answer read to its end by the request path or a document download.
void endlessAnswer(benchmark::State& state, bool download, const char* text) {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    corvane::DeviceInfoHelper::clearCache();
    double over = 0;
    double sent = 0;
    for (auto _ : state) {
        Sender sender(endlessBytes());
        const platform::config::AppConfig::ScopedOverride config(sender.baseUrl(),
                                                                 sender.baseUrl());
        const double baseline = resetPeak();
        const bool refused =
            download ? endsInFailure(corvane::DocumentRequest::get(sender.url("/endless")))
                     : endsInFailure(corvane::ApiHelper::request(QStringLiteral("POST"),
                                                                 sender.url("/endless")));
        if (!refused)
            state.SkipWithError("the endless answer was read as a whole");
        over = benchsupport::statusMb("VmHWM") - baseline;
        sent = double(sender.sent()) / double(kMegabyte);
    }
    platform::services::Services::instance().reset();
    state.counters["peak_over_baseline_mb"] = over;
    state.counters["sent_mb"] = sent;
    benchsupport::declare(
        state, {benchsupport::counterUnder(std::string(text) + ": peak memory over the baseline",
                                           "peak_over_baseline_mb", "MB", 40),
                benchsupport::counterReported(std::string(text) + ": what the sender wrote first",
                                              "sent_mb", "MB")});
}

void BM_EndlessAnswer_RequestPath(benchmark::State& state) {
    endlessAnswer(state, false, "Endless answer of up to 1 GB on the request path");
}

void BM_EndlessAnswer_Download(benchmark::State& state) {
    endlessAnswer(state, true, "Endless answer of up to 1 GB as a document download");
}

// Eight PNGs of one colour each, 5500 x 5500 (121 MB each once decoded at full size); 1000 x
// 1000 with --short.
const std::vector<QByteArray>& pictures() {
    static const std::vector<QByteArray> pngs = [] {
        std::vector<QByteArray> out;
        const int side = benchsupport::shortRun() ? 1000 : 5500;
        for (int i = 0; i < 8; ++i) {
            QImage image(side, side, QImage::Format_ARGB32);
            image.fill(QColor::fromHsv(i * 45, 200, 200));
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            out.push_back(png);
        }
        return out;
    }();
    return pngs;
}

void BM_EightHugePicturesIn48PixelCards(benchmark::State& state) {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    const std::vector<QByteArray>& pngs = pictures();
    double peak = 0;
    for (auto _ : state) {
        corvane::CustomNetworkImage::clearCache();
        Sender sender(0);
        const platform::config::AppConfig::ScopedOverride config(sender.baseUrl(),
                                                                 sender.baseUrl());
        for (std::size_t i = 0; i < pngs.size(); ++i)
            sender.setPicture(QStringLiteral("/picture-%1.png").arg(i), pngs[i]);
        resetPeak();
        QWidget window;
        std::vector<corvane::CustomNetworkImage*> cards;
        QEventLoop loop;
        int pending = int(pngs.size());
        for (std::size_t i = 0; i < pngs.size(); ++i) {
            auto* card = new corvane::CustomNetworkImage(
                sender.url(QStringLiteral("/picture-%1.png").arg(i)), 48, 48,
                corvane::CustomNetworkImage::Fit::Cover, nullptr, &window);
            card->move(int(i) * 50, 0);
            QObject::connect(card, &corvane::CustomNetworkImage::stateChanged, &loop,
                             [&pending, &loop](corvane::CustomNetworkImage::State shown) {
                                 if (shown != corvane::CustomNetworkImage::State::Loading &&
                                     --pending == 0)
                                     loop.quit();
                             });
            cards.push_back(card);
        }
        window.resize(400, 48);
        window.show();
        if (pending > 0)
            loop.exec();
        for (const corvane::CustomNetworkImage* card : cards)
            if (card->state() != corvane::CustomNetworkImage::State::Loaded)
                state.SkipWithError("a picture was not shown");
        peak = benchsupport::statusMb("VmHWM");
    }
    platform::services::Services::instance().reset();
    state.counters["peak_rss_mb"] = peak;
    benchsupport::declare(
        state, {benchsupport::counterUnder("Eight 48-pixel cards of eight different 5500x5500 "
                                           "pictures: peak memory",
                                           "peak_rss_mb", "MB", 250)});
}

// A PDF of 10,000 empty pages (1,000 with --short).
const QByteArray& longPdf() {
    static const QByteArray bytes = [] {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        const int pages = benchsupport::shortRun() ? 1000 : 10000;
        for (int page = 1; page < pages; ++page)
            writer.newPage();
        painter.end();
        return pdf;
    }();
    return bytes;
}

void BM_LongPdfRefusedByTheBillReader(benchmark::State& state) {
    const QByteArray& pdf = longPdf();
    platform::services::QtPdfTextExtractor reader;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(reader.extractText(pdf));
            state.SkipWithError("the long PDF was read");
        } catch (const platform::services::PdfTooManyPagesError&) {
            // Refused after its page count, as expected.
        }
    }
    benchsupport::declare(
        state, {benchsupport::timeUnder("Bill reader: a PDF of 10,000 pages refused", 100)});
}

} // namespace

BENCHMARK(BM_EndlessAnswer_RequestPath)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EndlessAnswer_Download)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EightHugePicturesIn48PixelCards)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LongPdfRefusedByTheBillReader)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
