# Run by `cmake --install`: the command quorvane in the prefix's bin and the desktop entry.
set(radice "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

file(MAKE_DIRECTORY "${radice}/bin")
set(comando "${radice}/bin/quorvane")
message(STATUS "Installing: ${comando}")
file(REMOVE "${comando}")
# Relative, so the installed tree can move; the launcher finds its builds through the link.
file(CREATE_LINK "../${QUORVANE_CARTELLA}/Quorvane" "${comando}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${comando}")

# The desktop entry's command, quoted and escaped as its format asks.
set(eseguibile "${CMAKE_INSTALL_PREFIX}/bin/quorvane")
string(REPLACE "\\" "\\\\\\\\" eseguibile "${eseguibile}")
foreach(carattere "\"" "`" "$")
  string(REPLACE "${carattere}" "\\\\${carattere}" eseguibile "${eseguibile}")
endforeach()
string(REPLACE "%" "%%" eseguibile "${eseguibile}")
set(ESEGUIBILE "\"${eseguibile}\"")
file(READ "${QUORVANE_MODELLO_DESKTOP}" modello)
string(CONFIGURE "${modello}" voce @ONLY)
set(desktop "${radice}/share/applications/quorvane.desktop")
message(STATUS "Installing: ${desktop}")
file(WRITE "${desktop}" "${voce}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${desktop}")
