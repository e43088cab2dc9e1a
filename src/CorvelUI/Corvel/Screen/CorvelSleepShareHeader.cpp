/*
 * Sizes and lays out a header that hosts one view handed to it, and keeps it in step with the text
 * size. The default size comes from a static method, so it needs no header. A change of text size
 * asks for layout and then calls the owner's handler; the layout pass places the hosted view and
 * the hairline from the inherited insets.
 */
#include "CorvelUI/Corvel/Screen/CorvelSleepShareHeader.h"

#include "CorvelUI/Components/BrowseCollectionViews.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Media/Support/VTUFontDescriptor.h"

#include <algorithm>

namespace corvel {

// Checked here at compile time, so that a change which breaks the sizing interface fails in this
// file.
static_assert(BrowseCollectionSizeable<CorvelSleepShareHeader>);

CorvelSleepShareHeader::CorvelSleepShareHeader(CGRect frame)
    : UICollectionReusableView(frame), topHairlineView_(make<UIView>()) {}

CorvelSleepShareHeader::CorvelSleepShareHeader(const NSCoder&) : CorvelSleepShareHeader(CGRect{}) {
    fatalError("init(coder:) has not been implemented");
}

void CorvelSleepShareHeader::init() {
    UICollectionReusableView::init();
    topHairlineView_->setBackgroundColor(Theme::hairlineColor());
    // The header owns the observer, so the callback is bound weakly: a strong one would make a
    // cycle.
    preferredContentSizeDidChangeObserver_ =
        make<NotificationObserver>(VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification,
                                   VTUFontDescriptor::invalidationHandler(),
                                   weakly(this, &CorvelSleepShareHeader::preferredContentSizeDidChange));
}

CGSize CorvelSleepShareHeader::defaultSize(const UITraitCollection&, CGSize containerSize) {
    const CGFloat height =
        LargeTextUtilities::isExtraLargeContentSizeCategory()
            ? LargeTextUtilities::scaledValue(defaultHeight, UIContentSizeCategory::accessibilityLarge)
            : defaultHeight;
    return {containerSize.width, height};
}

void CorvelSleepShareHeader::setSleepShareView(Ref<UIView> view) {
    sleepShareView_ = std::move(view);
    addSubview(sleepShareView_);
    setNeedsLayout();
}

void CorvelSleepShareHeader::preferredContentSizeDidChange() {
    setNeedsLayout();
    // Calls a copy of the handler, so that the callable stays alive even if the call replaces the
    // property.
    if (const auto handler = layoutInvalidationHandler)
        handler(*this);
}

void CorvelSleepShareHeader::layoutSubviews() {
    UICollectionReusableView::layoutSubviews();
    // Added at the first layout and left alone while it is in place: adding it again would bring
    // it to the front at each pass.
    if (topHairlineView_->superview() != this)
        addSubview(topHairlineView_);

    const CGRect bounds = this->bounds();
    const UIEdgeInsets insets = sorvane_inheritedLayoutInsets(*this);
    // The buttons keep at least as much room above and below as at their sides.
    const CGFloat side = std::min(insets.left, insets.right);
    // With insets of 0 above and below, 20 left and 16 right, `side` is 16 and the content insets
    // become 16, 20, 16, 16: a header 84 high leaves the hosted view 52.
    const UIEdgeInsets content{std::max(insets.top, side), insets.left, std::max(insets.bottom, side),
                               insets.right};
    // A view that has since moved to another parent is not this header's to place.
    if (sleepShareView_ && sleepShareView_->superview() == this) {
        sorvane_setLayoutInsets(*sleepShareView_, {});
        sleepShareView_->setFrame(
            flippedHorizontally(bounds.inset(content), effectiveUserInterfaceLayoutDirection(), bounds));
    }
    // One pixel whatever the screen: half a point at scale 2, a third at scale 3.
    topHairlineView_->setFrame({insets.left, 0, bounds.width() - insets.right - insets.left,
                                1 / safeDisplayScale(traitCollection())});
}

} // namespace corvel
