/*
 * Runs CustomNetworkImage against a fake HTTP server and checks its loading, loaded and failed
 * states, the child widgets that go with them, and what the shared picture cache holds. The init()
 * slot signs in a session, starts the server, points the app config at it and empties the cache,
 * which outlives any one widget and would carry pictures from test to test. Replies that are held
 * back let a test look at the loading state, or destroy the widget, before the answer leaves.
 * Request counts then show whether a download was shared, repeated or avoided.
 */
#include "support/fake_api_server.h"
#include "support/log_capture.h"
#include "support/test_registry.h"

#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/image_loading_placeholder.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"

#include <QBuffer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using corvane::CustomNetworkImage;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;
using testsupport::LogCapture;

namespace {

// PNG is lossless, so tests can compare the fill colour exactly after decoding. Width and height
// differ, so a size with the two swapped would be noticed.
QByteArray smallPng(QColor color = Qt::red) {
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A 5500 x 5500 picture of one colour: 121 MB once decoded, a few kilobytes as a PNG.
const QByteArray& hugePng() {
    // Built on the first call and then reused, because filling and compressing 30.25 million
    // pixels takes time. At 4 bytes each they make up the 121 MB.
    static const QByteArray bytes = [] {
        QImage image(5500, 5500, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png;
    }();
    return bytes;
}

// Keeps the event loop running while it waits, so network replies can come in. The five seconds
// are real time, not the fake clock's, and a timeout returns false, which callers must check.
bool waitState(CustomNetworkImage* image, CustomNetworkImage::State state) {
    return QTest::qWaitFor([image, state] { return image->state() == state; }, 5000);
}

} // namespace

class CustomNetworkImageTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    std::unique_ptr<platform::async::FakeClock> clock;
    std::unique_ptr<platform::async::ScopedClock> clockScope;
    std::unique_ptr<FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;

    QString url(const QString& path) const { return server->baseUrl() + path; }

private slots:
    void init() {
        fakes = platform::services::Services::installFakes();
        // A signed-in session: the token must still stay off picture requests.
        fakes.secureStore->setEntry(corvane::Constants::kAccessToken,
                                    QStringLiteral("tok-secret-123"));
        fakes.preferences->setBool(corvane::Constants::kIsLoggedIn, true);
        // The session is reached through static calls and is not rebuilt with the fixture, so its
        // token is dropped here and again in cleanup() to keep tests apart.
        corvane::Session::forgetAccessToken();
        clock = std::make_unique<platform::async::FakeClock>();
        clockScope = std::make_unique<platform::async::ScopedClock>(*clock);
        server = std::make_unique<FakeApiServer>();
        // A failed check in init() keeps the test function from running, so a server that did not
        // start is reported here and not as a picture that failed to load.
        QVERIFY(server->isListening());
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        CustomNetworkImage::clearCache();
    }
    void cleanup() {
        // Widgets waiting for deletion go first, while the server and the clock still exist. The
        // rest is undone in the reverse order of init(): the config points at the server, and the
        // clock scope was made from the clock.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        config.reset();
        server.reset();
        clockScope.reset();
        clock.reset();
        corvane::Session::forgetAccessToken();
        CustomNetworkImage::clearCache();
    }

    void emptyUrlFailsAtOnceWithoutRequest_data() {
        QTest::addColumn<std::optional<int>>("width");
        QTest::addColumn<int>("iconSize");
        // Widths from 40 up, or no width at all, expect the 30-pixel icon and narrower ones the
        // 20-pixel icon; 40 and 39 stand on either side of that limit.
        QTest::newRow("width absent") << std::optional<int>() << 30;
        QTest::newRow("width 40") << std::optional<int>(40) << 30;
        QTest::newRow("width 39") << std::optional<int>(39) << 20;
        QTest::newRow("width 30") << std::optional<int>(30) << 20;
    }
    void emptyUrlFailsAtOnceWithoutRequest() {
        QFETCH(std::optional<int>, width);
        QFETCH(int, iconSize);
        CustomNetworkImage image(QString(), width, 30);
        // No event loop has run since construction, so the constructor itself must have settled on
        // Failed.
        QCOMPARE(image.state(), CustomNetworkImage::State::Failed);
        auto* box = image.findChild<QWidget*>(QStringLiteral("customNetworkImageFailure"));
        QVERIFY(box != nullptr);
        QCOMPARE(box->palette().color(QPalette::Window), QColor(0xEE, 0xEE, 0xEE));
        auto* icon = image.findChild<QLabel*>(QStringLiteral("customNetworkImageBrokenIcon"));
        QVERIFY(icon != nullptr);
        QCOMPARE(icon->size(), QSize(iconSize, iconSize));
        QVERIFY(image.findChild<corvane::ImageLoadingPlaceholder*>() == nullptr);
        // Lets anything the constructor posted run before the requests are counted.
        QCoreApplication::processEvents();
        QCOMPARE(server->requests().size(), 0);
    }

    void servedPictureShowsAfterPlaceholderWithoutToken() {
        server->setAnswer("/pic.png", FakeAnswer::raw(smallPng(), "image/png").heldBack());
        CustomNetworkImage image(url("/pic.png"), 60, 40, CustomNetworkImage::Fit::Contain);
        QCOMPARE(image.state(), CustomNetworkImage::State::Loading);
        auto* placeholder = image.findChild<corvane::ImageLoadingPlaceholder*>();
        QVERIFY(placeholder != nullptr);
        // The placeholder is limited to the requested 60 by 40 box; the picture's own size is not
        // known yet.
        QCOMPARE(placeholder->maximumSize(), QSize(60, 40));
        // Makes sure the request has arrived, so that the release below has a reply to let go.
        QVERIFY(server->waitForHeld(QStringLiteral("/pic.png"), 1));
        server->releaseHeld(QStringLiteral("/pic.png"));
        QVERIFY(waitState(&image, CustomNetworkImage::State::Loaded));
        // The picture is smaller than its box and keeps its decoded size; image() does not return
        // a copy enlarged to 60 by 40.
        QCOMPARE(image.image().size(), QSize(6, 4));
        // A child removed with deleteLater() is still found by findChild() until its deferred
        // delete has been sent.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(image.findChild<corvane::ImageLoadingPlaceholder*>() == nullptr);
        const testsupport::RecordedRequest request = server->lastRequest();
        // A token was stored in init(), so an empty header value shows that the request went out
        // without it.
        QCOMPARE(request.header("authorization"), QByteArray());

        // A second image of the same address comes from memory: no new request.
        CustomNetworkImage again(url("/pic.png"), 60, 40);
        // Checked without waiting, so a picture already in memory has to be applied within the
        // constructor.
        QCOMPARE(again.state(), CustomNetworkImage::State::Loaded);
        QCOMPARE(server->requests().size(), 1);
    }

    // A rounded picture leaves its corners undrawn and fills its middle; a square one fills
    // its corners too.
    void cornerRadiusLeavesTheCornersUndrawn_data() {
        QTest::addColumn<int>("radius");
        QTest::addColumn<bool>("cornerDrawn");
        QTest::newRow("square") << 0 << true;
        QTest::newRow("radius 8") << 8 << false;
    }
    void cornerRadiusLeavesTheCornersUndrawn() {
        QFETCH(int, radius);
        QFETCH(bool, cornerDrawn);
        server->setAnswer("/tile.png", FakeAnswer::raw(smallPng(Qt::blue), "image/png"));
        // The 6 by 4 picture and the 60 by 40 box share the ratio 3:2, so the picture fills the
        // box right into its corners and a missing corner can only come from the rounding.
        CustomNetworkImage image(url("/tile.png"), 60, 40);
        image.setCornerRadius(radius);
        // The widget is never shown, so no layout sizes it; the pixel positions below rely on
        // exactly 60 by 40.
        image.resize(60, 40);
        QVERIFY(waitState(&image, CustomNetworkImage::State::Loaded));
        QImage shown(image.size(), QImage::Format_ARGB32);
        shown.fill(Qt::transparent);
        // Leaving out DrawWindowBackground keeps the widget's own background off the image, so a
        // corner shows either the picture or the transparent fill.
        image.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(QColor(shown.pixel(30, 20)), QColor(Qt::blue));
        // QColor made from a pixel value ignores alpha, so an untouched transparent pixel reads as
        // black and is not equal to blue. The two points are the first and last pixels, at
        // opposite corners.
        QCOMPARE(QColor(shown.pixel(0, 0)) == QColor(Qt::blue), cornerDrawn);
        QCOMPARE(QColor(shown.pixel(59, 39)) == QColor(Qt::blue), cornerDrawn);
    }

    void failureLogsAndShowsErrorWidget_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("withErrorWidget");
        QTest::newRow("404 with error widget") << 404 << QByteArray("gone") << true;
        QTest::newRow("404 built-in box") << 404 << QByteArray("gone") << false;
        // A success status is not enough: a body that does not decode as a picture must end in
        // Failed as well.
        QTest::newRow("200 not a picture") << 200 << QByteArray("<html>") << true;
    }
    void failureLogsAndShowsErrorWidget() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, withErrorWidget);
        LogCapture log;
        server->setAnswer("/missing.png", FakeAnswer::raw(body, "text/plain", status));
        // A QPointer becomes null if its label is deleted, so the check further down notices a
        // fallback that was destroyed instead of shown.
        QPointer<QLabel> fallback =
            withErrorWidget ? new QLabel(QStringLiteral("No photo")) : nullptr;
        CustomNetworkImage image(url("/missing.png"), 80, 80, CustomNetworkImage::Fit::Cover,
                                 fallback);
        QVERIFY(waitState(&image, CustomNetworkImage::State::Failed));
        // The comparison stops where the error text begins, since that part depends on the cause.
        const QString start = QStringLiteral("[CustomNetworkImage] Failed to load image: ") +
                              url("/missing.png") + QStringLiteral(". Error: ");
        QVERIFY2(log.joined().contains(start), qPrintable(log.joined()));
        auto* box = image.findChild<QWidget*>(QStringLiteral("customNetworkImageFailure"));
        if (withErrorWidget) {
            QVERIFY(fallback != nullptr);
            // The image takes the label as its child and destroys it along with itself, so the
            // test must not delete it.
            QCOMPARE(fallback->parentWidget(), &image);
            QVERIFY(!fallback->isHidden());
            // A supplied error widget takes the place of the built-in box; the two are not shown
            // together.
            QVERIFY(box == nullptr);
        } else {
            QVERIFY(box != nullptr);
        }
        // Nothing is retried, and nothing failed is cached.
        QCoreApplication::processEvents();
        QCOMPARE(server->requestsTo(QStringLiteral("/missing.png")).size(), 1);
    }

    // A picture far larger than its box is held at the size it is shown (twice over at most,
    // for a high-density screen), and the cards that show one address at once share its one
    // download.
    void hugePictureIsHeldAtItsShownSize() {
        // Held back until all eight cards exist, so that they ask while the first download is
        // still under way.
        server->setAnswer("/huge.png", FakeAnswer::raw(hugePng(), "image/png").heldBack());
        std::vector<std::unique_ptr<CustomNetworkImage>> cards;
        for (int i = 0; i < 8; ++i)
            cards.push_back(std::make_unique<CustomNetworkImage>(url("/huge.png"), 48, 48));
        QVERIFY(server->waitForHeld(QStringLiteral("/huge.png"), 1));
        // A full exchange with the server gives any second request time to arrive before the
        // count.
        QVERIFY(server->roundTrip());
        QCOMPARE(server->requestsTo(QStringLiteral("/huge.png")).size(), 1);
        server->releaseHeld(QStringLiteral("/huge.png"));
        for (const auto& card : cards) {
            QVERIFY(waitState(card.get(), CustomNetworkImage::State::Loaded));
            // The box is 48 a side and twice that is 96, against 5500 for the picture as served.
            QVERIFY2(card->image().width() <= 96 && card->image().height() <= 96,
                     qPrintable(QStringLiteral("%1x%2")
                                    .arg(card->image().width())
                                    .arg(card->image().height())));
            QCOMPARE(card->image().pixelColor(0, 0), QColor(Qt::darkCyan));
        }
        // The bound for the whole cache is one picture at the largest allowed size: 96 x 96 pixels
        // at 4 bytes, or 36,864 bytes, though eight cards have loaded.
        QVERIFY(CustomNetworkImage::cachedBytes() <= 96 * 96 * 4);
    }

    // A card that left the screen before its picture came (scrolled away, closed) still keeps
    // the decoded picture: the next card of the address is drawn from it, with no download.
    void pictureOfACardGoneServesTheNext() {
        server->setAnswer("/gone.png",
                          FakeAnswer::raw(smallPng(Qt::green), "image/png").heldBack());
        auto card = std::make_unique<CustomNetworkImage>(url("/gone.png"), 60, 40);
        QVERIFY(server->waitForHeld(QStringLiteral("/gone.png"), 1));
        // The request is still held at this point, so the download has to go on without the widget
        // that started it.
        card.reset();
        server->releaseHeld(QStringLiteral("/gone.png"));
        // No widget is left whose state could be watched. The cache was emptied in init(), so its
        // growing above zero is the sign that the picture was decoded and kept.
        QVERIFY(QTest::qWaitFor([] { return CustomNetworkImage::cachedBytes() > 0; }, 5000));
        CustomNetworkImage next(url("/gone.png"), 60, 40);
        QCOMPARE(next.state(), CustomNetworkImage::State::Loaded);
        QCOMPARE(next.image().pixelColor(0, 0), QColor(Qt::green));
        QVERIFY(server->roundTrip());
        QCOMPARE(server->requestsTo(QStringLiteral("/gone.png")).size(), 1);
    }

    // Unlike a picture, a failed answer leaves nothing behind once its widget is gone: the log
    // line that a live widget would write must not appear.
    void widgetGoneBeforeAnswerIgnoresIt() {
        LogCapture log;
        server->setAnswer("/late.png", FakeAnswer::raw("x", "text/plain", 500).heldBack());
        auto image = std::make_unique<CustomNetworkImage>(url("/late.png"), 40, 40);
        QVERIFY(server->waitForHeld(QStringLiteral("/late.png"), 1));
        image.reset();
        server->releaseHeld(QStringLiteral("/late.png"));
        // A dropped answer gives no sign of its own, so a full exchange with the server serves as
        // the wait before the log is read.
        QVERIFY(server->roundTrip());
        QVERIFY(!log.joined().contains(QStringLiteral("[CustomNetworkImage]")));
    }
};

VELKORA_TEST(CustomNetworkImageTest)
#include "tst_custom_network_image.moc"
