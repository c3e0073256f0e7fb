#include "platform/render/pipeline/DrawnOver.h"

#include "platform/render/FlatBatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

namespace Branwick {

void DrawnOver::Restart(int width, int height) {
    const bool sameSize = _size == glm::ivec2(width, height);
    _size = {width, height};
    _cells = (_size + Cell - 1) / Cell;
    _marked.assign(static_cast<std::size_t>(_cells.x * _cells.y), 0);
    if (sameSize)
        for (const std::size_t cell : _setAside)
            _marked[cell] = 1;
    _setAside.clear();
    _all = false;
    _lastFirst = glm::ivec2(-1);
}

void DrawnOver::SetAside(std::span<const Rect> hidden) {
    if (_all)
        return;
    for (const Rect& area : hidden) {
        // Only the cells that lie wholly inside; a cell on the screen's edge may be cut short by it.
        const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil(area.Min / static_cast<float>(Cell))), glm::ivec2(0));
        glm::ivec2 end = glm::min(glm::ivec2(glm::floor(area.Max / static_cast<float>(Cell))), _cells);
        for (int axis = 0; axis < 2; ++axis)
            if (end[axis] == _cells[axis] - 1 && area.Max[axis] >= static_cast<float>(_size[axis]))
                end[axis] = _cells[axis];
        for (int row = first.y; row < end.y; ++row)
            for (int column = first.x; column < end.x; ++column) {
                const auto cell = static_cast<std::size_t>(row * _cells.x + column);
                if (_marked[cell]) {
                    _marked[cell] = 0;
                    _setAside.push_back(cell);
                }
            }
    }
}

void DrawnOver::Mark(Vec2 min, Vec2 max, bool inClip) {
    if (inClip) {
        min = (min * 0.5f + 0.5f) * Vec2(_size);
        max = (max * 0.5f + 0.5f) * Vec2(_size);
    }
    // Also what is not a number.
    if (!(max.x >= 0 && max.y >= 0 && min.x < static_cast<float>(_size.x) && min.y < static_cast<float>(_size.y)))
        return;
    // As glm::clamp would, axis by axis.
    const auto cell = [](float pixel, int cells) {
        return static_cast<int>(
            std::min(std::max(pixel / static_cast<float>(Cell), 0.0f), static_cast<float>(cells - 1)));
    };
    const glm::ivec2 first{cell(min.x, _cells.x), cell(min.y, _cells.y)};
    const glm::ivec2 last{cell(max.x, _cells.x), cell(max.y, _cells.y)};
    // Neighbours, such as the letters of a word, often fall in the same cells.
    if ((first == _lastFirst && last == _lastLast) || last.x < first.x)
        return;
    _lastFirst = first;
    _lastLast = last;
    for (int row = first.y; row <= last.y; ++row) {
        std::uint8_t* const cells = _marked.data() + row * _cells.x;
        // Most boxes are one or two cells wide, which a call to fill them would take longer over.
        if (last.x - first.x < 2) {
            cells[first.x] = 1;
            cells[last.x] = 1;
        } else {
            std::fill(cells + first.x, cells + last.x + 1, std::uint8_t{1});
        }
    }
}

void DrawnOver::MarkTriangle(const Vec2& a, const Vec2& b, const Vec2& c, bool inClip) {
    const auto pixels = [&](const Vec2& point) { return inClip ? (point * 0.5f + 0.5f) * Vec2(_size) : point; };
    const std::array corners = {pixels(a), pixels(b), pixels(c)};
    const float top = std::max({corners[0].y, corners[1].y, corners[2].y});
    const float bottom = std::min({corners[0].y, corners[1].y, corners[2].y});
    const auto size = static_cast<float>(Cell);
    // Each row of cells takes the span of the triangle between its lower and upper edges: the corners that lie
    // between them, and where the sides cross them.
    for (float low = std::max(std::floor(bottom / size) * size, 0.0f); low <= top && low < static_cast<float>(_size.y);
         low += size) {
        const float high = low + size;
        float from = std::numeric_limits<float>::max(), to = std::numeric_limits<float>::lowest();
        const auto take = [&](float x) {
            from = std::min(from, x);
            to = std::max(to, x);
        };
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2& p = corners[i];
            const Vec2& q = corners[(i + 1) % corners.size()];
            if (p.y >= low && p.y <= high)
                take(p.x);
            for (const float edge : {low, high})
                if ((p.y < edge) != (q.y < edge))
                    take(p.x + (q.x - p.x) * (edge - p.y) / (q.y - p.y));
        }
        // A pixel to spare either side, for rounding.
        if (from <= to)
            Mark(Vec2(from - 1, std::max(low, bottom)), Vec2(to + 1, std::min(high, top) - (high <= top ? 1 : 0)));
    }
}

void DrawnOver::Mark(const Mat4& toClip, const Bounds& box) {
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = toClip * Vec4(glm::mix(box.Min, box.Max, glm::bvec3(corner & 1, corner & 2, corner & 4)), 1);
        if (clip.w <= 0) {
            _all = true;
            return;
        }
        min = glm::min(min, Vec2(clip) / clip.w);
        max = glm::max(max, Vec2(clip) / clip.w);
    }
    Mark(min, max, true);
}

void DrawnOver::Mark(const FlatBatch& batch, const Mat4& toClip, bool inWorld) {
    const auto& vertices = batch.Vertices();
    const auto& indices = batch.Indices();
    struct Box {
        Vec2 Min, Max;
        bool operator==(const Box&) const = default;
    };
    const auto boxOf = [](const Vec2& a, const Vec2& b, const Vec2& c) {
        const Vec2 lowest(std::numeric_limits<float>::max()), highest(std::numeric_limits<float>::lowest());
        return Box{glm::min(glm::min(glm::min(lowest, a), b), c), glm::max(glm::max(glm::max(highest, a), b), c)};
    };
    // Where each corner falls; false where one lies behind the eye.
    const auto mark = [&](auto inWorld) {
        const auto place = [&](std::uint32_t index, Vec2& point) {
            const Vec3& position = vertices[index].Position;
            if constexpr (!decltype(inWorld)::value) {
                point = Vec2(position);
                return true;
            } else {
                const Vec4 clip = toClip * Vec4(position, 1);
                point = Vec2(clip) / clip.w;
                return !(clip.w <= 0);
            }
        };
        Vec2 a, b, c, d;
        for (std::size_t i = 0; i + 2 < indices.size() && !All(); i += 3) {
            if (!place(indices[i], a) || !place(indices[i + 1], b) || !place(indices[i + 2], c))
                return false;
            const Box first = boxOf(a, b, c);
            // A long thin one, such as a line across the screen, crosses far fewer cells than its box holds.
            if (const Vec2 extent = (first.Max - first.Min) * (inWorld ? Vec2(_size) * 0.5f : Vec2(1));
                glm::all(glm::greaterThan(extent, Vec2(ThinAcross * Cell)))) {
                MarkTriangle(a, b, c, inWorld);
                continue;
            }
            Mark(first.Min, first.Max, inWorld);
            // The second half of a quad shares two corners with the first, and mostly its box, which is marked once.
            if (i + 5 < indices.size() && indices[i + 3] == indices[i] && indices[i + 4] == indices[i + 2]) {
                if (!place(indices[i + 5], d))
                    return false;
                if (const Box second = boxOf(a, c, d); !(second == first))
                    Mark(second.Min, second.Max, inWorld);
                i += 3;
            }
        }
        return true;
    };
    if (!(inWorld ? mark(std::true_type{}) : mark(std::false_type{})))
        MarkAll();
}

void DrawnOver::Include(const DrawnOver& other) {
    if (other._all || other._size != _size) {
        _all = true;
        return;
    }
    for (std::size_t cell = 0; cell < _marked.size(); ++cell)
        _marked[cell] |= other._marked[cell];
}

void DrawnOver::ForEachArea(const std::function<void(glm::ivec2 min, glm::ivec2 max)>& copy) const {
    // Runs of marked cells along each row, carried on down while the rows below have the same run.
    struct Area {
        int First, End, FromRow;
    };
    std::vector<Area> open, next;
    for (int row = 0; row <= _cells.y; ++row) {
        next.clear();
        for (int column = 0; row < _cells.y && column < _cells.x;) {
            const auto marked = [&](int at) { return _marked[static_cast<std::size_t>(row * _cells.x + at)] != 0; };
            if (!marked(column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < _cells.x && marked(column))
                ++column;
            const auto same =
                std::ranges::find_if(open, [&](const Area& area) { return area.First == first && area.End == column; });
            next.push_back(same != open.end() ? *same : Area{first, column, row});
            if (same != open.end())
                same->End = -1;
        }
        for (const Area& area : open)
            if (area.End >= 0)
                copy(glm::ivec2(area.First, area.FromRow) * Cell, glm::min(glm::ivec2(area.End, row) * Cell, _size));
        std::swap(open, next);
    }
}

}  // namespace Branwick
