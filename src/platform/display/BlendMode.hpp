#pragma once

namespace platform {

// How a display object's pixels combine with what lies below.
// Auto takes the parent's mode (Normal at the root).
enum class BlendMode { Auto, Normal, Add, Multiply, None };

// How textures are filtered when scaled: None picks the nearest texel; Bilinear and Trilinear
// interpolate (both map to linear filtering).
enum class TextureSmoothing { None, Bilinear, Trilinear };

} // namespace platform
