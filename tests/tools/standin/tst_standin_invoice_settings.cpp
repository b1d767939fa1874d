// The stand-in's invoice layout endpoints: the terms each business starts with and the terms it
// adds (an empty text refused), the footer brand logos with pictures it serves, the form update
// that clears the chosen terms and logos with empty lists, and the header image sent with a
// multipart update, kept and answered with its address.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "corvane/models/entity/invoice_footer_logo_list_entity.h"
#include "corvane/models/entity/invoice_setting_entity.h"
#include "corvane/models/entity/invoice_terms_and_condition_list_entity.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QUrl>

using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// Encodes a small gray picture in memory as PNG. The header image test calls it twice, once for
// the upload and once for the expected bytes, so two calls have to give the same result.
QByteArray pngBytes() {
    QImage image(40, 12, QImage::Format_RGB32);
    // A new QImage has undefined pixels. Without the fill, two calls could encode different
    // pictures and the byte comparison would fail at random.
    image.fill(Qt::gray);
    QByteArray bytes;
    // QBuffer writes straight into the array it points to, so the array is declared first and
    // outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

corvane::InvoiceSettingData storedSetting(SignedInStandin& s) {
    const auto entity = corvane::InvoiceSettingEntity::fromJson(
        s.client->post(QStringLiteral("invoice_setting_list")));
    return entity.invoiceSetting.value_or(corvane::InvoiceSettingData{});
}

} // namespace

class StandinInvoiceSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void termsStartWithAFewAndGrow() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456801"));
        const auto first = corvane::InvoiceTermsAndConditionListEntity::fromJson(
            s.client->post(QStringLiteral("invoice_terms_and_condition_list")));
        QCOMPARE(first.status, 1);
        // The optional is tested before its size is read. QVERIFY leaves the slot on failure, so
        // the later uses of the list are not reached without one.
        QVERIFY(first.termsAndConditions && first.termsAndConditions->size() >= 2);

        JsonObject body;
        // The spaces at both ends are deliberate: the list is later expected to hold the text
        // without them.
        body["terms_and_conditions"] = "  No credit after delivery  ";
        QCOMPARE(intAt(s.client->post(QStringLiteral("invoice_terms_and_condition_add"), body),
                       "status"),
                 1);
        // Not an empty string but three spaces, so the refusal has to look at the trimmed text.
        body["terms_and_conditions"] = "   ";
        const JsonObject refused =
            s.client->post(QStringLiteral("invoice_terms_and_condition_add"), body);
        QCOMPARE(intAt(refused, "status"), 0);
        QVERIFY(!textAt(refused, "message").isEmpty());

        const auto after = corvane::InvoiceTermsAndConditionListEntity::fromJson(
            s.client->post(QStringLiteral("invoice_terms_and_condition_list")));
        // Two adds were sent and one was refused, so the list grows by exactly one: a start of 2
        // terms must give 3.
        QCOMPARE(after.termsAndConditions->size(), first.termsAndConditions->size() + 1);
        // Relies on the list ending with the newest term.
        QCOMPARE(after.termsAndConditions->last().termsAndConditions,
                 QStringLiteral("No credit after delivery"));

        // Another business sees only its own terms.
        SignedInStandin other;
        other.signInGarage(QStringLiteral("9123456802"));
        const auto theirs = corvane::InvoiceTermsAndConditionListEntity::fromJson(
            other.client->post(QStringLiteral("invoice_terms_and_condition_list")));
        // The expected size comes from the list read before the add, so it is the starting count
        // and not the grown one.
        QCOMPARE(theirs.termsAndConditions->size(), first.termsAndConditions->size());
    }

    void footerLogosServeTheirPictures() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456803"));
        const auto logos = corvane::InvoiceFooterLogoListEntity::fromJson(
            s.client->post(QStringLiteral("invoice_footer_logo_list")));
        QCOMPARE(logos.status, 1);
        QVERIFY(logos.invoiceFooterLogos && logos.invoiceFooterLogos->size() >= 3);
        for (const auto& logo : *logos.invoiceFooterLogos) {
            QVERIFY(logo.id.has_value());
            QVERIFY(!logo.brandName.value_or(QString()).isEmpty());
            // Starts at 0, which is no HTTP success, so the check for 200 holds only if the
            // request filled it in.
            int status = 0;
            const QByteArray picture =
                s.client->get(QUrl(logo.imageUrl.value_or(QString())).path(), &status);
            QCOMPARE(status, 200);
            // Status 200 alone would also pass for a body that is no picture, so the bytes are
            // decoded. QImage::fromData gives a null image when it can't read them.
            QVERIFY(!QImage::fromData(picture).isNull());
        }
    }

    void formUpdateClearsSelections() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456804"));
        // Gives all three fields a value first; otherwise the clearing below would have nothing to
        // clear.
        QCOMPARE(intAt(s.client->multipart(
                           QStringLiteral("invoice_setting_update"),
                           {{QStringLiteral("invoice_term_id"), QStringLiteral("1,2")},
                            {QStringLiteral("invoice_footer_logo_id"), QStringLiteral("3")},
                            {QStringLiteral("is_check_round_off"), QStringLiteral("1")}}),
                       "status"),
                 1);
        QCOMPARE(storedSetting(s).invoiceTermId, QStringLiteral("1,2"));
        QCOMPARE(storedSetting(s).invoiceFooterLogoId, QStringLiteral("3"));
        QCOMPARE(storedSetting(s).isCheckRoundOff, QStringLiteral("1"));

        // The two lists are sent with empty values, and the round-off field is not sent at all.
        // Sent but empty means clear, left out means keep.
        QCOMPARE(intAt(s.client->multipart(QStringLiteral("invoice_setting_update"),
                                           {{QStringLiteral("invoice_term_id"), QString()},
                                            {QStringLiteral("invoice_footer_logo_id"), QString()}}),
                       "status"),
                 1);
        QCOMPARE(storedSetting(s).invoiceTermId, QString());
        QCOMPARE(storedSetting(s).invoiceFooterLogoId, QString());
        // The field left out of the second update still has the value from the first.
        QCOMPARE(storedSetting(s).isCheckRoundOff, QStringLiteral("1"));
    }

    void headerImageKeptWithItsAddress() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456805"));
        // The last argument is the file part: field name, file name and content.
        const JsonObject answer = s.client->multipart(
            QStringLiteral("invoice_setting_update"),
            {{QStringLiteral("invoice_header_image_check"), QStringLiteral("1")}},
            {{QStringLiteral("invoice_header_image"), QStringLiteral("header.png"), pngBytes()}});
        QCOMPARE(intAt(answer, "status"), 1);
        const QString url = textAt(answer, "header_image_url");
        QVERIFY(!url.isEmpty());
        const auto stored = storedSetting(s);
        // The address answered by the update and the one in the stored setting must be the same
        // text.
        QCOMPARE(stored.headerImageUrl, url);
        QCOMPARE(stored.invoiceHeaderImageCheck, QStringLiteral("1"));
        int status = 0;
        // Compares byte for byte, so a picture that was encoded anew on the way would fail even if
        // it looked the same. The status is written by this request and can be checked only after
        // it.
        QCOMPARE(s.client->get(QUrl(url).path(), &status), pngBytes());
        QCOMPARE(status, 200);
    }
};

VELKORA_TEST(StandinInvoiceSettingsTest)
#include "tst_standin_invoice_settings.moc"
