# Where an install puts each part of the game, by the folders that GNUInstallDirs names, so that a distribution
# may set its own (the program in "games", say). An installed tree runs from wherever it is moved: the program
# finds the library through its run path and the assets from its own folder, both by ways fixed here.
include(GNUInstallDirs)

# No other program links the game's library, so it keeps to a folder of its own rather than the system's, where
# it would stand for a library that anyone may link.
set(installed_library_folder ${CMAKE_INSTALL_LIBDIR}/scarecrow)
file(RELATIVE_PATH library_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/scarecrow)
file(RELATIVE_PATH installed_assets_from_program
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/scarecrow/assets)

# GNUInstallDirs names the folder of documents after the project, capital and all; the game's own folders are
# named as its program is, unless a configure names another.
if(CMAKE_INSTALL_DOCDIR STREQUAL "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
  set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/scarecrow)
endif()
