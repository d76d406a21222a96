# Robustness of the real window: a storm of random input.
velnorit_widget_test(event_storm_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/event_storm_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_storm.h
    ${CMAKE_CURRENT_LIST_DIR}/event_storm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/expected_list.h
    ${CMAKE_CURRENT_LIST_DIR}/expected_list.cpp
    ${CMAKE_CURRENT_LIST_DIR}/marker_texts.h
    ${CMAKE_CURRENT_LIST_DIR}/marker_texts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modal_watch.h
    ${CMAKE_CURRENT_LIST_DIR}/modal_watch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform_notice_filter.h
    ${CMAKE_CURRENT_LIST_DIR}/platform_notice_filter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scroll_bar_parts.h
    ${CMAKE_CURRENT_LIST_DIR}/scroll_bar_parts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_mouse.h
    ${CMAKE_CURRENT_LIST_DIR}/window_mouse.cpp
  LIBRARIES velnorit_shell)
# Half a minute, about a minute under AddressSanitizer; the time-out leaves
# room for slower machines.
set_tests_properties(event_storm_tests PROPERTIES TIMEOUT 900)

# The memory of many redraws, in a process of its own.
velnorit_widget_test(redraw_memory_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/redraw_memory_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resident_memory.h
    ${CMAKE_CURRENT_LIST_DIR}/resident_memory.cpp
  LIBRARIES velnorit_shell)
add_test(NAME redraw_memory_tests_1920x1080
  COMMAND redraw_memory_tests --gtest_filter=RedrawMemory.ThreeHundredUndoableStepsStayUnder120Megabytes)
set_tests_properties(redraw_memory_tests_1920x1080 PROPERTIES SKIP_RETURN_CODE ${VELNORIT_SKIP_RETURN_CODE} ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/screens/offscreen-1920x1080.json;QT_QPA_OFFSCREEN_NO_GLX=1;QT_ENABLE_HIGHDPI_SCALING=0;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/test-state")

# The window on screens from 640 x 480 to 3840 x 2160 and at a device-pixel
# ratio of 2: the same program once per screen; screen_tests itself runs on
# the usual 1024 x 768 screen. VELNORIT_EXPECTED_SCREEN names the screen the
# program must find (logical size @ ratio), so that a Qt that sets up another
# one fails instead of testing that.
velnorit_widget_test(screen_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/screen_test.cpp
  LIBRARIES velnorit_shell)
set_property(TEST screen_tests APPEND PROPERTY ENVIRONMENT "VELNORIT_EXPECTED_SCREEN=1024x768@1")

# screen_tests_NAME on an offscreen screen of DEVICE_SIZE pixels, scaled by
# Qt by SCALE. The ratio 2 comes from QT_SCALE_FACTOR, which Qt 6.4 and 6.8
# apply to the screen and its windows alike: the "dpr" key of the offscreen
# configuration reaches only the screen on Qt 6.8, and the windows keep
# painting at 1.
function(velnorit_screen_test name device_size logical_size scale)
  add_test(NAME screen_tests_${name} COMMAND screen_tests)
  set_tests_properties(screen_tests_${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/screens/offscreen-${device_size}.json;QT_QPA_OFFSCREEN_NO_GLX=1;QT_ENABLE_HIGHDPI_SCALING=0;QT_SCALE_FACTOR=${scale};VELNORIT_EXPECTED_SCREEN=${logical_size}@${scale};XDG_STATE_HOME=${CMAKE_BINARY_DIR}/test-state")
endfunction()
foreach(screen 640x480 800x600 1920x1080 3840x2160)
  velnorit_screen_test(${screen} ${screen} ${screen} 1)
endforeach()
velnorit_screen_test(1920x1080-dpr2 3840x2160 1920x1080 2)
