// The choice between WhatsApp and WhatsApp Business when a host reports both: a dialog with
// one row per installed app, in the host's order, and "Cancel". Rows are keyboard focus
// stops: Tab or Down moves to the next, Up to the one before, Enter or Space picks; Esc, the
// barrier and "Cancel" close it with nothing.
#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class KeyboardFocusHelper;

class WhatsAppBusinessDialog final : public QFrame {
    Q_OBJECT
public:
    // The chosen identifier; nothing when dismissed, cancelled or refused by the dialog lock.
    static QCoro::Task<std::optional<QString>> showWhatsAppSelectionDialog(QWidget* context,
                                                                           QStringList apps);

    explicit WhatsAppBusinessDialog(const QStringList& apps, QWidget* parent = nullptr);

    // "WhatsApp" for "whatsapp", "WhatsApp Business" for any other identifier.
    [[nodiscard]] static QString labelFor(const QString& appId);
    // The focus stops of the rows, in order.
    [[nodiscard]] const QList<QPointer<KeyboardFocusHelper>>& rows() const { return rows_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildRow(const QString& appId);
    void pick(const QString& appId);
    void moveFocus(int step);

    QList<QPointer<KeyboardFocusHelper>> rows_;
};

} // namespace corvane
