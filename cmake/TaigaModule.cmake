# taiga_module(NAME DIR <dir> [DEPS ...] [PRIVATE_DEPS ...])
# One static library per folder; sources are every .cpp under the folder.
function(taiga_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  if(NOT sources)
    # A module not written yet: keep the target so dependants still configure.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  taiga_warnings(${name})
endfunction()

function(taiga_warnings target)
  # GCC 12 warns on designated initialisers that leave defaulted members out; they are intended.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  if(TAIGA_DEVELOPMENT)
    target_compile_definitions(${target} PRIVATE TAIGA_DEVELOPMENT=1)
  endif()
endfunction()

# Components register themselves from static initialisers, so the libraries
# that hold them are linked whole into every executable.
function(taiga_link_whole target)
  set(archives "")
  foreach(lib ${ARGN})
    get_target_property(kind ${lib} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY")
      list(APPEND archives $<TARGET_FILE:${lib}>)
    endif()
  endforeach()
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${archives} -Wl,--no-whole-archive ${ARGN})
endfunction()

# taiga_test(NAME DIR <dir> DEPS ...): one GoogleTest binary per test folder.
function(taiga_test name)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  taiga_link_whole(${name} ${T_DEPS})
  target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    TAIGA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content"
    TAIGA_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    TAIGA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  taiga_warnings(${name})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy")
endfunction()
