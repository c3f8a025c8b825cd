# Where an install puts each part of the game, by the folders that GNUInstallDirs names, so that a distribution
# may set its own (the program in "games", say). An installed tree runs from wherever it is moved: the program
# finds the library through its run path and the assets from its own folder, both by ways fixed here.
include(GNUInstallDirs)

file(RELATIVE_PATH library_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH installed_assets_from_program
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/scarecrow/assets)
