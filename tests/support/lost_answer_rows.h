// The rows of a table of saves whose answer never came: each fault ("cut body", "dropped
// connection", ...) with each reading of the check that follows ("found", "nothing",
// "failing"), in the columns "fault" and "check".
#pragma once

#include <QStringList>
#include <QTest>

namespace testsupport {

inline void addLostAnswerRows(const QStringList& faults = {QStringLiteral("cut body"),
                                                           QStringLiteral("dropped connection")}) {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("check");
    for (const QString& fault : faults) {
        for (const char* check : {"found", "nothing", "failing"})
            QTest::addRow("%s, %s", qPrintable(fault), check)
                << fault << QString::fromLatin1(check);
    }
}

} // namespace testsupport
