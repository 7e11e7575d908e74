# The Debian package: "cpack -G DEB" in the build tree (or the configuration
# CPackConfig.cmake) makes veltrano_<version>_<arch>.deb, whose dependencies
# dpkg-shlibdeps reads from the shared libraries the program and its module
# are linked against. tools/paket_test.sh builds it and runs it from an
# extracted root.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrano)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "draws Pascal and Delphi sources as Nassi-Shneiderman structure diagrams")
set(CPACK_PACKAGE_DESCRIPTION
  "Veltrano reads Pascal and Delphi source files and draws each as a structure\n\
diagram, coloured by nesting depth, on screen, in print at a fixed scale with a\n\
contents list, and from the command line as PDF, PNG, SVG and web pages.")
set(CPACK_PACKAGE_CONTACT "Veltrano developers <veltrano@invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program finds at run time rather than links against: fonts for
# the diagram and the PDF, Qt's own translations for its dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
