/*
 * Reads C++ text with a blanking pass and a few regular expressions rather than a parser. The
 * source is first copied with comments and literals turned to blanks, and all later steps work on
 * indices into that copy. From each task return type the search moves forward through name,
 * parameter list and body, and gives up on the candidate as soon as one piece is lacking.
 * Parameters are looked at only once the body is known to suspend or return as a coroutine.
 */
#include "coroutine_scan.h"

#include <QRegularExpression>

namespace velkora::test {

namespace {

// The source with comments and string and character literals blanked out (newlines kept), so
// that brackets and keywords inside them do not count.
QString codeOnly(const QString& source) {
    // Characters are overwritten in place and never removed, so an index into the result is the
    // same index in the source.
    QString code = source;
    enum class State { Code, LineComment, BlockComment, String, Char };
    State state = State::Code;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        const QChar next = i + 1 < code.size() ? code.at(i + 1) : QChar();
        switch (state) {
        case State::Code:
            if (c == u'/' && next == u'/')
                state = State::LineComment;
            else if (c == u'/' && next == u'*')
                state = State::BlockComment;
            else if (c == u'"')
                state = State::String;
            else if (c == u'\'')
                state = State::Char;
            else
                continue;
            code[i] = u' ';
            break;
        case State::LineComment:
            if (c == u'\n')
                state = State::Code;
            else
                code[i] = u' ';
            break;
        case State::BlockComment:
            if (c == u'*' && next == u'/') {
                code[i] = code[i + 1] = u' ';
                ++i;
                state = State::Code;
            } else if (c != u'\n') {
                code[i] = u' ';
            }
            break;
        case State::String:
        case State::Char:
            // An escape takes the following character with it, so an escaped quote does not end
            // the literal.
            if (c == u'\\' && i + 1 < code.size()) {
                code[i] = code[i + 1] = u' ';
                ++i;
            } else {
                if (c == (state == State::String ? u'"' : u'\''))
                    state = State::Code;
                if (c != u'\n')
                    code[i] = u' ';
            }
            break;
        }
    }
    return code;
}

// The index of the bracket closing the one at `open`, or -1.
qsizetype closing(const QString& code, qsizetype open, QChar opening, QChar closer) {
    // The character at `open` has to be the opening bracket itself: it lifts the depth to 1, and
    // the match is the closer that brings it back to 0.
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        if (code.at(i) == opening)
            ++depth;
        else if (code.at(i) == closer && --depth == 0)
            return i;
    }
    return -1;
}

// The parameters of a list, split at the commas outside any brackets.
QStringList parameters(const QString& list) {
    QStringList out;
    // In `QHash<int, bool> a, int b` the first comma stands at depth 1 and stays in the parameter;
    // the second, at depth 0, splits.
    int depth = 0;
    QString current;
    for (const QChar c : list) {
        if (c == u'<' || c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u'>' || c == u')' || c == u']' || c == u'}')
            --depth;
        if (c == u',' && depth == 0) {
            out << current.simplified();
            current.clear();
        } else {
            current += c;
        }
    }
    out << current.simplified();
    // An empty list `()` leaves one empty piece, which is no parameter.
    out.removeAll(QString());
    return out;
}

} // namespace

QList<CoroutineReference> findCoroutineReferences(const QString& source) {
    static const QRegularExpression taskStart(QStringLiteral("\\bQCoro::Task<"));
    static const QRegularExpression name(QStringLiteral("^\\s*([\\w:~]+)\\s*\\("));
    // Between the parameter list and the body: qualifiers only (a ';' or '=' ends a declaration).
    static const QRegularExpression beforeBody(QStringLiteral("^[\\s\\w]*\\{"));
    static const QRegularExpression suspends(QStringLiteral("\\bco_(await|return|yield)\\b"));
    // Allowing only blanks, a name and a default after a single & keeps && out. The anchor at
    // const passes over a std::function whose own signature holds a const reference.
    static const QRegularExpression constReference(
        QStringLiteral("^const\\b[^&]*[^&]&\\s*\\w*(\\s*=.*)?$"));

    const QString code = codeOnly(source);
    QList<CoroutineReference> found;
    auto it = taskStart.globalMatch(code);
    while (it.hasNext()) {
        const auto task = it.next();
        const qsizetype typeEnd = closing(code, task.capturedEnd() - 1, u'<', u'>');
        if (typeEnd < 0)
            continue;
        const auto named = name.match(code.mid(typeEnd + 1));
        if (!named.hasMatch())
            continue;
        // The match counts from typeEnd + 1 and ends just past the '(', so one step back lands on
        // it.
        const qsizetype listOpen = typeEnd + 1 + named.capturedEnd() - 1;
        const qsizetype listClose = closing(code, listOpen, u'(', u')');
        if (listClose < 0)
            continue;
        const auto body = beforeBody.match(code.mid(listClose + 1));
        if (!body.hasMatch())
            continue;
        // The same arithmetic with the terms cancelled: listClose + 1 + the end of the match - 1
        // is the '{'.
        const qsizetype bodyOpen = listClose + body.capturedEnd();
        const qsizetype bodyClose = closing(code, bodyOpen, u'{', u'}');
        if (bodyClose < 0 || !suspends.match(code.mid(bodyOpen, bodyClose - bodyOpen)).hasMatch())
            continue;
        for (const QString& parameter :
             parameters(code.mid(listOpen + 1, listClose - listOpen - 1))) {
            if (constReference.match(parameter).hasMatch())
                found << CoroutineReference{
                    named.captured(1), parameter,
                    static_cast<int>(code.left(task.capturedStart()).count(u'\n')) + 1};
        }
    }
    return found;
}

} // namespace velkora::test
