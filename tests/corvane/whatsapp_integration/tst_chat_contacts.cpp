// Reading the chat inbox's answer: the shapes "contacts" comes in, the strict fields that fail
// the whole answer, the display name, the unread count and the last message's preview.
#include "support/test_registry.h"

#include "corvane/whatsapp_integration/models/whatsapp_chat_contact_list_entity.h"
#include "platform/config/app_config.h"
#include "platform/json/model_type_error.h"

#include <QTest>

#include <boost/json.hpp>

#include <iterator>

using corvane::WhatsAppChatContactListEntity;
using corvane::WhatsAppChatContacts;
using corvane::WhatsAppContact;
using corvane::WhatsAppContactLastMessage;

namespace {

// Reads one contact from the text of a JSON object, outside any list, so there is no key beside
// it.
WhatsAppContact contact(const QByteArray& json) {
    return WhatsAppContact::fromJson(platform::json::parseJsonObject(json));
}

// Gives "key=name" for each contact in order, so one comparison checks keys, names and order
// together. Lists of different length give a message as the sole entry: the loop then cannot read
// past the shorter one, and the failed comparison says why.
QStringList keysAndNames(const WhatsAppChatContacts& contacts) {
    QStringList out;
    if (contacts.keys.size() != contacts.contacts.size())
        return {QStringLiteral("keys and contacts differ in number")};
    for (qsizetype i = 0; i < contacts.keys.size(); ++i)
        out << contacts.keys.at(i) + QLatin1Char('=') +
                   contacts.contacts.at(i).contactName.value_or(QString());
    return out;
}

} // namespace

// These tests need no server or clock: each row is a piece of JSON that is handed to a fromJson()
// and compared with the fields it should give.
class ChatContactsTest : public QObject {
    Q_OBJECT
private slots:
    void shapes_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("contacts");
        // In an object the member's name is the contact's key. In an array the key is taken from
        // "_uid", "uid" or "id", a number being written out as text (7 gives "7"), and from the
        // position when none of them is there.
        QTest::newRow("object by key")
            << QByteArray(R"({"contacts":{"a":{"name":"Ravi"},"b":{"name":"Priya"}}})")
            << QStringList{"a=Ravi", "b=Priya"};
        QTest::newRow("array by uid")
            << QByteArray(R"({"contacts":[{"_uid":"u1","name":"Ravi"},{"uid":7,"name":"Priya"}]})")
            << QStringList{"u1=Ravi", "7=Priya"};
        QTest::newRow("object by non-ASCII key")
            << QByteArray(R"({"contacts":{"रवि":{"name":"Ravi"},"é":{"name":"Priya"}}})")
            << QStringList{"रवि=Ravi", "é=Priya"};
        QTest::newRow("array by position")
            << QByteArray(R"({"contacts":[{"name":"Ravi"},{"name":"Priya"}]})")
            << QStringList{"0=Ravi", "1=Priya"};
        // The later contact takes over the first one's place: "x" stays at position 0 but now
        // reads New, and "y" keeps position 1.
        QTest::newRow("repeated uid replaces in place")
            << QByteArray(R"({"contacts":[{"id":"x","name":"Old"},{"id":"y","name":"Mid"},)"
                          R"({"id":"x","name":"New"}]})")
            << QStringList{"x=New", "y=Mid"};
        // Enough keys to fill the repeated-key table well past its first size, some of them
        // given again later (each replaces its first one in place, the others keep their order).
        QByteArray many = R"({"contacts":[)";
        QStringList manyShown;
        // arg() fills both %1 at once, so i = 5 gives uid k5 with name N5. Each item ends in a
        // comma, since more are added after the loop.
        for (int i = 0; i < 60; ++i) {
            many += QStringLiteral(R"({"uid":"k%1","name":"N%1"},)").arg(i).toUtf8();
            manyShown << QStringLiteral("k%1=N%1").arg(i);
        }
        // These must be the same four numbers as in the items appended below. Their places in the
        // expected list do not change, only their names do.
        for (const int i : {59, 0, 17, 33})
            manyShown[i] = QStringLiteral("k%1=Again%1").arg(i);
        // Four repeats, out of order, and then one new key. The 65 items therefore come down to 61
        // contacts, with k60 at the end.
        many += R"({"uid":"k59","name":"Again59"},{"uid":"k0","name":"Again0"},)"
                R"({"uid":"k17","name":"Again17"},{"uid":"k33","name":"Again33"},)"
                R"({"uid":"k60","name":"N60"}]})";
        manyShown << QStringLiteral("k60=N60");
        QTest::newRow("many keys, four given again") << many << manyShown;
        // The first contact has no uid and gets its position, 0, as key. The second one's uid is
        // "0" too, so it counts as a repeat and replaces the first.
        QTest::newRow("a uid like another's position")
            << QByteArray(R"({"contacts":[{"name":"Ravi"},{"uid":"0","name":"Priya"}]})")
            << QStringList{"0=Priya"};
        // "contacts" of another kind gives an empty list and no error, unlike a wrong entry inside
        // the list, which strictFields() expects to be refused.
        QTest::newRow("text") << QByteArray(R"({"contacts":"none"})") << QStringList{};
        QTest::newRow("absent") << QByteArray(R"({})") << QStringList{};
    }
    void shapes() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, contacts);
        QCOMPARE(
            keysAndNames(WhatsAppChatContacts::fromJson(platform::json::parseJsonObject(json))),
            contacts);
    }

    void strictFields_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("refused");
        // Puts one contact into a full answer, so a single wrong field can be seen to fail the
        // reading of the whole. The three closing braces end the inner "data", the outer "data"
        // and the answer.
        const auto wrap = [](const QByteArray& c) {
            return R"({"success":1,"data":{"data":{"contacts":[)" + c + "]}}}";
        };
        // "_id" and "disable_ai_bot" have to be numbers and "wa_id" a text; the rows below turn
        // each of them round.
        QTest::newRow("fine") << wrap(R"({"_id":3,"wa_id":"919876543210","disable_ai_bot":0})")
                              << false;
        QTest::newRow("disable_ai_bot text") << wrap(R"({"disable_ai_bot":"1"})") << true;
        QTest::newRow("wa_id number") << wrap(R"({"wa_id":919876543210})") << true;
        QTest::newRow("_id text") << wrap(R"({"_id":"3"})") << true;
        QTest::newRow("latest_message number") << wrap(R"({"latest_message":5})") << true;
        // "uid" and "unread_count" are read leniently: a number for the one and a text for the
        // other both pass.
        QTest::newRow("uid any kind") << wrap(R"({"uid":5,"unread_count":"7"})") << false;
        // Only a number will do for "success"; neither true nor "1" is taken as 1.
        QTest::newRow("success true") << QByteArray(R"({"success":true})") << true;
        QTest::newRow("success text") << QByteArray(R"({"success":"1"})") << true;
        QTest::newRow("data a list") << QByteArray(R"({"success":1,"data":[]})") << true;
        QTest::newRow("contact a text") << wrap(R"("x")") << true;
    }
    void strictFields() {
        QFETCH(QByteArray, json);
        QFETCH(bool, refused);
        bool threw = false;
        // Just this one type counts as a refusal. Any other exception leaves the test function and
        // is not mistaken for the expected result.
        try {
            (void)WhatsAppChatContactListEntity::fromJson(platform::json::parseJson(json));
        } catch (const platform::json::ModelTypeError&) {
            threw = true;
        }
        QCOMPARE(threw, refused);
    }

    void displayName_data() {
        // Taken from the configuration, so the row still holds when the domain is set differently.
        const QByteArray domain = platform::config::AppConfig::gatewayUserDomain().toUtf8();
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");
        // The part from the "@" on is dropped. The 12 digits left begin with 91, so they are shown
        // as +91 and two groups of five; ten digits alone, as in the next row, get the +91 added.
        QTest::newRow("12 digits with 91 and domain")
            << QByteArray(R"({"full_name":"919876543210@)" + domain + R"("})") << "+91 98765 43210";
        QTest::newRow("10 digits") << QByteArray(R"({"name":"9876543210"})") << "+91 98765 43210";
        // Only the outer blanks go. The number is not regrouped, since its digits do not begin
        // with 91.
        QTest::newRow("plus and blanks, not 91")
            << QByteArray(R"({"name":" +44 7700 900123 "})") << "+44 7700 900123";
        // The ending goes here as well, and what is left is no number, so it is shown as it is.
        QTest::newRow("linked device") << QByteArray(R"({"push_name":"Anand@lid"})") << "Anand";
        QTest::newRow("first and last")
            << QByteArray(R"({"first_name":"Meera","last_name":"Rao"})") << "Meera Rao";
        // An empty "name" counts as not given and the reading goes on to "first_name". With no
        // last name, no blank is left at the end.
        QTest::newRow("empty name, first only")
            << QByteArray(R"({"name":"","first_name":"Meera"})") << "Meera";
        QTest::newRow("accented") << QByteArray(R"({"name":"José Müller"})") << "José Müller";
        QTest::newRow("Devanagari and emoji")
            << QByteArray(R"({"name":"रवि कुमार 🚗"})") << "रवि कुमार 🚗";
        // The "ü" starts at byte 14, so the first eight bytes are plain ASCII and the next eight
        // are not.
        QTest::newRow("accent in the second eight bytes")
            << QByteArray(R"({"name":"Ravichandran Müller"})") << "Ravichandran Müller";
        // 16 ASCII bytes come first and the two bytes of "é" are bytes 16 and 17, past the last
        // full run of eight.
        QTest::newRow("accent in the last bytes")
            << QByteArray(R"({"name":"Ravichandran Raoé"})") << "Ravichandran Raoé";
        // In a raw string the backslash reaches the JSON reader, so it is the reader that has to
        // turn the escape into "é".
        QTest::newRow("escaped accent") << QByteArray(R"({"name":"Jos\u00e9"})") << "José";
        QTest::newRow("words") << QByteArray(R"({"displayName":"Sharma Motors 2"})")
                               << "Sharma Motors 2";
        // "wa_id" does not stand in for a missing name. The comparison uses value_or(), so no name
        // and an empty one look the same here.
        QTest::newRow("none") << QByteArray(R"({"wa_id":"91"})") << "";
        QTest::newRow("null first choice skipped")
            << QByteArray(R"({"full_name":null,"name":"Ravi"})") << "Ravi";
        QTest::newRow("a key given twice: the last one")
            << QByteArray(R"({"name":"Old","wa_id":"1","name":"New"})") << "New";
    }
    void displayName() {
        QFETCH(QByteArray, json);
        QFETCH(QString, name);
        QCOMPARE(contact(json).contactName.value_or(QString()), name);
    }

    void unread_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("count");
        QTest::newRow("7") << QByteArray(R"({"unreadCount":7})") << 7;
        QTest::newRow("text 7") << QByteArray(R"({"unread_count":"7"})") << 7;
        // A count that cannot be read gives 0 and does not fail the contact. When "unreadCount" is
        // unreadable, "unread_count" is still tried, as the next row shows.
        QTest::newRow("x") << QByteArray(R"({"unreadCount":"x"})") << 0;
        QTest::newRow("second key integer")
            << QByteArray(R"({"unreadCount":"x","unread_count":4})") << 4;
        QTest::newRow("absent") << QByteArray("{}") << 0;
    }
    void unread() {
        QFETCH(QByteArray, json);
        QFETCH(int, count);
        QCOMPARE(contact(json).unreadCount, count);
    }

    void lastMessage_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("incoming");
        // A bare text gives a last message without any text: "hello" is not shown, but lastMessage
        // is still there, as the test checks.
        QTest::newRow("plain text value")
            << QByteArray(R"({"last_message":"hello"})") << "" << false;
        // "message" may be a text or an object. The direction is accepted as the text "true" here
        // and as the number 1 under another key in the next row.
        QTest::newRow("message text")
            << QByteArray(R"({"last_message":{"message":"Hi","is_incoming":"true"}})") << "Hi"
            << true;
        // The member's name tells the kind of message. A picture with no caption gets a fixed
        // label; a caption, as in the video row, is shown in its place.
        QTest::newRow("image without caption")
            << QByteArray(R"({"last_message":{"message":{"imageMessage":{}},"incoming":1}})")
            << "📷 Photo" << true;
        QTest::newRow("video caption")
            << QByteArray(R"({"last_message":{"message":{"videoMessage":{"caption":"Test"}}}})")
            << "Test" << false;
        // The text found inside "message" goes before "body"; the body is used when the object
        // holds no kind the reader knows, as in the last row.
        QTest::newRow("conversation")
            << QByteArray(R"({"last_message":{"body":"b","message":{"conversation":"c"}}})") << "c"
            << false;
        QTest::newRow("template")
            << QByteArray(R"({"last_message":{"message":{"templateMessage":)"
                          R"({"hydratedFourRowTemplate":{"hydratedContentText":"Invoice"}}}}})")
            << "Invoice" << false;
        QTest::newRow("raw message of no kind keeps the body")
            << QByteArray(R"({"last_message":{"body":"b","message":{"other":{}}}})") << "b"
            << false;
    }
    void lastMessage() {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        QFETCH(bool, incoming);
        const WhatsAppContact c = contact(json);
        // Must come before the lines that use the value, since they read through the optional
        // without asking.
        QVERIFY(c.lastMessage.has_value());
        QCOMPARE(c.lastMessage->text.value_or(QString()), text);
        QCOMPARE(c.lastMessage->isIncoming, incoming);
    }

    // Texts that repeat from contact to contact are read once and shared; each contact must
    // still read exactly its own value: absent, null, empty, a number, and more distinct texts
    // than are kept at once, coming back after others.
    void repeatedTextsReadAsGiven_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("values"); // JSON values, one contact each
        QTest::addColumn<QStringList>("read");   // "-" for none
        // Ten values with six different texts. "read" comes back at positions 5 and 8 and "queued"
        // at 9, each after others were read in between.
        const QStringList cycling{R"("read")",   R"("sent")",  R"("failed")", R"("pending")",
                                  R"("queued")", R"("read")",  R"("sent")",   R"("deleted")",
                                  R"("read")",   R"("queued")"};
        const QStringList cycled{"read", "sent", "failed",  "pending", "queued",
                                 "read", "sent", "deleted", "read",    "queued"};
        for (const char* field : {"status", "formatted_updated_time", "message"})
            QTest::newRow(QByteArray(field) + ", more texts than are kept")
                << QString::fromLatin1(field) << cycling << cycled;
        // In `values` an entry with nothing in it leaves the key out, while "" in quotes is a text
        // that is empty. The first reads as none, as null does; the second must stay a value.
        QTest::newRow("status, empty, absent and null")
            << "status" << QStringList{R"("")", "", "null", R"("")", R"("read")", R"("")"}
            << QStringList{"", "-", "-", "", "read", ""};
        // The number 5 and the text "5" both read as "5", in either order, whichever was read
        // before.
        QTest::newRow("status, a number and its digits")
            << "status" << QStringList{"5", R"("5")", "5"} << QStringList{"5", "5", "5"};
        // Length alone must not count as a match, nor length with the same beginning, and upper
        // and lower case differ.
        QTest::newRow("message, same length, other letters")
            << "message" << QStringList{R"("Hello")", R"("Hellp")", R"("Hello")", R"("hello")"}
            << QStringList{"Hello", "Hellp", "Hello", "hello"};
        // Both texts have 20 characters and agree from the colon on, so comparing the length and
        // the end would take one for the other.
        QTest::newRow("message, same length and ending, other start")
            << "message"
            << QStringList{R"("Ravi: job card ready")", R"("Anil: job card ready")",
                           R"("Ravi: job card ready")"}
            << QStringList{"Ravi: job card ready", "Anil: job card ready", "Ravi: job card ready"};
        // The first value is an escaped backslash followed by plain letters and reads as seven
        // characters; the second is an escape for one letter. They look alike in the JSON but must
        // not share a text, while the second and third must read the same.
        QTest::newRow("message, escaped and plain the same")
            << "message" << QStringList{R"("a\\u00e9")", R"("a\u00e9")", R"("aé")"}
            << QStringList{R"(a\u00e9)", "aé", "aé"};
    }
    void repeatedTextsReadAsGiven() {
        QFETCH(QString, field);
        QFETCH(QStringList, values);
        QFETCH(QStringList, read);
        QByteArray json = R"({"contacts":[)";
        for (qsizetype i = 0; i < values.size(); ++i) {
            json += i ? "," : "";
            // Each contact gets a uid of its own, because a repeated one would replace the earlier
            // contact and shift the positions compared below.
            json += QStringLiteral(R"({"uid":"u%1","last_message":{)").arg(i).toUtf8();
            if (!values.at(i).isEmpty())
                json += "\"" + field.toUtf8() + "\":" + values.at(i).toUtf8();
            json += "}}";
        }
        json += "]}";
        const QList<WhatsAppContact> contacts =
            WhatsAppChatContacts::fromJson(platform::json::parseJsonObject(json)).list();
        // Checked first, so the loop can use one index for both lists.
        QCOMPARE(contacts.size(), read.size());
        for (qsizetype i = 0; i < contacts.size(); ++i) {
            const WhatsAppContactLastMessage& last = *contacts.at(i).lastMessage;
            // "message" is read into `text`. The three branches are fields of one type, so `got`
            // refers to the field itself and not to a copy.
            const std::optional<QString>& got = field == QLatin1String("status") ? last.status
                                                : field == QLatin1String("message")
                                                    ? last.text
                                                    : last.formattedUpdatedTime;
            QCOMPARE(got.has_value(), read.at(i) != QLatin1String("-"));
            if (got) {
                QCOMPARE(*got, read.at(i));
                // A null QString equals an empty one in a comparison, so this line is what tells
                // an empty text that was given from a null one.
                QVERIFY(!got->isNull());
            }
        }
    }

    // Each key the reader knows lands in its own field, with the other keys of its length and
    // first letter around it.
    void everyKeyLands_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // Unknown keys: the same length as known ones, differing at the start, in the middle
        // or at the end.
        const QByteArray others = R"("uidx":"-","names":"-","full_namf":"-","Status":"-",)"
                                  R"("latest_messagf":"-","e":"-","":"-","sTatus":"-",)"
                                  R"("full_xame":"-","uiD":"-","eMail":"-","wa_iD":"-",)"
                                  R"("lAtest_message":"-","pRofile_pic_url":"-",)"
                                  R"("cOntact_name":"-","nAme_initials":"-",)";
        // `others` ends in a comma, so the known key can follow at once, after all the near misses
        // have been read. The row carries the key's name.
        const auto row = [&others](const char* key, const char* field, const char* value) {
            QTest::newRow(key) << "{" + others + "\"" + QByteArray(key) + "\":\"" + value + "\"}"
                               << QString::fromLatin1(field) << QString::fromUtf8(value);
        };
        // The spellings of one field are given one at a time, so these rows show that each is
        // known, not which of them goes first.
        row("_uid", "uid", "u1");
        row("uid", "uid", "u2");
        row("id", "uid", "u3");
        for (const char* key : {"full_name", "name", "push_name", "displayName", "contact_name"})
            row(key, "name", "Ravi Kumar");
        for (const char* key : {"profilePicUrl", "profile_pic_url", "profile_pic", "avatar"})
            row(key, "picture", "https://pics.example.com/a.jpg");
        row("status", "status", "active");
        row("updated_at", "updatedAt", "2026-01-02 10:00:00");
        row("created_at", "createdAt", "2026-01-01 09:00:00");
        row("email", "email", "ravi@example.com");
        row("wa_id", "waId", "919876543210");
        row("language_code", "languageCode", "hi");
        row("latest_message", "latestMessage", "2026-01-03 11:00:00");
        row("name_initials", "nameInitials", "RK");
    }
    void everyKeyLands() {
        QFETCH(QByteArray, json);
        QFETCH(QString, field);
        QFETCH(QString, value);
        const WhatsAppContact c = contact(json);
        const QHash<QString, std::optional<QString>> fields{{"uid", c.uid},
                                                            {"name", c.contactName},
                                                            {"picture", c.profilePicUrl},
                                                            {"status", c.status},
                                                            {"updatedAt", c.updatedAt},
                                                            {"createdAt", c.createdAt},
                                                            {"email", c.email},
                                                            {"waId", c.waId},
                                                            {"languageCode", c.languageCode},
                                                            {"latestMessage", c.latestMessage},
                                                            {"nameInitials", c.nameInitials}};
        // Goes through the whole table: the expected field holds the value and the others hold
        // none. A near miss that was accepted would show up here as "-", and a key read into two
        // fields as a second value.
        for (auto at = fields.cbegin(); at != fields.cend(); ++at)
            QCOMPARE(at.value(), at.key() == field ? std::optional<QString>(value) : std::nullopt);
        // The second key differs only in the case of one letter. If it were taken for the first,
        // the count would be 9.
        QCOMPARE(contact(R"({"unread_count":3,"unreadcount":9})").unreadCount, 3);
        // "disable_ai_bot" refuses a text, so if the other spelling were taken for it, the whole
        // contact would fail to read.
        QCOMPARE(contact(R"({"disable_ai_bot":1,"disable_ai_boT":"x"})").disableAiBot, 1);
        QCOMPARE(contact(R"({"last_message":{"is_incoming_message":1,"text":"t"}})")
                     .lastMessage->isIncoming,
                 true);
    }

    // A contact's texts are written together into one block: each field must read exactly its
    // own text, of any length around the widths written at once (8 and 16), with a character
    // that is not ASCII anywhere in it, and stay its own when another field or contact changes.
    void textsWrittenTogether_data() {
        QTest::addColumn<QString>("text");
        // The test adds one letter to each text, so 7, 15, 23 and 31 give 8, 16, 24 and 32
        // characters, and their neighbours fall one below and one above. The digit goes to
        // position 3 and is left out of texts too short to have one.
        for (const int length : {0, 1, 6, 7, 8, 14, 15, 16, 22, 23, 24, 30, 31, 32, 40})
            QTest::newRow(qPrintable(QStringLiteral("ASCII, %1").arg(length)))
                << QString(length, QLatin1Char('x')).replace(3, 1, QLatin1Char('7'));
        const QString ascii = QStringLiteral("Ravichandran Kumar, job card 4471 ready");
        // The text has 39 characters, so 0 and 38 are its first and last. "é" takes two bytes in
        // UTF-8, and the bytes after it move along by one against the characters.
        for (const int at : {0, 7, 8, 15, 16, 23, 24, 30, 38}) {
            QString text = ascii;
            text[at] = QChar(u'é');
            QTest::newRow(qPrintable(QStringLiteral("é at %1").arg(at))) << text;
        }
        // A character that is not ASCII starting on the last byte of a run written at once.
        for (const int before : {7, 15, 23, 31})
            QTest::newRow(qPrintable(QStringLiteral("é after %1").arg(before)))
                << QString(before, QLatin1Char('x')) + QChar(u'é');
        QTest::newRow("Devanagari and emoji") << QStringLiteral("रवि कुमार 🚗 गाड़ी तैयार है");
        // QString::fromUtf8() drops a mark at the very start, and the expected texts are made with
        // it, so the reader must drop it as well.
        QTest::newRow("a byte-order mark first") << QStringLiteral("\uFEFFRavi Kumar");
        // Joined from parts, so the NUL counts as a character and does not end the text; the
        // reader has to go by the length.
        QTest::newRow("a NUL inside")
            << QStringLiteral("Ravi") + QChar(u'\0') + QStringLiteral("Kumar");
    }
    void textsWrittenTogether() {
        QFETCH(QString, text);
        // Each field its own text: the given one and a letter of its own after it.
        const QStringList keys{"_uid",       "full_name",     "wa_id",          "email",
                               "updated_at", "created_at",    "latest_message", "name_initials",
                               "status",     "language_code", "profile_pic"};
        // Their texts come after the eleven above in the numbering, at 11 to 13. The order in both
        // lists is the order of `got` below, so a new key needs its place in both.
        const QStringList lastKeys{"status", "formatted_updated_time", "body"};
        // Field 0 ends in A, field 1 in B, and so on to N for field 13. A field that was given its
        // neighbour's text is then off by that letter, even when the row's text is empty.
        const auto own = [&text](qsizetype i) { return text + QChar(char16_t(u'A' + i)); };
        boost::json::object item;
        for (qsizetype i = 0; i < keys.size(); ++i)
            item[keys.at(i).toStdString()] = own(i).toStdString();
        boost::json::object last;
        for (qsizetype i = 0; i < lastKeys.size(); ++i)
            last[lastKeys.at(i).toStdString()] = own(keys.size() + i).toStdString();
        item["last_message"] = last;
        boost::json::array items{item, item};
        // With the same uid the second contact would replace the first and the list would hold
        // one. The changed uid is the reason check() leaves out index 0 for this contact.
        items[1].as_object()["_uid"] = "second";
        const boost::json::object page{{"contacts", items}};
        // The texts as read from each field's UTF-8 bytes on their own.
        const auto fromBytes = [&own](qsizetype i) { return QString::fromUtf8(own(i).toUtf8()); };
        QList<WhatsAppContact> contacts = WhatsAppChatContacts::fromJson(page).list();
        QCOMPARE(contacts.size(), 2);
        const auto check = [&](const WhatsAppContact& c) {
            const std::optional<QString> got[] = {c.uid,
                                                  c.contactName,
                                                  c.waId,
                                                  c.email,
                                                  c.updatedAt,
                                                  c.createdAt,
                                                  c.latestMessage,
                                                  c.nameInitials,
                                                  c.status,
                                                  c.languageCode,
                                                  c.profilePicUrl,
                                                  c.lastMessage->status,
                                                  c.lastMessage->formattedUpdatedTime,
                                                  c.lastMessage->text};
            // Index i here is the i of own(i). Two fields do not keep their text as it came: the
            // name goes through contactNameOf() and the picture is trimmed, so they are compared
            // with the result of that step.
            for (qsizetype i = 0; i < qsizetype(std::size(got)); ++i) {
                if (i == 0 && c.uid == QStringLiteral("second"))
                    continue;
                // The next line reads through the optional, so a missing field has to end the
                // check here.
                QVERIFY(got[i].has_value());
                QCOMPARE(got[i]->utf16()[got[i]->size()], u'\0'); // ends as every text does
                QCOMPARE(got[i].value_or(QStringLiteral("<none>")),
                         i == 1    ? WhatsAppContact::contactNameOf(item).value_or(QString())
                         : i == 10 ? fromBytes(i).trimmed()
                                   : fromBytes(i));
            }
        };
        check(contacts.at(1));
        // One field lengthened, the first contact gone: the others read as before.
        WhatsAppContact second = contacts.takeLast();
        // The first contact's storage is let go, so texts of the second that depended on it would
        // no longer read correctly in the check below.
        contacts.clear();
        const QString longer(40, QLatin1Char('0'));
        // 40 more characters do not fit where the text was written beside the others. It has to
        // move to a place of its own and must not run into the field next to it.
        second.waId->append(longer);
        QCOMPARE(*second.waId, fromBytes(2) + longer);
        // Puts the first value back, so that check() can compare the full set of fields again.
        second.waId = fromBytes(2);
        check(second);
        // The same contact read by itself and not from a list. It still has its own uid, so index
        // 0 is compared here too.
        check(WhatsAppContact::fromJson(item));
    }

    void otherFields() {
        const WhatsAppContact c =
            contact(QByteArray("{\"_id\":3,\"_uid\":\"u-3\",\"avatar\":\"  http:/") +
                    "/pics.example.com/a.jpg  \",\"last_message\":{\"_id\":\"12\",\"status\":"
                    "\"read\",\"formatted_updated_time\":\"5 min ago\"}}");
        QCOMPARE(c.id, 3);
        QCOMPARE(c.uid, QStringLiteral("u-3"));
        QCOMPARE(c.profilePicUrl,
                 QStringLiteral("https:") + QStringLiteral("//pics.example.com/a.jpg"));
        // The last message's "_id" may be a text, "12" giving 12, whereas the contact's own "_id"
        // has to be a number.
        QCOMPARE(c.lastMessage->id, 12);
        QCOMPARE(c.lastMessage->status, QStringLiteral("read"));
        QCOMPARE(c.lastMessage->formattedUpdatedTime, QStringLiteral("5 min ago"));
        // Nothing is left after trimming, and the field then holds no value instead of an empty
        // text.
        QCOMPARE(contact(R"({"profile_pic":"   "})").profilePicUrl, std::nullopt);
        // An unreadable id of the last message is left out and does not fail the contact.
        QCOMPARE(contact(R"({"last_message":{"_id":"x"}})").lastMessage->id, std::nullopt);
    }
};

VELKORA_TEST(ChatContactsTest)
#include "tst_chat_contacts.moc"
