#include "colour_literal_scan.h"

#include <QRegularExpression>

namespace velkora::test {

namespace {

// `source` with its comments blanked (line breaks kept); string literals stay, since style
// sheets carry their colours in them.
QString withoutComments(const QString& source) {
    QString code = source;
    enum class State { Code, Line, Block, String, Char };
    State state = State::Code;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        const QChar next = i + 1 < code.size() ? code.at(i + 1) : QChar();
        switch (state) {
        case State::Code:
            if (c == u'/' && next == u'/') {
                state = State::Line;
                code[i] = u' ';
            } else if (c == u'/' && next == u'*') {
                state = State::Block;
                code[i] = u' ';
            } else if (c == u'"') {
                state = State::String;
            } else if (c == u'\'') {
                state = State::Char;
            }
            break;
        case State::Line:
            if (c == u'\n')
                state = State::Code;
            else
                code[i] = u' ';
            break;
        case State::Block:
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
            if (c == u'\\')
                ++i;
            else if ((state == State::String && c == u'"') || (state == State::Char && c == u'\''))
                state = State::Code;
            break;
        }
    }
    return code;
}

const QList<QRegularExpression>& patterns() {
    const QString number = QStringLiteral(R"((?:0x[0-9A-Fa-f]{1,2}|\d{1,3}))");
    const QString triple =
        number + QStringLiteral(R"(\s*,\s*)") + number + QStringLiteral(R"(\s*,\s*)") + number;
    static const QList<QRegularExpression> all{
        // #rgb, #rrggbb, #aarrggbb
        QRegularExpression(
            QStringLiteral(R"(#(?:[0-9A-Fa-f]{8}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{3})\b)")),
        // 0xAARRGGBB
        QRegularExpression(QStringLiteral(R"(\b0x[0-9A-Fa-f]{8}\b)")),
        // QColor(r, g, b), QColor{r, g, b}, QColor name(r, g, b), QColor name{r, g, b}
        QRegularExpression(QStringLiteral(R"(\bQColor(?:\s+\w+)?\s*[({]\s*)") + triple),
        // {0xRR, 0xGG, 0xBB} or with an alpha: a colour handed over as a braced list
        QRegularExpression(QStringLiteral(R"(\{\s*0x[0-9A-Fa-f]{2}\s*,\s*0x[0-9A-Fa-f]{2}\s*,\s*)"
                                          R"(0x[0-9A-Fa-f]{2}\s*(?:,\s*0x[0-9A-Fa-f]{2}\s*)?\})")),
        // rgb(...) and rgba(...) of style sheets, and the number-taking colour functions
        QRegularExpression(QStringLiteral(R"(\b(?:rgba?|qRgba?|fromRgbF?|fromRgba64|setRgbF?|)"
                                          R"(fromHsvF?|fromHslF?)\(\s*\d)")),
    };
    return all;
}

} // namespace

QList<ColourLiteral> findColourLiterals(const QString& source) {
    const QStringList lines = withoutComments(source).split(QLatin1Char('\n'));
    QList<ColourLiteral> found;
    for (int i = 0; i < lines.size(); ++i) {
        for (const QRegularExpression& pattern : patterns()) {
            for (auto it = pattern.globalMatch(lines.at(i)); it.hasNext();)
                found.append({i + 1, it.next().captured(0)});
        }
    }
    return found;
}

} // namespace velkora::test
