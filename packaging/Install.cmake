# What `cmake --install` puts where, and the Debian package CPack makes of it.
# Included by the top-level CMakeLists after the gloamreach target exists.
include(GNUInstallDirs)

set(GLOAM_APP_ID com.gloamreach.game)
set(GLOAM_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/gloamreach)
set(GLOAM_SYSTEM_SOUNDFONT /usr/share/sounds/sf2/TimGM6mb.sf2)

# The icon is drawn from the character's head art at build time; the PNG sizes are
# rendered from it when rsvg-convert is there (librsvg2-bin, in tools/deps.sh).
set(GLOAM_ICON_SVG ${CMAKE_BINARY_DIR}/icons/${GLOAM_APP_ID}.svg)
set(GLOAM_HEAD_ART ${CMAKE_SOURCE_DIR}/assets/Art/Skeleton/Head)
file(GLOB GLOAM_HEAD_FILES ${GLOAM_HEAD_ART}/*.svg)
add_custom_command(OUTPUT ${GLOAM_ICON_SVG}
  COMMAND ${CMAKE_COMMAND} -DHEAD=${GLOAM_HEAD_ART} -DOUT=${GLOAM_ICON_SVG} -P ${CMAKE_SOURCE_DIR}/packaging/MakeIcon.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/MakeIcon.cmake ${GLOAM_HEAD_FILES}
  COMMENT "Drawing the program icon")
set(GLOAM_ICON_SIZES 16 24 32 48 64 128 256 512)
set(GLOAM_ICON_FILES ${GLOAM_ICON_SVG})
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  foreach(size ${GLOAM_ICON_SIZES})
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${GLOAM_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${GLOAM_ICON_SVG} -o ${png}
      DEPENDS ${GLOAM_ICON_SVG})
    list(APPEND GLOAM_ICON_FILES ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
else()
  message(WARNING "rsvg-convert not found: only the scalable icon is installed")
endif()
add_custom_target(gloam_icons ALL DEPENDS ${GLOAM_ICON_FILES})
install(FILES ${GLOAM_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

configure_file(${CMAKE_SOURCE_DIR}/packaging/${GLOAM_APP_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/packaging/${GLOAM_APP_ID}.metainfo.xml @ONLY)

install(TARGETS gloamreach RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program looks for its resources in ../share/gloamreach/assets beside its binary.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets DESTINATION ${GLOAM_SHARE_DIR}
  PATTERN "*.md" EXCLUDE)
# The music's instruments: a link to the soundfont the Debian package depends on.
install(CODE "
  set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${GLOAM_SHARE_DIR}/soundfont.sf2\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${GLOAM_SHARE_DIR}\")
  file(REMOVE \"\${link}\")
  file(CREATE_LINK ${GLOAM_SYSTEM_SOUNDFONT} \"\${link}\" SYMBOLIC)
  message(STATUS \"Installing: \${link} -> ${GLOAM_SYSTEM_SOUNDFONT}\")")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${GLOAM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${GLOAM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# cpack -G DEB: the libraries' packages come from dpkg-shlibdeps, the data the game
# reads at run time (soundfont, fonts) are named here.
set(CPACK_PACKAGE_NAME gloamreach)
set(CPACK_PACKAGE_VENDOR "The Gloamreach developers")
set(CPACK_PACKAGE_CONTACT "The Gloamreach developers <dev@gloamreach.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics puzzle: swing a stretchy-armed hero from peg to peg")
set(CPACK_PACKAGE_DESCRIPTION "A casual physics puzzle. A cartoon character hangs by two stretchy hands from pegs; drag one hand at a time to reach the finish, collect every group and dodge the traps.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY gloamreach)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries the game opens on first use are not seen by dpkg-shlibdeps.
list(JOIN GLOAM_ON_USE_PACKAGES ", " GLOAM_ON_USE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, fonts-comfortaa | fonts-quicksand, fonts-wqy-microhei, fonts-dejavu-core")
if(GLOAM_ON_USE_DEPENDS)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${GLOAM_ON_USE_DEPENDS}")
endif()
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://gloamreach.invalid/")
include(CPack)
