# Embeds the pictures drawn at build time under ":/raster/".
get_property(raster_dir GLOBAL PROPERTY TALLOW_RASTER_DIR)
get_property(raster_files GLOBAL PROPERTY TALLOW_RASTER_FILES)
if(raster_files)
  add_dependencies(tallow_core tallow_raster)
  # Kept uncompressed: start-up copies the pixels as they are.
  qt_add_resources(tallow_core "tallow_raster"
    PREFIX "/raster" BASE ${raster_dir}
    OPTIONS -no-compress
    FILES ${raster_files})
endif()
