#pragma once
// Layer numbers the UI toolkit itself cares about. They match the built-in names of
// the layer table (resources/LayerTable), so data files can say "layer": "DontDraw".
namespace eng {

struct UiLayers {
    static constexpr int kUI = 5;
    // Elements on this layer count as "the pointer is over the interface" for the
    // screens that let touches through to the world everywhere else.
    static constexpr int kDontDraw = 8;
};

}  // namespace eng
