# Run by the build (cmake -DLAYER=<name> -DSTAMP=<file> -P includes.cmake <sources>...): fails when
# a source of the layer names an include by a path that leaves a folder, "../shell/notice.h",
# "widgets/../shell/notice.h" or an absolute path. The include roots hold only the layers a layer
# may see, but a path with ".." is read from the including file's own folder and reaches any
# folder of src/; only "layer/file.h" names a file through the layer's include root.
set(faults)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  set(arg "${CMAKE_ARGV${i}}")
  if(NOT found_script)
    if(arg STREQUAL "-P")
      math(EXPR script_at "${i} + 1")
    endif()
    if(DEFINED script_at AND i EQUAL script_at)
      set(found_script TRUE)
    endif()
    continue()
  endif()
  file(STRINGS "${arg}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
      continue()
    endif()
    set(path "${CMAKE_MATCH_1}")
    if(path MATCHES "(^|/)\\.\\.(/|$)" OR path MATCHES "^/")
      list(APPEND faults "  ${arg}: #include \"${path}\"")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" listed)
  message(FATAL_ERROR "An include leaves its folder in layer ${LAYER}; name a file of a layer "
                      "below as \"layer/file.h\":\n${listed}")
endif()
get_filename_component(stamp_folder "${STAMP}" DIRECTORY)
file(MAKE_DIRECTORY "${stamp_folder}")
file(TOUCH "${STAMP}")
