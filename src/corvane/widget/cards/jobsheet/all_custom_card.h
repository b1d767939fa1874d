// The generic record card: the one card layout behind most list cards. It knows no record
// type: everything it shows comes from the getters of its inputs and every button runs an
// action of its inputs (AllCustomCardInputs, built from an AllCustomCardConfig by
// makeAllCustomCard). A missing getter hides its line, a missing action its button.
//
// Three bands: a header (title, subtitle, and at the right an amount with its label, the
// earliest expiry, or the list's own header content); an optional content section (owner and
// assignee, date, category, reading, reminder, expiries, the list's own section); a footer of
// round action buttons with the status control at its right. A record whose draft tag is
// exactly "draft" gets a pale amber card with a dashed border and, unless hidden, a vertical
// "DRAFT" strip at its right edge.
//
// Call, WhatsApp, PDF view, PDF share and e-mail run with a busy flag each: set at the click
// (the button spins and ignores clicks), cleared when the action ends, also when it fails.
// The flags live in a RecordCardState, which a virtualised list keeps per record so that a
// running action still shows after its card was dropped and built again; a failing action is
// logged and never reaches the event loop; a card destroyed meanwhile is not touched.
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_inputs.h"

#include "platform/state/subscription.h"

#include <QColor>
#include <QDate>
#include <QLatin1String>
#include <QPointer>
#include <QWidget>

#include <memory>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace corvane {

class ActionIconButton;
class RecordCardState;

class AllCustomCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRadius = 16;
    static constexpr int kSpacing = 8; // below each card
    static constexpr int kRightInset = 14;
    static constexpr int kDraftRightInset = 42;
    static constexpr int kBannerWidth = 30;
    static constexpr int kButtonSize = 30;
    static constexpr qreal kButtonIconSize = 17.4;
    static constexpr QLatin1String kNoVehicleNumber{"No Vehicle Number"};
    static constexpr QLatin1String kDraftTag{"draft"};

    // The busy flags' names in the record's state.
    static constexpr QLatin1String kCallFlag{"call"};
    static constexpr QLatin1String kWhatsAppFlag{"whatsApp"};
    static constexpr QLatin1String kPdfViewFlag{"pdfView"};
    static constexpr QLatin1String kPdfShareFlag{"pdfShare"};
    static constexpr QLatin1String kEmailFlag{"email"};

    // The three asset images of the footer.
    static constexpr QLatin1String kWhatsAppImage{":/corvane/assets/images/whatsapp.png"};
    static constexpr QLatin1String kPdfShareImage{":/corvane/assets/images/Whatapp_Share.png"};
    static constexpr QLatin1String kEmailImage{":/corvane/assets/images/gmail.png"};

    explicit AllCustomCard(AllCustomCardInputs inputs, std::shared_ptr<RecordCardState> state = {},
                           QWidget* parent = nullptr);
    ~AllCustomCard() override;

    // A rebuild with new inputs (another record, or the same with new values): the status is
    // read again and every band rebuilt. The record's state stays.
    void setInputs(AllCustomCardInputs inputs);

    // ---- The rules of what is shown ----

    // The vehicle number; "No Vehicle Number" only for none (an empty text stays empty).
    [[nodiscard]] static QString titleText(const std::optional<QString>& vehicleNumber);
    // Name, model and brand joined with " · " (nones and empty texts left out), or the empty
    // message when all are; with the vehicle info hidden, the brand alone (or nothing).
    [[nodiscard]] static QString subtitleText(const std::optional<QString>& name,
                                              const std::optional<QString>& model,
                                              const std::optional<QString>& brand,
                                              bool hideVehicleInfo, const QString& emptyMessage);

    enum class HeaderValueKind { None, Expiry, Amount };
    struct HeaderValue {
        HeaderValueKind kind = HeaderValueKind::None;
        QString value;
        QString label;
    };
    // The value at the right of the header: the earliest expiry's date and type when preferred
    // and found; else "₹" and the bill amount without a trailing ".0" under its label; else
    // nothing.
    [[nodiscard]] static HeaderValue
    headerValue(bool preferExpiry, const std::optional<QList<CardExpiryEntry>>& expiries,
                const std::optional<QString>& billAmount, const QString& billAmountLabel);
    // The entry with the strictly earliest readable dd-MM-yyyy date (the first of equals);
    // entries without a readable date are skipped.
    [[nodiscard]] static std::optional<CardExpiryEntry>
    earliestExpiry(const std::optional<QList<CardExpiryEntry>>& expiries);
    // A dd-MM-yyyy text as a date, out-of-range months and days carried into the next month or
    // year (31-04-2025 is 1 May 2025); none unless it is three whole numbers joined by "-".
    [[nodiscard]] static std::optional<QDate> expiryDate(const QString& text);
    // "Due Days: 5 • KM: 1500" and its parts ("Overdue: 34 days" for a negative count of days);
    // empty when neither part is there.
    [[nodiscard]] static QString reminderText(const std::optional<QString>& days,
                                              const std::optional<qint64>& km);
    // Each word's first character upper case, the rest lower case ("IN PROGRESS" gives
    // "In Progress").
    [[nodiscard]] static QString statusChipText(const QString& status);
    struct StatusColors {
        QColor background;
        QColor text;
        QColor border;
    };
    // By the first of delivered, closed, received, process, progress, pending, ready that the
    // trimmed, lower-cased status contains; grey for none.
    [[nodiscard]] static StatusColors statusColors(const QString& status);
    // Exactly "draft".
    [[nodiscard]] static bool isDraftTag(const std::optional<QString>& tag);

    // ---- What the card shows now (tests) ----

    [[nodiscard]] const AllCustomCardInputs& inputs() const { return inputs_; }
    [[nodiscard]] QString status() const { return status_; }
    [[nodiscard]] bool isDraft() const { return draft_; }
    [[nodiscard]] bool showsBanner() const;
    [[nodiscard]] int rightInset() const;
    [[nodiscard]] RecordCardState* state() const { return state_.get(); }
    [[nodiscard]] std::shared_ptr<RecordCardState> sharedState() const { return state_; }
    // The footer's buttons in their order (empty with the footer hidden).
    [[nodiscard]] QList<ActionIconButton*> actionButtons() const;

    // The action runner of the five flagged actions: nothing when the flag is set or the
    // action is missing; otherwise the flag is set, the action awaited, the flag cleared (also
    // when the action fails; the failure is logged).
    static QCoro::Task<> runFlagged(std::shared_ptr<RecordCardState> state, QString flag,
                                    AllCustomCardInputs::Action action);
    // The other actions: awaited, a failure logged.
    static QCoro::Task<> runUnflagged(AllCustomCardInputs::Action action);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void build();
    QWidget* buildHeader();
    void buildContent(QVBoxLayout* column);
    QWidget* buildFooter();
    void rebuildActionButtons();
    QWidget* buildStatusControl();
    void updateSubtitle();
    void placeBanner();
    void runFlaggedAction(const QString& flag, const AllCustomCardInputs::Action& action);
    void runAction(const AllCustomCardInputs::Action& action);

    AllCustomCardInputs inputs_;
    std::shared_ptr<RecordCardState> state_;
    QString status_;
    bool draft_ = false;
    bool pressed_ = false;
    QWidget* body_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QWidget* banner_ = nullptr;
    QWidget* strip_ = nullptr;
    QHBoxLayout* stripRow_ = nullptr;
    platform::state::Subscription vehicleInfoWatch_;
};

} // namespace corvane
