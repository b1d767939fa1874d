// Renders the KYC document section to gallery/document_section_*.png beside this test program,
// for people to check the looks: required empty slots in error, and a strip with a picked
// photo, a picked PDF, a server copy, a server PDF and an other document.
#include "support/fake_api_server.h"
#include "support/test_registry.h"

#include "gallery_support.h"
#include "upload_section_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/imagesection/generic_document_image_section.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/state/rx.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QTest>

#include <array>

using corvane::BoolFlagRef;
using corvane::BusinessImageApiData;
using corvane::DocumentConfig;
using corvane::DocumentType;
using corvane::GenericDocumentImageSection;
using gallerytest::galleryPath;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;
using uploadgallery::pngOf;
using uploadgallery::sample;
using uploadgallery::settleUploads;

namespace {

struct Slot {
    platform::state::Rx<std::optional<QString>> imageFile{std::nullopt};
    platform::state::Rx<std::optional<QString>> pdfFile{std::nullopt};
    platform::state::Rx<QString> imageUrl{QString()};
    platform::state::Rx<QString> fileName{QString()};
};

} // namespace

class DocumentSectionGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void documentSection() {
        platform::services::FakeServices fakes = platform::services::Services::installFakes();
        platform::async::FakeClock clock;
        platform::async::ScopedClock clockScope(clock);
        FakeApiServer server;
        QVERIFY(server.isListening());
        server.setAnswer(
            QStringLiteral("/img/stored.png"),
            FakeAnswer::raw(pngOf(sample(QColor(0x64, 0xB5, 0xF6), QColor(0x1E, 0x88, 0xE5))),
                            "image/png"));
        platform::config::AppConfig::ScopedOverride config(server.baseUrl(), server.baseUrl());
        corvane::CustomNetworkImage::clearCache();

        std::array<Slot, 5> parts;
        const QStringList titles = {"Aadhar", "PAN", "Driving Licence", "Ele.Bill", "GST"};
        const QList<DocumentType> types = {DocumentType::aadhar, DocumentType::pan,
                                           DocumentType::drivingLicense, DocumentType::lightBill,
                                           DocumentType::gst};
        platform::state::Rx<bool> showValidation{false};
        {
            GenericDocumentImageSection::Params params;
            params.title = QStringLiteral("Upload Documents");
            for (int i = 0; i < 5; ++i)
                params.documents.append(DocumentConfig(titles.at(i), types.at(i),
                                                       parts.at(i).imageFile, parts.at(i).pdfFile,
                                                       parts.at(i).imageUrl, parts.at(i).fileName));
            params.showValidation = BoolFlagRef::of(showValidation);
            GenericDocumentImageSection section(params);
            section.resize(620, 140);
            section.show();
            settleUploads();
            QVERIFY(section.grab().save(galleryPath(QStringLiteral("document_section_empty"))));

            // Required empty slots once the form shows validation.
            showValidation.set(true);
            settleUploads();
            QVERIFY(section.grab().save(galleryPath(QStringLiteral("document_section_error"))));

            // A picked photo, a picked PDF, a server copy, a server PDF and an other document.
            const QString picked =
                fakes.desktopPaths->temporaryDirectory() + QStringLiteral("/gallery_doc.png");
            sample(QColor(0xFF, 0xB7, 0x4D), QColor(0xE6, 0x51, 0x00)).save(picked);
            const QString url = server.baseUrl() + QStringLiteral("/img/stored.png");
            section.loadFromApi(QList{
                BusinessImageApiData::fromEntry(QStringLiteral("1"), url,
                                                QStringLiteral("Driving License")),
                BusinessImageApiData::fromEntry(QStringLiteral("2"),
                                                server.baseUrl() + QStringLiteral("/doc/ele.pdf"),
                                                QStringLiteral("light bill")),
                BusinessImageApiData::fromEntry(QStringLiteral("3"), url,
                                                QStringLiteral("other document"))});
            parts.at(0).imageFile.set(picked);
            parts.at(1).pdfFile.set(picked + QStringLiteral(".pdf"));
            section.resize(760, 140);
            settleUploads();
            QVERIFY(QTest::qWaitFor(
                [&] {
                    for (auto* image : section.findChildren<corvane::CustomNetworkImage*>())
                        if (image->state() == corvane::CustomNetworkImage::State::Loading)
                            return false;
                    return true;
                },
                3000));
            QVERIFY(section.grab().save(galleryPath(QStringLiteral("document_section_mixed"))));
        }
        settleUploads();
        corvane::CustomNetworkImage::clearCache();
    }
};

VELKORA_TEST(DocumentSectionGalleryTest)
#include "tst_document_section_gallery.moc"
