# Run by CPack on each package it has made (CPACK_POST_BUILD_SCRIPTS): the
# DEB generator gives as Installed-Size the sizes of the files that links
# point to, so that each of the 33 links to girder counted as one more copy
# of it. The size is counted again as dpkg-gencontrol counts it (a regular
# file or a link in KiB rounded up, anything else 1 KiB) and the package
# made again around the same files by dpkg-deb.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
if(NOT CPACK_BEAMCALC_DPKG_DEB)
  message(FATAL_ERROR "dpkg-deb was not found when the build was configured: "
                      "the package's Installed-Size cannot be put right")
endif()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(root "${CPACK_TOPLEVEL_DIRECTORY}/installed_size")
  file(REMOVE_RECURSE "${root}")
  execute_process(COMMAND "${CPACK_BEAMCALC_DPKG_DEB}" --raw-extract
                          "${package}" "${root}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not unpack ${package}")
  endif()

  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${root}"
       "${root}/*")
  set(kib 0)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^DEBIAN(/|$)")
      continue()
    endif()
    set(path "${root}/${entry}")
    if(IS_SYMLINK "${path}")
      file(READ_SYMLINK "${path}" target)
      string(LENGTH "${target}" bytes)
    elseif(IS_DIRECTORY "${path}")
      set(bytes 1)
    else()
      file(SIZE "${path}" bytes)
    endif()
    math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
  endforeach()

  file(READ "${root}/DEBIAN/control" control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n"
                       control "${control}")
  file(WRITE "${root}/DEBIAN/control" "${control}")
  execute_process(COMMAND "${CPACK_BEAMCALC_DPKG_DEB}" --root-owner-group
                          -Zgzip --build "${root}" "${package}"
                  OUTPUT_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not make ${package} again")
  endif()
  file(REMOVE_RECURSE "${root}")
endforeach()
