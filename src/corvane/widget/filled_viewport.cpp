#include "corvane/widget/filled_viewport.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace corvane {

namespace {

class ViewportFiller final : public QObject {
public:
    explicit ViewportFiller(QAbstractScrollArea* area)
        : QObject(area)
        , area_(area)
        , viewport_(area->viewport()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Only the pointers are compared: the area's own events still come while it is being
        // destroyed, when it is no scroll area any more.
        if (viewport_ &&
            ((watched == area_ && (type == QEvent::Polish || type == QEvent::StyleChange)) ||
             (watched == viewport_ && type == QEvent::Show)))
            viewport_->setAutoFillBackground(true);
        return false;
    }

private:
    QObject* area_;
    QPointer<QWidget> viewport_;
};

} // namespace

void keepViewportFilled(QAbstractScrollArea* area) {
    auto* filler = new ViewportFiller(area);
    area->installEventFilter(filler);
    area->viewport()->installEventFilter(filler);
    area->viewport()->setAutoFillBackground(true);
}

} // namespace corvane
