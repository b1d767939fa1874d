// Renders "Invoice Setting" to PNG files under gallery/ beside this test program: the whole page
// of a business with a logo, a signature and a stored header image; the terms card with no
// terms; and the page after a failed load, with "Retry". Every focus stop has a name and a role
// for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/invoice_setting/invoice_page_host.h"

#include "corvane/utils/app_theme.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QScrollArea>
#include <QTest>

using gallerytest::checkFocusStopsAreNamed;
using gallerytest::galleryDir;

namespace {

// A PNG of `size` filled with a hue and a band, served by the API double.
QByteArray picture(QSize size, int hue) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv(hue, 60, 245));
    QPainter painter(&image);
    painter.fillRect(
        QRect(size.width() / 8, size.height() / 3, size.width() * 3 / 4, size.height() / 3),
        QColor::fromHsv(hue, 180, 150));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The page's whole column, taller than the window, drawn at its full height.
void saveWhole(QWidget* page, const QString& name) {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    auto* scroll = page->findChild<QScrollArea*>(QStringLiteral("invoiceSettingScroll"));
    QWidget* column = scroll != nullptr ? scroll->widget() : page;
    QVERIFY(column->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

class InvoiceSettingGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void page_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("full") << "invoice_setting";
        QTest::newRow("no terms") << "invoice_setting_no_terms";
        QTest::newRow("failed load") << "invoice_setting_load_failed";
    }
    void page() {
        QFETCH(QString, state);
        invoicetest::PageHost h;
        const QString base = h.env.server.baseUrl();
        h.env.server.setAnswer(QStringLiteral("/files/logo.png"),
                               testsupport::FakeAnswer::raw(picture({240, 240}, 210), "image/png"));
        h.env.server.setAnswer(QStringLiteral("/files/sign.png"),
                               testsupport::FakeAnswer::raw(picture({300, 100}, 30), "image/png"));
        h.env.server.setAnswer(QStringLiteral("/files/header.png"),
                               testsupport::FakeAnswer::raw(picture({750, 240}, 120), "image/png"));
        h.env.answer(
            QStringLiteral("getprofile"),
            invoicetest::profileWithImages(
                QStringLiteral("[{\"status\":\"Logo\",\"image_url\":\"%1/files/logo.png\"},"
                               "{\"status\":\"Digital Signature\",\"image_url\":"
                               "\"%1/files/sign.png\"}]")
                    .arg(base)
                    .toUtf8()));
        h.env.answer(
            QStringLiteral("invoice_setting_list"),
            QStringLiteral("{\"status\":1,\"invoice_setting\":{\"invoice_term_id\":\"1,3\","
                           "\"invoice_footer_logo_id\":\"8\",\"logo_check\":\"1\","
                           "\"digital_signature_check\":\"1\",\"is_check_round_off\":\"1\","
                           "\"invoice_header_image_check\":\"1\","
                           "\"header_image_url\":\"%1/files/header.png\"}}")
                .arg(base)
                .toUtf8());
        if (state.endsWith(QLatin1String("no_terms")))
            h.env.answer(QStringLiteral("invoice_terms_and_condition_list"),
                         R"({"status":1,"terms_and_conditions":[]})");
        if (state.endsWith(QLatin1String("load_failed")))
            h.env.answer(QStringLiteral("invoice_setting_list"), R"({"status":1})", 500);
        corvane::InvoiceSettingPage* page = h.open();
        QVERIFY(page);
        // Let the pictures arrive.
        hometest::spinUntil([] { return false; }, 400);
        h.settle();
        saveWhole(page, state);
        checkFocusStopsAreNamed(page);
    }
};

VELKORA_TEST(InvoiceSettingGalleryTest)
#include "tst_invoice_setting_gallery.moc"
