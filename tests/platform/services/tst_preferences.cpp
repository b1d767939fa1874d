/*
 * Checks that preferences keep both the value and its kind, in the JSON file store and in the
 * in-memory fake. Tests of shared behaviour run once per store through a "store" data column,
 * while those about reloading, disk contents, permissions and damaged files use the file store
 * directly. The file tests mostly share one path in a temporary folder, which is emptied of the
 * store file before each run. Values are compared through a helper stricter than ==, because a
 * store that turned an int into a double or lost the sign of zero would otherwise pass.
 */
#include "support/test_registry.h"

#include "platform/services/fakes/fake_preferences.h"
#include "platform/services/json_file_preferences.h"
#include "platform/services/service_errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

using namespace platform::services;
using namespace Qt::StringLiterals;

namespace {

// One representative value of each kind.
PreferenceValue sampleOf(PreferenceKind kind) {
    // Apart from the bool, each sample spells the same 42, so a store that converted between kinds
    // would return a plausible value and be caught, instead of failing for lack of a conversion.
    switch (kind) {
    case PreferenceKind::Bool:
        return true;
    case PreferenceKind::Int:
        return qint64(42);
    case PreferenceKind::Double:
        return 42.0;
    case PreferenceKind::String:
        return QStringLiteral("42");
    case PreferenceKind::StringList:
        return QStringList{QStringLiteral("42")};
    }
    // Reached only with a number outside the enumerators above, since each case returns.
    return false;
}

// Kept by hand: the tests loop over this list, so a new kind is tested only once it is added here,
// and it also needs a case in sampleOf and readAs.
const QList<PreferenceKind> allKinds{PreferenceKind::Bool, PreferenceKind::Int,
                                     PreferenceKind::Double, PreferenceKind::String,
                                     PreferenceKind::StringList};

// Reads the key with the getter of the given kind; the value as a PreferenceValue, nothing
// when absent. Throws what the getter throws.
std::optional<PreferenceValue> readAs(const Preferences& prefs, const QString& key,
                                      PreferenceKind kind) {
    // Each condition tests whether the optional holds something, not the value itself, so a stored
    // false, 0 or empty string still counts as present. Wrapping the result keeps its type as the
    // active alternative, which lets sameValue compare kinds as well.
    switch (kind) {
    case PreferenceKind::Bool:
        if (auto v = prefs.getBool(key))
            return PreferenceValue(*v);
        return std::nullopt;
    case PreferenceKind::Int:
        if (auto v = prefs.getInt(key))
            return PreferenceValue(*v);
        return std::nullopt;
    case PreferenceKind::Double:
        if (auto v = prefs.getDouble(key))
            return PreferenceValue(*v);
        return std::nullopt;
    case PreferenceKind::String:
        if (auto v = prefs.getString(key))
            return PreferenceValue(*v);
        return std::nullopt;
    case PreferenceKind::StringList:
        if (auto v = prefs.getStringList(key))
            return PreferenceValue(*v);
        return std::nullopt;
    }
    return std::nullopt;
}

// Plain == will not do for doubles: NaN differs from itself, and -0.0 equals 0.0. The index check
// comes first because std::get throws when b holds another alternative; it also makes the integer
// 12 and the double 12.0 unequal.
bool sameValue(const PreferenceValue& a, const PreferenceValue& b) {
    if (a.index() != b.index())
        return false;
    if (const double* x = std::get_if<double>(&a)) {
        const double y = std::get<double>(b);
        // Any NaN matches any other, whatever its bits. If only the second value is NaN, the byte
        // comparison below already tells them apart.
        if (std::isnan(*x))
            return std::isnan(y);
        // Compared bit for bit, so that -0.0 and 0.0 stay apart.
        return std::memcmp(x, &y, sizeof y) == 0;
    }
    return a == b;
}

} // namespace

// The slots share the folder and the store path, so a test that leaves something other than a
// plain file at that path must clean it up itself.
class PreferencesTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object and deletes the folder with its contents at the end.
    QTemporaryDir dir_;

    [[nodiscard]] QString storePath() const { return dir_.filePath(QStringLiteral("p.json")); }

    // Any name other than "file" gives the in-memory fake. File stores made within one test open
    // the same path, so a later one sees what an earlier one wrote.
    std::unique_ptr<Preferences> makeStore(const QString& kind) {
        if (kind == u"file")
            return std::make_unique<JsonFilePreferences>(storePath());
        return std::make_unique<FakePreferences>();
    }

    // The column name and type must match the QFETCH(QString, store) in the tests that use it.
    static void addStoreColumn() { QTest::addColumn<QString>("store"); }

private slots:
    // Qt Test runs this before every test function and again for every data row, so no row sees
    // the previous row's file. A missing file is fine, as the result is ignored. A folder at this
    // path would not be removed.
    void init() { QFile::remove(storePath()); }

    // Every kind reads back with its own getter and fails with every other one.
    void eachKindReadsOnlyAsItself_data() {
        // Two stores times five kinds give ten rows. Each row then makes five reads, of which one
        // must succeed and four must throw.
        addStoreColumn();
        QTest::addColumn<int>("stored");
        for (const QString& store : {QStringLiteral("file"), QStringLiteral("memory")}) {
            for (const PreferenceKind kind : allKinds) {
                // The kind is cast because the column is declared as int, and a row value must
                // have its column's type; the test casts it back.
                QTest::addRow("%s %s", qPrintable(store), qPrintable(kindName(kind)))
                    << store << int(kind);
            }
        }
    }
    void eachKindReadsOnlyAsItself() {
        QFETCH(QString, store);
        QFETCH(int, stored);
        const auto storedKind = PreferenceKind(stored);
        auto prefs = makeStore(store);
        prefs->setValue(QStringLiteral("k"), sampleOf(storedKind));

        QCOMPARE(prefs->kindOf(QStringLiteral("k")), std::optional(storedKind));
        for (const PreferenceKind asKind : allKinds) {
            if (asKind == storedKind) {
                const auto read = readAs(*prefs, QStringLiteral("k"), asKind);
                QVERIFY(read.has_value());
                QVERIFY(sameValue(*read, sampleOf(storedKind)));
            } else {
                // Returning nothing would fail here too: a wrong kind has to be told apart from an
                // absent key.
                QVERIFY_THROWS_EXCEPTION(PreferenceKindError,
                                         (void)readAs(*prefs, QStringLiteral("k"), asKind));
            }
        }
    }

    void absentKeyIsNotAWrongKind_data() {
        // Also supplies the rows for writingAnotherKindReplacesTheKind and removeAndClear, which
        // call it from their own _data functions.
        addStoreColumn();
        QTest::newRow("file") << QStringLiteral("file");
        QTest::newRow("memory") << QStringLiteral("memory");
    }
    void absentKeyIsNotAWrongKind() {
        QFETCH(QString, store);
        auto prefs = makeStore(store);
        QVERIFY(!prefs->containsKey(QStringLiteral("missing")));
        QVERIFY(!prefs->kindOf(QStringLiteral("missing")).has_value());
        // An absent key has no kind to disagree with, so each getter must return nothing; an
        // exception from one of them would fail the test.
        for (const PreferenceKind kind : allKinds)
            QVERIFY(!readAs(*prefs, QStringLiteral("missing"), kind).has_value());
    }

    void kindErrorNamesKeyAndKinds() {
        FakePreferences prefs;
        prefs.setInt(QStringLiteral("fcm_token"), 7);
        try {
            (void)prefs.getString(QStringLiteral("fcm_token"));
            // Reached only if the getter does not throw; without it the test would pass with no
            // check made.
            QFAIL("a wrong kind must fail the read");
        } catch (const PreferenceKindError& error) {
            QCOMPARE(error.key(), QStringLiteral("fcm_token"));
            QVERIFY(error.message().contains(u"int"));
            QVERIFY(error.message().contains(u"string"));
        }
    }

    void writingAnotherKindReplacesTheKind_data() { absentKeyIsNotAWrongKind_data(); }
    void writingAnotherKindReplacesTheKind() {
        QFETCH(QString, store);
        auto prefs = makeStore(store);
        // The second write must not be held to the kind of the first: afterwards the string is
        // readable and the old int is no longer available, not even as a stale value.
        prefs->setInt(QStringLiteral("device_id"), 5);
        prefs->setString(QStringLiteral("device_id"), QStringLiteral("abc"));
        QCOMPARE(prefs->getString(QStringLiteral("device_id")), std::optional(u"abc"_s));
        QVERIFY_THROWS_EXCEPTION(PreferenceKindError,
                                 (void)prefs->getInt(QStringLiteral("device_id")));
    }

    void removeAndClear_data() { absentKeyIsNotAWrongKind_data(); }
    void removeAndClear() {
        QFETCH(QString, store);
        auto prefs = makeStore(store);
        prefs->setBool(QStringLiteral("is_logged_in"), true);
        prefs->setInt(QStringLiteral("user_id"), 12);
        prefs->setString(QStringLiteral("username"), QStringLiteral("Asha"));

        prefs->remove(QStringLiteral("user_id"));
        prefs->remove(QStringLiteral("never_written")); // absent: nothing happens
        QVERIFY(!prefs->containsKey(QStringLiteral("user_id")));
        // The comparison includes the order. Here the order of writing and alphabetical order are
        // the same.
        QCOMPARE(prefs->keys(), (QStringList{u"is_logged_in"_s, u"username"_s}));

        prefs->clear();
        QVERIFY(prefs->keys().isEmpty());
        QVERIFY(!prefs->containsKey(QStringLiteral("is_logged_in")));
    }

    // A second store on the same file, as the next run of the app, reads every value with its
    // kind and exact value.
    void valuesSurviveReloadFromFile_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("raw"); // converted to the kind below
        QTest::newRow("true") << "b1" << int(PreferenceKind::Bool) << QVariant(true);
        QTest::newRow("false") << "b2" << int(PreferenceKind::Bool) << QVariant(false);
        QTest::newRow("zero") << "i0" << int(PreferenceKind::Int) << QVariant(qint64(0));
        QTest::newRow("int64 max")
            << "i1" << int(PreferenceKind::Int) << QVariant(std::numeric_limits<qint64>::max());
        QTest::newRow("int64 min")
            << "i2" << int(PreferenceKind::Int) << QVariant(std::numeric_limits<qint64>::min());
        // This is 2^53 + 1. A double would round it to 9007199254740992, so the row fails if
        // integers pass through a floating-point JSON number.
        QTest::newRow("beyond double precision")
            << "i3" << int(PreferenceKind::Int) << QVariant(qint64(9007199254740993LL));
        // Must come back as a double although it has no fraction; an integer 12 would fail on the
        // kind.
        QTest::newRow("whole decimal") << "d1" << int(PreferenceKind::Double) << QVariant(12.0);
        QTest::newRow("tenth") << "d2" << int(PreferenceKind::Double) << QVariant(0.1);
        QTest::newRow("tiny") << "d3" << int(PreferenceKind::Double) << QVariant(1e-300);
        QTest::newRow("negative zero") << "d4" << int(PreferenceKind::Double) << QVariant(-0.0);
        // JSON has no number for infinity or NaN, so these two rows need the store to write them
        // in some other form.
        QTest::newRow("infinity") << "d5" << int(PreferenceKind::Double)
                                  << QVariant(std::numeric_limits<double>::infinity());
        QTest::newRow("nan") << "d6" << int(PreferenceKind::Double)
                             << QVariant(std::numeric_limits<double>::quiet_NaN());
        QTest::newRow("empty text") << "s1" << int(PreferenceKind::String) << QVariant(u""_s);
        // Mixes characters that JSON must escape (quotes, newline, backslash, a control character)
        // with text outside Latin-1.
        QTest::newRow("awkward text") << "s2" << int(PreferenceKind::String)
                                      << QVariant(QStringLiteral("\"quoted\"\n\\ ₹ ગુજરાતી \u0001"));
        QTest::newRow("number-like text")
            << "s3" << int(PreferenceKind::String) << QVariant(u"12"_s);
        QTest::newRow("list") << "l1" << int(PreferenceKind::StringList)
                              << QVariant(QStringList{u"a"_s, u""_s, u"ç"_s});
        // An empty list, like the empty text above, has to read back as a stored value, not as an
        // absent key.
        QTest::newRow("empty list")
            << "l2" << int(PreferenceKind::StringList) << QVariant(QStringList{});
    }
    void valuesSurviveReloadFromFile() {
        QFETCH(QString, key);
        QFETCH(int, kind);
        QFETCH(QVariant, raw);
        PreferenceValue value;
        // A QVariant would convert freely, so the kind column decides which alternative is set and
        // therefore which kind the store writes.
        switch (PreferenceKind(kind)) {
        case PreferenceKind::Bool:
            value = raw.toBool();
            break;
        case PreferenceKind::Int:
            value = raw.toLongLong();
            break;
        case PreferenceKind::Double:
            value = raw.toDouble();
            break;
        case PreferenceKind::String:
            value = raw.toString();
            break;
        case PreferenceKind::StringList:
            value = raw.toStringList();
            break;
        }
        {
            // The block destroys the writer before the reader is made, so the values can only come
            // from the file. The neighbour is written first, so saving the tested key must carry
            // the earlier entry along.
            JsonFilePreferences writer(storePath());
            writer.setString(QStringLiteral("neighbour"), QStringLiteral("stays"));
            writer.setValue(key, value);
        }
        JsonFilePreferences reader(storePath());
        const std::optional<PreferenceValue> read = reader.value(key);
        QVERIFY(read.has_value());
        QVERIFY(sameValue(*read, value));
        QCOMPARE(reader.getString(QStringLiteral("neighbour")), std::optional(u"stays"_s));
    }

    void reloadPicksUpTheFile() {
        JsonFilePreferences first(storePath());
        first.setInt(QStringLiteral("verify_sms"), 0);
        JsonFilePreferences second(storePath());
        second.setInt(QStringLiteral("verify_sms"), 1);
        // The first store still answers 0 although the file now says 1: it reads from its own copy
        // until reload is called.
        QCOMPARE(first.getInt(QStringLiteral("verify_sms")), std::optional<qint64>(0));
        first.reload();
        QCOMPARE(first.getInt(QStringLiteral("verify_sms")), std::optional<qint64>(1));
    }

    // Construction and reads touch nothing on disk; the folder appears with the first write.
    void fileIsCreatedOnlyByAWrite() {
        // Two levels are missing, so the first write has to create the whole chain of folders.
        const QString folder = dir_.filePath(QStringLiteral("later/deeper"));
        JsonFilePreferences prefs(folder + QStringLiteral("/p.json"));
        QVERIFY(!prefs.containsKey(QStringLiteral("x")));
        QVERIFY(!QDir(folder).exists());
        prefs.setBool(QStringLiteral("x"), true);
        QVERIFY(QFile::exists(folder + QStringLiteral("/p.json")));
    }

    // Writes replace the whole file at once; nothing half-written or temporary is left.
    void writesLeaveOneCompleteFile() {
        JsonFilePreferences prefs(storePath());
        for (int i = 0; i < 20; ++i)
            prefs.setInt(QStringLiteral("n%1").arg(i), i);
        // Hidden and system entries are listed so that a leftover temporary file with a leading
        // dot would show up. Folders are not, so one left by another test does not matter.
        const QStringList entries =
            QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QCOMPARE(entries, QStringList{u"p.json"_s});
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        bool ok = false;
        const auto values = JsonFilePreferences::deserialize(file.readAll(), &ok);
        QVERIFY(ok);
        // The keys n0 to n19 are distinct, so a write that dropped earlier entries would give
        // fewer than 20.
        QCOMPARE(values.size(), 20);
    }

    void fileIsReadableByTheUserOnly() {
        JsonFilePreferences prefs(storePath());
        prefs.setString(QStringLiteral("phone_number"), QStringLiteral("9876543210"));
        // Only group and other read and write bits are looked at. With mode 0644 the mask would
        // leave ReadGroup and ReadOther and fail; with 0600 nothing is left.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther;
        QCOMPARE(QFile::permissions(storePath()) & others, QFileDevice::Permissions());
    }

    // A write that cannot reach the disk fails and changes nothing, in memory or on disk.
    void failedWriteChangesNothing() {
        JsonFilePreferences prefs(storePath());
        prefs.setInt(QStringLiteral("user_id"), 1);
        // The file's place is taken by a folder: the new file cannot be put there.
        QVERIFY(QFile::remove(storePath()));
        // The store already holds 1 in memory, so the failures below come from saving, not from
        // loading.
        QVERIFY(QDir().mkdir(storePath()));

        QVERIFY_THROWS_EXCEPTION(PreferencesWriteError, prefs.setInt(QStringLiteral("user_id"), 2));
        QVERIFY_THROWS_EXCEPTION(PreferencesWriteError, prefs.remove(QStringLiteral("user_id")));
        QVERIFY_THROWS_EXCEPTION(PreferencesWriteError, prefs.clear());
        // Still 1 after a failed change, a failed removal and a failed clear, so none of them may
        // alter the memory copy unless the save succeeds.
        QCOMPARE(prefs.getInt(QStringLiteral("user_id")), std::optional<qint64>(1));
        QVERIFY(QDir(storePath()).exists());
        // Needed because init removes only a file; a folder left here would make later writes to
        // this path fail.
        QDir(storePath()).removeRecursively();
    }

    void fakeWithFailingWritesChangesNothing() {
        FakePreferences prefs;
        prefs.setInt(QStringLiteral("max_employee_job_sheet_create"), 3);
        // Switched on after the first write, which has to succeed so that there is a value to
        // keep.
        prefs.setFailingWrites(true);
        QVERIFY_THROWS_EXCEPTION(PreferencesWriteError,
                                 prefs.setInt(QStringLiteral("max_employee_job_sheet_create"), 4));
        QVERIFY_THROWS_EXCEPTION(PreferencesWriteError,
                                 prefs.remove(QStringLiteral("max_employee_job_sheet_create")));
        QCOMPARE(prefs.getInt(QStringLiteral("max_employee_job_sheet_create")),
                 std::optional<qint64>(3));
    }

    // A damaged file is not fatal: the store starts empty and the next write repairs the file.
    void unreadableFileStartsEmpty() {
        {
            // The block closes the file, which flushes the text to disk before the store below
            // reads it.
            QFile file(storePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{ this is not json");
        }
        JsonFilePreferences prefs(storePath());
        QVERIFY(prefs.keys().isEmpty());
        prefs.setBool(QStringLiteral("is_logged_in"), false);
        // A fresh store proves that the file itself was repaired. The stored false also differs
        // from an absent key, which would give nothing.
        JsonFilePreferences again(storePath());
        QCOMPARE(again.getBool(QStringLiteral("is_logged_in")), std::optional(false));
    }

    void malformedEntriesAreSkipped() {
        // Only "good" may survive. Integers are expected as text, so the bare number 7 is refused;
        // twenty nines exceed the qint64 maximum of 9223372036854775807; "date" is not a known
        // kind; and one number in a list drops the whole entry, not just that element.
        const QByteArray text = R"({"format": 1, "values": {
            "good": {"kind": "int", "value": "7"},
            "int as number": {"kind": "int", "value": 7},
            "int out of range": {"kind": "int", "value": "99999999999999999999"},
            "unknown kind": {"kind": "date", "value": "2024-01-01"},
            "mixed list": {"kind": "stringList", "value": ["a", 1]}
        }})";
        bool ok = false;
        const auto values = JsonFilePreferences::deserialize(text, &ok);
        // Bad entries do not make the document bad: ok stays true as long as the text as a whole
        // can be read.
        QVERIFY(ok);
        QCOMPARE(values.keys(), QStringList{u"good"_s});
        QVERIFY(sameValue(values.value(u"good"_s), PreferenceValue(qint64(7))));
    }
};

VELKORA_TEST(PreferencesTest)
#include "tst_preferences.moc"
