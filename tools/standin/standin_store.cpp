#include "standin/standin_store.h"

#include <QAtomicInteger>
#include <QDir>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace standin {

namespace {

// Numbers the connections, since Qt keeps them in one process-wide list by name: the first store
// gets "standin-1", the next "standin-2", and neither replaces the other's.
QAtomicInteger<quint32> connectionCounter;

// Run in this order at each opening, so an index comes after its table and every statement has to
// be harmless on a database that already has it. IF NOT EXISTS leaves an existing table as it is:
// a column added to a text here does not reach older files, which need `addColumns`. Amounts in
// `_paise` columns are whole hundredths of a rupee, 12.50 being 1250.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, phone TEXT NOT NULL,"
    " country_code TEXT NOT NULL, username TEXT, email TEXT, verify_sms INTEGER DEFAULT 0,"
    " verify_email INTEGER DEFAULT 0, category_id INTEGER, sub_category_id INTEGER,"
    " login_type TEXT, service_ids TEXT, business_name TEXT, created_at TEXT NOT NULL,"
    " UNIQUE(country_code, phone))",
    // The businesses named demo ones (a seed filled them): they get the demo rows (WhatsApp
    // history, a week of attendance, a bank account, the shared catalogue).
    "CREATE TABLE IF NOT EXISTS demo_businesses (owner_id INTEGER PRIMARY KEY)",
    // The users made by the sign-up's first step; a business made any other way was seeded.
    "CREATE TABLE IF NOT EXISTS signed_up_users (user_id INTEGER PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL,"
    " from_admin INTEGER NOT NULL, title TEXT, message TEXT, is_read INTEGER NOT NULL DEFAULT 0,"
    " created_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL,"
    " token TEXT NOT NULL UNIQUE, device_name TEXT, last_active TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS categories (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
    " login_type TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sub_categories (id INTEGER PRIMARY KEY,"
    " category_id INTEGER NOT NULL, name TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS register_services (id INTEGER PRIMARY KEY,"
    " sub_category_id INTEGER NOT NULL, name TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS masters (kind TEXT NOT NULL, id INTEGER NOT NULL,"
    " name TEXT NOT NULL, PRIMARY KEY(kind, id))",
    "CREATE TABLE IF NOT EXISTS catalogue (id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL,"
    " kind TEXT NOT NULL, name TEXT NOT NULL, price_paise INTEGER NOT NULL, hsn_code TEXT,"
    " gst TEXT, is_gst INTEGER DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS hsn_codes (id INTEGER PRIMARY KEY, hsn_code TEXT NOT NULL,"
    " type TEXT NOT NULL, description TEXT, gst TEXT)",
    "CREATE TABLE IF NOT EXISTS catalogue_hidden (owner_id INTEGER NOT NULL,"
    " item_id INTEGER NOT NULL, PRIMARY KEY(owner_id, item_id))",
    "CREATE TABLE IF NOT EXISTS employees (id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL,"
    " name TEXT NOT NULL, country_code TEXT, phone TEXT, job_title TEXT, status TEXT)",
    "CREATE TABLE IF NOT EXISTS customers (id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL,"
    " name TEXT, country_code TEXT, phone TEXT, email TEXT, company_name TEXT, address TEXT,"
    " location TEXT, city TEXT, state TEXT, country TEXT, pin_code TEXT, birthday_date TEXT,"
    " anniversary_date TEXT, gst_number TEXT, created_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS customer_addresses (customer_id INTEGER PRIMARY KEY,"
    " flat_house_number TEXT, building_society_name TEXT, wing TEXT, area TEXT)",
    "CREATE TABLE IF NOT EXISTS vehicles (id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL,"
    " customer_id INTEGER, vehicle_number TEXT NOT NULL, vehicle_name TEXT, company_brand TEXT,"
    " vehicle_variant TEXT, vehicle_type INTEGER, fuel_type INTEGER, gear_type INTEGER,"
    " vehicle_color INTEGER, vehicle_category INTEGER, number_plate_color_id INTEGER,"
    " model_year TEXT, chassis_no TEXT, engine_no TEXT, insurance_expiry_date TEXT,"
    " puc_expiry_date TEXT, policy_no TEXT, reminder_km INTEGER, reminder_month_id INTEGER,"
    " created_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS job_cards (id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL,"
    " number INTEGER NOT NULL, customer_id INTEGER, vehicle_id INTEGER, status TEXT NOT NULL,"
    " meter_reading TEXT, fuel_level INTEGER, fuel_km INTEGER, insurance TEXT,"
    " reminder_km INTEGER, reminder_month_id INTEGER, jobcard_type_id INTEGER,"
    " delivery_type_id INTEGER, expected_delivery_date TEXT, internal_notes TEXT, remark TEXT,"
    " draft_tag TEXT, round_off_paise INTEGER DEFAULT 0, transportation_paise INTEGER DEFAULT 0,"
    " final_total_paise INTEGER DEFAULT 0, services TEXT, products TEXT, complaints TEXT,"
    " employee_ids TEXT, created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS job_cards_owner ON job_cards(owner_id, id)",
    // A job card's bill documents: its estimate number, its invoice number and the invoice's
    // PDF among the uploads.
    "CREATE TABLE IF NOT EXISTS job_card_documents (job_card_id INTEGER PRIMARY KEY,"
    " estimate_number TEXT, invoice_number TEXT, invoice_file TEXT)",
    "CREATE TABLE IF NOT EXISTS payments (id INTEGER PRIMARY KEY, job_card_id INTEGER NOT NULL,"
    " payment_type TEXT NOT NULL, account_id INTEGER, payment_by TEXT,"
    " amount_paise INTEGER NOT NULL, note TEXT, payment_date TEXT)",
    "CREATE TABLE IF NOT EXISTS job_card_images (id INTEGER PRIMARY KEY,"
    " job_card_id INTEGER NOT NULL, status TEXT, file_name TEXT NOT NULL,"
    " created_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS settings (owner_id INTEGER NOT NULL, kind TEXT NOT NULL,"
    " json TEXT NOT NULL, PRIMARY KEY(owner_id, kind))",
    "CREATE TABLE IF NOT EXISTS reviews (id INTEGER PRIMARY KEY, business_id INTEGER NOT NULL,"
    " customer_id INTEGER NOT NULL, user_name TEXT, rating INTEGER, message TEXT,"
    " created_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS review_replies (id INTEGER PRIMARY KEY,"
    " review_id INTEGER NOT NULL, business_id INTEGER NOT NULL, message TEXT NOT NULL,"
    " created_at TEXT NOT NULL)",
};

// Resets a statement once it has been read, so that it holds no lock and the transaction can
// end.
struct Finished {
    // A reference, since the statement belongs to the cache: only its result is reset, and it
    // stays prepared for the next call.
    QSqlQuery& query;
    ~Finished() { query.finish(); }
};

} // namespace

// The statements prepared so far, by their text: SQLite parses each once, not on every call.
// Kept up to a bound (texts made with names in them are few, but not fixed).
struct StandinStore::Prepared {
    // On reaching this count `run` drops the whole cache rather than choosing statements to evict;
    // they are prepared again when next used.
    static constexpr qsizetype kMostKept = 4000;
    QHash<QString, QSqlQuery> statements;
};

StandinStore::StandinStore(QString databasePath, QString filesFolder)
    : m_path(std::move(databasePath))
    , m_filesFolder(std::move(filesFolder))
    , m_connection(QStringLiteral("standin-%1").arg(++connectionCounter))
    , m_prepared(std::make_unique<Prepared>()) {}

StandinStore::~StandinStore() {
    // The statements hold on to the connection, and Qt wants none left when `removeDatabase` is
    // called, so the cache goes first.
    m_prepared->statements.clear();
    if (QSqlDatabase::contains(m_connection)) {
        // The `false` keeps Qt from opening a closed database just to close it. The temporary
        // handle is gone before the next line removes the connection.
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool StandinStore::open(QString* error) {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        *error = QStringLiteral("the SQLite driver of Qt is missing (package libqt6sql6-sqlite)");
        return false;
    }
    // `mkpath` creates missing parents and also succeeds on an existing folder, so reopening a
    // database passes here.
    if (!QDir().mkpath(m_filesFolder)) {
        *error = QStringLiteral("cannot create the folder ") + m_filesFolder;
        return false;
    }
    {
        // This handle lives in its block only. Later calls fetch the connection by name, so no
        // member has to let go of it before `removeDatabase`.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(m_path);
        if (!db.open()) {
            *error = db.lastError().text();
            return false;
        }
    }
    try {
        // Has to be read before `createTables`, which fills `sqlite_master`: afterwards a new
        // database would look like an old one and go without its seed data.
        m_isNew = number(QStringLiteral("SELECT count(*) FROM sqlite_master")) == 0;
        // SQLite keeps this switch per connection and not in the file, so it is set at each
        // opening.
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        createTables();
    } catch (const std::exception& failure) {
        *error = QString::fromUtf8(failure.what());
        return false;
    }
    return true;
}

void StandinStore::createTables() {
    for (const char* statement : kSchema)
        exec(QString::fromLatin1(statement));
}

// The reference points into the cache and is good only until the next call, which may clear or
// regrow the hash. A caller takes out what it needs and finishes the query before it runs another
// statement.
QSqlQuery& StandinStore::run(const QString& sql, const QVariantList& values) {
    // A statement prepared before a table changed may still describe the old columns.
    if (sql.startsWith(QLatin1String("ALTER"), Qt::CaseInsensitive) ||
        sql.startsWith(QLatin1String("DROP"), Qt::CaseInsensitive))
        m_prepared->statements.clear();
    auto found = m_prepared->statements.find(sql);
    if (found == m_prepared->statements.end()) {
        if (m_prepared->statements.size() >= Prepared::kMostKept)
            m_prepared->statements.clear();
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        // Throws before the insert below, so a text that cannot be prepared is never cached.
        if (!query.prepare(sql))
            throw std::runtime_error(
                ("SQL: " + query.lastError().text() + " in " + sql).toStdString());
        found = m_prepared->statements.insert(sql, std::move(query));
    }
    QSqlQuery& query = *found;
    // Values bind by position, so the list holds one value for each `?`, in the order of the
    // marks.
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec()) {
        // The text is copied first because `finish` clears the query's error. The caller has no
        // `Finished` yet at this point, so the reset is done here.
        const QString reason = query.lastError().text();
        query.finish();
        throw std::runtime_error(("SQL: " + reason + " in " + sql).toStdString());
    }
    return query;
}

void StandinStore::exec(const QString& sql, const QVariantList& values) {
    Finished done{run(sql, values)};
}

qint64 StandinStore::insert(const QString& sql, const QVariantList& values) {
    Finished done{run(sql, values)};
    // The id is read while the statement is still active; `done` resets it only after the return
    // value has been computed.
    return done.query.lastInsertId().toLongLong();
}

QList<QVariantMap> StandinStore::rows(const QString& sql, const QVariantList& values) {
    Finished done{run(sql, values)};
    QSqlQuery& query = done.query;
    QList<QVariantMap> result;
    while (query.next()) {
        const QSqlRecord record = query.record();
        // Keyed by column name: of two result columns with the same name only the later one would
        // remain, so a join needs aliases. An SQL null is kept as a null QVariant.
        QVariantMap row;
        for (int column = 0; column < record.count(); ++column)
            row.insert(record.fieldName(column), record.value(column));
        result.append(std::move(row));
    }
    // Everything has been copied out by now, so a caller may run other statements while it loops
    // over the result.
    return result;
}

std::optional<QVariantMap> StandinStore::row(const QString& sql, const QVariantList& values) {
    // Reads the whole result and keeps its first row, so the SQL has to bring the ordering and,
    // where many rows can match, a LIMIT.
    QList<QVariantMap> all = rows(sql, values);
    if (all.isEmpty())
        return std::nullopt;
    return all.takeFirst();
}

qint64 StandinStore::number(const QString& sql, const QVariantList& values) {
    Finished done{run(sql, values)};
    // An SQL null gives 0 as well, so the caller cannot tell it from a stored zero or from no row.
    return done.query.next() ? done.query.value(0).toLongLong() : 0;
}

void StandinStore::addColumns(const QString& table, const QList<QPair<QString, QString>>& columns) {
    QStringList present;
    // SQLite binds values, not names, so table, column and type are pasted into the text and have
    // to come from code, not from a request. The names are a finished copy before the first ALTER,
    // which empties the statement cache.
    for (const QVariantMap& column : rows(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        present << column.value(QStringLiteral("name")).toString();
    for (const auto& [name, type] : columns)
        if (!present.contains(name))
            exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, name, type));
}

void StandinStore::begin() {
    exec(QStringLiteral("BEGIN"));
}

void StandinStore::commit() {
    exec(QStringLiteral("COMMIT"));
}

void StandinStore::rollback() {
    try {
        exec(QStringLiteral("ROLLBACK"));
    } catch (const std::exception&) {
        // No transaction open: nothing to undo.
    }
}

} // namespace standin
