#pragma once

#include "Platform/Foundation/Subscription.h"
#include "Platform/UI/Collections/UISwipeAction.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

class UIPanGestureRecognizer;

enum class UITableViewCellSeparatorStyle { none = 0, singleLine = 1 };

/// Whether a row shows that it is touched or selected.
enum class UITableViewCellSelectionStyle { none = 0, default_ = 3 };

/// The look and touch of one table row: its content over a selection background, a hairline separator, a
/// reorder control at the trailing edge and the swipe actions that a leftward swipe reveals behind it. A
/// table cell of a collection view holds one and tells it what to ask its collection view.
class UITableViewCell : public UIView {
public:
    explicit UITableViewCell(CGRect frame = {}) : UIView(frame) {}
    ~UITableViewCell() override;

    /// Where the row's content goes; it slides aside with a swipe.
    UIView& contentView() const { return *contentView_; }
    UIView& selectedBackgroundView() const { return *selectedBackgroundView_; }

    UITableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(UITableViewCellSeparatorStyle style);
    UIEdgeInsets separatorInset() const { return separatorInset_; }
    void setSeparatorInset(UIEdgeInsets inset);

    /// With none, neither a touch nor a selection shows.
    UITableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(UITableViewCellSelectionStyle style);

    /// Rows are separated from the next row in their section. Above the first row and below the last one,
    /// across the whole width, a separator is drawn only when asked for.
    bool _drawsSeparatorAtTopOfSection() const { return drawsTopSeparator_; }
    void _setDrawsSeparatorAtTopOfSection(bool draws);
    bool _drawsSeparatorAtBottomOfSection() const { return drawsBottomSeparator_; }
    void _setDrawsSeparatorAtBottomOfSection(bool draws);
    void _setIsLastRowOfSection(bool last);

    bool isSelected() const { return isSelected_; }
    void setSelected(bool selected);
    bool isHighlighted() const { return isHighlighted_; }
    void setHighlighted(bool highlighted);

    bool isEditing() const { return isEditing_; }
    void setEditing(bool editing);

    void setShowsReorderControl(bool shows);
    void _setAllowsReorderingWhenNotEditing(bool allows);

    /// Whether the reorder control is on screen now.
    bool _isReorderControlVisible() const;
    UIView* _reorderControl() const { return reorderControl_.get(); }

    /// Reports the pan of the reorder control.
    std::function<void(UIPanGestureRecognizer&)> reorderHandler;

    /// Asked when a swipe begins, for the actions to reveal.
    std::function<std::vector<Ref<UISwipeAction>>()> trailingSwipeActionsProvider;

    /// How far the content is swiped aside; 0 when closed.
    CGFloat _swipeOffset() const { return swipeOffset_; }
    bool _isShowingSwipeActions() const { return !actionViews_.empty(); }

    /// Where the content would lie, in the row's own coordinates, in or out of editing: editing gives the
    /// reorder control its room at the trailing end.
    CGRect _contentRectForEditingState(bool editing) const;

    /// The gray chevron at the end of a row that leads somewhere, made once; `highlighted` gives it in white
    /// for a row drawn on the selection colour.
    static Ref<UIImage> _disclosureChevronImage(bool highlighted);
    void _revealTrailingSwipeActions(bool animated);
    void _closeSwipeActions(bool animated);

    /// What a row is when it has no other height.
    static constexpr CGFloat defaultRowHeight = 44;
    static constexpr CGFloat reorderControlWidth = 44;
    static constexpr CGFloat swipeActionWidth = 80;

    void prepareForReuse();
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;

protected:
    void init() override;
    void layoutSubviews() override;

private:
    void updateLooks();
    void swipeDidChange();
    bool loadSwipeActions();
    void setSwipeOffset(CGFloat offset);
    CGFloat revealedWidth() const;

    Ref<UIView> contentView_;
    Ref<UIView> selectedBackgroundView_;
    Ref<UIView> separator_;
    Ref<UIView> topSeparator_;
    Ref<UIView> reorderControl_;
    Ref<UIPanGestureRecognizer> swipe_;
    Ref<UIPanGestureRecognizer> reorderPan_;
    std::vector<Subscription> subscriptions_;
    std::vector<Ref<UISwipeAction>> actions_;
    std::vector<Ref<UIView>> actionViews_;

    UITableViewCellSeparatorStyle separatorStyle_ = UITableViewCellSeparatorStyle::singleLine;
    UITableViewCellSelectionStyle selectionStyle_ = UITableViewCellSelectionStyle::default_;
    UIEdgeInsets separatorInset_{0, 16, 0, 0};
    bool drawsTopSeparator_ = false;
    bool drawsBottomSeparator_ = false;
    bool isLastRowOfSection_ = false;
    bool isSelected_ = false;
    bool isHighlighted_ = false;
    bool isEditing_ = false;
    bool showsReorderControl_ = false;
    bool allowsReorderingWhenNotEditing_ = false;
    CGFloat swipeOffset_ = 0;
    CGFloat swipeStartOffset_ = 0;
};

} // namespace platform
