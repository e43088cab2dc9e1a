/*
 * Styles one text and shows it in a text view pinned to the edges of the controller's view. The
 * owner's text is kept as given; a second copy, restyled, is what the text view gets. The text
 * view exists from construction, so a text may be set before the view loads, and loading then
 * hands over the styled copy.
 */
#include "CorvelUI/Corvel/Screen/LyricsTextViewController.h"

#include "Platform/Media/Support/VTUFontDescriptor.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"

namespace corvel {

Ref<UITextView> LyricsTextViewController::makeTextView() {
    auto textView = make<UITextView>();
    textView->setTextContainerInset(textContainerInset);
    textView->setBackgroundColor(UIColor::clear());
    // With scrolling off, the text view's intrinsic height is that of its whole text, which lets
    // constraints size it.
    textView->setScrollEnabled(false);
    // Descriptions and notes come as plain text: the addresses written in them are what can be tapped.
    textView->setDataDetectorTypes(UIDataDetectorTypes::link);
    return textView;
}

void LyricsTextViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    UIView& root = *view();
    textView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(textView_);
    textView_->setAttributedText(attributedLyricsText_);
    textView_->setDelegate(weak(this));
    NSLayoutConstraint::activateConstraints({
        textView_->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
        textView_->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
        textView_->topAnchor().constraintEqualTo(root.topAnchor()),
        textView_->bottomAnchor().constraintEqualTo(root.bottomAnchor()),
    });
}

void LyricsTextViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    // Lays the text view out at once, so that its layout is settled when this returns rather than
    // at a later pass.
    textView_->setNeedsLayout();
    textView_->layoutIfNeeded();
}

void LyricsTextViewController::setTextContent(std::optional<NSAttributedString> text) {
    textContent_ = std::move(text);
    if (textContent_)
        setAttributedLyricsText(*textContent_);
}

void LyricsTextViewController::setAttributedLyricsText(const NSAttributedString& text) {
    // The comparison is with the styled copy, not with what the owner gave: equal words in another
    // font or colour do not match and are styled again.
    if (text == attributedLyricsText_)
        return;
    // Read at each change, so that a new text follows the present text size.
    const UIFont font = VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::body,
                                                                       VTUFontLeadingAdjustment::tight)
                            .preferredFont();
    // Only the font and the colour are replaced; the other attributes, links among them, stay as
    // they came.
    NSAttributedString styled = text.changingAttributes([&](TextAttributes& attributes) {
        attributes.font = font;
        attributes.foregroundColor = UIColor::black();
    });
    // This must come before the move below, which takes the content out of `styled`.
    textView_->setAttributedText(styled);
    attributedLyricsText_ = std::move(styled);
}

bool LyricsTextViewController::textViewShouldInteractWithURL(UITextView&, const std::string& url, NSRange,
                                                             UITextItemInteraction interaction) {
    // Returning true leaves other interactions, such as a preview, to the text view. For a plain
    // tap the link is opened here, and false keeps the text view from opening it a second time.
    if (interaction != UITextItemInteraction::invokeDefaultAction)
        return true;
    UIApplication::shared().openURL(url);
    return false;
}

} // namespace corvel
