#pragma once

#include "platform/scene/SceneMaterial.h"
#include "views/board/BasicTextRenderable.h"

#include <QHash>
#include <QPoint>
#include <QSize>
#include <QString>

class Settings;

// Tile texts drawn into 256×256 textures on demand, kept in two generations:
// a rebuild moves the texts it still shows into the new generation and then
// releases whatever is left in the old one, so a text is drawn once while it
// stays on the board and its texture goes when it leaves.
class CoinLetterCache
{
public:
    static inline const QString HIDDEN_LETTER_SYMBOL = QStringLiteral(".");
    static constexpr qreal singleLetterModeForLandscape_additionalScaling = 1.2;

    // The coins' outline in their 256-px pictures, the same for every skin: a
    // face ellipse and a rim ellipse of these half-axes, centred this far
    // above and below the middle of the picture.
    static constexpr qreal COIN_OUTLINE_HALF_WIDTH = 122;
    static constexpr qreal COIN_OUTLINE_HALF_HEIGHT = 54.4;
    static constexpr qreal COIN_OUTLINE_CENTRE_OFFSET = 10;

    // How a rendered text is drawn into its 256-px texture: scaled, then
    // moved by the offset.
    struct LabelFit
    {
        qreal scale = 0;
        QPoint offset;
    };

    static CoinLetterCache &instance();

    // The fit of a text with these bounds and bitmap size on a coin of this
    // size: as wide as the coin, or by height when that makes it too high,
    // corrected for the screen's density. The label never grows wider than
    // its coin nor past the coin's outline.
    static LabelFit fitLabel(const QSizeF &bounds, const QSize &bitmap, qreal coinWidth, qreal coinHeight,
                             qreal uiScale, bool words);
    // The largest scale at which a bitmap of this size, centred in the
    // texture, stays inside the coin's outline.
    static qreal outlineScale(const QSize &bitmap);

    // A new material, alpha blending on, on the texture of the text (or of its
    // hidden-letters form). The first request for a text fixes its fit.
    SceneMaterialPtr getLetterMaterial(const QString &text, qreal coinWidth, qreal coinHeight, bool hidden = false);

    bool useNewCache() const { return m_useNewCache; }
    // Turning it on takes effect only while the old generation holds a texture.
    void setUseNewCache(bool on);
    // Releases what is left in the old generation; the new one takes its place.
    void clearCache();

    int textureCount() const { return int(m_old.size() + m_new.size()); }
    bool contains(const QString &key) const { return m_old.contains(key) || m_new.contains(key); }
    // Texts drawn since the start of the process.
    int renderCount() const { return m_renderCount; }

    static QString getTextWithHiddenLetters(const QString &text);
    static bool useWordsInsteadOfLetters();

    // The current profile's settings, read at every use.
    static const Settings &settings();

private:
    CoinLetterCache();
    SceneTexturePtr render(const QString &key, qreal coinWidth, qreal coinHeight);

    QHash<QString, SceneTexturePtr> m_old;
    QHash<QString, SceneTexturePtr> m_new;
    bool m_useNewCache = false;
    BasicTextRenderable m_renderer;
    int m_renderCount = 0;
};
