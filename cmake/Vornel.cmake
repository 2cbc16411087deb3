# vornel_library(<name> [DEPS libs...]): a static library made of every .cpp in the
# current source folder; its headers are reached from the top, as "platform/text/text.h".
# A folder without sources yet gives an interface library.
function(vornel_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# vornel_test(<name> <folder> [DEPS libs...]): one GoogleTest program made of every
# .cpp in tests/<folder>, registered with CTest test by test. Skipped while the folder
# holds no test.
function(vornel_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  # A sanitizer build runs several times slower: a test that walks every window of the
  # program takes most of the normal limit there.
  set(timeout 300)
  if(VORNEL_SANITIZE)
    set(timeout 900)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout})
endfunction()

# Resource embedding (resources/ carried inside the executables).
include(${CMAKE_CURRENT_LIST_DIR}/Resources.cmake OPTIONAL)

# vornel_library_soname(<var> <imported library target>): the name a program opens the
# target's shared library by at run time (dlopen), its file name up to the major version
# ("libcurl.so.4"), for the libraries opened only when first used (platform/sys/on_demand_library.h).
function(vornel_library_soname var target)
  get_target_property(location ${target} LOCATION)
  file(REAL_PATH "${location}" real)
  get_filename_component(name "${real}" NAME)
  string(REGEX MATCH "^lib.*\\.so\\.[0-9]+" soname "${name}")
  if(NOT soname)
    message(FATAL_ERROR "vornel_library_soname: no shared library name in ${real}")
  endif()
  set(${var} ${soname} PARENT_SCOPE)
endfunction()
