#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Collections/UICollectionReusableView.h"

namespace platform {
class NSCoder;
}

namespace corvel {

/// The header of the now-playing screen's controls section. It hosts the view of the screen's controls and
/// makes it fill the header. The collection view makes and recycles it; since a view has one superview, the
/// controls sit in whichever header was set up last. Main thread only.
class CorvelControlsHeader : public UICollectionReusableView {
public:
    static constexpr char kind[] = "ControlsHeader";

    explicit CorvelControlsHeader(CGRect frame = {});
    explicit CorvelControlsHeader(const NSCoder&);

    UIView* controlsView() const { return controlsView_.get(); }
    /// Takes the view in as the last subview, flattened, leaving any view set earlier where it is.
    void setControlsView(Ref<UIView> view);

protected:
    void layoutSubviews() override;

private:
    Ref<UIView> controlsView_;
};

} // namespace corvel
