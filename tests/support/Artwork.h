#pragma once

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Media/Model/MPArtworkCatalog.h"

#include "support/Sandbox.h"

namespace support {

/// An SVG picture filled with `color`, a colour as SVG writes it, with `shapes` on top.
inline std::string picture(const std::string& color, int width = 100, int height = 100,
                           const std::string& shapes = "") {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
           std::to_string(height) + "'><rect width='100%' height='100%' fill='" + color + "'/>" + shapes +
           "</svg>";
}

/// Gives the test's main bundle an image.
inline void writeImage(const std::string& name, const std::string& svg) {
    writeFile("Resources/Images/" + name + ".svg", svg);
}

/// A catalog whose bytes take `delay` on the clock to arrive. The same bytes are the same artwork.
inline platform::Ref<platform::MPArtworkCatalog> catalogOf(const std::string& bytes,
                                                           platform::TimeInterval delay = 0) {
    using namespace platform;
    return make<MPArtworkCatalog>(bytes, [bytes, delay](const MPArtworkCatalog::DataHandler& answer) {
        DispatchQueue::global().asyncAfter(delay, [bytes, answer] { answer(bytes); });
    });
}

} // namespace support
