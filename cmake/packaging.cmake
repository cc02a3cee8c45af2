# A Debian package of what `cmake --install` puts in place: the programs in
# bin/, the manual in share/man/man1/ and the copyright file in
# share/doc/beamcalc/. Made with `cpack -G DEB` (DEB is also the default
# generator) in the build directory. Debian's package checker, lintian, is
# to find nothing to report about it (tests/shipping/lintian_package.sh).
set(BEAMCALC_MAINTAINER "The beamcalc project <beamcalc@example.org>")

# The copyright file in Debian's machine-readable form, with the terms of
# LICENSE as its licence text: each line indented, blank lines as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(FIND "${licence}" "Permission is hereby granted" terms_start)
if(terms_start LESS 0)
  message(FATAL_ERROR "LICENSE holds no licence terms")
endif()
string(SUBSTRING "${licence}" ${terms_start} -1 terms)
string(STRIP "${terms}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " BEAMCALC_LICENCE_TERMS "${terms}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in
               ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME beamcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The beamcalc project")
set(CPACK_PACKAGE_CONTACT "${BEAMCALC_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "console programs for 33 classic beam cases")
# Lines of at most 80 characters: Debian's tools show them as written.
set(CPACK_PACKAGE_DESCRIPTION
    "girder1 to girder33 each handle one classic beam case: simple beams,
beams fixed at one or both ends, cantilevers, overhanging and two-span
continuous beams. A program asks for the beam's dimensions, loads and
section properties one value at a time and prints the reactions, shears,
moments and deflections of its case, each with its unit. Every result is
to be checked by a qualified engineer before it is used. girder lists the
cases, finds them by the words of their titles and runs their programs.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Installed programs carry no debugging information.
set(CPACK_STRIP_FILES ON)
# In the staged package only: the manual pages compressed, the changelog
# added and the programs' .comment sections dropped, as Debian wants them
# (cmake/debian/stage.cmake).
find_program(BEAMCALC_GZIP gzip)
set(CPACK_BEAMCALC_GZIP ${BEAMCALC_GZIP})
set(CPACK_BEAMCALC_STRIP ${CMAKE_STRIP})
set(CPACK_BEAMCALC_CHANGELOG ${PROJECT_SOURCE_DIR}/cmake/debian/changelog)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/stage.cmake)
# The package's Installed-Size counted without following the links
# (cmake/debian/installed_size.cmake).
find_program(BEAMCALC_DPKG_DEB dpkg-deb)
set(CPACK_BEAMCALC_DPKG_DEB ${BEAMCALC_DPKG_DEB})
set(CPACK_POST_BUILD_SCRIPTS
    ${PROJECT_SOURCE_DIR}/cmake/debian/installed_size.cmake)
# The shared libraries the programs need, as dpkg-shlibdeps finds them;
# with the C++ runtime linked statically that is the C library alone.
find_program(BEAMCALC_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(BEAMCALC_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
elseif(BEAMCALC_STATIC_RUNTIME)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS libc6)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
endif()
include(CPack)
