# Each generator attaches what it makes to tallow_core in a fragment of its own.
file(GLOB resource_fragments CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/resources/*.cmake)
foreach(fragment ${resource_fragments})
  include(${fragment})
endforeach()
