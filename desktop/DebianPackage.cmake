# The Debian package: `cpack -G DEB` in the build folder makes tallyra_VERSION_ARCH.deb
# from the same install rules as `cmake --install`, with the run-time dependencies computed
# from the binary by dpkg-shlibdeps, the binary stripped, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tallyra developers")
set(CPACK_PACKAGE_CONTACT "The Tallyra developers <tallyra@tallyra.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# strip keeps the compiler's .comment and the .note section, which a package needs no more
# than the debugging symbols: they go too, as Debian's own packaging tools take them out.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripSections.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/tallyra/tallyra")
# What the binary reads at run time rather than links: the system font the screens are
# drawn in; for Wayland sessions, Qt's Wayland platform.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "analyzer of the Ohio Super Lotto draw history
Tallyra analyzes the draws of the Ohio Super Lotto game, six distinct numbers
of 1 to 47 drawn every Saturday and Wednesday: how often each number was
drawn, its trend, its companions, how overdue it is, the gaps between its
draws and cumulative counts, with the statistical tests of a fair draw. New
draws can be entered, and reports printed on the command line.")
include(CPack)
