find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
add_library(Tarnwick::RapidJSON INTERFACE IMPORTED)
target_include_directories(Tarnwick::RapidJSON SYSTEM INTERFACE "${RAPIDJSON_INCLUDE_DIR}")

if(TARNWICK_TESTS)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
endif()
