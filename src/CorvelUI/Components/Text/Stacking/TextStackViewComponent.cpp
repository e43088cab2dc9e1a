/*
 * Keeps a component's text and style, and calls the invalidation handler only when one of them
 * differs from what was last announced. Both setters share a helper that holds two copies of each
 * value: the current one, which getters and comparisons read, and the announced one, which decides
 * the call. The value is already stored when the handler runs, so the handler can read it back.
 */
#include "CorvelUI/Components/Text/Stacking/TextStackViewComponent.h"

#include "CorvelUI/Components/Text/Drawing/TextDrawingView.h"
#include "Platform/Foundation/Strings.h"

namespace corvel::Text {

namespace {

/// Takes the new value, and says whether it differs from the one last announced, which it then becomes.
template <typename Value, typename Same = std::equal_to<>>
bool takeUnannounced(Value& value, Value& announced, Value newValue, Same isSame = {}) {
    // Stored even when it counts as the same: a decomposed é set after a composed one replaces the
    // bytes that the getter returns, yet nothing is announced.
    value = std::move(newValue);
    if (isSame(value, announced))
        return false;
    announced = value;
    return true;
}

} // namespace

StackViewComponent::StackViewComponent(std::string identifier, LabelProperties labelProperties)
    : identifier_(std::move(identifier)), labelProperties_(labelProperties),
      announcedLabelProperties_(std::move(labelProperties)) {}

void StackViewComponent::setLabelProperties(LabelProperties labelProperties) {
    if (takeUnannounced(labelProperties_, announcedLabelProperties_, std::move(labelProperties)) &&
        invalidationHandler)
        invalidationHandler();
}

void StackViewComponent::setTextValue(std::string textValue) {
    // The same characters, however their accents are composed, are no change.
    if (takeUnannounced(textValue_, announcedTextValue_, std::move(textValue), CanonicalTextEqual()) &&
        invalidationHandler)
        invalidationHandler();
}

bool StackViewComponent::isEqual(const StackViewComponent& other) const {
    return this == &other || (isCanonicallyEquivalent(identifier_, other.identifier_) &&
                              labelProperties_ == other.labelProperties_ &&
                              isCanonicallyEquivalent(textValue_, other.textValue_) &&
                              textDrawingView == other.textDrawingView);
}

// Changes with the text, the style and the view, so a component filed in a hash container under
// this value can't be relied on to be found after one of them is set.
long StackViewComponent::hashValue() const {
    return static_cast<long>(canonicalHash(identifier_)) ^ labelProperties_.hash() ^
           static_cast<long>(canonicalHash(textValue_)) ^
           static_cast<long>(reinterpret_cast<uintptr_t>(textDrawingView.get()));
}

} // namespace corvel::Text
