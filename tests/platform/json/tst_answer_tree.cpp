// An answer's tree owns its memory: the blocks it is parsed into go with the tree, values
// copied out of it live on their own, and a tree changed after its parse loses nothing and
// keeps nothing when it goes. Run under the address sanitizer, a value left pointing into a
// freed tree shows as a report.
#include "platform/json/json_storage.h"
#include "platform/json/text_forms.h"
#include "support/test_registry.h"

#include <QTest>

#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace json = platform::json;

namespace {

std::shared_ptr<json::Json> answer(std::string_view text) {
    return json::parseAnswer(text);
}

// A text longer than the room a short text keeps inside its value.
constexpr std::string_view kAnswer =
    R"({"status":1,"message":"Customer list fetched successfully","data":[)"
    R"({"id":1,"username":"Ramesh Patel of Patel Auto Parts","vehicles":[{"number":"GJ01AB1234"}]},)"
    R"({"id":2,"username":"Sanjay Mehta of Mehta Motors","vehicles":[]}]})";

// An array of `count` small records, each with a text longer than a short one.
std::string rowsAnswer(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) +
                R"(,"name":"a name longer than a short text"})";
    return "[" + rows + "]";
}

} // namespace

class AnswerTreeTest : public QObject {
    Q_OBJECT

private slots:
    void readsAsTheTextSays() {
        const std::size_t arenas = json::liveParseArenas();
        {
            const auto tree = answer(kAnswer);
            QVERIFY(tree);
            QCOMPARE(json::compactJson(*tree), QString::fromUtf8(kAnswer.data(), kAnswer.size()));
            QCOMPARE(json::liveParseArenas(), arenas + 1);
        }
        QCOMPARE(json::liveParseArenas(), arenas);
    }

    void noTreeForTextThatIsNoJson_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << QByteArray(R"({"data":[{"id":1},)");
        QTest::newRow("trailing text") << QByteArray(R"({"id":1} x)");
        QTest::newRow("too deep") << QByteArray(100, '[') + QByteArray(100, ']');
        QTest::newRow("html") << QByteArray("<html><body>Bad Gateway</body></html>");
    }
    void noTreeForTextThatIsNoJson() {
        QFETCH(QByteArray, text);
        const std::size_t arenas = json::liveParseArenas();
        QVERIFY(!answer(std::string_view(text.constData(), std::size_t(text.size()))));
        QCOMPARE(json::liveParseArenas(), arenas);
    }

    // Copies of the tree's values (which Boost.JSON gives the tree's storage) outlive it, may
    // grow afterwards, and give their memory back when they go.
    void copiedValuesOutliveTheTree() {
        const std::size_t heap = json::answerHeapBlocks();
        json::Json assigned;
        std::optional<json::Json> row;
        std::optional<json::Json> id;
        {
            const auto tree = answer(kAnswer);
            assigned = tree->at("data");         // takes the target's storage
            row.emplace(tree->at("data").at(0)); // constructed: takes the tree's storage
            id.emplace(tree->at("data").at(1).at("id"));
        }
        QCOMPARE(assigned.at(1).at("username").as_string(), "Sanjay Mehta of Mehta Motors");
        QCOMPARE(row->at("username").as_string(), "Ramesh Patel of Patel Auto Parts");
        row->as_object()["note"] = "a note longer than the room inside a value";
        row->at("vehicles").as_array().emplace_back("another vehicle, as long as the others");
        *id = "an id that became a text longer than a short text";
        QCOMPARE(row->at("vehicles").as_array().size(), std::size_t(2));
        QCOMPARE(id->as_string(), "an id that became a text longer than a short text");
        QCOMPARE(json::compactJson(row->at("vehicles").at(0)),
                 QStringLiteral(R"({"number":"GJ01AB1234"})"));
        QVERIFY(json::answerHeapBlocks() > heap);
        row.reset();
        id.reset();
        QCOMPARE(json::answerHeapBlocks(), heap);
    }

    // A tree changed after its parse (members added, replaced, removed, a list grown past its
    // room) reads as changed, and gives back all the memory the changes took when it goes.
    void changedTreeLosesNothing() {
        const std::size_t heap = json::answerHeapBlocks();
        const std::size_t arenas = json::liveParseArenas();
        {
            const auto tree = answer(kAnswer);
            json::JsonObject& object = tree->get_object();
            object["message"] = "a message longer than the room inside a value";
            object["total_page"] = 4;
            object.erase("status");
            json::JsonArray& rows = object.at("data").as_array();
            for (int i = 0; i < 40; ++i)
                rows.emplace_back(json::JsonObject{
                    {"id", 100 + i}, {"username", "a long name " + std::to_string(i)}});
            rows.erase(rows.begin());
            QVERIFY(json::answerHeapBlocks() > heap);
            QCOMPARE(rows.size(), std::size_t(41));
            QCOMPARE(rows.at(0).at("username").as_string(), "Sanjay Mehta of Mehta Motors");
            QCOMPARE(rows.at(40).at("username").as_string(), "a long name 39");
            QVERIFY(!object.contains("status"));
        }
        QCOMPARE(json::answerHeapBlocks(), heap);
        QCOMPARE(json::liveParseArenas(), arenas);
    }

    // An answer much larger than its text suggests (numbers of one digit take a value each)
    // and a text larger than any block: the tree spans several blocks.
    void treeSpansSeveralBlocks() {
        std::string text = "{\"long\":\"" + std::string(100000, 'x') + "\",\"n\":[";
        for (int i = 0; i < 20000; ++i)
            text += i == 0 ? "1" : ",1";
        text += "]}";
        const auto tree = answer(text);
        QVERIFY(tree);
        QCOMPARE(tree->at("long").as_string().size(), std::size_t(100000));
        std::int64_t sum = 0;
        for (const json::Json& n : tree->at("n").as_array())
            sum += n.as_int64();
        QCOMPARE(sum, std::int64_t(20000));
    }

    // The memory a tree was parsed into serves the next tree once it goes; a copy taken from
    // the first tree and freed on another thread meanwhile leaves the second one whole.
    void copyFreedElsewhereLeavesTheNextTreeWhole() {
        const std::size_t heap = json::answerHeapBlocks();
        json::Json copy;
        {
            const auto first = answer(kAnswer);
            json::Json taken(first->at("data")); // the first tree's storage, on the heap
            copy = std::move(taken);
        }
        const auto second = answer(kAnswer);
        std::thread([moved = std::move(copy)]() mutable { moved = nullptr; }).join();
        QCOMPARE(json::compactJson(*second), QString::fromUtf8(kAnswer.data(), kAnswer.size()));
        QCOMPARE(json::answerHeapBlocks(), heap);
    }

    // Answers parsed on two threads at once each get memory of their own.
    // Large answers alive at once each keep their largest block for the next tree when they
    // go, but all of them together keep no more than the budget; a kept block serves the next
    // large tree.
    void keptBlocksStayWithinTheBudget() {
        const std::string text = rowsAnswer(12000);
        {
            std::vector<std::shared_ptr<json::Json>> alive;
            for (int i = 0; i < 8; ++i)
                alive.push_back(answer(text));
        }
        const std::size_t kept = json::answerSpareBytes();
        QVERIFY(kept > 0);
        QVERIFY(kept <= json::answerSpareBudget());
        {
            const auto next = answer(text);
            QVERIFY(json::answerSpareBytes() < kept);
            QCOMPARE(next->as_array().size(), std::size_t(12000));
        }
        QVERIFY(json::answerSpareBytes() <= json::answerSpareBudget());
    }

    void answersParsedOnTwoThreads() {
        const std::string text = rowsAnswer(2000);
        QString seen[2];
        auto read = [&](int k) {
            for (int round = 0; round < 20; ++round) {
                const auto tree = answer(text);
                seen[k] = json::compactJson(*tree);
                if (seen[k].size() != qsizetype(text.size()))
                    return;
            }
        };
        std::thread other(read, 1);
        read(0);
        other.join();
        QCOMPARE(seen[0], QString::fromStdString(text));
        QCOMPARE(seen[1], QString::fromStdString(text));
    }
};

VELKORA_TEST(AnswerTreeTest)
#include "tst_answer_tree.moc"
