#pragma once

#include <QWidget>

class FittedPicture;
class QGraphicsDropShadowEffect;
class QTextBrowser;
class QTextDocument;
class QVBoxLayout;

// A picture page of the tutorial: a screenshot with a short rich-text
// description under it, on a light panel.
class QuickstartVideoItem_withImages : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString videoSource READ videoSource WRITE setVideoSource NOTIFY videoSourceChanged)
    Q_PROPERTY(bool isJapaneseLanguage READ isJapaneseLanguage WRITE setIsJapaneseLanguage NOTIFY
                   descriptionFontChanged)
    Q_PROPERTY(bool useSmallFontForDescription READ useSmallFontForDescription WRITE
                   setUseSmallFontForDescription NOTIFY descriptionFontChanged)
    Q_PROPERTY(bool useVerySmallFontForDescription READ useVerySmallFontForDescription WRITE
                   setUseVerySmallFontForDescription NOTIFY descriptionFontChanged)
public:
    // The description's size in points at 1280 × 800, before the small-font
    // choices; it follows the window's scale.
    static constexpr int DESCRIPTION_FONT_SIZE = 13;

    explicit QuickstartVideoItem_withImages(QWidget *parent = nullptr);

    QString videoSource() const { return m_videoSource; }
    void setVideoSource(const QString &source);
    // The page's picture: a screenshot of the screen the page is about.
    const QPixmap &picture() const;
    void setPicture(const QPixmap &picture);
    bool isJapaneseLanguage() const { return m_japanese; }
    void setIsJapaneseLanguage(bool japanese);
    bool useSmallFontForDescription() const { return m_smallFont; }
    void setUseSmallFontForDescription(bool small);
    bool useVerySmallFontForDescription() const { return m_verySmallFont; }
    void setUseVerySmallFontForDescription(bool verySmall);

    // Takes the description, built from markup; the page owns it from now on.
    void setDescriptionTextFlow(QTextDocument *flow);
    QTextBrowser *videoDescription() const { return m_videoDescription; }
    qreal descriptionPointSize() const;

    // A picture has nothing to start or stop; the tutorial calls these as
    // pages come and go.
    void activateItem() {}
    void stopVideo() {}

Q_SIGNALS:
    void videoSourceChanged(const QString &source);
    void descriptionFontChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyDescriptionFont();
    // Sizes the page's margins, authored in pixels, at the window's scale.
    void applyScale();
    QRect backgroundGeometry() const;

    QVBoxLayout *m_column;
    QWidget *m_backgroundRect;
    FittedPicture *m_picture;
    QGraphicsDropShadowEffect *m_pictureShadow = nullptr;
    QTextBrowser *m_videoDescription;
    QString m_videoSource;
    bool m_japanese = false;
    bool m_smallFont = false;
    bool m_verySmallFont = false;
};
