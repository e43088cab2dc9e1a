/*
 * Keeps settings in one property list per suite, which several threads and processes may use at
 * once. Reads come from memory and reload only when the file's version has changed. A write locks
 * the folder, loads the file afresh, merges its change and saves the whole dictionary. Changes
 * that fail to reach the file stay in `unsaved_`, where reads find them first and the next write
 * tries them again.
 */
#include "Platform/Foundation/UserDefaults.h"

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Foundation/PropertyList.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <mutex>

namespace platform {
namespace fs = std::filesystem;

/// One suite's file and what was last read from it, shared by all its `UserDefaults` objects.
class UserDefaults::Store {
public:
    explicit Store(fs::path path) : path_(std::move(path)) {}

    static std::shared_ptr<Store> forSuite(std::string_view name) {
        static constinit std::mutex mutex;
        static NeverDestroyed<std::map<fs::path, std::shared_ptr<Store>>> stores;
        // Without a home there is nowhere to write, which is the same as a folder that refuses.
        const fs::path path = configurationDirectory().value_or("/dev/null") / name / "defaults.plist";
        // Held over both the lookup and the creation, so that threads asking for one suite at the
        // same time share a single store.
        const std::lock_guard lock(mutex);
        auto& store = (*stores)[path];
        if (!store)
            store = std::make_shared<Store>(path);
        return store;
    }

    Value read(std::string_view key) {
        const std::lock_guard lock(mutex_);
        // Pending changes win over the file, so this process reads back what it set even if saving
        // failed.
        if (const auto unsaved = unsaved_.find(key); unsaved != unsaved_.end())
            return unsaved->second;
        // A missing file has the all-zero version that a new store starts with, so it costs no
        // load.
        if (currentVersion() != version_)
            whileExcludingOtherProcesses([this] { load(); });
        const auto found = values_.find(key);
        return found == values_.end() ? Value() : found->second;
    }

    bool write(std::string_view key, Value value) {
        const std::lock_guard lock(mutex_);
        bool isSaved = false;
        std::error_code error;
        fs::create_directories(path_.parent_path(), error);
        whileExcludingOtherProcesses([&] {
            // Loading under the same lock as saving keeps the changes that other processes made to
            // other keys since the last read.
            load();
            isSaved = save(key, std::move(value));
        });
        if (!isSaved)
            logError(fmt::format("Settings could not be written to {}", path_.string()));
        return isSaved;
    }

private:
    /// Tells one state of the file from another; all zero when there is no file.
    using Version = std::array<std::int64_t, 4>;

    Version currentVersion() const {
        struct stat status {};
        if (stat(path_.c_str(), &status) != 0)
            return {};
        // Size and change time reveal a file rewritten in place, and the inode number one that
        // took its place.
        return {static_cast<std::int64_t>(status.st_ino), status.st_size, status.st_ctim.tv_sec,
                status.st_ctim.tv_nsec};
    }

    void whileExcludingOtherProcesses(const Block& work) const {
        // The lock is on the folder because the settings file may be missing or be renamed. If the
        // folder cannot be opened, the work still runs, without a lock.
        const FileDescriptor folder(open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder)
            flock(folder.get(), LOCK_EX);
        work();
    }

    void load() {
        values_.clear();
        // Taken before the contents are read: if the file changes in between, the recorded version
        // is outdated and the next read loads again.
        version_ = currentVersion();
        mayReplaceFile_ = true;
        if (version_ == Version{})
            return;
        if (!FileDescriptor(open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))) {
            // That says nothing against its contents, and the next attempt may succeed.
            logError(fmt::format("The settings in {} cannot be opened", path_.string()));
            // The zero version differs from that of the existing file, so the next read tries
            // again. Until a load succeeds, `save` must not replace contents that nobody has seen.
            version_ = {};
            mayReplaceFile_ = false;
            return;
        }
        const auto contents = readPropertyList(path_);
        if (const auto* dictionary = contents ? contents->as<Value::Dictionary>() : nullptr)
            values_ = *dictionary;
        else
            mayReplaceFile_ = setFileAside();
    }

    // Renames the file to the first free name, ".corrupt", then ".corrupt-2" and so on, so earlier
    // ones are kept. Answers whether the file is out of the way, and so whether a new one may be
    // written.
    bool setFileAside() {
        std::error_code error;
        fs::path aside = path_.string() + ".corrupt";
        for (int number = 2; fs::exists(aside, error); ++number)
            aside = fmt::format("{}.corrupt-{}", path_.string(), number);
        fs::rename(path_, aside, error);
        logError(error ? fmt::format("The unreadable settings in {} are ignored", path_.string())
                       : fmt::format("Unreadable settings were set aside as {}", aside.string()));
        return !error;
    }

    /// Writes this change along with all earlier ones that have not reached the file.
    bool save(std::string_view changedKey, Value newValue) {
        // Works on copies, so a change that is refused below leaves no trace in the members.
        Value::Dictionary changes = unsaved_;
        changes[std::string(changedKey)] = std::move(newValue);
        Value::Dictionary values = values_;
        for (const auto& [key, value] : changes) {
            if (value.isNothing())
                values.erase(key);
            else
                values[key] = value;
        }
        // A file that could not be read back would cost every setting, so such a change is refused outright.
        const std::string contents = serializePropertyList(values);
        if (!parsePropertyList(contents))
            return false;

        // From here on the change is pending. If A fails to be written and B is set later, that
        // save carries both.
        unsaved_ = std::move(changes);
        // Values equal to those loaded need no write, and still count as saved.
        if (!mayReplaceFile_ || (values != values_ && !writeFileAtomically(path_, contents)))
            return false;
        values_ = std::move(values);
        // Records the version just written, so the next read does not reload this store's own
        // change.
        version_ = currentVersion();
        unsaved_.clear();
        return true;
    }

    const fs::path path_;
    std::mutex mutex_;
    Value::Dictionary values_;
    Value::Dictionary unsaved_; // Nothing stands for a removal.
    Version version_{};
    // False while the file could be neither read nor moved away, which makes `save` keep its
    // changes in memory.
    bool mayReplaceFile_ = true;
};

UserDefaults::UserDefaults(std::shared_ptr<Store> store) : store_(std::move(store)) {}

Ref<UserDefaults> UserDefaults::standardUserDefaults() {
    return make<UserDefaults>(Store::forSuite(Bundle::mainBundle()->identifier()));
}

Ref<UserDefaults> UserDefaults::withSuiteName(std::string_view name) {
    // The name becomes a folder in the path, so anything but a plain file name gives null.
    return isPlainFileName(name) ? make<UserDefaults>(Store::forSuite(name)) : nullptr;
}

Value UserDefaults::objectForKey(std::string_view key) const {
    return store_->read(key);
}

// False means that the file was not updated; `objectForKey` may still answer the new value from
// memory.
bool UserDefaults::setObject(Value value, std::string_view key) {
    return store_->write(key, std::move(value));
}

bool UserDefaults::removeObjectForKey(std::string_view key) {
    return store_->write(key, {});
}

} // namespace platform
