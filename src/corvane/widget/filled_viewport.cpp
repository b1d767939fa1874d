#include "corvane/widget/filled_viewport.h"

#include <QAbstractScrollArea>
#include <QEvent>

namespace corvane {

namespace {

class ViewportFiller final : public QObject {
public:
    explicit ViewportFiller(QAbstractScrollArea* area)
        : QObject(area)
        , area_(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((watched == area_ && (type == QEvent::Polish || type == QEvent::StyleChange)) ||
            (watched == area_->viewport() && type == QEvent::Show))
            area_->viewport()->setAutoFillBackground(true);
        return false;
    }

private:
    QAbstractScrollArea* area_;
};

} // namespace

void keepViewportFilled(QAbstractScrollArea* area) {
    auto* filler = new ViewportFiller(area);
    area->installEventFilter(filler);
    area->viewport()->installEventFilter(filler);
    area->viewport()->setAutoFillBackground(true);
}

} // namespace corvane
