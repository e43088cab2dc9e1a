#pragma once

#include "Platform/UI/Collections/UICollectionViewTableCell.h"
#include "Platform/UI/Controls/UILabel.h"

namespace support {

/// A table row of the class `Cell` that shows its title in a label.
template <class Cell>
class TitledRow : public Cell {
public:
    using Cell::Cell;

    platform::Ref<platform::UILabel> label = platform::make<platform::UILabel>();

protected:
    void init() override {
        Cell::init();
        label->setFrame({16, 0, 300, 44});
        this->contentView().addSubview(label);
    }
};

using TitleRowCell = TitledRow<platform::UICollectionViewTableCell>;

} // namespace support
