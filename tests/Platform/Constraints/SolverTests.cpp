/*
 * Tests constraint solving, from the bare solver up to frames on screen. The solver tests add and
 * remove goals on a SimplexSolver and evaluate expressions at its values; the view tests activate
 * constraints, call `device.flush()` and then read frames. The random tests pick a hidden solution
 * first and derive the constants of required goals from it, so these have a common solution
 * whatever is drawn. The last fixture plays one scripted run with remembered solves off and again
 * with them on, and compares frames and log. Random generators start from fixed seeds, which are
 * traced, so a failure can be repeated.
 */
#include "Platform/UI/Constraints/LayoutEngine.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/SimplexSolver.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Controls/UILabel.h"

#include "support/LogCapture.h"
#include "support/Screen.h"

#include <random>

using namespace platform;
using namespace support;

namespace {

using Goal = SimplexSolver::Goal;

// Keeps a goal next to its handle: removal from the solver goes by the handle, while the checks
// evaluate the goal's expression again.
struct Placed {
    Goal goal;
    SimplexSolver::Handle handle;
};

// Evaluates an expression from the solver's variables alone, independently of the error that the
// solver reports. A goal is met exactly when this is zero: `x - 100` with x at 100 gives 0.
double valueOf(const SimplexSolver& solver, const SimplexSolver::Expression& expression) {
    double value = expression.constant;
    for (const auto& [variable, coefficient] : expression.terms)
        value += coefficient * solver.valueOf(variable);
    return value;
}

/// A random expression in a few of `count` variables, whose constant makes it `value` at `truth`.
SimplexSolver::Expression randomExpression(std::mt19937& random, const std::vector<double>& truth,
                                           double value) {
    // Both bounds are inclusive, and `truth` must not be empty: `size() - 1` would wrap round to
    // the largest size_t.
    std::uniform_int_distribution<size_t> pick(0, truth.size() - 1);
    std::uniform_int_distribution<int> coefficient(-3, 3);
    SimplexSolver::Expression expression;
    const int termCount = std::uniform_int_distribution(1, 3)(random);
    for (int term = 0; term < termCount; ++term) {
        // A factor of zero adds no term, so the result may have no variables at all, and callers
        // have to check for that. The other factors run from -1.5 to 1.5 in halves.
        if (const int factor = coefficient(random); factor != 0)
            expression.add(pick(random), factor * 0.5);
    }
    // Solves for the constant that gives `value` at the hidden solution. With the single term
    // 1.5x, x = 100 at `truth` and a value of 20, it is 20 - 150 = -130, and 150 - 130 is 20
    // again.
    expression.constant = value;
    for (const auto& [variable, factor] : expression.terms)
        expression.constant -= factor * truth[variable];
    return expression;
}

TEST(Solver, RequiredGoalsOfFeasibleSystemsHoldWhileGoalsComeAndGo) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // Whole numbers here and coefficients in halves are exact in doubles, so the hidden
        // solution meets the required equalities without any rounding.
        std::vector<double> truth(12);
        for (double& value : truth)
            value = std::uniform_int_distribution(-500, 500)(random);

        SimplexSolver solver;
        std::vector<Placed> required, optional;
        const auto addRequired = [&] {
            // Equalities, and inequalities with some slack at the hidden solution.
            const int kind = std::uniform_int_distribution(0, 2)(random);
            // At the hidden solution the expression equals the slack. Kind 1 demands a value of at
            // least 0 and has, say, 15 there; kind 2 demands at most 0 and has -15; kind 0 demands
            // 0 and gets no slack.
            const double slack = kind == 0 ? 0 : std::uniform_int_distribution(0, 40)(random);
            Goal goal{randomExpression(random, truth, kind == 2 ? -slack : slack), 1000, 1000};
            // Without terms only a constant is left, which no variable can change, so such a draw
            // is skipped. Otherwise one side's priority is set to zero for an inequality:
            // `priorityAbove` acts against values above zero, `priorityBelow` against values below
            // it.
            if (goal.expression.terms.empty())
                return;
            (kind == 1 ? goal.priorityAbove : goal.priorityBelow) = kind == 0 ? 1000 : 0;
            required.push_back({goal, solver.add(goal)});
        };
        const auto addOptional = [&] {
            // Anything at all: these contradict the required goals and each other.
            const float priorities[] = {1, 250, 500, 750, 999};
            // All of these lie below 1000, so however many optional goals pile up, none may push a
            // required one off.
            const float priority = priorities[std::uniform_int_distribution(0, 4)(random)];
            Goal goal{randomExpression(random, truth, std::uniform_int_distribution(-300, 300)(random)),
                      priority, priority};
            if (!goal.expression.terms.empty())
                optional.push_back({goal, solver.add(goal)});
        };
        const auto removeOne = [&](std::vector<Placed>& goals) {
            if (goals.empty())
                return;
            // The goal has to leave the solver and the list together. If it stayed in the list,
            // the checks would go on demanding something that the solver no longer knows of.
            const size_t index = std::uniform_int_distribution<size_t>(0, goals.size() - 1)(random);
            solver.remove(goals[index].handle);
            goals.erase(goals.begin() + static_cast<ptrdiff_t>(index));
        };

        for (int step = 0; step < 120; ++step) {
            // Of six equally likely draws, two add a required goal, two add an optional one and
            // one each removes a goal of either kind. Adding outweighs removing, so the system
            // tends to grow over the 120 steps.
            switch (std::uniform_int_distribution(0, 5)(random)) {
            case 0:
            case 1:
                addRequired();
                break;
            case 2:
            case 3:
                addOptional();
                break;
            case 4:
                removeOne(required);
                break;
            default:
                removeOne(optional);
                break;
            }
            // Checked after each step, not just at the end, so that a failure names the change
            // that caused it. The solver's own account of its error comes first, then the values
            // themselves.
            EXPECT_NEAR(solver.errorAt(UILayoutPriorityRequired), 0, 1e-6) << "at step " << step;
            for (const Placed& placed : required) {
                const double value = valueOf(solver, placed.goal.expression);
                // An equality carries both priorities and so passes through both checks, which
                // together hold its value within 1e-6 of zero.
                if (placed.goal.priorityAbove > 0) {
                    EXPECT_LE(value, 1e-6) << "at step " << step;
                }
                if (placed.goal.priorityBelow > 0) {
                    EXPECT_GE(value, -1e-6) << "at step " << step;
                }
            }
        }
    }
}

TEST(Solver, AHigherPriorityIsNeverTradedForAnyNumberOfLowerOnes) {
    SimplexSolver solver;
    // One goal wants x = 100 at 750, and twenty want x = 10 at 250. A weighted sum would choose
    // 10, at a cost of 90 * 750 = 67500 against 20 * 90 * 250 = 450000 for staying at 100.
    // Priorities are ranks, so x has to stay at 100.
    solver.add({{{{0, 1}}, -100}, 750, 750});
    for (int count = 0; count < 20; ++count)
        solver.add({{{{0, 1}}, -10}, 250, 250});
    EXPECT_DOUBLE_EQ(solver.valueOf(0), 100);
    const auto strong = solver.add({{{{0, 1}}, -40}, 1000, 0}); // At most 40.
    EXPECT_DOUBLE_EQ(solver.valueOf(0), 40);
    // The limit moved x to 40, the allowed value nearest to 100. Once it is gone, the goal at 750
    // must pull x all the way back, which shows that giving way did not lose it.
    solver.remove(strong);
    EXPECT_DOUBLE_EQ(solver.valueOf(0), 100);
}

class Constraints : public ScreenTest {
protected:
    // Adds a view that is placed by constraints: with the translation of its autoresizing mask
    // off, its frame adds none of its own that could compete with those under test.
    Ref<UIView> addConstrained(UIView& parent) {
        const auto view = make<UIView>();
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        parent.addSubview(view);
        return view;
    }
};

// Reads one attribute off a frame. Leading counts as left and trailing as right, which holds just
// for left-to-right layouts.
CGFloat measure(CGRect frame, NSLayoutAttribute attribute) {
    switch (attribute) {
    case NSLayoutAttribute::left:
    case NSLayoutAttribute::leading:
        return frame.minX();
    case NSLayoutAttribute::right:
    case NSLayoutAttribute::trailing:
        return frame.maxX();
    case NSLayoutAttribute::centerX:
        return frame.midX();
    case NSLayoutAttribute::top:
        return frame.minY();
    case NSLayoutAttribute::bottom:
        return frame.maxY();
    case NSLayoutAttribute::centerY:
        return frame.midY();
    case NSLayoutAttribute::width:
        return frame.width();
    case NSLayoutAttribute::height:
        return frame.height();
    // NAN fails both EXPECT_GE and EXPECT_LE, so an attribute that is not handled here cannot pass
    // unnoticed.
    default:
        return NAN;
    }
}

/// The value of an anchor, from the frame that its view ended up with.
CGFloat measure(const NSLayoutAnchor& anchor, const UIView& container) {
    const UIView& view = *anchor.item->asView();
    // Anchors may belong to views with different parents, so both ends are brought into the
    // container's coordinates before they are compared.
    return measure(view.convertRectToView(view.bounds(), &container), anchor.attribute);
}

TEST_F(Constraints, RequiredConstraintsOfRandomFeasibleLayoutsHoldOnScreen) {
    using enum NSLayoutAttribute;
    // Two anchors of a constraint are drawn from the same list, as a horizontal position can be
    // related to horizontal ones but not to vertical ones.
    const NSLayoutAttribute horizontal[] = {left, right, leading, trailing, centerX};
    const NSLayoutAttribute vertical[] = {top, bottom, centerY};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto host = addBox({0, 0, 375, 700});
        // The host stays at index 0. Draws that start from index 1 leave it out, those from 0 may
        // choose it.
        std::vector<Ref<UIView>> views{host};
        // Hidden frames are in the coordinates of each view's parent. The host is entered by its
        // bounds, so that its own origin adds nothing.
        std::map<UIView*, CGRect> truth{{host.get(), host->bounds()}};
        for (int count = 0; count < 8; ++count) {
            // The parent is any view made so far, the host included, which gives nesting of random
            // depth.
            UIView& parent = *views[std::uniform_int_distribution<size_t>(0, views.size() - 1)(random)];
            views.push_back(addConstrained(parent));
            truth[views.back().get()] = {double(std::uniform_int_distribution(-50, 300)(random)),
                                         double(std::uniform_int_distribution(-50, 600)(random)),
                                         double(std::uniform_int_distribution(10, 200)(random)),
                                         double(std::uniform_int_distribution(10, 200)(random))};
        }
        // In the host's coordinates, like `measure`.
        const auto truly = [&](const NSLayoutAnchor& anchor) {
            UIView* view = anchor.item->asView();
            CGRect frame = truth[view];
            // Adds up the origins on the way to the host: a view at (20, 30) in a parent at (100,
            // 50) of the host ends up at (120, 80). For the host itself the walk starts at null
            // and adds nothing.
            for (UIView* parent = view == host.get() ? nullptr : view->superview();
                 parent && parent != host.get(); parent = parent->superview())
                frame = frame.offsetBy(truth[parent].origin.x, truth[parent].origin.y);
            return measure(frame, anchor.attribute);
        };

        std::vector<Ref<NSLayoutConstraint>> required;
        const auto addConstraint = [&](bool isRequired) {
            const auto pickView = [&] {
                // The first item is never the host, whose frame is given. The second may be the
                // host, or even the same view as the first; the constant comes from the hidden
                // frames either way, so a required constraint stays feasible.
                return views[std::uniform_int_distribution<size_t>(1, views.size() - 1)(random)];
            };
            const Ref<UIView> first = pickView();
            const Ref<UIView> second =
                views[std::uniform_int_distribution<size_t>(0, views.size() - 1)(random)];
            // Kind 0 relates horizontal positions, 1 vertical ones and 2 sizes, where a width is
            // compared with a height half of the time.
            const int kind = std::uniform_int_distribution(0, 2)(random);
            NSLayoutAnchor a = first->anchor(width), b = second->anchor(width);
            if (kind == 0) {
                a = first->anchor(horizontal[std::uniform_int_distribution(0, 4)(random)]);
                b = second->anchor(horizontal[std::uniform_int_distribution(0, 4)(random)]);
            } else if (kind == 1) {
                a = first->anchor(vertical[std::uniform_int_distribution(0, 2)(random)]);
                b = second->anchor(vertical[std::uniform_int_distribution(0, 2)(random)]);
            } else if (std::uniform_int_distribution(0, 1)(random)) {
                b = second->anchor(height);
            }
            // Sizes get multipliers of 0.5, 1, 1.5 or 2; positions keep 1.
            const CGFloat multiplier = kind == 2 ? std::uniform_int_distribution(1, 4)(random) * 0.5 : 1;
            const int relation = std::uniform_int_distribution(-1, 1)(random);
            // The slack takes the sign of the relation, so it loosens either inequality. With a at
            // 120, b at 100 and a draw of 12, "at least" gets the constant 20 - 12 = 8 and asks
            // for a >= 108, while "at most" gets 32 and asks for a <= 132. For an equality it is
            // 0.
            const CGFloat slack = relation * std::uniform_int_distribution(0, 30)(random);
            const CGFloat exact = truly(a) - multiplier * truly(b);
            const CGFloat constant =
                isRequired ? exact - slack : std::uniform_int_distribution(-200, 200)(random);
            const auto made =
                relation == 0 ? make<NSLayoutConstraint>(a, NSLayoutRelation::equal, b, multiplier, constant)
                : relation > 0
                    ? make<NSLayoutConstraint>(a, NSLayoutRelation::greaterThanOrEqual, b, multiplier,
                                               constant)
                    : make<NSLayoutConstraint>(a, NSLayoutRelation::lessThanOrEqual, b, multiplier, constant);
            // Optional constraints have arbitrary constants and may contradict anything, so they
            // need a priority below required, and need it before they are activated.
            if (!isRequired)
                made->setPriority(std::uniform_int_distribution(1, 999)(random));
            made->setActive(true);
            if (isRequired)
                required.push_back(made);
        };

        for (int round = 0; round < 10; ++round) {
            // Three required constraints and two optional ones are added per round.
            for (int count = 0; count < 5; ++count)
                addConstraint(count < 3);
            // From the second round on, one required constraint goes for three that come, which
            // leaves 5 after that round and 21 after the tenth. Each round thus solves on from a
            // state that has both gained and lost constraints.
            if (required.size() > 4) {
                const size_t index = std::uniform_int_distribution<size_t>(0, required.size() - 1)(random);
                required[index]->setActive(false);
                required.erase(required.begin() + static_cast<ptrdiff_t>(index));
            }
            device.flush();
            for (const Ref<NSLayoutConstraint>& constraint : required) {
                const CGFloat first = measure(constraint->firstAnchor(), *host);
                // Every constraint in this test is made with a second anchor, so there is one to
                // dereference here.
                const CGFloat second =
                    measure(*constraint->secondAnchor(), *host) * constraint->multiplier() +
                    constraint->constant();
                // Frames land on pixels, so each end of each anchor may be half a pixel off.
                const CGFloat tolerance = (1 + constraint->multiplier()) * 0.5;
                // An equality takes both branches and is held from both sides.
                if (constraint->relation() != NSLayoutRelation::lessThanOrEqual) {
                    EXPECT_GE(first, second - tolerance) << constraint->description();
                }
                if (constraint->relation() != NSLayoutRelation::greaterThanOrEqual) {
                    EXPECT_LE(first, second + tolerance) << constraint->description();
                }
            }
        }
        // Takes this seed's views off the screen, so that the next seed's host is laid out without
        // them.
        host->removeFromSuperview();
    }
}

TEST_F(Constraints, AnUnsatisfiableConstraintIsDroppedAndLoggedUntilItFitsAgain) {
    const LogCapture log;
    const auto view = addConstrained(*root);
    // Neither width is given a priority, so both are required and cannot hold together. The other
    // constraints settle the height and the position, which leaves the width as the one conflict.
    const auto narrow = view->widthAnchor().constraintEqualToConstant(100);
    const auto wide = view->widthAnchor().constraintEqualToConstant(200);
    NSLayoutConstraint::activateConstraints({narrow, wide, view->heightAnchor().constraintEqualToConstant(10),
                                             view->leftAnchor().constraintEqualTo(root->leftAnchor()),
                                             view->topAnchor().constraintEqualTo(root->topAnchor())});
    device.flush();
    EXPECT_EQ(view->frame().width(), 100);
    EXPECT_THAT(log.text(), testing::HasSubstr("Unsatisfiable constraints; dropping UIView.width = 200"));

    // Nothing activates `wide` again: it was dropped from the solution but is still active, so it
    // has to take effect by itself once its rival is gone.
    narrow->setActive(false);
    device.flush();
    EXPECT_EQ(view->frame().width(), 200);
}

TEST_F(Constraints, AViewOrGuideGivenANameForDebuggingIsCalledByIt) {
    const LogCapture log;
    const auto view = addConstrained(*root);
    view->_setLayoutDebuggingIdentifier("knobView");
    const auto guide = make<UILayoutGuide>();
    guide->identifier = "trackLayoutGuide";
    root->addLayoutGuide(guide);
    NSLayoutConstraint::activateConstraints({
        view->widthAnchor().constraintEqualToConstant(100),
        view->heightAnchor().constraintEqualToConstant(10),
        view->leftAnchor().constraintEqualTo(root->leftAnchor()),
        view->topAnchor().constraintEqualTo(root->topAnchor()),
        guide->leftAnchor().constraintEqualTo(root->leftAnchor()),
        guide->topAnchor().constraintEqualTo(root->topAnchor()),
        guide->heightAnchor().constraintEqualToConstant(3),
        guide->widthAnchor().constraintEqualTo(view->widthAnchor()),
    });
    // Solves the consistent layout first. The two constraints that follow contradict widths and
    // heights already in place, so the newcomers are the ones expected in the log.
    device.flush();
    view->widthAnchor().constraintEqualToConstant(200)->setActive(true);
    guide->heightAnchor().constraintEqualToConstant(5)->setActive(true);
    device.flush();
    EXPECT_THAT(log.text(), testing::HasSubstr("dropping UIView \"knobView\".width = 200"));
    EXPECT_THAT(log.text(), testing::HasSubstr("dropping UILayoutGuide \"trackLayoutGuide\".height = 5"));
    EXPECT_EQ(view->frame().width(), 100) << "the name changes nothing else";
}

TEST_F(Constraints, MovingAViewDropsTheConstraintsThatCrossedItsEdge) {
    const LogCapture log;
    const auto first = addBox({0, 0, 100, 100}), second = addBox({200, 300, 150, 50});
    const auto view = make<UIView>();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // This constraint names no view but its own, so it has to survive every move. At 500 it is
    // wider than both slots and does not interfere with them.
    const auto own = view->widthAnchor().constraintLessThanOrEqualToConstant(500);
    own->setActive(true);
    // As a container does on every adoption: four constraints, never removed.
    const auto adopt = [&](UIView& slot) {
        // The view has to be in the slot before the edges are activated, since a constraint
        // between two views needs them in one hierarchy. For the second slot this call is also the
        // move that must drop the first slot's edges.
        slot.addSubview(view);
        const std::vector<Ref<NSLayoutConstraint>> edges{
            view->topAnchor().constraintEqualTo(slot.topAnchor()),
            view->bottomAnchor().constraintEqualTo(slot.bottomAnchor()),
            view->leadingAnchor().constraintEqualTo(slot.leadingAnchor()),
            view->trailingAnchor().constraintEqualTo(slot.trailingAnchor())};
        NSLayoutConstraint::activateConstraints(edges);
        device.flush();
        // Returned so that the test can ask later whether these very constraints are still active.
        return edges;
    };
    const auto inFirst = adopt(*first);
    EXPECT_EQ(view->frame(), CGRect(0, 0, 100, 100));
    adopt(*second);
    EXPECT_EQ(view->frame(), CGRect(0, 0, 150, 50));
    for (const Ref<NSLayoutConstraint>& constraint : inFirst)
        EXPECT_FALSE(constraint->isActive());
    EXPECT_TRUE(first->constraints().empty());
    EXPECT_TRUE(own->isActive());
    adopt(*first);
    EXPECT_EQ(view->frame(), CGRect(0, 0, 100, 100));
    // Had the first slot's edges stayed active, they would contradict the second slot's, and a
    // dropped constraint would have been logged.
    EXPECT_EQ(log.text(), "");
}

/// Counts its layout passes.
class Counting : public UIView {
public:
    int passes = 0;

protected:
    // The base class still does its work, so counting leaves the layout itself as it is.
    void layoutSubviews() override {
        ++passes;
        UIView::layoutSubviews();
    }
};

TEST_F(Constraints, ANewTextLaysOutOnlyTheAncestorsWhoseSizeChanges) {
    const auto outer = make<Counting>();
    outer->setFrame({0, 100, 375, 200});
    root->addSubview(outer);
    const auto fixed = make<Counting>(), hugging = make<Counting>();
    const auto label = make<UILabel>(), other = make<UILabel>();
    for (const auto& [view, parent] : {std::pair<UIView*, UIView*>{fixed.get(), outer.get()},
                                       {hugging.get(), outer.get()},
                                       {label.get(), fixed.get()},
                                       {other.get(), hugging.get()}}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        parent->addSubview(retained(view));
    }
    label->setText("Short");
    other->setText("Short");
    // `fixed` has a set size, and its label is pinned by just two anchors, so the text cannot
    // change the box. `hugging` is tied to its label on all four sides and takes the size of the
    // text. `outer` keeps the frame it was given.
    NSLayoutConstraint::activateConstraints({
        fixed->topAnchor().constraintEqualTo(outer->topAnchor()),
        fixed->leadingAnchor().constraintEqualTo(outer->leadingAnchor()),
        fixed->widthAnchor().constraintEqualToConstant(300),
        fixed->heightAnchor().constraintEqualToConstant(50),
        label->leadingAnchor().constraintEqualTo(fixed->leadingAnchor()),
        label->centerYAnchor().constraintEqualTo(fixed->centerYAnchor()),
        hugging->topAnchor().constraintEqualTo(fixed->bottomAnchor()),
        hugging->leadingAnchor().constraintEqualTo(outer->leadingAnchor()),
        other->topAnchor().constraintEqualTo(hugging->topAnchor()),
        other->bottomAnchor().constraintEqualTo(hugging->bottomAnchor()),
        other->leadingAnchor().constraintEqualTo(hugging->leadingAnchor()),
        other->trailingAnchor().constraintEqualTo(hugging->trailingAnchor()),
    });
    device.flush();
    // The first layout may take any number of passes, so the checks below compare with these
    // counts and not with fixed numbers.
    const int outerPasses = outer->passes, fixedPasses = fixed->passes, huggingPasses = hugging->passes;
    const CGFloat shortWidth = label->frame().width();

    label->setText("A much longer text");
    device.flush();
    EXPECT_GT(label->frame().width(), shortWidth);
    EXPECT_EQ(outer->passes, outerPasses);
    EXPECT_EQ(fixed->passes, fixedPasses);

    other->setText("A much longer text");
    device.flush();
    // Both labels now show the same text, so the box around the second must be as wide as the
    // first label. It was laid out again, while `outer`, whose size did not change, was not.
    EXPECT_EQ(hugging->frame().width(), label->frame().width());
    EXPECT_GT(hugging->passes, huggingPasses);
    EXPECT_EQ(outer->passes, outerPasses);
}

TEST_F(Constraints, HuggingAndCompressionResistanceDecideWhichTextGives) {
    const auto left = make<UILabel>(), right = make<UILabel>();
    left->setText("Left text");
    right->setText("Right text");
    const auto box = addBox({0, 100, 300, 40});
    for (const Ref<UILabel>& label : {left, right}) {
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        box->addSubview(label);
    }
    NSLayoutConstraint::activateConstraints({
        left->leadingAnchor().constraintEqualTo(box->leadingAnchor()),
        right->leadingAnchor().constraintEqualTo(left->trailingAnchor(), 8),
        right->trailingAnchor().constraintEqualTo(box->trailingAnchor()),
        left->topAnchor().constraintEqualTo(box->topAnchor()),
        right->topAnchor().constraintEqualTo(box->topAnchor()),
    });
    device.flush();
    // The natural widths are measured and not written down, as they depend on the font.
    const CGFloat leftWidth = left->intrinsicContentSize().width,
                  rightWidth = right->intrinsicContentSize().width;
    constexpr auto horizontal = UILayoutConstraintAxis::horizontal;

    // Too much room: the one that hugs less grows.
    right->setContentHuggingPriority(251, horizontal);
    device.flush();
    // The labels share 300 - 8 = 292 points. The right one, at 251, hugs more than the left one
    // with its default and keeps its natural width; at 249 the roles are reversed.
    EXPECT_EQ(right->frame().width(), rightWidth);
    EXPECT_EQ(left->frame().width(), 300 - 8 - rightWidth);
    right->setContentHuggingPriority(249, horizontal);
    device.flush();
    EXPECT_EQ(left->frame().width(), leftWidth);

    // Too little: the one that resists less shrinks.
    box->setFrame({0, 100, 100, 40});
    // Now there are 100 - 8 = 92 points, less than both texts need, so resistance decides and the
    // hugging set above plays no part. First 751 protects the right text, then 752 on the left one
    // outranks it.
    right->setContentCompressionResistancePriority(751, horizontal);
    device.flush();
    EXPECT_EQ(right->frame().width(), rightWidth);
    EXPECT_EQ(left->frame().width(), 100 - 8 - rightWidth);
    left->setContentCompressionResistancePriority(752, horizontal);
    device.flush();
    EXPECT_EQ(left->frame().width(), leftWidth);
}

/// A view whose drawn shadow lies outside the rectangle it lines up by. Its natural size is that of its
/// frame.
class Shadowed : public UIView {
public:
    // In the order top, left, bottom, right. A frame of 40 by 20 lines up by a rectangle of 40 -
    // 12 = 28 by 20 - 12 = 8, which starts 6 to the right of the frame's corner and 2 below it.
    UIEdgeInsets alignmentRectInsets() const override { return {2, 6, 10, 6}; }
    CGSize intrinsicContentSize() const override { return {40, 20}; }
};

TEST_F(Constraints, FramePlacedViewsAndAlignmentRectanglesMix) {
    const auto box = addBox({0, 100, 375, 300});
    const auto placed = addBox({30, 40, 50, 60}, red, box.get());
    const auto shadowed = make<Shadowed>();
    shadowed->setTranslatesAutoresizingMaskIntoConstraints(false);
    box->addSubview(shadowed);
    NSLayoutConstraint::activateConstraints({
        shadowed->leadingAnchor().constraintEqualTo(placed->trailingAnchor(), 8),
        shadowed->topAnchor().constraintEqualTo(placed->bottomAnchor()),
    });
    device.flush();
    // The anchors meet at the alignment rectangle, whose corner belongs at (88, 100). The frame
    // begins 6 further left and 2 further up, at (82, 98).
    EXPECT_EQ(shadowed->frame(), CGRect(30 + 50 + 8 - 6, 40 + 60 - 2, 40, 20));
    EXPECT_EQ(placed->frame(), CGRect(30, 40, 50, 60));

    // The placed view moves by its frame, and takes the other along.
    placed->setFrame({10, 10, 50, 60});
    device.flush();
    EXPECT_EQ(shadowed->frame().origin, CGPoint(10 + 50 + 8 - 6, 10 + 60 - 2));
    // The fitting size is that of the frame, not the 28 by 8 of the alignment rectangle.
    EXPECT_EQ(shadowed->systemLayoutSizeFittingSize(UILayoutFittingCompressedSize), CGSize(40, 20));
}

} // namespace

/// A random layout of many views, changed round after round from `changedFrom` on by a second seed: the
/// frames after each round's solve, and what was logged.
struct LayoutRun {
    std::vector<std::vector<CGRect>> frames;
    std::string log;
    // Compares the frames of every round and the log, with no tolerance added here.
    bool operator==(const LayoutRun&) const = default;
};

/// How a run of a random layout goes: from the round `changedFrom` on, its changes come of `changeSeed`.
struct RunShape {
    unsigned seed;
    unsigned changeSeed = 0;
    // By default this equals the number of rounds, which no round reaches, so `changeSeed` is not
    // used at all.
    int changedFrom = roundCount;
    /// A view made before the others, or after them, joins the layout half way.
    bool isJoinerOlder = true;

    static constexpr int roundCount = 12;
};

class RememberedSolves : public Constraints {
protected:
    /// A random layout of many views, changed round after round: the frames after each round's solve, and
    /// what was logged.
    LayoutRun run(const RunShape& shape) {
        const LogCapture log;
        std::mt19937 random(shape.seed);
        // An older joiner has to be made before every other view of the run, since its age is what
        // the shape varies.
        const auto olderJoiner = shape.isJoinerOlder ? make<UIView>() : nullptr;
        const auto host = addBox({0, 0, 375, 700});
        std::vector<Ref<UIView>> views;
        std::vector<Ref<NSLayoutConstraint>> constraints;
        // The generator is a parameter, so that a caller can draw from either the run's stream or
        // that of the changes. No draw depends on a frame, so equal shapes make equal changes
        // whether solves are remembered or not.
        const auto constrain = [&](std::mt19937& random) {
            const Ref<UIView>& first =
                views[std::uniform_int_distribution<size_t>(0, views.size() - 1)(random)];
            // An index one past the last view stands for the host.
            const size_t other = std::uniform_int_distribution<size_t>(0, views.size())(random);
            UIView& second = other == views.size() ? *host : *views[other];
            const int kind = std::uniform_int_distribution(0, 5)(random);
            const CGFloat constant = std::uniform_int_distribution(-40, 120)(random);
            const auto made =
                kind == 0   ? first->leftAnchor().constraintEqualTo(second.leftAnchor(), constant)
                : kind == 1 ? first->topAnchor().constraintEqualTo(second.bottomAnchor(), constant)
                : kind == 2 ? first->widthAnchor().constraintLessThanOrEqualToConstant(constant)
                : kind == 3
                    ? first->heightAnchor().constraintEqualToMultiple(second.heightAnchor(), 0.5, constant)
                : kind == 4
                    ? first->rightAnchor().constraintGreaterThanOrEqualTo(second.leftAnchor(), constant)
                    : first->bottomAnchor().constraintLessThanOrEqualTo(second.topAnchor(), constant);
            // Some conflict with what is there, and those of one priority leave ties that only the order
            // of solving settles.
            if (std::uniform_int_distribution(0, 2)(random) == 0)
                made->setPriority(std::uniform_int_distribution(0, 1)(random) ? 500 : 250);
            made->setActive(true);
            constraints.push_back(made);
        };
        // Nested, so that constraints are listed by the view that holds them, not in the order they came.
        for (int count = 0; count < 30; ++count) {
            // With no views yet the only possible draw is 0, which equals `size()`, so the first
            // view goes into the host.
            const size_t parent = std::uniform_int_distribution<size_t>(0, views.size())(random);
            views.push_back(addConstrained(parent == views.size() ? *host : *views[parent]));
        }
        for (int count = 0; count < 60; ++count)
            constrain(random);
        // Placed by nothing but the joiner: which of the two takes up their constraint goes by their age.
        const auto partner = addConstrained(*host);
        // A younger joiner is made only now, after its partner and all the others. It is in no
        // hierarchy until half way through the run.
        const auto joiner = olderJoiner ? olderJoiner : make<UIView>();
        joiner->setTranslatesAutoresizingMaskIntoConstraints(false);

        LayoutRun result;
        std::mt19937 changes(shape.changeSeed);
        for (int round = 0; round < RunShape::roundCount; ++round) {
            // Runs with the same seed and the same age of joiner are alike up to `changedFrom`.
            // With 3, rounds 0 to 2 repeat the plain run and round 3 is the first that may differ.
            std::mt19937& source = round >= shape.changedFrom ? changes : random;
            if (round == RunShape::roundCount / 2) {
                host->addSubview(joiner);
                views.push_back(joiner);
                for (int count = 0; count < 3; ++count) {
                    constrain(source);
                    // `constrain` has already activated and listed a constraint that may not start
                    // at the joiner. It is switched off first, then either switched on again or
                    // replaced by one that does, and the list entry follows, so that later rounds
                    // change the constraint in use.
                    constraints.back()->setActive(false);
                    const Ref<NSLayoutConstraint>& made = constraints.back();
                    // The joiner is the first item of each of its constraints.
                    const auto own =
                        made->firstAnchor().item == joiner.get()
                            ? made
                            : joiner->leftAnchor().constraintEqualTo(views[count]->rightAnchor(), 8);
                    own->setActive(true);
                    constraints.back() = own;
                }
                joiner->leftAnchor().constraintEqualTo(partner->leftAnchor(), 30)->setActive(true);
                joiner->topAnchor().constraintEqualTo(partner->topAnchor())->setActive(true);
            } else if (round > 0) {
                // May also hit a constraint that has been switched off.
                for (int count = 0; count < 2; ++count) {
                    const size_t index =
                        std::uniform_int_distribution<size_t>(0, constraints.size() - 1)(source);
                    constraints[index]->setConstant(std::uniform_int_distribution(-40, 120)(source));
                }
                constrain(source);
                // True in rounds 3 and 9; round 6 belongs to the joiner.
                if (round % 3 == 0)
                    constraints[std::uniform_int_distribution<size_t>(0, constraints.size() - 1)(source)]
                        ->setActive(false);
            }
            device.flush();
            // Holds 31 frames, those of 30 views and the partner, and 32 from round 6 on, when the
            // joiner is among the views.
            std::vector<CGRect>& frames = result.frames.emplace_back();
            for (const Ref<UIView>& view : views)
                frames.push_back(view->frame());
            frames.push_back(partner->frame());
        }
        host->removeFromSuperview();
        result.log = log.text();
        return result;
    }
};

TEST_F(RememberedSolves, AnIslandMadeAgainLaysOutAsSolvingWouldToTheBit) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const RunShape shapes[] = {
            {seed},
            // Remembered for a few rounds, then solved on from there: from the first solve's state, and
            // from a later one's.
            {seed, seed + 100, 3},
            {seed, seed + 200, 10},
            // The same goals, but the view that joins is younger than the others where it was older.
            {.seed = seed, .isJoinerOlder = false},
        };
        // The reference runs are solved with nothing remembered, and all of them before
        // remembering is switched on.
        LayoutEngine::setRemembersSolves(false);
        std::vector<LayoutRun> solved;
        for (const RunShape& shape : shapes)
            solved.push_back(run(shape));
        // This run is the first with remembering on. The loop below then repeats it, leaves it
        // after three and after ten rounds, and finally swaps the joiner's age, each time against
        // the reference of the same shape.
        LayoutEngine::setRemembersSolves(true);
        EXPECT_EQ(run(shapes[0]), solved[0]) << "the first, remembered";
        for (size_t index = 0; index < std::size(shapes); ++index)
            EXPECT_EQ(run(shapes[index]), solved[index]) << "run " << index;
        // Guards the test itself: if the variants ended like the plain run, a wrongly reused solve
        // would go unnoticed. Run 3 makes the same draws as run 0, so its difference comes from
        // the joiner's age alone.
        EXPECT_NE(solved[1].frames.back(), solved[0].frames.back());
        EXPECT_NE(solved[3].frames.back(), solved[0].frames.back());
    }
}
