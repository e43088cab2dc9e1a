#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/UserDefaults.h"

namespace corvel {

/// What the user searched for, oldest first. Until a list has been stored, this takes over the one that
/// earlier versions kept in the caches directory.
std::vector<std::string> recentSearchTerms(UserDefaults& defaults);

/// Keeps the newest 30. Answers whether they reached the settings file.
bool setRecentSearchTerms(UserDefaults& defaults, const std::vector<std::string>& terms);

/// Makes `term` the newest, and lists it only once. Answers whether it was stored; an empty term is not.
bool addWithRecentSearchTerm(UserDefaults& defaults, const std::string& term);

} // namespace corvel
