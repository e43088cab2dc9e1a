#pragma once

#include "CorvelUI/Components/Cells/HorizontalLockupCollectionViewCell.h"

namespace corvel {

/// The row of one chapter of an episode: its title, and its duration at the trailing end, without artwork.
/// The separator starts under the text. Its owner hands it the screen's text cache and sets both texts on
/// every use. Main thread only.
class ChapterCell : public HorizontalLockupCollectionViewCell {
public:
    explicit ChapterCell(CGRect frame = {});

    static std::string reuseIdentifier() { return "ChapterCell"; }

    const std::string& title() const { return title_; }
    /// Shown without the white space and line breaks at either end.
    void setTitle(std::string title);

    /// In seconds; a negative one, one that is not a number, and none show no time.
    std::optional<double> duration() const { return duration_; }
    void setDuration(std::optional<double> duration);

    /// For assistive technologies: the duration last set as a number.
    double accessibilityDuration() const { return accessibilityDuration_; }
    virtual void setAccessibilityDuration(double duration) { accessibilityDuration_ = duration; }

    const Ref<Text::StackView::Component>& titleComponent() const { return titleComponent_; }
    const Ref<Text::StackView::Component>& durationComponent() const { return durationComponent_; }

protected:
    void init() override;

private:
    std::string title_;
    std::optional<double> duration_;
    const Ref<Text::StackView::Component> titleComponent_;
    const Ref<Text::StackView::Component> durationComponent_;
    double accessibilityDuration_ = 0;
};

} // namespace corvel
