// The stand-in's business profile save: the fields and photos it stores come back in the next
// "getprofile", a fixed photo slot keeps one photo, unknown master ids are refused, and a
// business with a name, a location and a Card/Board photo has completed its registration step.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_server.h"

#include <QTest>

using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// Each call posts a new getprofile request, so the result reflects what is stored at that moment.
// Returning by value gives the caller an object that outlives the temporary answer it was taken
// from.
JsonObject businessOf(SignedInStandin& s) {
    return s.client->post(QStringLiteral("getprofile"))
        .at("profile")
        .as_object()
        .at("bussiness_profile_data")
        .as_object();
}

// The step comes back as text, so tests compare it with "3" before the business profile is
// complete and with "4" after.
QString stepOf(SignedInStandin& s) {
    return textAt(s.client->post(QStringLiteral("user_registration_step")), "registration_step");
}

} // namespace

class StandinBusinessProfileTest : public QObject {
    Q_OBJECT
private slots:
    void aSavedBusinessProfileComesBackAndCompletesTheStep() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456731"));
        // A newly signed-in garage starts at step 3, which gives the later checks a known starting
        // point.
        QCOMPARE(stepOf(s), QStringLiteral("3"));

        // A name and a location without a Card/Board photo do not complete it.
        QCOMPARE(intAt(s.client->multipart(
                           QStringLiteral("update_business_profile"),
                           {{QStringLiteral("business_name"), QStringLiteral("Sai Motors")},
                            {QStringLiteral("business_location"), QStringLiteral("Baner, Pune")},
                            {QStringLiteral("business_city"), QStringLiteral("Pune")},
                            {QStringLiteral("website"), QStringLiteral("sai.example")},
                            {QStringLiteral("bussiness_image_status"), QStringLiteral("gst")}},
                           {{QStringLiteral("bussiness_image[]"), QStringLiteral("gst.pdf"),
                             QByteArray("pdf")}}),
                       "status"),
                 1);
        // The only file so far has the status gst, so the step must not move although the name and
        // location are already stored.
        QCOMPARE(stepOf(s), QStringLiteral("3"));

        // The photo completes it; a second Card/Board photo replaces the first.
        for (const char* name : {"card1.jpg", "card2.jpg"}) {
            // Each round sends two files for two different kinds of slot, and neither round
            // repeats the name or location. Reaching step 4 afterwards therefore also depends on
            // the first save's fields being kept.
            QCOMPARE(intAt(s.client->multipart(QStringLiteral("update_business_profile"),
                                               {{QStringLiteral("bussiness_image_status"),
                                                 QStringLiteral("Card/Board,Other Business 1")}},
                                               {{QStringLiteral("bussiness_image[]"),
                                                 QString::fromLatin1(name), QByteArray("jpeg")},
                                                {QStringLiteral("bussiness_image[]"),
                                                 QStringLiteral("more.jpg"), QByteArray("jpeg")}}),
                           "status"),
                     1);
        }
        QCOMPARE(stepOf(s), QStringLiteral("4"));

        const JsonObject business = businessOf(s);
        QCOMPARE(textAt(business, "business_name"), QStringLiteral("Sai Motors"));
        QCOMPARE(textAt(business, "business_location"), QStringLiteral("Baner, Pune"));
        QCOMPARE(textAt(business, "website"), QStringLiteral("sai.example"));
        QStringList statuses;
        for (const auto& image : business.at("business_images").as_array()) {
            const JsonObject entry = image.as_object();
            statuses.append(textAt(entry, "status"));
            // The status starts at 0 for each image, so a 200 can only come from this image's own
            // request.
            int httpStatus = 0;
            const QString url = textAt(entry, "image_url");
            // The stored address is cut down to the path from "/uploads/" onwards before it is
            // fetched. If that part were not found, indexOf would give -1 and mid would pass the
            // whole address on.
            s.client->get(url.mid(url.indexOf(QStringLiteral("/uploads/"))), &httpStatus);
            QCOMPARE(httpStatus, 200);
        }
        // After the first save the list is gst; round one adds Card/Board and Other Business 1.
        // Round two removes the old Card/Board and adds both again at the end, so Other Business 1
        // appears twice while Card/Board appears once and now comes third.
        QCOMPARE(statuses,
                 (QStringList{"gst", "Other Business 1", "Card/Board", "Other Business 1"}));
    }

    void unknownMasterIdsAreRefused() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456732"));
        // The three keys go out in separate requests, so each has to be refused by itself and one
        // failing check cannot hide that another id was accepted.
        for (const auto& [key, value] :
             {std::pair{"category_id", "999999"}, std::pair{"sub_category_id", "999999"},
              std::pair{"service_id", "999999"}}) {
            const JsonObject answer =
                s.client->multipart(QStringLiteral("update_business_profile"),
                                    {{QString::fromLatin1(key), QString::fromLatin1(value)}});
            QCOMPARE(intAt(answer, "status"), 0);
        }
    }
};

VELKORA_TEST(StandinBusinessProfileTest)

#include "tst_standin_business_profile.moc"
