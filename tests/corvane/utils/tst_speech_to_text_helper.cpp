/*
 * Checks how SpeechToTextHelper turns heard text into a service name. A known phrase found in the
 * text gives its fixed name; text without one comes back with capital initials.
 */
#include "support/test_registry.h"

#include "corvane/utils/speech_to_text_helper.h"

#include <QTest>

using corvane::SpeechToTextHelper;

class SpeechToTextHelperTest : public QObject {
    Q_OBJECT
private slots:
    void mapping_data() {
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact phrase, any case") << "Oil Change"
                                                << "Oil Service";
        QTest::newRow("phrase inside a sentence") << "please do the engine oil today"
                                                  << "Oil Service";
        // Phrases match inside words too, so "wash" is found in the middle of "whitewashing".
        QTest::newRow("wash inside a longer word") << "whitewashing"
                                                   << "Car Wash";
        // The text also contains "repair", which alone gives "General Repair" in the next row; the
        // more specific phrase has to win.
        QTest::newRow("specific before general") << "brake repair"
                                                 << "Brake Repair";
        QTest::newRow("general repair") << "door repair"
                                        << "General Repair";
        // "clutch" comes first in the text, yet the gearbox entry wins: the order of the table
        // counts, not that of the words.
        QTest::newRow("table order decides") << "clutch and gearbox"
                                             << "Gearbox Service";
        QTest::newRow("surrounding blanks") << "  ac repair  "
                                            << "AC Repair";
        // The rest of a word is put in lower case: "BUMPER" becomes "Bumper".
        QTest::newRow("no phrase: capital initials") << "front BUMPER dent"
                                                     << "Front Bumper Dent";
        QTest::newRow("double blanks kept") << "front  bumper"
                                            << "Front  Bumper";
        QTest::newRow("empty") << ""
                               << "";
    }
    void mapping() {
        QFETCH(QString, heard);
        QFETCH(QString, expected);
        QCOMPARE(SpeechToTextHelper::applyCustomMappings(heard), expected);
    }

    // Blanks at the ends and double blanks have to survive splitting and joining.
    void capitalizeKeepsEmptyPieces() {
        QCOMPARE(SpeechToTextHelper::capitalizeWords(QStringLiteral(" a  b ")),
                 QStringLiteral(" A  B "));
    }
};

VELKORA_TEST(SpeechToTextHelperTest)
#include "tst_speech_to_text_helper.moc"
