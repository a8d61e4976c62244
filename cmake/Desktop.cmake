# What `cmake --install` puts where desktops look for it (the freedesktop.org layout):
# the program, its desktop entry, its AppStream metainfo and its icon (the SVG
# and PNG sizes drawn from it at build time).
include(GNUInstallDirs)
set(TALLOW_APP_ID org.tallowrise.TallowRise)
set(TALLOW_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/desktop)
set(icon_svg ${CMAKE_SOURCE_DIR}/src/assets/icon/${TALLOW_APP_ID}.svg)
set(icon_dir ${CMAKE_BINARY_DIR}/generated/icons)
set(icon_specs "")
set(icon_files "")
foreach(size 16 24 32 48 64 128 256 512)
  set(png ${icon_dir}/${size}x${size}/${TALLOW_APP_ID}.png)
  list(APPEND icon_specs "${icon_svg}=${png}:${size}x${size}")
  list(APPEND icon_files ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND rasterize ${icon_specs}
  DEPENDS rasterize ${icon_svg}
  COMMENT "Drawing the application icon"
  VERBATIM)
add_custom_target(tallow_icons ALL DEPENDS ${icon_files})

install(TARGETS tallow-rise RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TALLOW_DESKTOP_DIR}/${TALLOW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TALLOW_DESKTOP_DIR}/${TALLOW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
