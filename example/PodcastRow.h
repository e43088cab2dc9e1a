#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controls/UIButton.h"

#include "Podcasts.h"

namespace example {
using namespace corvel;

/// A podcast's cover and texts. A selected row shows its whole title and summary.
class PodcastRow : public UIControl {
public:
    explicit PodcastRow(Podcast podcast) : podcast_(std::move(podcast)) {}

protected:
    void init() override;
    void stateDidChange() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;
    void sorvane_inheritedLayoutInsetsDidChange() override;
    bool yieldsToPans() const override { return true; }

private:
    const Podcast podcast_;
    const Ref<UILabel> titleLabel_ = make<UILabel>();
    const Ref<UILabel> authorLabel_ = make<UILabel>();
    const Ref<UILabel> summaryLabel_ = make<UILabel>();
};

} // namespace example
