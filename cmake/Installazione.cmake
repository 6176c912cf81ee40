# What `cmake --install build --prefix P` puts where: the three programs and Quorvane.ini
# together in P/lib/quorvane (the program finds its installation file beside itself), the
# command P/bin/quorvane, a link to the launcher, and the desktop entry with its icon.
set(QUORVANE_CARTELLA lib/quorvane)
install(TARGETS Quorvane Quorvane1 Quorvane2 RUNTIME DESTINATION ${QUORVANE_CARTELLA})
install(FILES ${CMAKE_SOURCE_DIR}/data/Quorvane.ini DESTINATION ${QUORVANE_CARTELLA})
install(DIRECTORY ${CMAKE_BINARY_DIR}/icone/ DESTINATION share/icons/hicolor)
# Known only at install time: the prefix, for the link and the desktop entry's command.
install(CODE "set(QUORVANE_MODELLO_DESKTOP \"${CMAKE_SOURCE_DIR}/data/quorvane.desktop.in\")
set(QUORVANE_CARTELLA \"${QUORVANE_CARTELLA}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallaAvvio.cmake)
