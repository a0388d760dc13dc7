# One library per layer. A layer sees only its own folder and the folders of the layers below it:
# its include root is a folder of links made here to just those, so an include that reaches up
# a layer names a file the compiler cannot find, and the build fails.
#
# quelbrin_layer(NAME DEPENDS <layers below> SOURCES <files> QT <Qt targets> [KIND OBJECT])
function(quelbrin_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "KIND" "DEPENDS;SOURCES;QT")
  if(NOT L_KIND)
    set(L_KIND STATIC)
  endif()

  set(visible ${name})
  foreach(dep ${L_DEPENDS})
    get_property(below GLOBAL PROPERTY QUELBRIN_LAYER_${dep})
    if(NOT below)
      message(FATAL_ERROR "layer ${name} depends on ${dep}, which is not declared before it")
    endif()
    list(APPEND visible ${below})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_property(GLOBAL PROPERTY QUELBRIN_LAYER_${name} ${visible})

  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${visible})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()

  # Each header is compiled on its own inside its layer too, so that a header reaching up fails
  # here, not only in the layer above that happens to include it.
  set(header_checks)
  foreach(file ${L_SOURCES})
    if(file MATCHES "\\.h$")
      get_filename_component(header ${file} NAME)
      get_filename_component(stem ${file} NAME_WE)
      set(check ${CMAKE_BINARY_DIR}/layers/checks/${name}/${stem}.h.cpp)
      file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${name}/${header}\"\n")
      list(APPEND header_checks ${check})
    endif()
  endforeach()

  add_library(quelbrin_${name} ${L_KIND} ${L_SOURCES} ${header_checks})
  target_include_directories(quelbrin_${name} PUBLIC ${root})
  list(TRANSFORM L_DEPENDS PREPEND quelbrin_)
  target_link_libraries(quelbrin_${name} PUBLIC ${L_DEPENDS} ${L_QT})
  quelbrin_check_includes(quelbrin_${name} ${name} ${L_SOURCES})
endfunction()

# A path with ".." in an include is read from the including file's own folder, past the include
# root; the build of the target fails when one of its files names an include that way.
#
# quelbrin_check_includes(<target> <layer> <files>...)
function(quelbrin_check_includes target layer)
  set(files ${ARGN})
  list(TRANSFORM files PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  set(script ${PROJECT_SOURCE_DIR}/cmake/includes.cmake)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/includes/${target}.stamp)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} -DLAYER=${layer} -DSTAMP=${stamp} -P ${script} ${files}
                     DEPENDS ${files} ${script}
                     COMMENT "Checking that the includes of ${target} stay in their folders"
                     VERBATIM)
  target_sources(${target} PRIVATE ${stamp})
endfunction()
