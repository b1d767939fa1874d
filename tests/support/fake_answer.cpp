/*
 * Builds descriptions of canned answers as plain values; nothing is sent here. The static methods
 * start from a default answer and set what differs, and the const ones return a changed copy, so
 * calls chain and a shared base answer stays as it was.
 */
#include "support/fake_answer.h"

namespace testsupport {

FakeAnswer FakeAnswer::json(const QByteArray& jsonText, int statusCode) {
    FakeAnswer answer;
    answer.statusCode = statusCode;
    // The content type keeps the default of the type.
    answer.body = jsonText;
    return answer;
}

FakeAnswer FakeAnswer::raw(const QByteArray& body, const QByteArray& contentType, int statusCode) {
    FakeAnswer answer;
    answer.statusCode = statusCode;
    answer.body = body;
    answer.contentType = contentType;
    return answer;
}

FakeAnswer FakeAnswer::silent() {
    FakeAnswer answer;
    answer.neverAnswer = true;
    return answer;
}

FakeAnswer FakeAnswer::stream(const QByteArray& contentType) {
    FakeAnswer answer;
    answer.contentType = contentType;
    answer.streamed = true;
    return answer;
}

FakeAnswer FakeAnswer::delayedBy(int ms) const {
    FakeAnswer answer = *this;
    // Replaces an earlier delay: delayedBy(100).delayedBy(50) leaves 50, not 150.
    answer.delayMs = ms;
    return answer;
}

FakeAnswer FakeAnswer::droppedInstead() const {
    FakeAnswer out = *this;
    // Status, body and headers stay set beside the flag.
    out.dropped = true;
    return out;
}

FakeAnswer FakeAnswer::cutShortInstead() const {
    FakeAnswer out = *this;
    out.cutShort = true;
    return out;
}

FakeAnswer FakeAnswer::heldBack() const {
    FakeAnswer answer = *this;
    answer.held = true;
    return answer;
}

FakeAnswer FakeAnswer::withHeader(const QByteArray& name, const QByteArray& value) const {
    FakeAnswer answer = *this;
    // Appends without looking for the name, so repeating one keeps both entries in call order.
    answer.headers.append({name, value});
    return answer;
}

} // namespace testsupport
