// The stand-in's data: one SQLite database (a file, or ":memory:" for tests) and the folder
// beside it where uploaded images are kept. Statements take positional values; a failing
// statement throws std::runtime_error, which the server turns into a refused request with the
// transaction rolled back.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class QSqlQuery;

namespace standin {

class StandinStore final {
public:
    StandinStore(QString databasePath, QString filesFolder);
    ~StandinStore();
    StandinStore(const StandinStore&) = delete;
    StandinStore& operator=(const StandinStore&) = delete;

    // Opens the database and creates the tables; false with the reason in `error`.
    bool open(QString* error);
    // Whether the database was empty when opened (the seed data is then written).
    [[nodiscard]] bool isNew() const { return m_isNew; }
    [[nodiscard]] const QString& filesFolder() const { return m_filesFolder; }

    void exec(const QString& sql, const QVariantList& values = {});
    // Runs an INSERT and gives the new row's id.
    qint64 insert(const QString& sql, const QVariantList& values = {});
    [[nodiscard]] QList<QVariantMap> rows(const QString& sql, const QVariantList& values = {});
    [[nodiscard]] std::optional<QVariantMap> row(const QString& sql,
                                                 const QVariantList& values = {});
    // The first column of the first row, 0 when there is none.
    [[nodiscard]] qint64 number(const QString& sql, const QVariantList& values = {});

    // Adds to `table` those of `columns` (name, type) it lacks: a database an older stand-in
    // wrote gets the columns added since.
    void addColumns(const QString& table, const QList<QPair<QString, QString>>& columns);

    void begin();
    void commit();
    void rollback();

private:
    struct Prepared;

    // Runs `sql` with `values` on its prepared statement (prepared once, kept for the next
    // call); the caller reads it and then resets it with `QSqlQuery::finish`.
    QSqlQuery& run(const QString& sql, const QVariantList& values);
    void createTables();

    QString m_path;
    QString m_filesFolder;
    QString m_connection;
    bool m_isNew = false;
    std::unique_ptr<Prepared> m_prepared;
};

} // namespace standin
