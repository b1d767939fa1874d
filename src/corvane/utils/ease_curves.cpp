/*
 * Builds the shared motion curves through one helper, which turns two control points into a single
 * cubic Bezier segment.
 */
#include "corvane/utils/ease_curves.h"

#include <QPointF>

namespace corvane {

namespace {
QEasingCurve cubic(qreal x1, qreal y1, qreal x2, qreal y2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The segment starts at (0, 0) by itself and must end at (1, 1).
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1.0, 1.0));
    return curve;
}
} // namespace

QEasingCurve easeInOutCurve() {
    return cubic(0.42, 0.0, 0.58, 1.0);
}

QEasingCurve easeOutCurve() {
    return cubic(0.0, 0.0, 0.58, 1.0);
}

QEasingCurve easeInCurve() {
    return cubic(0.42, 0.0, 1.0, 1.0);
}

} // namespace corvane
