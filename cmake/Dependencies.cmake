find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 openal sndfile freetype2 harfbuzz libunibreak fontconfig assimp IL libcurl libzip fmt spdlog)

add_library(dependencies INTERFACE)
target_include_directories(dependencies INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(dependencies INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(dependencies INTERFACE PkgConfig::Libraries Threads::Threads)

set(BRANWICK_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A target that only holds a precompiled header for others to reuse.
function(branwick_precompiled name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE dependencies)
    target_precompile_headers(${name} PRIVATE ${BRANWICK_COMMON_HEADERS} ${ARGN})
endfunction()

branwick_precompiled(common_headers)
