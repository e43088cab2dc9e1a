/*
 * Declares a button that is a control and also answers for its text as a text layout. Content is
 * stored by state and shown through a label and an image view that live as long as the button.
 * Setters that change the geometry go through one helper, which asks for a new size and layout
 * only when the value differs.
 */
#pragma once

#include "Platform/UI/Controls/UIControl.h"
#include "Platform/UI/Controls/UIImageView.h"
#include "Platform/UI/Controls/UILabel.h"

namespace platform {

enum class UIButtonType {
    /// Shows what it is given. Its titles are white unless it is told otherwise.
    custom = 0,
    /// Tints its title and its image, and fades while pressed.
    system = 1,
};

// Leading and trailing follow the layout direction, while left and right do not. `fill` places the
// pair as `left` does and stretches nothing.
enum class UIControlContentHorizontalAlignment {
    center = 0,
    left = 1,
    right = 2,
    fill = 3,
    leading = 4,
    trailing = 5
};

/// An image and a title side by side, on a background. Each may differ by state; a state without one of its
/// own takes the normal state's, and setting none removes it.
class UIButton : public UIControl, public TextLayout {
public:
    explicit UIButton(UIButtonType type = UIButtonType::custom, CGRect frame = {})
        : UIControl(frame), type_(type) {}

    // Text, text colour and alpha of the label are written again by `showContent`, so set the
    // first two through the button. The font is set once in `init` and may be changed here.
    const Ref<UILabel>& titleLabel() const { return titleLabel_; }
    const Ref<UIImageView>& imageView() const { return imageView_; }

    void setTitle(std::optional<std::string> title, UIControlState state = UIControlState::normal);
    void setAttributedTitle(std::optional<NSAttributedString> title,
                            UIControlState state = UIControlState::normal);
    void setTitleColor(std::optional<UIColor> color, UIControlState state = UIControlState::normal);
    void setImage(Ref<UIImage> image, UIControlState state = UIControlState::normal);
    void setBackgroundImage(Ref<UIImage> image, UIControlState state = UIControlState::normal);

    // These answer with what would be shown, so the value may be one set for another state.
    std::optional<std::string> titleForState(UIControlState state) const;
    std::optional<NSAttributedString> attributedTitleForState(UIControlState state) const;
    std::optional<UIColor> titleColorForState(UIControlState state) const;
    Ref<UIImage> imageForState(UIControlState state) const;
    Ref<UIImage> backgroundImageForState(UIControlState state) const;

    /// The content insets add to the button's size; the other two only move and squeeze their part.
    UIEdgeInsets contentEdgeInsets() const { return contentEdgeInsets_; }
    void setContentEdgeInsets(UIEdgeInsets insets) { changeLayout(contentEdgeInsets_, insets); }
    UIEdgeInsets imageEdgeInsets() const { return imageEdgeInsets_; }
    void setImageEdgeInsets(UIEdgeInsets insets) { changeLayout(imageEdgeInsets_, insets); }
    UIEdgeInsets titleEdgeInsets() const { return titleEdgeInsets_; }
    void setTitleEdgeInsets(UIEdgeInsets insets) { changeLayout(titleEdgeInsets_, insets); }

    void setContentHorizontalAlignment(UIControlContentHorizontalAlignment alignment) {
        changeLayout(alignment_, alignment);
    }
    void _setLineBreakMode(NSLineBreakMode mode) { titleLabel_->setLineBreakMode(mode); }

    // An override moves the content in layout and in `textInset`, but the natural size still
    // counts only the insets.
    virtual CGRect contentRectForBounds(CGRect bounds) const { return bounds.inset(contentEdgeInsets_); }
    virtual CGRect imageRectForContentRect(CGRect contentRect) const;
    virtual CGRect titleRectForContentRect(CGRect contentRect) const;

    // Text layout: the title label's answers, and the title's place in the bounds.
    UIView& renderingView() override { return *this; }
    CGFloat scaledValue(CGFloat value) const override;
    UIFont tallestFont() const override;
    void setTallestFont(const UIFont& font) override;
    UIEdgeInsets textInset(CGRect bounds) const override;
    CGFloat firstBaselineOffsetFromTop() const override;
    CGFloat lastBaselineOffsetFromBottom() const override;
    int measuredNumberOfLines() const override;
    int maximumNumberOfLines() const override;
    void setMaximumNumberOfLines(int count) override;

    // The size offered is ignored, so a long title does not wrap to fit it here.
    CGSize sizeThatFits(CGSize) const override { return naturalSize(); }
    CGSize intrinsicContentSize() const override { return naturalSize(); }
    std::optional<Baselines> contentBaselines() const override;

protected:
    void init() override;
    void layoutSubviews() override;
    // Runs before the title is placed and before the constraints of `UIControl` are laid out.
    virtual void _layoutImageView();

    void stateDidChange() override;
    void subviewDidInvalidateIntrinsicContentSize(UIView& subview) override;
    // Lets a pan begin while the button is pressed, so that a drag which starts on a button can
    // still scroll.
    bool yieldsToPans() const override { return true; }

private:
    // What one state was given. An empty part means that the lookup goes on to the next state.
    struct Content {
        std::optional<std::string> title;
        std::optional<NSAttributedString> attributedTitle;
        std::optional<UIColor> titleColor;
        Ref<UIImage> image;
        Ref<UIImage> backgroundImage;
    };

    template <class T>
    void changeLayout(T& field, T value) {
        // The old value is compared after the new one is stored, so the size is asked for with the
        // new value in place.
        if (std::exchange(field, value) != value)
            contentSizeDidChange();
    }
    // The pointer to a member picks the part, so that the five kinds of content share one way of
    // storing and one of finding.
    template <class T>
    void setContent(T Content::*part, T value, UIControlState state);
    template <class T>
    T content(T Content::*part, UIControlState state) const;

    void showContent();
    CGFloat contentAlpha() const;
    void contentSizeDidChange();
    CGSize naturalSize() const;
    CGSize imageSizeIn(CGRect contentRect) const;
    CGSize titleSizeIn(CGRect contentRect) const;
    CGRect placePart(CGSize size, CGRect area, CGFloat offsetInPair, CGFloat pairWidth) const;

    const UIButtonType type_;
    // Made with the button and never replaced, so the setters can use both before `init` has added
    // them as subviews.
    const Ref<UIImageView> imageView_ = make<UIImageView>();
    const Ref<UILabel> titleLabel_ = make<UILabel>();
    // States are combinations of bits, and one without an entry falls back in `content`.
    std::map<UIControlState, Content> contents_;
    // The image last chosen, as it was given and before any change of rendering mode.
    Ref<UIImage> shownImage_;
    // The alpha last applied, from which `showContent` tells a release from a press.
    CGFloat shownContentAlpha_ = 1;

    UIEdgeInsets contentEdgeInsets_, imageEdgeInsets_, titleEdgeInsets_;
    UIControlContentHorizontalAlignment alignment_ = UIControlContentHorizontalAlignment::center;
};

} // namespace platform
