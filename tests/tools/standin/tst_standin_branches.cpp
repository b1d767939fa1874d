// The owner's branches in the stand-in: a branch saved under its verified manager is listed
// after the business itself, with the manager as its partner and its files by status; a second
// save updates it, keeping what it leaves out; the list pages ten at a time and filters by the
// search text; a save for the owner, an unknown person or an unverified number is refused.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonObject;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// Each test function and data row builds a fixture of its own, so the checks on the number of
// branches can count from zero. The signed-in user becomes a garage named Sharma Motors, the name
// the list tests expect in the first row.
struct BranchFixture : SignedInStandin {
    BranchFixture() {
        // Signing in comes before the update because the WHERE clause picks the row by me. An
        // UPDATE that matches no row changes nothing, and the business name would then be absent
        // from every list.
        signIn(QStringLiteral("9123456783"));
        server.store().exec(
            QStringLiteral("UPDATE users SET business_name = 'Sharma Motors', login_type = 'garage'"
                           " WHERE id = ?"),
            {me});
    }

    // A manager whose mobile number the owner verified; their id.
    qint64 verifiedManager(const QString& phone) {
        // One JSON object serves both requests: the send call gets the phone, country code and
        // "branch" marker, and the verify call gets the same three plus the code and the user id.
        JsonObject mobile;
        mobile["phoneno"] = platform::json::toJsonString(phone);
        mobile["countryCode"] = "+91";
        mobile["is_verify"] = "branch";
        const JsonObject sent = client->post(QStringLiteral("send_resend_otp"), mobile);
        // The order of the two posts is fixed, since the code is read after the send call and the
        // user id comes from that call's answer.
        mobile["otp"] = platform::json::toJsonString(lastCode);
        mobile["user_id"] = sent.at("user_id");
        const JsonObject verified = client->post(QStringLiteral("verify_phone"), mobile);
        return verified.at("user_id").to_number<qint64>();
    }

    // The field list is taken by value, so putting user_id in front leaves the caller's list as it
    // was. The manager's id is what ties a save to a branch: a second save with the same id
    // updates the first one's row.
    JsonObject save(qint64 manager, QList<QPair<QString, QString>> fields,
                    const QList<standintest::FilePart>& files = {}) {
        fields.prepend({QStringLiteral("user_id"), QString::number(manager)});
        return client->multipart(QStringLiteral("branch_add_update_business_profile"), fields,
                                 files);
    }

    // The page is sent on each call, but the search key is left out when the text is empty, so a
    // plain list(1) exercises the request without any filter.
    JsonObject list(qint64 page, const QString& search = {}) {
        JsonObject body;
        body["page"] = page;
        if (!search.isEmpty())
            body["search"] = platform::json::toJsonString(search);
        return client->post(QStringLiteral("branch_list"), body);
    }
};

// The names keep the order of the rows in the answer, so a comparison with a list checks the
// sorting and the page limits as well as the content.
QStringList branchNamesOf(const JsonObject& answer) {
    QStringList out;
    for (const Json& row : answer.at("branchs").as_array())
        out.append(textAt(row.as_object(), "business_name"));
    return out;
}

} // namespace

class StandinBranchesTest : public QObject {
    Q_OBJECT

private slots:
    void aSavedBranchIsListedAndUpdated() {
        BranchFixture f;
        const qint64 manager = f.verifiedManager(QStringLiteral("9000077777"));
        // The two entries of the status text stand for the two file parts in the same order:
        // card.jpg goes with Card/Board and gst.pdf with gst.
        const JsonObject saved =
            f.save(manager,
                   {{QStringLiteral("username"), QStringLiteral("Kiran Rao")},
                    {QStringLiteral("business_name"), QStringLiteral("Sharma Motors North")},
                    {QStringLiteral("business_pan_number"), QStringLiteral("ABCDE1234F")},
                    {QStringLiteral("website"), QStringLiteral("north.example")},
                    {QStringLiteral("bussiness_image_status"), QStringLiteral("Card/Board,gst")}},
                   {{QStringLiteral("bussiness_image[]"), QStringLiteral("card.jpg"), "jpg"},
                    {QStringLiteral("bussiness_image[]"), QStringLiteral("gst.pdf"), "pdf"}});
        QCOMPARE(saved.at("status").to_number<qint64>(), 1);
        QCOMPARE(textAt(saved, "message"), u"Branch business profile updated successfully"_qs);

        JsonObject answer = f.list(1);
        // A failed QCOMPARE returns from the test function, so the access to row 1 below is
        // reached only when both rows exist. The owner's business takes row 0 and the branch row
        // 1.
        QCOMPARE(branchNamesOf(answer),
                 (QStringList{u"Sharma Motors"_qs, u"Sharma Motors North"_qs}));
        JsonObject branch = answer.at("branchs").as_array().at(1).as_object();
        // A branch is listed under its manager's user id, which is why the same number appears
        // again as the partner's id.
        QCOMPARE(branch.at("id").to_number<qint64>(), manager);
        // The value was sent as business_pan_number and comes back under the shorter key
        // pan_number.
        QCOMPARE(textAt(branch, "pan_number"), u"ABCDE1234F"_qs);
        const JsonObject partner = branch.at("partner").as_array().at(0).as_object();
        QCOMPARE(partner.at("id").to_number<qint64>(), manager);
        QCOMPARE(textAt(partner, "username"), u"Kiran Rao"_qs);
        QCOMPARE(textAt(partner, "phoneno"), u"9000077777"_qs);
        QStringList statuses;
        for (const Json& image : branch.at("business_image").as_array())
            statuses.append(textAt(image.as_object(), "status"));
        QCOMPARE(statuses, (QStringList{u"Card/Board"_qs, u"gst"_qs}));

        // A second save changes what it sends; the rest stays, a new Card/Board replaces the old.
        f.save(manager,
               {{QStringLiteral("business_name"), QStringLiteral("Sharma Motors West")},
                {QStringLiteral("bussiness_image_status"), QStringLiteral("Card/Board")}},
               {{QStringLiteral("bussiness_image[]"), QStringLiteral("card2.jpg"), "jpg"}});
        answer = f.list(1);
        QCOMPARE(branchNamesOf(answer),
                 (QStringList{u"Sharma Motors"_qs, u"Sharma Motors West"_qs}));
        branch = answer.at("branchs").as_array().at(1).as_object();
        // Only the first save sent the website, so finding it here shows that a field left out of
        // an update keeps its stored value.
        QCOMPARE(textAt(branch, "website"), u"north.example"_qs);
        // Two images are expected: the first save's gst file and the new Card/Board. Adding
        // without replacing would give three, and clearing all files first would give one.
        QCOMPARE(branch.at("business_image").as_array().size(), std::size_t(2));
        // The count is read from the table itself, to show that the second save changed the
        // existing row and did not insert another.
        QCOMPARE(f.server.store().number(QStringLiteral("SELECT count(*) FROM branches")), 1);
    }

    void pagesAndSearch() {
        BranchFixture f;
        // Eleven branches and the business itself make twelve rows, enough to fill one page of ten
        // and leave two. The counter is padded to two digits so that each phone number has ten
        // digits, from 9000010001 to 9000010011.
        for (int i = 1; i <= 11; ++i) {
            const qint64 manager =
                f.verifiedManager(QStringLiteral("90000100%1").arg(i, 2, 10, QLatin1Char('0')));
            // Odd numbers are named North and even ones South, which gives six North branches (1,
            // 3, 5, 7, 9, 11) and five South.
            f.save(manager,
                   {{QStringLiteral("business_name"),
                     QStringLiteral("%1 Hub %2").arg(i % 2 ? u"North"_qs : u"South"_qs).arg(i)}});
        }
        // The business counts towards the page size, so page 1 holds Sharma Motors and hubs 1 to
        // 9, and page 2 starts at hub 10.
        QCOMPARE(branchNamesOf(f.list(1)).size(), 10);
        QCOMPARE(branchNamesOf(f.list(2)), (QStringList{u"South Hub 10"_qs, u"North Hub 11"_qs}));
        // A page past the end still answers with a list, only an empty one.
        QVERIFY(branchNamesOf(f.list(3)).isEmpty());
        // The lower-case search text finds all six "North Hub" names, so the match ignores case.
        // The next check shows that the filter covers the owner's business as well as the
        // branches.
        QCOMPARE(branchNamesOf(f.list(1, u"north"_qs)).size(), 6);
        QCOMPARE(branchNamesOf(f.list(1, u"Sharma"_qs)), QStringList{u"Sharma Motors"_qs});
    }

    void refusals_data() {
        // This column is a key that refusals() turns into a manager id; "no name" has no test of
        // its own there and takes the final else.
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("message");
        QTest::newRow("the owner") << "owner"
                                   << "User not found";
        QTest::newRow("nobody") << "nobody"
                                << "User not found";
        QTest::newRow("a number not verified") << "unverified"
                                               << "Please verify mobile number first";
        QTest::newRow("a new branch without a name") << "no name"
                                                     << "Please enter Business Name";
    }
    void refusals() {
        QFETCH(QString, who);
        QFETCH(QString, message);
        BranchFixture f;
        // The list works before any branch exists, so a status of 0 later on belongs to the save
        // and not to the session.
        QCOMPARE(f.list(1).at("status").to_number<qint64>(), 1);
        qint64 manager = 0;
        if (who == QLatin1String("owner"))
            manager = f.me;
        else if (who == QLatin1String("nobody"))
            manager = 99999;
        else if (who == QLatin1String("unverified")) {
            // The code is requested but never sent back. The send call already gives the person an
            // id, so this row reaches the check for a verified number instead of ending as an
            // unknown user.
            JsonObject mobile;
            mobile["phoneno"] = "9000088888";
            mobile["countryCode"] = "+91";
            manager = f.client->post(QStringLiteral("send_resend_otp"), mobile)
                          .at("user_id")
                          .to_number<qint64>();
        } else {
            // The manager is fully verified here, which leaves the absent business name as the
            // only reason to refuse.
            manager = f.verifiedManager(QStringLiteral("9000099999"));
        }
        QList<QPair<QString, QString>> fields;
        // The other rows do send a name, so their refusal cannot come from that rule.
        if (who != QLatin1String("no name"))
            fields.append({QStringLiteral("business_name"), QStringLiteral("X Branch")});
        const JsonObject answer = f.save(manager, fields);
        QCOMPARE(answer.at("status").to_number<qint64>(), 0);
        QCOMPARE(textAt(answer, "message"), message);
        // A refused save must leave no row behind, whichever check stopped it.
        QCOMPARE(f.server.store().number(QStringLiteral("SELECT count(*) FROM branches")), 0);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the .moc include below must stay: it brings in the
// meta-object code through which Qt Test finds the private slots.
VELKORA_TEST(StandinBranchesTest)
#include "tst_standin_branches.moc"
