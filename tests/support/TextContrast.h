#pragma once

#include <QColor>
#include <QImage>

// Contrast as the web's accessibility guidelines measure it: from 1 (the same
// colour) to 21 (black on white); body text needs at least 4.5.
double contrastRatio(const QColor &a, const QColor &b);

// The contrast of a text against what is behind it, read from a picture of
// the text alone: inside a control's frame, its commonest colour is the
// background, and the colour farthest from that the text's own (the glyphs'
// cores, past their smoothing).
double textContrast(const QImage &picture);
