// What a message log row shows: the date and time split, the chips and their colours, the
// title of a row without number, and the empty state's text.
#include "corvane/whatsapp_integration/widgets/message_log_row_text.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::MessageLogRowText;
using Tone = corvane::MessageLogRowText::Tone;

// QTest passes table cells through QVariant, so an enum used as a column type has to be known to
// the meta-type system; chips_data() has such a column. The macro has to stand at global scope,
// outside the namespace below.
Q_DECLARE_METATYPE(Tone)

namespace {

// Table cells are plain QString while the functions under test get an optional. A null QString
// becomes nullopt, but "" is empty without being null and stays a present, empty text, so the rows
// "empty" and "absent" give two different inputs.
std::optional<QString> maybe(const QString& text) {
    return text.isNull() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

// QTest finds the tests through the private slots and runs a function once for each row of the
// function with the same name plus _data.
class MessageLogRowTextTest : public QObject {
    Q_OBJECT
private slots:
    void split_data() {
        QTest::addColumn<QString>("dateTime");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::newRow("date and time") << "07-03-2025 10:30 pm"
                                       << "07-03-2025"
                                       << "10:30 pm";
        QTest::newRow("worded date") << "7 Mar 2025 09:05 am"
                                     << "7 Mar 2025"
                                     << "09:05 am";
        // A time with no date before it is not split off: the whole text lands in the date part
        // and the time stays empty.
        QTest::newRow("time alone") << "10:30 pm"
                                    << "10:30 pm"
                                    << "";
        QTest::newRow("date alone") << "07-03-2025"
                                    << "07-03-2025"
                                    << "";
        // The am/pm mark is matched in lower case. With "PM" nothing is cut, so the row shows the
        // text unchanged in the date part.
        QTest::newRow("capital PM is no time") << "07-03-2025 10:30 PM"
                                               << "07-03-2025 10:30 PM"
                                               << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("absent") << QString() << ""
                                << "";
    }
    void split() {
        QFETCH(QString, dateTime);
        QFETCH(QString, date);
        QFETCH(QString, time);
        const auto parts = MessageLogRowText::split(maybe(dateTime));
        // QCOMPARE treats a null and an empty QString as equal, so these checks do not tell the
        // two apart.
        QCOMPARE(parts.date, date);
        QCOMPARE(parts.time, time);
    }

    void chips_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Tone>("tone");
        // The chip text is the status in upper case, and the tone is found whatever the case of
        // the input: "Success" and "read" both give green.
        QTest::newRow("DELIVERED") << "DELIVERED"
                                   << "DELIVERED" << Tone::green;
        QTest::newRow("read") << "read"
                              << "READ" << Tone::green;
        QTest::newRow("success") << "Success"
                                 << "SUCCESS" << Tone::green;
        QTest::newRow("failed") << "failed"
                                << "FAILED" << Tone::red;
        QTest::newRow("error") << "Error"
                               << "ERROR" << Tone::red;
        QTest::newRow("sent") << "sent"
                              << "SENT" << Tone::blue;
        // An absent status shares its blue tone with "sent"; the text alone tells them apart.
        QTest::newRow("none") << QString() << "UNKNOWN" << Tone::blue;
    }
    void chips() {
        QFETCH(QString, status);
        QFETCH(QString, text);
        QFETCH(Tone, tone);
        const auto chip = MessageLogRowText::status(maybe(status));
        QCOMPARE(chip.text, text);
        QCOMPARE(chip.tone, tone);
    }

    void direction_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("incoming");
        QTest::newRow("incoming") << "Incoming"
                                  << "INCOMING" << true;
        QTest::newRow("outgoing") << "outgoing"
                                  << "OUTGOING" << false;
        // An absent type counts as not incoming.
        QTest::newRow("absent") << QString() << "UNKNOWN" << false;
    }
    void direction() {
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(bool, incoming);
        const auto chip = MessageLogRowText::direction(maybe(type));
        QCOMPARE(chip.text, text);
        QCOMPARE(chip.incoming, incoming);
    }

    void titleAndEmptyText() {
        QCOMPARE(MessageLogRowText::title({}), QStringLiteral("Unknown Number"));
        // The designated initializer sets this one field and leaves the others at their defaults.
        QCOMPARE(MessageLogRowText::title({.sendNumber = QStringLiteral("9198")}),
                 QStringLiteral("9198"));
        // The argument picks between two messages: a text such as "x" gives the first, a null one
        // the second.
        QCOMPARE(MessageLogRowText::emptyText(QStringLiteral("x")),
                 QStringLiteral("No Data found"));
        QCOMPARE(MessageLogRowText::emptyText(QString()), QStringLiteral("No message logs found"));
    }
};

// The .moc include has to follow the class, because the class with Q_OBJECT is defined in this
// .cpp and the generated code needs its full definition.
VELKORA_TEST(MessageLogRowTextTest)
#include "tst_message_log_row_text.moc"
