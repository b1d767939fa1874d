// The fold-out box under a job sheet or reminder card that holds the record's remark panel: a
// white box with a light grey border and rounded corners, at most 500 high, that opens and
// closes with a 300 ms ease-in-out size animation and takes no space while closed. The content
// comes from RemarkPanelFactory when the box opens and is dropped when it has closed.
#pragma once

#include "corvane/widget/cards/remark_panel_factory.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

class QPropertyAnimation;
class QVBoxLayout;

namespace corvane {

class RemarkFoldPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxHeight = 500;
    static constexpr int kAnimationMs = 300;

    // `margins` surround the box inside the panel (the job sheet and reminder cards inset it).
    explicit RemarkFoldPanel(QWidget* parent = nullptr, QMargins margins = {10, 4, 10, 10});

    // Builds the content for `request` and unfolds.
    void open(const RemarkPanelRequest& request);
    // Folds; the content goes once the box has closed.
    void close();

    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] QWidget* content() const { return content_; }
    [[nodiscard]] QPropertyAnimation* animation() const { return animation_; }

private:
    void animate(bool open);

    bool open_ = false;
    QWidget* box_ = nullptr;
    QVBoxLayout* boxLayout_ = nullptr;
    QPointer<QWidget> content_;
    QPropertyAnimation* animation_ = nullptr;
};

} // namespace corvane
