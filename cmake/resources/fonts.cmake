# Embeds Liberation Sans (Debian's fonts-liberation2, metric-compatible with
# Arial) under ":/fonts/", taken from the installed package at build time.
find_path(TALLOW_LIBERATION_DIR LiberationSans-Regular.ttf
  PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation)
if(TALLOW_LIBERATION_DIR)
  set(liberation_fonts "")
  foreach(face Regular Bold Italic BoldItalic)
    list(APPEND liberation_fonts ${TALLOW_LIBERATION_DIR}/LiberationSans-${face}.ttf)
  endforeach()
  qt_add_resources(tallow_core "tallow_fonts"
    PREFIX "/fonts" BASE ${TALLOW_LIBERATION_DIR}
    FILES ${liberation_fonts})
else()
  message(WARNING "fonts-liberation2 is not installed: labels fall back to the system's sans-serif font")
endif()
