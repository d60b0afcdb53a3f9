# The last test of the suite: no test may leave a file in the default data folder (FOLDER), which ctest points
# into the build tree. Tests use a temporary data folder of their own.
file(GLOB_RECURSE written LIST_DIRECTORIES false "${FOLDER}/*")
if(written)
  list(JOIN written "\n  " listed)
  message(FATAL_ERROR "Tests wrote into the default data folder instead of a temporary one:\n  ${listed}")
endif()
