#pragma once

#include "Platform/Foundation/Object.h"
#include "Platform/Foundation/Value.h"

namespace platform {

/// Settings under text keys, kept as one property list for each suite in the user's configuration
/// directory. Every write goes to the file at once, and every read sees what other processes wrote.
/// Thread-safe.
///
/// A corrupt file is set aside and logged. When the file cannot be written, the settings still hold for the
/// rest of the process. A value too large or too deep for a property list is refused.
class UserDefaults : public Object {
public:
    class Store;
    explicit UserDefaults(std::shared_ptr<Store> store);

    /// The app's own settings: the suite named after the main bundle.
    static Ref<UserDefaults> standardUserDefaults();

    /// None if `name` could not be a file's name.
    static Ref<UserDefaults> withSuiteName(std::string_view name);

    /// Nothing when the key is absent.
    Value objectForKey(std::string_view key) const;

    /// Storing nothing removes the key. Both answer whether the change reached the file.
    bool setObject(Value value, std::string_view key);
    bool removeObjectForKey(std::string_view key);

private:
    const std::shared_ptr<Store> store_;
};

} // namespace platform
