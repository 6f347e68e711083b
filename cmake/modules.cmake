# How a folder becomes a library.

# One precompiled header for each kind of source. They hold system headers only, so they never go stale.
set(common_headers
    <algorithm> <array> <functional> <map> <memory> <optional> <ranges> <set> <span> <stop_token> <unordered_map>
    <variant> <vector> <QDate> <QDir> <QHash> <QSet> <QString> <QStringList>)
set(widget_headers
    <QApplication> <QBoxLayout> <QComboBox> <QDialog> <QFormLayout> <QKeyEvent> <QLabel> <QLineEdit> <QPainter>
    <QPushButton> <QTableView>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "// A CMake target needs at least one source.\n")

function(sicom_precompile target link)
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${target} PRIVATE ${link})
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

sicom_precompile(pch_rules Qt6::Core ${common_headers})
sicom_precompile(pch_widgets Qt6::Widgets ${common_headers} ${widget_headers})

# Lets `target` and those who link it include `folder` by its path below `root`, and nothing else of `root`:
# an include that goes against the layers does not compile.
function(sicom_expose target root folder)
    if(WIN32)
        target_include_directories(${target} PUBLIC ${root})
        return()
    endif()
    file(RELATIVE_PATH path ${root} ${folder})
    set(view ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET path PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${folder} ${view}/${path} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${view})
endfunction()

# Embeds the layouts, scripts, pictures and seed lists of `folder` as ":/<path from the repository's root>".
function(sicom_embed target folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.layout ${folder}/*.sql ${folder}/*.svg ${folder}/*.png
         ${folder}/*.tsv)
    if(files)
        qt_add_resources(${target} ${target}_files PREFIX / BASE ${PROJECT_SOURCE_DIR} FILES ${files})
    endif()
endfunction()

# CMake reruns moc when a file that it already knows changes, but not when the folder gains a header.
function(sicom_moc_on_new_files target)
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/sources.txt)
    if(EXISTS ${list})
        file(READ ${list} known)
    endif()
    if(NOT "${known}" STREQUAL "${ARGN}")
        file(WRITE ${list} "${ARGN}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()

function(sicom_library target pch)
    add_library(${target} STATIC ${PROJECT_BINARY_DIR}/empty.cpp ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${pch})
    if(pch STREQUAL pch_widgets)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        sicom_moc_on_new_files(${target} ${ARGN})
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
    else()
        target_link_libraries(${target} PUBLIC Qt6::Core)
    endif()
endfunction()

# sicom_module(<name> <folder> [WIDGETS] [ROOT <include root>] [LINK <libraries>] [UI_LINK <libraries>])
#
# Makes the library <name> of every source below <folder> but main.cpp. With UI_LINK, what lies in a "ui" subfolder
# goes to a second library, <name>_ui, which alone sees Qt Widgets. With WIDGETS, the whole folder sees them.
function(sicom_module name folder)
    cmake_parse_arguments(arg "WIDGETS" "ROOT" "LINK;UI_LINK" ${ARGN})
    if(NOT arg_ROOT)
        set(arg_ROOT ${PROJECT_SOURCE_DIR}/src)
    endif()
    set(folder ${arg_ROOT}/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp ${folder}/*.h)
    list(REMOVE_ITEM sources main.cpp)

    if(arg_UI_LINK)
        set(screens ${sources})
        list(FILTER screens INCLUDE REGEX "(^|/)ui/")
        list(FILTER sources EXCLUDE REGEX "(^|/)ui/")
        list(TRANSFORM screens PREPEND ${folder}/)
        sicom_library(${name}_ui pch_widgets ${screens})
        target_link_libraries(${name}_ui PUBLIC ${name} ${arg_UI_LINK})
    endif()

    list(TRANSFORM sources PREPEND ${folder}/)
    if(arg_WIDGETS)
        sicom_library(${name} pch_widgets ${sources})
    else()
        sicom_library(${name} pch_rules ${sources})
    endif()
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    sicom_expose(${name} ${arg_ROOT} ${folder})
    sicom_embed(${name} ${folder})
endfunction()

# sicom_program(<target> <file name> <main.cpp> <libraries>)
function(sicom_program target file main)
    add_executable(${target} ${main})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${file})
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
