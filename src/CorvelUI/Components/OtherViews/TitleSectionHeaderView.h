#pragma once

#include "CorvelUI/Artwork/Placeholder.h"
#include "CorvelUI/Components/Text/Stacking/TextStackView.h"
#include "CorvelUI/Components/Text/TextLayout.h"
#include "Platform/Media/Model/MPArtworkCatalog.h"
#include "Platform/Media/Widgets/MPButton.h"
#include "Platform/UI/Collections/UICollectionReusableView.h"

namespace corvel {

class NavigationBarBackgroundView;
class NotificationObserver;

/// The header above a section of a list or grid: a title, optionally a subtitle on the same line after it,
/// and optionally one trailing control, a round image button or a text button. It can keep room free at its
/// trailing end for a view of its user's, draw hairlines along its edges, and show a blurred background while
/// its table layout pins it over the rows. The style in effect follows the horizontal size class. It has no
/// reuse hook: its user sets what it shows each time. A hidden one with `forSizing` measures header heights
/// through `currentPreferredHeight`. Main thread only.
class TitleSectionHeaderView : public UICollectionReusableView, public TextCaching {
public:
    enum class LayoutStyle {
        short_,
        shortGrid,
        shortSubtitle,
        emphasized,
        emphasizedSubtitle,
        inlinePopup,
        search,
        subtitle,
        system,
        systemSubtitle,
        pageSmall,
        pageSmallNavBar,
        pageLarge,
    };

    /// A title for the text button, styled at the text size in force when it was made.
    struct SystemButtonAttributedTitle {
        enum class Style { system = 0, emphasized = 1 };

        SystemButtonAttributedTitle(std::string text = "", Style style = Style::system);

        /// The same text and style, styled for the text size in force now.
        SystemButtonAttributedTitle restyled() const { return {text, style}; }

        /// The styled string is not compared.
        bool operator==(const SystemButtonAttributedTitle& other) const {
            return text == other.text && style == other.style;
        }

        std::string text;
        Style style;
        NSAttributedString attributedString;
    };

    explicit TitleSectionHeaderView(CGRect frame = {});
    ~TitleSectionHeaderView() override;

    static std::string reuseIdentifier() { return "TitleSectionHeaderView"; }

    /// Of a header of `style` with a one-line title, worked out without measuring any text.
    static CGSize estimatedSize(CGFloat width, const UITraitCollection& traits, LayoutStyle style);
    /// `value` grown as the title font of `style` has with the text size.
    static CGFloat scaledValue(CGFloat value, LayoutStyle style);

    /// A measuring header neither takes a view that is shown elsewhere nor lets go of one.
    virtual bool forSizing() const { return forSizing_; }
    virtual void setForSizing(bool forSizing) { forSizing_ = forSizing; }
    virtual const std::string& title() const { return title_; }
    virtual void setTitle(std::string title);
    virtual int titleMaximumNumberOfLines() const { return titleMaximumNumberOfLines_; }
    virtual void setTitleMaximumNumberOfLines(int lines);
    virtual const std::string& subtitle() const { return subtitle_; }
    virtual void setSubtitle(std::string subtitle);

    // The image button shows while it has a placeholder or a catalog.
    virtual const std::optional<Artwork::Placeholder>& imageStyleButtonArtworkPlaceholder() const {
        return imageStyleButtonArtworkPlaceholder_;
    }
    virtual void setImageStyleButtonArtworkPlaceholder(std::optional<Artwork::Placeholder> placeholder);
    virtual const Ref<MPArtworkCatalog>& imageStyleButtonArtworkCatalog() const {
        return imageStyleButtonArtworkCatalog_;
    }
    virtual void setImageStyleButtonArtworkCatalog(Ref<MPArtworkCatalog> catalog);
    virtual CGSize imageStyleButtonSize() const { return imageStyleButtonSize_; }
    virtual void setImageStyleButtonSize(CGSize size);

    /// The text button shows while its title is not empty. A title that is among the possible ones takes
    /// that one's style.
    virtual const std::string& systemStyleButtonTitle() const {
        return systemStyleButtonAttributedTitle_.text;
    }
    virtual void setSystemStyleButtonTitle(const std::string& title);
    virtual const SystemButtonAttributedTitle& systemStyleButtonAttributedTitle() const {
        return systemStyleButtonAttributedTitle_;
    }
    virtual void setSystemStyleButtonAttributedTitle(SystemButtonAttributedTitle title);
    /// Every title the text button may show, so that it keeps one width whichever it shows.
    virtual std::vector<std::string> systemStyleButtonPossibleTitles() const;
    virtual void setSystemStyleButtonPossibleTitles(const std::vector<std::string>& titles);
    virtual const std::vector<SystemButtonAttributedTitle>&
    systemStyleButtonPossibleAttributedTitles() const {
        return systemStyleButtonPossibleAttributedTitles_;
    }
    virtual void
    setSystemStyleButtonPossibleAttributedTitles(std::vector<SystemButtonAttributedTitle> titles) {
        systemStyleButtonPossibleAttributedTitles_ = std::move(titles);
    }

    /// Runs on a tap of either button.
    std::function<void(TitleSectionHeaderView&)> buttonHandler;

    virtual LayoutStyle compactLayoutStyle() const { return compactLayoutStyle_; }
    virtual void setCompactLayoutStyle(LayoutStyle style);
    virtual LayoutStyle regularLayoutStyle() const { return regularLayoutStyle_; }
    virtual void setRegularLayoutStyle(LayoutStyle style);
    /// The style in effect.
    virtual LayoutStyle layoutStyle() const { return layoutStyle_; }

    /// Placed in the reserved width at the trailing end, beside a text button.
    virtual const Ref<UIView>& additionalContentView() const { return additionalContentView_; }
    virtual void setAdditionalContentView(Ref<UIView> view);
    virtual CGFloat additionalContentViewReservedWidth() const { return additionalContentViewReservedWidth_; }
    virtual void setAdditionalContentViewReservedWidth(CGFloat width);

    /// Lays the header out if it must and gives the height its content needs.
    virtual CGFloat currentPreferredHeight();

    virtual bool isTopHairlineVisible() const { return isTopHairlineVisible_; }
    virtual void setIsTopHairlineVisible(bool visible);
    virtual bool isBottomHairlineVisible() const { return isBottomHairlineVisible_; }
    virtual void setIsBottomHairlineVisible(bool visible);

    const Ref<Text::Drawing::Cache>& textDrawingCache() const override { return textDrawingCache_; }
    /// Without a cache no text is measured.
    void setTextDrawingCache(Ref<Text::Drawing::Cache> cache) override {
        textDrawingCache_ = std::move(cache);
    }

    /// While pinned over the rows, the header shows a blurred background and no colour of its own.
    virtual bool floating() const { return floating_; }
    virtual void setFloating(bool floating);

    void setBackgroundColor(std::optional<UIColor> color) override;

    /// After a change of the text size, for the header's user to lay out again.
    std::function<void(TitleSectionHeaderView&)> layoutInvalidationHandler;

    UIView* accessibilityAdditionalContentView() const { return additionalContentView_.get(); }
    MPButton* accessibilitySystemStyleButton() const { return systemStyleButton_.get(); }
    UIButton* accessibilityImageButton() const { return imageButton_.get(); }

    Text::Drawing::View& titleTextDrawingView() const { return *titleTextDrawingView_; }
    Text::Drawing::View* subtitleTextDrawingView() const { return subtitleTextDrawingView_.get(); }
    UIView* topHairlineView() const { return topHairlineView_.get(); }
    UIView* bottomHairlineView() const { return bottomHairlineView_.get(); }
    UIView* floatingBackgroundView() const;
    const Text::StackView::Component& titleComponent() const { return *textComponents_.title; }
    const Text::StackView::Component& subtitleComponent() const { return *textComponents_.subtitle; }

    void applyLayoutAttributes(const UICollectionViewLayoutAttributes& attributes) override;
    void sorvane_inheritedLayoutInsetsDidChange() override;

protected:
    void init() override;
    void layoutSubviews() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

private:
    struct TextComponents {
        Ref<Text::StackView::Component> title;
        Ref<Text::StackView::Component> subtitle;
    };
    struct Pass;

    static TextComponents makeTextComponents(LayoutStyle style);
    static VTUFontDescriptor titleFontDescriptor(LayoutStyle style, CGFloat defaultPointSizeAdjustment);
    static Text::LabelProperties titleLabelProperties(LayoutStyle style, CGFloat defaultPointSizeAdjustment,
                                                      int maximumNumberOfLines);

    void setLayoutStyle(LayoutStyle style);
    void applyLayoutStyleForSizeClass();
    void updateTitleLabelProperties();
    void updateSystemStyleButton();
    void preferredContentSizeDidChange();
    void applyBackgroundColorInEffect();
    void setImageButtonImage(Ref<UIImage> image);
    CGSize systemStyleButtonSize(CGRect content);

    // The steps of a layout.
    CGFloat layOutHairlines(CGRect bounds, UIEdgeInsets insets, CGFloat scale);
    void updateImageButton();
    void layOutTitle(Pass& pass);
    void layOutImageButton(Pass& pass);
    void layOutSystemStyleButton(Pass& pass);
    void layOutAdditionalContentView(Pass& pass);
    void layOutSubtitle(Pass& pass);
    void requestImageButtonArtwork(CGSize size, CGFloat scale);

    bool forSizing_ = false;
    std::string title_;
    int titleMaximumNumberOfLines_;
    std::string subtitle_;
    std::optional<Artwork::Placeholder> imageStyleButtonArtworkPlaceholder_;
    Ref<MPArtworkCatalog> imageStyleButtonArtworkCatalog_;
    CGSize imageStyleButtonSize_;
    SystemButtonAttributedTitle systemStyleButtonAttributedTitle_;
    std::vector<SystemButtonAttributedTitle> systemStyleButtonPossibleAttributedTitles_;
    LayoutStyle compactLayoutStyle_ = LayoutStyle::system;
    LayoutStyle regularLayoutStyle_ = LayoutStyle::emphasized;
    Ref<UIView> additionalContentView_;
    CGFloat additionalContentViewReservedWidth_ = 0;
    CGFloat currentPreferredHeight_ = 0;
    bool isTopHairlineVisible_ = false;
    bool isBottomHairlineVisible_ = false;
    Ref<Text::Drawing::Cache> textDrawingCache_;
    TextComponents textComponents_;
    Ref<UIView> topHairlineView_;
    Ref<UIView> bottomHairlineView_;
    const Ref<Text::Drawing::View> titleTextDrawingView_;
    Ref<Text::Drawing::View> subtitleTextDrawingView_;
    Ref<MPButton> systemStyleButton_;
    Ref<UIButton> imageButton_;
    Ref<NavigationBarBackgroundView> floatingBackgroundView_;
    bool floating_ = false;
    LayoutStyle layoutStyle_ = LayoutStyle::system;
    std::optional<UIColor> externalBackgroundColor_;
    Ref<NotificationObserver> preferredContentSizeDidChangeObserver_;
};

} // namespace corvel
