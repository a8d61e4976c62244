/*
 * Marks the hexagon's cells first, then lists the positions around each, so later look-ups only
 * read tables.
 */
#include "model/HexGridGeometry.h"

HexGridGeometry::HexGridGeometry(int width, int height)
    : m_columns(2 * width - 1), m_rows(height),
      m_valid(std::size_t(positionCount()), false), m_neighbours(std::size_t(positionCount()))
{
    // For 5 by 5, row 2 gets five cells, rows 1 and 3 four each, rows 0 and 4 three each: 19.
    const int middle = height / 2;
    auto setValid = [this](int x, int y) {
        if (contains(x, y))
            m_valid[std::size_t(index(x, y))] = true;
    };
    for (int x = 0; x < m_columns; x += 2)
        setValid(x, middle);
    for (int x = 1; x < m_columns; x += 2) {
        setValid(x, middle - 1);
        setValid(x, middle + 1);
    }
    for (int x = 2; x <= m_columns - 3; x += 2) {
        setValid(x, middle - 2);
        setValid(x, middle + 2);
    }

    for (int i = 0; i < positionCount(); ++i) {
        if (!m_valid[std::size_t(i)])
            continue;
        for (const Offset &o : NEIGHBOUR_OFFSETS) {
            const int nx = column(i) + o.dx;
            const int ny = row(i) + o.dy;
            // Without this test, column -1 would index the last column of the row above.
            if (contains(nx, ny))
                m_neighbours[std::size_t(i)].push_back(index(nx, ny));
        }
    }
}
