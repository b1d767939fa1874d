// Renders the review of a bill read from a PDF to gallery/purchase_pdf_review_*.png beside this
// test program: a bill with nothing recognised (the warnings, the "Not detected" rows and the
// no-items note) and a bill with its supplier, amounts and lines. Every shown control has an
// accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/bill_import/bill_texts.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/screen/account/controllers/purchase_pdf_parser_service.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_review_sheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>

using namespace corvane;

namespace {

QString purchasePdfReviewPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("purchase_pdf_review_") + name);
}

bool savePdfReview(QWidget& frame, const QString& name) {
    frame.resize(640, 720);
    frame.show();
    for (int i = 0; i < 8; ++i)
        QCoreApplication::processEvents();
    for (QAbstractButton* button : frame.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->accessibleName().trimmed().isEmpty()) {
            qWarning() << "unnamed control" << button->objectName();
            return false;
        }
    return frame.grab().save(purchasePdfReviewPath(name));
}

} // namespace

class PurchasePdfReviewGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { AppTheme::apply(*qApp); }

    void nothingRecognised() {
        QWidget frame;
        auto* layout = new QVBoxLayout(&frame);
        layout->setContentsMargins(16, 24, 16, 24);
        // A readable text naming no supplier, invoice, date or amount.
        layout->addWidget(
            new PurchasePdfReviewSheet(PurchasePdfParserService::parseText(
                                           QStringLiteral("GSTIN not registered\nGSTIN not given")),
                                       {}, {}));
        QVERIFY(savePdfReview(frame, QStringLiteral("warnings")));
    }

    void billWithItems() {
        QWidget frame;
        auto* layout = new QVBoxLayout(&frame);
        layout->setContentsMargins(16, 24, 16, 24);
        layout->addWidget(new PurchasePdfReviewSheet(
            PurchasePdfParserService::parseText(billtest::kTaxInvoice.join(QLatin1Char('\n'))), {},
            {}));
        QVERIFY(savePdfReview(frame, QStringLiteral("items")));
    }
};

VELKORA_TEST(PurchasePdfReviewGalleryTest)
#include "tst_purchase_pdf_review_gallery.moc"
