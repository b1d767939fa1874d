// The status control of a record (job sheet, order, appointment, salesman access request,
// lead, employee, follow-up): the record's status in its status colour, either as a compact
// pill or as a 56 px form field. Activating it (mouse, Space or Enter) opens a dialog with a
// grid of the statuses of its list; a pick is handed to the caller's update callback and, once
// that answers true, to the change callback. A locked chip is grey, shows a lock and does
// nothing. For job sheets the dialog can also offer "Recall Job Card".
//
// The chip sends nothing to the server itself and keeps no status of its own: the caller shows
// a changed status by building a new chip. Screens build it through StatusDropdownHelper.
//
// A list may rebuild its cards between the click and the dialog (a reload landing): the click
// then opens the dialog of the chip built for the same record in the clicked chip's place.
//
// From a pick until its update (or a recall) ends the chip is busy: a small spinner replaces
// its arrow and it ignores activation, so one chip never runs two updates at once. A failing
// or refused update is logged; the change callback is then not called (the caller's own toast
// reports the failure).
#pragma once

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/chips/status_entry.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

class ScrollToLoadSpinner;

class StatusDropDownChip final : public QAbstractButton {
    Q_OBJECT
public:
    // Performs a change on the server; answers whether it was taken.
    using StatusUpdate = std::function<QCoro::Task<bool>(QString recordId, QString status)>;
    using RecallAction = std::function<QCoro::Task<bool>(QString recordId)>;
    using StatusChanged = std::function<void(QString status)>;
    using RecallTest = std::function<bool(const QString& currentStatus)>;

    static constexpr int openDelayMs = 100;
    static constexpr QLatin1String kSelectStatus{"Select Status"};
    static constexpr QLatin1String kDefaultRecallStatus{"Pending"};

    // Set once at construction.
    struct Fields {
        // Compared with the list values without regard to letter case.
        QString currentStatus{};
        // Handed to onStatusUpdate and onRecall.
        QString recordId{};
        // Called with the new status after an update or a recall answered true.
        StatusChanged onStatusChanged{};
        QList<StatusEntry> statusList{};
        StatusUpdate onStatusUpdate{};
        // None: no recall row.
        RecallAction onRecall{};
        // Whether the recall row is offered; none: for "canceled" or "cancelled" (any case).
        RecallTest canRecall{};
        // The dialog title and the form field's label.
        std::optional<QString> title{};
        // Reported to onStatusChanged after a recall; none: "Pending".
        std::optional<QString> recallStatus{};
        // The colour of a status that has none of its own.
        QRgb defaultColor = ThemeColors::accent().rgba();
        bool isDisabled = false;
        bool isFormField = false;
        // Form-field look only.
        bool hasError = false;
        bool isValid = false;
    };

    explicit StatusDropDownChip(Fields fields, QWidget* parent = nullptr);
    ~StatusDropDownChip() override;

    [[nodiscard]] const Fields& fields() const { return fields_; }
    [[nodiscard]] bool isLocked() const { return fields_.isDisabled; }
    [[nodiscard]] bool isBusy() const { return busy_; }
    // The colour of the compact look: the first list entry whose value, lower-cased, equals
    // the status lower-cased (not trimmed), else the same in the garage job card list, else
    // the default colour; grey whenever the chip is locked.
    [[nodiscard]] QColor statusColor() const;
    // Whether the dialog offers "Recall Job Card": onRecall is given, the status is not
    // "delivered" (any case), and canRecall (or the cancelled rule) accepts it.
    [[nodiscard]] bool offersRecall() const;
    // The placeholder look of the form field (the status is exactly "Select Status").
    [[nodiscard]] bool showsPlaceholder() const;
    // The compact pill draws neither fill nor border ("select status" in any case).
    [[nodiscard]] bool isPillTransparent() const;
    // The index in the list of the entry the dialog shows as selected (trimmed and
    // case-blind); -1 when none.
    [[nodiscard]] int selectedIndex() const;
    // The spinner shown while busy.
    [[nodiscard]] ScrollToLoadSpinner* busySpinner() const { return spinner_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Choice { Pick, Recall };
    // What a pick or recall needs, copied out of the fields: it runs to its end even when
    // the chip goes away meanwhile.
    struct Flow {
        QString recordId{};
        StatusUpdate onStatusUpdate{};
        RecallAction onRecall{};
        StatusChanged onStatusChanged{};
        QString recallStatus{};
    };

    // What finds the chip a list built for the same record in place of a clicked one.
    struct Successor {
        QString recordId{};
        // The kind of record: the dialog's title and the statuses offered.
        std::optional<QString> title{};
        QStringList statuses{};
        // The clicked chip's ancestors, nearest first.
        QList<QPointer<QWidget>> ancestors{};
        [[nodiscard]] StatusDropDownChip* find() const;
    };

    void activate();
    [[nodiscard]] Successor successor() const;
    static QCoro::Task<> openSelection(QPointer<StatusDropDownChip> chip, Successor successor,
                                       bool hadFocus);
    QWidget* buildDialog();
    [[nodiscard]] Flow flow() const;
    static void startChoice(QPointer<StatusDropDownChip> chip, Flow flow, Choice choice,
                            QString value);
    static QCoro::Task<> runChoice(QPointer<StatusDropDownChip> chip, Flow flow, Choice choice,
                                   QString value);
    void setBusy(bool busy);
    void placeSpinner();
    void paintPill(QPainter& painter);
    void paintField(QPainter& painter);
    [[nodiscard]] QRectF iconRect() const;
    [[nodiscard]] QString accessibleStatusName() const;
    [[nodiscard]] QStringList statusValues() const;

    Fields fields_;
    bool busy_ = false;
    ScrollToLoadSpinner* spinner_ = nullptr;
};

} // namespace corvane
