#pragma once

#include "platform/PopUp.h"

#include <QHash>
#include <QLoggingCategory>

class BackButton;
class HelpHeader;
class HelpLinkItem;
class HelpPageImage;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class RichTextArea;

Q_DECLARE_LOGGING_CATEGORY(lcHelp)

// The help pop-up: a full-screen modal page of five sections (my lists,
// search, the game, the review after a game, options) with texts and
// screenshots. On opening it scrolls to the section that currentPage names
// (the opener writes the active screen's help link name there) and hides
// the tutorial link in the game's section, where leaving for the tutorial
// would drop the round. Its texts come from "VekHelpPageLocale", under keys
// ending "_japanese" on a Japanese device.
class HelpPagePopup_TQ : public PopUp
{
    Q_OBJECT
    Q_PROPERTY(double getUIScaleFactor READ getUIScaleFactor CONSTANT)
public:
    static inline const QString RESOURCE_HELP_BUNDLE = QStringLiteral("VekHelpPageLocale");
    static inline const QString JAPANESE_LANGUAGE_SUFFIX = QStringLiteral("_japanese");
    static constexpr int SCROLL_TO_PART_ITEM_POSITION_OFFSET = -15;
    static constexpr qreal MAIN_PANEL_WIDTH_PERC = 0.925;
    static constexpr qreal MAIN_PANEL_HEIGHT_PERC = 0.935;
    static constexpr int PADDING_X = 35;
    static constexpr int CHAPTERS_SPACING = 50;
    static constexpr int LIST_PARAGRAPH_SPACE_BEFORE = 0;
    static constexpr int LIST_PARAGRAPH_SPACE_AFTER = 15;
    static constexpr int P_PARAGRAPH_SPACE_BEFORE = 0;
    static constexpr int P_PARAGRAPH_SPACE_AFTER = 30;
    static constexpr int TEXT_FONT_SIZE = 26;
    static constexpr qreal NORMAL_IMAGES_SCALE_FACTOR = 0.9;
    static constexpr qreal IMAGES_WITH_ANNOTATIONS_SCALE_FACTOR = 1.6;
    static inline const QString JAPANESE_SPECIFIC_FONT = QStringLiteral("HiraKakuProN-W3");
    static inline const QString JAPANESE_SPECIFIC_FONT_BOLD = QStringLiteral("HiraKakuProN-W6");

    // The help link name of the screen that opens the pop-up; "" names none.
    static inline QString currentPage;

    explicit HelpPagePopup_TQ(QWidget *parent = nullptr);
    ~HelpPagePopup_TQ() override;

    bool isJapaneseLanguage() const { return m_isJapaneseLanguage; }
    int imagesWidth() const { return m_imagesWidth; }
    const QHash<QString, HelpHeader *> &viewName_HelpHeader_Map() const { return m_sections; }
    QString getLocalizedString(const QString &key) const;
    QString getString(const QString &key) const;
    // The text with what it quotes of the game filled in: "{home}" and
    // "{settings}" become those screens' headings, "{search_min_terms}" and
    // "{save_max_refused_terms}" the term counts of the search and the save.
    static QString withGameFacts(QString markup);
    static double getUIScaleFactor();

    // Scrolls so that the header shows 15 px below the page's top, or
    // leaves the page at the top when the header is wholly visible there.
    void scrollTo(QWidget *header);

    QScrollArea *scroller() const { return m_scroller; }
    HelpLinkItem *showQuickstart() const { return m_showQuickstart; }
    HelpLinkItem *webSiteLinkLabel() const { return m_webSiteLink; }
    BackButton *btnBack() const { return m_back; }
    HelpHeader *header(int part) const { return m_headers.value(part - 1); }
    RichTextArea *text(const QString &objectName) const;
    QList<HelpPageImage *> images() const { return m_images; }

protected:
    QRect panelGeometry() const override;

private:
    struct Section;
    void createChildren();
    void addSection(const Section &section);
    void onOpened();
    void firstCreation();
    void initHtmlTextStyles();
    void scrollToTheCurrentPage();
    void showQuickstart_clickHandler();
    void webSiteLinkLabel_clickHandler();
    QString hostFormatted(const QString &markup) const;

    bool m_isJapaneseLanguage = false;
    bool m_created = false;
    int m_imagesWidth = 0;
    QHash<QString, HelpHeader *> m_sections;
    QLabel *m_title = nullptr;
    BackButton *m_back = nullptr;
    QScrollArea *m_scroller = nullptr;
    QWidget *m_mainGroup = nullptr;
    QVBoxLayout *m_groupLayout = nullptr;
    QList<HelpHeader *> m_headers;
    QList<HelpPageImage *> m_images;
    HelpLinkItem *m_showQuickstart = nullptr;
    HelpLinkItem *m_webSiteLink = nullptr;
};
