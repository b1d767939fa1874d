// One employee's day as a bottom sheet: the status, the work and break time, each work session
// on a timeline, and the export of that employee's report. The values are taken when the sheet
// opens (the day's entry of the report first, then the row) and do not follow later reloads.
#pragma once

#include "corvane/models/response/attendence_emlpoyee_list_response.h"
#include "platform/json/json.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

namespace corvane {

class ActivityLogBottomSheet final : public QWidget {
    Q_OBJECT
public:
    using Row = AttendenceEmlpoyeeListData;

    // One work session as the server wrote it.
    struct Session {
        QString checkIn;
        QString checkOut;
        QString worked;
        friend bool operator==(const Session&, const Session&) = default;
    };
    // What the sheet shows.
    struct Values {
        QString status;
        QString workTime;
        QString breakTime;
        QList<Session> sessions;
    };

    ActivityLogBottomSheet(QString date, Row record, QString name,
                           std::optional<platform::json::JsonObject> entry,
                           QWidget* parent = nullptr);

    using QWidget::show;
    // Builds the sheet and opens it, taking the height it needs.
    static void show(const QString& date, const Row& record, const QString& name,
                     const std::optional<platform::json::JsonObject>& entry);

    [[nodiscard]] static Values valuesOf(const Row& record,
                                         const std::optional<platform::json::JsonObject>& entry);
    [[nodiscard]] const Values& values() const { return values_; }
    // The title of the export menu: "Attendance <name> <date>".
    [[nodiscard]] QString reportTitle() const;

private:
    QWidget* buildStatusCard();
    QWidget* buildSummaryCards();
    QWidget* buildSessions();
    QWidget* buildSessionTile(const Session& session, bool first, bool last);
    QWidget* buildActionButtons();

    QString date_;
    Row record_;
    QString name_;
    Values values_;
};

} // namespace corvane
