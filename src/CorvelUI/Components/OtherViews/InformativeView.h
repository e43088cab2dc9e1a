#pragma once

#include "CorvelUI/Components/OtherViews/MultilineButton.h"
#include "CorvelUI/Components/Text/TextLayout.h"
#include "Platform/Foundation/NotificationCenter.h"

namespace corvel {

class ControlEventHandler;
class NotificationObserver;

/// What a screen shows when it has nothing to show, or a notice: an optional image, a centred title and
/// message and an optional action button, stacked and centred; or in place of all of them a view of the
/// owner's. It keeps to a readable column in regular widths and tells its owner, through
/// `layoutInvalidationHandler`, whenever the size it prefers may have changed. Main thread only.
class InformativeView : public UIView, public TextCaching {
public:
    enum class ButtonSizingMode { small, regular };

    explicit InformativeView(CGRect frame = {});
    ~InformativeView() override;

    /// Hides everything else while it is set.
    virtual const Ref<UIView>& customView() const { return customView_; }
    virtual void setCustomView(Ref<UIView> view);
    virtual const Ref<UIImage>& image() const { return image_; }
    virtual void setImage(Ref<UIImage> image);
    virtual const std::optional<std::string>& title() const { return title_; }
    virtual void setTitle(std::optional<std::string> title);
    virtual const std::optional<std::string>& message() const { return message_; }
    virtual void setMessage(std::optional<std::string> message);
    /// The button shows only with both a title and a handler.
    virtual const std::optional<std::string>& actionTitle() const { return actionTitle_; }
    virtual void setActionTitle(std::optional<std::string> title);
    virtual const std::function<void()>& actionHandler() const { return actionHandler_; }
    virtual void setActionHandler(std::function<void()> handler);
    /// A regular button spans the column; a small one is as wide as its title.
    virtual ButtonSizingMode actionButtonSizingMode() const { return actionButtonSizingMode_; }
    virtual void setActionButtonSizingMode(ButtonSizingMode mode);
    /// The widest the column may be in a regular width; 0 lets it fill the view.
    virtual CGFloat regularWidthConstraint() const { return regularWidthConstraint_; }
    virtual void setRegularWidthConstraint(CGFloat width);

    const Ref<Text::Drawing::Cache>& textDrawingCache() const override { return textDrawingCache_; }
    void setTextDrawingCache(Ref<Text::Drawing::Cache> cache) override;

    /// After anything that may change the size the view prefers.
    std::function<void(InformativeView&)> layoutInvalidationHandler;

    Text::StackView& accessibilityTextStackView() const { return *textStackView_; }
    MultilineButton& actionButton() const { return *actionButton_; }
    UIImageView& imageView() const { return *imageView_; }

    CGSize sizeThatFits(CGSize size) const override;
    void sorvane_inheritedLayoutInsetsDidChange() override;

protected:
    void init() override;
    void layoutSubviews() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

    virtual void handlePreferredContentSizeDidChangeNotification(const Notification& notification);

private:
    struct TextComponents {
        TextComponents();

        Ref<Text::StackView::Component> title;
        Ref<Text::StackView::Component> subtitle;
        std::vector<Ref<Text::StackView::Component>> orderedList() const { return {title, subtitle}; }
    };

    void notify();
    void updateActionButtonLineComponents();
    void updateImageVisibility();
    void updateTextVisibility();
    void updateButtonVisibility();
    bool showsActionButton() const;
    CGRect column(CGRect rect) const;

    Ref<UIView> customView_;
    Ref<UIImage> image_;
    std::optional<std::string> title_;
    std::optional<std::string> message_;
    std::optional<std::string> actionTitle_;
    std::function<void()> actionHandler_;
    ButtonSizingMode actionButtonSizingMode_ = ButtonSizingMode::regular;
    CGFloat regularWidthConstraint_ = 400;
    Ref<Text::Drawing::Cache> textDrawingCache_;
    const Ref<Text::StackView> textStackView_ = make<Text::StackView>();
    const TextComponents textComponents_;
    Ref<ControlEventHandler> actionEventHandler_;
    const Ref<MultilineButton> actionButton_ = make<MultilineButton>();
    const Ref<UIImageView> imageView_ = make<UIImageView>();
    Ref<NotificationObserver> preferredContentSizeDidChangeObserver_;
};

} // namespace corvel
