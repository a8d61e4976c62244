# Embeds the synthesized sound effects under ":/sounds/".
get_property(sound_dir GLOBAL PROPERTY TALLOW_SOUND_DIR)
get_property(sound_files GLOBAL PROPERTY TALLOW_SOUND_FILES)
if(sound_files)
  add_dependencies(tallow_core tallow_sounds)
  qt_add_resources(tallow_core "tallow_sounds"
    PREFIX "/sounds" BASE ${sound_dir}
    FILES ${sound_files})
endif()
