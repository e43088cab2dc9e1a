/*
 * A minimal observable object whose setters store the value before announcing its key, so an
 * observer that reads the key back gets the new value.
 */
#pragma once

#include "Platform/Foundation/Object.h"

#include <atomic>

namespace support {

/// Something to observe, with the keys "number" and "next".
class ObservableNode : public platform::Object {
public:
    void setNumber(int number) {
        number_ = number;
        didChange("number");
    }

    void setNext(platform::Ref<Object> next) {
        next_ = std::move(next);
        didChange("next");
    }

    // An unknown key gives an empty `std::any`.
    std::any valueForKey(std::string_view key) const override {
        return key == "number" ? std::any(number_.load()) : key == "next" ? std::any(next_) : std::any();
    }

private:
    std::atomic<int> number_ = 0;
    platform::Ref<Object> next_;
};

} // namespace support
