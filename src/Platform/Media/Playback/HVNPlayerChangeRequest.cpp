#include "Platform/Media/Playback/HVNPlayerChangeRequest.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Media/Playback/HVNPlayer.h"

namespace platform {

std::optional<NSError> HVNPlayerCommandRequest::carryOut() const {
    const Ref<HVNPlayer> player = player_.lock();
    if (!player)
        return NSError{"The player has gone"};
    if (player->commandError())
        return player->commandError();
    if (!command_(*player))
        return NSError{"The player cannot do that now"};
    return std::nullopt;
}

void HVNPlayerChangeRequest::performRequest(Ref<HVNPlayerCommandRequest> request, Completion completion) {
    if (!request)
        return;
    DispatchQueue::main().async([request = std::move(request), completion = std::move(completion)] {
        const std::optional<NSError> error = request->carryOut();
        if (completion)
            DispatchQueue::global().async([completion, error] { completion(error); });
    });
}

} // namespace platform
