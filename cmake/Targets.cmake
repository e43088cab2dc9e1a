# What every target of the project has in common.

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

if(CORVELUI_SANITIZERS)
    add_compile_options(-fsanitize=${CORVELUI_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CORVELUI_SANITIZERS})
endif()

# Parsing the standard library is most of what a small source file costs.
set(CORVELUI_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <string> <unordered_map> <variant> <vector> <fmt/format.h>)

# Sets `variable` to every source file below `folder`.
function(corvelui_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
