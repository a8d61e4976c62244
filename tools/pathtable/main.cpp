// Writes the board path table: for every length from 1 to the number of board
// cells, paths of distinct adjacent valid cells. All simple paths of the
// 19-cell board number about 16 million, far more than a game needs, so each
// length keeps a reservoir sample of at most `cap` paths drawn with a fixed
// seed: the table is the same on every build.
//
// Record layout, big-endian, records one after another with nothing else:
//   size (int8), count (int32), count paths of size cells, each cell x then y (int8).
//
// Usage: pathtable <output file> <cap> <seed>

#include "model/HexGridGeometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kBoardSize = 5;

using Path = std::vector<int>;

struct Sampler {
    const HexGridGeometry &grid;
    std::size_t cap;
    std::mt19937_64 rng;
    std::vector<std::vector<Path>> samples; // by length
    std::vector<std::uint64_t> seen;        // by length
    Path path;
    std::vector<bool> onPath;

    Sampler(const HexGridGeometry &g, std::size_t c, std::uint64_t seed, int maxLength)
        : grid(g), cap(c), rng(seed), samples(std::size_t(maxLength) + 1),
          seen(std::size_t(maxLength) + 1, 0), onPath(std::size_t(g.positionCount()), false) {}

    void offer()
    {
        const std::size_t length = path.size();
        const std::uint64_t n = ++seen[length];
        std::vector<Path> &sample = samples[length];
        if (sample.size() < cap) {
            sample.push_back(path);
            return;
        }
        const std::uint64_t j = std::uniform_int_distribution<std::uint64_t>(0, n - 1)(rng);
        if (j < cap)
            sample[std::size_t(j)] = path;
    }

    void extend(int cell)
    {
        path.push_back(cell);
        onPath[std::size_t(cell)] = true;
        offer();
        for (int next : grid.neighbours(cell)) {
            if (grid.isValid(next) && !onPath[std::size_t(next)])
                extend(next);
        }
        onPath[std::size_t(cell)] = false;
        path.pop_back();
    }
};

bool isSoundPath(const HexGridGeometry &grid, const Path &path)
{
    std::vector<bool> used(std::size_t(grid.positionCount()), false);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const int cell = path[i];
        if (!grid.isValid(cell) || used[std::size_t(cell)])
            return false;
        used[std::size_t(cell)] = true;
        if (i > 0) {
            const std::vector<int> &around = grid.neighbours(path[i - 1]);
            if (std::find(around.begin(), around.end(), cell) == around.end())
                return false;
        }
    }
    return true;
}

void writeInt32(std::ostream &out, std::int32_t v)
{
    const auto u = std::uint32_t(v);
    const char bytes[4] = {char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
    out.write(bytes, 4);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: pathtable <output file> <cap> <seed>\n";
        return 2;
    }
    const long cap = std::strtol(argv[2], nullptr, 10);
    if (cap < 1) {
        std::cerr << "pathtable: the cap must be at least 1\n";
        return 2;
    }

    const HexGridGeometry grid(kBoardSize, kBoardSize);
    int cellCount = 0;
    for (int i = 0; i < grid.positionCount(); ++i)
        cellCount += grid.isValid(i) ? 1 : 0;

    Sampler sampler(grid, std::size_t(cap), std::strtoull(argv[3], nullptr, 10), cellCount);
    for (int i = 0; i < grid.positionCount(); ++i) {
        if (grid.isValid(i))
            sampler.extend(i);
    }

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    if (!out) {
        std::cerr << "pathtable: cannot write " << argv[1] << "\n";
        return 1;
    }
    std::uint64_t total = 0;
    for (int length = 1; length <= cellCount; ++length) {
        const std::vector<Path> &paths = sampler.samples[std::size_t(length)];
        // The generator takes any list it finds to be non-empty.
        if (paths.empty()) {
            std::cerr << "pathtable: no path of length " << length << "\n";
            return 1;
        }
        out.put(char(std::int8_t(length)));
        writeInt32(out, std::int32_t(paths.size()));
        for (const Path &path : paths) {
            if (!isSoundPath(grid, path)) {
                std::cerr << "pathtable: unsound path of length " << length << "\n";
                return 1;
            }
            for (int cell : path) {
                out.put(char(std::int8_t(grid.column(cell))));
                out.put(char(std::int8_t(grid.row(cell))));
            }
        }
        total += sampler.seen[std::size_t(length)];
    }
    out.close();
    if (!out) {
        std::cerr << "pathtable: writing " << argv[1] << " failed\n";
        return 1;
    }
    std::cout << "pathtable: sampled from " << total << " paths, at most " << cap << " per length\n";
    return 0;
}
