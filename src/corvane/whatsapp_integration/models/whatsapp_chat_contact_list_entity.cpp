#include "corvane/whatsapp_integration/models/whatsapp_chat_contact_list_entity.h"

#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "platform/json/model_type_error.h"
#include "platform/json/row_reading.h"
#include "platform/json/text_forms.h"

#include <QHash>
#include <QList>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;
using platform::json::textOfBytes;

const Json* present(const JsonObject& map, std::string_view key) {
    const Json* value = map.if_contains(key);
    return value && !value->is_null() ? value : nullptr;
}

[[noreturn]] void refuse(std::string_view key, std::string_view expected) {
    platform::json::ModelTypeError error(expected, "another kind");
    error.prependKey(key);
    throw error;
}

// Any value as text (platform::json::anyAsText), a text through textOfBytes.
QString textOf(const Json& value) {
    if (!value.is_string())
        return platform::json::anyAsText(value);
    const boost::json::string& text = value.get_string();
    return textOfBytes(std::string_view(text.data(), text.size()));
}

// A strict text field: absent or null gives none, another kind fails.
std::optional<QString> strictTextAt(const Json* value, std::string_view key) {
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        refuse(key, "a text");
    return textOf(*value);
}

std::optional<QString> strictText(const JsonObject& map, std::string_view key) {
    return strictTextAt(present(map, key), key);
}

// A strict integer field.
std::optional<qint64> strictIntegerAt(const Json* value, std::string_view key) {
    if (!value)
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    if (value->is_uint64())
        return qint64(value->get_uint64());
    refuse(key, "an integer");
}

std::optional<qint64> strictInteger(const JsonObject& map, std::string_view key) {
    return strictIntegerAt(present(map, key), key);
}

// The first present value as text.
std::optional<QString> anyTextOf(std::initializer_list<const Json*> values) {
    for (const Json* value : values)
        if (value)
            return textOf(*value);
    return std::nullopt;
}

// The first present key's value as text.
std::optional<QString> anyText(const JsonObject& map,
                               std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        if (const Json* value = present(map, key))
            return textOf(*value);
    return std::nullopt;
}

// Whether two runs of n bytes are equal. A key name is short: up to 16 bytes are compared as
// two overlapping words read within both runs, without a call to memcmp.
template <typename Word>
bool sameEnds(const char* a, const char* b, std::size_t n) {
    Word first = 0, firstOther = 0, last = 0, lastOther = 0;
    std::memcpy(&first, a, sizeof(Word));
    std::memcpy(&firstOther, b, sizeof(Word));
    std::memcpy(&last, a + n - sizeof(Word), sizeof(Word));
    std::memcpy(&lastOther, b + n - sizeof(Word), sizeof(Word));
    return first == firstOther && last == lastOther;
}

inline bool sameBytes(const char* a, const char* b, std::size_t n) {
    if (n >= 8 && n <= 16)
        return sameEnds<std::uint64_t>(a, b, n);
    if (n >= 4 && n < 8)
        return sameEnds<std::uint32_t>(a, b, n);
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    return std::memcmp(a, b, n) == 0;
}

// Where each of a reader's key names sits, by the name's length: a record's key is compared
// only with the names of its own length, and those by their first character before the rest.
// A reader that matches a dozen keys of each of thousands of records against a few dozen names
// otherwise compares every key with every name.
template <std::size_t N>
class KeyNames {
public:
    static constexpr std::size_t kLongest = 31;

    constexpr explicit KeyNames(const std::array<std::string_view, N>& names)
        : names_(names) {
        std::array<std::size_t, kLongest + 2> counts{};
        for (const std::string_view name : names)
            ++counts[name.size() + 1];
        for (std::size_t length = 0; length <= kLongest; ++length)
            start_[length + 1] = start_[length] + counts[length + 1];
        std::array<std::size_t, kLongest + 1> next{};
        for (std::size_t length = 0; length <= kLongest; ++length)
            next[length] = start_[length];
        for (std::size_t i = 0; i < N; ++i)
            byLength_[next[names[i].size()]++] = i;
    }

    // The index of the name equal to the key; N for none.
    [[nodiscard]] constexpr std::size_t find(std::string_view key) const {
        if (key.empty() || key.size() > kLongest)
            return N;
        for (std::size_t at = start_[key.size()]; at < start_[key.size() + 1]; ++at) {
            const std::string_view name = names_[byLength_[at]];
            if (name.front() == key.front() && sameBytes(name.data(), key.data(), key.size()))
                return byLength_[at];
        }
        return N;
    }

private:
    std::array<std::string_view, N> names_;
    std::array<std::size_t, kLongest + 2> start_{};
    std::array<std::size_t, N> byLength_{};
};

// The present values of the named keys of an object, found in one pass over its entries (as
// `present` finds them: an absent key and a null value give none; a key given twice, the last).
template <std::size_t N>
class NamedValues {
public:
    NamedValues(const JsonObject& map, const KeyNames<N>& names) {
        for (const auto& entry : map) {
            const std::size_t i =
                names.find(std::string_view(entry.key().data(), entry.key().size()));
            if (i < N)
                values_[i] = entry.value().is_null() ? nullptr : &entry.value();
        }
    }
    [[nodiscard]] const Json* operator[](std::size_t i) const { return values_[i]; }

private:
    std::array<const Json*, N> values_{};
};

// Texts that repeat from record to record (a delivery state, a template sent to many
// customers, a time label) converted once and shared: the last few distinct texts of a field
// are kept with the answer's bytes they came from, which stay alive while the answer is read.
class RepeatedTexts {
public:
    // The text kept for these bytes; null when none is (the text made for them is then given
    // to `remember`).
    [[nodiscard]] const QString* find(std::string_view bytes) const {
        const std::uint64_t tail = tailOf(bytes);
        for (const Kept& kept : kept_)
            if (kept.bytes.size() == bytes.size() && kept.bytes.data() != nullptr &&
                kept.tail == tail && kept.bytes == bytes)
                return &kept.text;
        return nullptr;
    }
    void remember(std::string_view bytes, const QString& text) {
        Kept& slot = kept_[next_];
        next_ = (next_ + 1) % kept_.size();
        slot.bytes = bytes;
        slot.tail = tailOf(bytes);
        slot.text = text;
    }

private:
    struct Kept {
        std::string_view bytes;
        std::uint64_t tail = 0;
        QString text;
    };

    // The last eight bytes (fewer in a shorter text): texts of one length that differ mostly
    // differ there (a number, a time), so most are told apart without comparing them whole.
    static std::uint64_t tailOf(std::string_view bytes) {
        std::uint64_t tail = 0;
        const std::size_t size = std::min<std::size_t>(bytes.size(), 8);
        if (size > 0)
            std::memcpy(&tail, bytes.data() + bytes.size() - size, size);
        return tail;
    }
    std::array<Kept, 4> kept_{};
    std::size_t next_ = 0;
};

// Widens ASCII bytes into UTF-16 units at `out`, sixteen at a time where the processor has
// vector registers for it; false, with part of them written, when a byte is not ASCII.
bool widenedAscii(std::string_view bytes, char16_t* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; at + 16 <= size; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
        if (_mm_movemask_epi8(chunk) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at + 8), _mm_unpackhi_epi8(chunk, zero));
    }
    if (at + 8 <= size) {
        const __m128i chunk = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + at));
        if ((_mm_movemask_epi8(chunk) & 0xff) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(chunk, zero));
        at += 8;
    }
#endif
    for (; at < size; ++at) {
        if (in[at] >= 0x80)
            return false;
        out[at] = in[at];
    }
    return true;
}

// The texts of one contact, written together into one block of memory: each field's text is a
// view into the block (Qt's shared text data, counted once per view and freed with the last
// one), so a contact's own texts make one allocation, not one each, and freeing the contact
// frees one block. A text is decoded straight into its place, as `textOfBytes` decodes it.
// A text kept on its own (a name passed on to a conversation) keeps its contact's block, a few
// hundred bytes, alive with it; texts shared from contact to contact (`RepeatedTexts`) keep
// the block of the contact they were first read for.
class ContactTexts {
public:
    // The field's text, from `bytes` (a JSON string's, alive until `write`): taken from `kept`
    // when it holds them, else written into the block at `write` (and then kept there).
    void add(std::optional<QString>& field, std::string_view bytes, RepeatedTexts* kept = nullptr) {
        if (kept)
            if (const QString* text = kept->find(bytes)) {
                field = *text;
                return;
            }
        if (bytes.empty() || count_ == pending_.size()) {
            field = textOfBytes(bytes);
            if (kept)
                kept->remember(bytes, *field);
            return;
        }
        pending_[count_++] = {&field, bytes, kept};
        units_ += qsizetype(bytes.size()) + 1; // UTF-16 takes no more units than UTF-8 bytes
    }

    // Writes the texts added into one block and gives each field its view.
    void write() {
        if (count_ == 0)
            return;
        // One unit more than the texts and their ends take: the block's own end is written too.
        QString block(units_, Qt::Uninitialized);
        QString::DataPointer& data = block.data_ptr();
        QChar* at = block.data();
        // Each field's view holds the block: its count raised for all of them at once (one
        // atomic addition, not one per field; the block is this thread's alone until now).
        data.d_ptr()->ref_.fetchAndAddRelaxed(int(count_));
        for (std::size_t i = 0; i < count_; ++i) {
            const Pending& text = pending_[i];
            QChar* const start = at;
            if (widenedAscii(text.bytes, reinterpret_cast<char16_t*>(start))) {
                at = start + text.bytes.size();
            } else {
                QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
                at = decoder.appendToBuffer(
                    start, QByteArrayView(text.bytes.data(), qsizetype(text.bytes.size())));
            }
            *at = QChar(u'\0');
            *text.field = QString(QString::DataPointer(
                data.d_ptr(), reinterpret_cast<char16_t*>(start), qsizetype(at - start)));
            if (text.kept)
                text.kept->remember(text.bytes, **text.field);
            ++at;
        }
        count_ = 0;
        units_ = 0;
    }

private:
    struct Pending {
        std::optional<QString>* field = nullptr;
        std::string_view bytes;
        RepeatedTexts* kept = nullptr;
    };
    std::array<Pending, 16> pending_{};
    std::size_t count_ = 0;
    qsizetype units_ = 0;
};

// The fields of a page whose texts often repeat across its records.
struct PageTexts {
    RepeatedTexts status;
    RepeatedTexts languageCode;
    RepeatedTexts lastStatus;
    RepeatedTexts lastTime;
    RepeatedTexts lastText;
};

// The contact's keys, in the order of `kContactKeys`.
enum ContactKey : std::size_t {
    kId,
    kUidUnderscored,
    kUid,
    kIdText,
    kFullName,
    kName,
    kPushName,
    kDisplayName,
    kContactName,
    kFirstName,
    kLastName,
    kPictureUrl,
    kPictureUrlSnake,
    kPicture,
    kAvatar,
    kUnreadCount,
    kUnreadCountSnake,
    kStatus,
    kUpdatedAt,
    kCreatedAt,
    kEmail,
    kWaId,
    kLanguageCode,
    kDisableAiBot,
    kLatestMessage,
    kNameInitials,
    kLastMessage,
    kContactKeyCount
};
constexpr std::array<std::string_view, kContactKeyCount> kContactKeys{"_id",
                                                                      "_uid",
                                                                      "uid",
                                                                      "id",
                                                                      "full_name",
                                                                      "name",
                                                                      "push_name",
                                                                      "displayName",
                                                                      "contact_name",
                                                                      "first_name",
                                                                      "last_name",
                                                                      "profilePicUrl",
                                                                      "profile_pic_url",
                                                                      "profile_pic",
                                                                      "avatar",
                                                                      "unreadCount",
                                                                      "unread_count",
                                                                      "status",
                                                                      "updated_at",
                                                                      "created_at",
                                                                      "email",
                                                                      "wa_id",
                                                                      "language_code",
                                                                      "disable_ai_bot",
                                                                      "latest_message",
                                                                      "name_initials",
                                                                      "last_message"};
constexpr KeyNames<kContactKeyCount> kContactNames(kContactKeys);
using ContactValues = NamedValues<kContactKeyCount>;

// The last message's keys, in the order of `kLastMessageKeys`.
enum LastMessageKey : std::size_t {
    kLastId,
    kLastIdText,
    kLastStatus,
    kLastTime,
    kLastIncomingMessage,
    kLastIncoming,
    kLastIncomingShort,
    kLastMessageText,
    kLastBody,
    kLastText,
    kLastMessageKeyCount
};
constexpr std::array<std::string_view, kLastMessageKeyCount> kLastMessageKeys{
    "_id",
    "id",
    "status",
    "formatted_updated_time",
    "is_incoming_message",
    "is_incoming",
    "incoming",
    "message",
    "body",
    "text"};
constexpr KeyNames<kLastMessageKeyCount> kLastMessageNames(kLastMessageKeys);

const JsonObject* mapOf(const JsonObject& map, std::string_view key) {
    const Json* value = map.if_contains(key);
    return value && value->is_object() ? &value->get_object() : nullptr;
}

bool truthy(const Json& value) {
    if (value.is_bool())
        return value.get_bool();
    if (value.is_int64())
        return value.get_int64() == 1;
    if (value.is_uint64())
        return value.get_uint64() == 1;
    if (value.is_string())
        return value.get_string() == "1" || value.get_string() == "true";
    return false;
}

int unreadOf(const ContactValues& values) {
    for (const Json* value : {values[kUnreadCount], values[kUnreadCountSnake]}) {
        if (value && value->is_int64())
            return int(value->get_int64());
        if (value && value->is_uint64())
            return int(value->get_uint64());
    }
    const Json* value = values[kUnreadCount] ? values[kUnreadCount] : values[kUnreadCountSnake];
    if (!value)
        return 0;
    bool ok = false;
    const int parsed = platform::json::anyAsText(*value).trimmed().toInt(&ok);
    return ok ? parsed : 0;
}

// The display name (rules 1 to 4) from the first present name key's text.
std::optional<QString> displayName(std::optional<QString> name, const ContactValues& values) {
    if ((!name || name->isEmpty()) && values[kFirstName])
        name = (anyTextOf({values[kFirstName]}).value_or(QString()) + QLatin1Char(' ') +
                anyTextOf({values[kLastName]}).value_or(QString()))
                   .trimmed();
    if (!name || name->isEmpty())
        return name;
    QString text = name->trimmed();
    if (text.contains(QLatin1Char('@'))) {
        if (const QString domain = WhatsAppChatConstants::userChatDomain(); !domain.isEmpty())
            text.remove(QLatin1Char('@') + domain);
        text.remove(QStringLiteral("@lid"));
    }
    if (!WhatsAppChatConstants::isPhoneLike(text))
        return text;
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits.append(c);
    if (digits.size() == 12 && digits.startsWith(QLatin1String("91")))
        return QStringLiteral("+91 ") + digits.mid(2, 5) + QLatin1Char(' ') + digits.mid(7, 5);
    if (digits.size() == 10)
        return QStringLiteral("+91 ") + digits.left(5) + QLatin1Char(' ') + digits.mid(5, 5);
    return text;
}

// Where each contact's key sits, so that a page of thousands finds a repeated key at once: an
// open-addressing table of positions in the page, probed from the key's hash. A key is kept
// once, in the page's keys; the table holds only positions.
class KeyPositions {
public:
    void reserve(qsizetype keys) { rehash(keys); }

    // The position of the contact already holding this key; else -1, and the key is noted at
    // `position`.
    [[nodiscard]] qsizetype findOrAdd(const QString& key, qsizetype position,
                                      const QList<QString>& keys) {
        if ((count_ + 1) * 2 > slots_.size())
            rehash(qsizetype(count_ + 1) * 2);
        const std::size_t hash = qHash(key, seed_);
        std::size_t at = hash & mask_;
        for (; slots_[at].position >= 0; at = (at + 1) & mask_)
            if (slots_[at].hash == hash && keys.at(slots_[at].position) == key)
                return slots_[at].position;
        slots_[at] = {hash, position};
        ++count_;
        return -1;
    }

private:
    struct Slot {
        std::size_t hash = 0;
        qsizetype position = -1;
    };

    void insert(std::size_t hash, qsizetype position) {
        std::size_t at = hash & mask_;
        while (slots_[at].position >= 0)
            at = (at + 1) & mask_;
        slots_[at] = {hash, position};
    }

    // Room for at least twice the keys, the ones kept placed again.
    void rehash(qsizetype keys) {
        std::size_t size = 16;
        while (size < std::size_t(keys) * 2)
            size *= 2;
        if (size <= slots_.size())
            return;
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
        mask_ = size - 1;
        for (const Slot& slot : old)
            if (slot.position >= 0)
                insert(slot.hash, slot.position);
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
    std::size_t seed_ = qGlobalQHashSeed();
};

std::string_view bytesOf(const Json& value) {
    const boost::json::string& text = value.get_string();
    return {text.data(), text.size()};
}

// A strict text field, its text written with the contact's others: absent or null gives none,
// another kind fails.
void strictTextInto(std::optional<QString>& field, const Json* value, std::string_view key,
                    ContactTexts& block, RepeatedTexts* kept = nullptr) {
    if (!value)
        return;
    if (!value->is_string())
        refuse(key, "a text");
    block.add(field, bytesOf(*value), kept);
}

// A field of any kind as text (`textOf`), a text written with the contact's others.
void anyTextInto(std::optional<QString>& field, const Json* value, ContactTexts& block,
                 RepeatedTexts* kept = nullptr) {
    if (!value)
        return;
    if (value->is_string())
        block.add(field, bytesOf(*value), kept);
    else
        field = platform::json::anyAsText(*value);
}

const Json* firstOf(std::initializer_list<const Json*> values) {
    for (const Json* value : values)
        if (value)
            return value;
    return nullptr;
}

// The preview a raw message object (the messaging service's own) gives, in place of the text
// read from "message", "body" or "text"; none when no kind of it applies.
std::optional<QString> rawMessageText(const JsonObject& raw) {
    if (auto conversation = anyText(raw, {"conversation"}))
        return conversation;
    if (const JsonObject* extended = mapOf(raw, "extendedTextMessage");
        extended && present(*extended, "text"))
        return anyText(*extended, {"text"});
    if (const JsonObject* templ = mapOf(raw, "templateMessage")) {
        const JsonObject* inner = mapOf(*templ, "hydratedFourRowTemplate");
        return anyText(inner ? *inner : *templ, {"hydratedContentText", "contentText"});
    }
    if (const JsonObject* image = mapOf(raw, "imageMessage"))
        return anyText(*image, {"caption"}).value_or(QStringLiteral("📷 Photo"));
    if (const JsonObject* video = mapOf(raw, "videoMessage"))
        return anyText(*video, {"caption"}).value_or(QStringLiteral("🎥 Video"));
    return std::nullopt;
}

// Reads into a last message just made (all fields empty); its texts are written at the
// block's `write`.
void readLastMessage(const Json& value, PageTexts& texts, ContactTexts& block,
                     WhatsAppContactLastMessage& last) {
    if (!value.is_object())
        return;
    const JsonObject& map = value.get_object();
    const NamedValues values(map, kLastMessageNames);
    const Json* idValue = values[kLastId] ? values[kLastId] : values[kLastIdText];
    if (idValue && idValue->is_int64()) {
        last.id = idValue->get_int64(); // what its digits read back as
    } else if (const auto id = idValue ? std::optional<QString>(platform::json::anyAsText(*idValue))
                                       : std::nullopt) {
        bool ok = false;
        const qint64 parsed = id->trimmed().toLongLong(&ok);
        if (ok)
            last.id = parsed;
    }
    anyTextInto(last.status, values[kLastStatus], block, &texts.lastStatus);
    anyTextInto(last.formattedUpdatedTime, values[kLastTime], block, &texts.lastTime);
    for (const Json* flag :
         {values[kLastIncomingMessage], values[kLastIncoming], values[kLastIncomingShort]})
        if (flag) {
            last.isIncoming = truthy(*flag);
            break;
        }
    const Json* message = values[kLastMessageText];
    if (message && message->is_object())
        if (auto raw = rawMessageText(message->get_object())) {
            last.text = std::move(raw);
            return;
        }
    for (const Json* text : {message, values[kLastBody], values[kLastText]})
        if (text && text->is_string()) {
            block.add(last.text, bytesOf(*text), &texts.lastText);
            break;
        }
}

// Reads into a contact just made (all fields empty).
void readContact(const JsonObject& map, PageTexts& texts, WhatsAppContact& contact) {
    const ContactValues values(map, kContactNames);
    ContactTexts block;
    contact.id = strictIntegerAt(values[kId], "_id");
    anyTextInto(contact.uid, firstOf({values[kUidUnderscored], values[kUid], values[kIdText]}),
                block);
    std::optional<QString> name;
    anyTextInto(name,
                firstOf({values[kFullName], values[kName], values[kPushName], values[kDisplayName],
                         values[kContactName]}),
                block);
    std::optional<QString> picture;
    anyTextInto(
        picture,
        firstOf({values[kPictureUrl], values[kPictureUrlSnake], values[kPicture], values[kAvatar]}),
        block);
    contact.unreadCount = unreadOf(values);
    strictTextInto(contact.status, values[kStatus], "status", block, &texts.status);
    strictTextInto(contact.updatedAt, values[kUpdatedAt], "updated_at", block);
    strictTextInto(contact.createdAt, values[kCreatedAt], "created_at", block);
    strictTextInto(contact.email, values[kEmail], "email", block);
    strictTextInto(contact.waId, values[kWaId], "wa_id", block);
    strictTextInto(contact.languageCode, values[kLanguageCode], "language_code", block,
                   &texts.languageCode);
    contact.disableAiBot = strictIntegerAt(values[kDisableAiBot], "disable_ai_bot");
    strictTextInto(contact.latestMessage, values[kLatestMessage], "latest_message", block);
    strictTextInto(contact.nameInitials, values[kNameInitials], "name_initials", block);
    if (const Json* last = values[kLastMessage])
        readLastMessage(*last, texts, block, contact.lastMessage.emplace());
    block.write();
    contact.contactName = displayName(std::move(name), values);
    if (picture) {
        const QString trimmed = picture->trimmed();
        if (!trimmed.isEmpty())
            contact.profilePicUrl = trimmed.startsWith(QLatin1String("http://"))
                                        ? QStringLiteral("https://") + trimmed.mid(7)
                                        : trimmed;
    }
}

} // namespace

WhatsAppContactLastMessage WhatsAppContactLastMessage::fromJson(const Json& value) {
    PageTexts texts;
    ContactTexts block;
    WhatsAppContactLastMessage last;
    readLastMessage(value, texts, block, last);
    block.write();
    return last;
}

std::optional<QString> WhatsAppContact::contactNameOf(const JsonObject& map) {
    const ContactValues values(map, kContactNames);
    return displayName(anyTextOf({values[kFullName], values[kName], values[kPushName],
                                  values[kDisplayName], values[kContactName]}),
                       values);
}

WhatsAppContact WhatsAppContact::fromJson(const JsonObject& map) {
    PageTexts texts;
    WhatsAppContact contact;
    readContact(map, texts, contact);
    return contact;
}

WhatsAppChatContacts WhatsAppChatContacts::fromJson(const JsonObject& map) {
    WhatsAppChatContacts out;
    const Json* contacts = present(map, "contacts");
    if (!contacts)
        return out;
    const qsizetype expected = contacts->is_object()  ? qsizetype(contacts->get_object().size())
                               : contacts->is_array() ? qsizetype(contacts->get_array().size())
                                                      : 0;
    out.contacts.reserve(expected);
    out.keys.reserve(expected);
    KeyPositions positions;
    positions.reserve(expected);
    PageTexts texts;
    // Each contact is read in its place at the end; one whose key came before replaces that
    // one and gives its place back.
    const auto read = [&](const Json& item, qsizetype position, const QString* mapKey) {
        if (!item.is_object())
            refuse("contacts", "an object");
        WhatsAppContact& contact = out.contacts.emplace_back();
        readContact(item.get_object(), texts, contact);
        // The position's text only when there is no uid.
        const QString key = mapKey        ? *mapKey
                            : contact.uid ? *contact.uid
                                          : QString::number(position);
        const qsizetype at = positions.findOrAdd(key, out.keys.size(), out.keys);
        if (at < 0) {
            out.keys.append(key);
            return;
        }
        out.contacts[at] = std::move(contact); // the first one's place
        out.contacts.removeLast();
    };
    if (contacts->is_object()) {
        for (const auto& entry : contacts->get_object()) {
            const QString key =
                textOfBytes(std::string_view(entry.key().data(), entry.key().size()));
            read(entry.value(), 0, &key);
        }
    } else if (contacts->is_array()) {
        qsizetype position = 0;
        for (const Json& item : contacts->get_array())
            read(item, position++, nullptr);
    }
    return out;
}

WhatsAppChatContactListData WhatsAppChatContactListData::fromJson(const JsonObject& map) {
    WhatsAppChatContactListData data;
    data.result = strictText(map, "result");
    data.message = strictText(map, "message");
    if (const Json* inner = present(map, "data")) {
        if (!inner->is_object())
            refuse("data", "an object");
        data.data = WhatsAppChatContacts::fromJson(inner->get_object());
    }
    return data;
}

WhatsAppChatContactListEntity WhatsAppChatContactListEntity::fromJson(const Json& answer) {
    if (!answer.is_object())
        throw platform::json::ModelTypeError("an object", "another kind");
    return fromJson(answer.get_object());
}

WhatsAppChatContactListEntity WhatsAppChatContactListEntity::fromJson(const JsonObject& map) {
    WhatsAppChatContactListEntity entity;
    entity.success = strictInteger(map, "success");
    entity.message = strictText(map, "message");
    if (const Json* data = present(map, "data")) {
        if (!data->is_object())
            refuse("data", "an object");
        entity.data = WhatsAppChatContactListData::fromJson(data->get_object());
    }
    return entity;
}

} // namespace corvane
