// The picture slider of a business's public page: the empty box, one picture, and paging three
// pictures by key, drag and wheel with the counter chip and the dots following.
#include "support/fake_api_server.h"
#include "support/test_registry.h"

#include "corvane/widget/cards/productservice/product_image_slider.h"
#include "corvane/widget/custom_network_image.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"

#include <QFrame>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>

using corvane::ProductImageSlider;

namespace {

// The smallest record that make<Business>() can read through a getter.
struct Business {
    QStringList pictures;
};

// The dots' widths in order.
QList<int> dotWidths(const ProductImageSlider& slider) {
    // Stays empty when there are no dots, as the rows for zero and one picture expect.
    QList<int> widths;
    for (const QFrame* dot : slider.findChildren<QFrame*>(QStringLiteral("sliderDot")))
        widths.append(dot->width());
    return widths;
}

void wheel(QWidget* widget, int deltaY) {
    // 120 units of angle delta are one notch of a common wheel. The pixel delta is left null, so
    // only the angle can turn the page. sendEvent() delivers at once, so callers can check the
    // result straight away.
    QWheelEvent event(QPointF(50, 50), widget->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, deltaY), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so every row starts with a new server,
// a new address override and an empty picture cache.
class ProductImageSliderTest : public QObject {
    Q_OBJECT

private:
    platform::services::FakeServices fakes;
    std::unique_ptr<testsupport::FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;

    QStringList pictures(int count) const {
        // Needs the server from init(). pictures(2) gives the addresses of /p0.png and /p1.png; no
        // answers are set for them, as these tests check paging and layout, not the loaded
        // pictures.
        QStringList urls;
        for (int i = 0; i < count; ++i)
            urls.append(server->baseUrl() + QStringLiteral("/p%1.png").arg(i));
        return urls;
    }

private slots:
    void init() {
        fakes = platform::services::Services::installFakes();
        server = std::make_unique<testsupport::FakeApiServer>();
        // A failure leaves init() here, before the override is built on the server's address.
        QVERIFY(server->isListening());
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        // The cache is shared by all tests in the process, so a picture kept from an earlier one
        // could be reused without this.
        corvane::CustomNetworkImage::clearCache();
    }
    void cleanup() {
        // Widgets waiting for deletion go first, while the server and the override still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The override names the server's address, so it is dropped before the server.
        config.reset();
        server.reset();
        corvane::CustomNetworkImage::clearCache();
    }

    void pictureCount_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QList<int>>("dots");
        QTest::newRow("none") << 0 << true << "" << QList<int>{};
        QTest::newRow("one") << 1 << false << "" << QList<int>{};
        // The counter and dots come only with more than one picture. The current dot is 20 wide,
        // the others 6.
        QTest::newRow("three") << 3 << false << "1/3" << QList<int>{20, 6, 6};
    }
    void pictureCount() {
        QFETCH(int, count);
        QFETCH(bool, empty);
        QFETCH(QString, counter);
        QFETCH(QList<int>, dots);
        const Business business{pictures(count)};
        // No parent is passed, so the unique_ptr owns the slider.
        std::unique_ptr<ProductImageSlider> slider(ProductImageSlider::make<Business>(
            business, [](const Business& b) { return b.pictures; }));
        slider->resize(400, ProductImageSlider::kHeight);
        slider->show();
        QCOMPARE(slider->height(), 300);
        QCOMPARE(slider->findChild<QWidget*>(QStringLiteral("sliderEmpty")) != nullptr, empty);
        auto* pages = slider->findChild<QStackedWidget*>(QStringLiteral("sliderPages"));
        // A missing page stack counts as 0 and a missing chip as empty text, so the same checks
        // serve every row.
        QCOMPARE(pages ? pages->count() : 0, count);
        auto* chip = slider->findChild<QLabel*>(QStringLiteral("sliderCounter"));
        QCOMPARE(chip ? chip->text() : QString(), counter);
        QCOMPARE(dotWidths(*slider), dots);
        if (auto* row = slider->findChild<QWidget*>(QStringLiteral("sliderDots"))) {
            // QRect::bottom() is one less than the outer edge, hence the + 1.
            QCOMPARE(row->geometry().bottom() + 1, 300 - ProductImageSlider::kDotsBottom);
            // The same correction for right(): the chip's outer edge is at 388, which leaves a
            // margin of 12 in the width of 400.
            QCOMPARE(chip->geometry().right() + 1 + 12, 400);
        }
    }

    void paging_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("key") << "key";
        QTest::newRow("drag") << "drag";
        QTest::newRow("wheel") << "wheel";
    }
    // One step right shows page 2 of 3; two more stop at the last page; one step back.
    void paging() {
        QFETCH(QString, how);
        ProductImageSlider slider(pictures(3));
        slider.resize(400, ProductImageSlider::kHeight);
        slider.show();
        // One call is one step, whichever input the row names, so the checks below are shared.
        const auto forward = [&] {
            if (how == QLatin1String("key")) {
                QTest::keyClick(&slider, Qt::Key_Right);
            } else if (how == QLatin1String("drag")) {
                // The pointer travels 150 pixels to the left, which brings in the next page.
                QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(300, 150));
                QTest::mouseMove(&slider, QPoint(200, 150));
                QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(150, 150));
            } else {
                wheel(&slider, -120);
            }
        };
        const auto back = [&] {
            if (how == QLatin1String("key")) {
                QTest::keyClick(&slider, Qt::Key_Left);
            } else if (how == QLatin1String("drag")) {
                // No move event is sent here, so the press and release points alone must be enough
                // to turn back.
                QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(100, 150));
                QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(250, 150));
            } else {
                wheel(&slider, 120);
            }
        };
        // Looked up once and read after each step, so the chip has to stay the same label while
        // its text changes.
        auto* chip = slider.findChild<QLabel*>(QStringLiteral("sliderCounter"));
        forward();
        QCOMPARE(slider.currentIndex(), 1);
        QCOMPARE(chip->text(), QStringLiteral("2/3"));
        QCOMPARE(dotWidths(slider), (QList<int>{6, 20, 6}));
        // The page on view must follow the index, not just the chip and the dots.
        QCOMPARE(slider.findChild<QStackedWidget*>()->currentIndex(), 1);
        // The first call reaches page 3 and the second must be held there; wrapping round would
        // give 1/3.
        forward();
        forward();
        QCOMPARE(chip->text(), QStringLiteral("3/3"));
        // Had the surplus step been counted, this one would only undo it and the chip would still
        // read 3/3.
        back();
        QCOMPARE(chip->text(), QStringLiteral("2/3"));
    }

    // A short drag or a click turns nothing.
    void shortDragStays() {
        ProductImageSlider slider(pictures(2));
        slider.resize(400, ProductImageSlider::kHeight);
        slider.show();
        // 20 pixels of travel turn nothing, while the 150 pixels used in paging() do.
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(200, 150));
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(180, 150));
        QCOMPARE(slider.counterText(), QStringLiteral("1/2"));
    }
};

VELKORA_TEST(ProductImageSliderTest)
#include "tst_product_image_slider.moc"
