# The Windows executable's own parts: the program icon (made from the PNG
# icons in assets/icons), its version information, its application manifest
# and the mutex that tells the installer the program runs. Included by the
# top-level CMakeLists.txt once the executable is defined.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(zv_icon_sizes ${ZV_ICON_SIZES})
list(TRANSFORM zv_icon_sizes REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/assets/icons/\\1.png" OUTPUT_VARIABLE zv_icon_pngs)
set(ZV_WINDOWS_ICON ${PROJECT_BINARY_DIR}/ZOVuruZivizudeza.ico)
add_custom_command(OUTPUT ${ZV_WINDOWS_ICON}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/makeicon.py ${ZV_WINDOWS_ICON} ${zv_icon_pngs}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/makeicon.py ${zv_icon_pngs} VERBATIM)

# Windows wants four numbers: 1.0 is 1,0,0,0.
string(REPLACE "." ";" zv_version_parts "${PROJECT_VERSION}.0.0.0")
list(SUBLIST zv_version_parts 0 4 zv_version_parts)
list(JOIN zv_version_parts "," ZV_WINDOWS_VERSION_COMMAS)
list(JOIN zv_version_parts "." ZV_WINDOWS_VERSION_DOTS)
set(ZV_WINDOWS_MANIFEST ${PROJECT_BINARY_DIR}/ZOVuruZivizudeza.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ZOVuruZivizudeza.manifest.in ${ZV_WINDOWS_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ZOVuruZivizudeza.rc.in ${PROJECT_BINARY_DIR}/ZOVuruZivizudeza.rc @ONLY)
set_source_files_properties(${PROJECT_BINARY_DIR}/ZOVuruZivizudeza.rc PROPERTIES OBJECT_DEPENDS "${ZV_WINDOWS_ICON};${ZV_WINDOWS_MANIFEST}")
target_sources(ZOVuruZivizudeza PRIVATE ${PROJECT_BINARY_DIR}/ZOVuruZivizudeza.rc
    ${CMAKE_CURRENT_LIST_DIR}/runningmutex.cpp)
