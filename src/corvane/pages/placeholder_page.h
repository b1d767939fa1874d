// The page shown for a route whose screen is not built yet: it names the screen and the
// route and lists what the route was opened with.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

namespace corvane {

class PlaceholderPage final : public QWidget {
    Q_OBJECT
public:
    using Details = QList<QPair<QString, QString>>;

    PlaceholderPage(const QString& pageName, const QString& routeName, const Details& details = {},
                    QWidget* parent = nullptr);

    [[nodiscard]] QString pageName() const { return m_pageName; }
    [[nodiscard]] QString routeName() const { return m_routeName; }
    // The value of a detail line, or a null text when there is none.
    [[nodiscard]] QString detail(const QString& key) const;

private:
    QString m_pageName;
    QString m_routeName;
    Details m_details;
};

} // namespace corvane
