// The open list of a dropdown field: a popup panel under (or above) the field holding, in one
// scrolling column, a header ("Select ..." with the number of choices), the choices as a list
// view, "No Data Found" when there are none and an optional add-entry button. It grows to its
// height over 200 ms. Keys reach the field's handler first; a click outside closes the popup
// (reported as dismissed).
#pragma once

#include <QFrame>
#include <QPointer>

#include <functional>

class QLabel;
class QListView;
class QScrollArea;
class QVariantAnimation;

namespace corvane {

class AppButton;
class DropdownItemDelegate;
class DropdownItemModel;

class DropdownPopup final : public QFrame {
    Q_OBJECT
public:
    DropdownPopup(const QString& title, DropdownItemModel* model, const QString& addLabel,
                  QWidget* owner);
    ~DropdownPopup() override;

    // Handles a key before the popup does; true when it was used.
    void setKeyHandler(std::function<bool(QKeyEvent*)> handler) {
        keyHandler_ = std::move(handler);
    }

    [[nodiscard]] QWidget* panel() const { return panel_; }
    [[nodiscard]] QListView* list() const { return list_; }
    [[nodiscard]] QScrollArea* scroll() const { return scroll_; }
    [[nodiscard]] QVariantAnimation* expandAnimation() const { return expand_; }
    [[nodiscard]] AppButton* addButton() const { return addButton_; }
    // The panel's full height (the opening animation grows it to this).
    [[nodiscard]] int fullHeight() const;

    void setHighlightedRow(int row);
    // Places the panel at `field` (a rectangle in the coordinates of `window`).
    void place(const QRect& field, QWidget* window);
    // Scrolls the list (150 ms) so that `row` shows; nothing when it shows already.
    void scrollToRow(int row);
    // Hides the popup without reporting a dismissal.
    void closeQuietly();
    // Gives the keys to the list (when there are choices).
    void takeFocus();

signals:
    void rowClicked(int row);
    void addClicked();
    // Closed by the user (a click outside); not sent for closeQuietly().
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyGeometry();

    QWidget* panel_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QListView* list_ = nullptr;
    DropdownItemDelegate* delegate_ = nullptr;
    AppButton* addButton_ = nullptr;
    QVariantAnimation* expand_ = nullptr;
    std::function<bool(QKeyEvent*)> keyHandler_;
    QRect target_;
    bool upward_ = false;
    qreal factor_ = 0.0;
    bool quiet_ = false;
};

} // namespace corvane
