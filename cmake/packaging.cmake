# The Debian package, made by `cpack -G DEB` in a release build (scripts/package.sh). It
# installs under /usr; its dependencies are read off the programs by dpkg-shlibdeps
# (Debian dpkg-dev).
set(KV_PACKAGE_MAINTAINER "The Kestrelvaine developers <kestrelvaine@users.noreply.github.com>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME kestrelvaine)
set(CPACK_PACKAGE_VENDOR "The Kestrelvaine developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "turn-based card battle of three mages against one enemy")
# Debian's long description: lines of at most 80 columns, an empty line between paragraphs.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "You lead three mages, blue, red and yellow, against one enemy at a time.\n"
  "Every combatant draws four cards a turn; cards either pour mana into one\n"
  "pool that everyone shares, or spend it on attacks. Mana you leave behind is\n"
  "mana the enemy can use.\n"
  "\n"
  "Fight any of ten enemies in a single fight, or climb the story campaign's\n"
  "ladder of ten: earn gold, buy cards and upgrades in the shop, edit decks,\n"
  "rename your mages, keep statistics and save to three slots.\n"
  "\n"
  "The package also holds kestrelvaine-sim, the balance tool, which plays\n"
  "automated battles and counts how often the mages win.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/kestrelvaine/Kestrelvaine")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KV_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt draws in a Wayland session natively with it, through XWayland without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
