# The libraries of other projects. scripts/packages.txt names the packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(CLI11 REQUIRED)
find_package(FastFloat REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(tomlplusplus REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(deflate REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(fontconfig REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(fribidi REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(harfbuzz REQUIRED IMPORTED_TARGET harfbuzz harfbuzz-subset)
pkg_check_modules(jpeg REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(lcms2 REQUIRED IMPORTED_TARGET lcms2)
pkg_check_modules(png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(qpdf REQUIRED IMPORTED_TARGET libqpdf)
pkg_check_modules(tiff REQUIRED libtiff-4)

find_library(stb_LIBRARY libstb.a REQUIRED)

# The TIFF library is loaded on first use, by the name that a link would have recorded.
list(GET tiff_LINK_LIBRARIES 0 tiffLink)
file(REAL_PATH ${tiffLink} tiffFile)
string(REGEX REPLACE "(\\.so\\.[0-9]+).*$" "\\1" tiff_SHARED_OBJECT ${tiffFile})

target_compile_definitions(PkgConfig::qpdf INTERFACE POINTERHOLDER_TRANSITION=4)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(PkgConfig::qpdf INTERFACE -include${CMAKE_CURRENT_LIST_DIR}/WithoutQpdfJson.h)
endif()
