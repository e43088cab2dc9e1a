#pragma once

#include "CorvelUI/Components/Text/Drawing/TextDrawingView.h"
#include "CorvelUI/Components/Text/Stacking/TextStackViewComponent.h"
#include "CorvelUI/Components/Text/TextDrawingCache.h"
#include "Platform/Foundation/Strings.h"

#include <unordered_map>

namespace corvel {
class NotificationObserver;
}

namespace corvel::Text {

/// A short column of named texts, each one's first baseline a font-scaled step below the previous one's
/// last, around an optional exclusion rectangle, aligned as a whole to the top, the middle or the bottom.
/// The owner hands it a drawing cache, adds its components once and then changes their texts; the texts are
/// shown through pooled drawing views. Layouts are remembered by bounds and scale until an input changes.
class StackView : public UIView {
public:
    using Component = StackViewComponent;

    enum class VerticalAlignment { top, center, bottom };

    struct FittingMetrics {
        CGSize size;
        CGFloat firstBaselineOffsetFromTop = 0;
        CGFloat lastBaselineOffsetFromBottom = 0;
        int numberOfLineFragments = 0;
    };

    /// Where one text goes, laid out left to right whatever the direction.
    struct ComponentLayoutMetrics {
        Ref<Component> component;
        Alignment textAlignment;
        Drawing::Context textDrawingContext;
        CGRect frame;
    };

    explicit StackView(CGRect frame = {});

    /// The height of `components` with `templateText` standing in for every text, before any view exists.
    static CGFloat estimatedHeight(const std::vector<Ref<Component>>& components,
                                   const UITraitCollection& traits, int unused = 1,
                                   const std::string& templateText = "Text Measurement Template");

    const Ref<Drawing::Cache>& textDrawingCache() const { return textDrawingCache_; }
    /// Without a cache nothing is measured or shown. The owner keeps its scale and tint current.
    void setTextDrawingCache(Ref<Drawing::Cache> cache);

    VerticalAlignment verticalAlignment() const { return verticalAlignment_; }
    void setVerticalAlignment(VerticalAlignment alignment);

    /// In the bounds: texts beside it keep to the wider side of it.
    const std::optional<CGRect>& exclusionRectangle() const { return exclusionRectangle_; }
    void setExclusionRectangle(std::optional<CGRect> rectangle);

    /// Of the whole column in the present bounds.
    CGFloat firstBaselineOffsetFromTop() const;
    CGFloat lastBaselineOffsetFromBottom() const;

    bool isDisabled() const { return isDisabled_; }
    void setIsDisabled(bool disabled);

    /// Whether a component with its identifier is in the stack.
    bool contains(const Component& component) const;
    Ref<Component> component(std::string_view identifier) const;
    /// Two components with one identifier are a programmer error.
    void add(Ref<Component> component);
    void add(const std::vector<Ref<Component>>& components);
    void remove(const Ref<Component>& component);
    void removeAll();

    FittingMetrics fittingMetrics(CGSize size) const;
    /// For the present bounds.
    std::vector<ComponentLayoutMetrics> componentLayoutMetrics() const;
    /// None when the component is not shown there, as when its text is empty.
    std::optional<ComponentLayoutMetrics> layoutMetrics(const Component& component, CGRect bounds,
                                                        CGFloat displayScale) const;
    std::optional<ComponentLayoutMetrics> layoutMetrics(std::string_view identifier, CGRect bounds,
                                                        CGFloat displayScale) const;

    CGSize sizeThatFits(CGSize size) const override;

protected:
    void layoutSubviews() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

private:
    struct LayoutMetrics {
        std::vector<ComponentLayoutMetrics> componentMetrics;
        CGFloat firstBaselineOffsetFromTop = 0;
        CGFloat lastBaselineOffsetFromBottom = 0;
        FittingMetrics fittingMetrics;
    };

    struct LayoutMetricsCacheKey {
        CGRect bounds;
        CGFloat displayScale;

        bool operator==(const LayoutMetricsCacheKey& other) const {
            return bounds == other.bounds && displayScale == other.displayScale;
        }
    };
    struct LayoutMetricsCacheKeyHash {
        size_t operator()(const LayoutMetricsCacheKey& key) const;
    };

    const LayoutMetrics& computeLayoutMetrics(CGRect bounds, CGFloat displayScale) const;
    LayoutMetrics layOutComponents(CGRect bounds, CGFloat displayScale) const;
    void invalidateLayoutMetrics() const;
    void componentDidChange();
    void recycleTextDrawingViews(const std::vector<std::string>& identifiers);
    void recycle(Component& component);

    Ref<Drawing::Cache> textDrawingCache_;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::center;
    std::optional<CGRect> exclusionRectangle_;
    bool isDisabled_ = false;
    std::vector<Ref<Component>> orderedComponents_;
    std::unordered_map<std::string, Ref<Component>, CanonicalTextHash, CanonicalTextEqual> indexedComponents_;
    std::vector<Ref<Drawing::View>> recycledTextDrawingViews_;
    Ref<NotificationObserver> textDrawingCacheInvalidationNotificationObserver_;
    bool announcedIsDisabled_ = false;
    mutable std::unordered_map<LayoutMetricsCacheKey, LayoutMetrics, LayoutMetricsCacheKeyHash>
        cacheKeyStackViewLayoutMetrics_;
};

} // namespace corvel::Text
