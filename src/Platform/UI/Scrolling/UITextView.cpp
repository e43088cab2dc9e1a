/*
 * Typesets an attributed text to the view's width, draws it on a subview that scrolls, and acts on
 * the links in it. A change of text or style empties the typeset caches and asks for layout;
 * layoutSubviews then typesets again, hands the result to the page and sizes the content. Gestures
 * on the page go through linkAt and the delegate to the application or an action sheet. Drawing
 * and link lookup use the same typeset lines, so they agree on where a link lies.
 */
#include "Platform/UI/Scrolling/UITextView.h"

#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Presentation/UIAlertController.h"
#include "Platform/UI/Touches/UILongPressGestureRecognizer.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace platform {

namespace {

/// Where the text writes a web address: from "http://", "https://" or "www." to the next space, leaving out
/// the punctuation that ends a sentence or closes a bracket.
std::vector<NSRange> webAddresses(std::string_view text) {
    std::vector<NSRange> found;
    size_t position = 0;
    while (position < text.size()) {
        size_t start = std::string_view::npos;
        for (const std::string_view scheme : {"https://", "http://", "www."}) {
            const size_t at = text.find(scheme, position);
            if (at != std::string_view::npos && (start == std::string_view::npos || at < start))
                start = at;
        }
        if (start == std::string_view::npos)
            break;
        // Only at the start of a word.
        if (start > 0 && !std::isspace(static_cast<unsigned char>(text[start - 1])) &&
            !std::strchr("(<\"'", text[start - 1])) {
            position = start + 1;
            continue;
        }
        size_t end = start;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        while (end > start && std::strchr(".,;:!?)]}>\"'", text[end - 1]))
            --end;
        if (const std::string_view address = text.substr(start, end - start);
            address.find('.', address.starts_with("www.") ? 4 : 0) != std::string_view::npos &&
            !address.ends_with("//"))
            found.push_back({start, end - start});
        position = std::max(end, start + 1);
    }
    return found;
}

/// The text with each web address that is not a link yet leading to itself.
NSAttributedString linkingWebAddresses(const NSAttributedString& text) {
    const std::vector<NSRange> addresses = webAddresses(text.string());
    if (addresses.empty())
        return text;
    NSAttributedString linked;
    const std::string_view string = text.string();
    for (const NSAttributedString::Run& run : text.runs()) {
        size_t at = run.range.location;
        while (at < run.range.end()) {
            const auto address =
                std::ranges::find_if(addresses, [&](const NSRange& a) { return a.end() > at; });
            const bool inside = address != addresses.end() && address->location <= at;
            const size_t end = std::min(run.range.end(), address == addresses.end() ? run.range.end()
                                                         : inside                   ? address->end()
                                                                                    : address->location);
            TextAttributes attributes = run.attributes;
            if (inside && !attributes.link) {
                // Taken from the whole address, not the piece at hand, so an address that spans
                // two runs, say half of it bold, leads to the same place from both.
                const std::string_view written = string.substr(address->location, address->length);
                attributes.link =
                    written.starts_with("www.") ? "https://" + std::string(written) : std::string(written);
            }
            linked.append(string.substr(at, end - at), std::move(attributes));
            at = end;
        }
    }
    return linked;
}

} // namespace

/// The subview that holds the text and scrolls. It takes only the touches that land on a link.
class UITextView::Page : public UIView {
public:
    explicit Page(UITextView& owner) : owner_(weak(&owner)) {}

    Ref<const TypesetText> text;
    CGRect textRect;

    // The page's frame starts at the text view's origin, so the point needs no conversion for
    // linkAt. Anywhere but on a link, the touch is left to the scroll view.
    bool pointInside(CGPoint point) const override {
        const Ref<UITextView> owner = owner_.lock();
        return owner && owner->linkAt(point);
    }

protected:
    void drawRect(CGContext& context, CGRect) override { text->draw(context, textRect); }

private:
    const WeakRef<UITextView> owner_;
};

void UITextView::init() {
    UIScrollView::init();
    page_ = make<Page>(*this);
    page_->setContentMode(UIViewContentMode::topLeft);
    addSubview(page_);

    const auto tap = make<UITapGestureRecognizer>();
    tap->addTarget(weakly(this,
                          [](UITextView& self, UIGestureRecognizer& recognizer) {
                              self.followLinkAt(recognizer.locationInView(&self));
                          }))
        .detach();
    page_->addGestureRecognizer(tap);

    const auto press = make<UILongPressGestureRecognizer>();
    press
        ->addTarget(weakly(this,
                           [](UITextView& self, UIGestureRecognizer& recognizer) {
                               // A long press also reports moves and its end; acting on the
                               // beginning alone offers the link once per press.
                               if (recognizer.state() == UIGestureRecognizerState::began)
                                   self.offerLinkAt(recognizer.locationInView(&self));
                           }))
        .detach();
    page_->addGestureRecognizer(press);
}

void UITextView::textDidChange() {
    // The caches are compared by width alone and would not notice a new font or text. The page
    // still holds the old lines, so it has something to draw until the next layout.
    shown_ = fitted_ = {};
    setNeedsLayout();
}

UIEdgeInsets UITextView::textInsets() const {
    return textContainerInset_ + UIEdgeInsets{.left = lineFragmentPadding_, .right = lineFragmentPadding_};
}

// The result lives as long as a cache holds it, so a change of text or width may end it. An entry
// of equal width in either cache is shared with the one asked for, which saves typesetting twice.
const TypesetText& UITextView::typeset(Typeset& cache, CGFloat viewWidth) const {
    for (const Typeset* known : {&shown_, &fitted_}) {
        if (known->text && known->width == viewWidth)
            return *(cache = *known).text;
    }
    const TextAttributes defaults{font_, textColor_, std::nullopt, NSParagraphStyle{alignment_}};
    const bool detectsLinks =
        (static_cast<unsigned>(dataDetectorTypes_) & static_cast<unsigned>(UIDataDetectorTypes::link)) != 0;
    const NSAttributedString detected = detectsLinks ? linkingWebAddresses(text_) : text_;
    // The defaults go in first, because they supply the paragraph style changed next, and because
    // the tint colour has to win over the colour a link would otherwise have.
    const NSAttributedString styled = detected.changingAttributes([&](TextAttributes& attributes) {
        attributes = attributes.withDefaults(defaults);
        attributes.paragraphStyle->lineBreakMode = NSLineBreakMode::byTruncatingTail;
        if (attributes.link)
            attributes.foregroundColor = tintColor();
    });
    cache = {viewWidth, std::make_shared<TypesetText>(
                            styled, TypesetText::Limits{{viewWidth - textInsets().horizontal(), 0},
                                                        maximumNumberOfLines_})};
    return *cache.text;
}

CGRect UITextView::textRect() const {
    const UIEdgeInsets insets = textInsets();
    return {insets.left, insets.top, std::max(0.0, bounds().width() - insets.horizontal()),
            typesetText().size().height};
}

UIEdgeInsets UITextView::textInset(CGRect) const {
    UIEdgeInsets insets = textContainerInset_;
    insets.left += lineFragmentPadding_;
    return insets;
}

CGFloat UITextView::lastBaselineOffsetFromBottom() const {
    const std::vector<TypesetText::Line>& lines = typesetText().lines();
    if (lines.empty())
        return 0;
    // In an unscrolled view 100 high, with insets of 8 and the last baseline at 70, this gives 100
    // - 78 - 8 = 14.
    const UIEdgeInsets inset = textContainerInset_;
    return roundToScale(bounds().maxY() - (inset.top + lines.back().baseline) - inset.bottom,
                        traitCollection().displayScale);
}

CGSize UITextView::sizeThatFits(CGSize size) const {
    const CGSize text = typeset(fitted_, size.width).size();
    return {ceilToScale(text.width + textInsets().horizontal(), 0),
            ceilToScale(text.height + textInsets().vertical(), 0)};
}

void UITextView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    // This has to precede the comparison, because textRect typesets for the present width and so
    // refreshes shown_. If neither text nor width has changed, the object is the same and the page
    // is left as it is.
    const CGRect rect = textRect();
    if (page_->text == shown_.text)
        return;
    page_->text = shown_.text;
    page_->textRect = rect;
    page_->setFrame({0, 0, bounds().width(), ceilToScale(rect.maxY() + textContainerInset_.bottom, 0)});
    page_->setNeedsDisplay();
    setContentSize(page_->bounds().size);
}

// The point is in the text view's coordinates. The run belongs to the typeset text, so detected
// web addresses count as links too, and the pointer must not be kept across a change of text.
const NSAttributedString::Run* UITextView::linkAt(CGPoint point) const {
    const CGRect rect = textRect();
    const std::optional<size_t> index = typesetText().indexAt(point - rect.origin, rect.width());
    const NSAttributedString::Run* run = index ? &*typesetText().text().runAt(*index) : nullptr;
    return run && run->attributes.link ? run : nullptr;
}

bool UITextView::delegateAllows(const std::string& url, NSRange range, UITextItemInteraction interaction) {
    const auto textDelegate = std::dynamic_pointer_cast<UITextViewDelegate>(delegate());
    return !textDelegate || textDelegate->textViewShouldInteractWithURL(*this, url, range, interaction);
}

void UITextView::followLinkAt(CGPoint point) {
    const NSAttributedString::Run* run = linkAt(point);
    if (!run)
        return;
    // Copied because the delegate may change the text and thereby destroy the run.
    const std::string url = *run->attributes.link;
    if (delegateAllows(url, run->range, UITextItemInteraction::invokeDefaultAction))
        UIApplication::shared().openURL(url);
}

void UITextView::offerLinkAt(CGPoint point) {
    const NSAttributedString::Run* run = linkAt(point);
    if (!run)
        return;
    const std::string url = *run->attributes.link;
    if (!delegateAllows(url, run->range, UITextItemInteraction::presentActions))
        return;
    // From whatever is on top in the window.
    UIViewController* presenter = window() ? window()->rootViewController().get() : nullptr;
    // A controller that is already presenting cannot present another, so the chain is followed to
    // its end. Without a window no sheet appears.
    while (presenter && presenter->presentedViewController())
        presenter = presenter->presentedViewController();
    if (!presenter)
        return;
    const auto sheet = make<UIAlertController>(url, std::nullopt, UIAlertControllerStyle::actionSheet);
    sheet->addAction(make<UIAlertAction>("Open Link", UIAlertActionStyle::default_,
                                         [url](UIAlertAction&) { UIApplication::shared().openURL(url); }));
    sheet->addAction(make<UIAlertAction>("Cancel", UIAlertActionStyle::cancel, nullptr));
    presenter->presentViewController(sheet, true);
}

} // namespace platform
