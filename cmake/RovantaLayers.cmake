# rovanta_include_root(<target> <folder> [PUBLIC_HEADERS <files...>])
#
# What a library of one folder exports: the folder itself, seen as "<folder>/<file>.h", and nothing
# else of the source tree. Each folder gets an include root of its own in the build tree, holding
# only a link to that folder, so that a file sees the headers of exactly the libraries its own
# library links and an include of any other folder fails to compile. With PUBLIC_HEADERS the root
# holds links to just those headers of the folder (header-only pieces that a lower-linked library
# may use without linking the whole folder's library).
include_guard(GLOBAL)

function(rovanta_include_root target folder)
  cmake_parse_arguments(R "" "" "PUBLIC_HEADERS" ${ARGN})
  if(R_PUBLIC_HEADERS)
    set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${R_PUBLIC_HEADERS})
      if(NOT IS_SYMLINK ${root}/${folder}/${header})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${root}/${folder}/${header}
             SYMBOLIC)
      endif()
    endforeach()
  else()
    set(root ${CMAKE_BINARY_DIR}/include-roots/${folder})
    file(MAKE_DIRECTORY ${root})
    if(NOT IS_SYMLINK ${root}/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
