# The hardening Debian builds its packages with (dpkg-buildflags with
# hardening=+all): position-independent executables, a strong stack
# protector, format-string checks, fortified libc calls and a read-only
# relocation table bound at start-up. The sanitizer build has checks of its
# own and stays without them.
option(ZV_HARDENING "Build with Debian's hardening flags" ON)

if(ZV_HARDENING AND NOT ZV_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    # glibc fortifies only optimised code and warns otherwise; a level given
    # in CXXFLAGS gives way to this one rather than clash with it.
    add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    if(MINGW)
        # RELRO is an ELF matter (a Windows executable has ASLR and DEP by
        # default); MinGW's stack protector lives in libssp, which the
        # compiler driver links only when told at link time as well.
        add_link_options(-fstack-protector-strong)
    else()
        add_link_options(LINKER:-z,relro LINKER:-z,now)
    endif()
endif()
