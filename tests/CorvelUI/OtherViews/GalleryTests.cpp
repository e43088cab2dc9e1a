/*
 * Lays out section headers and empty states with several kinds of content in each gallery setting,
 * keeps a picture of each screen and checks that the parts shown keep clear of one another. A
 * table of named fills supplies the content, and the fixture builds the views with one shared text
 * cache. Each view is added, filled and settled before its parts are gathered. It is removed again
 * before the next fill, because all of them use the same root view.
 */
#include "CorvelUI/Components/OtherViews/InformativeView.h"
#include "CorvelUI/Components/OtherViews/TitleSectionHeaderView.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"

#include "support/Artwork.h"
#include "support/Gallery.h"
#include "support/Screen.h"
#include "support/ShownParts.h"

namespace corvel {
namespace {

using Style = TitleSectionHeaderView::LayoutStyle;

constexpr char longTitle[] = "An Unreasonably Long Section Title About the Tides and the Moon";

/// How one header of a gallery is filled.
struct Fill {
    // Ends up in the picture's name and in failure messages, so it has to differ from fill to
    // fill.
    std::string name;
    // Runs on a header that already has its cache and style and is in the view tree, but has not
    // been measured yet.
    std::function<void(TitleSectionHeaderView&)> apply;
};

// Built on the first call and kept, so callers may hold the reference for the whole run. The last
// fill sets no title, which shows how a header copes with a button alone.
const std::vector<Fill>& fills() {
    static const std::vector<Fill> all{
        {"plain",
         [](TitleSectionHeaderView& h) {
             h.setTitle("Episodes");
             h.setSubtitle("24");
             h.setSystemStyleButtonTitle("See All");
         }},
        {"long",
         [](TitleSectionHeaderView& h) {
             h.setTitle(longTitle);
             h.setSubtitle("From the Harbour Master's Orchestra");
             // Both titles are on offer, but only one is shown, so the button may be wider than
             // its text needs.
             h.setSystemStyleButtonPossibleTitles({"Edit", "Done"});
             h.setSystemStyleButtonTitle("Edit");
         }},
        {"image",
         [](TitleSectionHeaderView& h) {
             h.setTitle(longTitle);
             h.setImageStyleButtonSize({32, 32});
             h.setImageStyleButtonArtworkCatalog(support::catalogOf(support::picture("#c8265e")));
         }},
        {"missing", [](TitleSectionHeaderView& h) { h.setSystemStyleButtonTitle("Clear"); }},
    };
    return all;
}

using support::GallerySetting;
using support::with;

/// The texts, buttons and images of `container`, but for its first subview, its background.
support::ShownParts shownParts(UIView& container) {
    // Plain pointers are enough, as the container keeps its subviews alive throughout the call.
    std::vector<UIView*> starts;
    for (const auto& subview : container.subviews())
        starts.push_back(subview.get());
    // The callback gives a name to each view that counts as a part and nullopt to the rest. An
    // image view without an image shows nothing and is passed over, and so is the first subview
    // when it is an image view.
    return support::shownParts(container, starts, [&](UIView& view) -> std::optional<std::string> {
        const auto* image = dynamic_cast<UIImageView*>(&view);
        if (dynamic_cast<UIButton*>(&view) || dynamic_cast<MultilineButton*>(&view) ||
            (image && image->image() && &view != container.subviews().front().get()))
            return view.className();
        return std::nullopt;
    });
}

// The container's own width goes along as the extent its parts are held against.
void expectApart(UIView& container, const std::string& what) {
    support::expectApart(shownParts(container), container.bounds().width(), what);
}

class Gallery : public testing::WithParamInterface<GallerySetting>, public support::ScreenTest {
protected:
    // GetParam can be read this early because googletest sets the parameter before it constructs
    // the fixture.
    Gallery() : ScreenTest(GetParam().profile) {
        sorvane_setWantsSorvaneLayoutInsets();
        sorvane_setLayoutInsets(*root, unsetLayoutInsets);
        // Set before a view uses the cache, so that texts are measured for this setting's pixels.
        cache->setDisplayScale(root->traitCollection().displayScale);
        device.flush();
    }

    /// The headers one under another, each as tall as it wants to be.
    std::vector<Ref<TitleSectionHeaderView>> showHeaders(const std::vector<Style>& styles, const Fill& fill) {
        std::vector<Ref<TitleSectionHeaderView>> headers;
        const CGFloat width = root->bounds().width();
        // The first header starts under the status area, not at the top of the screen.
        CGFloat y = root->safeAreaInsets().top;
        for (const Style style : styles) {
            // The height of 44 holds only until the header has been filled and measured below.
            const auto header = make<TitleSectionHeaderView>(CGRect{0, y, width, 44});
            header->setTextDrawingCache(cache);
            // Both size classes get the style, so phones and tablets show the same one whichever
            // class applies.
            header->setCompactLayoutStyle(style);
            header->setRegularLayoutStyle(style);
            header->setIsBottomHairlineVisible(true);
            root->addSubview(header);
            fill.apply(*header);
            // Measured only after the fill, since the content decides the height. Rounding up
            // keeps every header's top a whole number of points below the first one: 27.3 becomes
            // 28.
            const CGFloat height = std::ceil(header->currentPreferredHeight());
            header->setFrame({0, y, width, height});
            headers.push_back(header);
            y += height;
        }
        device.settle(1);
        return headers;
    }

    // Created before the constructor's body runs, which already sets its scale.
    const Ref<Text::Drawing::Cache> cache = make<Text::Drawing::Cache>();
};

TEST_P(Gallery, HeadersOfEveryStyleShowTheirPartsApart) {
    // The styles are split over two screens, seven on the first and six on the second.
    const std::vector<Style> first{Style::short_,     Style::shortGrid,          Style::shortSubtitle,
                                   Style::emphasized, Style::emphasizedSubtitle, Style::inlinePopup,
                                   Style::search};
    const std::vector<Style> second{Style::subtitle,  Style::system,          Style::systemSubtitle,
                                    Style::pageSmall, Style::pageSmallNavBar, Style::pageLarge};
    for (const Fill& fill : fills())
        for (const auto& [half, styles] : {std::pair{1, first}, std::pair{2, second}}) {
            const auto headers = showHeaders(styles, fill);
            // The half is part of the name, as in "headers-plain1-" followed by the setting, so
            // the second screen does not overwrite the first.
            keepPicture("headers-" + fill.name + std::to_string(half) + "-" + GetParam().name);
            for (const auto& header : headers) {
                EXPECT_GE(header->currentPreferredHeight(), 1) << static_cast<int>(header->layoutStyle());
                // The style alone sets the title's first baseline, so parts may reach above the top of a
                // header whose style sits close under what comes before it. At the accessibility sizes the
                // button and the subtitle follow the title's lines wherever those end.
                if (!LargeTextUtilities::isAccessibilityContentSizeCategory()) {
                    // Measured at another height, the header still holds all it shows below its top.
                    for (const auto& [part, frame] : shownParts(*header))
                        EXPECT_LE(frame.maxY(), header->bounds().height() + 0.5) << part;
                    expectApart(*header, fill.name + " header of style " +
                                             std::to_string(static_cast<int>(header->layoutStyle())));
                }
                // Stands outside the condition, so headers are cleared away at the accessibility
                // sizes too.
                header->removeFromSuperview();
            }
        }
}

TEST_P(Gallery, EmptyStatesShowTheirPartsApart) {
    const std::vector<std::pair<std::string, std::function<void(InformativeView&)>>> states{
        {"full",
         [](InformativeView& v) {
             // The drawn square is 48 points with a margin of 8 on each side, 8 + 48 + 8 = 64, so
             // the image has a clear edge around it.
             v.setImage(UIImage::render({64, 64}, 2, [](CGContext& c) {
                 c.fill({8, 8, 48, 48}, UIColor::systemGray());
             }));
             v.setTitle("No Episodes");
             v.setMessage("Episodes you follow appear here, newest first.");
             v.setActionTitle("Browse Shows");
             // The handler does nothing when run, but without one the action button stays hidden
             // and would be missing from the check.
             v.setActionHandler([] {});
         }},
        {"long",
         [](InformativeView& v) {
             v.setTitle(longTitle);
             v.setMessage(
                 "A message long enough to wrap onto several lines, so that the column shows how it keeps "
                 "to a readable width and centres every line it has to show.");
             v.setActionTitle("Look for Something Else to Listen To");
             v.setActionHandler([] {});
             v.setActionButtonSizingMode(InformativeView::ButtonSizingMode::small);
         }},
        {"missing",
         [](InformativeView& v) {
             // There is neither image nor title here, so the message has to stand first in the
             // column.
             v.setMessage("Nothing here.");
             v.setActionTitle("Refresh");
             v.setActionHandler([] {});
         }},
    };
    for (const auto& [name, fill] : states) {
        const auto view = make<InformativeView>(root->bounds());
        // Given before the view is filled, so that its texts are measured through the shared cache
        // from the start.
        view->setTextDrawingCache(cache);
        root->addSubview(view);
        fill(*view);
        device.settle(1);
        keepPicture("empty-" + name + "-" + GetParam().name);
        expectApart(*view, name + " empty state");
        view->removeFromSuperview();
    }
}

// Runs both tests above once for each setting and names each run after its setting.
INSTANTIATE_TEST_SUITE_P(Settings, Gallery, support::phoneAndTabletSettings(), support::galleryTestName);

} // namespace
} // namespace corvel
