/*
 * Shows the game's settings beside a group of feedback, store and web links. The constructor
 * builds the controls, and the data given to the view is copied into fields, from which showCopies
 * fills the controls. The back, feedback, rating and store buttons only dispatch events for a
 * listener to act on, while the web site and the social page are opened from here. Width decides
 * between a wide and a compact arrangement of the links, and the interface scale decides the size
 * of the two text buttons.
 */
#include "views/OptionsView_TQ.h"

#include "app/VekAppMobile.h"
#include "model/Constants.h"
#include "platform/ResourceBundle.h"
#include "platform/SvgArtCache.h"
#include "platform/UiScale.h"
#include "platform/skins/SkinnedButton.h"
#include "ui/skins/buttons/MultilineButtonSkin.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/components/SpinnerList.h"
#include "views/components/nativetext/RichTextArea.h"
#include "views/components/toggle_switch/ToggleSwitch.h"
#include "views/skins/buttons/BadgeButtonSkin.h"
#include "views/skins/buttons/FullscreenButtonSkin.h"
#include "views/skins/buttons/VekBackButtonSkin.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QUrl>

namespace {
// Below this width the badges stack and the social page shows as its compact picture.
constexpr int COMPACT_SOCIAL_PICTURE_WIDTH = 1100;
const QString BACKGROUND_ART = QStringLiteral("options_bg_1136");

// Builds the skin from whatever arguments follow the parent and moves it into the button, so the
// button's constructor takes over its ownership. The button itself belongs to the parent widget.
template <class Skin, class... Args>
SkinnedButton *makeButton(const QString &name, const QString &text, QWidget *parent, Args &&...args)
{
    auto *button = new SkinnedButton(std::make_unique<Skin>(std::forward<Args>(args)...), text, parent);
    button->setObjectName(name);
    return button;
}

SkinnedButton *makeBadge(const QString &picture, QWidget *parent)
{
    // The picture's name serves twice, as the button's object name and as the skin's argument. The
    // caption is empty, so the picture has to say everything.
    return makeButton<BadgeButtonSkin>(picture, {}, parent, picture);
}
} // namespace

QString OptionsView_TQ::title() { return tr("Settings"); }

OptionsView_TQ::OptionsView_TQ(QWidget *parent)
    : ViewWithPresenter(parent)
{
    setObjectName(QStringLiteral("optionsView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildActionBar());
    auto *body = new QHBoxLayout;
    body->setContentsMargins(24, 12, 24, 12);
    body->setSpacing(24);
    // The shares 3 and 2 split what the margins and the gap leave, as far as minimum sizes allow:
    // at a width of 1072, 72 go to margins and gap, the options get 600 and the links 400.
    body->addWidget(buildOptionsColumn(), 3);
    body->addWidget(buildBottomGroup(), 2);
    column->addLayout(body, 1);

    // The builders above fill in the button members, so these connections must come after them.
    // The buttons act on the press, not on the release.
    connect(m_backButton, &QAbstractButton::pressed, this, &OptionsView_TQ::btnBack_clickHandler);
    connect(m_sendFeedback, &QAbstractButton::pressed, this, &OptionsView_TQ::sendFeedback_clickHandler);
    connect(m_rateOnAppStore, &QAbstractButton::pressed, this, &OptionsView_TQ::rateOnAppStore_clickHandler);
    connect(m_appStoreBadge, &QAbstractButton::pressed, this, &OptionsView_TQ::appStoreImageClickHandler);
    connect(m_googlePlayBadge, &QAbstractButton::pressed, this, &OptionsView_TQ::googlePlayImageClickHandler);
    connect(m_socialPicture, &QAbstractButton::pressed, this, &OptionsView_TQ::facebookLikeClick);
    // Both pictures share one handler, because resizeEvent shows just one of them at a time.
    connect(m_socialPictureFit, &QAbstractButton::pressed, this, &OptionsView_TQ::facebookLikeClick);
    connect(&UiScale::instance(), &UiScale::factorChanged, this, &OptionsView_TQ::scaleBottomButtons);
    // Gives the buttons their first size; the signal above reports only later changes of the
    // scale.
    scaleBottomButtons();
}

QWidget *OptionsView_TQ::buildActionBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("optionsActionBar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 12, 24, 12);
    m_backButton = makeButton<VekBackButtonSkin>(QStringLiteral("backButton"), tr("Back"), bar);
    auto *heading = new QLabel(title(), bar);
    heading->setObjectName(QStringLiteral("title"));
    heading->setAlignment(Qt::AlignCenter);
    m_fullscreenButton = makeButton<FullscreenButtonSkin>(QStringLiteral("fullscreenButton"), {}, bar);
    row->addWidget(m_backButton);
    // The heading takes all the spare width, which keeps the two buttons at the ends of the bar.
    row->addWidget(heading, 1);
    row->addWidget(m_fullscreenButton);
    return bar;
}

QLabel *OptionsView_TQ::addLabel(QGridLayout *grid, const QString &name, const QString &text, int row, int column)
{
    // The label's parent is the widget the grid lies on, so the grid must be installed on its
    // widget before this is called, as it is in buildOptionsColumn.
    auto *label = new QLabel(text, grid->parentWidget());
    label->setObjectName(name);
    label->setWordWrap(true);
    grid->addWidget(label, row, column);
    return label;
}

QWidget *OptionsView_TQ::buildOptionsColumn()
{
    auto *group = new QWidget(this);
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);

    addLabel(grid, QStringLiteral("optionsLabel"), tr("Game mode"), 0, 0);
    m_switchPlayMode = new ToggleSwitch(group);
    m_switchPlayMode->setObjectName(QStringLiteral("switchPlayMode"));
    m_switchPlayMode->setDeselectedLabel(tr("Train"));
    m_switchPlayMode->setSelectedLabel(tr("Timed + Lives"));
    // Both labels start without text: the words for the two modes are set on the switch, which is
    // then given the labels. They stand on either side of the switch, in the order of its
    // deselected and selected positions.
    auto *train = new QLabel(group);
    train->setObjectName(QStringLiteral("switchLabel"));
    auto *timed = new QLabel(group);
    timed->setObjectName(QStringLiteral("switchLabel"));
    m_switchPlayMode->setDeselectedLabelField(train);
    m_switchPlayMode->setSelectedLabelField(timed);
    auto *modeSwitch = new QHBoxLayout;
    modeSwitch->setSpacing(12);
    modeSwitch->addWidget(train);
    modeSwitch->addWidget(m_switchPlayMode);
    modeSwitch->addWidget(timed);
    modeSwitch->addStretch(1);
    grid->addLayout(modeSwitch, 0, 1);

    // Selected means no extra hints: the stored flag is the switch's inverse.
    addLabel(grid, QStringLiteral("optionsLabel"), tr("Hard mode"), 1, 0);
    m_giveHintAtLowerRatings = new ToggleSwitch(group);
    m_giveHintAtLowerRatings->setObjectName(QStringLiteral("giveHintAtLowerRatings"));
    auto *hintRow = new QHBoxLayout;
    hintRow->setSpacing(12);
    hintRow->addWidget(m_giveHintAtLowerRatings);
    auto *hintMeaning = new QLabel(tr("No extra hints for the terms you find hard"), group);
    hintMeaning->setObjectName(QStringLiteral("switchLabel"));
    hintMeaning->setWordWrap(true);
    hintRow->addWidget(hintMeaning, 1);
    grid->addLayout(hintRow, 1, 1);

    addLabel(grid, QStringLiteral("optionsLabel"), tr("Tiles show"), 2, 0);
    m_tileTextGameModesList = new SpinnerList(group);
    m_tileTextGameModesList->setObjectName(QStringLiteral("tileTextGameModesList"));
    grid->addWidget(m_tileTextGameModesList, 2, 1);

    addLabel(grid, QStringLiteral("optionsLabel"), tr("Each term starts with"), 3, 0);
    m_cueWithModesList = new SpinnerList(group);
    m_cueWithModesList->setObjectName(QStringLiteral("cueWithModesList"));
    grid->addWidget(m_cueWithModesList, 3, 1);

    grid->setColumnStretch(1, 1);
    // Row 4 is empty and takes the spare height, so the four rows of settings stay together at the
    // top. Column 1 takes the spare width in the same way.
    grid->setRowStretch(4, 1);
    return group;
}

QWidget *OptionsView_TQ::buildBottomGroup()
{
    auto *group = new QWidget(this);
    group->setObjectName(QStringLiteral("bottomGroup"));
    auto *stack = new QVBoxLayout(group);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);
    m_sendFeedback = makeButton<MultilineButtonSkin>(QStringLiteral("sendFeedback"), tr("Send feedback"), group);
    m_rateOnAppStore = makeButton<MultilineButtonSkin>(QStringLiteral("rateOnAppStore"), tr("Rate Tallow Rise"), group);
    m_appStoreBadge = makeBadge(QStringLiteral("App_Store_Badge_new"), group);
    m_googlePlayBadge = makeBadge(QStringLiteral("GooglePlay_Badge"), group);
    m_socialPicture = makeBadge(QStringLiteral("facebook_like_button_small"), group);
    m_socialPictureFit = makeBadge(QStringLiteral("facebook_like_button_small_fit"), group);
    // Only the host is displayed, without scheme or path; a press on the label opens the whole
    // link.
    m_webSiteLinkLabel = new QLabel(QUrl(Constants::PRODUCT_WEB_SITE_LINK()).host(), group);
    m_webSiteLinkLabel->setObjectName(QStringLiteral("webSiteLinkLabel"));
    m_webSiteLinkLabel->setCursor(Qt::PointingHandCursor);
    // A QLabel has no signal for a press or for hovering, so eventFilter handles both.
    m_webSiteLinkLabel->installEventFilter(this);
    m_fullListWebWidgetVersion_Notification = new RichTextArea(group);
    m_fullListWebWidgetVersion_Notification->setObjectName(QStringLiteral("fullListWebWidgetVersion_Notification"));
    // Only the web build shows the notice.
    m_fullListWebWidgetVersion_Notification->hide();

    // Both box layouts are kept as members because resizeEvent changes their direction with the
    // width.
    m_badges = new QBoxLayout(QBoxLayout::LeftToRight);
    m_badges->setSpacing(12);
    m_badges->addWidget(m_appStoreBadge, 0, Qt::AlignHCenter);
    m_badges->addWidget(m_googlePlayBadge, 0, Qt::AlignHCenter);
    m_links = new QBoxLayout(QBoxLayout::LeftToRight);
    m_links->setSpacing(12);
    m_links->addWidget(m_socialPicture, 0, Qt::AlignCenter);
    m_links->addWidget(m_socialPictureFit, 0, Qt::AlignCenter);
    m_links->addWidget(m_webSiteLinkLabel, 1, Qt::AlignCenter);

    stack->addWidget(m_sendFeedback, 0, Qt::AlignHCenter);
    stack->addWidget(m_rateOnAppStore, 0, Qt::AlignHCenter);
    stack->addLayout(m_badges);
    stack->addLayout(m_links);
    stack->addWidget(m_fullListWebWidgetVersion_Notification);
    stack->addStretch(1);
    return group;
}

void OptionsView_TQ::scaleBottomButtons()
{
    // The device picks a factor for the authored size, and the product is then converted to the
    // current interface scale. It starts from the constants on every call, so repeated changes of
    // scale do not add up rounding errors.
    const qreal scaling =
        DeviceMetricsHelper::isIPhone5() ? IPHONE_5_BOTTOM_BUTTONS_SCALING : NON_5_IPHONE_BOTTOM_BUTTONS_SCALING;
    const QSize size = UiScale::size(QSizeF(BOTTOM_BUTTONS_WIDTH, BOTTOM_BUTTONS_HEIGHT) * scaling);
    // One fixed size for both, so the buttons match however long their translated captions are.
    m_sendFeedback->setFixedSize(size);
    m_rateOnAppStore->setFixedSize(size);
}

// Writes each option as a map with an id and a label. fromPayloadList reads the same two keys, so
// they must be changed in both places together.
QVariantList OptionsView_TQ::toPayloadList(const QList<OptionItem> &items)
{
    QVariantList list;
    for (const OptionItem &item : items)
        list << QVariantMap{{QStringLiteral("id"), item.id}, {QStringLiteral("label"), item.label}};
    return list;
}

// A value that is missing or is not a list gives an empty result. An entry that is not a map still
// becomes an option, with empty id and label, so the positions in the result match those in the
// payload and a selected index keeps its meaning.
QList<OptionItem> OptionsView_TQ::fromPayloadList(const QVariant &list)
{
    QList<OptionItem> items;
    for (const QVariant &entry : list.toList()) {
        const QVariantMap item = entry.toMap();
        items << OptionItem{item.value(QStringLiteral("id")).toString(),
                            item.value(QStringLiteral("label")).toString()};
    }
    return items;
}

void OptionsView_TQ::initializeHandler()
{
    ViewWithPresenter::initializeHandler();
    copyPayload(data());
}

void OptionsView_TQ::copyPayload(const QVariantMap &payload)
{
    // An empty payload leaves fields and controls as they are, and payloadCopied is not sent.
    if (payload.isEmpty())
        return;
    // Expects a whole payload, not a set of changes. A missing game mode or hints mode keeps its
    // present value, but a missing flag becomes false, a missing index 0 and a missing list empty.
    // A payload holding just "hintsMode" would therefore switch autoPlayInGameTTS off and clear
    // both spinners.
    m_currentGameMode = payload.value(QStringLiteral("gameplayMode"), m_currentGameMode).toString();
    m_useLandscapeFirstLetterOnlyGameMode =
        payload.value(QStringLiteral("useLandscapeFirstLetterOnlyGameMode")).toBool();
    m_autoPlayInGameTTS = payload.value(QStringLiteral("autoPlayInGameTTS")).toBool();
    m_hintsMode = payload.value(QStringLiteral("hintsMode"), m_hintsMode).toString();
    m_giveHintAtLowerRatingsValue = payload.value(QStringLiteral("giveHintAtLowerRatings")).toBool();
    m_hideFullscreenMode = payload.value(QStringLiteral("hideFullscreenMode")).toBool();
    m_tileTextGameModes = fromPayloadList(payload.value(QStringLiteral("tileTextGameModes")));
    m_selectedTileTextGameModeIndex = payload.value(QStringLiteral("selectedTileTextGameModeIndex")).toInt();
    m_cueWithModes = fromPayloadList(payload.value(QStringLiteral("cueWithModes")));
    m_selectedCueWithModeIndex = payload.value(QStringLiteral("selectedCueWithModeIndex")).toInt();
    // The controls are filled before the signal goes out, so a listener finds fields and controls
    // already in agreement.
    showCopies();
    Q_EMIT payloadCopied();
}

void OptionsView_TQ::showCopies()
{
    // Only the timed mode with lives selects the switch; every other value of the mode shows as
    // Train.
    m_switchPlayMode->setSelected(m_currentGameMode == Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
    // With the stored flag true, extra hints are given and the Hard mode switch stands off.
    m_giveHintAtLowerRatings->setSelected(!m_giveHintAtLowerRatingsValue);
    // Items go in before the index, because the index counts in the new list: moving from two
    // items to four with index 3 would otherwise point past the end of the old list. The cue
    // spinner below keeps the same order.
    m_tileTextGameModesList->setItems(m_tileTextGameModes);
    m_tileTextGameModesList->setSelectedIndex(m_selectedTileTextGameModeIndex);
    m_cueWithModesList->setItems(m_cueWithModes);
    m_cueWithModesList->setSelectedIndex(m_selectedCueWithModeIndex);
    m_fullscreenButton->setVisible(!m_hideFullscreenMode);
}

void OptionsView_TQ::creationCompleteHandler()
{
    ViewWithPresenter::creationCompleteHandler();
    initHtmlTextStyles();
}

void OptionsView_TQ::initHtmlTextStyles()
{
    // The text comes from the locale bundle and is set although the notice is hidden, so showing
    // the widget is enough to display it.
    m_fullListWebWidgetVersion_Notification->setDescriptionTextFlow(ResourceBundle::getString(
        LOCALE_BUNDLE, QStringLiteral("options_view_full_list_web_widget_wersion_notification_description_tq")));
}

// Sends an event that carries nothing but its type, on the view's own dispatcher. What a press
// leads to is up to whoever listens there.
void OptionsView_TQ::dispatchPlain(const QString &type) { events().dispatchEvent(Event(type)); }

void OptionsView_TQ::webSiteLinkLabel_clickHandler()
{
    VekAppMobile::openUrl(QUrl(Constants::PRODUCT_WEB_SITE_LINK()));
}

void OptionsView_TQ::facebookLikeClick() { VekAppMobile::openUrl(QUrl(Constants::RATE_BOX_FACEBOOK_APP_LINK())); }

void OptionsView_TQ::sendFeedback_clickHandler() { dispatchPlain(SEND_FEEDBACK_CLICKED); }

void OptionsView_TQ::rateOnAppStore_clickHandler() { dispatchPlain(RATE_ON_APPSTORE_CLICKED); }

// Sends the same event as the rating button, so a listener cannot tell the badge from the button.
void OptionsView_TQ::appStoreImageClickHandler() { rateOnAppStore_clickHandler(); }

void OptionsView_TQ::googlePlayImageClickHandler() { dispatchPlain(GOOGLE_PLAY_APP_LINK_CLICKED); }

void OptionsView_TQ::btnBack_clickHandler() { dispatchPlain(BACK_BUTTON_CLICKED); }

bool OptionsView_TQ::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_webSiteLinkLabel) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
            // Style sheet rules that select on a property are not evaluated again when the
            // property changes. Taking the style off and putting it on again makes the label
            // follow the new hover value.
            m_webSiteLinkLabel->setProperty("hovered", event->type() == QEvent::Enter);
            m_webSiteLinkLabel->style()->unpolish(m_webSiteLinkLabel);
            m_webSiteLinkLabel->style()->polish(m_webSiteLinkLabel);
            break;
        case QEvent::MouseButtonPress:
            webSiteLinkLabel_clickHandler();
            // The press has been dealt with, so it goes no further. Enter and Leave are passed on
            // to the base class after the property is set.
            return true;
        default:
            break;
        }
    }
    return ViewWithPresenter::eventFilter(watched, event);
}

void OptionsView_TQ::resizeEvent(QResizeEvent *event)
{
    ViewWithPresenter::resizeEvent(event);
    // The limit itself counts as wide: at 1099 the compact picture shows and the badges and links
    // stack, at 1100 the other picture shows and both run side by side. Qt delivers a resize
    // before a widget is first shown, so the choice is made before the first painting.
    const bool compact = width() < COMPACT_SOCIAL_PICTURE_WIDTH;
    m_socialPicture->setVisible(!compact);
    m_socialPictureFit->setVisible(compact);
    for (QBoxLayout *row : {m_badges, m_links})
        row->setDirection(compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void OptionsView_TQ::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The colour goes down first, so it fills whatever the art leaves bare or transparent.
    painter.fillRect(rect(), QColor(BACKGROUND_COLOR));
    SvgArtCache::instance().paint(painter, BACKGROUND_ART, rect());
}
