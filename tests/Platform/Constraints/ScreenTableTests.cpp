// The constraint tables of the now-playing controls and of the mini player, built on plain views.

#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Constraints/UIStackView.h"
#include "Platform/UI/Controls/UIButton.h"

#include "support/Screen.h"

using namespace platform;
using namespace support;

namespace {

using Constraints = std::vector<Ref<NSLayoutConstraint>>;

// Hands back the constraint it was given, so a priority can be set in the middle of a table's
// initializer list, before activateConstraints receives the list.
Ref<NSLayoutConstraint> withPriority(Ref<NSLayoutConstraint> constraint, UILayoutPriority priority) {
    constraint->setPriority(priority);
    return constraint;
}

// Switches the autoresizing translation off before the view joins its parent, so that the view's
// frame does not turn into constraints that compete with the table. The parent must outlive the
// call; further arguments go to the constructor of the view.
template <class View, class... Arguments>
Ref<View> addConstrained(UIView& parent, Arguments&&... arguments) {
    const auto view = make<View>(std::forward<Arguments>(arguments)...);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent.addSubview(view);
    return view;
}

// The button has no parent yet. The caller either passes it to a stack view as an arranged view or
// adds it with addSubview before activating a constraint that names it.
Ref<UIButton> makeButton(const std::string& title) {
    const auto button = make<UIButton>();
    button->setTitle(title);
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    return button;
}

/// A control with a track somewhere inside it, as a scrubber or a volume slider has.
class TrackedControl : public UIView {
public:
    // The track starts trackTop below the top edge and is 4 high. With (40, 12) it covers 12 to 16
    // and leaves 24 below; with (34, 15) it covers 15 to 19 and leaves 15 below.
    TrackedControl(CGFloat height, CGFloat trackTop) : height_(height), trackTop_(trackTop) {}

    const Ref<UILayoutGuide> trackLayoutGuide = make<UILayoutGuide>();

    // Gives a height but no width. The controls' table sets no height for either tracked control,
    // so their height comes from here, while their width comes from the artwork guide.
    CGSize intrinsicContentSize() const override { return {UIViewNoIntrinsicMetric, height_}; }

protected:
    // Uses trackLayoutGuide and trackTop_, so it has to run after construction: a virtual call
    // made from the base constructor would not reach this override. The guide is added to the view
    // before its constraints are activated, as they tie it to this view's anchors.
    void init() override {
        UIView::init();
        addLayoutGuide(trackLayoutGuide);
        NSLayoutConstraint::activateConstraints({
            trackLayoutGuide->topAnchor().constraintEqualTo(topAnchor(), trackTop_),
            trackLayoutGuide->heightAnchor().constraintEqualToConstant(4),
            trackLayoutGuide->leadingAnchor().constraintEqualTo(leadingAnchor()),
            trackLayoutGuide->trailingAnchor().constraintEqualTo(trailingAnchor()),
        });
    }

private:
    const CGFloat height_, trackTop_;
};

/// A strip as tall as its content, which takes its baselines from it and otherwise leaves it be.
class Marquee : public UIView {
public:
    // A plain pointer that does not own its target. The structs below keep the label or button
    // alive through a Ref of their own. While it is null the height is 0 and there is no baseline
    // view.
    UIView* content = nullptr;

    CGSize intrinsicContentSize() const override {
        return {UIViewNoIntrinsicMetric, content ? content->intrinsicContentSize().height : 0};
    }
    // Lets a baseline anchor of the surrounding stack reach the text: the first baseline of the
    // titles stack is that of the title label, the last that of the subtitle button. The table
    // hangs the titles and the transport row on these two.
    UIView* viewForFirstBaselineLayout() const override { return content; }
    UIView* viewForLastBaselineLayout() const override { return content; }

protected:
    // The height is borrowed from the content, so a change of the content's text or font makes it
    // stale here too. Without this step the marquee could keep the height of the old content.
    void subviewDidInvalidateIntrinsicContentSize(UIView&) override { invalidateIntrinsicContentSize(); }
};

/// Mirrors a rectangle given for left-to-right writing, when the writing runs the other way.
CGRect written(CGRect leftToRight, CGFloat width, bool isRightToLeft) {
    if (!isRightToLeft)
        return leftToRight;
    // The new left edge is the distance from the old right edge to the right side of the view. In
    // a width of 375, a rectangle from 20 to 68 moves to 375 - 68 = 307. A rectangle centred in
    // the width maps to itself, so for such a one both directions expect the same.
    return {width - leftToRight.maxX(), leftToRight.origin.y, leftToRight.size.width,
            leftToRight.size.height};
}

class ScreenTables : public ScreenTest, public testing::WithParamInterface<UIUserInterfaceLayoutDirection> {
protected:
    // Sets the writing direction before the test body builds its views, so that leading and
    // trailing are resolved for the parameter from the start. GetParam is static, which is why the
    // lambda needs no capture.
    ScreenTables() {
        DeviceProfile::update([](auto& profile) { profile.layoutDirection = GetParam(); });
        device.flush();
    }

    bool isRightToLeft() const { return GetParam() == UIUserInterfaceLayoutDirection::rightToLeft; }

    // Starts from bounds rather than frame, because the view may sit inside a stack or a marquee,
    // where its frame is relative to that parent and not to the view the test measures in.
    CGRect frameOf(const UIView& view, const UIView& in) const {
        return view.convertRectToView(view.bounds(), &in);
    }

    // A layout frame is given in the coordinates of the view that owns the guide, so the
    // conversion starts there. The guide must already have been added to a view.
    CGRect frameOf(const UILayoutGuide& guide, const UIView& in) const {
        return guide.owningView()->convertRectToView(guide.layoutFrame(), &in);
    }

    /// Where the first or last baseline of a label lies.
    CGFloat baselineOf(const UILabel& label, const UIView& in, bool isFirst) const {
        // The last baseline is measured up from the bottom, so it is subtracted from the height: 8
        // from the bottom of a label 30 high lies at 22. The result is then converted from the
        // label's own coordinates.
        const CGFloat offset = isFirst ? label._firstBaselineOffsetFromTop()
                                       : label.bounds().height() - label._baselineOffsetFromBottom();
        return label.convertPointToView({0, offset}, &in).y;
    }
};

/// The now-playing controls: one chain from the top of the view to its bottom, around a square artwork guide.
struct Controls {
    Ref<UIView> view;
    // guide is the artwork square, to which the other parts are aligned. row is the strip 28 high
    // at the bottom, in which the three small buttons are centred vertically.
    Ref<UILayoutGuide> guide = make<UILayoutGuide>(), row = make<UILayoutGuide>();
    Ref<UIButton> dismissButton, subtitleButton, playbackSpeedButton, wevraButton, contextButton;
    Ref<UIView> chevronView;
    Ref<TrackedControl> timeControl, volumeSlider;
    Ref<UILabel> titleLabel;
    Ref<Marquee> titleMarqueeView, subtitleMarqueeView;
    Ref<UIStackView> titlesStackView, transportControlsStackView;

    // Builds the whole tree first and activates the table last, since constraints between two
    // views need a common ancestor. The view is not tied to the host here; each test decides
    // whether constraints or a frame place it.
    explicit Controls(UIView& host) {
        view = addConstrained<UIView>(host);
        view->addLayoutGuide(guide);
        view->addLayoutGuide(row);
        dismissButton = addConstrained<UIButton>(*view);
        chevronView = addConstrained<UIView>(*view);
        // The table pins the track, not the control, to the bottom of the artwork. The scrubber
        // therefore begins 12 above that edge, overlapping the artwork, and its track touches the
        // artwork's lower edge.
        timeControl = addConstrained<TrackedControl>(*view, 40, 12);
        volumeSlider = addConstrained<TrackedControl>(*view, 34, 15);

        titleLabel = make<UILabel>();
        titleLabel->setText("A Song");
        titleLabel->setFont(UIFont::systemFont(20, UIFontWeight::semibold));
        titleLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Keeps the label at its full text width however narrow the marquee is. With a weaker
        // priority a long title could be squeezed to fit, and would no longer run past the
        // marquee's end.
        titleLabel->setContentCompressionResistancePriority(UILayoutPriorityRequired,
                                                            UILayoutConstraintAxis::horizontal);
        subtitleButton = makeButton("An Artist");
        subtitleButton->setContentCompressionResistancePriority(UILayoutPriorityRequired,
                                                                UILayoutConstraintAxis::horizontal);
        // The marquees get their place from the titles stack, while the label and the button
        // inside them are placed by the table. Each is both a subview and the content, because the
        // content pointer alone does not put it into the tree.
        titleMarqueeView = make<Marquee>();
        titleMarqueeView->addSubview(titleLabel);
        titleMarqueeView->content = titleLabel.get();
        subtitleMarqueeView = make<Marquee>();
        subtitleMarqueeView->addSubview(subtitleButton);
        subtitleMarqueeView->content = subtitleButton.get();
        titlesStackView = addConstrained<UIStackView>(
            *view, std::vector<Ref<UIView>>{titleMarqueeView, subtitleMarqueeView});
        titlesStackView->setAxis(UILayoutConstraintAxis::vertical);

        transportControlsStackView = addConstrained<UIStackView>(
            *view, std::vector<Ref<UIView>>{makeButton("Back"), makeButton("Play"), makeButton("Next")});
        transportControlsStackView->setDistribution(UIStackViewDistribution::fillEqually);

        playbackSpeedButton = makeButton("1×");
        wevraButton = makeButton("Route");
        contextButton = makeButton("More");
        // row is a layout guide and cannot hold views, so the buttons become children of the view
        // itself and are merely aligned to the row.
        for (const Ref<UIButton>& button : {playbackSpeedButton, wevraButton, contextButton})
            view->addSubview(button);

        NSLayoutConstraint::activateConstraints(table());
    }

    // Makes new constraints on each call and activates none, so a test can call it again to count
    // them without adding to the layout.
    Constraints table() const {
        UIView& v = *view;
        // The vertical chain runs without a gap from the view's top to its bottom, so content and
        // width decide the height. The guide wants the width less 64 at 999, below the required
        // cap: 414 gives 350, while 1024 would give 960 and is held at 352. Centring a title at
        // 900 likewise yields to the required leading inset of 24. Negative leading and positive
        // trailing constants reach beyond the guide, so the titles are 48 wider than the artwork.
        return {
            dismissButton->topAnchor().constraintEqualTo(v.topAnchor()),
            dismissButton->bottomAnchor().constraintEqualTo(guide->topAnchor()),
            dismissButton->leadingAnchor().constraintEqualTo(v.leadingAnchor()),
            dismissButton->trailingAnchor().constraintEqualTo(v.trailingAnchor()),
            chevronView->topAnchor().constraintEqualTo(v.topAnchor(), 11),
            chevronView->centerXAnchor().constraintEqualTo(v.centerXAnchor()),
            guide->topAnchor().constraintEqualTo(v.topAnchor(), 32),
            guide->centerXAnchor().constraintEqualTo(v.centerXAnchor()),
            withPriority(guide->widthAnchor().constraintEqualToMultiple(v.widthAnchor(), 1.0, -64), 999),
            guide->widthAnchor().constraintLessThanOrEqualToConstant(352),
            guide->heightAnchor().constraintEqualTo(guide->widthAnchor()),
            timeControl->trackLayoutGuide->topAnchor().constraintEqualTo(guide->bottomAnchor()),
            timeControl->widthAnchor().constraintEqualTo(guide->widthAnchor()),
            timeControl->centerXAnchor().constraintEqualTo(v.centerXAnchor()),
            titleLabel->topAnchor().constraintEqualTo(titleMarqueeView->topAnchor()),
            withPriority(titleLabel->centerXAnchor().constraintEqualTo(titleMarqueeView->centerXAnchor()),
                         900),
            titleLabel->leadingAnchor().constraintGreaterThanOrEqualTo(titleMarqueeView->leadingAnchor(), 24),
            subtitleButton->topAnchor().constraintEqualTo(subtitleMarqueeView->topAnchor()),
            withPriority(
                subtitleButton->centerXAnchor().constraintEqualTo(subtitleMarqueeView->centerXAnchor()), 900),
            subtitleButton->leadingAnchor().constraintGreaterThanOrEqualTo(
                subtitleMarqueeView->leadingAnchor(), 24),
            titlesStackView->firstBaselineAnchor().constraintEqualTo(
                timeControl->trackLayoutGuide->bottomAnchor()),
            titlesStackView->leadingAnchor().constraintEqualTo(guide->leadingAnchor(), -24),
            titlesStackView->trailingAnchor().constraintEqualTo(guide->trailingAnchor(), 24),
            transportControlsStackView->topAnchor().constraintEqualTo(titlesStackView->lastBaselineAnchor()),
            transportControlsStackView->bottomAnchor().constraintEqualTo(
                volumeSlider->trackLayoutGuide->topAnchor()),
            transportControlsStackView->leadingAnchor().constraintEqualTo(guide->leadingAnchor(), 8),
            transportControlsStackView->trailingAnchor().constraintEqualTo(guide->trailingAnchor(), -8),
            volumeSlider->trackLayoutGuide->bottomAnchor().constraintEqualTo(row->topAnchor()),
            volumeSlider->leadingAnchor().constraintEqualTo(guide->leadingAnchor()),
            volumeSlider->trailingAnchor().constraintEqualTo(guide->trailingAnchor()),
            row->leadingAnchor().constraintEqualTo(guide->leadingAnchor()),
            row->trailingAnchor().constraintEqualTo(guide->trailingAnchor()),
            row->heightAnchor().constraintEqualToConstant(28),
            row->bottomAnchor().constraintEqualTo(v.bottomAnchor()),
            playbackSpeedButton->centerYAnchor().constraintEqualTo(row->centerYAnchor()),
            playbackSpeedButton->leadingAnchor().constraintEqualTo(guide->leadingAnchor()),
            wevraButton->centerYAnchor().constraintEqualTo(row->centerYAnchor()),
            wevraButton->centerXAnchor().constraintEqualTo(row->centerXAnchor()),
            wevraButton->leadingAnchor().constraintGreaterThanOrEqualTo(playbackSpeedButton->trailingAnchor(),
                                                                        28),
            wevraButton->trailingAnchor().constraintLessThanOrEqualTo(contextButton->leadingAnchor(), -28),
            contextButton->trailingAnchor().constraintEqualTo(row->trailingAnchor()),
            contextButton->centerYAnchor().constraintEqualTo(row->centerYAnchor()),
        };
    }
};

TEST_P(ScreenTables, TheArtworkGuideIsASquareThatStopsGrowingAt352) {
    const auto host = addBox({0, 0, 320, 800});
    const Controls controls(*host);
    ASSERT_EQ(controls.table().size(), 42u);
    // No bottom constraint is given, which leaves the height to the table's own chain.
    NSLayoutConstraint::activateConstraints({
        controls.view->topAnchor().constraintEqualTo(host->topAnchor()),
        controls.view->leadingAnchor().constraintEqualTo(host->leadingAnchor()),
        controls.view->trailingAnchor().constraintEqualTo(host->trailingAnchor()),
    });
    const UIView& view = *controls.view;

    // The first pair fixes the element type as two doubles, and the braces after it convert to
    // that. 414 and 416 stand on either side of the cap: 350 is still the width less 64, and 352
    // is exactly the limit.
    for (const auto& [width, side] : {std::pair{320.0, 256.0}, {414, 350}, {416, 352}, {1024, 352}}) {
        SCOPED_TRACE(width);
        // The same tree is resized on every pass, so the test also shows that the layout follows a
        // new width instead of being right just once.
        host->setFrame({0, 0, width, 800});
        device.flush();
        const CGRect guide = frameOf(*controls.guide, view);
        // Expectations are written for left-to-right and mirrored on demand, so one set of numbers
        // serves both parameters, within half a point.
        const auto expect = [&](CGRect actual, CGRect leftToRight) {
            EXPECT_THAT(actual, IsRect(written(leftToRight, width, isRightToLeft()), 0.5));
        };
        expect(guide, {(width - side) / 2, 32, side, side});
        expect(frameOf(*controls.dismissButton, view), {0, 0, width, 32});
        EXPECT_EQ(frameOf(*controls.chevronView, view).minY(), 11);
        EXPECT_EQ(frameOf(*controls.chevronView, view).midX(), width / 2);

        // Scrubber, titles, transport row and volume, one below the other.
        const CGRect track = frameOf(*controls.timeControl->trackLayoutGuide, view);
        expect(track, {guide.minX(), guide.maxY(), side, 4});
        const CGRect titles = frameOf(*controls.titlesStackView, view);
        EXPECT_NEAR(titles.minX(), guide.minX() - 24, 0.5);
        EXPECT_NEAR(titles.maxX(), guide.maxX() + 24, 0.5);
        // At a width of 320 the track ends at 32 + 256 + 4 = 292, and the title's baseline must
        // lie there. This holds only if the marquee hands its label's baseline on to the stack.
        EXPECT_NEAR(baselineOf(*controls.titleLabel, view, true), track.maxY(), 0.5);
        const CGRect transport = frameOf(*controls.transportControlsStackView, view);
        // Growing the row by 8 on both sides undoes its inset and must give back the guide's
        // width. Its own top and height are fed back in, so this line tests the horizontal extent;
        // the next rules out a collapsed row.
        expect(transport.insetBy(-8, 0), {guide.minX(), transport.minY(), side, transport.height()});
        EXPECT_GT(transport.height(), 0);
        const CGRect volumeTrack = frameOf(*controls.volumeSlider->trackLayoutGuide, view);
        EXPECT_NEAR(volumeTrack.minY(), transport.maxY(), 0.5);
        expect(volumeTrack, {guide.minX(), volumeTrack.minY(), side, 4});
        const CGRect row = frameOf(*controls.row, view);
        expect(row, {guide.minX(), volumeTrack.maxY(), side, 28});
        EXPECT_NEAR(row.maxY(), view.bounds().height(), 0.5);
        // Asks for the height that the constraints yield at this width and compares it with the
        // height laid out, which would differ if the chain did not fix it.
        EXPECT_EQ(controls.view->systemLayoutSizeFittingSize({width, 0}, UILayoutPriorityRequired).height,
                  view.bounds().height());

        // A short title is centred in its marquee; the buttons of the row keep to the guide's ends.
        EXPECT_NEAR(frameOf(*controls.titleLabel, view).midX(), width / 2, 0.5);
        const CGRect speed = frameOf(*controls.playbackSpeedButton, view);
        const CGRect more = frameOf(*controls.contextButton, view);
        const CGRect route = frameOf(*controls.wevraButton, view);
        // The button's own size is reused, so only its position is tested. Mirroring moves it from
        // the left end of the guide to the right end, and the other button the opposite way.
        expect(speed, {guide.minX(), row.midY() - speed.height() / 2, speed.width(), speed.height()});
        expect(more,
               {guide.maxX() - more.width(), row.midY() - more.height() / 2, more.width(), more.height()});
        EXPECT_NEAR(route.midX(), width / 2, 0.5);
        // Measures both gaps without asking for the direction: the smaller maxX is the inner edge
        // of whichever button is on the left, the larger minX that of the one on the right. The
        // narrower gap must be at least 28.
        EXPECT_GE(std::min(route.minX() - std::min(speed.maxX(), more.maxX()),
                           std::max(speed.minX(), more.minX()) - route.maxX()),
                  28 - 0.5);
    }
}

TEST_P(ScreenTables, ALongTitleStartsWhereTheMarqueeFadeEnds) {
    const auto host = addBox({0, 0, 320, 800});
    const Controls controls(*host);
    // Hands the view's placement back to its frame, as this test adds no constraints to the host.
    // The next line sets that frame.
    controls.view->setTranslatesAutoresizingMaskIntoConstraints(true);
    controls.view->setFrame({0, 0, 320, 600});
    controls.titleLabel->setText(
        "A title far too long to fit in the width of any phone, so it has to scroll");
    device.flush();
    const CGRect marquee = frameOf(*controls.titleMarqueeView, *controls.view);
    const CGRect title = frameOf(*controls.titleLabel, *controls.view);
    // Makes sure the title really overflows; a title that fitted could stay centred and would not
    // put the inset to the test.
    EXPECT_GT(title.width(), marquee.width());
    // At 320 the guide runs from 32 to 288 and the marquee from 8 to 312. The title thus starts at
    // 8 + 24 = 32, level with the artwork, and in right-to-left writing its right edge lies at
    // 288.
    EXPECT_THAT(title, IsRect(written({marquee.minX() + 24, title.minY(), title.width(), title.height()}, 320,
                                      isRightToLeft()),
                              0.5));
}

/// The mini player: artwork in a square slot, two lines of text and two transport buttons.
struct MiniPlayer {
    Ref<UIView> view;
    Ref<UILayoutGuide> guide = make<UILayoutGuide>();
    Ref<UIView> art;
    Ref<UIStackView> items, transport;
    Ref<Marquee> marquee;
    Ref<UILabel> large;

    explicit MiniPlayer(UIView& host, CGRect frame) {
        // Placed by its frame, unlike the views inside it, so the strip's size is a given from
        // which the table works.
        view = make<UIView>(frame);
        host.addSubview(view);
        view->addLayoutGuide(guide);
        art = addConstrained<UIView>(*view);
        art->setBackgroundColor(red);
        const auto route = make<UILabel>(), title = make<UILabel>();
        route->setText("Kitchen");
        title->setText("Song");
        items = addConstrained<UIStackView>(*view, std::vector<Ref<UIView>>{route, title});
        items->setAxis(UILayoutConstraintAxis::vertical);
        marquee = addConstrained<Marquee>(*view);
        large = addConstrained<UILabel>(*marquee);
        large->setText("Song");
        marquee->content = large.get();
        transport = addConstrained<UIStackView>(
            *view, std::vector<Ref<UIView>>{makeButton("Play"), makeButton("Skip")});
        transport->setAlignment(UIStackViewAlignment::center);
        transport->setSpacing(16);
        // Playback content keeps its left-to-right order in right-to-left writing. The stack as a
        // whole still moves to the other end, because its trailing anchor belongs to the table.
        transport->setSemanticContentAttribute(UISemanticContentAttribute::playback);

        // The slot wants the strip's height less 8 at 750, under a required cap of 48: a strip of
        // 50 gives 42, one of 64 would give 56 and gets 48. The text must end 16 before the
        // buttons, while the marquee may reach right up to them. The large label's pinned top and
        // its centring at 900 together ask for a label as tall as the marquee.
        NSLayoutConstraint::activateConstraints({
            guide->leadingAnchor().constraintEqualTo(view->leadingAnchor(), 20),
            guide->centerYAnchor().constraintEqualTo(view->centerYAnchor()),
            withPriority(guide->heightAnchor().constraintEqualToMultiple(view->heightAnchor(), 1, -8), 750),
            guide->heightAnchor().constraintLessThanOrEqualToConstant(48),
            guide->widthAnchor().constraintEqualTo(guide->heightAnchor()),
            art->centerXAnchor().constraintEqualTo(guide->centerXAnchor()),
            art->centerYAnchor().constraintEqualTo(guide->centerYAnchor()),
            art->widthAnchor().constraintEqualTo(guide->widthAnchor()),
            art->heightAnchor().constraintEqualTo(guide->heightAnchor()),
            transport->centerYAnchor().constraintEqualTo(view->centerYAnchor()),
            transport->trailingAnchor().constraintEqualTo(view->trailingAnchor(), -20),
            items->trailingAnchor().constraintLessThanOrEqualTo(transport->leadingAnchor(), -16),
            items->leadingAnchor().constraintEqualTo(guide->trailingAnchor(), 16),
            items->centerYAnchor().constraintEqualTo(view->centerYAnchor()),
            marquee->leadingAnchor().constraintEqualTo(guide->trailingAnchor()),
            marquee->trailingAnchor().constraintLessThanOrEqualTo(transport->leadingAnchor()),
            marquee->topAnchor().constraintEqualTo(view->topAnchor()),
            marquee->bottomAnchor().constraintEqualTo(view->bottomAnchor()),
            large->topAnchor().constraintEqualTo(marquee->topAnchor()),
            withPriority(large->centerYAnchor().constraintEqualTo(marquee->centerYAnchor()), 900),
            large->leadingAnchor().constraintGreaterThanOrEqualTo(marquee->leadingAnchor(), 24),
        });
    }
};

TEST_P(ScreenTables, TheMiniPlayersArtworkSlotIsEightPointsShortOfTheStripUpTo48) {
    for (const auto& [height, side] : {std::pair{64.0, 48.0}, {50, 42}, {100, 48}}) {
        SCOPED_TRACE(height);
        const auto host = addBox({0, 200, 375, 100});
        const MiniPlayer player(*host, {0, 0, 375, height});
        device.flush();
        const auto expect = [&](CGRect actual, CGRect leftToRight) {
            EXPECT_THAT(actual, IsRect(written(leftToRight, 375, isRightToLeft()), 0.5));
        };
        // The slot is centred vertically: a strip of 50 puts it at y = 4 with a side of 42, a
        // strip of 100 at y = 26 with a side of 48.
        const CGRect slot{20, (height - side) / 2, side, side};
        expect(player.guide->layoutFrame(), slot);
        expect(player.art->frame(), slot);
        const CGRect transport = player.transport->frame();
        expect(transport, {375 - 20 - transport.width(), (height - transport.height()) / 2, transport.width(),
                           transport.height()});
        const CGRect items = player.items->frame();
        expect(items, {slot.maxX() + 16, (height - items.height()) / 2, items.width(), items.height()});
        expect(player.marquee->frame(), {slot.maxX(), 0, player.marquee->frame().width(), height});
        // Checks the drawn pixel as well as the frame, so a view covering the middle of the
        // artwork would fail the test.
        EXPECT_THAT(device.colorAt(player.art->convertPointToView(player.art->bounds().center(), nullptr)),
                    IsColor(red));
        // Every pass builds a new host in the same place, so the old one is taken away before the
        // next pass reads a pixel.
        host->removeFromSuperview();
    }
}

TEST_P(ScreenTables, TheMiniPlayersButtonsKeepTheirOrderInEitherWriting) {
    const auto host = addBox({0, 200, 375, 64});
    const MiniPlayer player(*host, {0, 0, 375, 64});
    device.flush();
    // These frames are compared unmirrored on purpose: the first button stays on the left for both
    // parameters.
    const auto& buttons = player.transport->arrangedSubviews();
    EXPECT_LT(buttons[0]->frame().maxX(), buttons[1]->frame().minX());
    EXPECT_NEAR(buttons[1]->frame().minX() - buttons[0]->frame().maxX(), 16, 0.5);
}

/// A group of rows, as tall as its rows unless it has to give.
class Group : public UIView {
public:
    explicit Group(CGFloat height) : height_(height) {}
    CGSize intrinsicContentSize() const override { return {UIViewNoIntrinsicMetric, height_}; }

private:
    const CGFloat height_;
};

/// A context-action sheet: two groups on a blurred platter, and a cancel group, at the bottom of the view.
struct Sheet {
    Ref<UIStackView> stack = make<UIStackView>(), groups = make<UIStackView>();
    Ref<UIView> background, separator = make<UIView>();
    // The cancel group has no height of its own; the 56 comes from a constraint.
    Ref<Group> top, scrollable, cancel = make<Group>(0);

    Sheet(UIView& view, CGFloat topHeight, CGFloat scrollableHeight)
        : top(make<Group>(topHeight)), scrollable(make<Group>(scrollableHeight)) {
        // Added before the stack, so it lies behind the groups. It is a sibling of the stack and
        // not an arranged view, which is why constraints have to tie it to the groups.
        background = addConstrained<UIView>(view);
        stack = addConstrained<UIStackView>(view);
        // Comes after the stack member has received its final view, since the axis is set on
        // whatever view the member holds at this point.
        for (const Ref<UIStackView>& vertical : {stack, groups})
            vertical->setAxis(UILayoutConstraintAxis::vertical);
        // Makes this group the one to shrink: 250 is weaker than the 999 of the sheet's upper
        // limit, so when space runs out its height gives way first.
        scrollable->setContentCompressionResistancePriority(250, UILayoutConstraintAxis::vertical);
        // The order of the list is the order from top to bottom. The vector's type is spelled out
        // because a Group and a plain view are listed together.
        for (const Ref<UIView>& part : std::vector<Ref<UIView>>{top, separator, scrollable})
            groups->addArrangedSubview(part);
        stack->addArrangedSubview(groups);
        stack->setSpacing(8);
        stack->addArrangedSubview(cancel);
        // The sheet is anchored at its bottom and grows upwards until it is 70 from the top of the
        // view. The background follows the inner groups stack alone, so the cancel group stands
        // apart from the platter, below the gap of 8.
        NSLayoutConstraint::activateConstraints({
            cancel->heightAnchor().constraintEqualToConstant(56),
            separator->heightAnchor().constraintEqualToConstant(0.5),
            withPriority(stack->topAnchor().constraintGreaterThanOrEqualTo(view.topAnchor(), 70), 999),
            stack->bottomAnchor().constraintEqualTo(view.layoutMarginsGuide().bottomAnchor(), -10),
            stack->leadingAnchor().constraintEqualTo(view.layoutMarginsGuide().leadingAnchor()),
            stack->trailingAnchor().constraintEqualTo(view.layoutMarginsGuide().trailingAnchor()),
            stack->bottomAnchor().constraintLessThanOrEqualTo(view.bottomAnchor()),
            background->centerYAnchor().constraintEqualTo(groups->centerYAnchor()),
            background->centerXAnchor().constraintEqualTo(groups->centerXAnchor()),
            background->widthAnchor().constraintEqualTo(groups->widthAnchor()),
            background->heightAnchor().constraintEqualTo(groups->heightAnchor()),
        });
    }
};

TEST_P(ScreenTables, ASheetStandsAtTheBottomAndItsScrollableGroupGivesWay) {
    const UIView& view = *root;
    const CGRect margins = root->layoutMarginsGuide().layoutFrame();
    // With 200 the sheet keeps its natural height of 150 + 0.5 + 200 + 8 + 56 = 414.5. With 2000
    // it would need 2214.5, so the upper limit takes hold.
    for (const auto& [scrollableHeight, isSqueezed] : {std::pair{200.0, false}, {2000, true}}) {
        SCOPED_TRACE(scrollableHeight);
        const Sheet sheet(*root, 150, scrollableHeight);
        device.flush();
        const CGRect stack = sheet.stack->frame();
        EXPECT_EQ(stack.maxY(), margins.maxY() - 10);
        // No mirroring is needed, because the sheet spans the margins from one side to the other.
        EXPECT_EQ(stack.minX(), margins.minX());
        EXPECT_EQ(stack.maxX(), margins.maxX());
        EXPECT_EQ(frameOf(*sheet.cancel, view).height(), 56);
        EXPECT_EQ(frameOf(*sheet.cancel, view).minY(), frameOf(*sheet.groups, view).maxY() + 8);
        EXPECT_EQ(frameOf(*sheet.top, view).height(), 150);
        EXPECT_EQ(sheet.background->frame(), frameOf(*sheet.groups, view));
        if (isSqueezed) {
            EXPECT_EQ(stack.minY(), 70);
            // The scrollable group gets what remains after the fixed parts, and the top group has
            // kept its full 150 in this case too.
            EXPECT_EQ(frameOf(*sheet.scrollable, view).height(), stack.height() - 150 - 0.5 - 8 - 56);
        } else {
            EXPECT_EQ(stack.height(), 150 + 0.5 + 200 + 8 + 56);
        }
        // Both passes share the root view, so the two views the sheet added to it are removed
        // again; the groups and the cancel button's group leave with the stack. The explicit Ref
        // gives the list a single element type.
        for (const Ref<UIView>& part : {Ref<UIView>(sheet.stack), sheet.background})
            part->removeFromSuperview();
    }
}

// Runs each test of the suite once per writing direction. The last argument names the runs, so a
// failure shows its direction in the test's name.
INSTANTIATE_TEST_SUITE_P(Writing, ScreenTables,
                         testing::Values(UIUserInterfaceLayoutDirection::leftToRight,
                                         UIUserInterfaceLayoutDirection::rightToLeft),
                         [](const auto& info) {
                             return info.param == UIUserInterfaceLayoutDirection::leftToRight ? "LeftToRight"
                                                                                              : "RightToLeft";
                         });

} // namespace
