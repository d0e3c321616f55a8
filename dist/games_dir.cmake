# SPDX-FileCopyrightText: 2026 The Ostaveen developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by cpack between installing into its staging folder and making the package: Debian keeps
# the programs of a game in /usr/games and their private modules in /usr/lib/games, so the package
# carries them there instead of /usr/bin and /usr/lib. (A module under /usr/lib/games is also not
# taken for a shared library that needs ldconfig.)
file(GLOB staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin"
  "${CPACK_TEMPORARY_DIRECTORY}/usr/bin")
foreach(bin ${staged})
  get_filename_component(usr ${bin} DIRECTORY)
  file(RENAME ${bin} ${usr}/games)
endforeach()
file(GLOB staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*/usr/lib/ostaveen"
  "${CPACK_TEMPORARY_DIRECTORY}/usr/lib/ostaveen")
foreach(lib ${staged})
  get_filename_component(usr_lib ${lib} DIRECTORY)
  file(MAKE_DIRECTORY ${usr_lib}/games)
  file(RENAME ${lib} ${usr_lib}/games/ostaveen)
endforeach()
