/*
 * Passes whenever the test program builds, starts and runs its cases.
 */
#include "support/test_registry.h"

#include <QTest>

class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void runs() { QVERIFY(true); }
};

VELKORA_TEST(SmokeTest)
#include "tst_smoke.moc"
