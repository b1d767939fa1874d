// What the gallery's tests share: where the pictures go, the rounds of events a picture waits
// for, and the checks that the controls a picture shows can be read by assistive tools.
#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace gallerytest {

// gallery/ beside the test program, made if missing.
inline QString galleryDir() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    return dir;
}

// gallery/<name>.png.
inline QString galleryPath(const QString& name) {
    return galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png");
}

// Runs the posted events `rounds` times, deferred deletions first in each round.
inline void settle(int rounds = 5) {
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Runs the posted events `rounds` times (deferred deletions wait for the event loop).
inline void runEvents(int rounds = 5) {
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents();
}

// Saves what `widget` shows now as gallery/<name>.png.
inline void savePicture(QWidget* widget, const QString& name) {
    QVERIFY(widget->grab().save(galleryPath(name)));
}

// Saves `widget` as gallery/<name>.png once `rounds` rounds of the posted events have run.
inline void saveAfterEvents(QWidget* widget, const QString& name, int rounds = 5) {
    runEvents(rounds);
    savePicture(widget, name);
}

// Saves `widget` as gallery/<name>.png once four rounds of the posted events and of the
// deferred deletions have run; false if the picture could not be written.
inline bool saveSettled(QWidget* widget, const QString& name) {
    settle(4);
    return widget->grab().save(galleryPath(name));
}

// The window with the open popups of its widgets (field lists, menus, the dimming of an open
// list) painted where they stand on the screen.
inline QImage grabWithPopups(QWidget* window) {
    QPixmap picture = window->grab();
    QPainter p(&picture);
    for (auto* popup : window->findChildren<QWidget*>()) {
        if (!popup->isWindow() || popup->windowType() != Qt::Popup || !popup->isVisible())
            continue;
        p.drawPixmap(popup->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint()), popup->grab());
    }
    p.end();
    return picture.toImage();
}

// Every shown widget of `page` that Tab stops at has a name and a role.
inline void checkFocusStopsAreNamed(QWidget* page) {
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
            !widget->isVisible())
            continue;
        QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(info != nullptr, widget->metaObject()->className());
        const QString what =
            QStringLiteral("%1 \"%2\"")
                .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no name: ") + what));
        QVERIFY2(info->role() != QAccessible::NoRole && info->role() != QAccessible::Client,
                 qPrintable(QStringLiteral("no role: ") + what));
    }
}

// Every shown widget of `page` that Tab stops at has a name.
inline void checkFocusStopsHaveNames(QWidget* page) {
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
            !widget->isVisible())
            continue;
        QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(info != nullptr, widget->metaObject()->className());
        const QString what =
            QStringLiteral("%1 \"%2\"")
                .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no name: ") + what));
    }
}

// Every widget that Tab stops at and that shows while `page` shows has a name; `page` itself
// need not be on the screen.
inline void checkFocusStopsWithinHaveNames(QWidget* page) {
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
            !widget->isVisibleTo(page))
            continue;
        QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(info != nullptr, widget->metaObject()->className());
        QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no name: %1 \"%2\"")
                                .arg(QString::fromLatin1(widget->metaObject()->className()),
                                     widget->objectName())));
    }
}

// The page's own focus stops have a name and a role, those inside `sections` (shared upload
// sections, checked on their own) left out; the page has at least one.
inline void checkFocusStopsOutsideAreNamed(QWidget* page, const QList<QWidget*>& sections) {
    const auto inSection = [&sections](const QWidget* widget) {
        for (const QWidget* section : sections)
            if (section != nullptr && section->isAncestorOf(widget))
                return true;
        return false;
    };
    int checked = 0;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
            !widget->isVisible() || inSection(widget))
            continue;
        QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(info != nullptr, widget->metaObject()->className());
        const QString what =
            QStringLiteral("%1 \"%2\"")
                .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no name: ") + what));
        QVERIFY2(info->role() != QAccessible::NoRole && info->role() != QAccessible::Client,
                 qPrintable(QStringLiteral("no role: ") + what));
        ++checked;
    }
    QVERIFY2(checked > 0, "the page has no focus stop");
}

// The shown buttons and text fields of `root` that take the focus and have no accessible name.
inline QStringList unnamedControls(QWidget* root) {
    QStringList out;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QLineEdit*>(widget) != nullptr;
        if (control && widget->accessibleName().trimmed().isEmpty())
            out.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
                       widget->objectName());
    }
    return out;
}

// The shown buttons, text fields and sliders of `root` that take the focus and have no
// accessible name.
inline QStringList unnamedControlsAndSliders(QWidget* root) {
    QStringList out;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QLineEdit*>(widget) != nullptr ||
                             qobject_cast<QAbstractSlider*>(widget) != nullptr;
        if (control && widget->accessibleName().trimmed().isEmpty())
            out.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
                       widget->objectName());
    }
    return out;
}

// The buttons, text fields and sliders that show while `root` shows and have no accessible
// name; `root` itself need not be on the screen.
inline QStringList unnamedControlsWithin(const QWidget* root) {
    QStringList out;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // The scroll bars of scroll areas are the toolkit's own.
        if (!widget->isVisibleTo(root) || qobject_cast<QScrollBar*>(widget) != nullptr)
            continue;
        const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QLineEdit*>(widget) != nullptr ||
                             qobject_cast<QAbstractSlider*>(widget) != nullptr;
        if (control && widget->accessibleName().trimmed().isEmpty())
            out.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
                       widget->objectName());
    }
    return out;
}

// The shown buttons and text fields of `root` that take the focus and that assistive tools
// read no name of: neither an accessible name nor a text of their own.
inline QStringList unreadControls(QWidget* root) {
    QStringList out;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QLineEdit*>(widget) != nullptr;
        // The name assistive tools read: the accessible name, else the control's text.
        QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
        const QString name = info ? info->text(QAccessible::Name) : widget->accessibleName();
        if (control && name.trimmed().isEmpty())
            out.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
                       widget->objectName());
    }
    return out;
}

} // namespace gallerytest
