// The list of a suggestion field: a rounded, nearly opaque white box laid over the field's
// window (no layer under it, so clicks beside it reach the page), as wide as the field and
// 4 px below it, at most 35 % of the window's height. It shows a spinner while the owner
// loads, "No Data Found" with a search-off icon when there is nothing to offer, or one row
// per suggestion in the owner's order, scrolling beyond its height. It fades in and grows from
// 95 % (anchored at its top centre) over 200 ms, and runs that backwards when it goes.
#pragma once

#include "corvane/widget/owned_part.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QAbstractScrollArea;
class QVariantAnimation;

namespace corvane {

class PagedListView;
class ScrollToLoadSpinner;
class SuggestionRow;

class SuggestionOverlay final : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 4;
    static constexpr double maxHeightShare = 0.35;
    static constexpr int animationMs = 200;
    static constexpr int rowScrollMs = 150;
    static constexpr double startScale = 0.95;

    struct Content {
        bool loading = false;
        // The borderless look greys the spinner and the dots; other looks use the primary colour.
        bool borderlessLook = true;
        QStringList texts;
        // Builds the content of row `index`.
        std::function<QWidget*(int index)> buildRow;
        QString fieldText;
        int highlighted = -1;
    };

    // Lies over `window` (a top-level widget).
    explicit SuggestionOverlay(QWidget* window, const QString& accessibleName);
    ~SuggestionOverlay() override;

    void setContent(const Content& content);
    void setHighlighted(int index);
    void setFieldText(const QString& text);
    // Places the box under `field` (a rectangle in the window's coordinates).
    void place(const QRect& field);

    // Fades in (from where a fade-out stands, if one runs).
    void appear();
    // Fades out; gone() follows when it ends.
    void disappear();
    [[nodiscard]] bool isDisappearing() const { return disappearing_; }

    // Scrolls (150 ms) so that row `index` shows whole; nothing when it shows already.
    void scrollToRow(int index);
    // The scroll offset that shows a row spanning [top, top + height) in a viewport `viewport`
    // high scrolled to `offset`; nothing when it shows already.
    [[nodiscard]] static std::optional<int> scrollTarget(int top, int height, int offset,
                                                         int viewport);

    [[nodiscard]] QRect boxGeometry() const;
    // One entry per suggestion, in order; null for a row far out of view (the list builds the
    // rows near its view only).
    [[nodiscard]] QList<SuggestionRow*> rows() const;
    [[nodiscard]] ScrollToLoadSpinner* spinner() const { return spinner_; }
    [[nodiscard]] QWidget* emptyState() const { return empty_; }
    [[nodiscard]] QAbstractScrollArea* scrollArea() const;
    [[nodiscard]] QVariantAnimation* animation() const { return animation_; }

signals:
    void rowActivated(int index);
    // The user scrolled the list (the wheel or the scroll bar).
    void scrolled();
    void gone();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void applyGeometry();
    [[nodiscard]] int contentHeight(int width) const;
    QWidget* buildRow(QWidget* parent, int index);

    QWidget* box_ = nullptr;
    // What the list shows (its rows read it).
    Content content_;
    // The spinner or the empty state shown instead of the rows, else null.
    QPointer<QWidget> body_;
    // The list goes before the content its rows read.
    OwnedPart<PagedListView> list_;
    ScrollToLoadSpinner* spinner_ = nullptr;
    QWidget* empty_ = nullptr;
    QVariantAnimation* animation_ = nullptr;
    QGraphicsOpacityEffect* opacity_ = nullptr;
    QRect field_;
    qreal factor_ = 0.0;
    bool disappearing_ = false;
};

} // namespace corvane
