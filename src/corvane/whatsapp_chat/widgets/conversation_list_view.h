// The list of a conversation's bubbles: an opaque page in the screen's background, so that a
// scroll step copies the bubbles that stay in view and paints only the strip it exposes.
//
// A list view paints every row between the top and the bottom of what needs painting. A wheel
// step with the pointer over the list also marks the row under the pointer (the row hovered
// changes with the scroll), so the rows between it and the strip exposed were painted again at
// every step; here each part that needs painting is painted on its own.
#pragma once

#include <QListView>

namespace corvane {

class ConversationListView final : public QListView {
    Q_OBJECT

public:
    explicit ConversationListView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvane
