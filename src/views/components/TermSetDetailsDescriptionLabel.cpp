#include "views/components/TermSetDetailsDescriptionLabel.h"

namespace {
AutoFitTextField::FontSizes &normalSizes()
{
    static AutoFitTextField::FontSizes sizes{40, 31, 24, 18, 10, 5};
    return sizes;
}

AutoFitTextField::FontSizes &alternateSizes()
{
    static AutoFitTextField::FontSizes sizes{38, 27, 21, 16, 10, 5};
    return sizes;
}
} // namespace

TermSetDetailsDescriptionLabel::TermSetDetailsDescriptionLabel(QWidget *parent) : AutoFitTextField(parent)
{
    setVerticalAlign(VERTICAL_BOTTOM);
    setTextVerticalAlignOffset(-4);
    setColor(QColor(0x666666));
    setTextAlign(QStringLiteral("right"));
    setUseSpecificAlignWhenMultiline(true);
}

void TermSetDetailsDescriptionLabel::setUseSmallerFonts(bool use)
{
    if (use == m_useSmallerFonts)
        return;
    m_useSmallerFonts = use;
    Q_EMIT useSmallerFontsChanged(use);
}

AutoFitTextField::FontSizes &TermSetDetailsDescriptionLabel::sharedSizes()
{
    return m_useSmallerFonts ? alternateSizes() : normalSizes();
}

AutoFitTextField::FontSizes &TermSetDetailsDescriptionLabel::sharedLearntLengths()
{
    static FontSizes lengths{};
    return lengths;
}

AutoFitTextField::FontSizes &TermSetDetailsDescriptionLabel::replacedSizes()
{
    return normalSizes();
}
