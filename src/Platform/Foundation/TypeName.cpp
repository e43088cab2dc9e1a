#include "Platform/Foundation/TypeName.h"

#include <cxxabi.h>

#include <memory>

namespace platform {

std::string unqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments are kept whole; only the scopes in front of the class are dropped.
    const size_t arguments = name.find('<');
    const size_t scope = name.rfind("::", arguments);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace platform
