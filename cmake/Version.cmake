# Everything that shows the release is made from project(VERSION): the
# generated header velt_version.h (banners, module version words) and the
# headers of the manual pages.
set(VELT_RELEASE_STAGE "Beta")
# The library modules' version words keep the patch level of their last
# change; only release stage, major and minor must agree with the library.
set(VELT_LIBRARY_MODULE_PATCH 4)

# "0.06 pl 05": minor and patch level in two digits.
function(velt_two_digits value out)
  if(value LESS 10)
    set(${out} "0${value}" PARENT_SCOPE)
  else()
    set(${out} "${value}" PARENT_SCOPE)
  endif()
endfunction()
velt_two_digits(${PROJECT_VERSION_MINOR} velt_minor_2)
velt_two_digits(${PROJECT_VERSION_PATCH} velt_patch_2)
set(VELT_VERSION_WORDS "${PROJECT_VERSION_MAJOR}.${velt_minor_2} pl ${velt_patch_2}")

set(VELT_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/cmake/velt_version.h.in
               ${VELT_GENERATED_DIR}/velt_version.h @ONLY)

# The manual pages with the release in their headers.
set(VELT_MAN_DIR ${PROJECT_BINARY_DIR}/man)
foreach(page trimmo listak shapix)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page}.1 ${VELT_MAN_DIR}/${page}.1 @ONLY)
endforeach()
