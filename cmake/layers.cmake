# The program's source folder, also when a project elsewhere (fuzz/) includes this.
get_filename_component(zv_source_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# The program is four layers, each a library that links only the layers
# below it:  engine ← web ← ui ← app. Beside them, app also links the
# platform's plumbing (platform), which links Qt alone. A layer's headers are
# reachable as "<folder>/<header>.h" only from the targets that link it: its
# include root holds nothing but a link to its own folder, so an include that
# runs upward does not compile.
function(zv_layer_headers target folder)
    set(root ${PROJECT_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${zv_source_root}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
