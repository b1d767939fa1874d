// Renders the garment selection sheet (two ticked garments, one expanded) and the garment
// form in edit mode with a picture to gallery/garment_*.png beside this test program.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/garment/sheet_host.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/custom_network_image.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QVariantAnimation>

using gallerytest::galleryPath;

namespace {

// Pictures the selection sheet after clicks on its lines, and the edit form with a coat image that
// is drawn in memory and served by the fixture's fake server. The form case registers the server's
// answer and fills the controller before it pushes the route, then waits for the image to load
// before grabbing. Both cases settle the event loop just before the grab, so pending layout and
// paint work is in the picture.
QByteArray coatPng() {
    QImage image(120, 120, QImage::Format_ARGB32);
    image.fill(QColor(0xE0, 0xE7, 0xFF));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x30, 0x32, 0x8F));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRect(30, 20, 60, 85), 10, 10);
    p.setBrush(QColor(0xFF, 0xC1, 0x07));
    // Draws four buttons, at y = 40, 58, 76 and 94; the next step, 112, ends the loop.
    for (int y = 40; y < 100; y += 18)
        p.drawEllipse(QPoint(60, y), 4, 4);
    // The painter must let go of the image before it is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class GarmentGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void sheetWithTwoTicked() {
        garmenttest::Fixture f;
        garmenttest::SheetHost host(f);
        QVERIFY(host.open());
        host.clickLineButton(QStringLiteral("Coat"), QStringLiteral("garmentCheck"));
        host.clickLineButton(QStringLiteral("Saree"), QStringLiteral("garmentCheck"));
        // Saree gets no expand click, yet the checks below expect its panel to be open, while this
        // click has to leave Coat without one. Together they give the sheet two ticks and a single
        // open panel.
        host.clickLineButton(QStringLiteral("Coat"), QStringLiteral("garmentExpand"));
        QVERIFY(host.panel(QStringLiteral("Saree")));
        QVERIFY(!host.panel(QStringLiteral("Coat")));
        // The tick look's 120 ms change, run to its end.
        for (auto* animation : host.sheet()->findChildren<QVariantAnimation*>())
            if (animation->duration() == 120)
                animation->setCurrentTime(animation->duration());
        garmenttest::settle();
        QVERIFY(f.window->window.grab().save(galleryPath(QStringLiteral("garment_sheet"))));
    }

    void editFormWithPicture() {
        garmenttest::Fixture f;
        // The path must match the end of coat.imageUrl below, and the answer must be in place
        // before the page asks for the picture.
        f.env.server.setAnswer(QStringLiteral("/coat.png"),
                               testsupport::FakeAnswer::raw(coatPng(), "image/png"));
        auto form = platform::state::Registry::instance().put<corvane::GarmentFormController>(
            [] { return std::make_shared<corvane::GarmentFormController>(); });
        corvane::GarmentListEntity coat =
            garmenttest::garment(1, QStringLiteral("Woollen Coat"), "250", "1");
        coat.imageUrl = f.env.server.baseUrl() + QStringLiteral("/coat.png");
        form->populateFormForEdit(coat);
        // Set after populateFormForEdit, so these picks stand whatever that call puts in the same
        // fields. The fixture's lists need at least one service type, one fabric type and two
        // colours.
        form->selectedServiceType.set(f.lists->serviceTypeList.at(0));
        form->selectedFabricType.set(f.lists->fabricTypeList.at(0));
        form->selectedColor.set(f.lists->colorList.at(1));
        auto pending =
            f.window->navigator.pushNamed(QString::fromLatin1(corvane::kGarmentFormRoute));
        garmenttest::settle();
        auto* page = qobject_cast<corvane::GarmentFormScreen*>(f.window->navigator.currentPage());
        QVERIFY(page);
        auto* image = page->findChild<corvane::CustomNetworkImage*>();
        QVERIFY(image);
        // The picture arrives through the event loop, so a grab without this wait could miss the
        // coat. The wait ends as soon as the state is Loaded, or fails after 5000 ms.
        QVERIFY(QTest::qWaitFor(
            [&] { return image->state() == corvane::CustomNetworkImage::State::Loaded; }, 5000));
        garmenttest::settle();
        QVERIFY(f.window->window.grab().save(galleryPath(QStringLiteral("garment_form_edit"))));
    }
};

VELKORA_TEST(GarmentGalleryTest)

#include "tst_garment_gallery.moc"
