/*
 * Checks the text of the filters that file dialogs show, built from two kinds of input: lists of
 * named type groups and single pick requests. Both yield a list of strings in the form Qt's file
 * dialogs expect, a label followed by patterns in parentheses. Only the strings are compared, so
 * no dialog is opened.
 */
#include "support/test_registry.h"

#include "platform/services/file_dialog_support.h"

#include <QTest>

using namespace platform::services;

// Declared before the tests use it in a column: a later declaration would come after the
// type was already instantiated.
Q_DECLARE_METATYPE(QList<platform::services::FileTypeGroup>)

class FileDialogFiltersTest : public QObject {
    Q_OBJECT

private slots:
    void typeGroups_data() {
        QTest::addColumn<QList<FileTypeGroup>>("groups");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none means any file")
            << QList<FileTypeGroup>{} << QStringList{"All files (*)"};
        QTest::newRow("one group")
            << QList<FileTypeGroup>{{"PDF", {"pdf"}}} << QStringList{"PDF (*.pdf)"};
        // Each extension is trimmed, loses its leading dot and is put in lower case before repeats
        // are removed. So ".XLSX" and " xlsx " both become xlsx and are listed once, at the place
        // of the first; the empty entry is dropped.
        QTest::newRow("dots, case and repeats")
            << QList<FileTypeGroup>{{"Sheets", {".XLSX", "xls", " xlsx ", ""}}}
            << QStringList{"Sheets (*.xlsx *.xls)"};
        // A group without extensions keeps its own name but matches every file; a filter with
        // empty parentheses would match none.
        QTest::newRow("group without extensions")
            << QList<FileTypeGroup>{{"Anything", {}}} << QStringList{"Anything (*)"};
        QTest::newRow("unnamed group")
            << QList<FileTypeGroup>{{"", {"csv"}}} << QStringList{"Files (*.csv)"};
        QTest::newRow("two groups")
            << QList<FileTypeGroup>{{"Images", {"png", "jpg"}}, {"PDF", {"pdf"}}}
            << QStringList{"Images (*.png *.jpg)", "PDF (*.pdf)"};
    }
    void typeGroups() {
        QFETCH(QList<FileTypeGroup>, groups);
        QFETCH(QStringList, expected);
        QCOMPARE(file_dialog_support::filtersForTypeGroups(groups), expected);
    }

    // The pick type travels through the table as an int and is cast back in the test.
    void pickRequests_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<QString>("expected");
        // The extension pdf is given on purpose: it must have no effect unless the type is Custom.
        QTest::newRow("any") << int(FilePickType::Any) << QStringList{"pdf"} << "All files (*)";
        QTest::newRow("custom") << int(FilePickType::Custom) << QStringList{"pdf", "XLSX"}
                                << "Files (*.pdf *.xlsx)";
        QTest::newRow("custom without extensions")
            << int(FilePickType::Custom) << QStringList{} << "All files (*)";
    }
    void pickRequests() {
        QFETCH(int, type);
        QFETCH(QStringList, extensions);
        QFETCH(QString, expected);
        FilePickRequest request;
        request.type = FilePickType(type);
        request.allowedExtensions = extensions;
        // A pick request must give exactly one filter, so the whole list is compared.
        QCOMPARE(file_dialog_support::filtersForPickRequest(request), QStringList{expected});
    }

    void imagePickOffersTheUsualFormats() {
        FilePickRequest request;
        request.type = FilePickType::Image;
        const QString filter = file_dialog_support::filtersForPickRequest(request).constFirst();
        // Looks for single patterns instead of the whole text, so more image formats can be added
        // without changing this test.
        for (const char* pattern : {"*.jpg", "*.jpeg", "*.png"})
            QVERIFY2(filter.contains(QLatin1String(pattern)), qPrintable(filter));
        QVERIFY(!filter.contains(u"*.pdf"));
    }
};

VELKORA_TEST(FileDialogFiltersTest)
#include "tst_file_dialogs.moc"
