#pragma once

#include <string>
#include <typeinfo>

namespace platform {

/// The name of a class as its source spells it, without its namespaces or enclosing classes:
/// "TabBarController".
std::string unqualifiedTypeName(const std::type_info& type);

} // namespace platform
