# SPDX-FileCopyrightText: 2026 The Ostaveen developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by cpack between installing into its staging folder and making the package: Debian keeps
# the programs of a game in /usr/games, so the package carries them there instead of /usr/bin.
file(GLOB staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin"
  "${CPACK_TEMPORARY_DIRECTORY}/usr/bin")
foreach(bin ${staged})
  get_filename_component(usr ${bin} DIRECTORY)
  file(RENAME ${bin} ${usr}/games)
endforeach()
