#pragma once

#include "CorvelUI/Components/Text/Stacking/TextStackView.h"
#include "Platform/UI/Controls/UIActivityIndicatorView.h"
#include "Platform/UI/Controls/UIControl.h"
#include "Platform/UI/Controls/UIImageView.h"

#include <map>

namespace corvel {

/// A button whose title is a short stack of lines, each styled on its own, over a rounded background in the
/// tint that changes with the control's state. It can carry a thin border and can show a spinner in place
/// of its lines. It adds no targets of its own: owners listen to its control events. It owns its subviews,
/// its images and a text cache of its own. Main thread only.
class MultilineButton : public UIControl {
public:
    /// One line of the title. The identifiers of one button's lines must differ.
    struct LineComponent {
        std::string identifier;
        std::string text;
        Text::Attributes attributes;
        CGFloat defaultFirstBaselineOffset = 0;
        CGFloat defaultLastBaselineToBottomOffset = 0;

        bool operator==(const LineComponent& other) const = default;
    };

    explicit MultilineButton(CGRect frame = {});

    virtual CGFloat backgroundCornerRadius() const { return backgroundCornerRadius_; }
    virtual void setBackgroundCornerRadius(CGFloat radius);
    virtual const std::optional<UIColor>& borderColor() const { return borderColor_; }
    virtual void setBorderColor(std::optional<UIColor> color);
    /// A spinner takes the place of the lines.
    virtual bool isActivityIndicatorActive() const { return isActivityIndicatorActive_; }
    virtual void setIsActivityIndicatorActive(bool active);
    virtual UIEdgeInsets contentEdgeInsets() const { return contentEdgeInsets_; }
    virtual void setContentEdgeInsets(UIEdgeInsets insets);
    virtual const std::vector<LineComponent>& lineComponents() const { return lineComponents_; }
    virtual void setLineComponents(std::vector<LineComponent> lines);

    /// The image shown for `state`; none when the state has none of its own.
    virtual Ref<UIImage> backgroundImage(UIControlState state) const;
    /// Makes the images of every state again, from the tint and the corner radius.
    virtual void updateBackgroundImages();

    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;
    void setSelected(bool selected) override;

    /// Only an enabled button that can be seen and touched takes a touch, and then always itself.
    UIView* hitTest(CGPoint point) override;
    CGSize sizeThatFits(CGSize size) const override;

    /// The lines' texts, one per line.
    std::string accessibilityLabel() const;
    bool isAccessibilityElement() const { return true; }

    Text::StackView& textStackView() const { return *textStackView_; }
    UIImageView& backgroundImageView() const { return *backgroundImageView_; }
    UIActivityIndicatorView* activityIndicatorView() const { return activityIndicatorView_.get(); }

protected:
    void init() override;
    void layoutSubviews() override;
    void tintColorDidChange() override;

private:
    void showBackgroundImageForState();
    void rebuildTextComponents();

    CGFloat backgroundCornerRadius_ = 8;
    std::optional<UIColor> borderColor_;
    bool isActivityIndicatorActive_ = false;
    UIEdgeInsets contentEdgeInsets_{0, 16, 0, 16};
    std::vector<LineComponent> lineComponents_;
    const Ref<Text::StackView> textStackView_ = make<Text::StackView>();
    const Ref<UIImageView> backgroundImageView_ = make<UIImageView>();
    std::map<unsigned, Ref<UIImage>> backgroundImagesForStates_;
    Ref<UIActivityIndicatorView> activityIndicatorView_;
};

/// A multi-line button of fixed height with a centred title and, when there is one, a subtitle under it,
/// both in one colour.
class SubtitledButton : public MultilineButton {
public:
    static constexpr CGFloat fixedHeight = 50;

    explicit SubtitledButton(CGRect frame = {});

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::optional<std::string>& subtitle() const { return subtitle_; }
    /// An empty subtitle counts as none.
    void setSubtitle(std::optional<std::string> subtitle);
    UIColor textColor() const { return textColor_; }
    void setTextColor(UIColor color);

    /// The width the lines need, and always the fixed height.
    CGSize sizeThatFits(CGSize size) const override;

protected:
    void init() override;

private:
    void updateLineComponents();

    std::string title_;
    std::optional<std::string> subtitle_;
    UIColor textColor_ = UIColor::white();
};

} // namespace corvel
