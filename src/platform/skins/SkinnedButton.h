#pragma once

#include "platform/skins/ButtonSkin.h"

#include <QAbstractButton>
#include <memory>

// A button drawn by its skin. It works out the state ("up", "over", "down",
// "disabled", with "AndSelected" while checked), hands it to the skin and
// shows it as the read-only property "state" for the style sheet, which also
// gives the skin's styles: "chromeColor", "textShadowColor" and
// "textShadowAlpha" (qproperty-…), the label's font and "color".
// Sizes are the skin's authored ones at the window's UiScale. Keyboard focus
// is drawn in the game's gold over the skin; clicks do not take focus.
class SkinnedButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QColor chromeColor READ chromeColor WRITE setChromeColor)
    Q_PROPERTY(QColor textShadowColor READ textShadowColor WRITE setTextShadowColor)
    Q_PROPERTY(qreal textShadowAlpha READ textShadowAlpha WRITE setTextShadowAlpha)
public:
    static inline const QColor FOCUS_COLOR{0xF7, 0xD6, 0x75};

    explicit SkinnedButton(std::unique_ptr<ButtonSkin> skin, QWidget *parent = nullptr);
    SkinnedButton(std::unique_ptr<ButtonSkin> skin, const QString &text, QWidget *parent = nullptr);
    ~SkinnedButton() override;

    // A button of a new Skin with an object name (the style sheet's key).
    template <class Skin>
    static SkinnedButton *make(const QString &objectName, const QString &text = {}, QWidget *parent = nullptr)
    {
        auto *button = new SkinnedButton(std::make_unique<Skin>(), text, parent);
        button->setObjectName(objectName);
        return button;
    }

    ButtonSkin &skin() const { return *m_skin; }
    void setSkin(std::unique_ptr<ButtonSkin> skin);
    QString state() const { return m_skin->currentState(); }

    QColor chromeColor() const { return m_chromeColor; }
    void setChromeColor(const QColor &color);
    QColor textShadowColor() const { return m_textShadowColor; }
    void setTextShadowColor(const QColor &color);
    qreal textShadowAlpha() const { return m_textShadowAlpha; }
    void setTextShadowAlpha(qreal alpha);
    // The label's colour from the style sheet.
    QColor textColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Works the state out again from the button; the events that change it
    // call this, and so may code that sets the button down by hand.
    void refreshState();

Q_SIGNALS:
    void stateChanged(const QString &state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString workOutState() const;
    void scaleChanged();

    std::unique_ptr<ButtonSkin> m_skin;
    bool m_hovered = false;
    QColor m_chromeColor{0xC9, 0x94, 0x31};
    QColor m_textShadowColor{0xFF, 0xF4, 0xD2};
    qreal m_textShadowAlpha = 0.6;
};
