/*
 * Serves the lists behind the invoice layout and adds header image handling to a settings update
 * that another class registered. Terms live in a table created on demand and filled with starting
 * texts the first time a business without any asks for them. Logos are the same for every
 * business: they are drawn on request, stored as uploads and remembered by name in the object. The
 * handlers capture this object, so it has to outlive the table they are added to.
 */
#include "standin/invoice_setting_endpoints.h"

#include "standin/endpoint_table.h"
#include "standin/model_shape.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/invoice_footer_logo_list_entity.h"
#include "corvane/models/entity/invoice_terms_and_condition_list_entity.h"

#include "platform/json/text_forms.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

namespace standin {

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

const char* const kStartTerms[] = {
    "Goods once sold will not be taken back.",
    "Warranty as per the manufacturer's terms only.",
    "Payment due within 15 days of the invoice date.",
};

// The position decides a brand's id, its place in the sequence, its colour and its stored picture,
// so inserting in the middle renumbers those after it.
const char* const kBrands[] = {"Castrol", "Bosch", "MRF", "Exide", "Shell"};

} // namespace

void InvoiceSettingEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("invoice_terms_and_condition_list"),
              [this](EndpointCall& c) { return terms(c); });
    table.add(QStringLiteral("invoice_terms_and_condition_add"),
              [this](EndpointCall& c) { return addTerm(c); });
    table.add(QStringLiteral("invoice_footer_logo_list"),
              [this](EndpointCall& c) { return footerLogos(c); });

    // The update keeps the fields as before; a header image sent with it is stored and its
    // address answered and kept in the settings.
    const EndpointTable::Endpoint* update = table.find(QStringLiteral("invoice_setting_update"));
    // The update must be in the table before addTo runs; otherwise only the lists above are added
    // and header images go unhandled.
    if (update == nullptr)
        return;
    // Copied, because update points at the table's own entry and the next add registers a new
    // handler under the same name.
    const EndpointTable::Handler base = update->handler;
    table.add(QStringLiteral("invoice_setting_update"), [this, base](EndpointCall& call) {
        const UploadedFile* image = nullptr;
        // The loop does not stop at a match, so the last file sent under this field is the one
        // used.
        for (const UploadedFile& file : call.request.files)
            if (file.field == QLatin1String("invoice_header_image"))
                image = &file;
        // Runs before the upload is stored, so a refusal thrown here leaves no image behind, and
        // the settings read below already hold what it saved.
        JsonObject answer = base(call);
        if (image == nullptr)
            return answer;
        const QString url = m_server.uploadUrl(m_server.storeUpload(*image));
        StandinStore& store = m_server.store();
        const auto stored = store.row(
            QStringLiteral("SELECT json FROM settings WHERE owner_id = ? AND kind = 'invoice'"),
            {call.userId()});
        // Starts from the stored settings because the whole json is written back; a fresh object
        // would drop every other key. Missing or unreadable settings count as empty.
        JsonObject values;
        if (stored) {
            const auto parsed = platform::json::tryParseJson(
                stored->value(QStringLiteral("json")).toString().toStdString());
            if (parsed && parsed->is_object())
                values = parsed->get_object();
        }
        values["header_image_url"] = toJsonString(url);
        store.exec(QStringLiteral("INSERT OR REPLACE INTO settings (owner_id, kind, json)"
                                  " VALUES (?, 'invoice', ?)"),
                   {call.userId(), platform::json::compactJson(values)});
        answer["header_image_url"] = toJsonString(url);
        return answer;
    });
}

// Harmless to repeat, so each handler that touches invoice_terms calls it first instead of
// counting on a set-up step.
void InvoiceSettingEndpoints::ensureTables() {
    m_server.store().exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS invoice_terms (id INTEGER PRIMARY KEY"
                       " AUTOINCREMENT, owner_id INTEGER NOT NULL, wording TEXT NOT NULL,"
                       " created_at TEXT)"));
}

JsonObject InvoiceSettingEndpoints::terms(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const qint64 owner = call.userId();
    const auto count = store.row(
        QStringLiteral("SELECT COUNT(*) AS n FROM invoice_terms WHERE owner_id = ?"), {owner});
    // Filling only at a count of zero keeps a second listing from adding the same texts again. The
    // rows are then read back from the table, so the answer carries their real ids.
    if (!count || count->value(QStringLiteral("n")).toLongLong() == 0) {
        for (const char* wording : kStartTerms)
            store.insert(QStringLiteral("INSERT INTO invoice_terms (owner_id, wording, created_at)"
                                        " VALUES (?, ?, ?)"),
                         {owner, QString::fromUtf8(wording), m_server.nowText()});
    }
    JsonArray list;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT id, wording FROM invoice_terms WHERE owner_id = ?"
                                   " ORDER BY id"),
                    {owner})) {
        JsonObject term;
        term["id"] = row.value(QStringLiteral("id")).toLongLong();
        term["terms_and_conditions"] =
            toJsonString(row.value(QStringLiteral("wording")).toString());
        term["status"] = "Active";
        term["is_approved"] = 1;
        term["profile_id"] = owner;
        list.push_back(std::move(term));
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["terms_and_conditions"] = std::move(list);
    raw["total_page"] = 1;
    return shapedAs<corvane::InvoiceTermsAndConditionListEntity>(raw);
}

JsonObject InvoiceSettingEndpoints::addTerm(EndpointCall& call) {
    ensureTables();
    // Trimmed before the test, so text of spaces alone is refused and what is stored has no outer
    // blanks.
    const QString wording = call.fields.text("terms_and_conditions").trimmed();
    if (wording.isEmpty())
        throw RequestRefused(QStringLiteral("The terms and conditions text is required"));
    m_server.store().insert(
        QStringLiteral(
            "INSERT INTO invoice_terms (owner_id, wording, created_at) VALUES (?, ?, ?)"),
        {call.userId(), wording, m_server.nowText()});
    return StandinServer::envelope(1, QStringLiteral("Terms added successfully"));
}

QString InvoiceSettingEndpoints::logoFile(int index) {
    // Makes room up to the index, with an empty name marking a logo not drawn yet: asking for
    // index 2 first leaves three empty entries.
    while (m_logoFiles.size() <= index)
        m_logoFiles.append(QString());
    if (!m_logoFiles.at(index).isEmpty())
        return m_logoFiles.at(index);
    // A simple badge per brand: a coloured disc on white, told apart by its hue.
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv(0, 0, 255));
    {
        // The inner block destroys the painter before the image is saved; a QPainter should have
        // finished with its image by then.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Steps of 67 degrees give the five brands hues 0, 67, 134, 201 and 268. The remainder
        // keeps a longer list within the range QColor accepts.
        painter.setBrush(QColor::fromHsv((index * 67) % 360, 200, 210));
        painter.drawEllipse(QRectF(12, 12, 72, 72));
        painter.setBrush(QColor::fromHsv(0, 0, 255));
        // A white bar centred on the disc: both have their middle at 48, 48.
        painter.drawRect(QRectF(30, 42, 36, 12));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString name = m_server.storeUpload(
        {QStringLiteral("logo"), QStringLiteral("brand_%1.png").arg(index), bytes});
    // Remembered so that later listings answer the same file instead of storing another copy.
    m_logoFiles[index] = name;
    return name;
}

JsonObject InvoiceSettingEndpoints::footerLogos(EndpointCall& /*call*/) {
    JsonArray list;
    int index = 0;
    for (const char* brand : kBrands) {
        JsonObject logo;
        logo["id"] = index + 1;
        logo["sequence"] = index + 1;
        logo["status"] = "Active";
        logo["brand_name"] = brand;
        const QString file = logoFile(index);
        logo["image"] = toJsonString(file);
        logo["image_url"] = toJsonString(m_server.uploadUrl(file));
        list.push_back(std::move(logo));
        ++index;
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["invoice_footer_logos"] = std::move(list);
    raw["total_page"] = 1;
    return shapedAs<corvane::InvoiceFooterLogoListEntity>(raw);
}

} // namespace standin
