/*
 * Checks how file names and folders are handled when something is saved to disk. Names pass
 * through safeFileName(), which reduces them to one harmless last part, and saveAsNewFile() then
 * picks a free name in the given folder and returns the full path. The tests use real files in
 * temporary folders that vanish when their objects are destroyed. The last test checks that the
 * fake used by other tests keeps to the same pattern: all its folders lie under one root, which it
 * removes at its end.
 */
#include "support/test_registry.h"

#include "platform/services/fakes/fake_desktop_paths.h"
#include "platform/services/service_errors.h"
#include "platform/services/standard_desktop_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform::services;

namespace {

// An unreadable file and an empty one both give an empty array. The callers compare with text that
// is not empty, so a missing file still fails the check.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class DesktopPathsTest : public QObject {
    Q_OBJECT

private slots:
    // Names come from the server or the user; none may choose a folder or a refused name.
    void safeFileName_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Invoice_12.pdf"
                               << "Invoice_12.pdf";
        QTest::newRow("climbing up") << "../../etc/passwd"
                                     << "passwd";
        // The backslash counts as a folder separator on every platform, although only Windows
        // treats it so in paths.
        QTest::newRow("backslash folders") << "a\\b\\c.pdf"
                                           << "c.pdf";
        QTest::newRow("absolute") << "/tmp/x.pdf"
                                  << "x.pdf";
        // The slash is cut first: "bill: 12" is taken for a folder and dropped, and "05?.pdf"
        // remains. Then the question mark becomes an underscore, which gives "05_.pdf".
        QTest::newRow("refused characters") << "bill: 12/05?.pdf"
                                            << "05_.pdf";
        // Each refused character is replaced by one underscore and none is dropped, so five of
        // them give five underscores.
        QTest::newRow("refused in name") << "a<b>c|d\"e*.pdf"
                                         << "a_b_c_d_e_.pdf";
        QTest::newRow("control character") << "a\tb.pdf"
                                           << "a_b.pdf";
        // When nothing usable is left, the fixed name "download" is used, so the result is never
        // empty and never points to a folder.
        QTest::newRow("dots only") << ".."
                                   << "download";
        QTest::newRow("empty") << ""
                               << "download";
        // The leading dot is removed, since it would hide the saved file from the user on Unix
        // systems.
        QTest::newRow("hidden") << ".hidden.pdf"
                                << "hidden.pdf";
        // Windows drops dots and spaces at the end of a name, so a name kept with them would not
        // match the file on disk.
        QTest::newRow("trailing dot and space") << "report. "
                                                << "report";
        QTest::newRow("non-latin kept") << "બિલ ₹500.pdf"
                                        << "બિલ ₹500.pdf";
    }
    void safeFileName() {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QCOMPARE(StandardDesktopPaths::safeFileName(given), expected);
    }

    // The number goes before the extension, so bill.pdf is followed by bill (1).pdf and bill
    // (2).pdf and the type stays recognisable. Without an extension it goes at the end, as in
    // report (1).
    void savesWithoutReplacingExistingFiles() {
        QTemporaryDir dir;
        const QString first =
            StandardDesktopPaths::saveAsNewFile(dir.path(), "one", QStringLiteral("bill.pdf"));
        const QString second =
            StandardDesktopPaths::saveAsNewFile(dir.path(), "two", QStringLiteral("bill.pdf"));
        const QString third =
            StandardDesktopPaths::saveAsNewFile(dir.path(), "three", QStringLiteral("bill.pdf"));
        const QString plain =
            StandardDesktopPaths::saveAsNewFile(dir.path(), "a", QStringLiteral("report"));
        const QString plainAgain =
            StandardDesktopPaths::saveAsNewFile(dir.path(), "b", QStringLiteral("report"));

        QCOMPARE(first, QDir(dir.path()).filePath(QStringLiteral("bill.pdf")));
        QCOMPARE(second, QDir(dir.path()).filePath(QStringLiteral("bill (1).pdf")));
        QCOMPARE(third, QDir(dir.path()).filePath(QStringLiteral("bill (2).pdf")));
        QCOMPARE(plainAgain, QDir(dir.path()).filePath(QStringLiteral("report (1)")));
        // The contents are read only after all the saves, so a later save that replaced an earlier
        // file would show up here.
        QCOMPARE(contentOf(first), QByteArray("one"));
        QCOMPARE(contentOf(second), QByteArray("two"));
        QCOMPARE(contentOf(third), QByteArray("three"));
        QCOMPARE(contentOf(plain), QByteArray("a"));
    }

    void savedFileStaysInTheFolder() {
        QTemporaryDir dir;
        const QString saved =
            StandardDesktopPaths::saveAsNewFile(dir.path(), "x", QStringLiteral("../escape.pdf"));
        // Compares the folders as absolute paths, then looks for the file one level up, where
        // "../escape.pdf" would have landed if the name had been used as given.
        QCOMPARE(QFileInfo(saved).absolutePath(), QDir(dir.path()).absolutePath());
        QVERIFY(!QFile::exists(QDir(dir.path()).filePath(QStringLiteral("../escape.pdf"))));
    }

    void unwritableFolderFails() {
        QTemporaryDir dir;
        // A regular file stands where a folder is needed, so no folder can be made below it. This
        // fails for every user, whereas removed write permissions would not stop an administrator.
        const QString blocker = QDir(dir.path()).filePath(QStringLiteral("file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY_THROWS_EXCEPTION(
            FileSaveError, StandardDesktopPaths::saveAsNewFile(blocker + QStringLiteral("/sub"),
                                                               "x", QStringLiteral("a.pdf")));
    }

    void fakeKeepsEverythingInItsOwnFolder() {
        // Declared outside the inner block so that the path outlives the fake. Its destructor runs
        // at the end of that block, and only then can the removal of the folder be checked.
        QString root;
        {
            FakeDesktopPaths paths;
            root = paths.rootDirectory();
            for (const QString& folder : {paths.documentsDirectory(), paths.cacheDirectory(),
                                          paths.temporaryDirectory(), paths.downloadsDirectory()}) {
                QVERIFY(folder.startsWith(root));
                QVERIFY(QDir(folder).exists());
            }
            const QString saved = paths.saveToDownloads("pdf", QStringLiteral("bill.pdf"));
            QCOMPARE(QFileInfo(saved).absolutePath(), paths.downloadsDirectory());
            // The fake records the folder of the file, not the file itself, so the list holds the
            // downloads folder.
            QVERIFY(paths.openContainingFolder(saved));
            QCOMPARE(paths.openedFolders(), QStringList{paths.downloadsDirectory()});
        }
        QVERIFY(!QDir(root).exists());
    }
};

VELKORA_TEST(DesktopPathsTest)
#include "tst_desktop_paths.moc"
