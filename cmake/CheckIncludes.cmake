# Fails when a source below FOLDER includes a header outside the folders in ALLOWED, or when the
# module reaches past the runtime to a library that the runtime wraps.

set(wrapped "qpdf/|ft2build|freetype/|fontconfig/|hb[-.]|lcms2|libdeflate|png\\.h|jpeglib|tiffio")

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${FOLDER}/*.cpp ${ROOT}/${FOLDER}/*.h)
foreach(source ${sources})
    file(STRINGS ${ROOT}/${source} includes REGEX "^#include ")
    foreach(include ${includes})
        if(include MATCHES "^#include \"" AND NOT include MATCHES "^#include \"(${ALLOWED})/")
            message(SEND_ERROR "${source}: ${include}: ${FOLDER}/CMakeLists.txt does not use that folder")
        elseif(FOLDER MATCHES "^module" AND include MATCHES "^#include <(${wrapped})")
            message(SEND_ERROR "${source}: ${include}: the module sees that library only through the runtime")
        endif()
    endforeach()
endforeach()
