// The list of a field, shown over the window: a rounded, shadowed panel as wide as the field,
// 4 px below it, or 4 px above it when less than 200 px remain below the field and more room
// lies above (or always below, for lists that are meant to hang from their header). Under the
// panel the whole window is a transparent layer: a click anywhere outside the panel, the field
// included, closes the list and reaches nothing underneath. The panel follows the field when
// it (or anything around it) moves or resizes, and goes when the field is hidden. It grows to
// its height when it opens. The field's owner puts any content in it (a column of rows; it
// scrolls when taller than the largest height) and decides what a pick does.
//
// The dropdown of BorderTextField (DropdownPopup) and the select box (CustomSearchDropdown)
// use it; so does any list that hangs from a field:
//
//     auto* overlay = new FieldListOverlay(field);        // owned by the field
//     overlay->setLook({.maxHeight = 200, .border = 1.5});
//     overlay->setContent(rows);                          // taken over
//     connect(overlay, &FieldListOverlay::dismissed, field, [...] { ...close... });
//     overlay->showAt(field);                             // places, grows, follows `field`
//     ...
//     overlay->closeQuietly(); overlay->deleteLater();    // a pick, or the owner's close
//
// dismissed() reports a click outside and the field going out of sight; closeQuietly() never
// reports. Keys reach the owner's handler (setKeyHandler) before the panel.
#pragma once

#include "corvane/utils/theme_colors.h"

#include <QColor>
#include <QFrame>
#include <QPointer>

#include <functional>

class QScrollArea;
class QVariantAnimation;

namespace corvane {

class FieldListOverlay : public QFrame {
    Q_OBJECT
public:
    // Where the panel goes against its field.
    enum class Placement {
        // Below; above when the room below is short and the room above larger.
        BelowOrAbove,
        // Always below.
        Below,
    };

    // The panel's look, in designed pixels (they grow with the app font).
    struct Look {
        int maxHeight = 250;
        int radius = 16;
        qreal border = 1.0;
        QColor borderColor = ThemeColors::line();
        QColor fill = ThemeColors::panel();
    };

    static constexpr int growDurationMs = 200;

    explicit FieldListOverlay(QWidget* owner);
    ~FieldListOverlay() override;

    void setLook(const Look& look);
    [[nodiscard]] const Look& look() const { return look_; }
    void setPlacement(Placement placement) { placement_ = placement; }
    // The panel's content (taken over), in a scrolling area; the old content is deleted later.
    void setContent(QWidget* content);
    // Handles a key before the panel does; true when it was used.
    void setKeyHandler(std::function<bool(QKeyEvent*)> handler) {
        keyHandler_ = std::move(handler);
    }

    // Keys pressed in `child` (a widget of the content that takes the focus) reach the key
    // handler first.
    void routeKeysFrom(QWidget* child);

    [[nodiscard]] QWidget* panel() const { return panel_; }
    [[nodiscard]] QScrollArea* scroll() const { return scroll_; }
    [[nodiscard]] QVariantAnimation* expandAnimation() const { return expand_; }
    [[nodiscard]] QWidget* anchor() const { return anchor_; }
    // The panel's full height: its content's, up to the largest height.
    [[nodiscard]] int fullHeight() const;
    // Whether the panel stands above its field (as last placed).
    [[nodiscard]] bool isUpward() const { return upward_; }

    // Shows the panel at `anchor` (growing to its height) and keeps it there.
    void showAt(QWidget* anchor);
    // Places the panel at its field again (after its content changed height).
    void reposition();
    // Hides the layer without reporting a dismissal.
    void closeQuietly();

    // The placement rule: upward when less than 200 px remain below the field and the field's
    // top is greater than the room below.
    [[nodiscard]] static bool opensUpward(int fieldTop, int fieldHeight, int windowHeight);
    // The panel's box for a field box `field` in a window `windowHeight` high.
    [[nodiscard]] static QRect listGeometry(const QRect& field, int windowHeight, int listHeight,
                                            Placement placement = Placement::BelowOrAbove);

signals:
    // Closed by a click outside the panel, or its field went out of sight; not sent for
    // closeQuietly().
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyGeometry();
    void watchAnchor(bool watch);

    Look look_;
    Placement placement_ = Placement::BelowOrAbove;
    QWidget* panel_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QVariantAnimation* expand_ = nullptr;
    std::function<bool(QKeyEvent*)> keyHandler_;
    QPointer<QWidget> anchor_;
    QList<QPointer<QWidget>> watched_;
    QRect target_;
    bool upward_ = false;
    qreal factor_ = 0.0;
    bool quiet_ = false;
};

} // namespace corvane
