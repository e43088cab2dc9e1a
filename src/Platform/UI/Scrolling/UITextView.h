#pragma once

#include "Platform/Graphics/TypesetText.h"
#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/Scrolling/UIScrollView.h"

namespace platform {

class UITextView;

/// How a person reached for a link.
enum class UITextItemInteraction { invokeDefaultAction = 0, presentActions = 1, preview = 2 };

class UITextViewDelegate : public virtual UIScrollViewDelegate {
public:
    /// A link was reached for; a tap invokes its default action. True lets the text view go on: for a tap,
    /// the application opens the link.
    virtual bool textViewShouldInteractWithURL(UITextView&, const std::string& /*url*/, NSRange,
                                               UITextItemInteraction) {
        return true;
    }
};

/// What a text view finds in its text and makes tappable.
enum class UIDataDetectorTypes : unsigned { none = 0, phoneNumber = 1 << 0, link = 1 << 1 };

/// A text to read, which scrolls unless told not to. Links take the tint colour and can be tapped; a long
/// press on one offers to open it, in an action sheet. The delegate, if it is a `UITextViewDelegate`, is
/// asked about them first.
class UITextView : public UIScrollView, public TextLayout {
public:
    using UIScrollView::UIScrollView;

    const std::string& text() const { return text_.string(); }
    void setText(std::string_view text) { setAttributedText(NSAttributedString(text)); }
    const NSAttributedString& attributedText() const { return text_; }
    void setAttributedText(NSAttributedString text) { change(text_, std::move(text)); }

    // These hold wherever the text has no attributes of its own.
    const std::optional<UIFont>& font() const { return font_; }
    void setFont(std::optional<UIFont> font) { change(font_, font); }
    void setTextColor(UIColor color) { change(textColor_, color); }
    void setTextAlignment(NSTextAlignment alignment) { change(alignment_, alignment); }

    UIEdgeInsets textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(UIEdgeInsets inset) { change(textContainerInset_, inset); }

    /// More room at both ends of every line.
    CGFloat lineFragmentPadding() const { return lineFragmentPadding_; }
    void setLineFragmentPadding(CGFloat padding) { change(lineFragmentPadding_, padding); }

    /// With `link`, web addresses written in the text lead where they say, as links do. Phone numbers are not
    /// looked for.
    UIDataDetectorTypes dataDetectorTypes() const { return dataDetectorTypes_; }
    void setDataDetectorTypes(UIDataDetectorTypes types) { change(dataDetectorTypes_, types); }

    /// 0 is no limit. A text that is cut short ends in an ellipsis.
    int maximumNumberOfLines() const override { return maximumNumberOfLines_; }
    void setMaximumNumberOfLines(int count) override { change(maximumNumberOfLines_, count); }

    /// The lines at the view's present width, measured from the corner of `textRect()`.
    const TypesetText& typesetText() const { return typeset(shown_, bounds().width()); }
    /// The lines as they fall in a text container `width` wide, whatever the view's own width and side
    /// insets.
    const TypesetText& typesetTextInContainer(CGFloat width) const {
        return typeset(fitted_, width + textContainerInset_.horizontal());
    }
    CGRect textRect() const;

    // Text layout, measured inside the container inset.
    UIView& renderingView() override { return *this; }
    CGFloat scaledValue(CGFloat value) const override {
        return font_ ? font_->_scaledValueForValue(value) : value;
    }
    UIFont tallestFont() const override {
        return font_.value_or(UIFont::preferredFont(UIFontTextStyle::body));
    }
    void setTallestFont(const UIFont& font) override { setFont(font); }
    /// The container inset, with the line fragment padding on the left only.
    UIEdgeInsets textInset(CGRect bounds) const override;
    CGFloat firstBaselineOffsetFromTop() const override {
        return font_ ? font_->lineHeight() + font_->descender() : 0;
    }
    /// From the last line that holds text to the bottom of the text area, on the pixel grid.
    CGFloat lastBaselineOffsetFromBottom() const override;
    int measuredNumberOfLines() const override { return static_cast<int>(typesetText().lines().size()); }

    CGSize sizeThatFits(CGSize size) const override;

protected:
    void init() override;
    void layoutSubviews() override;
    void tintColorDidChange() override { textDidChange(); }

private:
    class Page;

    struct Typeset {
        CGFloat width = 0;
        Ref<const TypesetText> text;
    };

    template <class T>
    void change(T& field, T value) {
        if (field == value)
            return;
        field = std::move(value);
        textDidChange();
    }

    void textDidChange();
    UIEdgeInsets textInsets() const;
    const TypesetText& typeset(Typeset& cache, CGFloat viewWidth) const;
    const NSAttributedString::Run* linkAt(CGPoint point) const;
    /// Whether the delegate lets the link be used so; without a delegate it may.
    bool delegateAllows(const std::string& url, NSRange range, UITextItemInteraction interaction);
    void followLinkAt(CGPoint point);
    void offerLinkAt(CGPoint point);

    NSAttributedString text_;
    std::optional<UIFont> font_;
    UIColor textColor_ = UIColor::black();
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    UIEdgeInsets textContainerInset_{8, 0, 8, 0};
    CGFloat lineFragmentPadding_ = 5;
    int maximumNumberOfLines_ = 0;
    UIDataDetectorTypes dataDetectorTypes_ = UIDataDetectorTypes::none;

    Ref<Page> page_;
    mutable Typeset shown_, fitted_;
};

} // namespace platform
