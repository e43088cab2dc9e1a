#pragma once

#include "Platform/Foundation/IndexPath.h"
#include "Platform/Foundation/Object.h"
#include "Platform/Graphics/Geometry.h"

#include <string>

namespace platform {

enum class UICollectionElementCategory { cell, supplementaryView, decorationView };

/// The kind of the header that a table-style layout gives each section.
inline const std::string UICollectionElementKindSectionHeader = "UICollectionElementKindSectionHeader";

/// The kind of the one header that a table-style layout may give the whole collection view.
inline const std::string UICollectionElementKindGlobalHeader = "UICollectionElementKindGlobalHeader";

/// Where one element of a collection view goes and how it looks. A layout hands out attributes, and the view
/// applies a copy of them to the element's view. Subclasses that carry more override `copy` and `isEqual`, so
/// that a copy keeps what they carry.
class UICollectionViewLayoutAttributes : public Object {
public:
    static Ref<UICollectionViewLayoutAttributes> forCell(const IndexPath& indexPath);
    static Ref<UICollectionViewLayoutAttributes> forSupplementaryView(const std::string& kind,
                                                                      const IndexPath& indexPath);
    static Ref<UICollectionViewLayoutAttributes> forDecorationView(const std::string& kind,
                                                                   const IndexPath& indexPath);

    /// Made by the factories of the class that is wanted: `make<Subclass>()`, then `setElement`.
    void setElement(UICollectionElementCategory category, std::string kind, IndexPath indexPath);

    CGRect frame;
    CGFloat alpha = 1;
    long zIndex = 0;
    bool isHidden = false;

    const IndexPath& indexPath() const { return indexPath_; }
    void setIndexPath(IndexPath indexPath) { indexPath_ = std::move(indexPath); }
    UICollectionElementCategory representedElementCategory() const { return category_; }

    /// Empty for a cell.
    const std::string& representedElementKind() const { return kind_; }

    CGPoint center() const { return frame.center(); }
    void setCenter(CGPoint center) { frame = CGRect::around(center, frame.size); }

    /// A new object of the same class with the same values.
    virtual Ref<UICollectionViewLayoutAttributes> copy() const;
    virtual bool isEqual(const UICollectionViewLayoutAttributes& other) const;

protected:
    /// Gives `copy` the values of this class; a subclass's `copy` calls it and then copies its own.
    void copyInto(UICollectionViewLayoutAttributes& copy) const;

private:
    IndexPath indexPath_;
    UICollectionElementCategory category_ = UICollectionElementCategory::cell;
    std::string kind_;
};

} // namespace platform
