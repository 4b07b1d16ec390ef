#pragma once
// The triangles of an Image for each of its types: the whole sprite stretched (or
// fitted, keeping its aspect), nine-sliced, or filled part way horizontally,
// vertically or radially.
#include <array>

#include "engine/ui/UiMesh.h"

namespace eng {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
// fillOrigin values per method.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class ImageMesh {
public:
    // `spriteSize` matters only with preserveAspect.
    static void Simple(UiMesh& out, Rect r, Vec2 spriteSize, bool preserveAspect);
    // `border` is left, top, right, bottom in sprite units; `borderScale` rect units
    // per sprite unit. Borders wider than the rect shrink together.
    static void Sliced(UiMesh& out, Rect r, Vec2 spriteSize, const std::array<float, 4>& border, float borderScale,
                       bool fillCenter);
    static void Filled(UiMesh& out, Rect r, FillMethod method, int origin, float amount, bool clockwise);
    // The rect a preserved-aspect sprite takes inside `r` (centred).
    static Rect FitAspect(Rect r, Vec2 spriteSize);
};

}  // namespace eng


#include "engine/core/EnumNames.h"
GLOAM_ENUM_NAMES(eng::ImageType, {"Simple", 0}, {"Sliced", 1}, {"Filled", 3})
GLOAM_ENUM_NAMES(eng::FillMethod, {"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3},
                 {"Radial360", 4})
