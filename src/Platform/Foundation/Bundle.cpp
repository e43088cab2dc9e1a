/*
 * Finds an app's files and texts under its resource folder, and keeps the process's main bundle
 * behind a mutex of its own. `localizedString` asks `stringTable` for one language after another,
 * and each table is looked for on disk once and then remembered, found or not. A second mutex in
 * each bundle guards the remembered tables and the gaps already reported.
 */
#include "Platform/Foundation/Bundle.h"

#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Foundation/PropertyList.h"

#include <fmt/format.h>

#include <cerrno>

namespace platform {
namespace {

constinit std::mutex mainBundleMutex;

// Hold `mainBundleMutex` while using the result, as `setMainBundle` assigns to the same storage.
Ref<Bundle>& mainBundleStorage() {
    static NeverDestroyed<Ref<Bundle>> bundle(make<Bundle>(program_invocation_short_name, ""));
    return *bundle;
}

} // namespace

Bundle::Bundle(std::string identifier, std::filesystem::path resourceFolder)
    : identifier_(std::move(identifier)), resourceFolder_(std::move(resourceFolder)) {
    if (!isPlainFileName(identifier_))
        fatalError(fmt::format("\"{}\" cannot identify a bundle", identifier_));
}

Ref<Bundle> Bundle::mainBundle() {
    const std::lock_guard lock(mainBundleMutex);
    return mainBundleStorage();
}

void Bundle::setMainBundle(Ref<Bundle> bundle) {
    const std::lock_guard lock(mainBundleMutex);
    mainBundleStorage() = std::move(bundle);
}

std::optional<std::filesystem::path> Bundle::pathForResource(std::string_view name,
                                                             std::string_view subfolder) const {
    if (resourceFolder_.empty() || !isPlainFileName(name))
        return std::nullopt;
    const std::filesystem::path path = resourceFolder_ / subfolder / name;
    std::error_code error;
    // With an error code, a folder that cannot be examined counts as a missing file instead of
    // throwing.
    return std::filesystem::exists(path, error) ? std::optional(path) : std::nullopt;
}

std::string Bundle::localizedString(std::string_view key, std::string_view fallback,
                                    std::string_view table) const {
    const Locale locale = Locale::current();
    // An identifier `nb_NO` with the language code `nb` is tried as `nb_NO`, `nb` and then `en`.
    // An entry that is not a string is passed over like a missing one.
    for (const std::string& language : {locale.identifier, locale.languageCode(), std::string("en")}) {
        const Value::Dictionary& strings = stringTable(language, table);
        if (const auto found = strings.find(key); found != strings.end() && found->second.as<std::string>())
            return *found->second.as<std::string>();
    }
    if (isFirstReportOf(fmt::format("text {} in {}", key, table)))
        logInfo(fmt::format("The text \"{}\" is missing from the string table \"{}\"", key, table));
    return std::string(fallback.empty() ? key : fallback);
}

bool Bundle::isFirstReportOf(std::string gap) const {
    const std::lock_guard lock(mutex_);
    return reportedGaps_.insert(std::move(gap)).second;
}

const Value::Dictionary& Bundle::stringTable(const std::string& language, std::string_view table) const {
    const std::lock_guard lock(mutex_);
    // The entry stays, empty, if nothing can be read below, so a missing table is not sought
    // again. It is filled only while new and under the lock, and a map never moves its entries, so
    // the returned reference holds after unlocking.
    const auto [entry, isNew] = tables_.try_emplace({language, std::string(table)});
    // `pathForResource` checks the file's name but not the subfolder, which the language becomes
    // part of.
    if (!isNew || !isPlainFileName(language))
        return entry->second;

    const auto path = pathForResource(fmt::format("{}.plist", table), "Strings/" + language);
    if (const auto contents = path ? readPropertyList(*path) : std::nullopt) {
        if (const auto* strings = contents->as<Value::Dictionary>())
            entry->second = *strings;
        else
            logError(fmt::format("{} is not a string table", path->string()));
    }
    return entry->second;
}

} // namespace platform
