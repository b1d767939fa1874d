// The payment QR card: the business details read from the signed-in profile, the card image
// (the code, the amount, the logo with its time limit, no invented business), the placeholder
// image and the share of the PNG file.
#include "support/test_registry.h"

#include "card_action_fixture.h"
#include "card_metatypes.h"

#include "corvane/models/entity/get_all_profile_profile.h"
#include "corvane/widget/card_actions/card_action_business_details.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/services/desktop_host_channels.h"
#include "platform/services/fakes/fake_desktop_paths.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/host_channels.h"
#include "platform/state/registry.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

using cardtest::Environment;
using cardtest::kWhatsApp;
using cardtest::none;
using cardtest::Opt;
using cardtest::text;
using corvane::CardActionHelper;
using corvane::CardRecord;
using corvane::ProfileDetailController;
using testsupport::FakeAnswer;

namespace {

// Most tests drive static functions of CardActionHelper inside an Environment that is rebuilt for
// each test and each data row. Image tests go through render, which runs the task to its end and
// decodes the PNG; they then measure pixels with codeBounds and darkRows or compare whole images.
// The detail tests put a ProfileDetailController into the global registry, where
// collectBusinessDetails finds it without being handed it. The share tests run the whole handler
// and read the toast, the recorded channel calls and the files left in the folder.
const QString kPayUrl = QStringLiteral("upi://pay?pa=ravi@okbank&pn=Ravi%20Motors&am=1500");

// Bytes that are absent or cannot be decoded come back as a null image, not as a test failure
// here, so a caller that relies on a real card checks its size or that two renders differ.
QImage render(const Opt& name, std::optional<double> amount, const Opt& place,
              const Opt& logo = std::nullopt, const Opt& trade = std::nullopt,
              const QString& qrUrl = kPayUrl) {
    auto task = CardActionHelper::generateQrCodeImage(qrUrl, name, amount, place, logo, trade);
    const std::optional<QByteArray> bytes = testsupport::runTask(std::move(task));
    if (!bytes)
        return {};
    return QImage::fromData(*bytes, "PNG");
}

// The match is exact, so a blended grey at the edge of a module or a partly transparent black
// pixel does not count.
bool isBlack(QRgb pixel) {
    return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0 && qAlpha(pixel) == 255;
}

// The square of pure black pixels: the drawn code (text is never pure black).
QRect codeBounds(const QImage& image) {
    // Starts as a null rectangle, which the first black pixel replaces. Black pixels at (3,5) and
    // (7,6) give left 3, top 5, width 5, height 2. An image with no black pixel returns the null
    // rectangle, for which isValid() is false.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isBlack(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Rows of the image between `from` and `to` holding any pixel darker than the card's greys.
int darkRows(const QImage& image, int from, int to) {
    int rows = 0;
    // `to` is excluded and both ends are clamped to the image, so callers may pass a bound off the
    // image: with a code top of 30, `code.top() - 40` is -10 and the result is 0.
    for (int y = std::max(0, from); y < std::min(image.height(), to); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255 && qRed(image.pixel(x, y)) < 0xB0) {
                // Only the red channel is compared, which is enough for greys: 0xAF counts and
                // 0xB0 does not.
                ++rows;
                // One dark pixel settles the row. Without leaving the inner loop the result would
                // count pixels, and the thresholds in the tests are numbers of rows.
                break;
            }
    return rows;
}

QByteArray logoPng() {
    QImage logo(40, 20, QImage::Format_ARGB32);
    // Red 229 and green 57 lie well inside the limits that logoIsDrawnWhenItLoads searches with
    // (red above 200, green below 90). Change the colour and those limits together.
    logo.fill(QColor(0xE5, 0x39, 0x35));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return bytes;
}

// Each pair is an image address and its status, and the list keeps the order given, which matters
// to the case with two logos.
corvane::GetAllProfileProfile loadedProfile(const Opt& category, const Opt& subCategory,
                                            const QList<std::pair<QString, QString>>& images) {
    corvane::GetAllProfileProfileBussinessProfileData business;
    business.categoryName = category;
    business.subCategoryName = subCategory;
    QList<corvane::GetAllProfileProfileBussinessProfileDataBusinessImages> list;
    for (const auto& [url, status] : images) {
        corvane::GetAllProfileProfileBussinessProfileDataBusinessImages image;
        image.imageUrl = url;
        image.status = status;
        list.append(image);
    }
    business.businessImages = list;
    corvane::GetAllProfileProfile profile;
    profile.bussinessProfileData = business;
    return profile;
}

} // namespace

class QrCardTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Environment> env;

private slots:
    void init() { env = std::make_unique<Environment>(); }
    void cleanup() {
        // Runs even after a failed check. The registry outlives the test object's environment, so
        // a controller left in it would give a later test, or the row without a controller, the
        // business details of an earlier one.
        platform::state::Registry::instance().remove<ProfileDetailController>({}, true);
        env.reset();
    }

    // The columns after `loaded` are the expected details. `form` and `location` are read by
    // position, so each needs three entries.
    void businessDetails_data() {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QStringList>("form");     // name, category, sub-category
        QTest::addColumn<QStringList>("location"); // city, state, country
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<Opt>("name");
        QTest::addColumn<Opt>("trade");
        QTest::addColumn<Opt>("logo");
        QTest::addColumn<Opt>("place");
        // Three empty strings rather than an empty list, because the test reads at(0) to at(2)
        // whenever a controller is registered.
        const QStringList empty3{QString(), QString(), QString()};
        QTest::newRow("no profile controller")
            << false << empty3 << empty3 << false << none << none << none << none;
        // The form wins over the loaded profile: the trade line is "Garage - Repair" although "Car
        // Care" and "Wash" are loaded too. Spaces around the name and the sub-category are
        // trimmed.
        QTest::newRow("form fields set")
            << true << QStringList{u"  Ravi Motors "_qs, u"Garage"_qs, u" Repair"_qs}
            << QStringList{u"Pune"_qs, u"Maharashtra"_qs, u"India"_qs} << true
            << Opt(u"Ravi Motors"_qs) << Opt(u"Garage - Repair"_qs)
            << Opt(u"https://cdn.example/logo.png"_qs) << Opt(u"Pune, Maharashtra, India"_qs);
        // With both form fields empty, the category and sub-category of the loaded profile are
        // used. The name and the place have no value here and stay absent.
        QTest::newRow("only the loaded profile's category")
            << true << empty3 << empty3 << true << none << Opt(u"Car Care - Wash"_qs)
            << Opt(u"https://cdn.example/logo.png"_qs) << none;
        // A blank sub-category drops the separator as well. The loaded "Wash" is not mixed in once
        // the form supplies a category, so the result is "Garage" and not "Garage - Wash".
        QTest::newRow("category of the form alone")
            << true << QStringList{QString(), u"Garage"_qs, u"  "_qs} << empty3 << true << none
            << Opt(u"Garage"_qs) << Opt(u"https://cdn.example/logo.png"_qs) << none;
        // An empty part is skipped together with its comma: " Surat ", "" and "India" give "Surat,
        // India".
        QTest::newRow("place partly empty")
            << true << empty3 << QStringList{u" Surat "_qs, QString(), u"India"_qs} << false << none
            << none << none << Opt(u"Surat, India"_qs);
    }
    void businessDetails() {
        QFETCH(bool, registered);
        QFETCH(QStringList, form);
        QFETCH(QStringList, location);
        QFETCH(bool, loaded);
        QFETCH(Opt, name);
        QFETCH(Opt, trade);
        QFETCH(Opt, logo);
        QFETCH(Opt, place);
        if (registered) {
            auto profile = platform::state::Registry::instance().put<ProfileDetailController>(
                [] { return std::make_shared<ProfileDetailController>(); });
            profile->businessNameController.setText(form.at(0));
            profile->natureOfBusinessController.setText(form.at(1));
            profile->coreBusinessController.setText(form.at(2));
            profile->city.set(location.at(0));
            profile->state.set(location.at(1));
            profile->country.set(location.at(2));
            // Three rules are tested by one list: the banner is passed over, the status matches in
            // any case ("Logo"), and the first match wins over logo2.png. The address is expected
            // without its surrounding spaces.
            if (loaded)
                profile->userProfile.set(
                    loadedProfile(u"Car Care"_qs, u"Wash"_qs,
                                  {{u"https://cdn.example/banner.png"_qs, u"banner"_qs},
                                   {u" https://cdn.example/logo.png "_qs, u"Logo"_qs},
                                   {u"https://cdn.example/logo2.png"_qs, u"logo"_qs}}));
        }
        const corvane::QrBusinessDetails details = CardActionHelper::collectBusinessDetails();
        QCOMPARE(details.name, name);
        QCOMPARE(details.tradeLine, trade);
        QCOMPARE(details.logoUrl, logo);
        QCOMPARE(details.place, place);
    }

    void failureWhileCollectingLeavesOutThePlace() {
        // The reader is replaced for the whole process, not for one call. This one fills in the
        // name and the place before it throws, so the test can tell what is kept (the name) from
        // what is dropped (the place).
        CardActionHelper::setBusinessDetailsReader([](corvane::QrBusinessDetails& details) {
            details.name = u"Ravi Motors"_qs;
            details.place = u"Pune"_qs;
            throw std::runtime_error("profile went away");
        });
        testsupport::LogCapture capture;
        const corvane::QrBusinessDetails details = CardActionHelper::collectBusinessDetails();
        // Put back before the first comparison: a failing QCOMPARE returns at once and would leave
        // the throwing reader in place for the tests that follow.
        CardActionHelper::setBusinessDetailsReader(&corvane::CardActionBusinessDetails::read);
        QCOMPARE(details.name, Opt(u"Ravi Motors"_qs));
        QCOMPARE(details.place, none);
        QCOMPARE(capture.withStart(u"Error getting business info: profile went away"_qs).size(), 1);
    }

    // A profile whose only image is a banner gives no logo; the first image is not taken as a
    // substitute.
    void noLogoWithoutALogoImage() {
        auto profile = platform::state::Registry::instance().put<ProfileDetailController>(
            [] { return std::make_shared<ProfileDetailController>(); });
        profile->userProfile.set(
            loadedProfile(none, none, {{u"https://cdn.example/banner.png"_qs, u"banner"_qs}}));
        QCOMPARE(CardActionHelper::collectBusinessDetails().logoUrl, none);
    }

    // A whole amount keeps one decimal, so 1500 reads "1500.0". Zero, a negative amount and an
    // absent one give no line at all, rather than a line with zero.
    void amountLine() {
        QCOMPARE(CardActionHelper::amountLine(1500), Opt(u"Amount: ₹1500.0"_qs));
        QCOMPARE(CardActionHelper::amountLine(99.5), Opt(u"Amount: ₹99.5"_qs));
        QCOMPARE(CardActionHelper::amountLine(0), none);
        QCOMPARE(CardActionHelper::amountLine(-20), none);
        QCOMPARE(CardActionHelper::amountLine(std::nullopt), none);
    }

    void cardDrawsTheCodeOfTheAddress() {
        const QImage card =
            render(u"Ravi Motors"_qs, 1500, u"Pune, India"_qs, none, u"Garage - Repair"_qs);
        QCOMPARE(card.size(), QSize(800, 1200));
        int width = 0;
        // The modules come back as one flat list, row after row, with the side length through the
        // pointer; row 2, column 3 is at index 2 * width + 3.
        const QList<bool> modules = CardActionHelper::qrModules(kPayUrl, &width);
        // The smallest QR code has 21 modules a side, so this rules out an empty or failed
        // encoding before the division below.
        QVERIFY(width > 20);
        const QRect bounds = codeBounds(card);
        // The code fills its 280 box (560 pixels at ratio 2); the finder corners are dark.
        QVERIFY2(std::abs(bounds.width() - 560) <= 2, qPrintable(QString::number(bounds.width())));
        QCOMPARE(bounds.width(), bounds.height());
        // Kept as a fraction, since 560 is rarely a multiple of the width: 33 modules give about
        // 16.97 pixels each, and rounding that would drift across the code.
        const double module = 560.0 / width;
        for (int row = 0; row < width; ++row)
            for (int column = 0; column < width; ++column) {
                // Samples the middle of each module, away from blended edges. At 16.97 pixels a
                // module, column 0 is read 8 pixels from the left edge and column 1 at 25.
                const QPoint centre(bounds.left() + int((column + 0.5) * module),
                                    bounds.top() + int((row + 0.5) * module));
                QCOMPARE(isBlack(card.pixel(centre)), modules.at(row * width + column));
            }
    }

    void amountLineOnlyAboveZero() {
        const QImage without = render(u"Ravi"_qs, std::nullopt, u"Pune"_qs);
        QCOMPARE(render(u"Ravi"_qs, 0, u"Pune"_qs), without);
        QCOMPARE(render(u"Ravi"_qs, -5, u"Pune"_qs), without);
        // The positive amount has to change the picture; without this check, three identical
        // images would pass even if the amount were never drawn.
        QVERIFY(render(u"Ravi"_qs, 1500, u"Pune"_qs) != without);
    }

    void noInventedBusiness() {
        const QImage card = render(none, 1500, none);
        QCOMPARE(card.size(), QSize(800, 1200));
        const QRect code = codeBounds(card);
        // A null rectangle would turn the check above the code into an empty range that passes, so
        // the code must be found first.
        QVERIFY(code.isValid());
        // Nothing is written above the code (no placeholder name or trade) ...
        QCOMPARE(darkRows(card, 0, code.top() - 40), 0);
        // ... while the amount and "Scan to Make Payment" are below it.
        QVERIFY(darkRows(card, code.bottom() + 40, card.height()) > 20);
        // A card with a name does write above the code.
        const QImage named = render(u"Ravi Motors"_qs, 1500, none);
        // The counterpart of the zero above: it shows that darkRows does see a name, so the zero
        // means that nothing was written.
        QVERIFY(darkRows(named, 0, codeBounds(named).top() - 40) > 10);
    }

    void logoIsDrawnWhenItLoads() {
        env->api.setAnswer(u"/logo.png"_qs, FakeAnswer::raw(logoPng(), "image/png"));
        const QImage without = render(u"Ravi"_qs, 10, none);
        const QImage with = render(u"Ravi"_qs, 10, none, env->api.baseUrl() + u"/logo.png"_qs);
        QVERIFY(with != without);
        // The logo is red, cropped to a circle above the name.
        bool red = false;
        // Searches only above the code and ends both loops at the first red pixel. White fails the
        // green limit, so the card's background does not count.
        for (int y = 0; y < codeBounds(with).top() && !red; ++y)
            for (int x = 0; x < with.width() && !red; ++x)
                red = qRed(with.pixel(x, y)) > 200 && qGreen(with.pixel(x, y)) < 90;
        QVERIFY(red);
    }

    void silentLogoServerIsLeftOutAfterFiveSeconds() {
        env->api.setAnswer(u"/logo.png"_qs, FakeAnswer::silent());
        const QImage without = render(u"Ravi"_qs, 10, none);
        // Started directly rather than through render, which would run the task to its end before
        // the clock could be moved.
        auto task = CardActionHelper::generateQrCodeImage(
            kPayUrl, u"Ravi"_qs, 10, none, env->api.baseUrl() + u"/logo.png"_qs, none);
        // The request must have reached the server before the clock moves; otherwise the time
        // limit might not be running yet and the advance would miss it.
        QVERIFY(env->api.waitForRequestsTo(u"/logo.png"_qs, 1));
        // 4999 and 1 make up the 5000 ms of the limit, with pending events handled in between.
        env->clock.advance(4999);
        QCoreApplication::processEvents();
        env->clock.advance(1);
        const auto bytes = testsupport::runTask(std::move(task));
        QVERIFY(bytes);
        // Equality with the card that never had a logo means that no gap or frame is left where it
        // would have been.
        QCOMPARE(QImage::fromData(*bytes, "PNG"), without);
        // No answer is set for this path, which covers a logo that fails to load rather than one
        // that stays silent.
        const QImage failed = render(u"Ravi"_qs, 10, none, env->api.baseUrl() + u"/missing.png"_qs);
        QCOMPARE(failed, without);
    }

    void placeholderWhenTheCardCannotBeDrawn() {
        testsupport::LogCapture capture;
        // Beyond the capacity of any QR code, whose largest version holds 2953 bytes, so drawing
        // the card has to fail.
        const QString tooLong(5000, QLatin1Char('x'));
        const QImage fallback = render(u"Ravi"_qs, 1500, none, none, none, tooLong);
        QCOMPARE(fallback.size(), QSize(400, 400));
        QCOMPARE(capture.withStart(u"Error generating QR code: "_qs).size(), 1);
        // The placeholder names the amount: without one it is another picture.
        const QImage withoutAmount = render(u"Ravi"_qs, 0, none, none, none, tooLong);
        QCOMPARE(withoutAmount.size(), QSize(400, 400));
        // The same capture is still running, so the count is the sum of both failures.
        QCOMPARE(capture.withStart(u"Error generating QR code: "_qs).size(), 2);
        QVERIFY(withoutAmount != fallback);
        // The same card drawn again gives the same placeholder.
        QCOMPARE(render(u"Ravi"_qs, 1500, none, none, none, tooLong), fallback);
    }

    void blankAddressIsRefused() {
        logouttest::AppWindow app;
        CardRecord record;
        record.getQrUrl = text(u"  "_qs);
        testsupport::runTask(CardActionHelper::handlePdfShareQrCodeWhatsApp(record));
        QCOMPARE(app.toastText(), u"No QR code URL available to share"_qs);
        // The refusal comes before the host is asked for its installed apps, and an address of
        // spaces counts as missing.
        QVERIFY(env->fakes.hostChannels->calls().isEmpty());
    }

    void shareOnTheDesktop() {
        // Replaces the fake channels set up by the environment, so the handler meets the answers
        // of a real desktop host.
        platform::services::Services::instance().setHostChannels(
            std::make_shared<platform::services::DesktopHostChannels>());
        logouttest::AppWindow app;
        CardRecord record;
        record.getQrUrl = text(kPayUrl);
        record.getDueAmount = [] { return std::optional<double>(1500); };
        testsupport::runTask(CardActionHelper::handlePdfShareQrCodeWhatsApp(record));
        QCOMPARE(app.toastText(),
                 u"WhatsApp or WhatsApp Business is not installed on this device"_qs);
        // Written into the cache folder, then deleted.
        QVERIFY(QDir(env->fakes.desktopPaths->cacheDirectory()).exists());
        // QDir::isEmpty() is also true for a folder that does not exist; the check before it shows
        // that the folder was really created.
        QVERIFY(QDir(env->fakes.desktopPaths->cacheDirectory()).isEmpty());
    }

    // An empty `errorCode` stands for a share that succeeds, and `kept` says whether the PNG is
    // still in the folder afterwards. Only the completed share keeps it; cancelling and both
    // errors delete it.
    void shareOutcomes_data() {
        QTest::addColumn<QStringList>("apps");
        QTest::addColumn<QString>("errorCode");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("kept");
        QTest::newRow("shared") << QStringList{u"whatsapp"_qs} << ""
                                << "" << true;
        QTest::newRow("two apps, cancelled") << QStringList{u"whatsapp"_qs, u"w4b"_qs} << ""
                                             << "" << false;
        QTest::newRow("share failed") << QStringList{u"w4b"_qs} << "SHARE_FAILED"
                                      << "Failed to share QR code to WhatsApp" << false;
        QTest::newRow("invalid arguments") << QStringList{u"w4b"_qs} << "INVALID_ARGUMENTS"
                                           << "Invalid file path or arguments" << false;
    }
    void shareOutcomes() {
        QFETCH(QStringList, apps);
        QFETCH(QString, errorCode);
        QFETCH(QString, toast);
        QFETCH(bool, kept);
        auto& channels = *env->fakes.hostChannels;
        // No cache folder from this host: the temporary folder is used.
        channels.setAnswer(kWhatsApp, u"getInstalledWhatsAppApps"_qs, apps);
        if (errorCode.isEmpty())
            channels.setAnswer(kWhatsApp, u"shareFileToWhatsApp"_qs, QVariant());
        else
            channels.setError(kWhatsApp, u"shareFileToWhatsApp"_qs, errorCode);
        logouttest::AppWindow app;
        CardRecord record;
        record.getQrUrl = text(kPayUrl);
        record.getPhoneNumber = text(u"09876543210"_qs);
        record.getCountryCode = text(u"+91"_qs);
        // Held in a variable because with two apps the handler waits for a choice; running it to
        // its end here would block before the dialog could be cancelled.
        auto running = CardActionHelper::handlePdfShareQrCodeWhatsApp(record);
        if (apps.size() > 1) {
            QVERIFY(QTest::qWaitFor([&app] { return app.overlays->topModalContent() != nullptr; }));
            QTest::mouseClick(app.overlays->topModalContent()->findChild<QPushButton*>(
                                  u"whatsAppDialogCancel"_qs),
                              Qt::LeftButton);
        }
        testsupport::runTask(std::move(running));
        QCOMPARE(app.toastText(), toast);
        const QDir folder(env->fakes.desktopPaths->temporaryDirectory());
        const QStringList files = folder.entryList({u"qr_*.png"_qs}, QDir::Files);
        QCOMPARE(files.size(), kept ? 1 : 0);
        if (kept) {
            // The file name takes its number from the fake clock, which this test does not move,
            // so the time read now is the one used when the file was written.
            QCOMPARE(files.first(), u"qr_%1.png"_qs.arg(env->clock.now().toMSecsSinceEpoch()));
            const auto share = channels.calls().last();
            // The leading 0 of the local number and the plus sign of the country code are dropped:
            // "+91" and "09876543210" give "919876543210".
            QCOMPARE(share.arguments.value(u"phoneNumber"_qs).toString(), u"919876543210"_qs);
            QCOMPARE(share.arguments.value(u"packageName"_qs).toString(), u"com.whatsapp"_qs);
            QCOMPARE(QImage(folder.filePath(files.first())).size(), QSize(800, 1200));
        }
    }
};

VELKORA_TEST(QrCardTest)
#include "tst_qr_card.moc"
