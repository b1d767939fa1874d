/*
 * Builds the addresses of a job card's printable PDFs and answers requests for them. prepare()
 * loads the stored secret, url() puts a key made from it into the address, and serve() makes the
 * same key again and compares before it has pdf() draw the document from the database. prepare()
 * has to run before url() or serve(), because both depend on m_secret. No PDF is kept here, so a
 * link shows the card as it is when opened.
 */
#include "standin/job_card_print.h"

#include "standin/due_payment_endpoints.h"
#include "standin/paise.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QCryptographicHash>
#include <QHttpServerResponder>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

const QString kPrefix = QStringLiteral("/prints/");

// Captures the document's name, the card's id and the key. At most 18 digits are accepted for the
// id, so it fits a qint64, and the 32 hex digits match the length keyOf() cuts its hash to.
const QRegularExpression& printName() {
    static const QRegularExpression pattern(
        QStringLiteral("^/prints/(jobsheet|invoice)-([0-9]{1,18})-([0-9a-f]{32})\\.pdf$"));
    return pattern;
}

QString documentName(JobCardPrint::Document document) {
    return document == JobCardPrint::Document::Invoice ? QStringLiteral("invoice")
                                                       : QStringLiteral("jobsheet");
}

// Reads a JSON array out of a text column. Null, empty or unparsable text, or JSON that is not an
// array, gives an empty list, so a card with such a column still prints, without those lines.
JsonArray storedList(const QVariant& text) {
    const QString value = text.toString();
    if (value.isEmpty())
        return {};
    const auto parsed = platform::json::tryParseJson(value.toStdString());
    return parsed && parsed->is_array() ? parsed->get_array() : JsonArray();
}

QString textOf(const JsonObject& line, const char* key) {
    const Json* value = platform::json::find(line, key);
    if (value == nullptr || value->is_null())
        return {};
    return value->is_string() ? platform::json::toQString(value->get_string())
                              : platform::json::anyAsText(*value);
}

// Counts integers only: an amount that is missing, or held as text or a decimal, comes out as 0
// paise.
qint64 paiseOf(const JsonObject& line, const char* key) {
    const Json* value = platform::json::find(line, key);
    return value != nullptr && value->is_int64() ? value->get_int64() : 0;
}

// Amounts as the print shows them: the PDF's Latin-1 font has no rupee sign.
QString rupees(qint64 paise) {
    return QStringLiteral("Rs. ") + Paise::toText(paise);
}

} // namespace

// Looks at the prefix alone, so a malformed name below it also counts as a print path and gets its
// 404 from serve().
bool JobCardPrint::isPrintPath(const QString& path) {
    return path.startsWith(kPrefix);
}

void JobCardPrint::prepare() {
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS print_secret (id INTEGER PRIMARY KEY"
                              " CHECK (id = 1), value TEXT NOT NULL)"));
    if (const auto row = store.row(QStringLiteral("SELECT value FROM print_secret WHERE id = 1"))) {
        m_secret = row->value(QStringLiteral("value")).toString().toLatin1();
        return;
    }
    // Eight 32-bit words give 64 hex digits. Each is padded to eight, as a small word such as 0x1f
    // would otherwise add two digits instead of "0000001f" and the length would vary.
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    QByteArray made;
    for (const quint32 word : words)
        made += QByteArray::number(word, 16).rightJustified(8, '0');
    store.exec(QStringLiteral("INSERT INTO print_secret (id, value) VALUES (1, ?)"),
               {QString::fromLatin1(made)});
    m_secret = made;
}

// Hashes the secret followed by text such as ":invoice:12" and keeps the first 32 of the 64 hex
// digits. With the document's name in the hash, the job sheet and the invoice of one card have
// different keys. Changing the secret, this text or its order makes links already handed out
// answer 404.
QString JobCardPrint::keyOf(qint64 jobCardId, Document document) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(m_secret);
    hash.addData(':' + documentName(document).toLatin1() + ':' + QByteArray::number(jobCardId));
    return QString::fromLatin1(hash.result().toHex().left(32));
}

QString JobCardPrint::url(qint64 jobCardId, Document document) {
    return m_server.baseUrl() + kPrefix + documentName(document) + QLatin1Char('-') +
           QString::number(jobCardId) + QLatin1Char('-') + keyOf(jobCardId, document) +
           QStringLiteral(".pdf");
}

// Does not look at the card's status; the rule that an invoice needs a delivered card is kept in
// serve(). The joins are LEFT joins, so a card without a customer, vehicle or invoice number still
// prints, with blanks in their place.
QByteArray JobCardPrint::pdf(qint64 jobCardId, Document document) {
    StandinStore& store = m_server.store();
    const auto card = store.row(
        QStringLiteral("SELECT j.*, c.name AS customer_name, c.phone AS customer_phone,"
                       " v.vehicle_number, u.business_name, d.invoice_number FROM job_cards j"
                       " LEFT JOIN customers c ON c.id = j.customer_id"
                       " LEFT JOIN vehicles v ON v.id = j.vehicle_id"
                       " LEFT JOIN users u ON u.id = j.owner_id"
                       " LEFT JOIN job_card_documents d ON d.job_card_id = j.id WHERE j.id = ?"),
        {jobCardId});
    if (!card)
        return {};
    const auto text = [&card](const char* key) {
        return card->value(QString::fromLatin1(key)).toString();
    };
    // Pads to four digits: 7 becomes "JC-0007", while 12345 stays whole as "JC-12345".
    const QString number = QStringLiteral("JC-%1").arg(
        card->value(QStringLiteral("number")).toLongLong(), 4, 10, QLatin1Char('0'));
    const bool invoice = document == Document::Invoice;
    // An invoice without a number of its own falls back to the job card's number.
    QString title =
        (invoice ? QStringLiteral("Invoice ") : QStringLiteral("Job Sheet ")) +
        (invoice && !text("invoice_number").isEmpty() ? text("invoice_number") : number);
    if (!text("business_name").isEmpty())
        title += QStringLiteral(" - ") + text("business_name");

    QList<QStringList> rows;
    rows.append({QStringLiteral("Job card"), number, QStringLiteral("Status"), text("status")});
    rows.append({QStringLiteral("Customer"), text("customer_name"), QStringLiteral("Phone"),
                 text("customer_phone")});
    rows.append({QStringLiteral("Vehicle"), text("vehicle_number"), QStringLiteral("Date"),
                 text("created_at").left(10)});
    rows.append(QStringList());
    rows.append({QStringLiteral("Item"), QStringLiteral("Quantity"), QStringLiteral("Taxable"),
                 QStringLiteral("GST"), QStringLiteral("Total")});
    for (const char* list : {"services", "products"}) {
        for (const Json& value : storedList(card->value(QString::fromLatin1(list)))) {
            if (!value.is_object())
                continue;
            const JsonObject& line = value.get_object();
            // The name under "service_name" wins, and "name" is used when that is missing or
            // empty.
            QString name = textOf(line, "service_name");
            if (name.isEmpty())
                name = textOf(line, "name");
            // The tax column is the sum of the three GST parts; a part the line does not carry
            // adds 0.
            const qint64 tax = paiseOf(line, "cgst_amount") + paiseOf(line, "sgst_amount") +
                               paiseOf(line, "igst_amount");
            rows.append({name, textOf(line, "quantity"), rupees(paiseOf(line, "taxable_amount")),
                         rupees(tax), rupees(paiseOf(line, "total_amount"))});
        }
    }
    rows.append(QStringList());
    rows.append({QStringLiteral("Final total"),
                 rupees(card->value(QStringLiteral("final_total_paise")).toLongLong())});
    return DuePaymentEndpoints::pdf(title, {}, rows);
}

void JobCardPrint::serve(const QString& path, QHttpServerResponder& responder) {
    const QRegularExpressionMatch match = printName().match(path);
    // Each refusal below gives the same bare 404, so the answer does not tell a wrong key from an
    // unknown card.
    const auto notFound = [&responder] {
        responder.write(QHttpServerResponder::StatusCode::NotFound);
    };
    if (!match.hasMatch())
        return notFound();
    const Document document =
        match.captured(1) == QLatin1String("invoice") ? Document::Invoice : Document::JobSheet;
    const qint64 id = match.captured(2).toLongLong();
    if (match.captured(3) != keyOf(id, document))
        return notFound();
    // An unknown card has an empty status here, which is not "Delivered", so it ends in the 404
    // too. For a job sheet, an unknown card is caught by the empty PDF further down.
    if (document == Document::Invoice &&
        m_server.store()
                .row(QStringLiteral("SELECT status FROM job_cards WHERE id = ?"), {id})
                .value_or(QVariantMap())
                .value(QStringLiteral("status"))
                .toString()
                .compare(QLatin1String("Delivered"), Qt::CaseInsensitive) != 0)
        return notFound();
    const QByteArray body = pdf(id, document);
    if (body.isEmpty())
        return notFound();
    responder.write(body, "application/pdf");
}

} // namespace standin
