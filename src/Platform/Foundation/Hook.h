#pragma once

#include <functional>
#include <utility>

namespace platform {

template <class Signature>
class Hook;

/// A platform operation that code above the platform can replace for the whole process. A replacement
/// receives the implementation it replaced, so replacements stack. Main thread only.
template <class Result, class... Args>
class Hook<Result(Args...)> {
public:
    using Implementation = std::function<Result(Args...)>;
    using Replacement = std::function<Result(const Implementation& previous, Args...)>;

    explicit Hook(Implementation original) : current_(std::move(original)) {}

    void replace(Replacement replacement) {
        current_ = [previous = std::move(current_), replacement = std::move(replacement)](Args... args) {
            return replacement(previous, std::forward<Args>(args)...);
        };
    }

    Result operator()(Args... args) const {
        // A copy, because the operation may install a replacement while it runs.
        return Implementation(current_)(std::forward<Args>(args)...);
    }

private:
    Implementation current_;
};

} // namespace platform
