#include "Platform/UI/Scrolling/UITextView.h"

#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

namespace platform {

/// The subview that holds the text and scrolls. It takes only the touches that land on a link.
class UITextView::Page : public UIView {
public:
    explicit Page(UITextView& owner) : owner_(weak(&owner)) {}

    Ref<const TypesetText> text;
    CGRect textRect;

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
}

void UITextView::textDidChange() {
    shown_ = fitted_ = {};
    setNeedsLayout();
}

UIEdgeInsets UITextView::textInsets() const {
    return textContainerInset_ + UIEdgeInsets{.left = lineFragmentPadding_, .right = lineFragmentPadding_};
}

const TypesetText& UITextView::typeset(Typeset& cache, CGFloat viewWidth) const {
    for (const Typeset* known : {&shown_, &fitted_}) {
        if (known->text && known->width == viewWidth)
            return *(cache = *known).text;
    }
    const TextAttributes defaults{font_, textColor_, std::nullopt, NSParagraphStyle{alignment_}};
    const NSAttributedString styled = text_.changingAttributes([&](TextAttributes& attributes) {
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

CGSize UITextView::sizeThatFits(CGSize size) const {
    const CGSize text = typeset(fitted_, size.width).size();
    return {ceilToScale(text.width + textInsets().horizontal(), 0),
            ceilToScale(text.height + textInsets().vertical(), 0)};
}

void UITextView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    const CGRect rect = textRect();
    if (page_->text == shown_.text)
        return;
    page_->text = shown_.text;
    page_->textRect = rect;
    page_->setFrame({0, 0, bounds().width(), ceilToScale(rect.maxY() + textContainerInset_.bottom, 0)});
    page_->setNeedsDisplay();
    setContentSize(page_->bounds().size);
}

const NSAttributedString::Run* UITextView::linkAt(CGPoint point) const {
    const CGRect rect = textRect();
    const std::optional<size_t> index = typesetText().indexAt(point - rect.origin, rect.width());
    const NSAttributedString::Run* run = index ? &*typesetText().text().runAt(*index) : nullptr;
    return run && run->attributes.link ? run : nullptr;
}

void UITextView::followLinkAt(CGPoint point) {
    const NSAttributedString::Run* run = linkAt(point);
    if (!run)
        return;
    const std::string url = *run->attributes.link;
    const auto textDelegate = std::dynamic_pointer_cast<UITextViewDelegate>(delegate());
    if (!textDelegate || textDelegate->textViewShouldInteractWithURL(
                             *this, url, run->range, UITextItemInteraction::invokeDefaultAction))
        UIApplication::shared().openURL(url);
}

} // namespace platform
