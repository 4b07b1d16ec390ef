#pragma once
// The look the interface samples share: ink and outline colours of the palette, the
// button and panel pictures.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiBuilder.h"

namespace samplestyle {

constexpr eng::Color kInk = eng::Color::FromBytes(38, 35, 56);
constexpr eng::Color kWhite = eng::Color::FromBytes(255, 255, 255);
constexpr eng::Color kOrangeDark = eng::Color::FromBytes(192, 96, 30);
constexpr eng::Color kBlueDark = eng::Color::FromBytes(42, 95, 176);
constexpr eng::Color kGreyDark = eng::Color::FromBytes(110, 118, 144);

// A button picture ("UI/button_" + colour) with a white label outlined in `outline`.
inline eng::ButtonLook Look(const std::string& color, eng::Color outline, float slice = 1.4f) {
    return eng::ButtonLook{"UI/button_" + color, kWhite, outline, 4, slice};
}

inline const eng::PanelLook kPanel{"UI/panel", "UI/panel_header", kWhite, kOrangeDark};

}  // namespace samplestyle
