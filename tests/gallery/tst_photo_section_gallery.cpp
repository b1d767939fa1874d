// Renders the business photo section and the profile photo section to
// gallery/photo_section_*.png and gallery/profile_photo_*.png beside this test program, for
// people to check the looks.
#include "support/fake_api_server.h"
#include "support/test_registry.h"

#include "gallery_support.h"
#include "upload_section_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/imagesection/generic_profile_image_section.h"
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

using corvane::BoolFlagRef;
using corvane::BusinessImage;
using corvane::BusinessImageApiData;
using corvane::GenericBusinessImageSection;
using corvane::GenericProfileImageSection;
using gallerytest::galleryPath;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;
using uploadgallery::pngOf;
using uploadgallery::sample;
using uploadgallery::settleUploads;

// Pictures the two photo sections in their different looks, with stored photos served by a local
// fake server and picked ones read from a file in the fake temporary directory. init() builds a
// new clock, server and configuration for each test, and cleanup() takes them down in the reverse
// order after letting the uploads settle. Each test sets the section's state, settles, waits for
// network images where there are some, and then grabs the widget. The image cache is emptied
// before and after each test, because it is shared by the whole program.
class PhotoSectionGalleryTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    std::unique_ptr<platform::async::FakeClock> clock;
    // Built on the clock above, so it has to be reset before that clock is destroyed.
    std::unique_ptr<platform::async::ScopedClock> clockScope;
    std::unique_ptr<FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;

    // Writes the picture anew on each call, to the same path, and returns that path. It needs the
    // fakes from init(), which supply the directory.
    QString localPicture() const {
        const QString path =
            fakes.desktopPaths->temporaryDirectory() + QStringLiteral("/gallery_local.png");
        sample(QColor(0xFF, 0xB7, 0x4D), QColor(0xE6, 0x51, 0x00)).save(path);
        return path;
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() {
        // Comes first because the tests take the temporary directory from these fakes.
        fakes = platform::services::Services::installFakes();
        clock = std::make_unique<platform::async::FakeClock>();
        clockScope = std::make_unique<platform::async::ScopedClock>(*clock);
        server = std::make_unique<FakeApiServer>();
        // Checked before baseUrl() is used below: without a listening server no stored photo could
        // load.
        QVERIFY(server->isListening());
        server->setAnswer(
            QStringLiteral("/img/stored.png"),
            FakeAnswer::raw(pngOf(sample(QColor(0x64, 0xB5, 0xF6), QColor(0x1E, 0x88, 0xE5))),
                            "image/png"));
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        // A stored photo kept from an earlier test could otherwise appear without being asked for
        // from this test's server.
        corvane::CustomNetworkImage::clearCache();
    }
    void cleanup() {
        // Runs while the server, the configuration and the clock still exist, so that work still
        // under way can use them; the resets below then go from the last built to the first.
        settleUploads();
        config.reset();
        server.reset();
        clockScope.reset();
        clock.reset();
        corvane::CustomNetworkImage::clearCache();
    }

    void businessSection() {
        // Both flags are declared before the section and so outlive it; the section is told of
        // later changes through them.
        platform::state::Rx<bool> showValidation{false};
        platform::state::Rx<bool> firstPhotoError{false};
        GenericBusinessImageSection::Params params;
        params.title = QStringLiteral("Business Photos");
        params.showValidation = BoolFlagRef::of(showValidation);
        params.firstPhotoError = BoolFlagRef::of(firstPhotoError);
        GenericBusinessImageSection section(params);
        section.resize(980, 150);
        section.show();
        settleUploads();
        QVERIFY(section.grab().save(galleryPath(QStringLiteral("photo_section_default"))));

        // An error on the first slot.
        showValidation.set(true);
        // The error picture needs both flags: validation being shown, and the first photo being
        // marked as wrong.
        firstPhotoError.set(true);
        settleUploads();
        QVERIFY(section.grab().save(galleryPath(QStringLiteral("photo_section_first_error"))));
        // Cleared again so that the mixed picture below does not carry the error look.
        showValidation.set(false);
        firstPhotoError.set(false);

        // Stored, picked and other photos side by side.
        const QString url = server->baseUrl() + QStringLiteral("/img/stored.png");
        // Both entries use the same address, so one server answer serves them; they differ in
        // their status, and the second also has a date.
        section.loadFromApi(QList{
            BusinessImageApiData::fromEntry(QStringLiteral("1"), url, QStringLiteral("Outside")),
            BusinessImageApiData::fromEntry(QStringLiteral("2"), url,
                                            QStringLiteral("other business"),
                                            QStringLiteral("01 Mar 2024"))});
        BusinessImage picked;
        picked.file = localPicture();
        picked.status = QStringLiteral("Other Business 2");
        QList<BusinessImage> others;
        // The list can hold empty entries, so each one is tested before it is dereferenced.
        for (const auto& entry : section.getOtherImagesList()) {
            if (entry)
                others.append(*entry);
        }
        // The picked photo goes after those already loaded, and the whole list is then handed
        // back, so the stored photos stay beside it.
        others.append(picked);
        section.setInitialImages(others);
        section.resize(1200, 150);
        settleUploads();
        // Waits up to 3 seconds until no image is in the Loading state. An image that failed also
        // ends the wait, as only Loading is looked for, and with no images at all the wait ends at
        // once.
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (auto* image : section.findChildren<corvane::CustomNetworkImage*>())
                    if (image->state() == corvane::CustomNetworkImage::State::Loading)
                        return false;
                return true;
            },
            3000));
        QVERIFY(section.grab().save(galleryPath(QStringLiteral("photo_section_mixed"))));

        // The keyboard focus ring on the add tile.
        section.activateWindow();
        // The window is activated first, since a widget has the keyboard focus only in the active
        // window. The Tab reason marks the focus as coming from the keyboard, which is what the
        // ring is for.
        section.addTile()->setFocus(Qt::TabFocusReason);
        settleUploads();
        QVERIFY(section.grab().save(galleryPath(QStringLiteral("photo_section_focus"))));
    }

    void profileSection() {
        const QString url = server->baseUrl() + QStringLiteral("/img/stored.png");
        // One row for each picture: the name ends the file name, and the other fields choose the
        // section's state.
        struct Look {
            const char* name;
            bool error;
            QString url;
            bool local;
            bool focused;
        };
        // At most one source of a photo is set in a row: "stored" has only the address and
        // "picked" only the local file, while the other three have neither and show the section
        // without a photo.
        const QList<Look> looks{{"placeholder", false, {}, false, false},
                                {"error", true, {}, false, false},
                                {"stored", false, url, false, false},
                                {"picked", false, {}, true, false},
                                {"focused", false, {}, false, true}};
        for (const Look& look : looks) {
            // The state is made anew for each look, so nothing carries over from the one before.
            // An empty optional stands for no picked file.
            platform::state::Rx<std::optional<QString>> imageFile{std::nullopt};
            platform::state::Rx<QString> imageUrl{look.url};
            if (look.local)
                imageFile.set(localPicture());
            GenericProfileImageSection::Params params;
            // The section gets plain pointers and does not own the state; both values are declared
            // before it in the loop body and are therefore destroyed after it.
            params.imageFile = &imageFile;
            params.imageUrl = &imageUrl;
            params.showError = look.error;
            GenericProfileImageSection section(params);
            section.resize(160, 140);
            section.show();
            if (look.focused) {
                section.activateWindow();
                section.circleStop()->setFocus(Qt::TabFocusReason);
            }
            settleUploads();
            // Matters for the "stored" look, whose photo comes over the network; a look without a
            // network image passes straight away.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    for (auto* image : section.findChildren<corvane::CustomNetworkImage*>())
                        if (image->state() == corvane::CustomNetworkImage::State::Loading)
                            return false;
                    return true;
                },
                3000));
            QVERIFY(section.grab().save(
                galleryPath(QStringLiteral("profile_photo_") + QString::fromLatin1(look.name))));
        }
    }
};

VELKORA_TEST(PhotoSectionGalleryTest)
#include "tst_photo_section_gallery.moc"
