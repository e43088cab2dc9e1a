#pragma once

#include "Platform/Foundation/Object.h"
#include "Platform/Foundation/Value.h"

#include <filesystem>
#include <mutex>
#include <set>

namespace platform {

/// An app's resources: a folder with its images in `Images/` and its string tables, which are property
/// lists, in `Strings/<language>/<table>.plist`. Thread-safe.
class Bundle : public Object {
public:
    /// `identifier` also names the app's settings.
    Bundle(std::string identifier, std::filesystem::path resourceFolder);

    /// The host's bundle. Until the host sets one it has the program's name and no resources.
    static Ref<Bundle> mainBundle();
    static void setMainBundle(Ref<Bundle> bundle);

    const std::string& identifier() const { return identifier_; }

    /// The file `name` in `subfolder`, if it exists. A name cannot lead out of the folder.
    std::optional<std::filesystem::path> pathForResource(std::string_view name,
                                                         std::string_view subfolder) const;

    /// The text for `key` in the user's language, else in English, else `fallback`, else the key itself.
    /// The first time a key is found in no table, an informational line names it.
    std::string localizedString(std::string_view key, std::string_view fallback,
                                std::string_view table) const;

    /// True only the first time it is asked about `gap`: a resource that the bundle lacks is reported once.
    bool isFirstReportOf(std::string gap) const;

private:
    const Value::Dictionary& stringTable(const std::string& language, std::string_view table) const;

    const std::string identifier_;
    const std::filesystem::path resourceFolder_;

    mutable std::mutex mutex_;
    mutable std::map<std::pair<std::string, std::string>, Value::Dictionary> tables_;
    mutable std::set<std::string> reportedGaps_;
};

} // namespace platform
