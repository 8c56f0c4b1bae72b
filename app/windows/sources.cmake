# The Windows side of the platform seams: the same headers, with Windows
# definitions in app/windows/ in place of the Linux ones (registry settings,
# the lock in %LOCALAPPDATA%, and no signal handling, X11/Wayland watching,
# display check or temporary-folder repair). The XDG user folders are a
# Linux matter only. Included by app/CMakeLists.txt.
set(zv_linux_sources
    settingsstore.cpp singleinstance.cpp lockfiles.cpp endsignals.cpp
    lostwindows.cpp displaycheck.cpp tempfolder.cpp standardstreams.cpp)
set(zv_linux_only_sources userfolders.cpp)
get_target_property(zv_app_sources zv_app SOURCES)
list(REMOVE_ITEM zv_app_sources ${zv_linux_sources} ${zv_linux_only_sources})
set_property(TARGET zv_app PROPERTY SOURCES ${zv_app_sources})
list(TRANSFORM zv_linux_sources PREPEND windows/ OUTPUT_VARIABLE zv_windows_sources)
target_sources(zv_app PRIVATE ${zv_windows_sources})
