#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Collections/UICollectionViewCell.h"

namespace platform {
class NSCoder;
class UITableViewCell;
} // namespace platform

namespace corvel {

/// The row of the now-playing screen's description and show-notes sections. It hosts the view of a lyrics
/// text view controller, which fills it, and draws a one-pixel hairline along its bottom, within the
/// inherited side insets. Made and recycled by the collection view; main thread only.
class CorvelLyricsCell : public UICollectionViewCell {
public:
    static constexpr char descriptionReuseIdentifier[] = "DescriptionCell";
    static constexpr char showNotesReuseIdentifier[] = "ShowNotesCell";

    explicit CorvelLyricsCell(CGRect frame = {});
    explicit CorvelLyricsCell(const NSCoder&);

    /// Takes effect at the next layout pass.
    bool isBottomHairlineVisible() const { return isBottomHairlineVisible_; }
    void setBottomHairlineVisible(bool visible) { isBottomHairlineVisible_ = visible; }

    /// Made by the first layout that shows it, and kept while hidden.
    UIView* bottomHairlineView() const { return bottomHairlineView_.get(); }

    /// The table cell that a row of a table would be hosted in. This row lives in a collection view only,
    /// so it has none.
    UITableViewCell* tableViewCell() const { return nullptr; }

    UIView* lyricsView() const { return lyricsView_.get(); }
    /// Takes the view in as the last subview, leaving any view set earlier where it is.
    void setLyricsView(Ref<UIView> view);

protected:
    void layoutSubviews() override;

private:
    void layOutBottomHairline();

    bool isBottomHairlineVisible_ = true;
    Ref<UIView> bottomHairlineView_;
    Ref<UIView> lyricsView_;
};

} // namespace corvel
