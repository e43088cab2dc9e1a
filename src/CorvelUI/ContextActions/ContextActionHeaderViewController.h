#pragma once

#include "CorvelUI/Artwork/Component.h"
#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Support/VTUFontDescriptor.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Constraints/UIStackView.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Controls/UIButton.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"

namespace corvel {

/// The header row of a context-action sheet: the item's artwork, up to three lines of text beside it, an
/// optional play button over the artwork and a disclosure chevron. The host makes one, fills it and hands
/// it to the sheet as a custom row. Main thread only.
class ContextActionHeaderViewController : public UIViewController {
public:
    struct FontCollection {
        VTUFontDescriptor titleDescriptor;
        VTUFontDescriptor subtitleDescriptor;
        VTUFontDescriptor informationDescriptor;

        /// Made once, on first use.
        static const FontCollection& shared();
    };

    static constexpr CGFloat artworkCornerRadius = 4;
    static constexpr CGSize artworkIdealSize{80, 80};
    static constexpr CGFloat margin = 16;
    static constexpr CGFloat textVerticalMargin = 8;
    static constexpr CGFloat playDiscDiameter = 48;
    static constexpr CGFloat playImageLeftInset = 4;
    static constexpr CGFloat baselineSpacing = 24;
    static constexpr int titleLineLimit = 2;
    static constexpr UIColor playImageTint = UIColor::withWhite(0, 0.67);

    ContextActionHeaderViewController();

    UIImageView* chevronImageView() const { return chevronImageView_.get(); }
    Artwork::Component& artworkComponent() const { return *artworkComponent_; }
    UILayoutGuide* artworkGuide() const { return artworkGuide_.get(); }
    UIStackView* titleStack() const { return titleStack_.get(); }
    UIButton* playButton() const { return playButton_.get(); }
    UIVisualEffectView* visualEffectView() const { return visualEffectView_.get(); }

    bool didUsePlayHandler() const { return didUsePlayHandler_; }
    void setDidUsePlayHandler(bool used) { didUsePlayHandler_ = used; }

    /// The play button shows exactly while there is one.
    const Block& playHandler() const { return playHandler_; }
    void setPlayHandler(Block handler);

    /// Read only when the view loads.
    bool allowsChevron() const { return allowsChevron_; }
    void setAllowsChevron(bool allows) { allowsChevron_ = allows; }

    /// Adds the text lines and sets the artwork. Meant to be called once; it loads the view if need be.
    void updateMetadata(std::optional<std::string> title, std::optional<std::string> artistName,
                        std::optional<std::string> albumName, Ref<MPArtworkCatalog> artworkCatalog);
    /// None keeps the artwork shown now.
    void setCatalog(Ref<MPArtworkCatalog> catalog);

    virtual void layoutArtwork();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void makeChevron(std::vector<Ref<NSLayoutConstraint>>& constraints);
    void makePlayButton();
    std::vector<Ref<NSLayoutConstraint>> layoutConstraints();

    FontCollection fontCollection_;
    Ref<UIImageView> chevronImageView_;
    Ref<Artwork::Component> artworkComponent_;
    Ref<UILayoutGuide> artworkGuide_;
    Ref<UIStackView> titleStack_;
    Ref<UIButton> playButton_;
    Ref<UIVisualEffectView> visualEffectView_;
    bool didUsePlayHandler_ = false;
    Block playHandler_;
    bool allowsChevron_ = true;
};

} // namespace corvel
