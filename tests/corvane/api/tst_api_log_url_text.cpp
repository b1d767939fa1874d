#include "support/test_registry.h"

#include "corvane/api/api_log_text.h"

#include <QTest>

using corvane::ApiLogText;

class ApiLogUrlTextTest : public QObject {
    Q_OBJECT
private slots:
    void masksTheTokenParameter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        QTest::newRow("first parameter") << "https://h/doc?userToken=abc&x=1"
                                         << "https://h/doc?userToken=***&x=1";
        QTest::newRow("later parameter, fragment") << "https://h/doc?a=1&userToken=abc#p2"
                                                   << "https://h/doc?a=1&userToken=***#p2";
        QTest::newRow("inside an error text")
            << "Error opening https://h/d?userToken=abc - refused"
            << "Error opening https://h/d?userToken=*** - refused";
        QTest::newRow("two URLs") << "a?userToken=1 b?userToken=2"
                                  << "a?userToken=*** b?userToken=***";
        QTest::newRow("no token") << "https://h/doc?user=abc"
                                  << "https://h/doc?user=abc";
        QTest::newRow("token in the path is no parameter") << "https://h/userToken=abc"
                                                           << "https://h/userToken=abc";
    }
    void masksTheTokenParameter() {
        QFETCH(QString, text);
        QFETCH(QString, logged);
        QCOMPARE(ApiLogText::urlText(text), logged);
    }
};

VELKORA_TEST(ApiLogUrlTextTest)
#include "tst_api_log_url_text.moc"
