// The page frame of form screens: the app bar, the body and a bottom bar (the form's submit
// button) on the page background. Registers itself with the shortcut registry as a form page
// while it exists.
#pragma once

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace corvane {

class WebFormLayout final : public QWidget {
    Q_OBJECT
public:
    explicit WebFormLayout(QWidget* child, QWidget* parent = nullptr);
    ~WebFormLayout() override;

    // Setters rebuild the frame and register the shortcuts again.
    void setChild(QWidget* child);
    void setEmbedded(bool embedded);
    void setAppBar(QWidget* appBar);
    void setBottomBar(QWidget* bottomBar);
    void setBackgroundColor(std::optional<QColor> color);
    void setTitle(const QString& title);
    void setBreadcrumbs(const QStringList& breadcrumbs);
    void setOnBack(std::function<void()> onBack);
    void setHeaderAction(QWidget* action);

    [[nodiscard]] QWidget* child() const { return m_child; }
    [[nodiscard]] bool embedded() const { return m_embedded; }
    [[nodiscard]] QWidget* appBar() const { return m_appBar; }
    [[nodiscard]] QWidget* bottomBar() const { return m_bottomBar; }
    [[nodiscard]] QColor effectiveBackground() const;
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QStringList breadcrumbs() const { return m_breadcrumbs; }
    [[nodiscard]] QWidget* headerAction() const { return m_headerAction; }

private:
    void rebuild();
    void registerShortcuts();

    QPointer<QWidget> m_child;
    bool m_embedded = false;
    QPointer<QWidget> m_appBar;
    QPointer<QWidget> m_bottomBar;
    std::optional<QColor> m_background;
    QString m_title;
    QStringList m_breadcrumbs;
    std::function<void()> m_onBack;
    QPointer<QWidget> m_headerAction;
    QVBoxLayout* m_column;
};

} // namespace corvane
