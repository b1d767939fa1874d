// The key set that finds a table's keys in one pass over an object: slots in the order keys
// were added, keys that hash alike kept apart, and the values found for each slot.
#include "platform/json/key_index.h"
#include "support/test_registry.h"

#include <QTest>

#include <string>
#include <vector>

namespace json = platform::json;

class KeyIndexTest : public QObject {
    Q_OBJECT

private slots:
    void slotsCountUpInTheOrderKeysWereAdded() {
        json::KeyIndex index;
        QCOMPARE(index.slotOf("id"), -1);
        QCOMPARE(index.add("id"), 0);
        QCOMPARE(index.add("name"), 1);
        QCOMPARE(index.add("id"), 0); // added once
        QCOMPARE(index.size(), std::size_t(2));
        QCOMPARE(index.slotOf("name"), 1);
        QCOMPARE(index.slotOf("Name"), -1);
        QCOMPARE(index.slotOf(""), -1);
        QCOMPARE(index.add(""), 2);
        QCOMPARE(index.slotOf(""), 2);
    }

    // Keys of one length that share their first and last eight bytes (or differ only inside a
    // short key) may hash alike; every one keeps its own slot.
    void keysThatMayHashAlikeStayApart() {
        const std::vector<std::string> keys{"business_countrycode",
                                            "business_xountrycode",
                                            "business_countrycodf",
                                            "business_phoneno2",
                                            "business_phoneno3",
                                            "abc",
                                            "abd",
                                            "ab",
                                            "a",
                                            "tds",
                                            "TDS",
                                            "gst_no",
                                            "gst_number",
                                            "pan_no",
                                            "has_jobsheet_x_has_jobsheet",
                                            "has_jobsheet_y_has_jobsheet"};
        json::KeyIndex index;
        for (const std::string& key : keys)
            index.add(key);
        for (std::size_t i = 0; i < keys.size(); ++i)
            QCOMPARE(index.slotOf(keys[i]), int(i));
        QCOMPARE(index.slotOf("business_zountrycode"), -1);
    }

    // A set of hundreds of keys grows its table as keys are added and finds them all.
    void manyKeys() {
        json::KeyIndex index;
        for (int i = 0; i < 500; ++i)
            QCOMPARE(index.add("key_" + std::to_string(i)), i);
        for (int i = 0; i < 500; ++i)
            QCOMPARE(index.slotOf("key_" + std::to_string(i)), i);
        QCOMPARE(index.slotOf("key_500"), -1);
    }

    void collectFindsTheValueOfEverySlot() {
        json::KeyIndex index;
        index.add("name");
        index.add("id");
        index.add("absent");
        const json::JsonObject object =
            json::parseJsonObject(QByteArray(R"({"other":1,"id":7,"name":null})"));
        const json::Json* found[3] = {nullptr, nullptr, &object.at("other")};
        index.collect(object, found);
        QVERIFY(found[0] && found[0]->is_null());
        QVERIFY(found[1] && found[1]->as_int64() == 7);
        QVERIFY(found[2] == nullptr); // cleared, not left as it was
    }
};

VELKORA_TEST(KeyIndexTest)
#include "tst_key_index.moc"
