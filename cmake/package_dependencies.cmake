# Run by cpack once the package's files are staged (CPACK_PRE_BUILD_SCRIPTS):
# the shared libraries of the commands and programs are what the package
# Depends on; those only the modules need (libcups2 for printing, libchafa0
# and its glib for logos in pixels) are Recommends, since a program whose
# module cannot be loaded carries on without printing or pixels.
set(staged ${CPACK_TEMPORARY_DIRECTORY})
file(GLOB files LIST_DIRECTORIES false
  ${staged}/usr/bin/* ${staged}/usr/libexec/zeb-reading/*)
set(programs "")
set(modules "")
foreach(file ${files})
  if(IS_SYMLINK ${file})
    continue()
  elseif(file MATCHES "\\.so$")
    list(APPEND modules ${file})
  else()
    list(APPEND programs ${file})
  endif()
endforeach()
if(NOT programs OR NOT modules)
  message(FATAL_ERROR "package: no programs or no modules in ${staged}")
endif()

# dpkg-shlibdeps reads a source package's control file where it runs.
set(work ${CPACK_TOPLEVEL_DIRECTORY}/dependencies)
file(WRITE ${work}/debian/control
  "Source: zeb-reading\n\nPackage: zeb-reading\nArchitecture: any\n")
# A library both kinds need is named once, under Depends.
execute_process(
  COMMAND dpkg-shlibdeps -O -dDepends ${programs} -dRecommends ${modules}
  WORKING_DIRECTORY ${work}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE fields
  ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "package: dpkg-shlibdeps failed:\n${complaints}")
endif()
string(REGEX MATCH "shlibs:Depends=([^\n]*)" found "${fields}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
string(REGEX MATCH "shlibs:Recommends=([^\n]*)" found "${fields}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${CMAKE_MATCH_1}")
message(STATUS "package: Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
message(STATUS "package: Recommends: ${CPACK_DEBIAN_PACKAGE_RECOMMENDS}")
