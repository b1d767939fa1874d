#include "support/multipart_form_data.h"

#include <QStringDecoder>
#include <QUrl>

namespace testsupport {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// A parameter written as filename*=UTF-8''na%C3%AFve.txt (an extended value).
QString decodeExtendedValue(const QByteArray& value) {
    const qsizetype quote = value.indexOf("''");
    if (quote < 0)
        return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
    const QByteArray charset = value.left(quote);
    const QByteArray bytes = QByteArray::fromPercentEncoding(value.mid(quote + 2));
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        return QString::fromUtf8(bytes);
    return decoder.decode(bytes);
}

} // namespace

std::optional<QByteArray> headerParameter(QByteArrayView headerValue, QByteArrayView parameter) {
    const qsizetype size = headerValue.size();
    qsizetype i = headerValue.indexOf(';');
    if (i < 0)
        return std::nullopt;
    ++i;
    while (i < size) {
        while (i < size && (isSpace(headerValue[i]) || headerValue[i] == ';'))
            ++i;
        const qsizetype keyStart = i;
        while (i < size && headerValue[i] != '=' && headerValue[i] != ';')
            ++i;
        const QByteArrayView key = headerValue.sliced(keyStart, i - keyStart).trimmed();
        QByteArray value;
        if (i < size && headerValue[i] == '=') {
            ++i;
            while (i < size && isSpace(headerValue[i]))
                ++i;
            if (i < size && headerValue[i] == '"') {
                ++i;
                while (i < size && headerValue[i] != '"') {
                    if (headerValue[i] == '\\' && i + 1 < size)
                        ++i;
                    value.append(headerValue[i]);
                    ++i;
                }
                ++i; // closing quote
                while (i < size && headerValue[i] != ';')
                    ++i;
            } else {
                const qsizetype valueStart = i;
                while (i < size && headerValue[i] != ';')
                    ++i;
                value = headerValue.sliced(valueStart, i - valueStart).trimmed().toByteArray();
            }
        }
        if (!key.isEmpty() && key.compare(parameter, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

std::optional<QList<RecordedRequest::Part>> parseMultipartFormData(QByteArrayView contentType,
                                                                   const QByteArray& body) {
    const std::optional<QByteArray> boundary = headerParameter(contentType, "boundary");
    if (!boundary || boundary->isEmpty())
        return std::nullopt;
    const QByteArray delimiter = "--" + *boundary;
    const QByteArray lineAndDelimiter = "\r\n" + delimiter;

    // The first delimiter opens the body, or ends a line of preamble.
    qsizetype pos = body.startsWith(delimiter) ? 0 : body.indexOf(lineAndDelimiter);
    if (pos < 0)
        return std::nullopt;
    if (pos > 0)
        pos += 2;

    QList<RecordedRequest::Part> parts;
    while (true) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            return parts; // closing delimiter
        while (pos < body.size() && isSpace(body[pos]))
            ++pos;
        if (body.mid(pos, 2) != "\r\n")
            return std::nullopt;
        pos += 2;

        const qsizetype end = body.indexOf(lineAndDelimiter, pos);
        if (end < 0)
            return std::nullopt;
        const QByteArray content = body.mid(pos, end - pos);

        // Header lines, then an empty line, then the data. A part with no header lines
        // starts with the empty line.
        qsizetype dataStart = 0;
        QByteArray headerBlock;
        if (content.startsWith("\r\n")) {
            dataStart = 2;
        } else {
            const qsizetype blank = content.indexOf("\r\n\r\n");
            if (blank < 0)
                return std::nullopt;
            headerBlock = content.left(blank);
            dataStart = blank + 4;
        }

        RecordedRequest::Part part;
        for (const QByteArray& line : headerBlock.split('\n')) {
            const QByteArray trimmedLine = line.trimmed();
            const qsizetype colon = trimmedLine.indexOf(':');
            if (colon <= 0)
                continue;
            part.headers.append(
                {trimmedLine.left(colon).trimmed(), trimmedLine.mid(colon + 1).trimmed()});
        }
        for (const auto& [key, value] : part.headers) {
            if (key.compare("content-disposition", Qt::CaseInsensitive) == 0) {
                if (const auto name = headerParameter(value, "name"))
                    part.name = QString::fromUtf8(*name);
                if (const auto extended = headerParameter(value, "filename*")) {
                    part.fileName = decodeExtendedValue(*extended);
                    part.hasFileName = true;
                } else if (const auto fileName = headerParameter(value, "filename")) {
                    part.fileName = QString::fromUtf8(*fileName);
                    part.hasFileName = true;
                }
            } else if (key.compare("content-type", Qt::CaseInsensitive) == 0) {
                part.contentType = QString::fromUtf8(value);
            }
        }
        part.data = content.mid(dataStart);
        parts.append(part);
        pos = end + 2;
    }
}

} // namespace testsupport
