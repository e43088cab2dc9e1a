#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Collections/UICollectionView.h"

#include <map>
#include <variant>

namespace corvel {

/// What a collection view makes under one reuse identifier: cells, or the headers of its sections.
class ReusableViewType {
public:
    using CellFactory = std::function<Ref<UICollectionViewCell>()>;
    using HeaderFactory = UICollectionView::ViewFactory;

    template <class Cell>
    static ReusableViewType cell() {
        return ReusableViewType(CellFactory([] { return make<Cell>(); }));
    }
    template <class Header>
    static ReusableViewType sectionHeader() {
        return ReusableViewType(HeaderFactory([] { return make<Header>(); }));
    }

    /// Registers the views with `collectionView` under the identifier.
    void registerWith(UICollectionView& collectionView, const std::string& reuseIdentifier) const;

private:
    explicit ReusableViewType(std::variant<CellFactory, HeaderFactory> factory)
        : factory_(std::move(factory)) {}

    std::variant<CellFactory, HeaderFactory> factory_;
};

/// Registers every view of `views` under its reuse identifier, headers as section headers.
void register_(UICollectionView& collectionView, const std::map<std::string, ReusableViewType>& views);

} // namespace corvel
