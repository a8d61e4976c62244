#pragma once

#include "platform/skins/PanelSkin.h"

#include <QWidget>
#include <memory>

class QGraphicsOpacityEffect;

// A pop-up panel drawn by its skin. Its content goes into contentGroup(),
// which the skin places inside the frame; the panel measures itself from the
// content's size hint. A disabled panel fades as a whole, content included.
class SkinnedPanel : public QWidget
{
    Q_OBJECT
public:
    explicit SkinnedPanel(std::unique_ptr<PanelSkin> skin, QWidget *parent = nullptr);
    ~SkinnedPanel() override;

    template <class Skin>
    static SkinnedPanel *make(const QString &objectName, QWidget *parent = nullptr)
    {
        auto *panel = new SkinnedPanel(std::make_unique<Skin>(), parent);
        panel->setObjectName(objectName);
        return panel;
    }

    PanelSkin &skin() const { return *m_skin; }
    // Give it a layout and put the panel's controls in it.
    QWidget *contentGroup() const { return m_content; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layoutContent();
    QSize measureFor(QSize contentSize) const;

    std::unique_ptr<PanelSkin> m_skin;
    QWidget *m_content;
    QGraphicsOpacityEffect *m_fade = nullptr;
};
