# The libraries we call. `./run` installs them on Debian.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Test)
find_package(GTest REQUIRED)

# Qt adds the build folder's path to every test source, which would defeat the compiler cache.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

function(sicom_find_c_library target header)
    find_path(${target}_INCLUDE_DIR ${header} REQUIRED)
    find_library(${target}_LIBRARY NAMES ${ARGN} REQUIRED)
    add_library(${target} UNKNOWN IMPORTED)
    set_target_properties(${target} PROPERTIES
        IMPORTED_LOCATION ${${target}_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${${target}_INCLUDE_DIR})
endfunction()

sicom_find_c_library(Firebird firebird/Interface.h fbclient fbclient_ms)
sicom_find_c_library(Zip zip.h zip)
sicom_find_c_library(XlsxWriter xlsxwriter.h xlsxwriter)
sicom_find_c_library(FreeXL freexl.h freexl)
