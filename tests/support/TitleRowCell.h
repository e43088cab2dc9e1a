#pragma once

#include "Platform/UI/Collections/UICollectionViewTableCell.h"
#include "Platform/UI/Controls/UILabel.h"

namespace support {

/// A table row that shows its title in a label.
class TitleRowCell : public platform::UICollectionViewTableCell {
public:
    using UICollectionViewTableCell::UICollectionViewTableCell;

    platform::Ref<platform::UILabel> label = platform::make<platform::UILabel>();

protected:
    void init() override {
        UICollectionViewTableCell::init();
        label->setFrame({16, 0, 300, 44});
        contentView().addSubview(label);
    }
};

} // namespace support
