/*
 * Holds a tile's logical state, the materials for each look it can take and the quads that display
 * them. State changes reach the quads only through validateNow, so the quad accessors show the
 * last validated look, not the latest setter call. The texture names are static and shared, which
 * lets one assignment apply to all coins made or refreshed afterwards.
 */
#pragma once

#include "platform/scene/SceneMaterial.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/SceneQuad.h"
#include "views/board/IInvalidateable.h"

#include <QString>
#include <memory>

// One tile drawn as four camera-facing quads: shadow, body, text and ring.
// Made only by the coin pool.
class Coin : public SceneNode, public IInvalidateable
{
public:
    // These five start out empty and have to be assigned before the first coin is constructed.
    static inline QString coinTextureName;
    static inline QString shadowTextureName;
    static inline QString highlightTextureName;
    static inline QString selectedHighlightTextureName;
    static inline QString errorHighlightTextureName;
    static inline const QString bonusTextureName = QStringLiteral("coins.bonus");
    static inline const QString luckyTextureName = QStringLiteral("coins.lucky");
    // Marks a coin that has no text yet; a real tile text equal to it would be taken as unchanged
    // by setLetter.
    static inline const QString NO_LETTER = QStringLiteral("@$");

    // Layer depths relative to the shadow at 0: body, then text, then ring, each a further unit
    // along negative z.
    static constexpr qreal COIN_Z_MODIFIER = -1;
    static constexpr qreal LETTER_Z_MODIFIER = -2;
    static constexpr qreal HIGHLIGHT_Z_MODIFIER = -3;
    static constexpr qreal HIGHLIGHT_ADDITIONAL_SCALING = 1.335;

    // Raises std::logic_error unless every texture key name is set.
    explicit Coin(bool bonus = false, bool lucky = false);

    bool isBonusTile() const { return m_isBonusTile; }
    // Changes the flag alone; updateCoinMaterial has to follow for the body picture to match. The
    // same goes for the lucky flag.
    void setIsBonusTile(bool on) { m_isBonusTile = on; }
    bool isLuckyTile() const { return m_isLuckyTile; }
    void setIsLuckyTile(bool on) { m_isLuckyTile = on; }

    bool shadow() const { return m_shadow; }
    void setShadow(bool on);
    bool selected() const { return m_selected; }
    void setSelected(bool on);
    bool errorHighlighted() const { return m_errorHighlighted; }
    void setErrorHighlighted(bool on);
    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);
    const QString &letter() const { return m_letter; }
    void setLetter(const QString &text);
    int coinSize() const { return m_coinSize; }
    void setCoinSize(int size);
    // A coin under an opaque coin of its stack: only its shadow is drawn.
    bool buried() const { return m_buried; }
    void setBuried(bool on);

    void updateCoinMaterial();
    void disposeLetterMaterial();

    bool invalid() const override { return m_invalid; }
    void invalidate() override;
    void validateNow() override;

    // What the coin shows, for the board's pictures and tests.
    const SceneQuad *shadowQuad() const { return m_shadowQuad.get(); }
    // Body, text and ring quads are created together, so all three are null until the first
    // validateNow.
    const SceneQuad *bodyQuad() const { return m_bodyQuad.get(); }
    const SceneQuad *letterQuad() const { return m_letterQuad.get(); }
    const SceneQuad *ringQuad() const { return m_ringQuad.get(); }
    const SceneMaterialPtr &letterMaterial() const { return m_letterMaterial; }
    // Null when first-letter mode was off as the text was set, or after disposeLetterMaterial.
    const SceneMaterialPtr &hiddenLetterMaterial() const { return m_hiddenLetterMaterial; }

private:
    bool m_isBonusTile;
    bool m_isLuckyTile;
    bool m_shadow = false;
    bool m_selected = false;
    bool m_errorHighlighted = false;
    bool m_buried = false;
    QString m_letter = NO_LETTER;
    int m_coinSize = 64;
    qreal m_alpha = 1;
    // Starts true, as a new coin has no quads until it is validated.
    bool m_invalid = true;

    // Each pointer refers to a material made for this coin, though its texture is shared through
    // the caches.
    SceneMaterialPtr m_bodyMaterial;
    SceneMaterialPtr m_shadowMaterial;
    SceneMaterialPtr m_highlightMaterial;
    SceneMaterialPtr m_selectedHighlightMaterial;
    SceneMaterialPtr m_errorHighlightMaterial;
    SceneMaterialPtr m_letterMaterial;
    SceneMaterialPtr m_hiddenLetterMaterial;

    // The coin owns its quads; the scene tree refers to them by plain pointer.
    std::unique_ptr<SceneQuad> m_shadowQuad;
    std::unique_ptr<SceneQuad> m_bodyQuad;
    std::unique_ptr<SceneQuad> m_letterQuad;
    std::unique_ptr<SceneQuad> m_ringQuad;
};
