// The gateway's chat records: previews of each kind of last message, names and push names,
// pictures, unread counts, the page's strict top level, titles and initials.
#include "chat_answers.h"

#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "corvane/core/iso_date_time.h"
#include "corvane/core/stable_order.h"
#include "corvane/whatsapp_chat/models/whatsapp_chat_list_entity.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <random>
#include <vector>

using corvane::isoDateTime;
using corvane::WhatsAppChatConstants;
using corvane::WhatsAppChatData;
using corvane::WhatsAppChatListEntity;
using platform::json::parseJsonObject;

namespace {

// The text must hold a JSON object, since a chat is read from one. The rows can therefore leave
// out whatever keys they do not test.
WhatsAppChatData chat(const QByteArray& json) {
    return WhatsAppChatData::fromJson(parseJsonObject(json));
}

// The domain comes from the configuration, so the ids built in the rows match what the records cut
// off or recognise, whatever the build is set to.
QString userDomain() {
    return platform::config::AppConfig::gatewayUserDomain();
}

} // namespace

// The tests need no window and no gateway. The first group reads records from JSON and states the
// expected values. The quick helpers for phone texts, times and sorting are instead compared with
// a slower reference: a regular expression, Qt's parser or the library's sort. Rows can be added
// to those without working out the result by hand.
class ChatRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void summary_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("summary");
        // A caption or title of the message's own is preferred to the label of its kind. The label
        // with its symbol appears only where the message brings no words.
        QTest::newRow("image without caption")
            << chattest::kImageNoCaption << QStringLiteral("📷 Photo");
        QTest::newRow("video caption") << chattest::kVideoCaption << QStringLiteral("Clip");
        QTest::newRow("document bare") << chattest::kDocumentBare << QStringLiteral("📄 Document");
        QTest::newRow("document title") << chattest::kDocumentTitle << QStringLiteral("Invoice");
        QTest::newRow("audio") << chattest::kAudio << QStringLiteral("🎵 Audio Message");
        QTest::newRow("conversation wins") << chattest::kConversation << QStringLiteral("Hello");
        QTest::newRow("extended without text keeps")
            << chattest::kExtendedWithoutText << QStringLiteral("kept");
        QTest::newRow("template") << chattest::kTemplate << QStringLiteral("Your bill");
        QTest::newRow("template body") << chattest::kTemplateBody << QStringLiteral("Body text");
        QTest::newRow("explicit summary")
            << chattest::kExplicitSummary << QStringLiteral("Summary");
        QTest::newRow("embedded messages")
            << chattest::kEmbeddedMessages << QStringLiteral("From the list");
        // An empty object is a valid chat with an empty summary. QCOMPARE does not tell a null
        // QString from an empty one here.
        QTest::newRow("nothing") << QByteArray("{}") << QString();
    }
    void summary() {
        QFETCH(QByteArray, json);
        QFETCH(QString, summary);
        QCOMPARE(chat(json).lastMessageSummary, summary);
    }

    void embeddedMessageBecomesTheLastMessage() {
        const WhatsAppChatData read = chat(chattest::kEmbeddedMessages);
        // The optional is checked before it is read, so a message that was not taken over fails
        // the test instead of being dereferenced.
        QVERIFY(read.lastMessage);
        QCOMPARE(read.lastMessage->id, QStringLiteral("x9"));
    }

    // A name made of digits counts as a number and not as a name, so a push name is preferred to
    // it. Failing that, a number is formatted and shown in its place.
    void name_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");
        QTest::newRow("own name") << QByteArray(R"({"name":"Ravi","pushName":"R"})")
                                  << QStringLiteral("Ravi");
        QTest::newRow("digits name, push name")
            << QByteArray(R"({"name":"919876543210","notifyName":"Priya"})")
            << QStringLiteral("Priya");
        // The empty name and the push name "123" are both passed over, so the number in front of
        // the domain is used: 919876543210 has twelve digits starting with 91 and becomes "+91
        // 98765 43210".
        QTest::newRow("digits push name skipped, number id")
            << QByteArray(R"({"name":"","pushName":"123","pnJid":"919876543210@)" +
                          userDomain().toUtf8() + R"("})")
            << QStringLiteral("+91 98765 43210");
        QTest::newRow("digits name formatted")
            << QByteArray(R"({"name":"9876543210"})") << QStringLiteral("+91 98765 43210");
        // An id that carries no number gives no name at all; the raw id is not put in its place.
        QTest::newRow("none") << QByteArray(R"({"id":"x"})") << QString();
    }
    void name() {
        QFETCH(QByteArray, json);
        QFETCH(QString, name);
        QCOMPARE(chat(json).name, name);
    }

    void picture_data() {
        QTest::addColumn<QByteArray>("json");
        // The column is an optional so that no picture and an empty address stay apart: a nullopt
        // does not equal an optional holding an empty text.
        QTest::addColumn<std::optional<QString>>("picture");
        QTest::newRow("blanks") << QByteArray(R"({"profilePicUrl":"  "})")
                                << std::optional<QString>();
        QTest::newRow("http to https")
            << chattest::kPictureHttp
            << std::optional<QString>(QStringLiteral("https://pics.example/a.jpg"));
        QTest::newRow("empty text stops the search")
            << chattest::kPictureEmptyFirst << std::optional<QString>();
        QTest::newRow("later key") << chattest::kPictureLaterKey
                                   << std::optional<QString>(QStringLiteral("https://x/y.png"));
    }
    void picture() {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<QString>, picture);
        QCOMPARE(chat(json).profilePicUrl, picture);
    }

    void unread_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("unread");
        QTest::newRow("integer") << QByteArray(R"({"unreadCount":7})") << 7;
        QTest::newRow("text") << QByteArray(R"({"unreadCount":"12"})") << 12;
        // Text is read as a whole number or not at all. "12" gives 12, but "2.0" gives 0 and not
        // 2, and the decimal 2.5 below is likewise not cut down to 2.
        QTest::newRow("decimal text") << QByteArray(R"({"unreadCount":"2.0"})") << 0;
        QTest::newRow("decimal") << QByteArray(R"({"unreadCount":2.5})") << 0;
        QTest::newRow("absent") << QByteArray(R"({})") << 0;
    }
    void unread() {
        QFETCH(QByteArray, json);
        QFETCH(int, unread);
        QCOMPARE(chat(json).unreadCount, unread);
    }

    void titleAndInitials_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("initials");
        // The initials are the first two characters of the title in capitals, not one from each
        // word: "Ravi Kumar" gives "RA". The blanks around the name are gone from the title as
        // well.
        QTest::newRow("words") << QByteArray(R"({"name":" Ravi Kumar "})")
                               << QStringLiteral("Ravi Kumar") << QStringLiteral("RA");
        // A name that looks like a number is formatted like one, so the dash disappears. The plus
        // is skipped for the initials, which leaves "91".
        QTest::newRow("phone-like name")
            << QByteArray(R"({"name":"+91 98765-43210"})") << QStringLiteral("+91 98765 43210")
            << QStringLiteral("91");
        // A name ending in @lid is an internal id and is not shown; the phone number takes its
        // place.
        QTest::newRow("lid name falls back to phone")
            << QByteArray(R"({"name":"12345@lid","phone":"9876543210"})")
            << QStringLiteral("+91 98765 43210") << QStringLiteral("91");
        QTest::newRow("raw phone") << QByteArray(R"({"rawPhone":"919812345678"})")
                                   << QStringLiteral("+91 98123 45678") << QStringLiteral("91");
        // The number left after cutting the domain stays as it is: it has twelve digits but does
        // not start with 91, so it gets neither a plus nor blanks.
        QTest::newRow("id without its domain")
            << QByteArray(R"({"id":"447700900123@)" + userDomain().toUtf8() + R"("})")
            << QStringLiteral("447700900123") << QStringLiteral("44");
        // Nothing in this title can serve as an initial, so a question mark stands in. The title
        // itself keeps the emoji.
        QTest::newRow("emoji only") << QByteArray(R"({"name":"🙂🙂"})")
                                    << QStringLiteral("🙂🙂") << QStringLiteral("?");
        QTest::newRow("one letter")
            << QByteArray(R"({"name":"x"})") << QStringLiteral("x") << QStringLiteral("X");
    }
    void titleAndInitials() {
        QFETCH(QByteArray, json);
        QFETCH(QString, title);
        QFETCH(QString, initials);
        const WhatsAppChatData read = chat(json);
        QCOMPARE(read.displayTitle(), title);
        QCOMPARE(read.initials(), initials);
    }

    // The quick judge gives what the pattern it stands for gives, for ASCII and other texts.
    void phoneLike_data() {
        // There is no column for the expected answer, because the pattern in the test gives it for
        // each text.
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << QStringLiteral("9876543210");
        QTest::newRow("plus, blanks and dashes") << QStringLiteral("+91 98765-43210");
        QTest::newRow("tab and line break") << QStringLiteral("98765\t43210\n");
        QTest::newRow("plus alone") << QStringLiteral("+");
        QTest::newRow("two plus") << QStringLiteral("++91");
        // A dash alone matches the pattern, while a plus alone does not, since the pattern wants
        // at least one more character after it. Being phone-like therefore does not promise a
        // digit.
        QTest::newRow("dash alone") << QStringLiteral("-");
        QTest::newRow("empty") << QString();
        QTest::newRow("a word") << QStringLiteral("Ravi 98765");
        QTest::newRow("plus inside") << QStringLiteral("91+98765");
        QTest::newRow("no-break space") << QStringLiteral("98765\u00a043210");
        QTest::newRow("ideographic space") << QStringLiteral("98765\u300043210");
        QTest::newRow("Devanagari digits") << QStringLiteral("\u0966\u0967\u0968");
        QTest::newRow("emoji") << QStringLiteral("🙂");
    }
    void phoneLike() {
        QFETCH(QString, text);
        // Without Qt's option for Unicode properties, \s stands for ASCII blanks only, and [0-9]
        // takes ASCII digits. The no-break space, the ideographic space and the Devanagari digits
        // are thus not phone-like, and the quick judge must agree. The pattern is static so that
        // it is compiled once for all rows.
        static const QRegularExpression pattern(QStringLiteral("^\\+?[0-9\\s-]+$"));
        QCOMPARE(WhatsAppChatConstants::isPhoneLike(text), pattern.match(text).hasMatch());
    }

    // The quick reader of ISO times gives what Qt's parser gives.
    void isoTimes_data() {
        // Whether a text such as hour 24 or month 13 is readable is left to Qt; the quick reader
        // has to come to the same verdict, not to a fixed one written here.
        QTest::addColumn<QString>("text");
        QTest::newRow("T") << QStringLiteral("2025-03-07T10:30:15");
        QTest::newRow("blank") << QStringLiteral("2025-03-07 10:30:15");
        QTest::newRow("leap day") << QStringLiteral("2024-02-29T23:59:59");
        QTest::newRow("no leap day") << QStringLiteral("2025-02-29T10:00:00");
        QTest::newRow("month 13") << QStringLiteral("2025-13-01T10:00:00");
        QTest::newRow("hour 24") << QStringLiteral("2025-03-07T24:00:00");
        QTest::newRow("minute 60") << QStringLiteral("2025-03-07T10:60:00");
        QTest::newRow("milliseconds") << QStringLiteral("2025-03-07T10:30:15.250");
        QTest::newRow("UTC") << QStringLiteral("2025-03-07T10:30:15Z");
        QTest::newRow("offset") << QStringLiteral("2025-03-07T10:30:15+05:30");
        QTest::newRow("date only") << QStringLiteral("2025-03-07");
        QTest::newRow("letters") << QStringLiteral("2025-0a-07T10:30:15");
        QTest::newRow("other separator") << QStringLiteral("2025/03/07T10:30:15");
        QTest::newRow("Devanagari digits")
            << QStringLiteral("\u0968\u0966\u0968\u096b-03-07T10:30:15");
        QTest::newRow("empty") << QString();
    }
    void isoTimes() {
        QFETCH(QString, text);
        const QDateTime quick = isoDateTime(text);
        const QDateTime general = QDateTime::fromString(text, Qt::ISODateWithMs);
        QCOMPARE(quick.isValid(), general.isValid());
        // For a text that cannot be read only the verdict has to agree, as there is no instant to
        // compare.
        if (general.isValid()) {
            QCOMPARE(quick.toMSecsSinceEpoch(), general.toMSecsSinceEpoch());
            // Equal instants are not enough: on a machine set to UTC a local time and one ending
            // in Z fall on the same instant, and only the time spec tells them apart.
            QCOMPARE(quick.timeSpec(), general.timeSpec());
        }
    }

    // Local times turned into instants with the zone's offset kept per hour, and their local
    // days: the same as Qt's own conversion, across the hours where a zone changes its offset,
    // for a run of times read by one converter (as a sort reads them).
    void localEpochs_data() {
        QTest::addColumn<QByteArray>("zone");
        // The order of the texts is part of each case. One converter reads them one after another,
        // so what it keeps from an earlier text is put to the test by the next.
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata")
                                 << QStringList{
                                        "2025-03-07T10:00:00",       "2025-03-07T10:59:59",
                                        "2025-03-07 10:30:15",       "2025-03-07T10:30:15Z",
                                        "2025-03-07T10:30:15+05:30", "2025-03-07T10:30:15.250",
                                        "1970-01-01T00:00:00"};
        // The hour from 02:00 is left out on this day. 01:59:59 is still five hours behind UTC
        // (06:59:59Z) and 03:00:00 is four behind (07:00:00Z), one second later. The last text
        // goes back before the change, where the newer offset would be an hour wrong.
        QTest::newRow("New York, clocks forward")
            << QByteArray("America/New_York")
            << QStringList{"2025-03-09T01:00:00", "2025-03-09T01:59:59", "2025-03-09T03:00:00",
                           "2025-03-09T03:30:00", "2025-03-09T01:30:00"};
        // The hour from 01:00 comes twice on this day. 00:59:59 is 04:59:59Z and 02:00:00 is
        // 07:00:00Z, so two hours and a second lie between them. For the texts within the repeated
        // hour the reading Qt chooses is the measure.
        QTest::newRow("New York, clocks back")
            << QByteArray("America/New_York")
            << QStringList{"2025-11-02T00:59:59", "2025-11-02T01:00:00", "2025-11-02T01:30:00",
                           "2025-11-02T02:00:00", "2025-11-02T02:30:00"};
        QTest::newRow("unreadable")
            << QByteArray("Asia/Kolkata") << QStringList{"2025-13-01T10:00:00", "letters", ""};
        // A text of the day read last, but with a clock time, a zone or a length of its own,
        // reads as itself (the day's date is taken only for a plain text of that day).
        QTest::newRow("after a day read, texts of that day in other forms")
            << QByteArray("Asia/Kolkata")
            << QStringList{
                   "2025-03-07T23:30:00",       "2025-03-07 23:45:10", "2025-03-07T24:00:00",
                   "2025-03-07T23:30:00-08:00", "2025-03-07T23:60:00", "2025-03-07T2a:30:00",
                   "2025-03-07X23:30:00",       "2025-03-07T23:30",    "2025-03-07",
                   "2025-03-07T08:00:00",       "2025-03-08T00:00:00", "2025-03-07T08:00:00"};
        // Texts of the hour read last take its start: only a plain text with a clock time that
        // reads does.
        QTest::newRow("after an hour read, texts of that hour")
            << QByteArray("America/New_York")
            << QStringList{"2025-11-02T01:10:00",     "2025-11-02T01:59:59", "2025-11-02T01:00:00",
                           "2025-11-02T01:60:00",     "2025-11-02T01:5a:00", "2025-11-02T01:30",
                           "2025-11-02T01:30:00.500", "2025-11-02 01:30:00", "2025-11-02T01:30:00Z",
                           "2025-11-02T01:45:00"};
        // Local times every half hour for days on both sides of a change, read in order and
        // then back again (a sort reads them in any order): the offset kept steady for the
        // days around must not reach into the hours of the change. The times the change leaves
        // out or repeats are left out here: Qt's own reading of those is not one instant.
        const auto halfHours = [](const QByteArray& zone, const QString& from, int days) {
            // The zone is switched while the rows are being built, because reading a text as local
            // time depends on it. The old value is kept to be put back afterwards, as the setting
            // belongs to the whole process.
            const QByteArray old = qgetenv("TZ");
            qputenv("TZ", zone);
            tzset();
            const QString form = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
            QStringList texts;
            // The Z in the given text makes the start a UTC time, which has no changes of offset.
            // Adding half hours to it therefore gives an even row of clock times, and each is then
            // read as a local time of the zone under test.
            const QDateTime start = QDateTime::fromString(from, Qt::ISODate);
            for (int i = 0; i < days * 48; ++i) {
                const QString text = start.addSecs(qint64(i) * 1800).toString(form);
                const QDateTime local = QDateTime::fromString(text, Qt::ISODate);
                // A repeated clock time has a twin one shift away that is written the same. In New
                // York on 2 November, 01:30 plus 3600 seconds is 01:30 again. The half-hour
                // distances are there for Lord Howe, which shifts by only 30 minutes.
                constexpr int kApart[] = {-3600, -1800, 1800, 3600};
                const bool repeated =
                    std::any_of(std::begin(kApart), std::end(kApart), [&](int apart) {
                        return local.addSecs(apart).toString(form) == text;
                    });
                if (local.isValid() && !repeated)
                    texts.append(text);
            }
            // An absent variable is restored by removing it. An empty TZ is not the same thing: on
            // POSIX systems it means UTC and not the machine's own zone.
            if (old.isEmpty())
                qunsetenv("TZ");
            else
                qputenv("TZ", old);
            tzset();
            // The reversed copy makes the converter come to the change from the later side too.
            // Eight days give at most 384 texts one way, and so at most 768 in a row.
            QStringList back = texts;
            std::reverse(back.begin(), back.end());
            return texts + back;
        };
        // Eight days from 5 March reach through 12 March, so the change on the 9th has whole days
        // on both sides of it.
        QTest::newRow("New York, a week around clocks forward")
            << QByteArray("America/New_York")
            << halfHours("America/New_York", "2025-03-05T00:00:00Z", 8);
        QTest::newRow("New York, a week around clocks back")
            << QByteArray("America/New_York")
            << halfHours("America/New_York", "2025-10-29T00:00:00Z", 8);
        // Here clocks go back from 02:00 to 01:30, so an offset changes in the middle of an hour.
        // Something kept per hour has to notice that.
        QTest::newRow("Lord Howe, half an hour back")
            << QByteArray("Australia/Lord_Howe")
            << halfHours("Australia/Lord_Howe", "2025-04-02T00:00:00Z", 8);
        QTest::newRow("London, a week around clocks forward")
            << QByteArray("Europe/London") << halfHours("Europe/London", "2025-03-27T00:00:00Z", 8);
        QTest::newRow("Kolkata, a month without a change")
            << QByteArray("Asia/Kolkata") << halfHours("Asia/Kolkata", "2025-03-01T00:00:00Z", 31);
        // Samoa left out 30 December 2011 and moved its offset by a whole day.
        QTest::newRow("Samoa, a day left out")
            << QByteArray("Pacific/Apia") << halfHours("Pacific/Apia", "2011-12-26T00:00:00Z", 8);
        // The two texts of each year are an hour apart on one day, so the second would show
        // anything wrongly kept from the first.
        QTest::newRow("before 1971 and after 2099, Qt's own conversion")
            << QByteArray("America/New_York")
            << QStringList{"1970-06-01T12:00:00", "1970-06-01T13:00:00", "2100-06-01T12:00:00",
                           "2100-06-01T13:00:00"};
        // Hours read before, come back to out of order (as an inbox's contacts before their
        // sort): many days and hours, more than are kept at once, in both plain forms, with
        // clock times that do not read among them, across the change of the offset.
        QStringList revisited;
        // Days step by 5 within 28 and hours by 7 within 24, so the pairs of day and hour repeat
        // after 168 texts. 400 texts thus visit each pair two or three times, far apart.
        for (int i = 0; i < 400; ++i) {
            // One text in seventeen gets minute 60 and must give no value. With i = 5 the text is
            // "2025-03-26T11:60:05".
            const int minute = i % 17 == 5 ? 60 : i % 60;
            revisited.append(QStringLiteral("2025-03-%1%2%3:%4:%5")
                                 .arg(1 + (i * 5) % 28, 2, 10, QChar(u'0'))
                                 .arg(QChar(i % 3 == 0 ? u' ' : u'T'))
                                 .arg((i * 7) % 24, 2, 10, QChar(u'0'))
                                 .arg(minute, 2, 10, QChar(u'0'))
                                 .arg((i * 13) % 60, 2, 10, QChar(u'0')));
        }
        QTest::newRow("hours come back to out of order")
            << QByteArray("America/New_York") << revisited;
        // These times share a date but not an offset: the first two lie before the change, 03:00
        // after it, 01:00 before it again. An offset kept for the whole day would be wrong for
        // some of them.
        QTest::newRow("New York, one day across the change of its offset")
            << QByteArray("America/New_York")
            << QStringList{"2025-03-09T00:30:00", "2025-03-09T01:59:59", "2025-03-09T03:00:00",
                           "2025-03-09T01:00:00", "2025-03-09T23:00:00"};
    }
    void localEpochs() {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, texts);
        const QByteArray old = qgetenv("TZ");
        // The zone is set before the converters are made, and tzset() makes the C library take up
        // the new value.
        qputenv("TZ", zone);
        tzset();
        // One converter of each kind serves the whole row, so whatever they keep between texts is
        // used. The free function isoLocalDay is asked beside them and has to give the same day.
        corvane::LocalEpochs epochs;
        corvane::LocalDays days;
        for (const QString& text : texts) {
            const QDateTime general = QDateTime::fromString(text, Qt::ISODateWithMs);
            const std::optional<qint64> quick = epochs.ofText(text);
            const std::optional<QDate> day = days.ofText(text);
            QCOMPARE(quick.has_value(), general.isValid());
            QCOMPARE(corvane::isoLocalDay(text).has_value(), general.isValid());
            QCOMPARE(day.has_value(), general.isValid());
            if (general.isValid()) {
                QCOMPARE(*quick, general.toMSecsSinceEpoch());
                // The day is that of the local zone, not the one written in the text.
                // 2025-03-07T23:30:00-08:00 is 07:30 UTC on the 8th and 13:00 in Kolkata, so the
                // expected day is 8 March.
                QCOMPARE(*corvane::isoLocalDay(text), general.toLocalTime().date());
                QCOMPARE(*day, general.toLocalTime().date());
            }
        }
        // The same restoring as in the rows' helper: later tests in this process would otherwise
        // run in the zone of the last row.
        if (old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", old);
        tzset();
    }

    // The run-taking sort must give exactly the library's stable sort: the same order of the
    // keys and, among keys that tie, the answer's order (the second member).
    void stableSortRuns_data() {
        QTest::addColumn<QList<int>>("keys");
        // The keys form a saw: they climb, or fall when down is set, for the given length and then
        // start again. 700 keys of length 100 make seven runs, and 3001 of length 97 make 30 full
        // runs and a last one of 91.
        const auto runs = [](int count, int length, bool down) {
            QList<int> keys;
            for (int i = 0; i < count; ++i)
                keys.append(down ? -(i % length) : i % length);
            return keys;
        };
        QTest::newRow("empty") << QList<int>{};
        QTest::newRow("one") << QList<int>{4};
        QTest::newRow("two that tie") << QList<int>{2, 2};
        QTest::newRow("in order with ties") << QList<int>{1, 2, 2, 3, 3, 3, 9};
        QTest::newRow("the other way, no ties") << QList<int>{9, 7, 5, 3, 1};
        // A falling run with ties cannot simply be turned round, as that would swap the two 7s and
        // the two 3s and lose their first order.
        QTest::newRow("the other way with ties") << QList<int>{9, 7, 7, 5, 3, 3, 1};
        QTest::newRow("up then down") << QList<int>{1, 4, 6, 8, 7, 5, 2, 0};
        // The ties lie on both sides of the turn, so joining the falling and the rising part has
        // to keep the earlier one in front.
        QTest::newRow("down then up, ties across") << QList<int>{5, 3, 1, 1, 3, 5, 5, 2};
        QTest::newRow("all tie") << QList<int>(40, 7);
        QTest::newRow("long runs up") << runs(5000, 720, false);
        QTest::newRow("long runs down") << runs(3001, 97, true);
        QTest::newRow("odd number of runs") << runs(700, 100, false);
        QTest::newRow("saw of short runs") << runs(500, 3, false);
        // The seed is fixed, so each run of the test gets the same keys. With only 16 different
        // values, the rows of 64 and 1000 are bound to have ties.
        std::mt19937 random(20261220);
        for (const int size : {9, 64, 1000}) {
            QList<int> keys;
            for (int i = 0; i < size; ++i)
                keys.append(int(random() % 16));
            QTest::newRow(qPrintable(QStringLiteral("random %1").arg(size))) << keys;
        }
    }
    void stableSortRuns() {
        QFETCH(QList<int>, keys);
        std::vector<std::pair<int, int>> sorted;
        // Each key is paired with its place in the input. The comparison looks at the key alone,
        // so the place plays no part in the sorting but shows afterwards whether ties kept their
        // order.
        for (int i = 0; i < keys.size(); ++i)
            sorted.emplace_back(keys.at(i), i);
        std::vector<std::pair<int, int>> expected = sorted;
        const auto before = [](const std::pair<int, int>& a, const std::pair<int, int>& b) {
            return a.first < b.first;
        };
        std::stable_sort(expected.begin(), expected.end(), before);
        corvane::stableSortRuns(sorted, before);
        // Whole pairs are compared. Comparing the keys alone would also pass a sort that mixes up
        // the ties.
        QVERIFY(sorted == expected);
    }
    void permuteInPlace_data() {
        QTest::addColumn<QStringList>("items");
        // Each entry tells where the item for that place comes from, not where the item goes. With
        // 1, 2, 3, 4, 0 the first place takes item 1, so a, b, c, d, e becomes b, c, d, e, a.
        QTest::addColumn<QList<qsizetype>>("from");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("as it is") << QStringList{"a", "b", "c"} << QList<qsizetype>{0, 1, 2}
                                  << QStringList{"a", "b", "c"};
        QTest::newRow("one swap") << QStringList{"a", "b", "c"} << QList<qsizetype>{0, 2, 1}
                                  << QStringList{"a", "c", "b"};
        QTest::newRow("turned round")
            << QStringList{"a", "b", "c", "d"} << QList<qsizetype>{3, 2, 1, 0}
            << QStringList{"d", "c", "b", "a"};
        QTest::newRow("one long cycle")
            << QStringList{"a", "b", "c", "d", "e"} << QList<qsizetype>{1, 2, 3, 4, 0}
            << QStringList{"b", "c", "d", "e", "a"};
        QTest::newRow("two cycles and one in place")
            << QStringList{"a", "b", "c", "d", "e"} << QList<qsizetype>{2, 0, 1, 3, 4}
            << QStringList{"c", "a", "b", "d", "e"};
    }
    void permuteInPlace() {
        QFETCH(QStringList, items);
        QFETCH(QList<qsizetype>, from);
        QFETCH(QStringList, expected);
        const QStringList given = items; // shares the items: it must keep the first order
        corvane::permuteInPlace(items, std::vector<qsizetype>(from.cbegin(), from.cend()));
        QCOMPARE(items, expected);
        QCOMPARE(given.size(), expected.size());
        // The untouched copy is checked against the letters from a onwards, so the items of a new
        // row have to be consecutive letters starting with a.
        for (qsizetype i = 0; i < given.size(); ++i)
            QCOMPARE(given.at(i), QString(QChar(char16_t(u'a' + i))));
    }
    void formatPhoneNumber_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        // Ten digits are taken as a number without its country code and get +91; twelve starting
        // with 91 already have it, so both end up the same.
        QTest::newRow("ten") << QStringLiteral("9876543210") << QStringLiteral("+91 98765 43210");
        QTest::newRow("twelve with 91")
            << QStringLiteral("919876543210") << QStringLiteral("+91 98765 43210");
        // A number of another country comes back exactly as written, with its plus and blanks, and
        // so do the eleven digits below.
        QTest::newRow("twelve other")
            << QStringLiteral("+44 7700 900123") << QStringLiteral("+44 7700 900123");
        QTest::newRow("eleven") << QStringLiteral("98765432101") << QStringLiteral("98765432101");
    }
    void formatPhoneNumber() {
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QCOMPARE(WhatsAppChatData::formatPhoneNumber(input), shown);
    }

    void page_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("chats");
        QTest::addColumn<bool>("refused");
        // Of the three entries the bare 7 is dropped. The chat whose unreadCount is an object
        // stays, so the count is two: a bad field does not cost the chat, and a bad chat does not
        // cost the page.
        QTest::newRow("a bad chat skipped")
            << QByteArray(
                   R"({"success":true,"chats":[{"id":"a"},7,{"id":"b","unreadCount":{}}],"page":1,"limit":20,"total":2,"totalPages":1,"hasMore":false})")
            << 2 << false;
        // The top level is strict where a chat is lenient: "true" as text is refused here, while
        // an unread count of "12" as text is read. In the refused rows the number of chats is not
        // looked at.
        QTest::newRow("success as text")
            << QByteArray(R"({"success":"true","chats":[]})") << 0 << true;
        QTest::newRow("page as text") << QByteArray(R"({"page":"1","chats":[]})") << 0 << true;
        QTest::newRow("totalPages decimal") << QByteArray(R"({"totalPages":2.0})") << 0 << true;
        QTest::newRow("hasMore as 1") << QByteArray(R"({"hasMore":1})") << 0 << true;
        QTest::newRow("chats an object") << QByteArray(R"({"chats":{}})") << 0 << true;
    }
    void page() {
        QFETCH(QByteArray, json);
        QFETCH(int, chats);
        QFETCH(bool, refused);
        if (refused) {
            // The exact type is asked for, so some other exception, such as one from the parser,
            // would fail the test. The cast drops the unused result.
            QVERIFY_THROWS_EXCEPTION(
                platform::json::ModelTypeError,
                (void)WhatsAppChatListEntity::fromJson(platform::json::parseJson(json)));
            return;
        }
        const WhatsAppChatListEntity read =
            WhatsAppChatListEntity::fromJson(platform::json::parseJson(json));
        QCOMPARE(read.chats.size(), chats);
        // The value belongs to the one accepted row. Another accepted row would need totalPages 1
        // as well, or a column for it.
        QCOMPARE(read.totalPages, 1);
    }
};

// As with the other test class, the moc code generated for this .cpp file follows the class it
// describes.
VELKORA_TEST(ChatRecordsTest)
#include "tst_chat_records.moc"
