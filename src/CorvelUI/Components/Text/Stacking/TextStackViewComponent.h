#pragma once

#include "CorvelUI/Components/Text/TextLabelProperties.h"

namespace corvel::Text {

namespace Drawing {
class View;
}

/// One named line of a text stack view. Its owner keeps it and changes its text and style in place; only a
/// real change reaches the stack view.
class StackViewComponent : public Object {
public:
    StackViewComponent(std::string identifier, LabelProperties labelProperties);

    const std::string& identifier() const { return identifier_; }

    const LabelProperties& labelProperties() const { return labelProperties_; }
    void setLabelProperties(LabelProperties labelProperties);

    /// Empty takes no room.
    const std::string& textValue() const { return textValue_; }
    void setTextValue(std::string textValue);

    /// Compares the values and the drawing view, which is compared by identity.
    bool isEqual(const StackViewComponent& other) const;
    long hashValue() const;

    // For the stack view that holds the component.
    std::function<void()> invalidationHandler;
    Ref<Drawing::View> textDrawingView;

private:
    const std::string identifier_;
    LabelProperties labelProperties_;
    std::string textValue_;
    LabelProperties announcedLabelProperties_;
    std::string announcedTextValue_;
};

} // namespace corvel::Text
