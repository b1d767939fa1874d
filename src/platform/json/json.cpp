#include "platform/json/json.h"

#include "platform/json/json_storage.h"
#include "platform/json/model_type_error.h"

#include <QByteArray>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace platform::json {

namespace {

// Answers nest a few levels; the limit only stops pathological input from exhausting the stack
// of the recursive readers.
constexpr std::size_t kMaxDepth = 64;

std::atomic<std::size_t> liveArenas{0};

// What all answer trees' resources keep together between trees: answers parsed at once each
// keep a block, and a burst of large ones must not leave their blocks held for good.
constexpr std::size_t kSpareBudget = 8 * 1024 * 1024;

// The arena of one parse: a monotonic resource (which allows no subclass), counted so that
// tests can see it go with the tree.
class ParseArena final : public boost::json::memory_resource {
public:
    ParseArena() { liveArenas.fetch_add(1, std::memory_order_relaxed); }
    ~ParseArena() override { liveArenas.fetch_sub(1, std::memory_order_relaxed); }
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;

private:
    void* do_allocate(std::size_t size, std::size_t align) override {
        return m_blocks.allocate(size, align);
    }
    // Nothing goes back before the whole arena does.
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const memory_resource& other) const noexcept override {
        return this == &other;
    }

    boost::json::monotonic_resource m_blocks;
};

Json parseOrThrow(std::string_view text) {
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::json::error_code error;
    // A counted storage: every value of the tree, and every copy made from one, holds the
    // arena, so it lives exactly as long as they do.
    Json value = boost::json::parse(boost::json::string_view(text.data(), text.size()), error,
                                    boost::json::make_shared_resource<ParseArena>(), options);
    if (error)
        throw JsonParseError("Invalid JSON: " + error.message());
    return value;
}

// The memory of one answer's tree (parseAnswer). Counted storage (above) makes every value of
// a tree take and drop a reference to its arena, and freeing a tree walk every node; an
// answer's tree is read once and dropped, so it is held instead by the one pointer its owner
// keeps, and its values hold this resource uncounted. That is safe because of three rules:
// - Only the parse that builds a tree takes room from its blocks (on the parsing thread, while
//   it runs). Anything else that allocates through the resource (a copy of one of the tree's
//   values, which Boost.JSON gives its source's storage; a member added to the tree) gets
//   memory of the ordinary heap, which outlives the tree.
// - The resource object itself is never destroyed: a value copied out may call on it long after
//   its tree has gone. Resources are pooled and serve tree after tree; between trees they hand
//   out heap memory only.
// - Freeing a tree skips the walk over its nodes where none of the heap memory handed out
//   through the resource is still held: all of the tree is then in the blocks, which go at once.
// What stays the owner's duty, as for any tree: no value is moved out of a tree to live beyond
// it (ApiResult gives a tree out only read-only, or with its owner).
class AnswerResource final : public boost::json::memory_resource {
public:
    // A resource with no tree, from the pool or new.
    static AnswerResource* acquire() {
        Pool& pool = poolOf();
        const std::lock_guard lock(pool.mutex);
        if (!pool.idle.empty()) {
            // The one keeping the largest block, so that a kept block serves the next tree
            // (not every idle resource keeps one: the budget is shared). Its spare changes
            // only in endTree, before it joins the idle ones under this lock.
            auto best = pool.idle.begin();
            for (auto at = pool.idle.begin(); at != pool.idle.end(); ++at)
                if ((*at)->spareSize() > (*best)->spareSize())
                    best = at;
            AnswerResource* resource = *best;
            *best = pool.idle.back();
            pool.idle.pop_back();
            return resource;
        }
        // Deliberately never deleted (see above); there are as many as trees alive at once.
        auto* resource = new AnswerResource;
        pool.all.push_back(resource);
        return resource;
    }

    // The first block is sized for the tree of `textSize` bytes of JSON text.
    void beginTree(std::size_t textSize) {
        const std::lock_guard lock(m_mutex);
        m_nextBlock = std::max<std::size_t>(4096, textSize + textSize / 2);
        liveArenas.fetch_add(1, std::memory_order_relaxed);
    }

    // Frees the tree's blocks and puts the resource back in the pool.
    void endTree() {
        {
            const std::lock_guard lock(m_mutex);
            // The largest block of an ordinary answer stays for the next tree: the pages of a
            // list come one after another, and giving each page's blocks back to the heap and
            // taking them again made the heap merge its free chunks every time. A long list's
            // block (a page of 5,000 messages takes about 2 MB of tree) given back went back to
            // the system, and the next answer's parse had every page of it zeroed again by the
            // kernel as it first wrote there.
            for (const Block& block : m_blocks) {
                const std::size_t size = std::size_t(block.end - block.begin);
                const std::size_t kept = std::size_t(m_spare.end - m_spare.begin);
                if (size <= kSpareLimit && size > kept && reserveSpare(kept, size)) {
                    ::operator delete(m_spare.begin);
                    m_spare = block;
                } else {
                    ::operator delete(block.begin);
                }
            }
            m_blocks.clear();
            m_next = m_end = nullptr;
        }
        liveArenas.fetch_sub(1, std::memory_order_relaxed);
        Pool& pool = poolOf();
        const std::lock_guard lock(pool.mutex);
        pool.idle.push_back(this);
    }

    // Memory of the heap handed out through this resource and not yet freed.
    [[nodiscard]] bool holdsHeapMemory() const noexcept {
        return m_heapLive.load(std::memory_order_acquire) != 0;
    }

    // Marks the calling thread as running the parse of this resource's tree, for its scope.
    class Parsing final {
    public:
        explicit Parsing(AnswerResource* resource) { parsingNow = resource; }
        ~Parsing() { parsingNow = nullptr; }
        Parsing(const Parsing&) = delete;
        Parsing& operator=(const Parsing&) = delete;
    };

    // The bytes of the blocks kept between trees, all resources together.
    static std::size_t spareBytesOfAll() noexcept {
        return spareBytes.load(std::memory_order_relaxed);
    }

    static std::size_t heapBlocksOfAll() {
        Pool& pool = poolOf();
        const std::lock_guard lock(pool.mutex);
        std::size_t total = 0;
        for (const AnswerResource* resource : pool.all)
            total += resource->m_heapLive.load(std::memory_order_relaxed);
        return total;
    }

private:
    struct Block {
        char* begin;
        char* end;
    };
    struct Pool {
        std::mutex mutex;
        std::vector<AnswerResource*> idle;
        std::vector<AnswerResource*> all;
    };

    static Pool& poolOf() {
        static Pool* pool = new Pool; // outlives every value, like the resources
        return *pool;
    }

    void* do_allocate(std::size_t size, std::size_t align) override {
        if (parsingNow == this)
            return fromBlocks(size, align);
        void* memory = ::operator new(size, std::align_val_t(align));
        m_heapLive.fetch_add(1, std::memory_order_relaxed);
        return memory;
    }

    void do_deallocate(void* pointer, std::size_t, std::size_t align) override {
        // All the parse hands out is in the blocks, which go together.
        if (parsingNow == this)
            return;
        {
            const std::lock_guard lock(m_mutex);
            const char* at = static_cast<const char*>(pointer);
            for (const Block& block : m_blocks) {
                if (at >= block.begin && at < block.end)
                    return;
            }
        }
        ::operator delete(pointer, std::align_val_t(align));
        m_heapLive.fetch_sub(1, std::memory_order_release);
    }

    bool do_is_equal(const memory_resource& other) const noexcept override {
        return this == &other;
    }

    // Only the parsing thread calls this, and the blocks change only then or under endTree,
    // which runs once no parse of the tree can.
    void* fromBlocks(std::size_t size, std::size_t align) {
        // Alignments are powers of two: rounding up by a mask, not by two divisions, which
        // were most of the time of an allocation (an answer's parse makes one per value).
        auto aligned = [&](char* at) {
            const auto address = reinterpret_cast<std::uintptr_t>(at);
            return at + ((std::uintptr_t(0) - address) & (align - 1));
        };
        char* at = m_next ? aligned(m_next) : nullptr;
        if (!at || at + size > m_end) {
            std::size_t room = std::max(m_nextBlock, size + align);
            const std::lock_guard lock(m_mutex);
            char* begin = nullptr;
            const std::size_t spare = std::size_t(m_spare.end - m_spare.begin);
            if (m_spare.begin != nullptr && spare >= size + align) {
                begin = m_spare.begin;
                room = spare;
                m_spare = {nullptr, nullptr};
                spareBytes.fetch_sub(spare, std::memory_order_relaxed);
            } else {
                begin = static_cast<char*>(::operator new(room));
            }
            m_blocks.push_back({begin, begin + room});
            m_end = begin + room;
            m_nextBlock = room * 2;
            at = aligned(begin);
        }
        m_next = at + size;
        return at;
    }

    [[nodiscard]] std::size_t spareSize() const noexcept {
        return std::size_t(m_spare.end - m_spare.begin);
    }

    // Takes room in the pool's budget to keep a block of `size` bytes in place of one of
    // `kept`; false when the budget has no room for it.
    static bool reserveSpare(std::size_t kept, std::size_t size) noexcept {
        std::size_t now = spareBytes.load(std::memory_order_relaxed);
        do {
            if (now - kept + size > kSpareBudget)
                return false;
        } while (
            !spareBytes.compare_exchange_weak(now, now - kept + size, std::memory_order_relaxed));
        return true;
    }

    static thread_local AnswerResource* parsingNow;
    // The largest block kept between trees (one per resource; kSpareBudget for them all).
    static constexpr std::size_t kSpareLimit = 4 * 1024 * 1024;
    static inline std::atomic<std::size_t> spareBytes{0};

    std::mutex m_mutex; // the blocks, against a heap value freed on another thread
    std::vector<Block> m_blocks;
    Block m_spare{nullptr, nullptr}; // the block kept for the next tree (guarded by m_mutex)
    char* m_next = nullptr;
    char* m_end = nullptr;
    std::size_t m_nextBlock = 4096;
    std::atomic<std::size_t> m_heapLive{0};
};

thread_local AnswerResource* AnswerResource::parsingNow = nullptr;

// One answer's tree with its resource: the value a shared pointer to the tree keeps.
class AnswerTree final {
public:
    explicit AnswerTree(std::size_t textSize)
        : m_resource(AnswerResource::acquire()) {
        m_resource->beginTree(textSize);
    }
    ~AnswerTree() {
        // A tree wholly in the blocks goes with them; one that holds heap memory (a member
        // added after the parse) is freed node by node first.
        if (m_root && m_resource->holdsHeapMemory())
            std::destroy_at(m_root);
        m_resource->endTree();
    }
    AnswerTree(const AnswerTree&) = delete;
    AnswerTree& operator=(const AnswerTree&) = delete;

    void parse(std::string_view text) {
        boost::json::parse_options options;
        options.max_depth = kMaxDepth;
        boost::json::error_code error;
        {
            const AnswerResource::Parsing parsing(m_resource);
            m_root = ::new (static_cast<void*>(m_rootBytes))
                Json(boost::json::parse(boost::json::string_view(text.data(), text.size()), error,
                                        boost::json::storage_ptr(m_resource), options));
        }
        if (error)
            throw JsonParseError("Invalid JSON: " + error.message());
    }

    [[nodiscard]] Json* root() noexcept { return m_root; }

private:
    AnswerResource* m_resource;
    Json* m_root = nullptr;
    alignas(Json) unsigned char m_rootBytes[sizeof(Json)];
};

JsonObject takeObject(Json&& value) {
    if (!value.is_object())
        throw ModelTypeError("an object", kindName(kindOf(value)));
    return std::move(value.get_object());
}

} // namespace

Json parseJson(std::string_view text) {
    return parseOrThrow(text);
}

Json parseJson(const QByteArray& text) {
    return parseOrThrow(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

JsonObject parseJsonObject(std::string_view text) {
    return takeObject(parseOrThrow(text));
}

JsonObject parseJsonObject(const QByteArray& text) {
    return takeObject(parseJson(text));
}

std::optional<Json> tryParseJson(std::string_view text, QString* error) {
    try {
        return parseOrThrow(text);
    } catch (const JsonParseError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

std::shared_ptr<Json> parseAnswer(std::string_view text) {
    try {
        auto tree = std::make_shared<AnswerTree>(text.size());
        tree->parse(text);
        Json* root = tree->root();
        return std::shared_ptr<Json>(std::move(tree), root);
    } catch (const JsonParseError&) {
        return nullptr;
    }
}

std::size_t answerHeapBlocks() {
    return AnswerResource::heapBlocksOfAll();
}

Json heapCopy(const Json& value) {
    return Json(value, boost::json::storage_ptr());
}

std::size_t answerSpareBytes() noexcept {
    return AnswerResource::spareBytesOfAll();
}

std::size_t answerSpareBudget() noexcept {
    return kSpareBudget;
}

std::size_t liveParseArenas() noexcept {
    return liveArenas.load(std::memory_order_relaxed);
}

JsonKind kindOf(const Json& value) noexcept {
    switch (value.kind()) {
    case boost::json::kind::null:
        return JsonKind::Null;
    case boost::json::kind::bool_:
        return JsonKind::Boolean;
    case boost::json::kind::int64:
        return JsonKind::Integer;
    case boost::json::kind::uint64:
    case boost::json::kind::double_:
        return JsonKind::Decimal;
    case boost::json::kind::string:
        return JsonKind::Text;
    case boost::json::kind::array:
        return JsonKind::List;
    case boost::json::kind::object:
        return JsonKind::Object;
    }
    return JsonKind::Null;
}

const char* kindName(JsonKind kind) noexcept {
    switch (kind) {
    case JsonKind::Null:
        return "null";
    case JsonKind::Boolean:
        return "boolean";
    case JsonKind::Integer:
        return "integer";
    case JsonKind::Decimal:
        return "decimal";
    case JsonKind::Text:
        return "text";
    case JsonKind::List:
        return "list";
    case JsonKind::Object:
        return "object";
    }
    return "null";
}

QString toQString(const boost::json::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Json toJsonString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Json(boost::json::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

const Json* find(const JsonObject& object, std::string_view key) noexcept {
    return object.if_contains(boost::json::string_view(key.data(), key.size()));
}

} // namespace platform::json
