// The body of the sign-in screens: inside the sign-in frame, a scrollable form column at most
// 450 px wide, centred at the top, that starts with a square icon badge, a title and a line of
// text. A flexible gap (the window's height minus a reserve, kept between 20 and 999 px)
// pushes what follows it towards the bottom of a tall window.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace corvane {

class WebAuthLayout;

class SignInFormColumn final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxColumnWidth = 450;
    static constexpr int minGap = 20;
    static constexpr int maxGap = 999;

    explicit SignInFormColumn(QWidget* parent = nullptr);

    // The badge (a Material icon name), the title and the line under it.
    void addHeading(const QString& iconName, const QString& title, const QString& text);
    // A field's caption.
    QLabel* addFieldLabel(const QString& text);
    void addWidget(QWidget* widget);
    void addSpacing(int height);
    // The gap whose height follows the window: its height minus `reserve`, within 20..999.
    void addFlexibleGap(int reserve);
    // A centred line of grey text followed by an underlined link; `onLink` runs on a click.
    QLabel* addLinkLine(const QString& text, const QString& link, std::function<void()> onLink);

    // What Enter (or the keypad's Enter) does anywhere in the form: the screen's main action,
    // the one its main button runs.
    void setSubmitAction(std::function<void()> onSubmit);
    // The widget that takes the keyboard focus whenever the form is shown, unless the focus
    // is in the form already.
    void setInitialFocus(QWidget* widget);

    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] QLabel* textLabel() const { return text_; }
    [[nodiscard]] QScrollArea* scrollArea() const { return scroll_; }
    [[nodiscard]] int gapHeight() const;
    // The gap for a window of `height`.
    [[nodiscard]] static int gapFor(int height, int reserve);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateGap();

    WebAuthLayout* frame_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* column_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* text_ = nullptr;
    QPointer<QWidget> gap_;
    int gapReserve_ = 0;
    std::function<void()> onSubmit_;
    QPointer<QWidget> initialFocus_;
};

} // namespace corvane
