# The board path table, written at build time by tools/pathtable, embedded at
# ":/resources/paths/paths.bin".
if(TALLOW_PATHTABLE_FILE)
  set_source_files_properties(${TALLOW_PATHTABLE_FILE} PROPERTIES GENERATED TRUE)
  qt_add_resources(tallow_core "tallow_pathtable"
    PREFIX "/resources/paths" BASE ${TALLOW_PATHTABLE_DIR}
    FILES ${TALLOW_PATHTABLE_FILE})
  add_dependencies(tallow_core pathtable_asset)
endif()
