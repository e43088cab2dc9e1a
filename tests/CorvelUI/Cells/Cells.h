/*
 * Gives row tests a common setup: before a test body runs, the glyph images are written, a data
 * provider is installed over a host with a grey placeholder, and the root view gets its side
 * margins. Rows shown afterwards share one text cache, and their parts are measured in the
 * coordinates of the row.
 */
#pragma once

#include "CorvelUI/Components/Cells/ChapterCell.h"
#include "CorvelUI/Components/Cells/SongCell.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"

#include "support/Artwork.h"
#include "support/HostPlayer.h"
#include "support/Screen.h"

namespace support {

/// The host images that rows need, and a host whose episodes have a grey placeholder.
inline void writeCellImages() {
    const std::string ring =
        "<circle cx='14' cy='14' r='12.5' fill='none' stroke='currentColor' stroke-width='1.5'/>";
    const std::string plus = "<path d='M14 8v12M8 14h12' stroke='currentColor' stroke-width='2'/>";
    const std::string check = "<path d='M8 14l4 4l8-9' fill='none' stroke='currentColor' stroke-width='2'/>";
    const auto svg = [](const std::string& shapes) {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='28' height='28'>" + shapes + "</svg>";
    };
    writeImage("UniversalAddCircle", svg(ring));
    writeImage("UniversalAddPlus", svg(plus));
    writeImage("UniversalCheckmark", svg(check));
}

class PlaceholderHost : public HostPlayer {
public:
    // Draws at half the asked width and height, so a request for 48 by 48 fills an image of 24 by
    // 24.
    platform::Ref<platform::UIImage> podcastPlaceholderImage(platform::CGSize size) const override {
        using namespace platform;
        return UIImage::render({size.width / 2, size.height / 2}, 2, [size](CGContext& context) {
            context.fill({0, 0, size.width / 2, size.height / 2}, UIColor::withHex(0xc7c7cc));
        });
    }
};

/// Rows in a window, measured with one cache, within side margins of 16 like a list's.
class CellTest : public ScreenTest {
protected:
    explicit CellTest(platform::DeviceProfile profile = platform::DeviceProfile::phone())
        : ScreenTest(profile) {
        writeCellImages();
        corvel::CorvelDataProvider::shared().emplace(platform::make<PlaceholderHost>(), nullptr, nullptr);
        // The cache has to measure on the pixel grid of the screen, or text sizes would round
        // differently from the frames around them.
        cache->setDisplayScale(root->traitCollection().displayScale);
        corvel::sorvane_setLayoutInsets(*root, {0, margin, 0, margin});
    }

    template <class Cell>
    platform::Ref<Cell> show(platform::CGRect frame) {
        auto cell = platform::make<Cell>(frame);
        // The cache goes in before the row joins the window, so the first layout already measures
        // with it.
        cell->setTextDrawingCache(cache);
        root->addSubview(cell);
        return cell;
    }

    /// Where a view is, in the content view of its row.
    static platform::CGRect frameIn(const platform::UIView& view, const platform::UIView& cell) {
        // Converts the bounds rather than reading the frame, which counts from the direct
        // superview and would be wrong for a nested view.
        return view.convertRectToView(view.bounds(), &cell);
    }

    static constexpr platform::CGFloat margin = 16;
    const platform::Ref<corvel::Text::Drawing::Cache> cache = platform::make<corvel::Text::Drawing::Cache>();
};

} // namespace support
