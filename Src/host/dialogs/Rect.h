#pragma once

namespace Panko {

/// A position in dialog units; y grows downwards.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

/// A rectangle in dialog units.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int GetRight() const { return left + width; }
    int GetBottom() const { return top + height; }
    Rect Moved(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
    bool Contains(Point p) const
    {
        return p.x >= left && p.x < GetRight() && p.y >= top && p.y < GetBottom();
    }
    bool operator==(const Rect&) const = default;
};

namespace Utils {

/// The rectangle, moved as little as is needed to lie on the monitor that shows the anchor.
Rect KeepRectInScreen(const Rect& rect, const Rect& anchor);

}  // namespace Utils

}  // namespace Panko
