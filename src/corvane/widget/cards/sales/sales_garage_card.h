// The business card of the business lists (branches, the business picker, the salesman's
// businesses): the first picture (120 high; a placeholder picture icon when there is none), the
// name ("Garage name unavailable" when it has no text), the type or category line, the services
// line, the place line, and call and WhatsApp buttons (each shown when its action is given,
// disabled while the phone is empty). A click anywhere else on the card runs its tap action.
//
// The business layout (the salesman's lists) adds: the rating badge always (one decimal, "0.0"
// and "(0 Reviews)" without values), the category and sub-category tag, the distance before the
// place (the address only when city, state and country are all absent), the visit-history
// button, the repairs tag above 0 and the chevron. Texts that are blank or "null" count as absent.
// The call and WhatsApp buttons each keep their own busy state: a spinner while the action runs,
// taps ignored meanwhile; both may run at once, and the card's own tap is never held by them.
//
// The business layout is built for lists of thousands of rows: its texts, placeholder, chevron,
// rating badge and its three round action buttons ("Call", "WhatsApp", "Visit history") are
// painted, measured once for every card with the same text, font and width. Only a network
// picture is a widget of its own (with the badge as one painted child above it), and a busy
// button's spinner while its action runs. The painted buttons keep what a button widget gives:
// Tab stops at each available one in turn (the card is one focus stop), Enter and Space run
// it, a press shows the ripple, the cursor and tooltip follow the button under the mouse, and
// assistive tools read each one as a child button of the card with its name.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace corvane {

class ActionIconButton;

class SalesGarageCard final : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<QCoro::Task<>()>;
    enum class Layout { Branch, Business };

    struct Values {
        QString id;
        QString name;
        QString phone;
        QString address;
        std::optional<qint64> repairCount;
        QString typeLabel;
        QString category;
        QString services;
        QString city;
        QString state;
        QString country;
        QString location;
        std::optional<double> rating;
        std::optional<qint64> reviewCount;
        QStringList images;
        // The business layout's parts. There, a null city, state or country is absent (an
        // empty text is given): the address stands for the place only when all three are absent.
        QString distance;
        QString subCategory;
    };
    struct Params {
        Values values;
        Action onTap;
        Action onCall;
        Action onWhatsApp;
        Layout layout = Layout::Branch;
        // The visit history (business layout; the button is always there, an empty action
        // does nothing).
        std::function<void(QWidget* context)> onHistory;
        // What the actions share, kept as long as the card: actions that point into it hold
        // a plain pointer, which a std::function keeps without an allocation of its own.
        std::shared_ptr<const void> shared;
    };

    explicit SalesGarageCard(Params params, QWidget* parent = nullptr);
    ~SalesGarageCard() override;

    [[nodiscard]] const Values& values() const { return params_.values; }
    // The texts as shown ("" for a line not shown).
    [[nodiscard]] static QString nameText(const QString& name);
    [[nodiscard]] static QString typeLine(const QString& typeLabel, const QString& category);
    [[nodiscard]] static QString placeLine(const Values& values);
    // The business layout's texts.
    [[nodiscard]] static bool hasText(const QString& text);
    [[nodiscard]] static QString businessName(const QString& name);
    [[nodiscard]] static QString ratingText(const std::optional<double>& rating);
    [[nodiscard]] static QString reviewsText(const std::optional<qint64>& count);
    [[nodiscard]] static QString categoryTag(const Values& values);
    [[nodiscard]] static QString businessPlaceLine(const Values& values);
    // The business layout's painted texts.
    enum class Line { Name, Category, Services, Place, Repairs, Rating, Reviews };
    // The text of `line` as the business layout shows it ("" when the line is not shown).
    [[nodiscard]] QString lineText(Line line) const;
    [[nodiscard]] bool showsPlaceholder() const {
        return placeholder_ != nullptr || paintsPlaceholder_;
    }
    // The network picture (the branch layout's placeholder label; null while the business
    // layout paints its placeholder).
    [[nodiscard]] QWidget* picture() const { return picture_; }
    // The branch layout's buttons (null in the business layout, which paints its own).
    [[nodiscard]] ActionIconButton* callButton() const { return call_; }
    [[nodiscard]] ActionIconButton* whatsAppButton() const { return whatsApp_; }

    // The business layout's painted buttons, in their row's order.
    enum class CardAction { Call, WhatsApp, History };
    // The name a button is read and shown (tooltip) with: "Call", "WhatsApp", "Visit history".
    [[nodiscard]] static QString actionName(CardAction action);
    [[nodiscard]] bool hasAction(CardAction action) const;
    // The button's square in the card (empty when the card has no such button); a click counts
    // within its circle.
    [[nodiscard]] QRect actionRect(CardAction action) const;
    [[nodiscard]] bool isActionDisabled(CardAction action) const;
    [[nodiscard]] bool isActionBusy(CardAction action) const;
    // The spinner shown in the busy button's place (null while it is not busy).
    [[nodiscard]] QWidget* actionSpinner(CardAction action) const;
    // The button the keyboard is on while the card has the focus.
    [[nodiscard]] std::optional<CardAction> focusedAction() const;
    // Runs the button's action as a click does (nothing while it is disabled or busy).
    void triggerAction(CardAction action);
    // The rating badge's place (business layout).
    [[nodiscard]] QRect badgeRect() const;
    // What the business layout's lines other than the name tell assistive tools (its
    // accessible description): category, services, place, repairs, rating and reviews.
    [[nodiscard]] QString paintedAbout() const;
    [[nodiscard]] bool isCalling() const { return isCalling_; }
    [[nodiscard]] bool isSendingWhatsApp() const { return isSendingWhatsApp_; }

    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    enum class Busy { None, Call, WhatsApp };
    struct Painted;

    void buildBranch();
    void buildBusiness();
    // The business layout's painted parts laid out at `width`, and its children placed for the
    // card's width.
    Painted& laidOut(int width) const;
    void placeBusiness();
    // The business layout's polish (see PolishKnown): true when it was taken as done.
    bool polishIsNeedless();
    [[nodiscard]] bool learnsPolish() const;
    void notePolish(bool changedNothing);
    void run(const Action& action, Busy busy);
    void setBusy(Busy busy, bool on);
    // The painted button at `at` (its square; `circle`: within its circle), -1 for none.
    [[nodiscard]] int actionAt(const QPoint& at, bool circle) const;
    [[nodiscard]] int actionIndex(CardAction action) const;
    void activate(int index);
    // Moves the keyboard to the next (or previous) available button after `from`; false when
    // there is none.
    bool focusAction(int from, bool next);
    void startRipple(int index);
    // Tells assistive tools which button the keyboard is on.
    void tellFocus();

    Params params_;
    QWidget* picture_ = nullptr;
    QLabel* placeholder_ = nullptr;
    ActionIconButton* call_ = nullptr;
    ActionIconButton* whatsApp_ = nullptr;
    QWidget* badge_ = nullptr;
    std::unique_ptr<Painted> painted_; // the business layout's painted parts
    bool paintsPlaceholder_ = false;
    bool isCalling_ = false;
    bool isSendingWhatsApp_ = false;
};

} // namespace corvane
