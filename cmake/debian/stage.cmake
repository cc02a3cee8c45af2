# Run by CPack on the staged tree of the Debian package, after the install
# and before the package is made (CPACK_PRE_BUILD_SCRIPTS): Debian wants the
# manual pages compressed and a changelog beside the copyright file. The
# build tree and `cmake --install` keep the pages as they are, so that
# `man -l build/.../man/girder.1` reads the page in place.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

if(NOT CPACK_BEAMCALC_GZIP)
  message(FATAL_ERROR "gzip was not found when the build was configured")
endif()
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${usr}/share/man/man1")
  message(FATAL_ERROR "no manual pages staged under ${usr}/share/man/man1")
endif()

# gzip -9n: the best compression, and no file name or time stamp in the
# header, so the same build packs to the same bytes.
function(beamcalc_gzip file)
  execute_process(COMMAND "${CPACK_BEAMCALC_GZIP}" -9nf "${file}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
endfunction()

# The programs are stripped already (CPACK_STRIP_FILES); the compilers'
# version notes go as well, as Debian's own packaging tools drop them.
if(CPACK_BEAMCALC_STRIP)
  file(GLOB programs "${usr}/bin/*")
  foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_BEAMCALC_STRIP}" --remove-section=.comment
                            --remove-section=.note "${program}"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "strip failed on ${program}")
    endif()
  endforeach()
endif()

file(GLOB pages "${usr}/share/man/man1/*.1")
foreach(page IN LISTS pages)
  beamcalc_gzip("${page}")
endforeach()

set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
file(COPY_FILE "${CPACK_BEAMCALC_CHANGELOG}" "${doc}/changelog")
file(CHMOD "${doc}/changelog" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ
                                          WORLD_READ)
beamcalc_gzip("${doc}/changelog")
