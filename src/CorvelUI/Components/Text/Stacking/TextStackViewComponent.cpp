#include "CorvelUI/Components/Text/Stacking/TextStackViewComponent.h"

#include "CorvelUI/Components/Text/Drawing/TextDrawingView.h"

namespace corvel::Text {

StackViewComponent::StackViewComponent(std::string identifier, LabelProperties labelProperties)
    : identifier_(std::move(identifier)), labelProperties_(labelProperties),
      announcedLabelProperties_(std::move(labelProperties)) {}

void StackViewComponent::setLabelProperties(LabelProperties labelProperties) {
    labelProperties_ = std::move(labelProperties);
    if (labelProperties_ == announcedLabelProperties_)
        return;
    announcedLabelProperties_ = labelProperties_;
    if (invalidationHandler)
        invalidationHandler();
}

void StackViewComponent::setTextValue(std::string textValue) {
    textValue_ = std::move(textValue);
    if (textValue_ == announcedTextValue_)
        return;
    announcedTextValue_ = textValue_;
    if (invalidationHandler)
        invalidationHandler();
}

bool StackViewComponent::isEqual(const StackViewComponent& other) const {
    return this == &other ||
           (identifier_ == other.identifier_ && labelProperties_ == other.labelProperties_ &&
            textValue_ == other.textValue_ && textDrawingView == other.textDrawingView);
}

long StackViewComponent::hashValue() const {
    return static_cast<long>(std::hash<std::string>()(identifier_)) ^ labelProperties_.hash() ^
           static_cast<long>(std::hash<std::string>()(textValue_)) ^
           static_cast<long>(reinterpret_cast<uintptr_t>(textDrawingView.get()));
}

} // namespace corvel::Text
