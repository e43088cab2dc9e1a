#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Scrolling/UITextView.h"

#include <optional>

namespace platform {
class NSCoder;
}

namespace corvel {

/// Shows one long read-only text (lyrics, an episode's description or its show notes) in a text view that
/// does not scroll unless its owner lets it, so that the owner can lay out its whole height. Whatever text it
/// is given shows in the body font in black, keeping its links; a tapped link goes to the application's
/// opener. It tells its owner nothing. Main thread only.
class LyricsTextViewController : public UIViewController, public UITextViewDelegate {
public:
    LyricsTextViewController() = default;
    explicit LyricsTextViewController(const NSCoder&) {}

    /// What the owner last gave. None leaves the last text on screen.
    const std::optional<NSAttributedString>& textContent() const { return textContent_; }
    void setTextContent(std::optional<NSAttributedString> text);

    const Ref<UITextView>& textView() const { return textView_; }

    /// The room around the text.
    static constexpr UIEdgeInsets textContainerInset{20, 15, 10, 15};

    bool textViewShouldInteractWithURL(UITextView& textView, const std::string& url, NSRange range,
                                       UITextItemInteraction interaction) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    /// Restyles `text` and shows it, unless it is what shows already.
    void setAttributedLyricsText(const NSAttributedString& text);

    std::optional<NSAttributedString> textContent_;
    const Ref<UITextView> textView_ = makeTextView();
    NSAttributedString attributedLyricsText_;

    static Ref<UITextView> makeTextView();
};

} // namespace corvel
