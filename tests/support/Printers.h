/*
 * Stream operators that turn geometry and colour values into short text. They sit in the namespace
 * of the types they print, so argument-dependent lookup finds them when GoogleTest prints a value.
 */
#pragma once

#include "Platform/Graphics/UIColor.h"

#include <ostream>

// Makes failed expectations readable.
namespace platform {

inline std::ostream& operator<<(std::ostream& out, CGPoint point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, CGSize size) {
    return out << size.width << " x " << size.height;
}

// Built from the point and size operators above: origin (1, 2) with size 3 by 4 prints as "(1, 2)
// 3 x 4".
inline std::ostream& operator<<(std::ostream& out, const CGRect& rect) {
    return out << rect.origin << ' ' << rect.size;
}

inline std::ostream& operator<<(std::ostream& out, UIEdgeInsets insets) {
    return out << '{' << insets.top << ", " << insets.left << ", " << insets.bottom << ", " << insets.right
               << '}';
}

inline std::ostream& operator<<(std::ostream& out, UIColor color) {
    return out << "rgba(" << color.red << ", " << color.green << ", " << color.blue << ", " << color.alpha
               << ')';
}

} // namespace platform
