#include "CorvelUI/Corvel/Screen/CorvelChevronView.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"

#include "support/Screen.h"

#include <cmath>
#include <numbers>

using namespace corvel;
using namespace support;

namespace {

using State = CorvelChevronView::State;

class Chevron : public ScreenTest {
protected:
    explicit Chevron(DeviceProfile profile = DeviceProfile::phone()) : ScreenTest(std::move(profile)) {
        chevron = make<CorvelChevronView>();
        chevron->setTintColor(Theme::corvelChevronColor());
        chevron->setFrame({170, 100, 36, 15});
        root->addSubview(chevron);
        device.flush();
    }

    static CGFloat angle(const UIView& wing) { return std::atan2(wing.transform().b, wing.transform().a); }

    /// How high the ink of the chevron reaches at its middle and at its ends, on screen.
    CGFloat inkTopAt(CGFloat x) {
        for (CGFloat y = 95; y < 120; y += 0.5)
            if (device.colorAt({x, y}) != UIColor::white())
                return y;
        return 120;
    }

    Ref<CorvelChevronView> chevron;
};

constexpr CGFloat twentyDegrees = 20 * std::numbers::pi / 180;

TEST_F(Chevron, StartsFlatAndTurnsItsWingsTwentyDegrees) {
    EXPECT_EQ(chevron->state(), State::flat);
    EXPECT_EQ(chevron->sizeThatFits({500, 500}), CGSize(36, 15));
    EXPECT_EQ(angle(*chevron->leftView()), 0);

    chevron->setState(State::down);
    EXPECT_NEAR(angle(*chevron->leftView()), twentyDegrees, 1e-9);
    EXPECT_NEAR(angle(*chevron->rightView()), -twentyDegrees, 1e-9);
    device.flush();
    EXPECT_GT(inkTopAt(188), inkTopAt(172)) << "the middle is lower than the ends";
    keepPicture("chevron-down");

    chevron->setState(State::up);
    EXPECT_NEAR(angle(*chevron->leftView()), -twentyDegrees, 1e-9);
    device.flush();
    EXPECT_LT(inkTopAt(188), inkTopAt(172));

    chevron->setState(State::up);
    EXPECT_NEAR(angle(*chevron->rightView()), twentyDegrees, 1e-9);
}

TEST_F(Chevron, MovesOnlyInsideAnAnimation) {
    UIView::animate(0.25, [&] { chevron->setState(State::down); });
    device.advance(0.125);
    const auto& now = chevron->leftView()->layer().presentation().transform;
    const CGFloat halfway = std::atan2(now.b, now.a);
    EXPECT_GT(halfway, 0.01);
    EXPECT_LT(halfway, twentyDegrees - 0.01);
    device.settle();
    chevron->setState(State::flat);
    EXPECT_EQ(chevron->leftView()->layer().presentation().transform, CGAffineTransform::identity());
}

TEST_F(Chevron, AHalfTransparentTintFadesTheWholeAndNotEachWing) {
    chevron->setTintColor(UIColor::black().withAlphaComponent(0.5));
    EXPECT_EQ(chevron->contentView()->alpha(), 0.5);
    EXPECT_EQ(chevron->leftView()->backgroundColor(), UIColor::black());
    device.flush();
    EXPECT_THAT(device.colorAt({188, 107.5}), IsColor(UIColor::withWhite(0.5), 0.02))
        << "where the wings overlap";
    EXPECT_THAT(device.colorAt({176, 107.5}), IsColor(UIColor::withWhite(0.5), 0.02));
}

class RightToLeftChevron : public Chevron {
protected:
    RightToLeftChevron() : Chevron(rightToLeft()) {}
    static DeviceProfile rightToLeft() {
        DeviceProfile profile = DeviceProfile::phone();
        profile.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft;
        return profile;
    }
};

TEST_F(RightToLeftChevron, IsNotMirrored) {
    chevron->setState(State::down);
    device.flush();
    EXPECT_LT(chevron->leftView()->frame().midX(), chevron->rightView()->frame().midX());
    EXPECT_GT(inkTopAt(188), inkTopAt(172));
    keepPicture("chevron-down-rtl");
}

} // namespace
