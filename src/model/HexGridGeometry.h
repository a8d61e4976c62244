#pragma once

#include <array>
#include <vector>

// The shape of the hexagonal board in doubled-column coordinates: cells of one
// row are two columns apart and neighbouring rows are shifted by one column.
// Plain C++ so that the path-table generator builds from the very same rules
// as the board it serves.
class HexGridGeometry
{
public:
    struct Offset {
        int dx;
        int dy;
    };

    // West, north-west, north-east, east, south-east, south-west.
    static constexpr std::array<Offset, 6> NEIGHBOUR_OFFSETS{
        {{-2, 0}, {-1, -1}, {1, -1}, {2, 0}, {1, 1}, {-1, 1}}};

    // The board of `width` cells across its middle row and `height` rows.
    HexGridGeometry(int width, int height);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int positionCount() const { return m_columns * m_rows; }

    bool contains(int x, int y) const { return x >= 0 && x < m_columns && y >= 0 && y < m_rows; }
    int index(int x, int y) const { return y * m_columns + x; }
    int column(int index) const { return index % m_columns; }
    int row(int index) const { return index / m_columns; }

    bool isValid(int index) const { return m_valid[std::size_t(index)]; }
    bool isValid(int x, int y) const { return contains(x, y) && isValid(index(x, y)); }

    // The positions around a valid cell that lie inside the rectangle, valid
    // or not, in offset order; empty for an invalid position.
    const std::vector<int> &neighbours(int index) const { return m_neighbours[std::size_t(index)]; }

private:
    int m_columns;
    int m_rows;
    std::vector<bool> m_valid;
    std::vector<std::vector<int>> m_neighbours;
};
