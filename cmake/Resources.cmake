# Resource embedding: files of the source tree carried inside the executables, so that a
# built program runs from anywhere.
#
# vornel_embed_resources(<target> <base folder> [GBK] [PREFIX <prefix>] <path>...)
#   Embeds every file under each <path> (a file or a folder below <base folder>, "." for the
#   whole base folder; folders are taken recursively) under its name relative to the base folder, e.g.
#   "forms/DemoWindow.json", after <prefix> when one is given. With GBK the files are converted from UTF-8 to GBK on the way
#   (templates kept readable in the repository); a character GBK lacks stops the build.
#   The generated table registers itself with FindResource (platform/ui/resources.h) when the
#   program starts. A <target> that does not exist yet becomes an OBJECT library: let the
#   library that uses the resources carry it (vornel_carry_resources below), or link it
#   directly into an executable; either keeps its registration from being dropped the way an
#   unreferenced member of a static library would be. An existing executable target gets the
#   table as one more source.
if(NOT TARGET vornel_embed)
  add_executable(vornel_embed ${CMAKE_CURRENT_LIST_DIR}/../tools/embed_resources.cpp)
  target_include_directories(vornel_embed PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
if(NOT TARGET vornel_sample_table)
  find_package(nlohmann_json 3 REQUIRED)
  add_executable(vornel_sample_table ${CMAKE_CURRENT_LIST_DIR}/../tools/sample_table.cpp)
  target_link_libraries(vornel_sample_table PRIVATE nlohmann_json::nlohmann_json)
  target_include_directories(vornel_sample_table PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
endif()

function(vornel_embed_resources target base)
  cmake_parse_arguments(ARG "GBK" "PREFIX" "" ${ARGN})
  set(files)
  foreach(p IN LISTS ARG_UNPARSED_ARGUMENTS)
    if(p STREQUAL ".")
      file(GLOB_RECURSE found CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${base} ${base}/*)
      list(APPEND files ${found})
    elseif(IS_DIRECTORY ${base}/${p})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${base} ${base}/${p}/*)
      list(APPEND files ${found})
    elseif(EXISTS ${base}/${p})
      list(APPEND files ${p})
    else()
      message(FATAL_ERROR "vornel_embed_resources: ${base}/${p} does not exist")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  list(SORT files)
  # One table per call: a target may embed several folders, some converted, some not.
  get_property(count GLOBAL PROPERTY VORNEL_EMBED_COUNT)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY VORNEL_EMBED_COUNT ${count})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources_${count}.cpp)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources_${count}.txt)
  set(deps)
  foreach(f IN LISTS files)
    list(APPEND deps ${base}/${f})
  endforeach()
  string(JOIN "\n" names ${files})
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${names}\n" @ONLY)
  set(flags)
  if(ARG_GBK)
    list(APPEND flags --gbk)
  endif()
  if(ARG_PREFIX)
    list(APPEND flags --prefix=${ARG_PREFIX})
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND vornel_embed ${out} ${base} ${list_file} ${flags}
    DEPENDS vornel_embed ${list_file} ${deps}
    COMMENT "Embedding resources for ${target}"
    VERBATIM)
  if(NOT TARGET ${target})
    add_library(${target} OBJECT ${out})
    target_link_libraries(${target} PUBLIC vornel_ui)
  else()
    target_sources(${target} PRIVATE ${out})
    target_link_libraries(${target} PRIVATE vornel_ui)
  endif()
endfunction()

# vornel_carry_resources(<library> <resource target>)
#   Every program linking <library> gets the resource tables as objects of its own: inside the
#   library's archive nothing would reference them and the linker would drop their
#   registration.
function(vornel_carry_resources library resources)
  target_sources(${library} INTERFACE $<TARGET_OBJECTS:${resources}>)
endfunction()

# vornel_generator_family(<library> REGISTER <function> [DEPS <lib>...]
#                         [TEMPLATES_AS <prefix>] [NAMESPACE <namespace>])
#   Declares the generator family of the current folder (generators/<folder>, which may be
#   nested: "thumb_carousels/thumbnail"), which holds everything of the family: its library,
#   made of the folder's sources; its forms, forms/<Form>.json (UTF-8 JSON), embedded as
#   "forms/<Form>.json"; its code templates, templates/<file> (UTF-8 in the repository,
#   embedded as GBK under <prefix>/<file>, e.g. "templates/card_carousel/pro_5.html"); and
#   its sample table, samples.json (engine/sample_table.h), made into the header
#   "generators/<folder>/sample_table.h" with its constants in <namespace>::samples (the
#   family's own namespace, "vornel::three_layer"), read by the family's code and by its
#   template-writing script (scripts/family_samples.py); and
#   the function that registers its windows (in namespace vornel, no arguments). The program
#   calls every family's function (generators/CMakeLists.txt makes the list), and
#   tests/generators/<folder> becomes the family's test program.
function(vornel_generator_family library)
  cmake_parse_arguments(ARG "" "REGISTER;TEMPLATES_AS;NAMESPACE" "DEPS" ${ARGN})
  if(NOT ARG_REGISTER)
    message(FATAL_ERROR "vornel_generator_family(${library}): REGISTER <function> is missing")
  endif()
  vornel_library(${library} DEPS vornel_engine ${ARG_DEPS})
  set(resources ${library}_resources)
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/forms)
    vornel_embed_resources(${resources} ${CMAKE_CURRENT_SOURCE_DIR} forms)
  endif()
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/templates)
    if(NOT ARG_TEMPLATES_AS)
      message(FATAL_ERROR "vornel_generator_family(${library}): TEMPLATES_AS <prefix> names its templates")
    endif()
    vornel_embed_resources(${resources} ${CMAKE_CURRENT_SOURCE_DIR}/templates GBK PREFIX ${ARG_TEMPLATES_AS}/ .)
  endif()
  if(TARGET ${resources})
    vornel_carry_resources(${library} ${resources})
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/generators ${CMAKE_CURRENT_SOURCE_DIR})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/samples.json)
    if(NOT ARG_NAMESPACE)
      message(FATAL_ERROR "vornel_generator_family(${library}): NAMESPACE <namespace> holds its sample table")
    endif()
    set(table ${PROJECT_BINARY_DIR}/generated/generators/${folder}/sample_table.h)
    # The folder is made by the build step itself: Ninja makes an output's folder, make does not.
    get_filename_component(table_folder ${table} DIRECTORY)
    add_custom_command(OUTPUT ${table}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${table_folder}
      COMMAND vornel_sample_table ${table} generators/${folder}/samples.json ${ARG_NAMESPACE}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      DEPENDS vornel_sample_table ${CMAKE_CURRENT_SOURCE_DIR}/samples.json
      COMMENT "Making the sample table of ${folder}"
      VERBATIM)
    target_sources(${library} PRIVATE ${table})
    target_include_directories(${library} PUBLIC ${PROJECT_BINARY_DIR}/generated)
  endif()
  set_property(GLOBAL APPEND PROPERTY VORNEL_FAMILY_FOLDERS ${folder})
  set_property(GLOBAL APPEND PROPERTY VORNEL_FAMILY_LIBRARIES ${library})
  set_property(GLOBAL APPEND PROPERTY VORNEL_FAMILY_REGISTRARS ${ARG_REGISTER})
  string(REPLACE "/" "_" key ${folder})
  set_property(GLOBAL PROPERTY VORNEL_FAMILY_LIBRARY_${key} ${library})
endfunction()
