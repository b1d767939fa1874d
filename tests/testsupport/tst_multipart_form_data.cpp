/*
 * Feeds hand-written bytes to headerParameter() and parseMultipartFormData() and checks what they
 * make of them, with no server or network involved. The first picks one parameter out of a header
 * value, the second uses the boundary from a content type to split a body into parts. Both return
 * an optional, so the tests first check whether there is a value and only then read it. Accepted
 * bodies are compared part by part, while malformed ones must give no value at all.
 */
#include "support/multipart_form_data.h"
#include "support/test_registry.h"

#include <QTest>

using testsupport::headerParameter;
using testsupport::parseMultipartFormData;

class MultipartFormDataTest : public QObject {
    Q_OBJECT
private slots:
    void headerParameterIsRead_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("parameter");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("token") << QByteArray("multipart/form-data; boundary=abc")
                               << QByteArray("boundary") << true << QByteArray("abc");
        QTest::newRow("quoted") << QByteArray("multipart/form-data; boundary=\"a b\"")
                                << QByteArray("boundary") << true << QByteArray("a b");
        // Parameter names are matched without regard to case.
        QTest::newRow("name case") << QByteArray("multipart/form-data; BOUNDARY=x")
                                   << QByteArray("boundary") << true << QByteArray("x");
        QTest::newRow("semicolon inside quotes")
            << QByteArray("form-data; name=\"f\"; filename=\"a;b.pdf\"") << QByteArray("filename")
            << true << QByteArray("a;b.pdf");
        // After the C++ escapes the header reads name="say \"hi\"". The inner quotes do not end
        // the value, and their backslashes are removed from the result.
        QTest::newRow("escaped quote") << QByteArray("form-data; name=\"say \\\"hi\\\"\"")
                                       << QByteArray("name") << true << QByteArray("say \"hi\"");
        // A plain text search for "name=" would hit the end of "filename=" first and give x.jpg.
        QTest::newRow("name is not filename")
            << QByteArray("form-data; filename=\"x.jpg\"; name=\"photo\"") << QByteArray("name")
            << true << QByteArray("photo");
        // The extended form filename* is a parameter of its own here; asking for filename does not
        // find it.
        QTest::newRow("filename is not filename*")
            << QByteArray("form-data; filename*=UTF-8''a.txt") << QByteArray("filename") << false
            << QByteArray();
        QTest::newRow("absent") << QByteArray("form-data; name=\"x\"") << QByteArray("filename")
                                << false << QByteArray();
        QTest::newRow("no parameters")
            << QByteArray("form-data") << QByteArray("name") << false << QByteArray();
        // Present but empty is a different result from absent, which is why the table has both
        // columns.
        QTest::newRow("empty value")
            << QByteArray("form-data; name=\"\"") << QByteArray("name") << true << QByteArray("");
    }
    void headerParameterIsRead() {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, parameter);
        QFETCH(bool, present);
        QFETCH(QByteArray, expected);
        const auto found = headerParameter(value, parameter);
        QCOMPARE(found.has_value(), present);
        // Reading an empty optional is undefined, so the value is compared only in rows that
        // expect one.
        if (present)
            QCOMPARE(*found, expected);
    }

    void wellFormedBodyIsSplitIntoParts() {
        const QByteArray body = "preamble to ignore\r\n"
                                "--XyZ\r\n"
                                "Content-Disposition: form-data; name=\"a\"\r\n"
                                "\r\n"
                                "1\r\n"
                                "--XyZ\r\n"
                                "content-disposition: form-data; name=\"f\"; "
                                "filename*=UTF-8''na%C3%AFve%20file.txt\r\n"
                                "content-type: text/plain\r\n"
                                "\r\n"
                                "line one\r\nline two\r\n"
                                "--XyZ\r\n"
                                "\r\n"
                                "no headers\r\n"
                                "--XyZ--\r\n"
                                "epilogue";
        // The boundary is quoted in the header but stands bare in the body, where each delimiter
        // is two dashes and XyZ.
        const auto parts = parseMultipartFormData("multipart/form-data; boundary=\"XyZ\"", body);
        QVERIFY(parts.has_value());
        // The text before the first delimiter and after the closing one does not count as a part.
        QCOMPARE(parts->size(), 3);
        QCOMPARE(parts->at(0).name, QStringLiteral("a"));
        // The line break before a delimiter belongs to the delimiter, so the data is "1" without
        // it.
        QCOMPARE(parts->at(0).data, QByteArray("1"));
        QVERIFY(!parts->at(0).isFile());
        QCOMPARE(parts->at(1).name, QStringLiteral("f"));
        QVERIFY(parts->at(1).isFile());
        // The name comes from filename*: %C3%AF is the UTF-8 form of ï and %20 a space. That
        // parameter alone is enough to make the part a file.
        QCOMPARE(parts->at(1).fileName, QString::fromUtf8("naïve file.txt"));
        QCOMPARE(parts->at(1).contentType, QStringLiteral("text/plain"));
        // The inner line break stays; only the last one, before the delimiter, is cut off.
        QCOMPARE(parts->at(1).data, QByteArray("line one\r\nline two"));
        // A blank line straight after the delimiter means no headers. Such a part is kept with an
        // empty name and does not make the body invalid.
        QCOMPARE(parts->at(2).name, QString());
        QCOMPARE(parts->at(2).data, QByteArray("no headers"));
    }

    void emptyFileKeepsItsName() {
        // The first blank line ends the headers, and the next line break already belongs to the
        // closing delimiter, so the data is empty. Nothing has to follow the final dashes.
        const QByteArray body = "--b\r\n"
                                "Content-Disposition: form-data; name=\"f\"; filename=\"\"\r\n"
                                "Content-Type: application/octet-stream\r\n"
                                "\r\n"
                                "\r\n"
                                "--b--";
        const auto parts = parseMultipartFormData("multipart/form-data; boundary=b", body);
        QVERIFY(parts.has_value());
        QCOMPARE(parts->size(), 1);
        // What makes a part a file is that filename is present, even when its value is empty.
        QVERIFY(parts->at(0).isFile());
        QCOMPARE(parts->at(0).fileName, QString());
        QVERIFY(parts->at(0).data.isEmpty());
    }

    void malformedBodyIsRejected_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        // Ends right after the data, so a row can add the closing delimiter or, as "no closing
        // delimiter" does, leave it out.
        const QByteArray part = "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1";
        QTest::newRow("no boundary") << QByteArray("multipart/form-data") << part + "\r\n--b--";
        QTest::newRow("empty boundary")
            << QByteArray("multipart/form-data; boundary=\"\"") << part + "\r\n--b--";
        QTest::newRow("no closing delimiter")
            << QByteArray("multipart/form-data; boundary=b") << part;
        QTest::newRow("other boundary")
            << QByteArray("multipart/form-data; boundary=c") << part + "\r\n--b--";
        // Only one line break separates the header from the delimiter, so the blank line that ends
        // the headers never comes.
        QTest::newRow("part without header end")
            << QByteArray("multipart/form-data; boundary=b")
            << QByteArray("--b\r\nContent-Disposition: form-data\r\n--b--");
        // "--bjunk" begins like the delimiter "--b", but the extra text must not be skipped over.
        QTest::newRow("junk after delimiter") << QByteArray("multipart/form-data; boundary=b")
                                              << QByteArray("--bjunk\r\n\r\nx\r\n--b--");
    }
    void malformedBodyIsRejected() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        // The whole body is refused; parts that were well formed up to the fault are not returned.
        QVERIFY(!parseMultipartFormData(contentType, body).has_value());
    }
};

VELKORA_TEST(MultipartFormDataTest)
#include "tst_multipart_form_data.moc"
