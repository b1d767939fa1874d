// The page shown for a route whose screen is not built yet: the route's title and a plain
// "not available yet" line, with Back, or Log out where there is no screen to go back to. What
// the route was opened with is kept (not shown) so that the route's reading of its arguments
// can be checked.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <memory>

class QPushButton;

namespace corvane {

class LogoutController;

class PlaceholderPage final : public QWidget {
    Q_OBJECT
public:
    using Details = QList<QPair<QString, QString>>;

    static const QString kNotAvailableText;

    // `pageName` is the screen the route will show once it is built; `title` is what the user
    // reads.
    PlaceholderPage(const QString& pageName, const QString& routeName, const QString& title,
                    const Details& details = {}, QWidget* parent = nullptr);
    ~PlaceholderPage() override;

    [[nodiscard]] QString pageName() const { return m_pageName; }
    [[nodiscard]] QString routeName() const { return m_routeName; }
    [[nodiscard]] QString title() const { return m_title; }
    // The value of a detail line, or a null text when there is none.
    [[nodiscard]] QString detail(const QString& key) const;

    [[nodiscard]] QPushButton* backButton() const { return m_back; }
    [[nodiscard]] QPushButton* logoutButton() const { return m_logout; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Back while there is a page below this one, else Log out.
    void refreshActions();

    QString m_pageName;
    QString m_routeName;
    QString m_title;
    Details m_details;
    std::shared_ptr<LogoutController> m_logoutController;
    QPushButton* m_back = nullptr;
    QPushButton* m_logout = nullptr;
};

} // namespace corvane
