#pragma once

#include "Platform/Foundation/Hook.h"
#include "Platform/Layers/CALayer.h"
#include "Platform/UI/Constraints/NSLayoutAnchor.h"
#include "Platform/UI/Touches/UIResponder.h"
#include "Platform/UI/Views/AnimationOptions.h"
#include "Platform/UI/Views/UITraitCollection.h"

namespace platform {

class UIGestureRecognizer;
class UILayoutGuide;
class UIViewController;
class UIWindow;
class ViewConstraints;

enum class UIViewAutoresizing : unsigned {
    none = 0,
    flexibleLeftMargin = 1 << 0,
    flexibleWidth = 1 << 1,
    flexibleRightMargin = 1 << 2,
    flexibleTopMargin = 1 << 3,
    flexibleHeight = 1 << 4,
    flexibleBottomMargin = 1 << 5,
    flexibleSize = flexibleWidth | flexibleHeight,
};
PLATFORM_OPTION_SET(UIViewAutoresizing);

/// Whether a view is mirrored for right-to-left languages. Only `unspecified` follows the language.
enum class UISemanticContentAttribute { unspecified, playback, spatial, forceLeftToRight, forceRightToLeft };

inline constexpr CGFloat UIViewNoIntrinsicMetric = -1;
inline constexpr CGSize UILayoutFittingCompressedSize{0, 0};
inline constexpr CGSize UILayoutFittingExpandedSize{10000, 10000};

/// A rectangle that shows something, lays out its subviews and takes touches. Owned by its superview. Main
/// thread only.
///
/// Its geometry and looks live in its layer, and its constraints in `ViewConstraints`. Setting a value that
/// is already there changes nothing and asks for nothing. The callbacks do nothing unless they say so.
class UIView : public UIResponder, public LayoutItem, public UITraitEnvironment, private CALayerDelegate {
public:
    explicit UIView(CGRect frame = {});
    ~UIView() override;

    CALayer& layer() const { return *layer_; }

    /// The view whose own layer this is.
    static UIView* viewOfLayer(const CALayer& layer) { return static_cast<UIView*>(layer.delegate()); }

    /// The controller whose own view this is.
    UIViewController* viewController() const { return controller_; }

    // MARK: The tree. Subviews are listed back to front.

    UIView* superview() const { return superview_; }
    const std::vector<Ref<UIView>>& subviews() const { return subviews_; }
    UIWindow* window() const { return window_; }
    bool _isInAWindow() const { return window_ != nullptr; }

    /// A view counts as its own descendant.
    bool isDescendantOfView(const UIView& view) const;

    /// Inserting a view that is already a subview only reorders it.
    void addSubview(Ref<UIView> view);
    void insertSubview(Ref<UIView> view, size_t index);
    void insertSubviewBelow(Ref<UIView> view, const UIView& sibling);
    void insertSubviewAbove(Ref<UIView> view, const UIView& sibling);
    virtual void bringSubviewToFront(UIView& view);
    virtual void sendSubviewToBack(UIView& view);
    void removeFromSuperview();

    /// The view's place among its superview's subviews; 0 without one.
    size_t indexInSuperview() const;

    /// Where `view` is drawn next to this one: −2 behind it, 2 in front of it, −1 when it holds this view, 1
    /// when this view holds it, and 0 when it is this view or they share no tree.
    int _viewOrderRelativeToView(const UIView& view) const;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    UIView* viewWithTag(int tag);

    /// Names the view where its constraints are described, as when one cannot be satisfied. Nothing else
    /// reads it.
    const std::string& _layoutDebuggingIdentifier() const { return layoutDebuggingIdentifier_; }
    void _setLayoutDebuggingIdentifier(std::string identifier) {
        layoutDebuggingIdentifier_ = std::move(identifier);
    }

    // MARK: Geometry

    /// The box around the transformed view. Setting it under a scale sets the size that comes out as asked.
    CGRect frame() const { return layer_->frame(); }
    virtual void setFrame(CGRect frame);
    CGRect bounds() const { return layer_->bounds(); }
    virtual void setBounds(CGRect bounds);
    CGPoint center() const { return layer_->position(); }
    virtual void setCenter(CGPoint center);
    const CGAffineTransform& transform() const { return layer_->model().transform; }
    void setTransform(const CGAffineTransform& transform);

    /// Gives the view `frame` as if it had no transform, calling the setters only for what changes.
    void placeAt(CGRect frame);

    /// A null view stands for the window.
    virtual CGPoint convertPointToView(CGPoint point, const UIView* view) const;
    virtual CGPoint convertPointFromView(CGPoint point, const UIView* view) const;
    CGRect convertRectToView(CGRect rect, const UIView* view) const;
    CGRect convertRectFromView(CGRect rect, const UIView* view) const;
    CGPoint convertPointFromScreen(CGPoint point) const;
    CGAffineTransform transformToScreen() const;

    // MARK: Looks

    bool isHidden() const { return layer_->model().isHidden; }
    virtual void setHidden(bool hidden);
    CGFloat alpha() const { return layer_->model().opacity; }
    virtual void setAlpha(CGFloat alpha) { layer_->setOpacity(alpha); }
    std::optional<UIColor> backgroundColor() const;
    virtual void setBackgroundColor(std::optional<UIColor> color);
    bool clipsToBounds() const { return layer_->model().masksToBounds; }
    void setClipsToBounds(bool clips) { layer_->setMasksToBounds(clips); }
    /// Rounds the corners along the continuous curve, which eases into the edges where a circular one meets
    /// them with a visible bend.
    void _setContinuousCornerRadius(CGFloat radius) {
        layer_->setCornerCurve(CALayerCornerCurve::continuous);
        layer_->setCornerRadius(radius);
    }
    UIViewContentMode contentMode() const { return layer_->model().contentMode; }
    void setContentMode(UIViewContentMode mode) { layer_->setContentMode(mode); }

    /// The view's own tint, else its superview's.
    UIColor tintColor() const;
    void setTintColor(std::optional<UIColor> color);

    /// Has `drawRect` run before the view is next seen. A view that never asks has no backing store.
    void setNeedsDisplay() { layer_->setNeedsDisplay(); }

    /// A still picture of the view as a new view; none if it has no size.
    Ref<UIView> snapshotViewAfterScreenUpdates(bool afterUpdates);

    // MARK: Surroundings

    /// Unspecified outside a window.
    UITraitCollection traitCollection() const override { return traits_.value_or(UITraitCollection()); }

    UISemanticContentAttribute semanticContentAttribute() const { return semanticContentAttribute_; }
    void setSemanticContentAttribute(UISemanticContentAttribute attribute);
    UIUserInterfaceLayoutDirection effectiveUserInterfaceLayoutDirection() const;
    bool isRightToLeft() const;

    /// How far bars and the shape of the screen reach into the view.
    UIEdgeInsets safeAreaInsets() const { return safeAreaInsets_; }
    /// How far the superview's safe area reaches into the view at `frame`; a view that lays out its content
    /// by its own insets may answer none.
    virtual UIEdgeInsets _safeAreaInsetsForFrame(CGRect frame, const UIView& superview) const;

    /// The margins that were set, within the safe area.
    UIEdgeInsets layoutMargins() const;
    void setLayoutMargins(UIEdgeInsets margins);

    // MARK: Layout

    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }

    /// Lays out the view and everything below it, hidden or not, until nothing asks for more.
    void layoutIfNeeded();

    UIViewAutoresizing autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(UIViewAutoresizing mask) { autoresizingMask_ = mask; }

    virtual CGSize sizeThatFits(CGSize) const { return bounds().size; }
    void sizeToFit();

    // MARK: Constraints

    /// True places the view by its frame, false by constraints.
    bool translatesAutoresizingMaskIntoConstraints() const;
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);

    /// The active constraints whose items have this view as their nearest common ancestor.
    const std::vector<Ref<NSLayoutConstraint>>& constraints() const;

    void addLayoutGuide(Ref<UILayoutGuide> guide);
    UILayoutGuide& layoutMarginsGuide();
    UILayoutGuide& safeAreaLayoutGuide();

    virtual CGSize intrinsicContentSize() const { return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric}; }
    void invalidateIntrinsicContentSize();

    /// For a view that wraps: its intrinsic height is then `sizeThatFits` of the width it is given.
    virtual bool intrinsicHeightDependsOnWidth() const { return false; }

    void setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis);
    void setContentCompressionResistancePriority(UILayoutPriority priority, UILayoutConstraintAxis axis);

    /// How far inside its frame the rectangle lies that constraints see.
    virtual UIEdgeInsets alignmentRectInsets() const { return {}; }

    /// Measured down from the middle of the view, because that is where text sits whatever the height.
    struct Baselines {
        CGFloat first;
        CGFloat last;
    };

    /// A view's baselines are those of the subview it names, else its own, else its top and bottom.
    virtual UIView* viewForFirstBaselineLayout() const { return nullptr; }
    virtual UIView* viewForLastBaselineLayout() const { return nullptr; }
    virtual std::optional<Baselines> contentBaselines() const { return std::nullopt; }

    /// Has `updateConstraints` run before the constraints are next solved.
    void setNeedsUpdateConstraints();
    void updateConstraintsIfNeeded();

    CGSize systemLayoutSizeFittingSize(CGSize size,
                                       UILayoutPriority horizontalPriority = UILayoutPriorityFittingSizeLevel,
                                       UILayoutPriority verticalPriority = UILayoutPriorityFittingSizeLevel);

    // MARK: Touches

    bool isUserInteractionEnabled() const { return isUserInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { isUserInteractionEnabled_ = enabled; }

    /// The frontmost view at `point` that takes touches. Subviews are asked only where `pointInside` agrees.
    virtual UIView* hitTest(CGPoint point);
    virtual bool pointInside(CGPoint point) const { return bounds().contains(point); }
    /// Whether a touch that begins on the status bar, at `point` in this view's coordinates, is this view's
    /// to take. Asked of the view under the touch and then of its superviews; the first to agree gets the
    /// touch.
    virtual bool _canHandleStatusBarTouchAtLocation(CGPoint) { return false; }

    const std::vector<Ref<UIGestureRecognizer>>& gestureRecognizers() const { return gestureRecognizers_; }
    virtual void addGestureRecognizer(Ref<UIGestureRecognizer> recognizer);
    virtual void removeGestureRecognizer(UIGestureRecognizer& recognizer);

    /// Asked of every view from the one that was touched up to the recognizer's own.
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer&) { return true; }

    UIResponder* nextResponder() const override;

    // MARK: Animation. One that is made inside another takes part in that one, with its timing. A completion
    // always runs, never before the call returns, and is told whether its animations ran to their end.

    using Completion = std::function<void(bool finished)>;

    static void animate(TimeInterval duration, const Block& animations, Completion completion = nullptr);
    static void animate(const AnimationTiming& timing, const Block& animations,
                        Completion completion = nullptr);

    /// `animations` calls `addKeyframe`, whose times are fractions of the whole.
    static void animateKeyframes(const AnimationTiming& timing, const Block& animations,
                                 Completion completion = nullptr);
    static void addKeyframe(double relativeStartTime, double relativeDuration, const Block& animations);

    static void performWithoutAnimation(const Block& changes);

    /// Whether a change made now would animate.
    static bool isInAnimationBlock();

    /// By default geometry, opacity, background colour, corner radius and backdrop do; "contents" and the
    /// keys that begin with "shadow" or "border" do not.
    bool _shouldAnimatePropertyWithKey(std::string_view key) const override;

    // MARK: Extension points

    struct Hooks {
        /// Each runs the callback of the same name, unless it is replaced.
        Hook<void(UIView&)> didMoveToSuperview;
        Hook<void(UIView&)> didMoveToWindow;
    };
    static Hooks& hooks();

    virtual void sorvane_inheritedLayoutInsetsDidChange() {}

    UIView* layoutParent() const final { return superview_; }
    UIView* asView() final { return this; }
    Object& asObject() final { return *this; }

protected:
    /// For a view that is shown by a special kind of layer.
    explicit UIView(Ref<CALayer> layer);

    /// Places the subviews that have constraints. An override places the others.
    virtual void layoutSubviews();
    virtual void updateConstraints() {}

    /// `rect` is what the context covers: the bounds, or for a very large view the part near the screen.
    virtual void drawRect(CGContext&, CGRect /*rect*/) {}

    virtual void willMoveToSuperview(UIView*) {}
    virtual void didMoveToSuperview() {}
    virtual void willMoveToWindow(UIWindow*) {}
    virtual void didMoveToWindow() {}
    virtual void willRemoveSubview(UIView&) {}
    virtual void subviewDidChangeVisibility(UIView&) {}
    virtual void subviewDidInvalidateIntrinsicContentSize(UIView&) {}

    /// However they were changed.
    virtual void boundsDidChange(CGRect /*previous*/) {}
    virtual void tintColorDidChange() {}
    virtual void safeAreaInsetsDidChange() {}

    /// Parents hear first. There are no previous traits when the view has just joined a window.
    virtual void traitCollectionDidChange(const std::optional<UITraitCollection>& /*previous*/) {}

    /// What subviews measure their own safe area against.
    virtual UIEdgeInsets safeAreaInsetsForSubviews() const { return safeAreaInsets_; }
    /// After what `safeAreaInsetsForSubviews` answers changes for a reason of the view's own.
    void safeAreaInsetsForSubviewsDidChange();

private:
    friend class UIViewController;
    friend class UIWindow;
    friend class ViewConstraints;

    // What a window does differently.
    virtual UITraitCollection inheritedTraits() const;
    virtual UIEdgeInsets inheritedSafeAreaInsets() const;
    virtual void performLayoutSubviews() { layoutSubviews(); }
    virtual void announceTraits(const std::optional<UITraitCollection>& previous) {
        traitCollectionDidChange(previous);
    }

    void drawLayer(CGContext& context, CGRect rect) final { drawRect(context, rect); }
    void layerDidRevert(const LayerState& previous) final;

    void moveToSuperview(UIView* superview, size_t index);
    void placeSubview(const Ref<UIView>& view, size_t index);
    void announceComingWindow(UIWindow* window);
    void adoptWindow(UIWindow* window);
    void announceNewWindow();
    void forEachSubview(const std::function<void(UIView&)>& visit) const;

    void setGeometry(CGRect bounds, CGPoint center);
    void geometryDidChange(CGRect previousBounds, CGPoint previousCenter);
    void autoresize(CGSize oldSuperviewSize);
    void tellAncestorsOfPendingLayout();
    bool hasPendingLayout() const;
    void layOutTree();

    static UIEdgeInsets insetsReaching(CGRect frame, CGSize size, UIEdgeInsets outer);
    void updateTraits();
    void updateSafeAreaInsets();
    void announceTintColor();

    const Ref<CALayer> layer_;
    const std::unique_ptr<ViewConstraints> constraints_;
    std::vector<Ref<UIView>> subviews_;
    std::vector<Ref<UIGestureRecognizer>> gestureRecognizers_;
    UIView* superview_ = nullptr;
    UIWindow* window_ = nullptr;
    UIViewController* controller_ = nullptr;

    std::optional<UITraitCollection> traits_;
    std::optional<UIColor> tintColor_;
    std::optional<UIEdgeInsets> layoutMargins_;
    UIEdgeInsets safeAreaInsets_;
    UISemanticContentAttribute semanticContentAttribute_ = UISemanticContentAttribute::unspecified;
    UIViewAutoresizing autoresizingMask_ = UIViewAutoresizing::none;
    int tag_ = 0;
    std::string layoutDebuggingIdentifier_;
    bool hasBackgroundColor_ = false;
    bool isUserInteractionEnabled_ = true;

    bool needsLayout_ = true;
    bool hasPendingLayoutBelow_ = false;
    bool isLayingOut_ = false;
};

/// To the nearest pixel of the view's screen, or of the main one.
CGFloat UIRoundToViewScale(CGFloat length, const UIView* view);

} // namespace platform
