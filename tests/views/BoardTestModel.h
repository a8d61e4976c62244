#pragma once

#include "model/DevedaHexGridStack.h"

#include <memory>

namespace BoardTestModel {

// The 19 valid cells, rows top to bottom.
inline QList<QPoint> cells()
{
    QList<QPoint> out;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 9; ++column)
            if (DevedaHexGridStack().coordStatus(column, row))
                out.append(QPoint(column, row));
    return out;
}

// A board with `depth` tiles on every cell, the top one named after its cell.
inline std::unique_ptr<DevedaHexGridStack> full(int depth, const QStringList &words = {})
{
    auto model = std::make_unique<DevedaHexGridStack>();
    int n = 0;
    for (const QPoint &cell : cells()) {
        for (int i = 0; i < depth; ++i) {
            const QString text = words.isEmpty() ? QStringLiteral("w%1").arg(n % 40) : words[n % words.size()];
            model->pushLetter(text, cell.x(), cell.y());
            ++n;
        }
    }
    return model;
}

} // namespace BoardTestModel
