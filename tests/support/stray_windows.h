// The widgets shown as windows of their own while a watch lives. A widget made visible before
// it has a parent opens as a separate window: on the desktop a flash beside the app's window,
// which takes the keyboard from it (what the user types next goes nowhere).
//
//     const testsupport::StrayWindows watch;
//     ... build the card ...
//     QCOMPARE(watch.shown(), QStringList());
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>

namespace testsupport {

class StrayWindows final : public QObject {
public:
    StrayWindows() { qApp->installEventFilter(this); }
    ~StrayWindows() override { qApp->removeEventFilter(this); }
    StrayWindows(const StrayWindows&) = delete;
    StrayWindows& operator=(const StrayWindows&) = delete;

    // Class and object name ("QLabel#price") of each widget shown without a parent.
    [[nodiscard]] const QStringList& shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto* widget = static_cast<const QWidget*>(watched);
            if (widget->parentWidget() == nullptr)
                shown_.append(QString::fromLatin1(widget->metaObject()->className()) +
                              QLatin1Char('#') + widget->objectName());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QStringList shown_;
};

} // namespace testsupport
