# Every library the platform layer wraps, found once here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(OpenAL REQUIRED)
find_package(Bullet REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(OpenSSL REQUIRED)

pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
# cpp-httplib's -D flags change its class layout: always take them from pkg-config.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
add_library(taiga_recast INTERFACE)
target_include_directories(taiga_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(taiga_recast INTERFACE DetourCrowd Detour Recast)

add_library(taiga_bullet INTERFACE)
target_include_directories(taiga_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(taiga_bullet INTERFACE ${BULLET_LIBRARIES})
