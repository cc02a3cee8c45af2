# A Debian package of what `cmake --install` puts in place: the programs in
# bin/ and the manual in share/man/man1/. Made with `cpack -G DEB` (DEB is
# also the default generator) in the build directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME beamcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The beamcalc project")
set(CPACK_PACKAGE_CONTACT "The beamcalc project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "console programs for 33 classic beam cases")
set(CPACK_PACKAGE_DESCRIPTION
    "girder1 to girder33 each handle one classic beam case: simple beams, \
beams fixed at one or both ends, cantilevers, overhanging and two-span \
continuous beams. A program asks for the beam's dimensions, loads and \
section properties one value at a time and prints the reactions, shears, \
moments and deflections of its case, each with its unit. Every result is \
to be checked by a qualified engineer before it is used.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Installed programs carry no debugging information.
set(CPACK_STRIP_FILES ON)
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
