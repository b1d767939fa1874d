#include "standin/multipart_body.h"

namespace standin {

std::optional<QByteArray> MultipartBody::parameter(QByteArrayView headerValue,
                                                   QByteArrayView name) {
    const QList<QByteArray> pieces = headerValue.toByteArray().split(';');
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QByteArray piece = pieces.at(i).trimmed();
        const qsizetype equals = piece.indexOf('=');
        if (equals < 0)
            continue;
        if (piece.left(equals).trimmed().compare(name.toByteArray(), Qt::CaseInsensitive) != 0)
            continue;
        QByteArray value = piece.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
            value = value.mid(1, value.size() - 2);
            QByteArray unescaped;
            for (qsizetype c = 0; c < value.size(); ++c) {
                if (value.at(c) == '\\' && c + 1 < value.size())
                    ++c;
                unescaped.append(value.at(c));
            }
            value = unescaped;
        }
        return value;
    }
    return std::nullopt;
}

std::optional<QList<MultipartPart>> MultipartBody::parse(QByteArrayView contentType,
                                                         const QByteArray& body) {
    const std::optional<QByteArray> boundary = parameter(contentType, "boundary");
    if (!boundary || boundary->isEmpty())
        return std::nullopt;
    const QByteArray delimiter = "--" + *boundary;
    QList<MultipartPart> parts;
    qsizetype position = body.indexOf(delimiter);
    if (position < 0)
        return std::nullopt;
    while (true) {
        position += delimiter.size();
        if (body.mid(position, 2) == "--")
            return parts;
        if (body.mid(position, 2) != "\r\n")
            return std::nullopt;
        position += 2;
        const qsizetype headerEnd = body.indexOf("\r\n\r\n", position);
        if (headerEnd < 0)
            return std::nullopt;
        const qsizetype next = body.indexOf("\r\n" + delimiter, headerEnd + 4);
        if (next < 0)
            return std::nullopt;
        MultipartPart part;
        for (const QByteArray& line : body.mid(position, headerEnd - position).split('\n')) {
            const QByteArray header = line.trimmed();
            const qsizetype colon = header.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = header.left(colon).trimmed().toLower();
            const QByteArray value = header.mid(colon + 1).trimmed();
            if (name == "content-disposition") {
                part.name = QString::fromUtf8(parameter(value, "name").value_or(QByteArray()));
                if (const auto file = parameter(value, "filename"))
                    part.fileName = QString::fromUtf8(*file);
            } else if (name == "content-type") {
                part.contentType = value;
            }
        }
        part.content = body.mid(headerEnd + 4, next - headerEnd - 4);
        parts.append(std::move(part));
        position = next + 2;
    }
}

} // namespace standin
