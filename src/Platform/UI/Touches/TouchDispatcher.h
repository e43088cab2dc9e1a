#pragma once

#include "Platform/UI/Touches/UIGestureRecognizer.h"

#include <map>

namespace platform {

/// What a device reports of one finger. The location is on the screen, in points.
struct TouchInput {
    int finger = 0;
    UITouchPhase phase = UITouchPhase::began;
    CGPoint location;
    CGFloat force = 1;
};

/// Takes each touch to the recognizers along its view's ancestors and then to the view, and settles which
/// recognizer wins. Main thread only.
class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    /// `hitView` is the view under a touch that begins; with none, the touch goes nowhere.
    void dispatch(const TouchInput& input, UIView* hitView);

    void cancelAllTouches();

private:
    friend class UIGestureRecognizer;

    /// Spans the handling of one input or timer. When the outermost ends, waiting bids are judged again and
    /// recognizers that are done are reset; until then their last state can be read.
    class Turn {
    public:
        Turn();
        Turn(const Turn&) = delete;
        ~Turn();
    };

    TouchDispatcher() = default;

    void begin(const TouchInput& input, UIView& hitView);
    void offerToRecognizers(const Ref<UITouch>& touch);
    void deliver(const Ref<UITouch>& touch);
    void deliverToView(UITouch& touch, UITouchPhase phase);

    void judgeBid(UIGestureRecognizer& bidder);
    bool isAllowedToBegin(UIGestureRecognizer& bidder) const;
    std::vector<Ref<UIGestureRecognizer>> rivalsOf(UIGestureRecognizer& recognizer) const;
    void finishTurn();

    std::map<int, Ref<UITouch>> touches_;
    /// Those with a gesture under way, the deepest view's first.
    std::vector<Ref<UIGestureRecognizer>> recognizers_;
    int turnDepth_ = 0;
};

} // namespace platform
