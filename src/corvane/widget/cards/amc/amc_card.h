// An AMC plan as a card: its name, how many services it covers, a "PURCHASED" badge when the
// customer holds it, its price (with the regular price struck through while on offer) and its
// covered services behind "View Details" / "Show Less", with the plan's pictures in a strip
// above. In its selectable form the card draws a selection circle and is chosen with a click,
// Enter or Space; a held plan takes no clicks there. The accent is green for a held plan, else
// the theme's violet accent: the price, and the outline and shadow of a selected card.
#pragma once

#include "corvane/widget/screen/amc/models/amc_list_plans.h"
#include "platform/number/money.h"

#include <QColor>
#include <QFrame>
#include <QMargins>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;
class QVariantAnimation;
class QWidget;

namespace corvane {

class AmcCard final : public QFrame {
    Q_OBJECT
public:
    static inline const QString kUnnamed = QStringLiteral("Unnamed Package");

    // Writes an amount read from a price text (the plan list passes its currency form); none
    // shows the text as it is, without separators.
    using PriceFormat = std::function<QString(platform::number::Money)>;

    AmcCard(AmcListPlans plan, bool isSelected, bool isSelectable, std::function<void()> onTap,
            PriceFormat formatPrice = {}, QMargins margin = QMargins(0, 0, 0, 0),
            QWidget* parent = nullptr);
    ~AmcCard() override;

    [[nodiscard]] const AmcListPlans& plan() const { return plan_; }
    [[nodiscard]] bool isSelected() const { return isSelected_; }
    // Chooses or unchooses the card: the mark at once, the outline, fill and shadow over
    // kLookChangeMs.
    void setSelected(bool selected);
    static constexpr int kLookChangeMs = 200;
    // The look's change under way (null before the first change).
    [[nodiscard]] QVariantAnimation* lookAnimation() const { return lookAnimation_; }
    // How chosen the card is drawn now: 0 plain, 1 chosen.
    [[nodiscard]] qreal drawnChosen() const { return chosen_; }
    // The customer holds the plan: "is_active" 1 or "customer_active_plan" "active".
    [[nodiscard]] static bool isHeld(const AmcListPlans& plan);
    // A price text as the card shows it (without "₹"): "0" for none or empty, separators
    // dropped; through `format` when given, the text read as an exact amount (0 when it does
    // not read).
    [[nodiscard]] static QString formatPriceText(const std::optional<QString>& text,
                                                 const PriceFormat& format);
    // The addresses of the plan's pictures in order: an object entry's "image_url", any other
    // entry's text; empty or missing addresses left out.
    [[nodiscard]] static QStringList imageUrls(const AmcListPlans& plan);
    // Green for a held plan, else the theme's (violet) accent.
    [[nodiscard]] static QColor accentOf(const AmcListPlans& plan);
    [[nodiscard]] bool isExpanded() const { return expanded_; }
    [[nodiscard]] QPushButton* detailsButton() const { return detailsButton_; }

    void setExpanded(bool expanded);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] QWidget* buildImageStrip(const QStringList& urls);
    [[nodiscard]] QLabel* buildSelectionMark();
    void drawSelectionMark(QLabel* mark) const;
    void applyLook(qreal chosen);
    [[nodiscard]] bool takesTaps() const;
    void tap();

    AmcListPlans plan_;
    bool isSelected_;
    const bool isSelectable_;
    std::function<void()> onTap_;
    PriceFormat formatPrice_;
    bool expanded_ = false;
    QPushButton* detailsButton_ = nullptr;
    QWidget* details_ = nullptr;
    QLabel* mark_ = nullptr;
    QVariantAnimation* lookAnimation_ = nullptr;
    qreal chosen_ = 0;
};

} // namespace corvane
