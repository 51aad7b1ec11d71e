# SPDX-License-Identifier: MIT
# The maker's site and the partner shop, compiled into the program in one place.
# The defaults lead to reserved names, so a build never sends users to a stranger's site.
set(KUMI16_SITE_HOST "kumi.test" CACHE STRING "Host of the maker's site (10 characters at most: it is drawn across the disk)")
set(KUMI16_SHOP_HOST "shop.example" CACHE STRING "Host of the recommended shop")
set(KUMI16_SHOP_PARTNER "kumi16" CACHE STRING "Value of the shop link's 'partner' key")
set(KUMI16_SHOP_FROM "banner" CACHE STRING "Value of the shop link's 'from' key")
set(KUMI16_RELEASE_YEAR "2026" CACHE STRING "Year shown in the version line")

string(LENGTH "${KUMI16_SITE_HOST}" _site_length)
if(_site_length GREATER 10)
  message(FATAL_ERROR "KUMI16_SITE_HOST '${KUMI16_SITE_HOST}' is longer than the 10 characters that fit across the disk")
endif()

# productsettings.h, generated into the build's include folder for whoever links the
# interface library productsettings.
configure_file(${CMAKE_CURRENT_LIST_DIR}/productsettings.h.in
               ${PROJECT_BINARY_DIR}/include/productsettings.h @ONLY)
add_library(productsettings INTERFACE)
target_include_directories(productsettings INTERFACE ${PROJECT_BINARY_DIR}/include)
