# The Windows build's tests run under Wine, hermetically: in a prefix of the
# build's own (never the user's ~/.wine), each through isolated.sh with a home
# of its own, Wine's messages off, and no Mono, no Gecko and no menu builder,
# so nothing lands in any home's menus or file associations. One Wine server,
# started before the tests and stopped after them (a CTest fixture), keeps
# Wine warm: cold, every test would pay Wine's start of about 2.7 s.
find_program(VLM_WINESERVER wineserver)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR OR NOT VLM_WINESERVER)
  message(FATAL_ERROR
    "The Windows tests run under Wine, which was not found. Install it with\n"
    "  scripts/setup.sh --windows\n"
    "or build without the tests (-DVLM_BUILD_TESTS=OFF).")
endif()

set(VLM_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
# Wine finds its server through a folder in TMPDIR, which isolated.sh makes
# anew for every test: all of them name this one instead, or each would start
# a cold server of its own.
set(VLM_WINE_TMPDIR ${PROJECT_BINARY_DIR}/wine-tmp)
file(MAKE_DIRECTORY ${VLM_WINE_TMPDIR})
# One entry, so the value holds no semicolon: all three disabled.
set(vlm_wine_settings WINEPREFIX=${VLM_WINEPREFIX} TMPDIR=${VLM_WINE_TMPDIR} WINEDEBUG=-all
  WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d)
# Every Wine process of the tests starts with the address space laid out the
# same way each time (setarch -R; the processes Wine starts in turn inherit
# it). Debian's Wine has no preloader to keep the low addresses free, and with
# the heap placed at random after the loader (anywhere in about 1 GiB), now
# and then a start found its heap where Windows keeps the data it shares with
# every process (0x7ffe0000) and ended before the program ran ("failed to map
# the shared user data"): a test failed in 0.01 s with no output of its own,
# in 2 of 12 full runs side by side. Laid out the same way every time, the
# heap starts right after the loader, far below that address.
find_program(VLM_SETARCH setarch REQUIRED)
set(VLM_WINE_LAYOUT ${VLM_SETARCH} x86_64 -R)
set(VLM_TEST_EMULATOR ${vlm_wine_settings} ${VLM_WINE_LAYOUT} ${CMAKE_CROSSCOMPILING_EMULATOR})

# Tests that run under Wine name these properties.
set(VLM_WINE_TEST_PROPERTIES FIXTURES_REQUIRED wine)

foreach(step start stop)
  add_test(NAME wine_${step}
    COMMAND ${VLM_ISOLATED} ${vlm_wine_settings} ${VLM_WINE_LAYOUT}
      bash ${CMAKE_CURRENT_LIST_DIR}/wine_server.sh ${step} ${CMAKE_CROSSCOMPILING_EMULATOR} ${VLM_WINESERVER})
endforeach()
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 180)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
