#pragma once

#include "views/ViewWithPresenter.h"

#include <QSvgRenderer>
#include <array>

class PagedGroupEvent;
class QCheckBox;
class QLabel;
class QPushButton;
class QuickstartContainer;
class QuickstartVideoItem_withImages;

// The quick-start tutorial: three picture pages in a pager (the home list,
// the online search and the game), the box against showing it again at
// start-up, and the exit button. Texts come from "VekLocale", under their
// "_japanese" keys on a Japanese device.
class QuickstartView_TQ : public ViewWithPresenter
{
    Q_OBJECT
    Q_PROPERTY(QString dontShowAgainString READ dontShowAgainString NOTIFY dontShowAgainStringChanged)
public:
    static inline const QString EXIT_EVENT = QStringLiteral("Quickstart_exit_event");
    static inline const QString JAPANESE_LANGUAGE_SUFFIX = QStringLiteral("_japanese");
    static inline const QString LOCALE_BUNDLE = QStringLiteral("VekLocale");
    static constexpr int P_PARAGRAPH_SPACE_BEFORE = 0;
    static constexpr int P_PARAGRAPH_SPACE_AFTER = 8;
    static constexpr int PAGE_COUNT = 3;

    explicit QuickstartView_TQ(QWidget *parent = nullptr);

    // Only these exact tags are Japanese: "ja-JP", "jp", "ja".
    static bool isJapaneseTag(const QString &firstPreferredLanguage);

    QCheckBox *dontShowAgainBox() const { return m_dontShowAganCheckbox; }
    QPushButton *exitButton() const { return m_btnBack; }
    QuickstartContainer *pagedList() const { return m_pagedList; }
    // Pages are numbered from 1; none outside 1..3.
    QuickstartVideoItem_withImages *videoItem(int number) const;

    QString dontShowAgainString() const { return m_dontShowAgainString; }
    bool isJapaneseLanguage() const { return m_isJapaneseLanguage; }
    bool htmlTextStylesInited() const { return m_htmlTextStylesInited; }
    int currentItemIndex() const { return m_currentItemIndex; }
    int previousItemIndex() const { return m_previousItemIndex; }

    QString getLocalizedString(const QString &key) const;
    void close_button_clickHandler();

Q_SIGNALS:
    void dontShowAgainStringChanged(const QString &text);

protected:
    void initializeHandler() override;
    void creationCompleteHandler() override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildTopBar();
    void buildPages();
    void initHtmlTextStyles();
    void detectLanguage();
    void pagedList_POSITION_CHANGEDHandler(const PagedGroupEvent &event);

    QSvgRenderer m_bgImage;
    QuickstartContainer *m_pagedList;
    std::array<QuickstartVideoItem_withImages *, PAGE_COUNT> m_videoItems{};
    QLabel *m_title = nullptr;
    QCheckBox *m_dontShowAganCheckbox = nullptr;
    QPushButton *m_btnBack = nullptr;
    ScopedListener m_positionChanged;
    QString m_dontShowAgainString;
    bool m_isJapaneseLanguage = false;
    bool m_htmlTextStylesInited = false;
    int m_currentItemIndex = 1;
    int m_previousItemIndex = 1;
};
