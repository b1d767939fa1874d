// The reading rules of the models. Every field of a model names one rule; a rule takes the
// value found under the field's key (null when the key is absent) and gives the field's value
// or null. A rule that refuses a value's kind throws ModelTypeError (the engine adds the key
// path); the other rules turn unexpected values into null.
//
// Several names in the model tables mean one rule here:
//   number-as-integer, number→int, integer ...................... numberAsInteger
//   integer-or-null, int, strict integer ......................... integerOrNull
//   text-or-null, string, strict text ............................ textOrNull
//   boolean-or-null, bool ........................................ booleanOrNull
//   any-as-text, text ............................................ anyAsText
//   raw value, any, as received, first of keys ................... rawValue
//   raw list or null, list of any, list as received, list ........ rawListOrNull
//   number→real, real ............................................ numberAsDecimal
//   number ....................................................... numberOrNull
//   map .......................................................... objectOrNull
//   list of string ............................................... textListOrNull
//   text→int, int or text→int, integer with default .............. textToInteger
//   number from text, _parseNullableNum, _parseNum ............... numberFromText
//   number or text→real (_parseDouble) ........................... numberOrTextToDecimal
//   flag (true or 1) ............................................. flagTrueOrOne
//   flag (true, 1 or "1") ........................................ flagTrueOneOrOneText
//   int-text (accounting records) ................................ intText
//   dec-text (accounting records) ................................ decText
//   number, strict: a text fails (accounting records) ............ numberAsInteger
// Defaults ("text→int, 0", "number from text, 0", "any, 0", "first text of keys") are field
// options of the model builder, not rules of their own.
#pragma once

#include "platform/json/json.h"
#include "platform/json/json_number.h"

#include <QList>
#include <QString>

#include <optional>
#include <string_view>

namespace platform::json {

// How a nested record field treats its value.
enum class RecordRule : quint8 {
    OrNull,   // null when absent or null; an object is read; any other kind fails
    IfObject, // an object is read; anything else (absent, null, list, text...) gives null
};

// How a field holding a list of nested records treats its value.
struct RecordListRule {
    enum class Missing : quint8 { Null, Empty };         // key absent or null
    enum class WrongKind : quint8 { Fail, Null, Empty }; // value that is no list
    enum class BadElement : quint8 { Fail, Skip };       // element that is no object
    Missing missing = Missing::Null;
    WrongKind wrongKind = WrongKind::Fail;
    BadElement badElement = BadElement::Fail;
};

namespace rules {

// --- integers -------------------------------------------------------------------------------
// Integer kept, decimal truncated toward zero (12.9 -> 12, -3.7 -> -3); anything else fails.
[[nodiscard]] std::optional<qint64> numberAsInteger(const Json& value);
// Only an integer; a decimal (even 1.0), text or any other kind fails.
[[nodiscard]] std::optional<qint64> integerOrNull(const Json& value);
// Integer kept; decimal null; text parsed as a base-10 integer (sign, white space around);
// anything else null. Never fails.
[[nodiscard]] std::optional<qint64> parsedInteger(const Json& value);
// Integer kept; decimal truncated; text parsed as parsedInteger does; true 1, false 0;
// lists and objects null. Never fails.
[[nodiscard]] std::optional<qint64> tolerantInteger(const Json& value);
// As tolerantInteger, but a text that is no integer is read as a decimal and truncated
// ("12.9" -> 12).
[[nodiscard]] std::optional<qint64> tolerantIntegerWithDecimalText(const Json& value);
// As tolerantInteger, and texts may also be "0x" hexadecimal ("lenient integer").
[[nodiscard]] std::optional<qint64> lenientInteger(const Json& value);
// parsedDecimal, then truncated toward zero (150.75 or "150.75" -> 150; true -> null).
[[nodiscard]] std::optional<qint64> parsedDecimalTruncated(const Json& value);
// The value's text form (anyAsText) read as a whole number: sign, decimal digits or "0x" and
// hexadecimal digits, white space around ignored. 5.0, "", "abc", true give null. Never fails.
[[nodiscard]] std::optional<qint64> textToInteger(const Json& value);
// Integer kept; decimal truncated; text read as textToInteger; anything else null.
[[nodiscard]] std::optional<qint64> numberOrTextToInteger(const Json& value);
// The value's text form read as a decimal (NaN and Infinity accepted), truncated toward zero;
// no number gives null. NaN or Infinity has no integer: that fails the read.
[[nodiscard]] std::optional<qint64> textToRealToInteger(const Json& value);
// numberFromText, truncated toward zero ("number→int from text"). NaN or Infinity fails.
[[nodiscard]] std::optional<qint64> numberFromTextTruncated(const Json& value);
// Integer kept; a whole-number price: any other value's text form is cut at the first "."
// and the part before it read as textToInteger does (499.99 and "499.99" -> 499).
[[nodiscard]] std::optional<qint64> wholeNumberPrice(const Json& value);

// The value's text form read as a whole decimal integer ("int-text"): an integer kept; a text
// read as parsedInteger does (sign, decimal digits, white space around); no whole integer gives
// null: a decimal (12.0 has the text form "12.0"), a flag, a list, an object, "12.0", "abc",
// "". Never fails. In a chain of keys the first key present and not null decides even where
// its value gives null here: the chain does not go on to the next key.
[[nodiscard]] std::optional<qint64> intText(const Json& value);

// --- decimals -------------------------------------------------------------------------------
// Integer as the equal decimal; decimal kept; text parsed as a decimal (sign, fraction,
// exponent, white space around; a result beyond the range of a double gives null); anything
// else null. Never fails.
[[nodiscard]] std::optional<double> parsedDecimal(const Json& value);
// A JSON number as a decimal (3 -> 3.0); anything else fails.
[[nodiscard]] std::optional<double> numberAsDecimal(const Json& value);
// A JSON number as a decimal; any other value's text form read as a decimal (NaN and
// Infinity accepted); no number gives null. Never fails.
[[nodiscard]] std::optional<double> numberOrTextToDecimal(const Json& value);

// The value's text form read as a decimal ("dec-text"): a number as its value; a text read as
// parsedDecimal does; anything else (a flag, a list, an object) and a text that is no decimal
// give null. Never fails.
[[nodiscard]] std::optional<double> decText(const Json& value);

// --- numbers that keep their kind -------------------------------------------------------------
// A JSON number kept as sent (integer or decimal); anything else fails.
[[nodiscard]] std::optional<JsonNumber> numberOrNull(const Json& value);
// A number kept; a text read by textToNumber; anything else null. Never fails.
[[nodiscard]] std::optional<JsonNumber> numberFromText(const Json& value);

// --- texts ----------------------------------------------------------------------------------
// Only a text; any other kind fails.
[[nodiscard]] std::optional<QString> textOrNull(const Json& value);
// Any value but null as its text form (see anyAsText in text_forms.h). Never fails.
[[nodiscard]] std::optional<QString> anyAsText(const Json& value);
// "-" for null; otherwise the text form trimmed; an empty result or "null" in any letter case
// gives "-". Never null, never fails.
[[nodiscard]] std::optional<QString> dashText(const Json& value);

// --- flags ----------------------------------------------------------------------------------
// Only true or false; any other kind fails.
[[nodiscard]] std::optional<bool> booleanOrNull(const Json& value);
// true exactly when the text form is "true" (case-sensitive); false otherwise, also for null.
[[nodiscard]] std::optional<bool> trueTextFlag(const Json& value);
// true for the boolean true or the number 1; false otherwise, also for null.
[[nodiscard]] std::optional<bool> flagTrueOrOne(const Json& value);
// true for the boolean true, the number 1 or the text "1"; false otherwise ("true" included).
[[nodiscard]] std::optional<bool> flagTrueOneOrOneText(const Json& value);

// --- raw values and plain lists ------------------------------------------------------------
// Any value kept as decoded; null gives null.
[[nodiscard]] std::optional<Json> rawValue(const Json& value);
// An object kept as decoded; anything else but null fails.
[[nodiscard]] std::optional<Json> objectOrNull(const Json& value);
// A list: a new list of its elements as decoded; any other kind fails.
[[nodiscard]] std::optional<QList<Json>> rawListOrNull(const Json& value);
// A list of texts; a list holding another kind, or any other value, fails.
[[nodiscard]] std::optional<QList<QString>> textListOrNull(const Json& value);

// --- nested records -------------------------------------------------------------------------
inline constexpr RecordRule recordOrNull = RecordRule::OrNull;
inline constexpr RecordRule recordIfObject = RecordRule::IfObject;

// Absent or null gives null; a list is read element by element; any other kind fails.
inline constexpr RecordListRule recordListOrNull{};
// As recordListOrNull, but absent or null gives an empty list.
inline constexpr RecordListRule recordListOrEmpty{RecordListRule::Missing::Empty,
                                                  RecordListRule::WrongKind::Fail,
                                                  RecordListRule::BadElement::Fail};
// A value that is no list gives null.
inline constexpr RecordListRule recordListIfList{RecordListRule::Missing::Null,
                                                 RecordListRule::WrongKind::Null,
                                                 RecordListRule::BadElement::Fail};
// A value that is no list, null and absence give an empty list ("group list").
inline constexpr RecordListRule recordListIfListOrEmpty{RecordListRule::Missing::Empty,
                                                        RecordListRule::WrongKind::Empty,
                                                        RecordListRule::BadElement::Fail};
// A value that is no list gives null; elements that are no objects are skipped.
inline constexpr RecordListRule recordListSkippingNonObjects{RecordListRule::Missing::Null,
                                                             RecordListRule::WrongKind::Null,
                                                             RecordListRule::BadElement::Skip};

} // namespace rules

// --- text parsing shared by the rules -----------------------------------------------------------
// White space as the rules ignore it: ASCII white space and the Unicode spaces.
[[nodiscard]] std::string_view trimWhiteSpace(std::string_view text);
// A whole number: optional sign, then decimal digits (or "0x"/"0X" and hexadecimal digits
// when allowHex), white space around ignored. Outside the signed 64-bit range gives nullopt.
[[nodiscard]] std::optional<qint64> parseIntegerText(std::string_view text, bool allowHex);
// A decimal number: optional sign, digits with an optional point and fraction (".5" and "5."
// included), an optional exponent; white space around ignored. With allowNanInfinity also
// "NaN" and "Infinity" with an optional sign. Overflow gives an infinity.
[[nodiscard]] std::optional<double> parseDecimalText(std::string_view text, bool allowNanInfinity);
// "text→number": a whole number (hex allowed) gives an integer, otherwise a decimal (NaN and
// Infinity allowed) gives a decimal, otherwise nullopt.
[[nodiscard]] std::optional<JsonNumber> parseNumberText(std::string_view text);

} // namespace platform::json
