// The employee records of the stand-in: the job titles and permission groups it offers, the save
// of a new or existing employee with its documents and permissions, the one-employee answer of
// the employee list, and what a saved employee may then do.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/permission_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QRegularExpression>
#include <QTest>
#include <QUrl>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::FilePart;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

using Fields = QList<QPair<QString, QString>>;

// The verified person's number ties the fixture together: his account is created with it, fields()
// sends it, listedId() finds the saved row by it, and tests sign in as the employee with it.
const QString kPhone = QStringLiteral("9812345678");

// Signs in a garage owner and adds two user accounts, but no employee. Each test therefore starts
// from an empty employee list and makes its first entry through save().
struct EmployeesFixture : SignedInStandin {
    qint64 verified = 0;
    qint64 unverified = 0;

    EmployeesFixture() {
        signInGarage(QStringLiteral("9123456785"));
        // The owner's type is written straight to his user row. Tests that need another kind of
        // business overwrite it the same way before saving an employee.
        server.store().exec(QStringLiteral("UPDATE users SET login_type = 'garage' WHERE id = ?"),
                            {me});
        verified = addUser(kPhone, true);
        unverified = addUser(QStringLiteral("9812345679"), false);
    }
    // The mobile number counts as verified for both accounts; isVerified decides only about the
    // e-mail. The "unverified" person is thus refused for the e-mail alone. The returned id is a
    // user id, not that of an employee row.
    qint64 addUser(const QString& phone, bool isVerified) {
        return server.store().insert(
            QStringLiteral("INSERT INTO users (phone, country_code, username, email, verify_sms,"
                           " verify_email, created_at) VALUES (?, '+91', 'Asha', ?, 1, ?, ?)"),
            {phone, QStringLiteral("asha@example.com"), isVerified ? 1 : 0, server.nowText()});
    }
    // Counts the employees of every owner, so zero after a refused save means that no row was left
    // anywhere.
    [[nodiscard]] qint64 employeeCount() {
        return server.store().number(QStringLiteral("SELECT count(*) FROM employees"));
    }
    // The saved fields of a new employee; `changes` replace or add fields.
    static Fields fields(qint64 id, const Fields& changes = {}) {
        // Starts from a complete set that the server accepts, so a test names only what it
        // changes. The permission text maps a group id to type ids, both as text: here types 1 and
        // 2 of group 1 and type 8 of group 2.
        Fields out{{"employee_id", QString::number(id)},
                   {"username", "Asha Patil"},
                   {"phoneno", kPhone},
                   {"countryCode", "+91"},
                   {"email", "asha@example.com"},
                   {"job_title_id", "3"},
                   {"aadhar_number", "123412341234"},
                   {"address", "12 Market Road"},
                   {"location", "Market Road, Pune"},
                   {"city", "Pune"},
                   {"pin_code", "411001"},
                   {"joining_date", "2023-01-02"},
                   {"salary", "18000"},
                   {"commission_yes_no", "no"},
                   {"permission_id", R"([{"1":["1","2"]},{"2":["8"]}])"},
                   {"status", "profile,aadhar"}};
        // A change with a known key replaces the value in place: a new "phoneno" leaves the set at
        // 16 fields. A change cannot remove a field, only send it empty, so a request with fewer
        // fields must be written out in full.
        for (const auto& [key, value] : changes) {
            bool replaced = false;
            for (auto& field : out)
                if (field.first == key) {
                    field.second = value;
                    replaced = true;
                }
            if (!replaced)
                out.append({key, value});
        }
        return out;
    }
    // Both files use the same part name, so only their order links them to the labels in "status":
    // the first is the profile photo, the second the aadhar image.
    static QList<FilePart> files() {
        return {{QStringLiteral("image[]"), QStringLiteral("photo.jpg"), QByteArray("PHOTO")},
                {QStringLiteral("image[]"), QStringLiteral("front.jpg"), QByteArray("AADHAR")}};
    }
    // By default both files go along. A caller that sends other labels in "status" must pass
    // matching parts, since a file without a label is refused.
    JsonObject save(const Fields& sent, const QList<FilePart>& parts = files()) {
        return client->multipart(QStringLiteral("employee_add_update"), sent, parts);
    }
    // The one-employee answer's record; empty when it has none.
    JsonObject employee(qint64 id) {
        // The list endpoint is also the one for a single employee: an employee_id in the body
        // narrows its "data" to that record. The record is returned as a copy, because the answer
        // ends with this function.
        JsonObject body;
        body["employee_id"] = platform::json::toJsonString(QString::number(id));
        const JsonObject answer = client->post(QStringLiteral("garage_shop_employee_list"), body);
        const auto& data = answer.at("data").as_array();
        return data.empty() ? JsonObject() : data.front().as_object();
    }
    // Gives the id of the employee row, which is a different thing from the user id. A new
    // employee is saved under the person's user id, while loading, updating and the status change
    // use this one.
    qint64 listedId() {
        return server.store().number(QStringLiteral("SELECT id FROM employees WHERE phone = ?"),
                                     {kPhone});
    }
};

// "NAME=0/1" of every permission type in a "permission" list.
QStringList grants(const Json& groups) {
    // Flattens the groups into one list that keeps the server's order, with denied types included.
    // Two such lists are therefore equal only if they name the same types in the same order with
    // the same ticks.
    QStringList out;
    for (const Json& group : groups.as_array())
        for (const Json& type : group.as_object().at("permission_type").as_array())
            out << textAt(type.as_object(), "name") + QLatin1Char('=') +
                       (type.as_object().at("check_sub_permission").as_bool() ? QLatin1Char('1')
                                                                              : QLatin1Char('0'));
    return out;
}

// Keeps the order of the images as answered, because the tests also check which one comes first.
QStringList imageStatuses(const JsonObject& profile) {
    QStringList out;
    for (const Json& image : profile.at("user_images").as_array())
        out << textAt(image.as_object(), "status");
    return out;
}

} // namespace

// Each slot and each data row builds a fresh fixture, so saved employees, permissions and codes do
// not carry over from one case to the next.
class StandinEmployeesTest : public QObject {
    Q_OBJECT
private slots:
    // The list page by page with its search, and each row's e-mail, age and job title.
    void listPagesAndSearches() {
        EmployeesFixture f;
        QCOMPARE(textAt(f.save(EmployeesFixture::fields(f.verified)), "status"),
                 QStringLiteral("1"));
        // Eleven rows join the one saved through the form, making 12 in all. The counter is padded
        // to two digits, so the phone numbers run from 9000000000 to 9000000010 and stay ten
        // digits long and distinct.
        for (int i = 0; i < 11; ++i)
            f.server.store().insert(
                QStringLiteral("INSERT INTO employees (owner_id, name, country_code, phone,"
                               " status) VALUES (?, ?, '+91', ?, 'active')"),
                {f.me, QStringLiteral("Worker %1").arg(i),
                 QStringLiteral("90000000%1").arg(i, 2, 10, QChar(u'0'))});
        const auto page = [&f](const char* number, const char* search) {
            JsonObject body;
            body["page"] = platform::json::toJsonString(QString::fromLatin1(number));
            // An empty search text leaves the field out of the request altogether, so those calls
            // ask for the plain list.
            if (*search)
                body["search"] = platform::json::toJsonString(QString::fromLatin1(search));
            return f.client->post(QStringLiteral("garage_shop_employee_list"), body);
        };
        const JsonObject first = page("1", "");
        // Twelve employees at ten to a page make 2 pages: ten rows on the first and the remaining
        // two on the second.
        QCOMPARE(standintest::intAt(first, "total_page"), 2);
        QCOMPARE(first.at("data").as_array().size(), std::size_t(10));
        // The employee saved first is expected at the head of the list, ahead of the eleven added
        // later.
        const JsonObject& asha = first.at("data").as_array().front().as_object();
        QCOMPARE(textAt(asha, "username"), QStringLiteral("Asha Patil"));
        QCOMPARE(textAt(asha, "email"), QStringLiteral("asha@example.com"));
        QVERIFY(!textAt(asha, "time_ago").isEmpty());
        QVERIFY(!textAt(asha.at("profile_data").as_object(), "job_title_name").isEmpty());
        QCOMPARE(page("2", "").at("data").as_array().size(), std::size_t(2));
        const JsonObject searched = page("1", "Worker 1");
        QCOMPARE(searched.at("data").as_array().size(), std::size_t(2)); // 1 and 10
        // The page count follows the rows that match the search, not the whole list of 12, which
        // would give 2.
        QCOMPARE(standintest::intAt(searched, "total_page"), 1);
    }

    // A status of the employee list is kept; an unknown employee or status is refused.
    void statusUpdate_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("answer");
        QTest::newRow("inactive") << u"inactive"_qs << true << 1;
        QTest::newRow("active") << u"active"_qs << true << 1;
        // The capital letter is accepted and also kept: the stored status must afterwards read
        // "Inactive" exactly as it was sent.
        QTest::newRow("as the status list writes it") << u"Inactive"_qs << true << 1;
        QTest::newRow("outside the list") << u"on leave"_qs << true << 0;
        QTest::newRow("unknown employee") << u"inactive"_qs << false << 0;
    }
    void statusUpdate() {
        QFETCH(QString, status);
        QFETCH(bool, known);
        QFETCH(int, answer);
        EmployeesFixture f;
        QCOMPARE(textAt(f.save(EmployeesFixture::fields(f.verified)), "status"),
                 QStringLiteral("1"));
        const qint64 id = f.listedId();
        // The status is read before the request so that a refusal can be shown to have changed
        // nothing.
        const QString before =
            f.server.store()
                .row(QStringLiteral("SELECT status FROM employees WHERE id = ?"), {id})
                ->value(QStringLiteral("status"))
                .toString();
        JsonObject body;
        // The fixture holds a single employee, so 99 above its id names nobody.
        body["employee_id"] = platform::json::toJsonString(QString::number(known ? id : id + 99));
        body["status"] = platform::json::toJsonString(status);
        const JsonObject reply = f.client->post(QStringLiteral("employee_status_update"), body);
        QCOMPARE(standintest::intAt(reply, "status"), answer);
        const QString after =
            f.server.store()
                .row(QStringLiteral("SELECT status FROM employees WHERE id = ?"), {id})
                ->value(QStringLiteral("status"))
                .toString();
        // The real employee's row is read in every case. For the unknown id this shows that the
        // request did not fall on the one employee there is.
        QCOMPARE(after, answer == 1 ? status : before);
    }

    // The form's lists: job titles, and the same groups and types "check_permission" names.
    void offeredLists() {
        EmployeesFixture f;
        const JsonObject titles = f.client->post(QStringLiteral("employee_job_title_list"));
        QCOMPARE(textAt(titles, "status"), QStringLiteral("1"));
        QVERIFY(titles.at("employee_job_title").as_array().size() >= 3);
        const JsonObject offered = f.client->post(QStringLiteral("employee_permission_list"));
        QCOMPARE(textAt(offered, "status"), QStringLiteral("1"));
        const JsonObject checked = f.client->post(QStringLiteral("check_permission"));
        const auto& groups = offered.at("permission_list").as_array();
        const auto& granted = checked.at("permission").as_array();
        // The sizes are compared first, so that one index can be used on both lists. The
        // comparison goes by position: the form's list and the granted list must agree in order as
        // well as in content.
        QCOMPARE(groups.size(), granted.size());
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const JsonObject& group = groups.at(g).as_object();
            QCOMPARE(group.at("id"), granted.at(g).as_object().at("id"));
            // Group ids are answered as JSON integers, although the save expects them back as text
            // keys in "permission_id".
            QVERIFY(group.at("id").is_int64());
            const auto& types = group.at("permission_type").as_array();
            const auto& grantedTypes = granted.at(g).as_object().at("permission_type").as_array();
            QCOMPARE(types.size(), grantedTypes.size());
            for (std::size_t t = 0; t < types.size(); ++t) {
                QCOMPARE(types.at(t).as_object().at("id"), grantedTypes.at(t).as_object().at("id"));
                QCOMPARE(types.at(t).as_object().at("name"),
                         grantedTypes.at(t).as_object().at("name"));
            }
        }
    }

    // A new employee is stored with its documents and permissions, answers in the one-employee
    // form, and signs in with exactly the ticked permissions.
    void addLoadAndSignIn() {
        EmployeesFixture f;
        const JsonObject saved = f.save(EmployeesFixture::fields(f.verified));
        QCOMPARE(textAt(saved, "status"), QStringLiteral("1"));
        const qint64 id = f.listedId();
        QVERIFY(id > 0);

        const JsonObject record = f.employee(id);
        QCOMPARE(textAt(record, "username"), QStringLiteral("Asha Patil"));
        QCOMPARE(textAt(record, "email"), QStringLiteral("asha@example.com"));
        const JsonObject& profile = record.at("profile_data").as_object();
        QCOMPARE(textAt(profile, "job_title_id"), QStringLiteral("3"));
        QCOMPARE(textAt(profile, "aadhar_number"), QStringLiteral("123412341234"));
        QCOMPARE(textAt(profile, "pin_code"), QStringLiteral("411001"));
        QCOMPARE(textAt(profile, "joining_date"), QStringLiteral("2023-01-02"));
        // The labels come back in the order they were sent, so the first image is the profile
        // photo whose content is fetched next.
        QCOMPARE(imageStatuses(profile), (QStringList{"profile", "aadhar"}));
        const QString photo =
            textAt(profile.at("user_images").as_array().front().as_object(), "image_url");
        int http = 0;
        // Only the path of the image's address is passed to get(). Receiving the bytes "PHOTO"
        // proves that the first label was stored with the first file and not with the other one.
        QCOMPARE(f.client->get(QUrl(photo).path(), &http), QByteArray("PHOTO"));
        QCOMPARE(http, 200);
        const QStringList granted = grants(record.at("permission"));
        QVERIFY(granted.contains(QStringLiteral("ADD JOB CARD=1")));
        QVERIFY(granted.contains(QStringLiteral("EDIT JOB CARD=1")));
        QVERIFY(granted.contains(QStringLiteral("ADD CUSTOMER=1")));
        // Exactly three types are ticked, as many as fields() sends: two in group 1 and one in
        // group 2. The count rules out extra grants that the three contains() checks would not
        // notice.
        QCOMPARE(granted.filter(QRegularExpression(QStringLiteral("=1$"))).size(), qsizetype(3));
        // Asked without an id, the whole list answers as before.
        const JsonObject list = f.client->post(QStringLiteral("garage_shop_employee_list"));
        QCOMPARE(list.at("data").as_array().size(), std::size_t(1));

        auto employee = f.signedInClient(kPhone);
        const JsonObject own = employee->post(QStringLiteral("check_permission"));
        // The full lists are compared, so the employee's own session must show the refused types
        // as well as the granted ones.
        QCOMPARE(grants(own.at("permission")), granted);
    }

    // An update replaces what it sends, clears what it sends empty and keeps the rest.
    // The road of the employee form: the new person's mobile number and e-mail proved by the
    // printed codes with the role employee, the save, and the employee signing in with that
    // number in the role that follows the owner's business.
    void verifiedByCodesThenSavedSignsIn_data() {
        QTest::addColumn<QString>("ownerType");
        QTest::addColumn<QString>("employeeType");
        QTest::newRow("garage") << u"garage"_qs << u"garage_employee"_qs;
        QTest::newRow("shop") << u"shop"_qs << u"shop_employee"_qs;
    }
    void verifiedByCodesThenSavedSignsIn() {
        QFETCH(QString, ownerType);
        QFETCH(QString, employeeType);
        EmployeesFixture f;
        // Replaces the type "garage" that the fixture has set. It has to happen before the save,
        // because the employee's role is expected to follow the owner's type.
        f.server.store().exec(QStringLiteral("UPDATE users SET login_type = ? WHERE id = ?"),
                              {ownerType, f.me});
        const QString phone = QStringLiteral("9700000011");
        const auto post = [&f](const char* endpoint, const JsonObject& body) {
            return f.client->post(QString::fromLatin1(endpoint), body);
        };
        JsonObject mobile;
        mobile["countryCode"] = "+91";
        mobile["phoneno"] = platform::json::toJsonString(phone);
        mobile["is_verify"] = "employee";
        // The number belongs to no user of the fixture. Asking for a code with the role employee
        // answers with a user id, which the remaining steps use to refer to the new person.
        const qint64 person = standintest::intAt(post("send_resend_otp", mobile), "user_id");
        QVERIFY(person > 0);
        mobile["user_id"] = person;
        // The last code is read straight after the request that caused it. The e-mail step below
        // brings a new one, so each code must go into its body before the next is asked for.
        mobile["otp"] = platform::json::toJsonString(f.lastCode);
        QCOMPARE(textAt(post("verify_phone", mobile), "status"), u"1"_qs);
        JsonObject email;
        email["user_id"] = person;
        email["username"] = "Kiran Rao";
        email["email"] = "kiran@example.com";
        email["is_verify"] = "employee";
        QCOMPARE(textAt(post("send_resend_email_otp", email), "status"), u"1"_qs);
        email["otp"] = platform::json::toJsonString(f.lastCode);
        QCOMPARE(textAt(post("verify_email", email), "status"), u"1"_qs);

        // The number, name and e-mail must be those just proved, not the defaults of fields(). The
        // single label "profile" goes with the single file sent below.
        Fields sent = EmployeesFixture::fields(person, {{"phoneno", phone},
                                                        {"username", "Kiran Rao"},
                                                        {"email", "kiran@example.com"},
                                                        {"status", "profile"}});
        const JsonObject saved = f.save(sent, {EmployeesFixture::files().first()});
        QCOMPARE(textAt(saved, "status"), u"1"_qs);
        const JsonObject list = f.client->post(QStringLiteral("garage_shop_employee_list"));
        QCOMPARE(list.at("data").as_array().size(), std::size_t(1));

        auto employee = f.signedInClient(phone);
        QVERIFY(!employee->token.isEmpty());
        // The role is asked for with the employee's own client, so the answer comes from his
        // account and not from the owner's.
        const JsonObject role = employee->post(QStringLiteral("user_login_type"), {});
        QCOMPARE(textAt(role, "login_type"), employeeType);
    }

    void update() {
        EmployeesFixture f;
        QCOMPARE(textAt(f.save(EmployeesFixture::fields(f.verified)), "status"),
                 QStringLiteral("1"));
        const qint64 id = f.listedId();
        // The fields are written out instead of taken from fields(), because what is left out
        // matters here: the address is not sent and must stay, while the aadhar number is sent
        // empty and must be cleared.
        const JsonObject updated =
            f.save({{"employee_id", QString::number(id)},
                    {"phoneno", kPhone},
                    {"countryCode", "+91"},
                    {"aadhar_number", ""},
                    {"salary", "19000"},
                    {"permission_id", R"([{"3":["14"]}])"},
                    {"status", "Profile"}},
                   {{QStringLiteral("image[]"), QStringLiteral("new.jpg"), QByteArray("NEW")}});
        QCOMPARE(textAt(updated, "status"), QStringLiteral("1"));
        // Still one row: sending the id of the employee row changes that employee, where a user id
        // would have added one.
        QCOMPARE(f.employeeCount(), qint64(1));
        const JsonObject record = f.employee(id);
        const JsonObject& profile = record.at("profile_data").as_object();
        QCOMPARE(textAt(profile, "aadhar_number"), QString());
        QCOMPARE(textAt(profile, "salary"), QStringLiteral("19000"));
        QCOMPARE(textAt(profile, "address"), QStringLiteral("12 Market Road"));
        // The label "Profile" is stored in lower case. The new photo takes the place of the old
        // one but is listed after the aadhar image, which was not sent again and stays.
        QCOMPARE(imageStatuses(profile), (QStringList{"aadhar", "profile"}));
        // The permissions sent replace the earlier set as a whole: the three from the first save
        // are gone and only type 14 of group 3 is left.
        QStringList on = grants(record.at("permission")).filter(QStringLiteral("=1"));
        QCOMPARE(on, QStringList{"ADD VEHICLES=1"});
        // An id of another business's list is no update.
        QCOMPARE(f.employee(id + 100), JsonObject());
    }

    void refused_data() {
        QTest::addColumn<QString>("who"); // "verified", "unverified", "owner", "unknown"
        QTest::addColumn<Fields>("changes");
        // Says how many of the two standard files go along, counted from the first.
        QTest::addColumn<int>("files");

        // The number is changed to the one of this very account, so the number fits and the
        // missing e-mail verification is left as the reason. The owner's row does the same with
        // his own number.
        QTest::newRow("unverified") << "unverified" << Fields{{"phoneno", "9812345679"}} << 2;
        QTest::newRow("the owner") << "owner" << Fields{{"phoneno", "9123456785"}} << 2;
        // Here the account is verified, but the number belongs to the other user, so id and number
        // do not fit together.
        QTest::newRow("number of another user")
            << "verified" << Fields{{"phoneno", "9812345679"}} << 2;
        QTest::newRow("permission_id not JSON")
            << "verified" << Fields{{"permission_id", "1,2"}} << 2;
        QTest::newRow("permission_id an object")
            << "verified" << Fields{{"permission_id", R"({"1":["1"]})"}} << 2;
        QTest::newRow("unknown group")
            << "verified" << Fields{{"permission_id", R"([{"99":["1"]}])"}} << 2;
        // Group 1 and type 8 both exist, but the accepted set in fields() has type 8 under group
        // 2; the pair is what gets refused.
        QTest::newRow("type of another group")
            << "verified" << Fields{{"permission_id", R"([{"1":["8"]}])"}} << 2;
        // The same type is accepted when it is written as the text "1"; only its JSON kind
        // differs.
        QTest::newRow("type id as a number")
            << "verified" << Fields{{"permission_id", R"([{"1":[1]}])"}} << 2;
        QTest::newRow("unknown job title") << "verified" << Fields{{"job_title_id", "99"}} << 2;
        QTest::newRow("a file without label") << "verified" << Fields{{"status", "profile"}} << 2;
    }
    void refused() {
        QFETCH(QString, who);
        QFETCH(Fields, changes);
        QFETCH(int, files);
        EmployeesFixture f;
        // The names in the data rows are turned into ids only here, because the accounts exist
        // only once the fixture is built. Whatever is neither "unverified" nor "owner" means the
        // verified person.
        const qint64 id = who == QLatin1String("unverified") ? f.unverified
                          : who == QLatin1String("owner")    ? f.me
                                                             : f.verified;
        const JsonObject answer =
            f.save(EmployeesFixture::fields(id, changes), EmployeesFixture::files().mid(0, files));
        QCOMPARE(textAt(answer, "status"), QStringLiteral("0"));
        QVERIFY(!textAt(answer, "message").isEmpty());
        // A refusal must leave nothing behind. Besides the missing employee row, the verified
        // person may hold no grants, so a save that stored permissions before finishing its checks
        // would fail here.
        QCOMPARE(f.employeeCount(), qint64(0));
        QCOMPARE(f.server.permissions().grantsOf(f.verified), QStringList());
    }
};

VELKORA_TEST(StandinEmployeesTest)

#include "tst_standin_employees.moc"
