// The card of one appointment the customer booked (the customer home's "Appointments" tab): the
// vehicle of the draft the booking carries, the business and the age of the request, the call
// and WhatsApp buttons when the business has a phone, and a compact status chip whose sheet lets
// the customer cancel a created or accepted appointment.
//
// The business lists' appointment card (AppointmentCardConfig) is another card: this one lives in
// a namespace of its own.
//
// The card reloads nothing itself: a cancel goes through the home controller's
// updateAppointmentStatus, whose reload of the list gives the cards new records.
#pragma once

#include "corvane/models/entity/book_appointment_list_appointment_lists.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QToolButton;

namespace corvane::userhome {

class CompactStatusChip;

class AppointmentCard final : public QWidget {
    Q_OBJECT
public:
    using Appointment = BookAppointmentListAppointmentLists;

    static constexpr int kCornerRadius = 12;
    static constexpr int kShadowRoom = 3;

    explicit AppointmentCard(Appointment appointment, QWidget* parent = nullptr);
    ~AppointmentCard() override;

    // ---- The rules of what is shown ----

    // `status` when it is not blank after trimming (as received), else "Pending".
    [[nodiscard]] static QString statusText(const Appointment& appointment);
    // The orange frame: the status text is exactly "Cancel" or "Reject".
    [[nodiscard]] static bool isTinted(const QString& status);
    // The draft's vehicle number when not blank, else "No Vehicle Number".
    [[nodiscard]] static QString vehicleNumberLine(const Appointment& appointment);
    // The draft's name, variant and brand that are not empty, joined " - "; "No Vehicle Info".
    [[nodiscard]] static QString vehicleInfoLine(const Appointment& appointment);
    // The business's name when not blank, else "Unknown Garage".
    [[nodiscard]] static QString businessNameLine(const Appointment& appointment);
    // `time_ago`, or only its first word when the text holds a space and that word a "-" (a date
    // followed by a time shows the date alone); empty when there is none.
    [[nodiscard]] static QString ageText(const std::optional<QString>& timeAgo);
    // The business's phone when not empty; the call and WhatsApp buttons show only with one.
    [[nodiscard]] static std::optional<QString> businessPhone(const Appointment& appointment);
    // "id" as text; empty without one.
    [[nodiscard]] static QString idText(const Appointment& appointment);
    // When the booking was made, "Booked on 30-12-2026, 10:30 AM", read from `created_at`
    // ("yyyy-MM-dd HH:mm:ss", or the date alone); empty when there is none that can be read.
    // The booking asks for no date: the business confirms it.
    [[nodiscard]] static QString bookedText(const Appointment& appointment);
    // "Remark: " and the customer's remark as written; empty when it is blank.
    [[nodiscard]] static QString remarkText(const Appointment& appointment);

    // ---- What the card shows now (tests) ----

    [[nodiscard]] const Appointment& appointment() const { return appointment_; }
    [[nodiscard]] QString status() const { return status_; }
    [[nodiscard]] QLabel* numberLabel() const { return number_; }
    [[nodiscard]] QLabel* infoLabel() const { return info_; }
    [[nodiscard]] QLabel* businessLabel() const { return business_; }
    [[nodiscard]] QLabel* ageLabel() const { return age_; }
    // Null when there is no booking date or remark to show.
    [[nodiscard]] QLabel* bookedLabel() const { return booked_; }
    [[nodiscard]] QLabel* remarkLabel() const { return remark_; }
    // Null without a business phone.
    [[nodiscard]] QToolButton* callButton() const { return call_; }
    [[nodiscard]] QToolButton* whatsAppButton() const { return whatsApp_; }
    [[nodiscard]] CompactStatusChip* chip() const { return chip_; }
    [[nodiscard]] bool isCallBusy() const { return callBusy_; }
    [[nodiscard]] bool isWhatsAppBusy() const { return whatsAppBusy_; }

    // ---- The two actions ----

    // Calls the business; nothing while a call is being opened. A failure is logged only.
    QCoro::Task<> _makePhoneCall(QString phone);
    // The server's message about this appointment to the business's phone ("inquiry"); nothing
    // while one is being sent. A failure is logged.
    QCoro::Task<> _openWhatsApp();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateButtons();

    Appointment appointment_;
    QString status_;
    QLabel* number_ = nullptr;
    QLabel* info_ = nullptr;
    QLabel* business_ = nullptr;
    QLabel* age_ = nullptr;
    QLabel* booked_ = nullptr;
    QLabel* remark_ = nullptr;
    QToolButton* call_ = nullptr;
    QToolButton* whatsApp_ = nullptr;
    CompactStatusChip* chip_ = nullptr;
    bool callBusy_ = false;
    bool whatsAppBusy_ = false;
};

// The appointment's status in its colour with a small down arrow; a click opens the status
// sheet ("Update Appointment Status"), whose only row that can be enabled is "Cancel". From the
// row's click until the update ends the chip ignores clicks, so one cancel is sent once.
class CompactStatusChip final : public QAbstractButton {
    Q_OBJECT
public:
    // One status of the sheet.
    struct StatusRow {
        QString value;
        QString icon;
        // Green for "Accept", else the primary indigo.
        QColor colour;
    };

    static constexpr qreal kSheetHeightShare = 0.7;
    static constexpr QLatin1String kSheetTitle{"Update Appointment Status"};

    CompactStatusChip(QString status, QString appointmentId, QWidget* parent = nullptr);
    ~CompactStatusChip() override;

    // "Pending", "Accept", "Reject", "Cancel", in this order.
    [[nodiscard]] static QList<StatusRow> statusList();
    // Green when the status is exactly "Accept", else the primary indigo.
    [[nodiscard]] static QColor statusColour(const QString& status);
    [[nodiscard]] QColor _getStatusColor() const { return statusColour(status_); }
    // A row can be chosen only when it is "Cancel", not the current status, the current status
    // is exactly "Created" or "Accept", and the appointment has an id.
    [[nodiscard]] static bool isRowEnabled(const QString& row, const QString& current,
                                           const QString& appointmentId);

    [[nodiscard]] const QString& status() const { return status_; }
    [[nodiscard]] const QString& appointmentId() const { return appointmentId_; }
    // An update chosen in the sheet is running.
    [[nodiscard]] bool isUpdating() const { return updating_; }

    // Opens the sheet; a chosen row closes it and is sent as the appointment's new status.
    QCoro::Task<> _showStatusSheet();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString status_;
    QString appointmentId_;
    bool open_ = false;
    bool updating_ = false;
};

// The content of the status sheet: the grab handle, the title and one row per status. Up and Down
// move between the enabled rows, Enter or Space chooses one, Esc closes the sheet.
class AppointmentStatusSheet final : public QWidget {
    Q_OBJECT
public:
    // `hostWindow`: the window whose height the sheet takes at most 70 % of.
    AppointmentStatusSheet(QString current, QString appointmentId, QWidget* hostWindow,
                           QWidget* parent = nullptr);

    // The row buttons, in the order of the status list.
    [[nodiscard]] const QList<QAbstractButton*>& rows() const { return rows_; }
    [[nodiscard]] QAbstractButton* rowFor(const QString& value) const;
    // Whether the row of `value` shows the check mark.
    [[nodiscard]] bool isChecked(const QString& value) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void moveFocus(int step);

    QString current_;
    QPointer<QWidget> host_;
    QList<QAbstractButton*> rows_;
};

} // namespace corvane::userhome
