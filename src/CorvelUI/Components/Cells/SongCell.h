#pragma once

#include "CorvelUI/Components/Cells/HorizontalLockupCollectionViewCell.h"
#include "Platform/Media/Widgets/VTUCorvelIndicatorView.h"
#include "Platform/Media/Widgets/VTUHalfTintedTransportButton.h"

namespace corvel {

/// The row of one song or song-like item: an optional track number, the title with an explicit badge, the
/// artist, the album, the duration, a popularity star, a playing indicator, an add button and, in one style,
/// a disclosure chevron, beside the lockup's artwork. Each layout draws the texts in one of two ways,
/// chosen anew: stacked, in the lockup's text stack with small stacks for the number and the badges, or in
/// columns side by side, one drawing view each, in a wide regular-width row. Configured through its
/// properties only; a reused row keeps them until they are set again. Main thread only.
class SongCell : public HorizontalLockupCollectionViewCell {
public:
    using Component = Text::StackView::Component;

    enum class LayoutStyle : uint8_t {
        songsList,
        albumTrackList,
        playlistTrackList,
        compilationTrackList,
        shelfTrackList,
        gridTrackList,
        seasonsList,
    };

    /// Every style of a list of tracks of one collection.
    static constexpr bool isTrackList(LayoutStyle style) {
        return style != LayoutStyle::songsList && style != LayoutStyle::seasonsList;
    }
    static constexpr bool isShelfOrGridTrackList(LayoutStyle style) {
        return style == LayoutStyle::shelfTrackList || style == LayoutStyle::gridTrackList;
    }
    /// The styles without artwork, whose number stands in its place.
    static constexpr bool isAlbumOrCompilationTrackList(LayoutStyle style) {
        return style == LayoutStyle::albumTrackList || style == LayoutStyle::compilationTrackList;
    }

    /// The row's texts, one component each, made once for the row's life.
    struct TextComponents {
        TextComponents();

        Ref<Component> trackNumber;
        Ref<Component> title;
        Ref<Component> explicit_;
        Ref<Component> popularity;
        Ref<Component> artistName;
        Ref<Component> albumTitle;
        Ref<Component> duration;
    };

    /// Held free for the add button's room, and for below the artwork at the largest text sizes.
    static constexpr CGFloat defaultAlbumArtworkVerticalPaddingForAccessibilitySizes = 24;

    /// Below this width a regular-width row still stacks its texts.
    static constexpr CGFloat columnsMinimumWidth = 465;

    explicit SongCell(CGRect frame = {});
    ~SongCell() override;

    static std::string reuseIdentifier() { return "SongCell"; }

    /// Of a row in a list of songs: the container's width, and a height measured before any row exists.
    static CGSize defaultSize(const UITraitCollection& traits, CGSize containerSize);
    static CGSize defaultSize(const UITraitCollection& traits, LayoutStyle style, CGSize containerSize);

    /// The artwork's size at the user's text size now: 48 points, grown at the largest sizes.
    static CGSize staticArtworkSize();
    static CGSize artworkFittingSize(const UITraitCollection& traits, CGSize containerSize,
                                     UIEdgeInsets layoutInsets);

    static Text::LabelProperties trackNumberLabelProperties();

    /// How wide the widest number of a list whose largest number is `maximumTrackNumber` is drawn.
    static CGFloat trackNumberColumnWidth(int maximumTrackNumber,
                                          const Text::LabelProperties& labelProperties,
                                          Text::Drawing::Cache& textDrawingCache, CGSize allowedSize);

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::string& artistName() const { return artistName_; }
    void setArtistName(std::string name);
    const std::string& albumTitle() const { return albumTitle_; }
    void setAlbumTitle(std::string title);
    /// In seconds; none shows at 0.
    TimeInterval duration() const { return duration_; }
    void setDuration(TimeInterval duration);

    /// A prominent row is drawn in the tint: its texts, and a pale wash of it behind the row.
    bool isProminentItem() const { return isProminentItem_; }
    void setIsProminentItem(bool prominent);
    bool isExplicit() const { return isExplicit_; }
    void setIsExplicit(bool isExplicit);
    /// From 0 to 1.
    std::optional<CGFloat> popularity() const { return popularity_; }
    void setPopularity(std::optional<CGFloat> popularity);
    /// At least as popular as the user's threshold.
    bool isPopular() const;

    bool supportsLibraryAddKeepLocalButton() const { return supportsLibraryAddKeepLocalButton_; }
    void setSupportsLibraryAddKeepLocalButton(bool supports);
    bool requiresLibraryAddKeepLocalButtonSpacing() const {
        return requiresLibraryAddKeepLocalButtonSpacing_;
    }
    void setRequiresLibraryAddKeepLocalButtonSpacing(bool required);

    LayoutStyle layoutStyle() const { return layoutStyle_; }
    void setLayoutStyle(LayoutStyle style);

    /// None and 0 show no number.
    std::optional<int> trackNumber() const { return trackNumber_; }
    void setTrackNumber(std::optional<int> number);
    /// The number whose digits the number column is made wide enough for. It takes the first number set
    /// while it is none; rows that share a column should be given one value.
    std::optional<int> maximumTrackNumberForSizing() const { return maximumTrackNumberForSizing_; }
    void setMaximumTrackNumberForSizing(std::optional<int> number) { maximumTrackNumberForSizing_ = number; }

    /// Level bars over the artwork, or in place of the number when there is no artwork.
    bool wantsCorvelIndicator() const { return wantsCorvelIndicator_; }
    void setWantsCorvelIndicator(bool wants);
    VTUCorvelIndicatorPlaybackState playbackState() const { return playbackState_; }
    void setPlaybackState(VTUCorvelIndicatorPlaybackState state);

    bool wantsAddButton() const { return wantsAddButton_; }
    void setWantsAddButton(bool wants);
    /// A selected add button shows a checkmark.
    bool isAddButtonSelected() const { return isAddButtonSelected_; }
    void setIsAddButtonSelected(bool selected);
    /// Runs on a tap of the add button.
    std::function<void(SongCell&)> addButtonHandler;
    /// Runs after a change of the text size changed what the row needs, for its owner to lay out again.
    std::function<void(SongCell&)> layoutInvalidationHandler;

    const std::string& accessibilityTrackNumberString() const;
    const std::string& accessibilityDurationString() const;

    void setIsDisabled(bool disabled) override;
    void setEditing(bool editing) override;
    void prepareForReuse() override;

    const TextComponents& textComponents() const { return textComponents_; }

    // The views that the row shows, once made.
    VTUHalfTintedTransportButton& addButton();
    UIImageView& chevronImageView();
    VTUCorvelIndicatorView* corvelIndicatorView() const { return corvelIndicatorView_.get(); }
    Text::Drawing::View* trackNumberTextDrawingView() const { return trackNumberTextDrawingView_.get(); }
    Text::Drawing::View* titleTextDrawingView() const { return titleTextDrawingView_.get(); }
    Text::Drawing::View* explicitBadgeTextDrawingView() const { return explicitBadgeTextDrawingView_.get(); }
    Text::Drawing::View* artistTextDrawingView() const { return artistTextDrawingView_.get(); }
    Text::Drawing::View* albumTextDrawingView() const { return albumTextDrawingView_.get(); }
    Text::Drawing::View* durationTextDrawingView() const { return durationTextDrawingView_.get(); }
    Text::StackView* trackNumberTextStackView() const { return trackNumberTextStackView_.get(); }
    Text::StackView* explicitBadgeTextStackView() const { return explicitBadgeTextStackView_.get(); }
    Text::StackView* popularityBadgeTextStackView() const { return popularityBadgeTextStackView_.get(); }

protected:
    void init() override;
    void layoutSubviews() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;
    void handlePreferredContentSizeDidChangeNotification(const Notification& notification) override;

private:
    struct Pass;

    void applyLayoutStyle();
    void applyDisabledState();
    void setText(std::string& field, std::string value, Component& component);

    // Texts: their styles and the views that draw them.
    static bool usesStackedText(const UITraitCollection& traits, CGFloat width);
    void configureTextViews(const UITraitCollection& traits, CGFloat width);
    void arrangeStackedViews();
    void arrangeColumnViews();
    Ref<Text::Drawing::View> makeDrawingView() const;
    void ensureInContentView(Text::Drawing::View& view);
    std::pair<CGFloat, CGFloat> trackNumberColumnWidths(CGFloat minimumWidth, CGRect bounds,
                                                        CGRect layoutRect) const;

    // The steps of a layout.
    void layOutArtwork(Pass& pass);
    void layOutTrailingAccessory(Pass& pass, UIView& view);
    void layOutDuration(Pass& pass);
    void layOutStackedText(Pass& pass);
    void layOutColumns(Pass& pass);
    void layOutIndicator(Pass& pass);
    void layOutPopularity(Pass& pass);
    Text::Drawing::Context measure(const std::string& text, const Component& component, CGFloat width,
                                   CGFloat height) const;
    CGFloat baselineY(const Pass& pass, const Component& component,
                      const Text::Drawing::Context& context) const;
    void place(const Pass& pass, Text::Drawing::View& view, const Text::Drawing::Context& context, CGFloat x,
               CGFloat y) const;
    Ref<Text::StackView> makeBadgeStack(const Ref<Component>& component) const;

    std::string title_;
    std::string artistName_;
    std::string albumTitle_;
    TimeInterval duration_ = 0;
    bool isProminentItem_ = false;
    bool isExplicit_ = false;
    std::optional<CGFloat> popularity_;
    bool supportsLibraryAddKeepLocalButton_ = true;
    bool requiresLibraryAddKeepLocalButtonSpacing_ = false;
    LayoutStyle layoutStyle_ = LayoutStyle::songsList;
    std::optional<int> trackNumber_;
    std::optional<int> maximumTrackNumberForSizing_;
    bool wantsCorvelIndicator_ = false;
    bool wantsAddButton_ = false;
    bool isAddButtonSelected_ = false;
    VTUCorvelIndicatorPlaybackState playbackState_ = VTUCorvelIndicatorPlaybackState::none;

    Ref<Text::Drawing::View> trackNumberTextDrawingView_;
    Ref<Text::Drawing::View> titleTextDrawingView_;
    Ref<Text::Drawing::View> explicitBadgeTextDrawingView_;
    Ref<Text::Drawing::View> popularityBadgeTextDrawingView_;
    Ref<Text::Drawing::View> artistTextDrawingView_;
    Ref<Text::Drawing::View> albumTextDrawingView_;
    Ref<Text::Drawing::View> durationTextDrawingView_;
    Ref<Text::StackView> trackNumberTextStackView_;
    Ref<Text::StackView> explicitBadgeTextStackView_;
    Ref<Text::StackView> popularityBadgeTextStackView_;
    Ref<VTUCorvelIndicatorView> corvelIndicatorView_;
    const TextComponents textComponents_;
    Ref<VTUHalfTintedTransportButton> addButton_;
    Ref<UIImageView> chevronImageView_;
};

} // namespace corvel
