#pragma once

#include "CorvelUI/Components/Text/Drawing/TextDrawingView.h"
#include "Platform/UI/Views/UIView.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace support {

/// What a person sees of a view: each part by name, in the coordinates of the view it was looked for in.
using ShownParts = std::vector<std::pair<std::string, platform::CGRect>>;

/// Names a view that counts as one part, or none to look inside it.
using PartName = std::function<std::optional<std::string>(platform::UIView&)>;

/// The visible parts below each of `starts`, in `container`'s coordinates. A text is named by what it
/// says; other parts as `partName` says.
inline ShownParts shownParts(platform::UIView& container, const std::vector<platform::UIView*>& starts,
                             const PartName& partName) {
    ShownParts parts;
    std::function<void(platform::UIView&)> visit = [&](platform::UIView& view) {
        if (view.isHidden() || view.alpha() == 0)
            return;
        const platform::CGRect frame = view.convertRectToView(view.bounds(), &container);
        const auto* text = dynamic_cast<corvel::Text::Drawing::View*>(&view);
        if (text && text->text() && !text->text()->empty())
            parts.emplace_back(*text->text(), frame);
        else if (std::optional<std::string> name = partName(view))
            parts.emplace_back(std::move(*name), frame);
        else
            for (const auto& subview : view.subviews())
                visit(*subview);
    };
    for (platform::UIView* start : starts)
        visit(*start);
    return parts;
}

/// Every part lies within `width` and overlaps no other, except where `mayOverlap` allows the two names.
inline void expectApart(const ShownParts& parts, platform::CGFloat width, const std::string& where,
                        const std::function<bool(const std::string&, const std::string&)>& mayOverlap = {}) {
    for (size_t i = 0; i < parts.size(); ++i) {
        const platform::CGRect a = parts[i].second;
        EXPECT_GE(a.minX(), -0.5) << parts[i].first << " in " << where;
        EXPECT_LE(a.maxX(), width + 0.5) << parts[i].first << " in " << where;
        for (size_t j = i + 1; j < parts.size(); ++j) {
            if (mayOverlap &&
                (mayOverlap(parts[i].first, parts[j].first) || mayOverlap(parts[j].first, parts[i].first)))
                continue;
            const platform::CGRect shared = a.intersection(parts[j].second);
            EXPECT_TRUE(shared.isEmpty() || shared.width() < 0.5 || shared.height() < 0.5)
                << "'" << parts[i].first << "' overlaps '" << parts[j].first << "' in " << where;
        }
    }
}

} // namespace support
