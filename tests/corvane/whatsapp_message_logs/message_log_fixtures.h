// Texts of the message log tests that hold escaped quotes, kept out of the test's own file
// (the meta-object compiler misreads them there).
#pragma once

#include <QByteArray>
#include <QString>

namespace messagelogtest {

// A record whose stated media values come as JSON text, beside a link of its own.
inline const QByteArray kStatedMediaText =
    "{\"mediaUrl\":\"https://a.test/x.jpg\",\"media_values\":"
    "\"{\\\"url\\\":\\\" http://b.test/y.pdf \\\",\\\"type\\\":"
    "\\\"document\\\",\\\"name\\\":\\\"y.pdf\\\"}\"}";

inline const QString kVideoOneLine = QStringLiteral("<p>Hi</p><video src=\"a\">x</video>");
inline const QString kVideoTwoLines = QStringLiteral("<video src=\"a\">\nx</video>");
inline const QString kAnchorStart = QStringLiteral("<p>Hi</p><a href=\"");
// The escaped address followed by the anchor's next attributes.
inline const QString kEscapedAddress =
    QStringLiteral("a?x=1&amp;y=&lt;2&gt;\" target=\"_blank\" style=\"");

} // namespace messagelogtest
