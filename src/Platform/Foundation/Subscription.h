#pragma once

#include <functional>
#include <utility>

namespace platform {

/// A registration that lasts until this token is destroyed or overwritten. It may outlive its source.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    ~Subscription() { cancel(); }

    Subscription& operator=(Subscription&& other) noexcept {
        const Subscription previous(std::exchange(end_, std::exchange(other.end_, nullptr)));
        return *this;
    }

    void cancel() {
        if (const auto end = std::exchange(end_, nullptr))
            end();
    }

    /// Leaves the registration in place for as long as its source lives.
    void detach() { end_ = nullptr; }

    explicit operator bool() const { return end_ != nullptr; }

private:
    std::function<void()> end_;
};

} // namespace platform
