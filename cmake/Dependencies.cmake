find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
add_library(Tarnwick::RapidJSON INTERFACE IMPORTED)
target_include_directories(Tarnwick::RapidJSON SYSTEM INTERFACE "${RAPIDJSON_INCLUDE_DIR}")

if(TARNWICK_TESTS)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
endif()
