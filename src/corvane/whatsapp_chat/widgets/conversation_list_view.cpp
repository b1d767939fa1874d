#include "corvane/whatsapp_chat/widgets/conversation_list_view.h"

#include "corvane/utils/theme_colors.h"

#include <QPaintEvent>
#include <QPainter>

namespace corvane {

namespace {

// More parts than this are painted as one (a region cut into many small pieces).
constexpr int kMostPartsApart = 4;

} // namespace

ConversationListView::ConversationListView(QWidget* parent)
    : QListView(parent) {
    // The page is painted here, in full, under the rows: the viewport counts as opaque.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void ConversationListView::paintEvent(QPaintEvent* event) {
    const QRegion& region = event->region();
    {
        QPainter page(viewport());
        for (const QRect& part : region)
            page.fillRect(part, ThemeColors::sectionBand());
    }
    if (region.rectCount() <= 1 || region.rectCount() > kMostPartsApart) {
        QListView::paintEvent(event);
        return;
    }
    for (const QRect& part : region) {
        QPaintEvent partEvent(part);
        QListView::paintEvent(&partEvent);
    }
}

} // namespace corvane
