#pragma once

#include "CorvelUI/Corvel/Screen/LyricsTextViewController.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Presentation/UIPresentationController.h"

namespace corvel {

/// What the owner of a lyrics text view controller is told.
class LyricsTextViewControllerDelegate {
public:
    virtual ~LyricsTextViewControllerDelegate() = default;

    virtual void lyricsVisibilityDidChange(LyricsTextViewController&) = 0;
    virtual void lyricsTextRequestsDismissal(LyricsTextViewController&, Block completion) = 0;
    virtual void lyricsTextDidChange(LyricsTextViewController&) = 0;
    virtual void updateLyricsVisibilityStatus() = 0;
};

/// A sheet with a title and a subtitle over a blur, a hairline under them and a long text below, in a
/// lyrics text view controller that it holds as its child. Its navigation item has a Done button that
/// dismisses it. As the adaptive delegate of its presentation it asks for a form sheet in regular width and
/// for over-full-screen otherwise. Its host makes it, sets the three texts and presents it. Main thread only.
class LyricsViewController : public UIViewController,
                             public UIAdaptivePresentationControllerDelegate,
                             public LyricsTextViewControllerDelegate {
public:
    LyricsViewController();
    /// Never decoded.
    explicit LyricsViewController(const NSCoder&);

    const Ref<LyricsTextViewController>& lyricsTextViewController() const {
        return lyricsTextViewController_;
    }
    UILabel& titleLabel() const { return *titleLabel_; }
    UILabel& subtitleLabel() const { return *subtitleLabel_; }

    // Where the parts sit, in points.
    static constexpr CGFloat titleTopSpacing = 20;
    static constexpr CGFloat subtitleTopSpacing = 10;
    static constexpr CGFloat hairlineTopSpacing = 16;

    UIModalPresentationStyle
    adaptivePresentationStyleForPresentationController(UIPresentationController&,
                                                       const UITraitCollection& traits) override;

    void lyricsVisibilityDidChange(LyricsTextViewController&) override;
    /// Dismisses the sheet, animated, and then runs `completion`.
    void lyricsTextRequestsDismissal(LyricsTextViewController&, Block completion) override;
    /// Lets the text scroll inside the sheet.
    void lyricsTextDidChange(LyricsTextViewController&) override;
    /// Nothing here; a subclass may show the change.
    void updateLyricsVisibilityStatus() override {}

protected:
    void viewDidLoad() override;

private:
    const Ref<LyricsTextViewController> lyricsTextViewController_;
    const Ref<UILabel> titleLabel_;
    const Ref<UILabel> subtitleLabel_;
};

} // namespace corvel
