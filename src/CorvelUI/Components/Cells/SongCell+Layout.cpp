#include "CorvelUI/Components/Cells/SongCell.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"

namespace corvel {
namespace {

/// How far the content view starts from the row's leading edge, which is the right edge for a row that reads
/// right to left: the separator's inset counts from there, whichever side the reorder control takes.
CGFloat contentLeadingOffset(const UIView& content) {
    const UIView* row = content.superview();
    if (row && row->isRightToLeft())
        return row->bounds().maxX() - content.frame().maxX();
    return content.frame().minX();
}

/// Between the pieces of a row: the artwork or a chevron, a button and the duration, and what follows.
constexpr CGFloat pieceSpacing = 12;

/// A list of songs in regular width keeps this much free at its trailing end.
constexpr CGFloat songsListTrailingReservation = 126;

/// How far in from the content's leading edge an album's track numbers are centred, when compact.
constexpr CGFloat albumNumberCentre = 30;

/// The least room of a number column that stands before the title.
constexpr CGFloat shelfNumberColumnMinimum = 24;
constexpr CGFloat listNumberColumnMinimum = 36;

/// Between the artwork and the texts below it, at the largest sizes.
constexpr CGFloat textBelowArtwork = 4;

/// Every duration is drawn in a box at least as wide as this one, so that they line up.
constexpr char durationTemplate[] = "00:00";

/// A column below this width is not worth showing.
constexpr CGFloat narrowestAlbumColumn = 120;
constexpr CGFloat columnGap = 16;

/// In columns, a list's number stands this far in from the texts' leading edge.
constexpr CGFloat columnNumberInset = 8;

/// Where the popularity star is centred, in the row's leading margin before the texts: near the edge of a
/// compact row, just outside the content's edge of a regular one, and at the largest text sizes this far
/// inside the layout's edge.
constexpr CGFloat compactStarCentre = 4;
constexpr CGFloat regularStarCentre = -2;
constexpr CGFloat accessibilityStarInset = 8;

/// The artist column of a track list without album column ends this far before the trailing end.
constexpr CGFloat fixedTrailingColumns = 301;

} // namespace

/// What one layout works out and passes from step to step. Frames are left to right; `flip` turns them
/// the way the row reads.
struct SongCell::Pass {
    CGRect bounds;
    CGRect initialRect;
    /// What the texts still have; its top and height never change.
    CGRect rect;
    CGFloat scale = 1;
    UIUserInterfaceLayoutDirection direction = UIUserInterfaceLayoutDirection::leftToRight;
    bool regular = false;
    bool compact = false;
    /// At the largest text sizes.
    bool accessibility = false;
    bool stacked = true;
    bool showsArtwork = false;
    bool accessibilityStacked = false;
    bool songsListWide = false;
    bool showsDuration = false;
    std::optional<CGFloat> separatorLeft;

    CGRect flip(CGRect frame) const { return flippedHorizontally(frame, direction, bounds); }
    CGRect unflip(CGRect frame) const { return horizontallyMirrored(frame, direction, bounds); }
    CGRect vcenter(CGRect frame, CGRect area) const {
        return centeringAlong(frame, LayoutAxis::vertical, area, scale);
    }
    void shrinkTrailing(CGFloat width) { rect.size.width -= width; }
    void advanceLeading(CGFloat distance) {
        rect.origin.x += distance;
        rect.size.width -= distance;
    }
};

void SongCell::layoutSubviews() {
    const UIEdgeInsets separatorAtStart = separatorInset();
    HorizontalLockupCollectionViewCell::layoutSubviews();
    UIView& content = contentView();
    const UITraitCollection traits = traitCollection();
    Pass pass;
    pass.bounds = content.bounds();
    pass.initialRect = pass.rect = pass.bounds.inset(sorvane_inheritedLayoutInsets(content));
    pass.scale = safeDisplayScale(traits);
    pass.direction = effectiveUserInterfaceLayoutDirection();
    pass.regular = traits.horizontalSizeClass == UIUserInterfaceSizeClass::regular;
    pass.compact = traits.horizontalSizeClass == UIUserInterfaceSizeClass::compact;
    pass.accessibility =
        LargeTextUtilities::isContentSizeCategoryLarger(UIContentSizeCategory::accessibilityLarge);
    configureTextViews(traits, pass.bounds.width());
    pass.stacked = usesStackedText(traits, pass.bounds.width());
    // Artwork of no size, as album track lists have, shows nothing and takes no room.
    const UIImageView& artwork = *artworkComponent()->imageView();
    pass.showsArtwork = !artwork.isHidden() && !artwork.bounds().isEmpty();
    pass.accessibilityStacked = pass.accessibility && pass.showsArtwork && pass.compact;
    pass.songsListWide = layoutStyle() == LayoutStyle::songsList && pass.regular;

    if (pass.showsArtwork)
        layOutArtwork(pass);
    if (layoutStyle() == LayoutStyle::seasonsList)
        layOutTrailingAccessory(pass, chevronImageView());
    if (wantsAddButton())
        layOutTrailingAccessory(pass, addButton());
    layOutDuration(pass);
    if (pass.songsListWide)
        pass.shrinkTrailing(songsListTrailingReservation);
    pass.stacked ? layOutStackedText(pass) : layOutColumns(pass);
    layOutIndicator(pass);
    if (!pass.separatorLeft)
        pass.separatorLeft = contentLeadingOffset(content) + proposedHorizontalLockupSeparatorInset().left;
    layOutPopularity(pass);

    if (!allowsCustomBottomSeparator()) {
        const UIEdgeInsets wanted{separatorAtStart.top, *pass.separatorLeft, separatorAtStart.bottom,
                                  separatorAtStart.right};
        if (isNotApproximatelyEqual(wanted, separatorInset()))
            setSeparatorInset(wanted);
    }
}

// MARK: Measuring and placing

Text::Drawing::Context SongCell::measure(const std::string& text, const Component& component, CGFloat width,
                                         CGFloat height) const {
    return textDrawingCache()->textDrawingContext(text, component.labelProperties(), {width, height});
}

CGFloat SongCell::baselineY(const Pass& pass, const Component& component,
                            const Text::Drawing::Context& context) const {
    return pass.rect.minY() +
           component.labelProperties().scaledDefaultFirstBaselineOffset(component.textValue()) -
           context.firstBaselineOffsetFromTop;
}

void SongCell::place(const Pass& pass, Text::Drawing::View& view, const Text::Drawing::Context& context,
                     CGFloat x, CGFloat y) const {
    const CGSize size = context.boundingSize;
    view.setTextDrawingContext(context);
    view.setBounds({0, 0, size.width, size.height});
    view.setCenter(pass.flip({x, y, size.width, size.height}).center());
}

Ref<Text::StackView> SongCell::makeBadgeStack(const Ref<Component>& component) const {
    auto stack = make<Text::StackView>();
    stack->add(component);
    stack->setIsDisabled(isDisabled());
    return stack;
}

// MARK: Steps

void SongCell::layOutArtwork(Pass& pass) {
    const CGFloat gap = trackNumber() ? pieceSpacing : artworkEdgeInsets().right;
    UIImageView& image = *artworkComponent()->imageView();
    const CGRect artwork = pass.unflip(image.frame());
    if (!pass.accessibility || pass.regular) {
        pass.advanceLeading(gap + (artwork.minX() + staticArtworkSize().width - pass.rect.minX()));
        return;
    }
    // At the largest sizes the texts run across the row, below the artwork's top.
    artworkComponent()->updateContentsAndLayout(
        pass.flip({artwork.minX(), pass.rect.minY() + defaultAlbumArtworkVerticalPaddingForAccessibilitySizes,
                   artwork.width(), artwork.height()}),
        pass.scale);
}

void SongCell::layOutTrailingAccessory(Pass& pass, UIView& view) {
    const CGSize size = view.sizeThatFits({});
    const CGRect frame = pass.vcenter(
        {pass.rect.maxX() - size.width, pass.unflip(view.frame()).minY(), size.width, size.height},
        pass.rect);
    view.setFrame(pass.flip(frame));
    pass.shrinkTrailing(size.width + pieceSpacing);
}

void SongCell::layOutDuration(Pass& pass) {
    const Component& duration = *textComponents_.duration;
    const bool numberHidesIt = trackNumber() && !isTrackList(layoutStyle());
    pass.showsDuration =
        !duration.textValue().empty() && pass.regular && !numberHidesIt && textDrawingCache() != nullptr;
    if (!pass.showsDuration) {
        if ((duration.textValue().empty() || !pass.regular || numberHidesIt) && durationTextDrawingView_)
            durationTextDrawingView_->removeFromSuperview();
        return;
    }
    if (!durationTextDrawingView_)
        durationTextDrawingView_ = makeDrawingView();
    contentView().addSubview(durationTextDrawingView_);
    // An hour or more takes the room it needs, rather than being cut short.
    const CGFloat width = std::max(measure(durationTemplate, duration, 0, 0).boundingSize.width,
                                   measure(duration.textValue(), duration, 0, 0).boundingSize.width);
    const Text::Drawing::Context context = measure(duration.textValue(), duration, width, pass.rect.height());
    durationTextDrawingView_->setTextDrawingContext(context);
    durationTextDrawingView_->setBounds({0, 0, width, context.boundingSize.height});
    CGRect frame{pass.rect.maxX() - width, 0, width, context.boundingSize.height};
    frame = pass.stacked ? pass.vcenter(frame, pass.bounds)
                         : CGRect{frame.minX(), baselineY(pass, duration, context), width, frame.height()};
    durationTextDrawingView_->setCenter(pass.flip(frame).center());
    if (!pass.songsListWide)
        pass.shrinkTrailing(width + pieceSpacing);
}

void SongCell::layOutStackedText(Pass& pass) {
    const Ref<Text::Drawing::Cache>& cache = textDrawingCache();
    Text::StackView& text = *textStackView();
    // At the largest sizes the texts start below the artwork, which stands at the top of the row.
    const CGFloat textTop =
        pass.rect.minY() + (pass.accessibilityStacked
                                ? defaultAlbumArtworkVerticalPaddingForAccessibilitySizes +
                                      staticArtworkSize().height + textBelowArtwork
                                : 0);
    const CGFloat textHeight = pass.rect.maxY() - textTop;

    CGSize badge;
    if (isExplicit()) {
        if (!explicitBadgeTextStackView_)
            explicitBadgeTextStackView_ = makeBadgeStack(textComponents_.explicit_);
        explicitBadgeTextStackView_->setTextDrawingCache(cache);
        explicitBadgeTextStackView_->setHidden(false);
        if (explicitBadgeTextStackView_->superview() != &contentView())
            contentView().addSubview(explicitBadgeTextStackView_);
        badge = explicitBadgeTextStackView_->sizeThatFits(pass.bounds.size);
        pass.shrinkTrailing(badge.width);
    }

    const auto placeText = [&] {
        const CGFloat width = text.sizeThatFits(pass.rect.size).width;
        text.setFrame(pass.flip({pass.rect.minX(), textTop, width, textHeight}));
    };
    if (!trackNumber()) {
        // A row that lost its number keeps no trace of it.
        if (trackNumberTextStackView_)
            trackNumberTextStackView_->removeFromSuperview();
        placeText();
    } else {
        if (!trackNumberTextStackView_)
            trackNumberTextStackView_ = makeBadgeStack(textComponents_.trackNumber);
        Text::StackView& number = *trackNumberTextStackView_;
        number.setTextDrawingCache(cache);
        number.setHidden(false);
        if (number.superview() != &contentView())
            contentView().addSubview(trackNumberTextStackView_);
        const LayoutStyle style = layoutStyle();
        const bool shelf = isShelfOrGridTrackList(style);
        const auto [column, contentWidth] = trackNumberColumnWidths(
            shelf ? shelfNumberColumnMinimum : listNumberColumnMinimum, pass.bounds, pass.rect);
        const CGFloat height = number.sizeThatFits(pass.rect.size).height;
        const CGFloat width = shelf ? column : contentWidth;
        CGRect frame{pass.rect.minX(), 0, width, height};
        const CGFloat contentLeft = contentLeadingOffset(contentView());
        if (isAlbumOrCompilationTrackList(style) && pass.regular) {
            pass.advanceLeading(std::max(contentWidth + pieceSpacing, shelfNumberColumnMinimum));
            pass.separatorLeft = contentLeft + pass.initialRect.minX();
        } else if (isAlbumOrCompilationTrackList(style)) {
            frame.origin.x = pass.bounds.minX() - roundValue(width * 0.5, pass.scale) + albumNumberCentre;
            const CGFloat textLeft = column + columnGap;
            pass.rect.size.width -= textLeft - pass.rect.minX();
            pass.rect.origin.x = textLeft;
        } else if (shelf && pass.accessibility && pass.compact) {
            frame.origin = {pass.rect.minX() + staticArtworkSize().width + columnGap,
                            artworkComponent()->imageView()->frame().minY()};
            pass.separatorLeft = contentLeft + pass.initialRect.minX();
        } else if (shelf) {
            pass.advanceLeading(std::max(contentWidth + pieceSpacing, shelfNumberColumnMinimum));
            pass.separatorLeft = contentLeft + pass.initialRect.minX();
        } else {
            // The number's box is as wide as the widest number of the list, and the text follows it.
            pass.advanceLeading(width);
        }
        number.setBounds({0, 0, width, height});
        placeText();
        if (!pass.accessibilityStacked)
            frame = pass.vcenter(frame, pass.bounds);
        else if (!shelf)
            // Below the artwork, on the title's first line.
            frame.origin.y =
                text.frame().minY() + text.firstBaselineOffsetFromTop() - number.firstBaselineOffsetFromTop();
        number.setCenter(pass.flip(frame).center());
    }

    if (isExplicit()) {
        const CGRect textFrame = pass.unflip(text.frame());
        CGFloat x = textFrame.maxX();
        for (const auto& metrics : text.componentLayoutMetrics())
            if (metrics.component->isEqual(*textComponents_.title))
                x = textFrame.minX() + metrics.frame.maxX();
        Text::StackView& explicitBadge = *explicitBadgeTextStackView_;
        // Sized first, so that its baseline is that of its new bounds.
        explicitBadge.setBounds({0, 0, badge.width, badge.height});
        const CGFloat y = text.frame().minY() + text.firstBaselineOffsetFromTop() -
                          explicitBadge.firstBaselineOffsetFromTop();
        explicitBadge.setCenter(pass.flip({x, y, badge.width, badge.height}).center());
    }
    if (!pass.separatorLeft && leadingSeparatorAlignment() == LeadingSeparatorAlignment::alignedWithText)
        pass.separatorLeft = contentLeadingOffset(contentView()) + pass.unflip(text.frame()).minX();
}

void SongCell::layOutColumns(Pass& pass) {
    if (!textDrawingCache())
        return;
    const LayoutStyle style = layoutStyle();
    const bool albumGroup = isAlbumOrCompilationTrackList(style);
    CGFloat column = pass.rect.maxX() * 0.25;
    const CGFloat artistReach =
        style == LayoutStyle::playlistTrackList || style == LayoutStyle::compilationTrackList
            ? fixedTrailingColumns
            : pass.rect.maxX() * 0.5;

    if ((column >= narrowestAlbumColumn || !albumGroup) && albumTextDrawingView_) {
        ensureInContentView(*albumTextDrawingView_);
        const Component& album = *textComponents_.albumTitle;
        const auto context = measure(album.textValue(), album, column - columnGap, pass.rect.height());
        place(pass, *albumTextDrawingView_, context, pass.rect.maxX() - column + columnGap,
              baselineY(pass, album, context));
        pass.shrinkTrailing(column);
    } else if (column < narrowestAlbumColumn && albumGroup) {
        if (albumTextDrawingView_)
            albumTextDrawingView_->removeFromSuperview();
        column = pass.rect.maxX() - artistReach;
    }

    if (artistTextDrawingView_) {
        const Component& artist = *textComponents_.artistName;
        if (artist.textValue().empty()) {
            artistTextDrawingView_->setTextDrawingContext(measure(artist.textValue(), artist, 0, 0));
        } else {
            if (pass.showsDuration && !albumTextDrawingView_)
                column = pass.unflip(durationTextDrawingView_->frame()).minX() -
                         (pass.rect.maxX() - column + columnGap);
            const auto context = measure(artist.textValue(), artist, column - columnGap, pass.rect.height());
            place(pass, *artistTextDrawingView_, context, pass.rect.maxX() - column + columnGap,
                  baselineY(pass, artist, context));
            pass.shrinkTrailing(column);
        }
    }

    CGFloat numberColumn = 0;
    const bool showsNumber = trackNumberTextDrawingView_ && trackNumberTextDrawingView_->superview();
    if (showsNumber) {
        trackNumberTextDrawingView_->setHidden(false);
        const CGFloat minimum = albumGroup ? shelfNumberColumnMinimum : listNumberColumnMinimum;
        const CGFloat contentWidth = trackNumberColumnWidths(minimum, pass.bounds, pass.rect).second;
        numberColumn = std::max(contentWidth + pieceSpacing, minimum);
        const Component& number = *textComponents_.trackNumber;
        const auto context = measure(number.textValue(), number, numberColumn, pass.rect.height());
        place(pass, *trackNumberTextDrawingView_, context,
              pass.rect.minX() + (albumGroup ? 0 : columnNumberInset), baselineY(pass, number, context));
        pass.separatorLeft = contentLeadingOffset(contentView()) + pass.initialRect.minX();
    }

    CGFloat badgeWidth = 0;
    if (isExplicit() && explicitBadgeTextDrawingView_) {
        const Component& badge = *textComponents_.explicit_;
        const auto context = measure(badge.textValue(), badge, pass.bounds.width(), pass.bounds.height());
        explicitBadgeTextDrawingView_->setTextDrawingContext(context);
        badgeWidth = context.boundingSize.width;
        pass.shrinkTrailing(badgeWidth);
    }

    if (!titleTextDrawingView_)
        return;
    const Component& title = *textComponents_.title;
    const CGFloat x = showsNumber ? pass.unflip(trackNumberTextDrawingView_->frame()).minX() + numberColumn
                                  : pass.rect.minX();
    const auto context =
        measure(title.textValue(), title, pass.rect.width() - numberColumn, pass.rect.height());
    place(pass, *titleTextDrawingView_, context, x, baselineY(pass, title, context));
    if (!pass.separatorLeft && leadingSeparatorAlignment() == LeadingSeparatorAlignment::alignedWithText)
        pass.separatorLeft =
            contentLeadingOffset(contentView()) + pass.unflip(titleTextDrawingView_->frame()).minX();
    if (isExplicit() && explicitBadgeTextDrawingView_) {
        const CGFloat height = titleTextDrawingView_->bounds().height();
        explicitBadgeTextDrawingView_->setBounds({0, 0, badgeWidth, height});
        explicitBadgeTextDrawingView_->setCenter(
            pass.flip({pass.unflip(titleTextDrawingView_->frame()).maxX(),
                       titleTextDrawingView_->frame().minY(), badgeWidth, height})
                .center());
    }
}

void SongCell::layOutIndicator(Pass& pass) {
    if (!wantsCorvelIndicator()) {
        artworkComponent()->setForegroundOverlayColor(UIColor::clear());
        if (corvelIndicatorView_) {
            corvelIndicatorView_->removeFromSuperview();
            corvelIndicatorView_ = nullptr;
        }
        return;
    }
    if (!corvelIndicatorView_) {
        corvelIndicatorView_ = make<VTUCorvelIndicatorView>();
        corvelIndicatorView_->setNumberOfLevels(4);
    }
    VTUCorvelIndicatorView& indicator = *corvelIndicatorView_;
    indicator.setPlaybackState(playbackState());
    contentView().addSubview(corvelIndicatorView_);
    indicator.sizeToFit();
    if (pass.showsArtwork) {
        artworkComponent()->setForegroundOverlayColor(Theme::corvelIndicatorBackgroundColor());
        indicator.setLevelGuttersColor(UIColor::white());
        indicator.setCenter(artworkComponent()->imageView()->center());
        return;
    }
    const auto shown = [this](UIView* view) {
        return view && view->superview() == &contentView() && !view->isHidden();
    };
    // The bars stand on the number's baseline, in its place.
    UIView* number = nullptr;
    CGFloat numberBaseline = 0;
    if (shown(trackNumberTextDrawingView_.get())) {
        number = trackNumberTextDrawingView_.get();
        numberBaseline = trackNumberTextDrawingView_->firstBaselineOffsetFromTop();
    } else if (shown(trackNumberTextStackView_.get())) {
        number = trackNumberTextStackView_.get();
        numberBaseline = trackNumberTextStackView_->firstBaselineOffsetFromTop();
    }
    if (!number) {
        indicator.removeFromSuperview();
        return;
    }
    indicator.setLevelGuttersColor(Theme::tintColor());
    indicator.setCenter(number->center());
    CGRect frame = indicator.frame();
    frame.origin.y = number->frame().minY() + numberBaseline - indicator.bounds().height();
    indicator.setFrame(frame);
    number->setHidden(true);
}

void SongCell::layOutPopularity(Pass& pass) {
    if (layoutStyle() != LayoutStyle::albumTrackList || !isPopular()) {
        // A row that is no longer a popular album track shows no star of its former item.
        if (popularityBadgeTextStackView_)
            popularityBadgeTextStackView_->removeFromSuperview();
        return;
    }
    if (!popularityBadgeTextStackView_)
        popularityBadgeTextStackView_ = makeBadgeStack(textComponents_.popularity);
    Text::StackView& star = *popularityBadgeTextStackView_;
    star.setTextDrawingCache(textDrawingCache());
    star.setHidden(false);
    if (star.superview() != &contentView())
        contentView().addSubview(popularityBadgeTextStackView_);
    // The star's own size, which only it knows; the layout gives it a place.
    const CGSize size = star.sizeThatFits(pass.bounds.size);
    star.setBounds({0, 0, size.width, size.height});
    const CGFloat regularX =
        pass.accessibility ? pass.initialRect.minX() + accessibilityStarInset : regularStarCentre;
    const CGFloat x = pass.regular ? regularX : compactStarCentre;
    const CGFloat y = pass.bounds.height() * (pass.accessibility ? 0.25 : 0.5);
    star.setCenter({flippedHorizontally(x, pass.direction, pass.bounds), y});
}

} // namespace corvel
