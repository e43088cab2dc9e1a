#include "CorvelUI/ContextActions/ContextActionsConfiguration.h"

#include "Platform/Foundation/Log.h"

namespace corvel {

const PresentationSource& ContextActionsConfiguration::presentationSource() const {
    if (!presentationSource_)
        fatalError("The context-action configuration has no presentation source yet");
    return *presentationSource_;
}

} // namespace corvel
