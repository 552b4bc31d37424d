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
    set_target_properties(${name} PROPERTIES TAIGA_DIR ${CMAKE_CURRENT_SOURCE_DIR}/${M_DIR})
    set_property(GLOBAL APPEND PROPERTY TAIGA_MODULES ${name})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES TAIGA_DIR ${CMAKE_CURRENT_SOURCE_DIR}/${M_DIR})
  set_property(GLOBAL APPEND PROPERTY TAIGA_MODULES ${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  taiga_warnings(${name})
endfunction()

# Every module (platform and game) passes two checks, so the declared graph cannot drift from the code:
# - the build links each library whole into an executable of its own, against only what it declares, so a
#   call into an undeclared library fails the build (taiga-module-link-<module>);
# - the CTest module-includes fails when a source includes a header of a folder its library does not
#   declare (header-only uses link without complaint).
option(TAIGA_MODULE_CHECK "Link every module on its own against only what it declares" ON)

# The module libraries `name` stands on, transitively (platform and game modules only).
function(taiga_module_closure name out)
  set(seen "")
  set(todo ${name})
  while(todo)
    list(POP_FRONT todo current)
    get_target_property(deps ${current} INTERFACE_LINK_LIBRARIES)
    if(NOT deps)
      continue()
    endif()
    foreach(dep ${deps})
      if(TARGET ${dep} AND dep MATCHES "^taiga_" AND NOT dep IN_LIST seen)
        list(APPEND seen ${dep})
        list(APPEND todo ${dep})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(taiga_module_checks)
  get_property(modules GLOBAL PROPERTY TAIGA_MODULES)
  set(manifest "")
  set(main ${PROJECT_BINARY_DIR}/module-check/main.cpp)
  file(WRITE ${main} "int main() { return 0; }\n")
  foreach(m ${modules})
    taiga_module_closure(${m} closure)
    set(dirs "")
    foreach(dep ${m} ${closure})
      get_target_property(dir ${dep} TAIGA_DIR)
      if(dir)
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${dir})
        list(APPEND dirs ${rel})
      endif()
    endforeach()
    list(POP_FRONT dirs own)
    string(REPLACE ";" "," allowed "${dirs}")
    string(APPEND manifest "${own}|${allowed}\n")
    get_target_property(kind ${m} TYPE)
    if(TAIGA_MODULE_CHECK AND kind STREQUAL "STATIC_LIBRARY")
      add_executable(taiga-module-link-${m} ${main})
      target_link_libraries(taiga-module-link-${m} PRIVATE
        -Wl,--whole-archive $<TARGET_FILE:${m}> -Wl,--no-whole-archive ${m})
    endif()
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/module-check/modules.txt "${manifest}")
  add_test(NAME module-includes COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR}/src
    -DMANIFEST=${PROJECT_BINARY_DIR}/module-check/modules.txt -P ${PROJECT_SOURCE_DIR}/cmake/CheckModuleIncludes.cmake)
endfunction()

function(taiga_warnings target)
  # GCC 12 warns on designated initialisers that leave defaulted members out; they are intended.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  # GCC 12's optimiser reports std::string copies of short literals as overlapping memcpy inside its own
  # headers (a false alarm of that compiler, gone in GCC 13); it would bury real warnings in Release.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # TAIGA_ASSERT is checked in every configuration but Release (dev and the sanitizer build).
  target_compile_definitions(${target} PRIVATE $<$<NOT:$<CONFIG:Release>>:TAIGA_ASSERTS=1>)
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

include(GoogleTest)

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
  # Each test case is a CTest entry of its own, so a failure names its test; the list is read when CTest
  # runs (nothing runs at build time, which matters under the sanitizers and on a loaded machine).
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR} DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120 PROPERTIES LABELS ${name} ENVIRONMENT ALSOFT_DRIVERS=null)
  # One variable only: the discovered properties are a flat key-value list, where a second variable
  # would be read as a property name (and the labels lost). The sound system runs on OpenAL's null
  # driver, so SDL's own audio is never opened.
endfunction()
