/*
 * Draws an animated weaving as the picture of a video and builds the controls that lie over it.
 * The drawing is a pure function of size and time: portraitColor gives the colour of a point, and
 * drawFrame paints the rows finished by that time and the shuttle above them, so seeking or
 * repeating a time needs no stored state. The overlay shares the player with the video view, sends
 * play and pause to it, and refreshes its texts from the player's change notices instead of from
 * its own taps. Closing is left to a weakly held delegate.
 */
#include "ExampleVideo.h"

#include "CorvelUI/Corvel/Player/PlayerNotifications.h"
#include "CorvelUI/Utilities/Views/ControlEventHandler.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Media/Playback/HVNQueue.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Controls/UIButton.h"
#include "Platform/UI/Controls/UILabel.h"

#include <cmath>

namespace example {
namespace {

constexpr int loomColumns = 64;
constexpr int loomRows = 36;
/// How long the shuttle takes to cross the cloth and come back.
constexpr TimeInterval shuttleRoundTrip = 2;
constexpr UIColor frameWood = UIColor::withHex(0x2b1e16);
constexpr UIColor warpThread = UIColor::withHex(0xd9cdb8);
constexpr UIColor shuttleWood = UIColor::withHex(0xa0683a);

/// The portrait's colour at a point of the cloth, both coordinates from 0 to 1.
UIColor portraitColor(double x, double y) {
    // The usual ellipse test: the offsets from the centre, divided by the radii, have squares that
    // add up to at most 1.
    const auto inEllipse = [&](double cx, double cy, double rx, double ry) {
        return std::pow((x - cx) / rx, 2) + std::pow((y - cy) / ry, 2) <= 1;
    };
    // The order of the tests is the order of the layers, front to back, since the first match
    // returns. The point (0.43, 0.42) lies in a small ellipse and also in the large one tested
    // further down; it gets the dark colour because this test comes first.
    if (inEllipse(0.43, 0.42, 0.025, 0.035) || inEllipse(0.57, 0.42, 0.025, 0.035))
        return UIColor::withHex(0x2a2a40);
    if (y > 0.58 && y < 0.63 && x > 0.44 && x < 0.56)
        return UIColor::withHex(0xb0404a);
    // The cut at 0.34 leaves only the upper part of this ellipse. At (0.5, 0.33) it hides the
    // large ellipse behind it; at (0.5, 0.35) that one shows.
    if (inEllipse(0.5, 0.3, 0.26, 0.18) && y < 0.34)
        return UIColor::withHex(0x4a2c1c);
    if (inEllipse(0.5, 0.47, 0.2, 0.27))
        return UIColor::withHex(0xe8b894);
    // The centre lies below the cloth, whose coordinates end at 1, so only the top of this ellipse
    // is seen, from 1.15 - 0.38 = 0.77 downwards.
    if (inEllipse(0.5, 1.15, 0.42, 0.38))
        return UIColor::withHex(0x2e6f8e);
    // Stripes behind, in two golds.
    return static_cast<int>(x * 12) % 2 ? UIColor::withHex(0xe9c46a) : UIColor::withHex(0xd8a94a);
}

} // namespace

void ExampleVideoView::init() {
    KDHVNVideoView::init();
    // The renderer is a static function that is given size and time and touches no member; the
    // player is handed to the base class separately.
    setPlayer(player_);
    setFrameRenderer(naturalSize, &ExampleVideoView::drawFrame);
}

void ExampleVideoView::readyForDisplayDidChange() {
    NotificationCenter::defaultCenter().post(PlayerNotification_VideoViewReadyForDisplay);
}

void ExampleVideoView::drawFrame(CGContext& context, CGSize size, TimeInterval time) {
    context.fill({{}, size}, frameWood);
    // All measures derive from the size. At 640 by 360 the margin is 28.8, the cloth starts at
    // (57.6, 28.8) and measures 524.8 by 302.4, and a cell is 8.2 by 8.4.
    const CGFloat margin = size.height * 0.08;
    const CGRect cloth{margin * 2, margin, size.width - margin * 4, size.height - margin * 2};
    const CGFloat cellWidth = cloth.width() / loomColumns;
    const CGFloat cellHeight = cloth.height() / loomRows;

    // The loom weaves from the top down; what is not woven yet is bare warp.
    const double progress = std::fmod(std::max(time, 0.0), portraitDuration) / portraitDuration;
    // The count of finished rows, which is also the index of the row in work. At 10 seconds of 40,
    // progress is 0.25 and rows 0 to 8 are done; 50 seconds gives the same picture. A negative
    // time was raised to 0, since fmod would keep its sign.
    const int woven = static_cast<int>(progress * loomRows);
    for (int column = 0; column < loomColumns; ++column) {
        const CGFloat x = cloth.minX() + column * cellWidth;
        // The thread takes the middle fifth of the column and runs the full height. It is drawn
        // before the column's cells, which then cover it as far as the weaving has come.
        context.fill({x + cellWidth * 0.4, cloth.minY(), cellWidth * 0.2, cloth.height()}, warpThread);
        // Cells are half a point larger than their grid step, so that no seams show where edges
        // fall between pixels; the neighbour to the right and the one below paint over the excess.
        // The colour is sampled at the cell's centre.
        for (int row = 0; row < woven; ++row)
            context.fill({x, cloth.minY() + row * cellHeight, cellWidth + 0.5, cellHeight + 0.5},
                         portraitColor((column + 0.5) / loomColumns, (row + 0.5) / loomRows));
    }

    // The shuttle runs to and fro along the row being woven.
    const double phase = std::fmod(std::max(time, 0.0), shuttleRoundTrip) / shuttleRoundTrip;
    // A triangle wave from 0 to 1 and back: 0.5 seconds gives 0.5 on the way out, 1 second gives
    // 1, and 1.5 seconds gives 0.5 on the way back.
    const double across = phase < 0.5 ? phase * 2 : 2 - phase * 2;
    const CGFloat shuttleWidth = cellWidth * 6;
    // The limit keeps the shuttle on the last row at the latest.
    const CGFloat rowY = cloth.minY() + std::min(woven, loomRows - 1) * cellHeight;
    // The shuttle's centre, not its edge, runs from one side of the cloth to the other, so at each
    // end half of it sticks out. It is 1.4 rows high and starts 0.2 above the row, which centres
    // it there.
    const CGRect shuttle{cloth.minX() - shuttleWidth / 2 + across * cloth.width(), rowY - cellHeight * 0.2,
                         shuttleWidth, cellHeight * 1.4};
    context.fill(CGPath::roundedRect(shuttle, shuttle.height() / 2), shuttleWood);
}

// MARK: The overlay

namespace {

Ref<UIButton> overlayButton(const std::string& title) {
    const auto button = make<UIButton>(UIButtonType::system);
    button->setTitle(title);
    button->setTitleColor(UIColor::white());
    button->titleLabel()->setFont(UIFont::systemFont(17, UIFontWeight::semibold));
    // The overlay places its parts by constraints; ones generated from the frame would conflict
    // with them.
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    return button;
}

constexpr CGFloat overlayMargin = 20;
constexpr CGFloat playButtonSize = 88;

} // namespace

void ExampleVideoOverlay::init() {
    Object::init();
    view_ = make<UIView>();
    view_->setTranslatesAutoresizingMaskIntoConstraints(false);
    view_->setBackgroundColor(UIColor::withWhite(0, 0.25));

    doneButton_ = overlayButton("Done");
    addHandler(*doneButton_, UIControlEvents::touchUpInside, weakly(this, [](ExampleVideoOverlay& self) {
        // The delegate is looked up at the time of the tap, so one set after init, or gone by now,
        // is handled.
        if (const auto delegate = self.delegate_.lock())
            delegate->overlayTappedBackButton(self);
    }));
    playPauseButton_ = overlayButton("Pause");
    playPauseButton_->setBackgroundColor(UIColor::withWhite(0, 0.45));
    // Half the side as radius, 44 of 88, makes the square button a circle.
    playPauseButton_->layer().setCornerRadius(playButtonSize / 2);
    addHandler(*playPauseButton_, UIControlEvents::touchUpInside,
               weakly(this, &ExampleVideoOverlay::playOrPause));
    titleLabel_ = make<UILabel>();
    titleLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
    titleLabel_->setTextColor(UIColor::white());
    titleLabel_->setFont(UIFont::systemFont(15, UIFontWeight::medium));
    titleLabel_->setTextAlignment(NSTextAlignment::center);

    UIView& root = *view_;
    for (const Ref<UIView>& part :
         {Ref<UIView>(doneButton_), Ref<UIView>(playPauseButton_), Ref<UIView>(titleLabel_)})
        root.addSubview(part);
    UILayoutGuide& safe = root.safeAreaLayoutGuide();
    // Runs after the parts are in the root view, because constraints between views need a common
    // ancestor. The title is centred on the root and stays 20 points clear of the Done button; the
    // buttons' anchors at the top follow the safe area.
    NSLayoutConstraint::activateConstraints({
        doneButton_->leadingAnchor().constraintEqualTo(safe.leadingAnchor(), overlayMargin),
        doneButton_->topAnchor().constraintEqualTo(safe.topAnchor(), overlayMargin / 2),
        titleLabel_->centerXAnchor().constraintEqualTo(root.centerXAnchor()),
        titleLabel_->centerYAnchor().constraintEqualTo(doneButton_->centerYAnchor()),
        titleLabel_->leadingAnchor().constraintGreaterThanOrEqualTo(doneButton_->trailingAnchor(),
                                                                    overlayMargin),
        playPauseButton_->centerXAnchor().constraintEqualTo(root.centerXAnchor()),
        playPauseButton_->centerYAnchor().constraintEqualTo(root.centerYAnchor()),
        playPauseButton_->widthAnchor().constraintEqualToConstant(playButtonSize),
        playPauseButton_->heightAnchor().constraintEqualToConstant(playButtonSize),
    });
    playerChanges_ = player_->observeChanges(weakly(this, &ExampleVideoOverlay::updatePlayPauseButton));
    // The observer reports later changes, so the first state is fetched by hand; until then the
    // button says "Pause" whatever the player does.
    updatePlayPauseButton();
}

void ExampleVideoOverlay::updatePlayPauseButton() {
    playPauseButton_->setTitle(player_->state() == HVNPlayerState::playing ? "Pause" : "Play");
    // Both an empty queue position and a content without a title end in a blank label.
    const auto* current = player_->queue().current();
    titleLabel_->setText(current ? current->item.content->title().value_or("") : "");
}

void ExampleVideoOverlay::playOrPause() {
    // States other than playing all lead to play, in line with the title the button shows for
    // them.
    if (player_->state() == HVNPlayerState::playing)
        player_->pause();
    else
        player_->play();
}

void ExampleVideoOverlay::setHidden(bool hidden, bool animated, Block completion) {
    // A reference of its own, copied into the completion below, keeps the view alive until the
    // fade ends even if the overlay is released before that.
    const Ref<UIView> view = view_;
    if (!animated) {
        // Alpha goes back to 1 in case a fade left it lower; hiding is done by the hidden flag
        // alone. The completion runs before this call returns.
        UIView::performWithoutAnimation([&] { view->setAlpha(1); });
        view->setHidden(hidden);
        if (completion)
            completion();
        return;
    }
    if (!hidden) {
        // To fade in, the view must be visible but transparent first, as a hidden view would show
        // nothing of the animation.
        UIView::performWithoutAnimation([&] { view->setAlpha(0); });
        view->setHidden(false);
    }
    UIView::animate(
        fadeDuration, [&] { view->setAlpha(hidden ? 0 : 1); },
        [view, hidden, completion = std::move(completion)](bool) {
            // Only now is the view hidden, since hiding it at the start would cut the fade short.
            // Alpha returns to 1 behind the hidden flag, so a view at rest has full alpha. The
            // completion is called whether or not the animation ran to its end.
            if (hidden) {
                view->setHidden(true);
                UIView::performWithoutAnimation([&] { view->setAlpha(1); });
            }
            if (completion)
                completion();
        });
}

} // namespace example
