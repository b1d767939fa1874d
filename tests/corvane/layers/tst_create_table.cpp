// Every create endpoint the app names stands in the table of creates (CreateTable), which says
// what a lost answer of it does: a save that is not in it would fall back to "failed, try
// again", and saving again could store the record twice. The scan reads every text literal of
// src/ shaped like a create endpoint ("..._add", "..._create", "..._add_update",
// "vehicle_registration"); the few such words that name no endpoint are listed below.
#include "support/test_paths.h"
#include "support/test_registry.h"

#include "corvane/api/create_table.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Words of create shape that are no endpoint: icon names, keys of answers, a registry tag.
const QSet<QString> kNoEndpoint{
    QStringLiteral("person_add"),                    // icon
    QStringLiteral("note_add"),                      // icon
    QStringLiteral("max_employee_job_sheet_create"), // key of the site settings' answer
    QStringLiteral("with_out_otp_add"),              // key of an order's profile
    QStringLiteral("draft_create"),                  // tag of a second booking controller
};

// The create-shaped text literals of `source`.
QSet<QString> createWords(const QString& source) {
    static const QRegularExpression literal(QStringLiteral(
        "\"([a-z][a-z0-9]*(?:_[a-z0-9]+)*_(?:add|create|add_update)|vehicle_registration)\""));
    QSet<QString> out;
    for (auto it = literal.globalMatch(source); it.hasNext();)
        out.insert(it.next().captured(1));
    return out;
}

} // namespace

class CreateTableTest : public QObject {
    Q_OBJECT
private slots:
    void scanFindsCreateWords_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("a create and an update")
            << QStringLiteral("post(this, QStringLiteral(\"garment_create\"), body);\n"
                              "post(this, QStringLiteral(\"garment_update\"), body);")
            << QStringList{QStringLiteral("garment_create")};
        QTest::newRow("add and add_update")
            << QStringLiteral("{\"leave_add\"} QLatin1String(\"hsn_code_add_update\")")
            << QStringList{QStringLiteral("hsn_code_add_update"), QStringLiteral("leave_add")};
        QTest::newRow("suffix pieces and words are no endpoints")
            << QStringLiteral("stem + QStringLiteral(\"_add\"); \"address\" \"add\"")
            << QStringList{};
    }
    void scanFindsCreateWords() {
        QFETCH(QString, source);
        QFETCH(QStringList, words);
        QStringList found = createWords(source).values();
        found.sort();
        words.sort();
        QCOMPARE(found, words);
    }

    void everyCreateIsInTheTable() {
        const QDir root(testsupport::sourceRoot());
        QStringList missing;
        QDirIterator files(root.filePath(QStringLiteral("src")),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        QSet<QString> seen;
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            for (const QString& word : createWords(QString::fromUtf8(file.readAll()))) {
                if (kNoEndpoint.contains(word) || seen.contains(word))
                    continue;
                seen.insert(word);
                if (!corvane::CreateTable::find(word))
                    missing << word + QStringLiteral(" (") + root.relativeFilePath(path) +
                                   QLatin1Char(')');
            }
        }
        QVERIFY(!seen.isEmpty());
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }
};

VELKORA_TEST(CreateTableTest)
#include "tst_create_table.moc"
