// Every colour comes from the theme: the role table and named shades (corvane/utils/
// theme_colors.*, app_colors.*) and the platform layer's own defaults (platform/ui/theme.*).
// Any other source under src/ that writes a colour literal fails this test, named by file and
// line. Data that merely looks like a colour may be named below with the reason.
#include "colour_literal_scan.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QTest>

namespace {

// The theme's files: the only places that write colour values.
const QStringList kThemeFiles{QStringLiteral("corvane/utils/theme_colors."),
                              QStringLiteral("corvane/utils/app_colors."),
                              QStringLiteral("platform/ui/theme.")};

// Files below src/ whose literals are data, not colours, each with its reason. Empty: no such
// data in the tree today.
const QHash<QString, QString> kNotColours{
    {QStringLiteral("corvane/whatsapp_integration/models/template_video_link.cpp"),
     QStringLiteral("the style of the video link inside a template message's own HTML")}};

// The prefixes end in a dot, so `corvane/utils/theme_colors.` covers the .h and the .cpp but would
// not cover a theme_colors_extra.h. `relative` has to be the path below src/, without a leading
// slash.
bool isThemeFile(const QString& relative) {
    for (const QString& prefix : kThemeFiles) {
        if (relative.startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

// Rows of small sources pin down what the scan does and does not report; then the real tree is
// scanned, and two further tests keep the exception lists in step with it. Qt Test runs the
// private slots and calls scan() once per row of scan_data().
class ColourLiteralsTest : public QObject {
    Q_OBJECT
private slots:
    // The expected texts are exactly what the scan captures, which can stop before the expression
    // ends: `QColor(0, 0, 0` lacks the alpha and the bracket, `qRgb(1` holds one digit of 12. A
    // change to how much is captured has to change these rows too.
    void scan_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("style sheet hex") << "s = QStringLiteral(\"color: #6B7280; border: #fff\");"
                                         << QStringList{"#6B7280", "#fff"};
        QTest::newRow("argb hex with alpha")
            << "s = \"background: #80FFFFFF;\";" << QStringList{"#80FFFFFF"};
        QTest::newRow("argb value")
            << "constexpr QRgb k = 0xFF3E3C98;" << QStringList{"0xFF3E3C98"};
        QTest::newRow("QColor from bytes")
            << "p.setPen(QColor(0x9E, 0x9E, 0x9E));" << QStringList{"QColor(0x9E, 0x9E, 0x9E"};
        QTest::newRow("QColor from numbers with alpha")
            << "QColor(0, 0, 0, 30)" << QStringList{"QColor(0, 0, 0"};
        QTest::newRow("named QColor") << "const QColor kGrey(0x75, 0x75, 0x75);"
                                      << QStringList{"QColor kGrey(0x75, 0x75, 0x75"};
        // One colour is expected twice, first as a QColor with its numbers, then as a bare braced
        // triple.
        QTest::newRow("braced QColor")
            << "static constexpr QColor c{0x7C, 0x3A, 0xED};"
            << QStringList{"QColor c{0x7C, 0x3A, 0xED", "{0x7C, 0x3A, 0xED}"};
        QTest::newRow("braced return")
            << "return {0x7C, 0x3A, 0xED};" << QStringList{"{0x7C, 0x3A, 0xED}"};
        QTest::newRow("css rgba") << "s = \"background: rgba(0, 0, 0, 140);\";"
                                  << QStringList{"rgba(0"};
        QTest::newRow("qRgb") << "const QRgb c = qRgb(12, 34, 56);" << QStringList{"qRgb(1"};
        QTest::newRow("line comment") << "x = y; // was 0xFF3E3C98 and #E0E0E0" << QStringList{};
        QTest::newRow("block comment") << "/* #E0E0E0\n 0xFF000000 */ x = 1;" << QStringList{};
        // The // inside the first string must not start a comment, or the colour after it would be
        // missed.
        QTest::newRow("comment marker in a string")
            << "s = \"http://a\"; t = \"#E0E0E0\";" << QStringList{"#E0E0E0"};
        // A selector can begin with hex digits: in `#cardBox` c and a are, r is not.
        QTest::newRow("object name selector")
            << "s = \"#cardBox { border: none; }\";" << QStringList{};
        // `#define` opens with d, e and f, three hex digits, and still must not pass for a short
        // colour.
        QTest::newRow("preprocessor") << "#define X 1\n#endif\n#include <QColor>" << QStringList{};
        QTest::newRow("role and shade")
            << "p.setPen(ThemeColors::accent()); q = Shades::gray500;" << QStringList{};
        QTest::newRow("token in a themed sheet")
            << "themed(QStringLiteral(\"color: @gray500;\"))" << QStringList{};
        // Sixteen hex digits, of which the first eight alone would look like an 0xAARRGGBB value.
        QTest::newRow("long hash constant") << "h ^= 0x9E3779B97F4A7C15ull;" << QStringList{};
        QTest::newRow("sizes are not colours")
            << "QSize(24, 24); QMargins(0, 0, 0, 0);" << QStringList{};
    }
    void scan() {
        QFETCH(QString, source);
        QFETCH(QStringList, found);
        QStringList texts;
        for (const velkora::test::ColourLiteral& literal :
             velkora::test::findColourLiterals(source))
            texts << literal.text;
        QCOMPARE(texts, found);
    }

    void lineNumbers() {
        const auto found =
            velkora::test::findColourLiterals(QStringLiteral("a;\n// #FFFFFF\nb = 0xFF000000;"));
        // Comes before first(), which needs a non-empty list; QCOMPARE leaves the function when it
        // fails.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().line, 3);
    }

    void noColourLiteralOutsideTheTheme() {
        const QString src = testsupport::sourceRoot() + QStringLiteral("/src");
        QDirIterator files(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        QStringList offending;
        int scanned = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            // The extra 1 drops the slash, which gives `corvane/...` as the exception lists write
            // it.
            const QString relative = path.mid(src.size() + 1);
            if (isThemeFile(relative) || kNotColours.contains(relative))
                continue;
            QFile file(path);
            // An unreadable file fails the test, since skipping it would hide its literals.
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            ++scanned;
            for (const velkora::test::ColourLiteral& literal :
                 velkora::test::findColourLiterals(QString::fromUtf8(file.readAll())))
                offending << QStringLiteral("src/%1:%2 %3")
                                 .arg(relative)
                                 .arg(literal.line)
                                 .arg(literal.text);
        }
        // With a wrong root the loop would find no files and so no offenders; the floor keeps that
        // from passing.
        QVERIFY(scanned > 100);
        QVERIFY2(offending.isEmpty(),
                 qPrintable(QStringLiteral("colour literals outside the theme (use a role of "
                                           "ThemeColors or a shade of Shades):\n") +
                            offending.join(QLatin1Char('\n'))));
    }

    // Every listed file still exists and still holds the data it is listed for.
    void notColoursListIsCurrent() {
        const QString src = testsupport::sourceRoot() + QStringLiteral("/src/");
        // An entry left behind would go on exempting its whole file, including colours added to it
        // later.
        for (auto it = kNotColours.cbegin(); it != kNotColours.cend(); ++it) {
            QFile file(src + it.key());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(it.key()));
            QVERIFY2(
                !velkora::test::findColourLiterals(QString::fromUtf8(file.readAll())).isEmpty(),
                qPrintable(it.key()));
        }
    }

    // The theme's files exist under the names the scan skips.
    void themeFilesExist() {
        const QString src = testsupport::sourceRoot() + QStringLiteral("/src/");
        // A prefix plus `h` names the header, such as corvane/utils/theme_colors.h; the .cpp files
        // are not checked.
        for (const QString& prefix : kThemeFiles)
            QVERIFY2(QFile::exists(src + prefix + QStringLiteral("h")), qPrintable(prefix));
    }
};

// The class has Q_OBJECT and is declared in a .cpp, so the moc output has to be included below it.
VELKORA_TEST(ColourLiteralsTest)
#include "tst_colour_literals.moc"
