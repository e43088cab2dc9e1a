/*
 * Checks where a UIStackView puts its arranged views, for each of the alignments and distributions
 * tried here, for baselines and for hidden or removed views. The tests build a stack of fixed-size
 * blocks or labels, change its settings, call `device.flush()` and compare frames, which are in
 * the stack's own coordinates. Most stacks have a given frame that the views must fill; where the
 * translation of the autoresizing mask is switched off, constraints place the stack and its
 * content gives its size.
 */
#include "Platform/UI/Constraints/UIStackView.h"
#include "Platform/UI/Controls/UILabel.h"

#include "support/Screen.h"

using namespace platform;
using namespace support;
using testing::ElementsAre;

namespace {

/// A view of a fixed natural size.
class Block : public UIView {
public:
    explicit Block(CGSize size) : size_(size) {}
    CGSize intrinsicContentSize() const override { return size_; }

private:
    const CGSize size_;
};

class StackViews : public ScreenTest {
protected:
    // The stack is placed by its frame, so its size is a given to which the arranged views have to
    // adapt.
    Ref<UIStackView> addStack(std::vector<Ref<UIView>> views, CGRect frame = {0, 100, 300, 100}) {
        const auto stack = make<UIStackView>(std::move(views));
        stack->setFrame(frame);
        root->addSubview(stack);
        return stack;
    }

    static Ref<UILabel> makeLabel(const std::string& text, CGFloat size) {
        const auto label = make<UILabel>();
        label->setText(text);
        label->setFont(UIFont::systemFont(size));
        return label;
    }

    // Frames come in the arranged order, so expectations can be written in the order in which the
    // views were passed.
    static std::vector<CGRect> framesOf(const UIStackView& stack) {
        std::vector<CGRect> frames;
        for (const Ref<UIView>& view : stack.arrangedSubviews())
            frames.push_back(view->frame());
        return frames;
    }

    /// Of a label, in `view`.
    static CGFloat firstBaseline(const UILabel& label, const UIView& view) {
        return label.convertPointToView({0, label._firstBaselineOffsetFromTop()}, &view).y;
    }
    static CGFloat lastBaseline(const UILabel& label, const UIView& view) {
        // The offset counts upwards from the bottom edge: in a label 20 high with an offset of 5,
        // the last baseline is at 15.
        return label
            .convertPointToView({0, label.bounds().height() - label._baselineOffsetFromBottom()}, &view)
            .y;
    }
};

TEST_F(StackViews, FillGivesTheRestToTheLeastHuggingAndFillEquallyShares) {
    const auto a = make<Block>(CGSize{40, 20}), b = make<Block>(CGSize{60, 30}),
               c = make<Block>(CGSize{50, 10});
    // Below the hugging that the other two have by default, which makes this the view that
    // stretches.
    b->setContentHuggingPriority(200, UILayoutConstraintAxis::horizontal);
    const auto stack = addStack({a, b, c});
    stack->setSpacing(10);
    device.flush();
    // Two gaps of 10 leave 280 of the 300 points. The first and the last keep 40 and 50, so the
    // middle one gets 190 and ends at 240, a gap before 250. Across the axis all fill the height
    // of 100.
    EXPECT_THAT(framesOf(*stack),
                ElementsAre(CGRect(0, 0, 40, 100), CGRect(50, 0, 190, 100), CGRect(250, 0, 50, 100)));

    stack->setDistribution(UIStackViewDistribution::fillEqually);
    device.flush();
    // The same 280 points in three parts are about 93.33 each, which is no whole number of points,
    // hence the tolerance of half a point.
    const CGFloat share = (300 - 20) / 3.0;
    for (const CGRect& frame : framesOf(*stack))
        EXPECT_NEAR(frame.width(), share, 0.5);
    EXPECT_NEAR(c->frame().minX(), 2 * (share + 10), 0.5);
}

TEST_F(StackViews, AlignmentPlacesEachViewAcrossTheAxis) {
    const auto a = make<Block>(CGSize{40, 20}), b = make<Block>(CGSize{60, 30});
    b->setContentHuggingPriority(200, UILayoutConstraintAxis::vertical);
    const auto stack = addStack({a, b});
    stack->setAxis(UILayoutConstraintAxis::vertical);
    // Down the axis the first block keeps its 20 and the second takes the other 80 of the 100.
    // Across it, centring puts a width of 40 at (300 - 40) / 2 = 130 and one of 60 at 120.
    const struct {
        UIStackViewAlignment alignment;
        CGRect a, b;
    } cases[] = {
        {UIStackViewAlignment::fill, {0, 0, 300, 20}, {0, 20, 300, 80}},
        {UIStackViewAlignment::leading, {0, 0, 40, 20}, {0, 20, 60, 80}},
        {UIStackViewAlignment::center, {130, 0, 40, 20}, {120, 20, 60, 80}},
        {UIStackViewAlignment::trailing, {260, 0, 40, 20}, {240, 20, 60, 80}},
    };
    for (const auto& [alignment, first, second] : cases) {
        SCOPED_TRACE(static_cast<int>(alignment));
        stack->setAlignment(alignment);
        device.flush();
        EXPECT_THAT(framesOf(*stack), ElementsAre(first, second));
    }

    // Across a horizontal stack, leading is the top; right to left, the stack runs from the right.
    DeviceProfile::update(
        [](auto& profile) { profile.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft; });
    stack->setAxis(UILayoutConstraintAxis::horizontal);
    stack->setAlignment(UIStackViewAlignment::leading);
    // Hugging is set per axis, so the value given for the vertical stack does not count here. The
    // second block now stretches to 300 - 40 = 260 and lies to the left of the first.
    b->setContentHuggingPriority(200, UILayoutConstraintAxis::horizontal);
    device.flush();
    EXPECT_THAT(framesOf(*stack), ElementsAre(CGRect(260, 0, 40, 20), CGRect(0, 0, 260, 30)));
}

TEST_F(StackViews, TextsOfDifferentSizesShareABaseline) {
    const auto big = makeLabel("Big", 34), small = makeLabel("small", 13);
    const auto stack = addStack({big, small});
    stack->setSpacing(8);
    for (const auto alignment : {UIStackViewAlignment::firstBaseline, UIStackViewAlignment::lastBaseline}) {
        stack->setAlignment(alignment);
        device.flush();
        // Different tops show that the labels were really moved to meet at the baseline. Both
        // texts have one line, whose first baseline is also its last, so one check serves both
        // alignments.
        EXPECT_NE(big->frame().minY(), small->frame().minY());
        EXPECT_NEAR(firstBaseline(*big, *stack), firstBaseline(*small, *stack), 0.5);
    }
    keepPicture("stack-baselines");
}

TEST_F(StackViews, BaselineRelativeSpacingRunsFromLastBaselineToFirst) {
    const auto title = makeLabel("Title", 28), body = makeLabel("First line\nSecond line", 15);
    // Zero lifts the limit on lines, so the second line of the text is shown and the body's first
    // and last baselines differ.
    body->setNumberOfLines(0);
    const auto stack = addStack({title, body}, {0, 100, 300, 300});
    stack->setAxis(UILayoutConstraintAxis::vertical);
    stack->setAlignment(UIStackViewAlignment::leading);
    stack->setSpacing(30);
    stack->setBaselineRelativeArrangement(true);
    // Pinned by its first baseline, and free to grow downwards.
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activateConstraints({
        stack->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        stack->firstBaselineAnchor().constraintEqualTo(root->topAnchor(), 120),
    });
    device.flush();
    // The 30 points run from baseline to baseline; the gap between the two labels' edges is
    // smaller.
    EXPECT_NEAR(firstBaseline(*body, *root) - lastBaseline(*title, *root), 30, 0.5);
    EXPECT_NEAR(firstBaseline(*title, *root), 120, 0.5);
    // The stack ends at the bottom edge of its last text, not at that text's baseline.
    EXPECT_NEAR(stack->frame().maxY(), body->convertRectToView(body->bounds(), root.get()).maxY(), 0.5);

    // The last baseline of the stack is the last line of its last text.
    const auto below = make<UIView>();
    below->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(below);
    NSLayoutConstraint::activateConstraints(
        {below->topAnchor().constraintEqualTo(stack->lastBaselineAnchor())});
    device.flush();
    EXPECT_NEAR(below->frame().minY(), lastBaseline(*body, *root), 0.5);
}

TEST_F(StackViews, AHiddenViewTakesNeitherRoomNorSpacing) {
    const auto a = make<Block>(CGSize{40, 20}), b = make<Block>(CGSize{60, 30}),
               c = make<Block>(CGSize{50, 10});
    const auto stack = make<UIStackView>(std::vector<Ref<UIView>>{a, b, c});
    stack->setAxis(UILayoutConstraintAxis::vertical);
    stack->setAlignment(UIStackViewAlignment::leading);
    stack->setSpacing(5);
    // Just the top and the leading edge are pinned below, so the size checked is the one that the
    // content asks for.
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(stack);
    NSLayoutConstraint::activateConstraints(
        {stack->topAnchor().constraintEqualTo(root->topAnchor(), 100),
         stack->leadingAnchor().constraintEqualTo(root->leadingAnchor())});
    device.flush();
    // As wide as the widest block, 60, and as high as all three with two gaps: 70.
    EXPECT_EQ(stack->frame(), CGRect(0, 100, 60, 20 + 5 + 30 + 5 + 10));

    b->setHidden(true);
    device.flush();
    EXPECT_EQ(c->frame().minY(), 20 + 5);
    // With the middle block hidden, one of the two gaps goes as well: 20 + 5 + 10 = 35. The widest
    // block left is 50.
    EXPECT_EQ(stack->frame(), CGRect(0, 100, 50, 20 + 5 + 10));

    b->setHidden(false);
    // Ends the arranging but not the parenthood: the view stays a subview of the stack, while the
    // next one moves up to the top.
    stack->removeArrangedSubview(*a);
    device.flush();
    EXPECT_EQ(stack->arrangedSubviews().size(), 2u);
    EXPECT_EQ(b->frame().minY(), 0);
    EXPECT_EQ(a->superview(), stack.get());
}

} // namespace
