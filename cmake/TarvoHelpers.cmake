# Build helpers shared by every directory of the tree.

set(TARVO_INCLUDE_SUBDIR tarvo)
set(TARVO_DELIVERABLES "" CACHE INTERNAL "")

# Adds the C++ sources of DIR (default: the calling directory) to TARGET and
# installs its headers. Each directory owns its file list, so work in
# different directories never touches the same build file.
function(tarvo_add_directory_sources target)
  if(ARGC GREATER 1)
    set(_dir "${ARGV1}")
  else()
    set(_dir "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  file(GLOB _sources CONFIGURE_DEPENDS "${_dir}/*.cpp")
  target_sources(${target} PRIVATE ${_sources})
  file(GLOB _headers CONFIGURE_DEPENDS "${_dir}/*.h")
  file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}" "${_dir}")
  install(FILES ${_headers} DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/${TARVO_INCLUDE_SUBDIR}/${_rel}")
endfunction()

# Adds the sources of each existing AREA directory below the calling directory.
function(tarvo_add_area_sources target)
  foreach(area IN LISTS ARGN)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${area}")
      tarvo_add_directory_sources(${target} "${CMAKE_CURRENT_SOURCE_DIR}/${area}")
    endif()
  endforeach()
endfunction()

# Internal static libraries linked into the deliverables (numeric, platform),
# made from the sources of the calling directory.
# While a directory holds only headers, its library is header-only.
function(tarvo_add_internal_library name)
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(_sources)
    add_library(${name} STATIC)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    set(_scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(_scope INTERFACE)
  endif()
  target_include_directories(${name} ${_scope}
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${TARVO_INCLUDE_SUBDIR}>)
  tarvo_add_directory_sources(${name})
endfunction()

# A shared deliverable: NAME, its umbrella header UMBRELLA (relative to the
# calling directory), the plain-function prefix of its build-version entry,
# the deliverables it LINKS, the INTERNAL libraries it uses and the EXPORTED
# internal libraries whose classes it exports.
function(tarvo_add_deliverable name)
  cmake_parse_arguments(ARG "" "UMBRELLA;PREFIX" "LINKS;INTERNAL;EXPORTED" ${ARGN})
  set(TARVO_LIBRARY_NAME ${name})
  set(TARVO_LIBRARY_PREFIX ${ARG_PREFIX})
  configure_file("${PROJECT_SOURCE_DIR}/cmake/build_version.cpp.in"
                 "${CMAKE_CURRENT_BINARY_DIR}/${name}_build_version.cpp" @ONLY)
  add_library(${name} SHARED "${CMAKE_CURRENT_BINARY_DIR}/${name}_build_version.cpp")
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${TARVO_INCLUDE_SUBDIR}>)
  target_compile_features(${name} PUBLIC cxx_std_20)
  if(ARG_LINKS)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  endif()
  foreach(lib IN LISTS ARG_INTERNAL)
    target_link_libraries(${name} PRIVATE $<BUILD_INTERFACE:${lib}>)
  endforeach()
  # Internal libraries whose classes the deliverable exports go in whole, not
  # only the members the library itself happens to call.
  foreach(lib IN LISTS ARG_EXPORTED)
    target_link_libraries(${name} PRIVATE $<BUILD_INTERFACE:$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>>)
  endforeach()
  install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_UMBRELLA}"
          DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/${TARVO_INCLUDE_SUBDIR}")
  install(TARGETS ${name} EXPORT ${name}Targets
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(EXPORT ${name}Targets NAMESPACE tarvo::
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/${name})
  set(TARVO_PKG_REQUIRES "${ARG_LINKS}")
  list(JOIN TARVO_PKG_REQUIRES " " TARVO_PKG_REQUIRES)
  set(TARVO_PKG_DEPENDENCIES "")
  foreach(dep IN LISTS ARG_LINKS)
    string(APPEND TARVO_PKG_DEPENDENCIES "find_dependency(${dep} HINTS \"\${CMAKE_CURRENT_LIST_DIR}/../${dep}\")\n")
  endforeach()
  configure_file("${PROJECT_SOURCE_DIR}/cmake/library.pc.in"
                 "${CMAKE_CURRENT_BINARY_DIR}/${name}.pc" @ONLY)
  configure_file("${PROJECT_SOURCE_DIR}/cmake/libraryConfig.cmake.in"
                 "${CMAKE_CURRENT_BINARY_DIR}/${name}Config.cmake" @ONLY)
  include(CMakePackageConfigHelpers)
  write_basic_package_version_file("${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake"
                                   COMPATIBILITY SameMajorVersion)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${name}Config.cmake"
                "${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake"
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/${name})
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${name}.pc"
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  set(TARVO_DELIVERABLES ${TARVO_DELIVERABLES} ${name} CACHE INTERNAL "")
endfunction()

