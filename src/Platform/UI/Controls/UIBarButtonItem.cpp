/*
 * Turns a title or an image with a style into a system button when asked. Taps on the button are
 * passed to the item's own list of targets, so actions belong to the item and are shared by the
 * buttons it makes.
 */
#include "Platform/UI/Controls/UIBarButtonItem.h"

#include "Platform/Foundation/Bundle.h"
#include "Platform/UI/Controls/UIButton.h"

namespace platform {

UIBarButtonItem::UIBarButtonItem(UIBarButtonSystemItem item)
    : title_(Bundle::mainBundle()->localizedString(item == UIBarButtonSystemItem::done ? "Done" : "Cancel",
                                                   "", "Localizable")),
      style_(item == UIBarButtonSystemItem::done ? UIBarButtonItemStyle::done : UIBarButtonItemStyle::plain) {
}

UIBarButtonItem::UIBarButtonItem(Ref<UIImage> image, UIBarButtonItemStyle style)
    : image_(std::move(image)), style_(style) {}

UIBarButtonItem::UIBarButtonItem(std::optional<std::string> title, UIBarButtonItemStyle style)
    : title_(std::move(title)), style_(style) {}

Ref<UIButton> UIBarButtonItem::makeButton() {
    const auto button = make<UIButton>(UIButtonType::system);
    button->setTitle(title_);
    button->setImage(image_);
    button->titleLabel()->setFont(UIFont::systemFont(
        17, style_ == UIBarButtonItemStyle::done ? UIFontWeight::semibold : UIFontWeight::regular));
    // The button refers to the item weakly, as the item does to the button, so neither keeps the
    // other alive.
    button
        ->addTarget(UIControlEvents::touchUpInside,
                    weakly(this, [](UIBarButtonItem& self) { self.targets_(self); }))
        .detach();
    // After a second call `view` answers with the newer button.
    button_ = button;
    return button;
}

} // namespace platform
