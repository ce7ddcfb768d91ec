# `cpack -G DEB` in the build folder makes agk36_VERSION_ARCH.deb with both programs and what a
# desktop needs for them. Included by the top CMakeLists.txt before include(CPack).
set(CPACK_PACKAGE_NAME agk36)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "agk36 developers")
set(CPACK_PACKAGE_CONTACT "agk36 developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "application designer for the K36 hand-held barcode terminal")
set(CPACK_PACKAGE_DESCRIPTION
    "Designs the data-collection application of the K36 terminal (menus, forms, lookup files,
reader settings) as a template file, runs it on a simulated terminal, and moves the program,
lookup data and collected records to and from the terminal over a serial line. agk36-gui is
the desktop program; agk36 does the same from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
